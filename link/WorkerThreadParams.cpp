// Parameter reads and writes: the read sweep, the one parameter writer, the
// setter slots of the pages, the stick calibration and the combined
// calibration and restore sequences.

#include "WorkerThread.h"

#include "FcConstants.h"
#include "SerialPort.h"

#include <QDebug>
#include <QStringList>
#include <QTimer>

namespace lp = LinkProtocol;

namespace {
// Delay handed to m_streamTimer once the restore sequence has sent its reboot command (see
// setRestore).
constexpr int kRestoreResyncMs = 5000;

// MAV_PARAM_TYPE codes.
constexpr uint8_t kTypeInt8 = 2;
// sendParam writes one of these codes into the last payload byte, so the controller knows how to
// read the float value in front of it.
constexpr uint8_t kTypeUint32 = 5;
constexpr uint8_t kTypeInt32 = 6;
constexpr uint8_t kTypeReal32 = 9;

// param_id: the name's Latin-1 bytes, zero-padded, cut at 16.
void putParamId(QByteArray& payload, int ofs, const QString& name)
{
    // The payload must already hold ofs + 16 bytes, which both callers size for. A longer name is
    // cut after 16 bytes with no terminator. A shorter one is zero-filled to the end, e.g.
    // "RTL_ALT" fills bytes 0 to 6 and bytes 7 to 15 become zero.
    const QByteArray bytes = name.toLatin1();
    for (int i = 0; i < 16; ++i)
        payload[ofs + i] = i < bytes.size() ? bytes[i] : '\0';
}
} // namespace

// Names requested on every full read, in this order. requestAllParams also copies the list into
// m_sweepPending, the set the retry rounds work from.
const QStringList& WorkerThread::paramReadSweep()
{
    // A function-local static is built once, on the first call, and the same list is returned on
    // every later call.
    static const QStringList names = {
        QStringLiteral("FWVERSION"),        QStringLiteral("FRAME"),
        QStringLiteral("SHAPE"),            QStringLiteral("NAV_IMU_ORIENT"),
        QStringLiteral("NAV_IMU_POS_X"),    QStringLiteral("NAV_IMU_POS_Y"),
        QStringLiteral("NAV_IMU_POS_Z"),    QStringLiteral("NAV_COMP_ORIENT"),
        QStringLiteral("NAV_GPS3_POS_X"),   QStringLiteral("NAV_GPS3_POS_Y"),
        QStringLiteral("NAV_GPS3_POS_Z"),   QStringLiteral("RC_TYPE"),
        QStringLiteral("FS_THR_ENABLE"),    QStringLiteral("FLTMODE1"),
        QStringLiteral("FLTMODE3"),         QStringLiteral("FLTMODE5"),
        QStringLiteral("THR_DZ"),           QStringLiteral("RC_FS_CONTINUE"),
        QStringLiteral("PILOT_VELZ_UP"),    QStringLiteral("PILOT_VELZ_DOWN"),
        QStringLiteral("WPNAV_LOIT_SPEED"), QStringLiteral("ANGLE_MAX"),
        QStringLiteral("GAIN_BASIC_R_PI"),  QStringLiteral("GAIN_BASIC_R_D"),
        QStringLiteral("GAIN_BASIC_P_PI"),  QStringLiteral("GAIN_BASIC_P_D"),
        QStringLiteral("GAIN_BASIC_YAW"),   QStringLiteral("GAIN_BASIC_THR"),
        QStringLiteral("MOT_SPIN_ARMED"),   QStringLiteral("GAIN_CONTROL_SCA"),
        QStringLiteral("GAIN_CONTROL_RP"),  QStringLiteral("GAIN_CONTROL_YAW"),
        QStringLiteral("GAIN_CONTROL_THR"), QStringLiteral("GAIN_CONTROL_TKO"),
        QStringLiteral("GAIN_CONTROL_BRA"), QStringLiteral("GAIN_CONTROL_MOV"),
        QStringLiteral("GAIN_CONTROL_WP"),  QStringLiteral("GAIN_VEL_XY"),
        QStringLiteral("GAIN_VEL_Z"),       QStringLiteral("GAIN_SEN_ATT"),
        QStringLiteral("GAIN_PERFORMANCE"), QStringLiteral("NAV_IMU_SOURCE"),
        QStringLiteral("FS_BATT_WARNING"),  QStringLiteral("FS_BATT_VOLTAGE"),
        QStringLiteral("FS_BATT_ENABLE"),   QStringLiteral("RTL_ALT"),
        QStringLiteral("LAND_SPEED"),       QStringLiteral("FS_PMU_ENABLE"),
        QStringLiteral("SPRAY_PUMP_TYPE"),  QStringLiteral("LIQUID_TYPE"),
        QStringLiteral("FS_LIQ_ENABLE"),    QStringLiteral("ABPOINT_DIS"),
        QStringLiteral("ABPOINT_SPEED"),    QStringLiteral("WPNAV_ENABLE_U"),
        QStringLiteral("FENCE_TYPE"),       QStringLiteral("FENCE_ALT_MAX"),
        QStringLiteral("FENCE_RADIUS"),     QStringLiteral("FENCE_ACTION"),
        QStringLiteral("RTK_ANTI_DEG"),     QStringLiteral("CH6_OPT"),
        QStringLiteral("CH7_OPT"),          QStringLiteral("CH8_OPT"),
        QStringLiteral("CH9_OPT"),          QStringLiteral("CH10_OPT"),
        QStringLiteral("CH11_OPT"),         QStringLiteral("CH12_OPT"),
        QStringLiteral("REG_ENABLE"),
    };
    return names;
}

