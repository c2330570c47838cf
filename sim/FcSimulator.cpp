/*
 * Plays the flight controller's end of the serial link on a pseudo-terminal. All state lives in
 * one SimShared guarded by its mutex; the setters only change it, and the engine reads it as it
 * answers. start() opens the terminal, runs a SimEngine on its own thread, and starts a SimReader
 * that passes incoming bytes to the engine. Calls that need the engine reach its thread through
 * invokeMethod. stop() tears all of this down in reverse, and engine-bound calls do nothing while
 * stopped.
 */
#include "SimEngine.h"

// ---------------------------------------------------------------------------
// FcSimulator: the thread-safe front.

FcSimulator::FcSimulator(QObject* parent) : QObject(parent), m_shared(std::make_shared<SimShared>())
{
    // Parameters are reset to their starting set before the identity fields and logs are filled
    // in.
    m_shared->resetParams();
    m_shared->droneManufacturer = fixedField("Zeriza Agri", 32);
    m_shared->droneModel = fixedField("Zt7", 32);
    m_shared->droneNumber = fixedField("ZT7-2019-000123", 32);
    // Three small logs; the second spans several chunks with a short last one.
    QList<SimLog> logs;
    const uint32_t base = 1577836800; // 2020-01-01
    const uint32_t sizes[3] = {600, 5000, 248};
    for (int i = 0; i < 3; ++i)
        logs.append(patternLog(uint16_t(i + 1), sizes[i], base + uint32_t(i) * 86400));
    m_shared->logs = logs;
    m_shared->clock.start();
}

FcSimulator::~FcSimulator()
{
    stop();
}

bool FcSimulator::start()
{
    // Calling start again while running changes nothing and reports success.
    if (m_thread)
        return true;
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0)
        return false;
    // grantpt and unlockpt must succeed before the slave side can be opened, and every failure
    // closes the master and returns false.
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
    // The master is set raw, made non-blocking for the reader, and closed in child processes.
    SimTermios::makeRaw(master, FcConstants::kLinkBaud);
    ::fcntl(master, F_SETFL, ::fcntl(master, F_GETFL) | O_NONBLOCK);
    ::fcntl(master, F_SETFD, FD_CLOEXEC);

    {
        // All per-run state is reset before the engine exists, so a restart begins at the link's
        // default rate and outside the bootloader.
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
    // The key is read under the lock, like every other shared field.
    QByteArray key;
    {
        QMutexLocker l(&m_shared->mutex);
        key = m_shared->linkKey;
    }
    m_engine = new SimEngine(m_shared, key);
    m_engine->moveToThread(m_thread);
    m_thread->start();
    SimEngine* e = m_engine;
    // The call blocks, so begin() has finished on the engine thread before the reader can post
    // bytes to it.
    QMetaObject::invokeMethod(e, [e] { e->begin(); }, Qt::BlockingQueuedConnection);
    m_reader = std::make_unique<SimReader>(m_shared, m_engine);
    // If the reader cannot start, stop() undoes the thread and engine and closes the master.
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
    // The order matters. The reader goes first so nothing reaches an engine being deleted, and the
    // engine ends and is deleted on its own thread before that thread quits.
    m_reader.reset(); // no more bytes are posted to the engine
    SimEngine* e = m_engine;
    QMetaObject::invokeMethod(e, [e] { e->end(); delete e; }, Qt::BlockingQueuedConnection);
    m_engine = nullptr;
    m_thread->quit();
    m_thread->wait();
    delete m_thread;
    m_thread = nullptr;
    // The terminal is closed and the run marked stopped only after the thread has been joined.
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

void FcSimulator::setLinkKey(const QByteArray& key)
{
    {
        QMutexLocker l(&m_shared->mutex);
        // An empty key stands for the default key.
        m_shared->linkKey = key.isEmpty() ? FcConstants::defaultLinkKey() : key;
    }
    // While running, the engine is given the stored key and has taken it by the time this returns.
    if (SimEngine* e = m_engine) {
        const QByteArray k = linkKey();
        QMetaObject::invokeMethod(e, [e, k] { e->setLinkKey(k); }, Qt::BlockingQueuedConnection);
    }
}

QByteArray FcSimulator::linkKey() const
{
    QMutexLocker l(&m_shared->mutex);
    return m_shared->linkKey;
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

// Polls the received frames about every 2 ms, processing the caller's events between checks. The
// predicate gets one last look after the timeout.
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
    // Returns NaN for an unknown parameter; hasParam tells the two cases apart.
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
    // A name is appended to the order only on first insert, so paramNames keeps first-seen order
    // and a later set changes only the value.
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

SimLog FcSimulator::patternLog(uint16_t id, uint32_t size, uint32_t timeUtc)
{
    SimLog log;
    log.id = id;
    log.timeUtc = timeUtc;
    log.data = QByteArray(int(size), '\0');
    // No period of 248 or 256 bytes: a chunk in the wrong place shows.
    for (uint32_t k = 0; k < size; ++k)
        log.data[int(k)] = char((k * 131u + (k >> 8) * 7u + (k >> 16) * 3u + id * 29u) & 0xFFu);
    return log;
}

void FcSimulator::setLogFaults(const SimLogFaults& faults)
{
    QMutexLocker l(&m_shared->mutex);
    m_shared->logFaults = faults;
    // The chunk count restarts with every new fault setting, so logChunksSent counts from this
    // call.
    m_shared->logChunksSent = 0;
}

int FcSimulator::logChunksSent() const
{
    QMutexLocker l(&m_shared->mutex);
    return m_shared->logChunksSent;
}

void FcSimulator::setLinePaced(bool on, int turnaroundUs)
{
    QMutexLocker l(&m_shared->mutex);
    m_shared->paced = on;
    // A negative turnaround is taken as 0.
    m_shared->turnaroundUs = qMax(0, turnaroundUs);
}

void FcSimulator::setLineCut(bool cut)
{
    QMutexLocker l(&m_shared->mutex);
    m_shared->lineCut = cut;
}

void FcSimulator::setVariedUnreadFields(bool on)
{
    QMutexLocker l(&m_shared->mutex);
    m_shared->variedUnread = on;
}

void FcSimulator::setLogConstant(uint8_t k)
{
    QMutexLocker l(&m_shared->mutex);
    m_shared->logConstant = k;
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
    // The set is replaced, and an empty list clears it.
    m_shared->unanswered = QSet<QString>(names.begin(), names.end());
}

void FcSimulator::setUnansweredOnce(const QStringList& names)
{
    QMutexLocker l(&m_shared->mutex);
    m_shared->unansweredOnce = QSet<QString>(names.begin(), names.end());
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
    // A stream with no rate set gives 0; rates are cleared on start and on stop.
    return m_shared->streamRates.value(streamId, 0);
}

void FcSimulator::sendFrame(uint8_t msgId, const QByteArray& payload)
{
    SimEngine* e = m_engine;
    if (!e)
        return;
    // The call is queued and not waited for: the frame is sent later on the engine thread. Nothing
    // happens before start or after stop.
    QMetaObject::invokeMethod(e, [e, msgId, payload] { e->sendLinkFrame(msgId, payload); },
                              Qt::QueuedConnection);
}

void FcSimulator::reportParam(const QString& name)
{
    SimEngine* e = m_engine;
    if (!e)
        return;
    QMetaObject::invokeMethod(e, [e, name] { e->reportParam(name); }, Qt::QueuedConnection);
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
