// Decoder of the frames the controller sends: one typed signal (or two) per
// message, and the few state changes some of them carry.

#include "WorkerThread.h"

#include <QTimer>
#include <cmath>
#include <limits>

using LinkProtocol::LinkFrame;
namespace lp = LinkProtocol;

namespace {

// Text of a fixed-size field: the bytes up to the first 0, all of them when
// there is none, as Latin-1.
QString latin1Field(const LinkFrame& f, int ofs, int size)
{
    // The scan stops at the first zero or at size, so a 16-byte name with no zero gives all 16
    // characters.
    int n = 0;
    while (n < size && f.payload[ofs + n] != 0)
        ++n;
    return QString::fromLatin1(reinterpret_cast<const char*>(f.payload + ofs), n);
}

// Float to int, truncated toward zero; values an int cannot hold give 0.
int truncToInt(float v)
{
    // The bounds are 2^31 as a float. Values such as 3e9, infinity or NaN give 0 rather than an
    // out-of-range conversion, and 7.9 gives 7.
    if (!std::isfinite(v) || v >= 2147483648.0f || v < -2147483648.0f)
        return 0;
    return static_cast<int>(v);
}

// These are the status-text endings that close a compass calibration.
const char* const kCompassEndings[] = {"compass-xy-error", "compass-z-error", "compass-done-good",
                                       "compass-done-bad", "compass-done-normal"};

} // namespace