// Turns value into a float plus a MAV_PARAM_TYPE code and sends one MSG_PARAM_SET frame. Every
// setter slot in this file, the stick calibration and the combined sequences go through here, so
// this is the only place parameter frames are built.
void WorkerThread::sendParam(uint8_t component, const QString& name, const QVariant& value)
{
    // A null name sends nothing. An empty but non-null name still goes out with an all-zero id.
    if (name.isNull())
        return;

    // Every type travels as a 32-bit float. Only the type code in byte 22 tells the receiver
    // whether to read it as an integer or a real.
    float number = 0.0f;
    uint8_t type = 0;
    switch (value.userType()) {
    case QMetaType::Int:
        number = static_cast<float>(value.toInt());
        type = kTypeInt32;
        break;
    case QMetaType::UInt:
        number = static_cast<float>(value.toUInt());
        type = kTypeUint32;
        break;
    case QMetaType::QChar: {
        const ushort code = value.toChar().unicode();
        // Only Latin-1 code points are kept. For example, 'A' goes as 65.0 tagged int8, and a
        // character above 255 goes as 0.0.
        number = code <= 255 ? static_cast<float>(code) : 0.0f;
        type = kTypeInt8;
        break;
    }
    case QMetaType::Float:
        number = value.toFloat();
        type = kTypeReal32;
        break;
    // Any other type, such as double, bool or QString, aborts before any byte is sent. asFloat and
    // centi build QMetaType::Float, so their values pass.
    default:
        qCritical("ABORTED PARAM SEND, NO VALID QVARIANT TYPE");
        qDebug() << "ABORTED PARAM SEND, NO VALID QVARIANT TYPE";
        return;
    }

    // 23 bytes: float value at 0, bytes 4 and 5, the 16-byte id at 6, and the type at 22.
    QByteArray payload(23, '\0');
    lp::putF32(payload, 0, number);
    payload[4] = 1;
    payload[5] = static_cast<char>(component);
    putParamId(payload, 6, name);
    payload[22] = static_cast<char>(type);
    sendPayload(lp::MSG_PARAM_SET, 0, component, payload);
}

void WorkerThread::requestParam(uint8_t component, const QString& name)
{
    QByteArray payload(20, '\0');
    // Index -1 at offset 0, then the id at 4. In the MAVLink PARAM_REQUEST_READ layout, index -1
    // means the parameter is looked up by its name.
    lp::putI16(payload, 0, -1);
    payload[2] = 1;
    payload[3] = static_cast<char>(component);
    putParamId(payload, 4, name);
    sendPayload(lp::MSG_PARAM_REQUEST_READ, 0, component, payload);
}

