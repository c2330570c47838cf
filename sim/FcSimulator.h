#pragma once
// Simulated flight controller: serves the scrambled link on the master side
// of a pseudo-terminal pair, so that the tool (or a test) can open the slave
// side like the controller's USB serial port.
//
// The simulator runs in a thread of its own; every public method may be
// called from any thread (normally the test's main thread).

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>

class SimBootloaderHandler;
class SimEngine;
class SimReader;
struct SimShared;
class QThread;

// One accepted frame received from the tool.
struct SimReceivedFrame {
    qint64 msecs = 0; // ms since start()
    uint8_t seq = 0;
    uint8_t sysId = 0;
    uint8_t compId = 0;
    uint8_t msgId = 0;
    QByteArray payload;
};

// One flight log the controller offers for download.
struct SimLog {
    uint16_t id = 0;
    uint32_t timeUtc = 0; // seconds since 1970
    QByteArray data;      // the log as the tool should end up with it
};

// Misbehaviour of a log download, by chunk offset. The one-time faults apply
// the first time a chunk at that offset is due and are then used up.
struct SimLogFaults {
    QSet<uint32_t> dropOnce;     // left out once
    QSet<uint32_t> dropAlways;   // never sent: the log cannot be completed
    QSet<uint32_t> repeat;       // sent twice in a row, once
    QSet<uint32_t> swapWithNext; // sent after the chunk that follows it, once
    QSet<uint32_t> corruptOnce;  // sent once with a broken checksum
    // Before the chunk at this offset, once: a stale chunk at the same offset
    // with other data (and another log's id), and one past the log's end.
    QSet<uint32_t> strayBefore;
    // After this many chunks the controller sends no more log data and
    // answers no data request (-1: never).
    int silentAfter = -1;
    // The list request goes unanswered.
    bool listSilent = false;
};

class FcSimulator : public QObject {
    Q_OBJECT
public:
    explicit FcSimulator(QObject* parent = nullptr);
    ~FcSimulator() override; // stops

    // Opens the pty pair and starts serving; false on failure.
    bool start();
    void stop();
    bool isRunning() const;
    // Slave side path to give the tool, e.g. "/dev/pts/7".
    QString portPath() const;

    // The link key this controller scrambles and unscrambles every frame
    // with (default: the key built into the firmware); it never reads the
    // tool's settings. May be changed at any time.
    void setLinkKey(const QByteArray& key);
    QByteArray linkKey() const;

    // Every accepted frame received from the tool, in order.
    QList<SimReceivedFrame> received() const;
    void clearReceived();
    // Spins the caller's event loop until pred(received()) is true or the
    // time-out has passed; returns pred's last result.
    bool waitFor(std::function<bool(const QList<SimReceivedFrame>&)> pred, int timeoutMs);

    // Parameter table (the controller's stored units).
    float param(const QString& name) const;
    bool hasParam(const QString& name) const;
    void setParam(const QString& name, float value); // no frame is sent
    // Sends the parameter's value unasked, as a controller does when its
    // value was changed elsewhere.
    void reportParam(const QString& name);
    QStringList paramNames() const;
    // The table the controller starts with and restores on a factory reset.
    static QList<QPair<QString, float>> defaultParams();

    // The rate the simulated controller's UART runs at now. A rate command
    // (for port 0 or 2: one UART here) takes effect 50 ms after the last one.
    int controllerBaud() const;
    // The rate the tool has set on the pty (termios of the slave).
    int toolBaud() const;

    // Bootloader: entered on a bootloader request (a COMMAND_LONG decoded
    // with the link key). The type is the one the request's frame group
    // stands for; where several types share a frame, the controller's own
    // (it is an Hx9: types 0 and 4). -1 when not in the bootloader or when
    // the request named no firmware (the upgrade dialog's frames).
    bool inBootloader() const;
    int bootloaderType() const;
    void setBootloader(SimBootloaderHandler* handler); // not owned; may be null

    // Drone information held by the controller (32 bytes each).
    QByteArray droneManufacturer() const;
    QByteArray droneModel() const;
    QByteArray droneNumber() const;

    // Logs offered for download (default: three small logs).
    void setLogs(const QList<SimLog>& logs);
    QList<SimLog> logs() const;
    // A log whose content is a fixed pattern of its id and size.
    static SimLog patternLog(uint16_t id, uint32_t size, uint32_t timeUtc);
    // Faults of the next downloads (replaces the earlier ones).
    void setLogFaults(const SimLogFaults& faults);
    // Log chunks sent since the faults were last set.
    int logChunksSent() const;

    // Line-paced mode: bytes travel no faster than the line carries them at
    // the controller's current rate (rate / 10 bytes per second, each way),
    // and each batch of received bytes is answered after a fixed turnaround.
    // Off by default: the pty then carries bytes as fast as it can.
    void setLinePaced(bool on, int turnaroundUs = 0);
    // A pulled cable: while cut, no byte passes either way.
    void setLineCut(bool cut);

    // Fields the tool does not read, filled the way another controller may
    // fill them (on by default): LOG_DATA carries id 0 (0xFFFF for log 0)
    // and, in a chunk that ends before the log's end, a count other than
    // 248, with noise after the valid bytes of the last chunk; PARAM_VALUE
    // carries a type code other than REAL32, its own count and an index that
    // is not the read order's, and noise after the name's terminating 0;
    // HEARTBEAT's type, modes, status and version change from beat to beat;
    // STATUSTEXT has noise after the text's terminating 0. Off: the plain
    // form (the log's id, count 248, zeros, the stored type and position).
    void setVariedUnreadFields(bool on);

    // The one-byte constant the log data is XORed with (default: the
    // built-in one). The controller's own; it never reads the tool's settings.
    void setLogConstant(uint8_t k);

    // Misbehaviour.
    void setHeartbeatEnabled(bool on);
    void setAutopilot(uint8_t autopilot);
    void setUnansweredNames(const QStringList& names);
    // Each of these names goes unanswered on its next read request only (a
    // frame lost once on a noisy line).
    void setUnansweredOnce(const QStringList& names);
    void setCorruptChecksums(bool on);
    void setGarbageBetweenFrames(bool on);
    void setSplitFrames(bool on);
    enum class CalOutcome { Success, Failure, Silent };
    void setCalibrationOutcome(CalOutcome o);
    // Delay between the status texts of a calibration (default 300 ms).
    void setCalibrationStepMs(int ms);
    // Master switch over the telemetry streams (default on).
    void setTelemetryEnabled(bool on);
    // Rate (Hz) at which a stream runs now; 0 when stopped.
    int streamRate(int streamId) const;

    // Injection: a frame with the simulator's own header ids and sequence,
    // sent scrambled; or raw bytes exactly as they go on the wire.
    void sendFrame(uint8_t msgId, const QByteArray& payload);
    void sendRaw(const QByteArray& bytesAsOnWire);

    // The last status text the simulator sent.
    QString lastStatusText() const;

private:
    std::shared_ptr<SimShared> m_shared;
    QThread* m_thread = nullptr;
    SimEngine* m_engine = nullptr;
    std::unique_ptr<SimReader> m_reader;
};
