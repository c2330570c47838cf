#include "FcSimulator.h"

#include "FcConstants.h"
#include "FcSettings.h"
#include "LinkProtocol.h"
#include "LinkScrambler.h"
#include "SimBootloaderHandler.h"
#include "SimTermios.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QHash>
#include <QMap>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
#include <QRandomGenerator>
#include <QSet>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>

#include <cerrno>
#include <cmath>
#include <deque>
#include <poll.h>
#include <thread>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

using namespace LinkProtocol;

namespace {

constexpr int kFirmwareTypes = 11; // 0 to 10
constexpr int kEntryFrameLength = 41;
constexpr uint8_t kSimSysId = 1;
constexpr uint8_t kSimCompId = 1;
constexpr int kMaxQueuedBytes = 512 * 1024;
constexpr int kLogChunkData = 248;
// The UART takes a new rate this long after the last rate command, so that
// the commands for both port numbers, sent 20 ms apart at the old rate, are
// both understood.
constexpr int kBaudSwitchDelayMs = 50;

QByteArray fixedField(const QByteArray& src, int n)
{
    QByteArray f = src.left(n);
    f.append(QByteArray(n - f.size(), '\0'));
    return f;
}

QString cString(const LinkFrame& f, int ofs, int n)
{
    QByteArray b = f.bytes(ofs, n);
    const int z = b.indexOf('\0');
    if (z >= 0)
        b.truncate(z);
    return QString::fromLatin1(b);
}

void putI32(QByteArray& p, int ofs, int32_t v) { putU32(p, ofs, uint32_t(v)); }

const int kStreamIds[] = {1, 2, 3, 13, 14};

} // namespace

// ---------------------------------------------------------------------------
// State shared between the caller's thread and the simulator's thread.
struct SimShared {
    mutable QMutex mutex;
    QElapsedTimer clock;
    QList<SimReceivedFrame> received;

    QHash<QString, float> params;
    QHash<QString, uint8_t> paramTypes;
    QStringList paramOrder;

    int controllerBaud = FcConstants::kLinkBaud;
    int masterFd = -1;
    QString path;
    bool running = false;
    bool toolPresent = false; // the slave end is open

    bool inBootloader = false;
    int bootloaderType = -1;
    SimBootloaderHandler* bootloader = nullptr;

    bool heartbeat = true;
    uint8_t autopilot = 100;
    QSet<QString> unanswered;
    bool corrupt = false;
    bool garbage = false;
    bool split = false;
    FcSimulator::CalOutcome calOutcome = FcSimulator::CalOutcome::Success;
    int calStepMs = 300;
    bool telemetry = true;
    QMap<int, int> streamRates;

    QByteArray droneManufacturer;
    QByteArray droneModel;
    QByteArray droneNumber;
    QList<SimLog> logs;
    QString lastStatusText;

    void resetParams()
    {
        params.clear();
        paramTypes.clear();
        paramOrder.clear();
        for (const auto& p : FcSimulator::defaultParams()) {
            params.insert(p.first, p.second);
            paramOrder.append(p.first);
        }
    }

    int toolBaud() const
    {
        // On the master end the line settings read are the slave's.
        return masterFd >= 0 ? SimTermios::lineRate(masterFd) : 0;
    }
};

// ---------------------------------------------------------------------------
// The controller itself; lives in the simulator's thread.
class SimEngine : public QObject {
public:
    SimEngine(std::shared_ptr<SimShared> shared, const QByteArray& linkKey)
        : m_s(std::move(shared)), m_scrambler(linkKey)
    {
    }

    void begin();
    void end();

    // Called in this thread.
    void sendLinkFrame(uint8_t msgId, const QByteArray& payload);
    void queueBytes(const QByteArray& wire, bool checkBaud);

private:
    struct Chunk {
        QByteArray bytes;
        qint64 due = 0; // ms on the shared clock
        bool checkBaud = true;
    };

    qint64 now() const { return m_s->clock.elapsed(); }
public:
    // Bytes read from the master; toolBaudBefore and toolBaudAfter are the
    // tool's line rate sampled just before and just after they arrived.
    void processIncoming(const QByteArray& data, int toolBaudBefore, int toolBaudAfter);

private:
    void parseBytes(const char* data, int n);
    void handleFrame(const LinkFrame& f);
    void handleCommand(const LinkFrame& f);
    int findEntryFrame(const QByteArray& window, int* endPos) const;
    void enterBootloader(int fctype);

    void pump();
    void schedulePump();

    void heartbeatTick();
    void setStream(int id, int rate);
    void streamTick(int id);
    void sendStream(int id);
    void sendParamValue(const QString& name);
    void sendStatusText(const QString& text, uint8_t severity = 3);
    void sendDroneInfo();
    void sendSerialNumber();
    void runCalibration(const QStringList& texts);
    void reboot();
    void sendLogList();
    void startLogTransfer(uint16_t id, uint32_t ofs, uint32_t count);
    void logTick();

    std::shared_ptr<SimShared> m_s;
    LinkScrambler m_scrambler;
    FrameParser m_parser;
    uint8_t m_seq = 0;

    QSocketNotifier* m_writeNotifier = nullptr;
    QTimer* m_pumpTimer = nullptr;
    QTimer* m_heartbeatTimer = nullptr;
    QTimer* m_logTimer = nullptr;
    QTimer* m_baudTimer = nullptr;
    int m_pendingBaud = 0;
    QMap<int, QTimer*> m_streamTimers;
    std::deque<Chunk> m_out;
    int m_queued = 0;
    qint64 m_quietUntil = 0;
    QByteArray m_rawTail;
    QList<QByteArray> m_entryFrames;
    quint32 m_tick = 0;

    // Log transfer in progress.
    bool m_logActive = false;
    uint16_t m_logId = 0;
    QByteArray m_logBytes;
    uint32_t m_logOfs = 0;
    uint32_t m_logEnd = 0;
};