void WorkerThread::requestAllParams()
{
    // m_sweepPending is filled before any request goes out, so each answer that noteParamAnswered
    // sees can strike its name off the list.
    m_sweepPending = paramReadSweep();
    for (const QString& name : paramReadSweep())
        requestParam(1, name);
    sendMessage211();

    // A frame lost on a noisy line must not leave a value missing for the
    // whole link: the names still unanswered a little later are asked again,
    // a bounded number of times.
    if (!m_sweepRetryTimer) {
        // Created once and parented to the worker. Later sweeps reuse it, and start() restarts a
        // countdown that is already running.
        m_sweepRetryTimer = new QTimer(this);
        m_sweepRetryTimer->setSingleShot(true);
        connect(m_sweepRetryTimer, &QTimer::timeout, this, &WorkerThread::askUnansweredParams);
    }
    // Each new sweep resets the retry budget and drops any ask that was waiting for the link rate.
    m_sweepRetriesLeft = FcConstants::kSweepRetryRounds;
    m_sweepRetryPostponed = false;
    m_sweepRetryTimer->start(FcConstants::kSweepRetryDelayMs);
}

// Removes the first match only; the sweep names are unique, so one answer clears a name. An answer
// for a name not pending changes nothing.
void WorkerThread::noteParamAnswered(const QString& name) { m_sweepPending.removeOne(name); }

void WorkerThread::askUnansweredParams()
{
    // Cleared first, so an early return below leaves nothing for resumeSweepRetry to restart. A
    // closed port ends the retries rather than postponing them.
    m_sweepRetryPostponed = false;
    if (m_sweepPending.isEmpty() || m_sweepRetriesLeft <= 0 || !serialPort || !serialPort->isOpen())
        return;
    // Only on the running link: while the port serves a log download or the
    // bootloader at another rate, the ask waits until it is back.
    if (serialPort->baudRate() != FcConstants::kLinkBaud) {
        // resumeSweepRetry checks this flag to start the timer again once the port is back at
        // kLinkBaud; the round is not spent.
        m_sweepRetryPostponed = true;
        return;
    }
    // The round is counted before sending. With a budget of 3, for example, at most three asks
    // follow the sweep, and the third does not re-arm the timer.
    --m_sweepRetriesLeft;
    qDebug() << "asking again for " << m_sweepPending.size() << " unanswered parameters";
    // The loop walks a copy, so answers removing names from m_sweepPending cannot disturb it.
    const QStringList names = m_sweepPending;
    for (const QString& name : names)
        requestParam(1, name);
    if (m_sweepRetriesLeft > 0)
        m_sweepRetryTimer->start(FcConstants::kSweepRetryDelayMs);
}

// The port is back at the link rate: an ask that had to wait is due again,
// after the usual delay for the line to settle.
void WorkerThread::resumeSweepRetry()
{
    // The null check is there because the timer exists only after the first requestAllParams.
    if (m_sweepRetryPostponed && m_sweepRetryTimer)
        m_sweepRetryTimer->start(FcConstants::kSweepRetryDelayMs);
}

// --- setter slots ----------------------------------------------------------

namespace {
inline QVariant asInt(int v) { return QVariant(v); }
inline QVariant asFloat(float v) { return QVariant(v); }
// Scales by 100 and sends as a float. For example, 2.5 goes as 250.0 tagged real32.
inline QVariant centi(float v) { return QVariant(static_cast<float>(v * 100.0f)); }
} // namespace

// The three macros differ only in the conversion applied. Every slot they define writes to
// component 1.
#define FC_INT_SETTER(slot, param)                                                         \
    void WorkerThread::slot(int value) { sendParam(1, QStringLiteral(param), asInt(value)); }
#define FC_FLOAT_SETTER(slot, param)                                                       \
    void WorkerThread::slot(float value) { sendParam(1, QStringLiteral(param), asFloat(value)); }
#define FC_CENTI_SETTER(slot, param)                                                       \
    void WorkerThread::slot(float value) { sendParam(1, QStringLiteral(param), centi(value)); }

void WorkerThread::setFrame(int shape, int frame)
{
    // Two separate PARAM_SET frames, FRAME first and SHAPE second.
    sendParam(1, QStringLiteral("FRAME"), asInt(frame));
    sendParam(1, QStringLiteral("SHAPE"), asInt(shape));
}

void WorkerThread::setFlyMode1(int value)
{
    // Each fly-mode slot writes the same value to a pair of FLTMODE parameters: slot 1 to 1 and 2,
    // slot 2 to 3 and 4, slot 3 to 5 and 6. The read sweep asks only for the odd ones.
    sendParam(1, QStringLiteral("FLTMODE1"), asInt(value));
    sendParam(1, QStringLiteral("FLTMODE2"), asInt(value));
}

