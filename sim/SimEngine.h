#pragma once
// The simulated controller's inside: the state shared with the front, the
// engine that runs in the simulator's thread, and the reader of the master
// end. Each concern of the engine has a source file of its own.

#include "FcSimulator.h"

#include "FcConstants.h"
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

namespace SimDetail {

constexpr int kFirmwareTypes = 11; // 0 to 10
constexpr uint8_t kSimSysId = 1;
constexpr uint8_t kSimCompId = 1;
constexpr int kMaxQueuedBytes = 512 * 1024;
constexpr int kLogChunkData = FcConstants::kLogChunkData;
// The UART takes a new rate this long after the last rate command, so that
// the commands for both port numbers, sent 20 ms apart at the old rate, are
// both understood.
constexpr int kBaudSwitchDelayMs = 50;

inline QByteArray fixedField(const QByteArray& src, int n)
{
    QByteArray f = src.left(n);
    f.append(QByteArray(n - f.size(), '\0'));
    return f;
}

inline QString cString(const LinkFrame& f, int ofs, int n)
{
    QByteArray b = f.bytes(ofs, n);
    const int z = b.indexOf('\0');
    if (z >= 0)
        b.truncate(z);
    return QString::fromLatin1(b);
}

inline void putI32(QByteArray& p, int ofs, int32_t v) { putU32(p, ofs, uint32_t(v)); }

// Fills p[from, end) with a fixed noise of the seed (no byte is skipped:
// zeros and start bytes occur too).
inline void fillNoise(QByteArray& p, int from, uint32_t seed)
{
    uint32_t x = seed * 2654435761u + 0x9E3779B9u;
    for (int i = from; i < p.size(); ++i) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        p[i] = char(x >> 24);
    }
}

constexpr int kStreamIds[] = {1, 2, 3, 13, 14};

} // namespace SimDetail

using namespace SimDetail;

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
    QByteArray linkKey = FcConstants::defaultLinkKey();
    uint8_t logConstant = FcConstants::kDefaultLogConstant;
    int masterFd = -1;
    QString path;
    bool running = false;
    bool toolPresent = false; // the slave end is open

    bool inBootloader = false;
    int bootloaderType = -1;
    SimBootloaderHandler* bootloader = nullptr;

    bool heartbeat = true;
    uint8_t autopilot = 100;
    bool variedUnread = true; // see FcSimulator::setVariedUnreadFields
    QSet<QString> unanswered;
    QSet<QString> unansweredOnce;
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
    SimLogFaults logFaults;
    int logChunksSent = 0;
    bool paced = false;
    int turnaroundUs = 0;
    bool lineCut = false;
    QString lastStatusText;
    // Factor of the reported battery voltage, set by a voltage calibration.
    float voltageCalibration = 1.0f;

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
    void setLinkKey(const QByteArray& key) { m_scrambler = LinkScrambler(key); }

    // Called in this thread.
    void sendLinkFrame(uint8_t msgId, const QByteArray& payload, bool corruptThis = false);
    void queueBytes(const QByteArray& wire, bool checkBaud);
    void reportParam(const QString& name) { sendParamValue(name); }

private:
    struct Chunk {
        QByteArray bytes;
        qint64 due = 0; // ms on the shared clock
        bool checkBaud = true;
    };

    qint64 now() const { return m_s->clock.elapsed(); }
    qint64 nowNs() const { return m_s->clock.nsecsElapsed(); }
public:
    // Bytes read from the master; toolBaudBefore and toolBaudAfter are the
    // tool's line rate sampled just before and just after they arrived.
    void processIncoming(const QByteArray& data, int toolBaudBefore, int toolBaudAfter);

private:
    struct Incoming {
        QByteArray data;
        int before = 0;
        int after = 0;
        qint64 dueNs = 0;
    };
    void deliverIncoming(const QByteArray& data, int toolBaudBefore, int toolBaudAfter);
    void deliverDueIncoming();
    uint32_t logChunkLength(uint32_t ofs) const;
    QByteArray makeLogChunk(uint32_t ofs, bool varied) const;
    void sendLogChunk(uint32_t ofs);

    // Returns how many bytes were taken: all of them, or those up to the
    // frame that made the controller enter its bootloader.
    int parseBytes(const char* data, int n);
    void handleFrame(const LinkFrame& f);
    void handleCommand(const LinkFrame& f);
    void handleBootloaderRequest(const LinkFrame& f);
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
    void stopLogTransfer();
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
    quint32 m_tick = 0;
    quint32 m_beats = 0;

    // Log transfer in progress.
    bool m_logActive = false;
    uint16_t m_logId = 0;
    QByteArray m_logBytes;
    uint32_t m_logOfs = 0;
    uint32_t m_logEnd = 0;

    // Line pacing: when the line has carried what was written so far, each
    // way (ns on the shared clock).
    qint64 m_txLineFreeNs = 0;
    qint64 m_rxLineFreeNs = 0;
    std::deque<Incoming> m_in;
    QTimer* m_inTimer = nullptr;
};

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