void SimEngine::begin()
{
    for (int t = 0; t < kFirmwareTypes; ++t) {
        const QByteArray f = FcConstants::bootloaderEntryFrame(int(t));
        m_entryFrames.append(f.size() == kEntryFrameLength ? f : QByteArray());
    }
    m_writeNotifier = new QSocketNotifier(m_s->masterFd, QSocketNotifier::Write, this);
    m_writeNotifier->setEnabled(false);
    connect(m_writeNotifier, &QSocketNotifier::activated, this, [this] {
        m_writeNotifier->setEnabled(false);
        pump();
    });

    m_pumpTimer = new QTimer(this);
    m_pumpTimer->setSingleShot(true);
    m_pumpTimer->setTimerType(Qt::PreciseTimer);
    connect(m_pumpTimer, &QTimer::timeout, this, [this] { pump(); });

    m_heartbeatTimer = new QTimer(this);
    connect(m_heartbeatTimer, &QTimer::timeout, this, [this] { heartbeatTick(); });
    m_heartbeatTimer->start(1000);

    m_baudTimer = new QTimer(this);
    m_baudTimer->setSingleShot(true);
    connect(m_baudTimer, &QTimer::timeout, this, [this] {
        QMutexLocker l(&m_s->mutex);
        m_s->controllerBaud = m_pendingBaud;
    });

    m_logTimer = new QTimer(this);
    m_logTimer->setTimerType(Qt::PreciseTimer);
    connect(m_logTimer, &QTimer::timeout, this, [this] { logTick(); });

    for (int id : kStreamIds) {
        auto* t = new QTimer(this);
        t->setTimerType(Qt::PreciseTimer);
        connect(t, &QTimer::timeout, this, [this, id] { streamTick(id); });
        m_streamTimers.insert(id, t);
    }
    heartbeatTick();
}

void SimEngine::end()
{
    delete m_writeNotifier;
    m_writeNotifier = nullptr;
    for (QObject* c : children())
        if (auto* t = qobject_cast<QTimer*>(c))
            t->stop();
    m_out.clear();
}

// --- receive path ----------------------------------------------------------

void SimEngine::processIncoming(const QByteArray& data, int toolBaudBefore, int toolBaudAfter)
{
    bool inBoot;
    SimBootloaderHandler* handler;
    int cb;
    {
        QMutexLocker l(&m_s->mutex);
        inBoot = m_s->inBootloader;
        handler = m_s->bootloader;
        cb = m_s->controllerBaud;
    }
    // Bytes written just before the tool changed its rate still count at the
    // rate they were sent at.
    const auto matches = [toolBaudBefore, toolBaudAfter](int rate) {
        return toolBaudBefore == rate || toolBaudAfter == rate;
    };
    if (inBoot) {
        const bool lineOk = matches(FcConstants::kBootloaderBaud);
        if (handler)
            handler->onBytes(data, lineOk);
        return;
    }
    if (!matches(cb)) {
        // A UART at another rate sees only garbage.
        m_parser.reset();
        m_rawTail.clear();
        return;
    }

    const QByteArray window = m_rawTail + data;
    int endPos = -1;
    const int fctype = findEntryFrame(window, &endPos);
    if (fctype < 0) {
        parseBytes(data.constData(), data.size());
        m_rawTail = window.right(kEntryFrameLength - 1);
        return;
    }
    // Parse up to the end of the entry frame, then hand the port over.
    const int endInData = endPos - m_rawTail.size();
    if (endInData > 0)
        parseBytes(data.constData(), endInData);
    m_rawTail.clear();
    enterBootloader(fctype);
    const QByteArray rest = data.mid(qMax(0, endInData));
    {
        QMutexLocker l(&m_s->mutex);
        handler = m_s->bootloader;
    }
    if (!rest.isEmpty() && handler)
        handler->onBytes(rest, matches(FcConstants::kBootloaderBaud));
}

int SimEngine::findEntryFrame(const QByteArray& window, int* endPos) const
{
    int best = -1;
    int bestIdx = -1;
    for (int t = 0; t < m_entryFrames.size(); ++t) {
        const QByteArray& f = m_entryFrames.at(t);
        if (f.isEmpty())
            continue;
        const int idx = window.indexOf(f);
        if (idx >= 0 && (bestIdx < 0 || idx < bestIdx)) {
            bestIdx = idx;
            best = t;
        }
    }
    if (best >= 0)
        *endPos = bestIdx + kEntryFrameLength;
    return best;
}

void SimEngine::enterBootloader(int fctype)
{
    SimBootloaderHandler* handler;
    {
        QMutexLocker l(&m_s->mutex);
        m_s->inBootloader = true;
        m_s->bootloaderType = fctype;
        m_s->controllerBaud = FcConstants::kBootloaderBaud;
        handler = m_s->bootloader;
    }
    // The link stops: no heartbeat, no telemetry, no log data.
    m_heartbeatTimer->stop();
    m_baudTimer->stop();
    for (QTimer* t : qAsConst(m_streamTimers))
        t->stop();
    m_logTimer->stop();
    m_logActive = false;
    m_out.clear();
    m_queued = 0;
    if (handler) {
        QPointer<SimEngine> self(this);
        std::shared_ptr<SimShared> s = m_s;
        handler->enter(
            fctype,
            [self](const QByteArray& bytes) {
                if (!self)
                    return;
                QMetaObject::invokeMethod(
                    self.data(),
                    [self, bytes] {
                        if (self)
                            self->queueBytes(bytes, false);
                    },
                    Qt::QueuedConnection);
            },
            [s] { return s->toolBaud(); });
    }
}