void WorkerThread::setFlyMode2(int value)
{
    sendParam(1, QStringLiteral("FLTMODE3"), asInt(value));
    sendParam(1, QStringLiteral("FLTMODE4"), asInt(value));
}

void WorkerThread::setFlyMode3(int value)
{
    sendParam(1, QStringLiteral("FLTMODE5"), asInt(value));
    sendParam(1, QStringLiteral("FLTMODE6"), asInt(value));
}

// The page value is scaled by 10 and sent as an integer, e.g. 5 goes as 50.
void WorkerThread::setThrDz(int value) { sendParam(1, QStringLiteral("THR_DZ"), asInt(value * 10)); }

FC_INT_SETTER(setImuDir, "NAV_IMU_ORIENT")
FC_INT_SETTER(setGpsDir, "NAV_COMP_ORIENT")
FC_FLOAT_SETTER(setImuXValue, "NAV_IMU_POS_X")
FC_FLOAT_SETTER(setImuYValue, "NAV_IMU_POS_Y")
FC_FLOAT_SETTER(setImuZValue, "NAV_IMU_POS_Z")
FC_FLOAT_SETTER(setGpsXValue, "NAV_GPS3_POS_X")
FC_FLOAT_SETTER(setGpsYValue, "NAV_GPS3_POS_Y")
FC_FLOAT_SETTER(setGpsZValue, "NAV_GPS3_POS_Z")
FC_INT_SETTER(setRcType, "RC_TYPE")
FC_INT_SETTER(setRcProtectType, "FS_THR_ENABLE")
FC_INT_SETTER(setUncontrolAction, "RC_FS_CONTINUE")
FC_CENTI_SETTER(setVelzUpValue, "PILOT_VELZ_UP")
FC_CENTI_SETTER(setVelzDownValue, "PILOT_VELZ_DOWN")
FC_CENTI_SETTER(setLoitSpeedValue, "WPNAV_LOIT_SPEED")
FC_CENTI_SETTER(setAngelMaxValue, "ANGLE_MAX")
FC_INT_SETTER(setBaseRollCorr, "GAIN_BASIC_R_PI")
FC_INT_SETTER(setBaseRollDamp, "GAIN_BASIC_R_D")
FC_INT_SETTER(setBasePitchCorr, "GAIN_BASIC_P_PI")
FC_INT_SETTER(setBasePitchDamp, "GAIN_BASIC_P_D")
FC_INT_SETTER(setBaseYaw, "GAIN_BASIC_YAW")
FC_INT_SETTER(setSpeedGainV, "GAIN_BASIC_THR")
FC_INT_SETTER(setMotorSpinArmed, "MOT_SPIN_ARMED")
FC_INT_SETTER(setCRoll, "GAIN_CONTROL_RP")
FC_INT_SETTER(setCYaw, "GAIN_CONTROL_YAW")
FC_INT_SETTER(setCVertical, "GAIN_CONTROL_THR")
FC_INT_SETTER(setBrakeRateValue, "GAIN_CONTROL_BRA")
FC_INT_SETTER(setSca, "GAIN_CONTROL_SCA")
FC_INT_SETTER(setDriven, "GAIN_CONTROL_MOV")
FC_INT_SETTER(setSpeedGainH, "GAIN_VEL_XY")
FC_INT_SETTER(setSpeedGainZ, "GAIN_VEL_Z")
FC_INT_SETTER(setAirlineGain, "GAIN_CONTROL_WP")
FC_INT_SETTER(setSensitiveGain, "GAIN_SEN_ATT")
FC_INT_SETTER(setFlyGain, "GAIN_CONTROL_TKO")
FC_INT_SETTER(setPerformance, "GAIN_PERFORMANCE")
FC_INT_SETTER(setModel, "NAV_IMU_SOURCE")
FC_INT_SETTER(setProtectAction, "FS_BATT_ENABLE")
FC_FLOAT_SETTER(setFristVlot, "FS_BATT_WARNING")
FC_FLOAT_SETTER(setSecondVlot, "FS_BATT_VOLTAGE")
FC_CENTI_SETTER(setRtlAlt, "RTL_ALT")
FC_CENTI_SETTER(setLandSpeed, "LAND_SPEED")
FC_INT_SETTER(setPumpTpye, "SPRAY_PUMP_TYPE")
FC_INT_SETTER(setPmuAction, "FS_PMU_ENABLE")
FC_INT_SETTER(setLiquidType, "LIQUID_TYPE")
FC_INT_SETTER(setLiquidProtect, "FS_LIQ_ENABLE")
FC_CENTI_SETTER(setABDistance, "ABPOINT_DIS")
FC_CENTI_SETTER(setABSpeed, "ABPOINT_SPEED")
FC_INT_SETTER(setULineSta, "WPNAV_ENABLE_U")
FC_INT_SETTER(setFenceType, "FENCE_TYPE")
FC_FLOAT_SETTER(setFenceAlt, "FENCE_ALT_MAX")
FC_FLOAT_SETTER(setFenceRadius, "FENCE_RADIUS")
FC_INT_SETTER(setFenceAction, "FENCE_ACTION")
FC_FLOAT_SETTER(setRtkAngel, "RTK_ANTI_DEG")
FC_INT_SETTER(appCanUnlocker, "REG_ENABLE")

