// The engine's link: start and end, bytes in and out, framing, the output queue.
#include "SimEngine.h"

void SimEngine::begin()
{
    // Stays disabled until a write would block or comes up short; pump() then enables it, and its
    // activation resumes the writing.
    m_writeNotifier = new QSocketNotifier(m_s->masterFd, QSocketNotifier::Write, this);
    m_writeNotifier->setEnabled(false);
    connect(m_writeNotifier, &QSocketNotifier::activated, this, [this] {
        // Disabled first because the notifier keeps firing for as long as the descriptor is
        // writable; pump() enables it again if the next write stalls too.
        m_writeNotifier->setEnabled(false);
        pump();
    });

    // Woken for the due time of the oldest queued incoming block only; deliverDueIncoming()
    // re-arms it for the next one.
    m_inTimer = new QTimer(this);
    m_inTimer->setSingleShot(true);
    m_inTimer->setTimerType(Qt::PreciseTimer);
    connect(m_inTimer, &QTimer::timeout, this, [this] { deliverDueIncoming(); });

    // Fires when the front output chunk falls due, or when a paced slice would have finished
    // crossing the line.
    m_pumpTimer = new QTimer(this);
    m_pumpTimer->setSingleShot(true);
    m_pumpTimer->setTimerType(Qt::PreciseTimer);
    connect(m_pumpTimer, &QTimer::timeout, this, [this] { pump(); });

    m_heartbeatTimer = new QTimer(this);
    connect(m_heartbeatTimer, &QTimer::timeout, this, [this] { heartbeatTick(); });
    // Heartbeats go out once a second while heartbeatTick() finds them enabled and the controller
    // is not in its bootloader.
    m_heartbeatTimer->start(1000);

    // Single-shot: applies m_pendingBaud to the controller's rate only when it fires.
    m_baudTimer = new QTimer(this);
    m_baudTimer->setSingleShot(true);
    connect(m_baudTimer, &QTimer::timeout, this, [this] {
        QMutexLocker l(&m_s->mutex);
        m_s->controllerBaud = m_pendingBaud;
    });

    m_logTimer = new QTimer(this);
    m_logTimer->setTimerType(Qt::PreciseTimer);
    connect(m_logTimer, &QTimer::timeout, this, [this] { logTick(); });

    // One timer per stream id. setStream() starts and stops them, so none runs until a rate is
    // asked for.
    for (int id : kStreamIds) {
        auto* t = new QTimer(this);
        t->setTimerType(Qt::PreciseTimer);
        connect(t, &QTimer::timeout, this, [this, id] { streamTick(id); });
        m_streamTimers.insert(id, t);
    }
    // The first heartbeat goes out at once instead of a second after start.
    heartbeatTick();
}

void SimEngine::end()
{
    delete m_writeNotifier;
    m_writeNotifier = nullptr;
    // Every timer made in begin() is a child of this object, so this loop stops all of them.
    for (QObject* c : children())
        if (auto* t = qobject_cast<QTimer*>(c))
            t->stop();
    m_out.clear();
    m_in.clear();
}

// --- receive path ----------------------------------------------------------

namespace {
// Time the line takes for n bytes at the rate (8N1: ten bits a byte).
qint64 lineNs(qint64 n, int baud) { return baud > 0 ? n * 10 * 1000000000LL / baud : 0; }
} // namespace

void SimEngine::processIncoming(const QByteArray& data, int toolBaudBefore, int toolBaudAfter)
{
    bool paced, cut;
    int turnaroundUs, cb;
    {
        QMutexLocker l(&m_s->mutex);
        paced = m_s->paced;
        cut = m_s->lineCut;
        turnaroundUs = m_s->turnaroundUs;
        cb = m_s->controllerBaud;
    }
    // Bytes sent while the line is cut are dropped, not queued for later.
    if (cut)
        return; // a pulled cable carries nothing
    // Even when unpaced, new data queues behind any block still waiting, so the arrival order is
    // kept.
    if (!paced && m_in.empty()) {
        deliverIncoming(data, toolBaudBefore, toolBaudAfter);
        return;
    }
    // On a real line the last byte arrives a line time after the first, and
    // the controller answers a turnaround later.
    const qint64 t = nowNs();
    // The line is busy until the previous block has finished, so back-to-back writes follow one
    // another. For example, 100 bytes at 57600 baud take 100*10*1e9/57600 ≈ 17.36 ms, and a
    // turnaround of 500 µs adds 500,000 ns to the due time.
    const qint64 done = qMax(t, m_rxLineFreeNs) + lineNs(data.size(), cb);
    m_rxLineFreeNs = done;
    m_in.push_back({data, toolBaudBefore, toolBaudAfter, done + qint64(turnaroundUs) * 1000});
    deliverDueIncoming();
}