void SimEngine::parseBytes(const char* data, int n)
{
    for (int i = 0; i < n; ++i) {
        uint8_t b = uint8_t(data[i]);
        m_scrambler.decrypt(b);
        if (!m_parser.feed(b))
            continue;
        const LinkFrame& f = m_parser.frame();
        SimReceivedFrame r;
        r.seq = f.sequence;
        r.sysId = f.systemId;
        r.compId = f.componentId;
        r.msgId = f.msgId;
        r.payload = f.payloadBytes();
        {
            QMutexLocker l(&m_s->mutex);
            r.msecs = m_s->clock.elapsed();
            m_s->received.append(r);
        }
        const LinkFrame copy = f;
        handleFrame(copy);
        {
            QMutexLocker l(&m_s->mutex);
            if (m_s->inBootloader)
                return;
        }
    }
}

// --- message handling -------------------------------------------------------

void SimEngine::handleFrame(const LinkFrame& f)
{
    switch (f.msgId) {
    case MSG_PARAM_REQUEST_READ: {
        const int16_t index = f.i16(0);
        QString name = cString(f, 4, 16);
        if (name.isEmpty() && index >= 0) {
            QMutexLocker l(&m_s->mutex);
            if (index < m_s->paramOrder.size())
                name = m_s->paramOrder.at(index);
        }
        if (!name.isEmpty())
            sendParamValue(name);
        break;
    }
    case MSG_PARAM_SET: {
        const QString name = cString(f, 6, 16);
        if (name.isEmpty())
            break;
        {
            QMutexLocker l(&m_s->mutex);
            if (!m_s->params.contains(name))
                m_s->paramOrder.append(name);
            m_s->params.insert(name, f.f32(0));
            m_s->paramTypes.insert(name, f.u8(22));
        }
        sendParamValue(name);
        break;
    }
    case MSG_REQUEST_DATA_STREAM: {
        const int rate = f.u16(0);
        const int id = f.u8(4);
        const bool on = f.u8(5) != 0 && rate > 0;
        if (id == 0) { // all streams
            for (int s : kStreamIds)
                setStream(s, on ? rate : 0);
        } else {
            setStream(id, on ? rate : 0);
        }
        break;
    }
    case MSG_COMMAND_LONG:
        handleCommand(f);
        break;
    case MSG_DRONE_INFO_SET: {
        QMutexLocker l(&m_s->mutex);
        m_s->droneManufacturer = f.bytes(0, 32);
        m_s->droneModel = f.bytes(32, 32);
        m_s->droneNumber = f.bytes(64, 32);
        break;
    }
    case MSG_DRONE_INFO_REQUEST:
        sendDroneInfo();
        break;
    case MSG_CUSTOM_211:
        sendSerialNumber();
        break;
    case MSG_LOG_REQUEST_LIST:
        sendLogList();
        break;
    case MSG_LOG_REQUEST_DATA:
        startLogTransfer(f.u16(8), f.u32(0), f.u32(4));
        break;
    default:
        break;
    }
}

void SimEngine::handleCommand(const LinkFrame& f)
{
    float p[7];
    for (int i = 0; i < 7; ++i)
        p[i] = f.f32(4 * i);
    const uint16_t command = f.u16(28);

    if (command == CMD_PREFLIGHT_CALIBRATION) { // preflight calibration and the controller's own uses
        if (p[0] == 2.0f) {
            // Serial port rate; ports 0 and 2 are one UART here.
            const int baud = int(std::lround(p[2]));
            if (baud > 0) {
                m_pendingBaud = baud;
                m_baudTimer->start(kBaudSwitchDelayMs);
            }
            return;
        }
        if (p[5] == 4.0f || p[5] == 3.0f)
            return; // motor lock / voltage calibration: recorded only
        if (p[4] == 1.0f) {
            FcSimulator::CalOutcome o;
            {
                QMutexLocker l(&m_s->mutex);
                o = m_s->calOutcome;
            }
            if (o == FcSimulator::CalOutcome::Success)
                runCalibration({"Place vehicle level and keep it still", "accel-done"});
            else if (o == FcSimulator::CalOutcome::Failure)
                runCalibration({"Place vehicle level and keep it still", "Calibration FAILED"});
            return;
        }
        if (p[1] == 1.0f) {
            FcSimulator::CalOutcome o;
            {
                QMutexLocker l(&m_s->mutex);
                o = m_s->calOutcome;
            }
            if (o == FcSimulator::CalOutcome::Success)
                runCalibration({"compass-doing-xy", "compass-doing-z", "compass-done-good"});
            else if (o == FcSimulator::CalOutcome::Failure)
                runCalibration({"compass-doing-xy", "compass-doing-z", "compass-done-bad"});
            return;
        }
        return;
    }
    if (command == CMD_PREFLIGHT_REBOOT_SHUTDOWN && p[0] == 1.0f) {
        reboot();
        return;
    }
    // 209 motor test and anything else: recorded only.
}

void SimEngine::runCalibration(const QStringList& texts)
{
    int step;
    {
        QMutexLocker l(&m_s->mutex);
        step = m_s->calStepMs;
    }
    for (int i = 0; i < texts.size(); ++i) {
        const QString t = texts.at(i);
        QTimer::singleShot(step * (i + 1), this, [this, t] { sendStatusText(t, 3); });
    }
}

void SimEngine::reboot()
{
    {
        QMutexLocker l(&m_s->mutex);
        // A restart with the factory-restore flag set brings the defaults back.
        if (m_s->params.value("SYSID_SW_MREV") == 1.0f)
            m_s->resetParams();
        m_s->controllerBaud = FcConstants::kLinkBaud;
    }
    m_baudTimer->stop();
    for (int id : kStreamIds)
        setStream(id, 0);
    m_logTimer->stop();
    m_logActive = false;
    m_quietUntil = now() + 1500; // booting
}