#undef FC_INT_SETTER
#undef FC_FLOAT_SETTER
#undef FC_CENTI_SETTER

// --- stick calibration -----------------------------------------------------

void WorkerThread::setRcCalibrationValue(int ch1, int ch2, int ch3, int ch4)
{
    // Each sample replaces the trim outright, while max and min only ever widen. For example, if
    // the bounds start inside the range, the samples 1500, 1900 and 1100 leave trim 1100, max 1900
    // and min 1100.
    const int v[4] = {ch1, ch2, ch3, ch4};
    for (int k = 0; k < 4; ++k) {
        m_rcTrim[k] = v[k];
        if (v[k] > m_rcMax[k])
            m_rcMax[k] = v[k];
        if (v[k] < m_rcMin[k])
            m_rcMin[k] = v[k];
    }
}

// Sends twelve frames for channels 1 to 4 only, in the order RC1_MAX, RC1_MIN, RC1_TRIM through
// RC4_TRIM, using the values gathered by setRcCalibrationValue.
void WorkerThread::setRcMaxMinValue()
{
    for (int k = 0; k < 4; ++k) {
        const QString prefix = QStringLiteral("RC%1_").arg(k + 1);
        sendParam(1, prefix + QLatin1String("MAX"), asInt(m_rcMax[k]));
        sendParam(1, prefix + QLatin1String("MIN"), asInt(m_rcMin[k]));
        sendParam(1, prefix + QLatin1String("TRIM"), asInt(m_rcTrim[k]));
    }
}

// --- combined sequences ----------------------------------------------------

void WorkerThread::setImuChecked()
{
    // The parameter write is queued ahead of the calibration command, so it reaches the wire
    // first.
    sendParam(1, QStringLiteral("INS_CAL_TYPE"), asInt(1));
    sendCommandLong(lp::CMD_PREFLIGHT_CALIBRATION, 0, 0, 0, 0, 0, 1, 0, 0, 1);
}

void WorkerThread::setCompassChecked()
{
    // The calibration is silent for a while: keep the watchdog off, but
    // only up to the bound the sensors page also waits.
    stopLinkTimer();
    // The bound timer is armed only if it exists, the link counts as connected and no loss has
    // been reported. The watchdog is stopped in every case.
    if (m_compassBoundTimer && m_isConnected && !m_lossReported)
        m_compassBoundTimer->start(compassCalibrationBoundMs());
    sendParam(1, QStringLiteral("COMPASS_CAL_TYPE"), asInt(1));
    sendCommandLong(lp::CMD_PREFLIGHT_CALIBRATION, 0, 0, 1, 0, 0, 0, 0, 0, 1);
}

void WorkerThread::setRestore()
{
    // Parameter write, then the reboot command, then m_streamTimer is started with
    // kRestoreResyncMs, if the timer exists.
    sendParam(1, QStringLiteral("SYSID_SW_MREV"), asInt(1));
    sendCommandLong(lp::CMD_PREFLIGHT_REBOOT_SHUTDOWN, 0, 1, 0, 0, 0, 0, 0, 0, 1);
    if (m_streamTimer)
        m_streamTimer->start(kRestoreResyncMs);
}