void SimEngine::deliverDueIncoming()
{
    while (!m_in.empty()) {
        const qint64 wait = m_in.front().dueNs - nowNs();
        if (wait > 0) {
            // Rounds nanoseconds up to whole milliseconds so the timer never fires early: a wait
            // of 1,000,001 ns becomes 2 ms.
            m_inTimer->start(int((wait + 999999) / 1000000));
            return;
        }
        // The block is copied before pop_front(), which would invalidate a reference to it.
        const Incoming in = m_in.front();
        m_in.pop_front();
        deliverIncoming(in.data, in.before, in.after);
    }
}

void SimEngine::deliverIncoming(const QByteArray& data, int toolBaudBefore, int toolBaudAfter)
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
        // In the bootloader every byte goes to the handler, together with whether the tool's rate
        // matches the bootloader rate.
        const bool lineOk = matches(FcConstants::kBootloaderBaud);
        if (handler)
            handler->onBytes(data, lineOk);
        return;
    }
    if (!matches(cb)) {
        // A UART at another rate sees only garbage.
        m_parser.reset();
        return;
    }

    // A bootloader request hands the port over: what follows it is the
    // bootloader's.
    const int taken = parseBytes(data.constData(), data.size());
    // parseBytes() returns data.size() unless a frame put the controller into its bootloader.
    if (taken >= data.size())
        return;
    {
        QMutexLocker l(&m_s->mutex);
        // The handler pointer is read again, because the snapshot above was taken before parsing.
        handler = m_s->bootloader;
    }
    if (handler)
        handler->onBytes(data.mid(taken), matches(FcConstants::kBootloaderBaud));
}

int SimEngine::parseBytes(const char* data, int n)
{
    for (int i = 0; i < n; ++i) {
        uint8_t b = uint8_t(data[i]);
        m_scrambler.decrypt(b);
        // feed() returns true once a frame is complete; next() then yields any further frames
        // completed by the same byte.
        if (!m_parser.feed(b))
            continue;
        do {
            const LinkFrame& f = m_parser.frame();
            SimReceivedFrame r;
            r.seq = f.sequence;
            r.sysId = f.systemId;
            r.compId = f.componentId;
            r.msgId = f.msgId;
            r.payload = f.payloadBytes();
            {
                QMutexLocker l(&m_s->mutex);
                // Each frame is logged with the milliseconds since the shared clock started.
                r.msecs = m_s->clock.elapsed();
                m_s->received.append(r);
            }
            const LinkFrame copy = f;
            handleFrame(copy);
            {
                QMutexLocker l(&m_s->mutex);
                // After each frame, a switch into the bootloader stops parsing. Returning i + 1
                // leaves the bytes after this one for the bootloader.
                if (m_s->inBootloader) {
                    m_parser.reset();
                    return i + 1;
                }
            }
        } while (m_parser.next());
    }
    return n;
}

// --- message handling -------------------------------------------------------

void SimEngine::sendLinkFrame(uint8_t msgId, const QByteArray& payload, bool corruptThis)
{
    bool corrupt, garbage;
    {
        QMutexLocker l(&m_s->mutex);
        // The link stays silent while in the bootloader.
        if (m_s->inBootloader)
            return;
        corrupt = m_s->corrupt;
        garbage = m_s->garbage;
    }
    QByteArray frame = buildFrame(msgId, kSimSysId, kSimCompId, m_seq++, payload);
    if (corrupt || corruptThis)
        frame[frame.size() - 1] = char(uint8_t(frame.at(frame.size() - 1)) ^ 0xFF);
    // Puts 1 to 12 random bytes in front of the frame. None of them is the start byte, so the junk
    // holds no frame start.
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
    // The junk is scrambled along with the frame.
    m_scrambler.encrypt(frame);
    // Link frames are checked against the tool's rate when written. Bootloader bytes are queued
    // without that check.
    queueBytes(frame, true);
}