void SimEngine::heartbeatTick()
{
    bool on;
    uint8_t autopilot;
    {
        QMutexLocker l(&m_s->mutex);
        on = m_s->heartbeat && !m_s->inBootloader;
        autopilot = m_s->autopilot;
    }
    if (!on || now() < m_quietUntil)
        return;
    QByteArray p(9, '\0');
    putU32(p, 0, 0);     // custom mode
    p[4] = char(2);      // quadrotor
    p[5] = char(autopilot);
    p[6] = char(81);     // custom mode enabled, stabilise, manual input
    p[7] = char(3);      // standby
    p[8] = char(3);      // protocol version
    sendLinkFrame(MSG_HEARTBEAT, p);
}

void SimEngine::setStream(int id, int rate)
{
    QTimer* t = m_streamTimers.value(id);
    {
        QMutexLocker l(&m_s->mutex);
        if (rate > 0)
            m_s->streamRates.insert(id, qMin(rate, 50));
        else
            m_s->streamRates.remove(id);
    }
    if (!t)
        return;
    if (rate <= 0) {
        t->stop();
        return;
    }
    t->start(1000 / qMin(rate, 50));
}

void SimEngine::streamTick(int id)
{
    bool on;
    {
        QMutexLocker l(&m_s->mutex);
        on = m_s->telemetry && !m_s->inBootloader;
    }
    if (!on || now() < m_quietUntil)
        return;
    ++m_tick;
    sendStream(id);
}

void SimEngine::sendStream(int id)
{
    const double t = now() / 1000.0;
    const auto wave = [t](double amp, double period, double phase = 0) {
        return amp * std::sin(2 * M_PI * t / period + phase);
    };
    const uint64_t usec = uint64_t(now()) * 1000;
    const uint32_t bootMs = uint32_t(now());

    if (id == 1) {
        // IMU 1 to 3: milli-g, milli-rad/s, milli-gauss.
        for (int imu = 0; imu < 3; ++imu) {
            const double ph = imu * 0.7;
            const int16_t v[9] = {
                int16_t(wave(20, 3, ph)),       int16_t(wave(20, 4, ph)),
                int16_t(-1000 + wave(8, 2, ph)), int16_t(wave(5, 1.5, ph)),
                int16_t(wave(5, 1.7, ph)),       int16_t(wave(3, 2.3, ph)),
                int16_t(210 + wave(6, 5, ph)),   int16_t(-45 + wave(6, 6, ph)),
                int16_t(380 + wave(6, 7, ph)),
            };
            if (imu == 0) {
                QByteArray p(26, '\0');
                putU32(p, 0, uint32_t(usec));
                putU32(p, 4, uint32_t(usec >> 32));
                for (int k = 0; k < 9; ++k)
                    putI16(p, 8 + 2 * k, v[k]);
                sendLinkFrame(MSG_RAW_IMU, p);
            } else {
                QByteArray p(22, '\0');
                putU32(p, 0, bootMs);
                for (int k = 0; k < 9; ++k)
                    putI16(p, 4 + 2 * k, v[k]);
                sendLinkFrame(imu == 1 ? MSG_SCALED_IMU2 : MSG_IMU3_RAW, p);
            }
        }
        {
            QByteArray p(14, '\0');
            putU32(p, 0, bootMs);
            putF32(p, 4, float(1013.25 + wave(0.3, 10)));      // hPa, barometer 1
            putF32(p, 8, float(1013.10 + wave(0.3, 11, 1)));   // barometer 2
            putI16(p, 12, int16_t(2650 + wave(20, 30)));       // centidegrees C
            sendLinkFrame(MSG_SCALED_PRESSURE, p);
        }
        {
            QByteArray p(30, '\0');
            putU32(p, 0, uint32_t(usec));
            putU32(p, 4, uint32_t(usec >> 32));
            putI32(p, 8, int32_t(301234567 + wave(50, 20)));
            putI32(p, 12, int32_t(1201234567 + wave(50, 25)));
            putI32(p, 16, 35000);
            putU16(p, 20, uint16_t(120 + wave(30, 9)));  // eph, cm
            putU16(p, 22, 180);
            putU16(p, 24, 0);
            putU16(p, 26, 0);
            p[28] = char(3);  // 3D fix
            p[29] = char(14);
            sendLinkFrame(MSG_GPS_RAW_INT, p);
        }
        const uint8_t fixes[3] = {3, 3, 5}; // GPS2, GPS3, RTK
        const uint8_t ids[3] = {MSG_GPS2_RAW, MSG_GPS3_RAW, MSG_RTK_GPS_RAW};
        for (int g = 0; g < 3; ++g) {
            QByteArray p(35, '\0');
            putU32(p, 0, uint32_t(usec));
            putU32(p, 4, uint32_t(usec >> 32));
            putI32(p, 8, int32_t(301234500 + wave(50, 21, g)));
            putI32(p, 12, int32_t(1201234500 + wave(50, 26, g)));
            putI32(p, 16, 35200);
            putU32(p, 20, 0);
            putU16(p, 24, uint16_t((g == 2 ? 2 : 140) + wave(g == 2 ? 1 : 30, 8 + g)));
            putU16(p, 26, 200);
            p[32] = char(fixes[g]);
            p[33] = char(12 + g);
            sendLinkFrame(ids[g], p);
        }
    } else if (id == 2) {
        {
            QByteArray p(31, '\0');
            putU32(p, 0, 0x0020FC2F);
            putU32(p, 4, 0x0020FC2F);
            putU32(p, 8, 0x0020FC2F);
            putU16(p, 12, 350);
            putU16(p, 14, uint16_t(49800 + wave(150, 7)));  // mV
            putI16(p, 16, int16_t(1200 + wave(300, 5)));    // cA
            putU16(p, 18, 1);                               // radio status: 1 = receiver link up
            const int level = 100 - int((now() / 2000) % 101); // liquid, %
            p[30] = char(int8_t(level));
            sendLinkFrame(MSG_SYS_STATUS, p);
        }
        {
            QByteArray p(6, '\0');
            for (int k = 0; k < 6; ++k)
                p[k] = char(1);
            sendLinkFrame(MSG_FC_STAS, p);
        }
        {
            // imu1..3, baro1..2, gps1..3, rtk, com1..3
            const uint8_t rtk = ((now() / 5000) % 2) ? 5 : 4;
            const uint8_t codes[12] = {1, 1, 1, 1, 1, 4, 4, 3, rtk, 1, 1, 1};
            QByteArray p(12, '\0');
            for (int k = 0; k < 12; ++k)
                p[k] = char(codes[k]);
            sendLinkFrame(MSG_FC_SENSOR_STATUS, p);
        }
    } else if (id == 3) {
        QByteArray p(42, '\0');
        putU32(p, 0, bootMs);
        const uint16_t sticks[4] = {uint16_t(1500 + wave(300, 6)), uint16_t(1500 + wave(300, 7)),
                                    uint16_t(1100 + 400 + wave(400, 9)),
                                    uint16_t(1500 + wave(300, 8))};
        for (int c = 0; c < 18; ++c) {
            uint16_t v = 1500;
            if (c < 4)
                v = sticks[c];
            else if (c == 4)
                v = ((now() / 4000) % 3 == 0) ? 1100 : ((now() / 4000) % 3 == 1 ? 1500 : 1900);
            else if (c >= 16)
                v = 0;
            putU16(p, 4 + 2 * c, v);
        }
        p[40] = char(16);
        p[41] = char(200);
        sendLinkFrame(MSG_RC_CHANNELS, p);
    } else if (id == 13) {
        {
            QByteArray p(8, '\0');
            putF32(p, 0, float(2.5 + wave(0.4, 6)));
            putF32(p, 4, 1.0f); // present
            sendLinkFrame(MSG_RANGEFINDER, p);
        }
        {
            QByteArray p(5, '\0');
            putF32(p, 0, float(8.0 + wave(1.5, 9)));
            p[4] = char(1);
            sendLinkFrame(MSG_UNVOID_RADAR, p);
        }
        {
            QByteArray p(5, '\0');
            putF32(p, 0, float(12.0 + wave(2.0, 11)));
            p[4] = char(1);
            sendLinkFrame(MSG_VISION_RADAR, p);
        }
    } else if (id == 14) {
        {
            QByteArray p(28, '\0');
            putU32(p, 0, 10203);
            p[4] = char(1);
            p.replace(5, 20, fixedField("89860012345678901234", 20));
            p[25] = char(1);
            p[26] = char(1);
            p[27] = char(2 + (m_tick / 4) % 3); // signal bars
            sendLinkFrame(MSG_NIMCELL_STATUS, p);
        }
        {
            QByteArray p(17, '\0');
            putU16(p, 0, 1);
            p[2] = char(((now() / 6000) % 4) ? 1 : 0);
            p[3] = char(1);
            p.replace(4, 13, fixedField("ZR1234567890A", 13));
            sendLinkFrame(MSG_ZELRTK_STATUS, p);
        }
        sendSerialNumber();
    }
}