void WorkerThread::handleMessage(const LinkFrame& f)
{
    switch (f.msgId) {
    case lp::MSG_HEARTBEAT:
        // The flag is read by loseLink, which on its next watchdog tick clears it instead of
        // closing the port. The port therefore closes only after a whole watchdog period with no
        // heartbeat.
        m_heartbeatSeen = true;
        // A heartbeat ends any resend of the rate return that follows a failed log download.
        logHeartbeat();
        // Only the first heartbeat of a connection reports success and starts the watchdog. Later
        // ones leave the running timer as it is.
        if (!m_isConnected) {
            emit signal_connectIsSuccess(true);
            startLinkTimer();
        }
        m_isConnected = true;
        emit signal_sendSyType(f.u8(5));
        break;

    case lp::MSG_SYS_STATUS:
        // The u16 at offset 14 is divided by 1000, so 12600 gives 12.6. The signed byte at 30 and
        // the u16 at 18 pass unchanged.
        emit signal_systemStatus(f.u16(14) / 1000.0f, f.i8(30), f.u16(18));
        break;

    case lp::MSG_PARAM_VALUE: {
        const float value = f.f32(0);
        const QString name = latin1Field(f, 8, 16);
        emit setParam(name, QVariant(value));
        // The answer is recorded for the read sweep, whose pending names are asked again by its
        // retry.
        noteParamAnswered(name);
        static const char* const chNames[7] = {"CH6_OPT", "CH7_OPT", "CH8_OPT", "CH9_OPT",
                                               "CH10_OPT", "CH11_OPT", "CH12_OPT"};
        // Channel options are also kept in m_chOpt, with index 0 for CH6_OPT through index 6 for
        // CH12_OPT. Other names leave it untouched.
        for (int i = 0; i < 7; ++i) {
            if (name == QLatin1String(chNames[i])) {
                m_chOpt[i] = truncToInt(value);
                break;
            }
        }
        break;
    }

    case lp::MSG_GPS_RAW_INT:
        emit signal_sendGps1Data(f.u8(28), f.u16(20));
        break;

    case lp::MSG_RAW_IMU:
        emit signal_sendMavRawImuValue(f.i16(8), f.i16(10), f.i16(12), f.i16(14), f.i16(16),
                                       f.i16(18), f.i16(20), f.i16(22), f.i16(24));
        break;

    case lp::MSG_SCALED_PRESSURE:
        emit signal_sendMavPressureValue(f.f32(4), f.f32(8));
        break;

    case lp::MSG_RC_CHANNELS:
        // Sixteen channels are split over two signals of eight each, taken from consecutive u16
        // fields starting at offset 4.
        emit signal_sendMavRcChValue(f.u16(4), f.u16(6), f.u16(8), f.u16(10), f.u16(12), f.u16(14),
                                     f.u16(16), f.u16(18));
        emit signal_sendMavRc2ChValue(f.u16(20), f.u16(22), f.u16(24), f.u16(26), f.u16(28),
                                      f.u16(30), f.u16(32), f.u16(34));
        break;

    case lp::MSG_SCALED_IMU2:
        emit signal_sendMavRawImu2Value(f.i16(4), f.i16(6), f.i16(8), f.i16(10), f.i16(12),
                                        f.i16(14), f.i16(16), f.i16(18), f.i16(20));
        break;

    case lp::MSG_GPS2_RAW:
        emit signal_sendGps2Data(f.u8(32), f.u16(24));
        break;

    case lp::MSG_RANGEFINDER:
        emit signal_raderDistance(f.f32(0), f.f32(4));
        break;

    case lp::MSG_NIMCELL_STATUS:
        emit signal_nimcellData(f.u32(0), f.u8(4), f.bytes(5, 20), f.u8(25), f.u8(26), f.u8(27));
        break;

    case lp::MSG_ZELRTK_STATUS:
        emit signal_zelrtkData(f.u16(0), f.u8(2), f.u8(3), f.bytes(4, 13));
        break;

    case lp::MSG_FC_STAS:
        emit signal_systemStatus2(f.u8(0), f.u8(1), f.u8(2), f.u8(3), f.u8(4), f.u8(5));
        break;

    case lp::MSG_FC_SERIAL_NUMBER:
        emit signal_fcSerialNumber(static_cast<int>(f.u32(0)), static_cast<int>(f.u32(4)),
                                   static_cast<int>(f.u32(8)));
        break;

    case lp::MSG_UNVOID_RADAR:
        emit signal_getUnvoidRadar(f.u8(4), f.f32(0));
        break;

    case lp::MSG_VISION_RADAR:
        emit signal_getVisionRadar(f.u8(4), f.f32(0));
        break;

    case lp::MSG_DRONE_INFO:
        emit signal_getDroneInformation(f.bytes(0, 32), f.bytes(32, 32), f.bytes(64, 32));
        break;

    case lp::MSG_IMU3_RAW:
        emit signal_sendMavRawImu3Value(f.i16(4), f.i16(6), f.i16(8), f.i16(10), f.i16(12),
                                        f.i16(14), f.i16(16), f.i16(18), f.i16(20));
        break;

    case lp::MSG_GPS3_RAW:
        emit signal_sendGps3Data(f.u8(32), f.u16(24));
        break;

    case lp::MSG_RTK_GPS_RAW:
        emit signal_rtkInfo(f.u8(32));
        break;

    case lp::MSG_FC_SENSOR_STATUS:
        // Wire order: imu1-3, baro1-2, gps1-3, rtk, com1-3.
        emit signal_sendFcStatus(f.u8(0), f.u8(1), f.u8(2), f.u8(9), f.u8(10), f.u8(11), f.u8(5),
                                 f.u8(6), f.u8(7), f.u8(3), f.u8(4), f.u8(8));
        break;

    case lp::MSG_STATUSTEXT: {
        const int severity = f.u8(0);
        const QString text = latin1Field(f, 1, 50);
        emit signal_fcStatus(text, severity);
        // Only severity 3 texts are checked. If the text contains any compass ending,
        // startLinkTimer stops the compass bound timer and restarts the watchdog before the 20 s
        // bound runs out.
        if (severity == 3) {
            for (const char* ending : kCompassEndings) {
                if (text.contains(QLatin1String(ending), Qt::CaseSensitive)) {
                    startLinkTimer();
                    break;
                }
            }
        }
        break;
    }

    // handleLogEntry always emits the entry but counts it only while a list request runs.
    // handleLogData drops chunks when no download is active.
    case lp::MSG_LOG_ENTRY:
        handleLogEntry(f);
        break;

    case lp::MSG_LOG_DATA:
        handleLogData(f);
        break;

    default:
        // Other ids change nothing here.
        break;
    }
}