void SimEngine::queueBytes(const QByteArray& wire, bool checkBaud)
{
    if (wire.isEmpty() || m_s->masterFd < 0)
        return;
    // The whole block is dropped, never a part of it.
    if (m_queued + wire.size() > kMaxQueuedBytes)
        return; // nobody reads the port: drop as a full UART buffer would
    bool split;
    {
        QMutexLocker l(&m_s->mutex);
        split = m_s->split;
    }
    // Due times are in milliseconds. A block is never due before the one queued ahead of it, so
    // the output keeps its order.
    qint64 due = qMax(now(), m_out.empty() ? qint64(0) : m_out.back().due);
    if (split && wire.size() >= 3) {
        auto* rng = QRandomGenerator::global();
        const int pieces = 2 + int(rng->bounded(2));
        int pos = 0;
        for (int i = 0; i < pieces; ++i) {
            const int left = wire.size() - pos;
            // Each piece but the last takes 1 to left/2 bytes, always leaving at least one byte
            // for every piece still to come. For example, 10 bytes in 3 pieces could be 4, 2 and
            // 4.
            const int len = (i == pieces - 1)
                                ? left
                                : qMax(1, qMin(left - (pieces - 1 - i),
                                               1 + int(rng->bounded(quint32(qMax(1, left / 2))))));
            m_out.push_back({wire.mid(pos, len), due, checkBaud});
            m_queued += len;
            pos += len;
            // The gap is 2 to 5 ms.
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
    // A paced line writes a chunk in slices no bigger than a USB packet, each
    // once the line would have carried it.
    constexpr int kPaceSlice = 64;
    while (!m_out.empty()) {
        Chunk& c = m_out.front();
        if (c.due > now())
            break;
        int cb;
        bool present, paced;
        {
            QMutexLocker l(&m_s->mutex);
            cb = m_s->controllerBaud;
            // Snapshotted for each chunk, so a cable pulled mid-queue drops the chunks that
            // remain.
            present = m_s->toolPresent && !m_s->lineCut;
            paced = m_s->paced;
        }
        if (!present) {
            // Nobody has the port open (or the cable is out): the bytes go nowhere.
            m_queued -= c.bytes.size();
            m_out.pop_front();
            continue;
        }
        if (c.checkBaud) {
            // The rate check happens at write time, not at queue time, so a rate change made while
            // a chunk waits still applies to it.
            if (m_s->toolBaud() != cb) {
                // The tool's UART runs at another rate: nothing usable arrives.
                m_queued -= c.bytes.size();
                m_out.pop_front();
                continue;
            }
        }
        int len = c.bytes.size();
        qint64 start = 0;
        if (paced) {
            len = qMin(len, kPaceSlice);
            // A slice starts once the line is free and the chunk is due, and it is written only
            // when its line time has passed. For example, 64 bytes at 115200 baud take about 5.56
            // ms, so the timer is set for 6 ms.
            start = qMax(m_txLineFreeNs, c.due * 1000000);
            const qint64 wait = start + lineNs(len, cb) - nowNs();
            if (wait > 0) {
                m_pumpTimer->start(int((wait + 999999) / 1000000));
                return;
            }
        }
        const ssize_t n = ::write(m_s->masterFd, c.bytes.constData(), size_t(len));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            // The kernel buffer is full: the notifier resumes the writing once the port can take
            // bytes again.
            if (errno == EAGAIN || errno == EWOULDBLOCK) {
                m_writeNotifier->setEnabled(true);
                return;
            }
            // The port is gone: drop everything.
            m_out.clear();
            m_queued = 0;
            return;
        }
        if (paced)
            m_txLineFreeNs = start + lineNs(n, cb);
        m_queued -= int(n);
        if (n < c.bytes.size()) {
            c.bytes.remove(0, int(n));
            // A chunk already begun is finished even if the rates stop matching.
            c.checkBaud = false; // the rest of a chunk already begun
            // A write shorter than the slice means the port is full. A full slice instead moves on
            // to the next slice of the same chunk.
            if (n < len) {
                m_writeNotifier->setEnabled(true);
                return;
            }
            continue;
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
    // The timer is restarted only when it is idle or would fire later than needed, so an earlier
    // wake-up set by the paced path is kept.
    if (!m_pumpTimer->isActive() || m_pumpTimer->remainingTime() > wait)
        m_pumpTimer->start(int(wait));
}