void SimEngine::sendParamValue(const QString& name)
{
    float value;
    int index;
    int count;
    uint8_t type;
    {
        QMutexLocker l(&m_s->mutex);
        if (m_s->unanswered.contains(name) || !m_s->params.contains(name))
            return;
        value = m_s->params.value(name);
        index = m_s->paramOrder.indexOf(name);
        count = m_s->paramOrder.size();
        type = m_s->paramTypes.value(name, 9);
    }
    QByteArray p(25, '\0');
    putF32(p, 0, value);
    putU16(p, 4, uint16_t(count));
    putU16(p, 6, uint16_t(index < 0 ? 0xFFFF : index));
    p.replace(8, 16, fixedField(name.toLatin1(), 16));
    p[24] = char(type);
    sendLinkFrame(MSG_PARAM_VALUE, p);
}

void SimEngine::sendStatusText(const QString& text, uint8_t severity)
{
    {
        QMutexLocker l(&m_s->mutex);
        if (m_s->inBootloader)
            return;
        m_s->lastStatusText = text;
    }
    QByteArray p(51, '\0');
    p[0] = char(severity);
    p.replace(1, 50, fixedField(text.toLatin1(), 50));
    sendLinkFrame(MSG_STATUSTEXT, p);
}

void SimEngine::sendDroneInfo()
{
    QByteArray p(160, '\0');
    {
        QMutexLocker l(&m_s->mutex);
        p.replace(0, 32, fixedField(m_s->droneManufacturer, 32));
        p.replace(32, 32, fixedField(m_s->droneModel, 32));
        p.replace(64, 32, fixedField(m_s->droneNumber, 32));
    }
    sendLinkFrame(MSG_DRONE_INFO, p);
}

void SimEngine::sendSerialNumber()
{
    QByteArray p(12, '\0');
    putU32(p, 0, 0x00340021u);
    putU32(p, 4, 0x3438510Bu);
    putU32(p, 8, 0x33393735u);
    sendLinkFrame(MSG_FC_SERIAL_NUMBER, p);
}

void SimEngine::sendLogList()
{
    QList<SimLog> logs;
    {
        QMutexLocker l(&m_s->mutex);
        logs = m_s->logs;
    }
    for (const SimLog& log : logs) {
        QByteArray p(14, '\0');
        putU32(p, 0, log.timeUtc);
        putU32(p, 4, uint32_t(log.data.size()));
        putU16(p, 8, log.id);
        putU16(p, 10, uint16_t(logs.size()));
        putU16(p, 12, logs.isEmpty() ? 0 : logs.last().id);
        sendLinkFrame(MSG_LOG_ENTRY, p);
    }
}

void SimEngine::startLogTransfer(uint16_t id, uint32_t ofs, uint32_t count)
{
    m_logActive = false;
    m_logTimer->stop();
    QByteArray data;
    bool found = false;
    {
        QMutexLocker l(&m_s->mutex);
        for (const SimLog& log : qAsConst(m_s->logs))
            if (log.id == id) {
                data = log.data;
                found = true;
            }
    }
    if (!found)
        return;
    const uint8_t k = FcSettings::logConstant();
    for (char& c : data)
        c = char(uint8_t(c) ^ k);
    m_logBytes = data;
    m_logId = id;
    const uint64_t size = uint64_t(data.size());
    m_logOfs = uint32_t(qMin<uint64_t>(ofs, size));
    m_logEnd = uint32_t(qMin<uint64_t>(uint64_t(ofs) + count, size));
    m_logActive = true;
    logTick();
    if (m_logActive)
        m_logTimer->start(4);
}

void SimEngine::logTick()
{
    if (!m_logActive) {
        m_logTimer->stop();
        return;
    }
    // Four chunks per 4 ms tick, faster than a 500000-baud line would carry
    // them (about one per 5 ms); the pty applies back-pressure anyway.
    for (int i = 0; i < 4 && m_logActive; ++i) {
        const uint32_t n = qMin<uint32_t>(kLogChunkData, m_logEnd - m_logOfs);
        QByteArray p(255, '\0');
        putU32(p, 0, m_logOfs);
        putU16(p, 4, m_logId);
        p[6] = char(uint8_t(n));
        p.replace(7, int(n), m_logBytes.mid(int(m_logOfs), int(n)));
        sendLinkFrame(MSG_LOG_DATA, p);
        m_logOfs += n;
        if (m_logOfs >= m_logEnd)
            m_logActive = false;
    }
    if (!m_logActive)
        m_logTimer->stop();
}

// --- transmit path ----------------------------------------------------------

void SimEngine::sendLinkFrame(uint8_t msgId, const QByteArray& payload)
{
    bool corrupt, garbage;
    {
        QMutexLocker l(&m_s->mutex);
        if (m_s->inBootloader)
            return;
        corrupt = m_s->corrupt;
        garbage = m_s->garbage;
    }
    QByteArray frame = buildFrame(msgId, kSimSysId, kSimCompId, m_seq++, payload);
    if (corrupt)
        frame[frame.size() - 1] = char(uint8_t(frame.at(frame.size() - 1)) ^ 0xFF);
    if (garbage) {
        auto* rng = QRandomGenerator::global();
        const int n = 1 + int(rng->bounded(12));
        QByteArray junk;
        for (int i = 0; i < n; ++i) {
            uint8_t b;
            do {
                b = uint8_t(rng->bounded(256));
            } while (b == kStartByte);
            junk.append(char(b));
        }
        frame.prepend(junk);
    }
    m_scrambler.encrypt(frame);
    queueBytes(frame, true);
}

void SimEngine::queueBytes(const QByteArray& wire, bool checkBaud)
{
    if (wire.isEmpty() || m_s->masterFd < 0)
        return;
    if (m_queued + wire.size() > kMaxQueuedBytes)
        return; // nobody reads the port: drop as a full UART buffer would
    bool split;
    {
        QMutexLocker l(&m_s->mutex);
        split = m_s->split;
    }
    qint64 due = qMax(now(), m_out.empty() ? qint64(0) : m_out.back().due);
    if (split && wire.size() >= 3) {
        auto* rng = QRandomGenerator::global();
        const int pieces = 2 + int(rng->bounded(2));
        int pos = 0;
        for (int i = 0; i < pieces; ++i) {
            const int left = wire.size() - pos;
            const int len = (i == pieces - 1)
                                ? left
                                : qMax(1, qMin(left - (pieces - 1 - i),
                                               1 + int(rng->bounded(quint32(qMax(1, left / 2))))));
            m_out.push_back({wire.mid(pos, len), due, checkBaud});
            m_queued += len;
            pos += len;
            due += 2 + int(rng->bounded(4)); // small gap before the next piece
            if (pos >= wire.size())
                break;
        }
    } else {
        m_out.push_back({wire, due, checkBaud});
        m_queued += wire.size();
    }
    pump();
}

void SimEngine::pump()
{
    while (!m_out.empty()) {
        Chunk& c = m_out.front();
        if (c.due > now())
            break;
        int cb;
        bool present;
        {
            QMutexLocker l(&m_s->mutex);
            cb = m_s->controllerBaud;
            present = m_s->toolPresent;
        }
        if (!present) {
            // Nobody has the port open: the bytes go nowhere.
            m_queued -= c.bytes.size();
            m_out.pop_front();
            continue;
        }
        if (c.checkBaud) {
            if (m_s->toolBaud() != cb) {
                // The tool's UART runs at another rate: nothing usable arrives.
                m_queued -= c.bytes.size();
                m_out.pop_front();
                continue;
            }
        }
        const ssize_t n = ::write(m_s->masterFd, c.bytes.constData(), size_t(c.bytes.size()));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            if (errno == EAGAIN || errno == EWOULDBLOCK) {
                m_writeNotifier->setEnabled(true);
                return;
            }
            // The port is gone: drop everything.
            m_out.clear();
            m_queued = 0;
            return;
        }
        m_queued -= int(n);
        if (n < c.bytes.size()) {
            c.bytes.remove(0, int(n));
            c.checkBaud = false; // the rest of a chunk already begun
            m_writeNotifier->setEnabled(true);
            return;
        }
        m_out.pop_front();
    }
    schedulePump();
}

void SimEngine::schedulePump()
{
    if (m_out.empty())
        return;
    const qint64 wait = qMax<qint64>(0, m_out.front().due - now());
    if (!m_pumpTimer->isActive() || m_pumpTimer->remainingTime() > wait)
        m_pumpTimer->start(int(wait));
}


// ---------------------------------------------------------------------------
// Reads the master end in a thread of its own that sleeps in poll(), so the
// tool's line rate is sampled right when its bytes arrive (the tool may set
// another rate a few milliseconds after writing).
class SimReader {
public:
    SimReader(std::shared_ptr<SimShared> shared, SimEngine* engine)
        : m_s(std::move(shared)), m_engine(engine)
    {
    }
    ~SimReader() { stop(); }

    bool start()
    {
        if (::pipe2(m_wake, O_CLOEXEC | O_NONBLOCK) != 0)
            return false;
        m_thread = std::thread([this] { run(); });
        return true;
    }
    void stop()
    {
        if (m_thread.joinable()) {
            const char c = 1;
            const ssize_t r = ::write(m_wake[1], &c, 1);
            (void)r;
            m_thread.join();
        }
        for (int& fd : m_wake) {
            if (fd >= 0)
                ::close(fd);
            fd = -1;
        }
    }

private:
    void run()
    {
        const int master = m_s->masterFd;
        char buf[4096];
        for (;;) {
            // A sample at most a few milliseconds old when bytes arrive.
            const int before = m_s->toolBaud();
            pollfd fds[2] = {{master, POLLIN, 0}, {m_wake[0], POLLIN, 0}};
            const int r = ::poll(fds, 2, 5);
            if (r < 0 && errno != EINTR)
                return;
            if (fds[1].revents)
                return;
            const bool present = r == 0 || !(fds[0].revents & (POLLHUP | POLLERR));
            {
                QMutexLocker l(&m_s->mutex);
                if (present != m_s->toolPresent) {
                    // Opened or closed: nothing sent before reaches the next open.
                    SimTermios::discardToSlave(master);
                    m_s->toolPresent = present;
                }
            }
            if (r <= 0)
                continue;
            if (!(fds[0].revents & POLLIN)) {
                ::usleep(5000); // no slave end open right now
                continue;
            }
            QByteArray data;
            for (;;) {
                const ssize_t n = ::read(master, buf, sizeof buf);
                if (n > 0) {
                    data.append(buf, int(n));
                    continue;
                }
                if (n < 0 && errno == EINTR)
                    continue;
                break;
            }
            if (data.isEmpty()) {
                if (fds[0].revents & (POLLHUP | POLLERR))
                    ::usleep(5000); // the tool has the port closed
                continue;
            }
            const int after = m_s->toolBaud();
            SimEngine* e = m_engine;
            QMetaObject::invokeMethod(
                e, [e, data, before, after] { e->processIncoming(data, before, after); },
                Qt::QueuedConnection);
        }
    }

    std::shared_ptr<SimShared> m_s;
    SimEngine* m_engine;
    std::thread m_thread;
    int m_wake[2] = {-1, -1};
};

// ---------------------------------------------------------------------------
// FcSimulator: the thread-safe front.

FcSimulator::FcSimulator(QObject* parent) : QObject(parent), m_shared(std::make_shared<SimShared>())
{
    m_shared->resetParams();
    m_shared->droneManufacturer = fixedField("Zeriza Agri", 32);
    m_shared->droneModel = fixedField("Zt7", 32);
    m_shared->droneNumber = fixedField("ZT7-2019-000123", 32);
    // Three small logs; the second spans several chunks with a short last one.
    QList<SimLog> logs;
    const uint32_t base = 1577836800; // 2020-01-01
    const int sizes[3] = {600, 5000, 248};
    for (int i = 0; i < 3; ++i) {
        SimLog log;
        log.id = uint16_t(i + 1);
        log.timeUtc = base + uint32_t(i) * 86400;
        QByteArray d(sizes[i], '\0');
        for (int k = 0; k < d.size(); ++k)
            d[k] = char((k * 7 + i * 13) & 0xFF);
        log.data = d;
        logs.append(log);
    }
    m_shared->logs = logs;
    m_shared->clock.start();
}

FcSimulator::~FcSimulator()
{
    stop();
}

bool FcSimulator::start()
{
    if (m_thread)
        return true;
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0)
        return false;
    if (::grantpt(master) != 0 || ::unlockpt(master) != 0) {
        ::close(master);
        return false;
    }
    char name[128] = {};
    if (::ptsname_r(master, name, sizeof name) != 0) {
        ::close(master);
        return false;
    }
    // Raw 8N1 at the link's rate until the tool sets its own. The slave end
    // is not kept open: while the tool has it closed, what the controller
    // sends is discarded (as on an unplugged cable) instead of piling up for
    // the tool's next open.
    const int slave = ::open(name, O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (slave < 0 || !SimTermios::makeRaw(slave, FcConstants::kLinkBaud)) {
        if (slave >= 0)
            ::close(slave);
        ::close(master);
        return false;
    }
    ::close(slave);
    SimTermios::makeRaw(master, FcConstants::kLinkBaud);
    ::fcntl(master, F_SETFL, ::fcntl(master, F_GETFL) | O_NONBLOCK);
    ::fcntl(master, F_SETFD, FD_CLOEXEC);

    {
        QMutexLocker l(&m_shared->mutex);
        m_shared->masterFd = master;
        m_shared->path = QString::fromLocal8Bit(name);
        m_shared->controllerBaud = FcConstants::kLinkBaud;
        m_shared->inBootloader = false;
        m_shared->bootloaderType = -1;
        m_shared->streamRates.clear();
        m_shared->running = true;
        m_shared->toolPresent = false;
        m_shared->clock.restart();
    }

    m_thread = new QThread;
    m_thread->setObjectName(QStringLiteral("fcsim"));
    m_engine = new SimEngine(m_shared, FcSettings::linkKey());
    m_engine->moveToThread(m_thread);
    m_thread->start();
    SimEngine* e = m_engine;
    QMetaObject::invokeMethod(e, [e] { e->begin(); }, Qt::BlockingQueuedConnection);
    m_reader = std::make_unique<SimReader>(m_shared, m_engine);
    if (!m_reader->start()) {
        stop();
        return false;
    }
    return true;
}

void FcSimulator::stop()
{
    if (!m_thread)
        return;
    m_reader.reset(); // no more bytes are posted to the engine
    SimEngine* e = m_engine;
    QMetaObject::invokeMethod(e, [e] { e->end(); delete e; }, Qt::BlockingQueuedConnection);
    m_engine = nullptr;
    m_thread->quit();
    m_thread->wait();
    delete m_thread;
    m_thread = nullptr;
    QMutexLocker l(&m_shared->mutex);
    if (m_shared->masterFd >= 0)
        ::close(m_shared->masterFd);
    m_shared->masterFd = -1;
    m_shared->running = false;
    m_shared->streamRates.clear();
}

bool FcSimulator::isRunning() const
{
    QMutexLocker l(&m_shared->mutex);
    return m_shared->running;
}

QString FcSimulator::portPath() const
{
    QMutexLocker l(&m_shared->mutex);
    return m_shared->path;
}

QList<SimReceivedFrame> FcSimulator::received() const
{
    QMutexLocker l(&m_shared->mutex);
    return m_shared->received;
}

void FcSimulator::clearReceived()
{
    QMutexLocker l(&m_shared->mutex);
    m_shared->received.clear();
}

bool FcSimulator::waitFor(std::function<bool(const QList<SimReceivedFrame>&)> pred, int timeoutMs)
{
    QElapsedTimer t;
    t.start();
    for (;;) {
        if (pred(received()))
            return true;
        if (t.elapsed() >= timeoutMs)
            return pred(received());
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(2);
    }
}

float FcSimulator::param(const QString& name) const
{
    QMutexLocker l(&m_shared->mutex);
    return m_shared->params.value(name, std::nanf(""));
}

bool FcSimulator::hasParam(const QString& name) const
{
    QMutexLocker l(&m_shared->mutex);
    return m_shared->params.contains(name);
}

void FcSimulator::setParam(const QString& name, float value)
{
    QMutexLocker l(&m_shared->mutex);
    if (!m_shared->params.contains(name))
        m_shared->paramOrder.append(name);
    m_shared->params.insert(name, value);
}

QStringList FcSimulator::paramNames() const
{
    QMutexLocker l(&m_shared->mutex);
    return m_shared->paramOrder;
}

int FcSimulator::controllerBaud() const
{
    QMutexLocker l(&m_shared->mutex);
    return m_shared->controllerBaud;
}

int FcSimulator::toolBaud() const
{
    QMutexLocker l(&m_shared->mutex);
    return m_shared->toolBaud();
}

bool FcSimulator::inBootloader() const
{
    QMutexLocker l(&m_shared->mutex);
    return m_shared->inBootloader;
}

int FcSimulator::bootloaderType() const
{
    QMutexLocker l(&m_shared->mutex);
    return m_shared->bootloaderType;
}

void FcSimulator::setBootloader(SimBootloaderHandler* handler)
{
    QMutexLocker l(&m_shared->mutex);
    m_shared->bootloader = handler;
}

QByteArray FcSimulator::droneManufacturer() const
{
    QMutexLocker l(&m_shared->mutex);
    return m_shared->droneManufacturer;
}

QByteArray FcSimulator::droneModel() const
{
    QMutexLocker l(&m_shared->mutex);
    return m_shared->droneModel;
}

QByteArray FcSimulator::droneNumber() const
{
    QMutexLocker l(&m_shared->mutex);
    return m_shared->droneNumber;
}

void FcSimulator::setLogs(const QList<SimLog>& logs)
{
    QMutexLocker l(&m_shared->mutex);
    m_shared->logs = logs;
}

QList<SimLog> FcSimulator::logs() const
{
    QMutexLocker l(&m_shared->mutex);
    return m_shared->logs;
}

void FcSimulator::setHeartbeatEnabled(bool on)
{
    QMutexLocker l(&m_shared->mutex);
    m_shared->heartbeat = on;
}

void FcSimulator::setAutopilot(uint8_t autopilot)
{
    QMutexLocker l(&m_shared->mutex);
    m_shared->autopilot = autopilot;
}

void FcSimulator::setUnansweredNames(const QStringList& names)
{
    QMutexLocker l(&m_shared->mutex);
    m_shared->unanswered = QSet<QString>(names.begin(), names.end());
}

void FcSimulator::setCorruptChecksums(bool on)
{
    QMutexLocker l(&m_shared->mutex);
    m_shared->corrupt = on;
}

void FcSimulator::setGarbageBetweenFrames(bool on)
{
    QMutexLocker l(&m_shared->mutex);
    m_shared->garbage = on;
}

void FcSimulator::setSplitFrames(bool on)
{
    QMutexLocker l(&m_shared->mutex);
    m_shared->split = on;
}

void FcSimulator::setCalibrationOutcome(CalOutcome o)
{
    QMutexLocker l(&m_shared->mutex);
    m_shared->calOutcome = o;
}

void FcSimulator::setCalibrationStepMs(int ms)
{
    QMutexLocker l(&m_shared->mutex);
    m_shared->calStepMs = qMax(0, ms);
}

void FcSimulator::setTelemetryEnabled(bool on)
{
    QMutexLocker l(&m_shared->mutex);
    m_shared->telemetry = on;
}

int FcSimulator::streamRate(int streamId) const
{
    QMutexLocker l(&m_shared->mutex);
    return m_shared->streamRates.value(streamId, 0);
}

void FcSimulator::sendFrame(uint8_t msgId, const QByteArray& payload)
{
    SimEngine* e = m_engine;
    if (!e)
        return;
    QMetaObject::invokeMethod(e, [e, msgId, payload] { e->sendLinkFrame(msgId, payload); },
                              Qt::QueuedConnection);
}

void FcSimulator::sendRaw(const QByteArray& bytesAsOnWire)
{
    SimEngine* e = m_engine;
    if (!e)
        return;
    QMetaObject::invokeMethod(e, [e, bytesAsOnWire] { e->queueBytes(bytesAsOnWire, true); },
                              Qt::QueuedConnection);
}

QString FcSimulator::lastStatusText() const
{
    QMutexLocker l(&m_shared->mutex);
    return m_shared->lastStatusText;
}
