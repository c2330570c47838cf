// The log list and the log data transfer.
#include "SimEngine.h"

namespace {
// Chunks kept waiting for the line at most; more are made as it drains.
constexpr int kLogQueueBytes = 8 * (kLogChunkData + 7 + kFrameOverhead);
// Chunks made per tick at most (keeps the thread responsive when unpaced).
constexpr int kLogChunksPerTick = 64;
} // namespace

void SimEngine::sendLogList()
{
    QList<SimLog> logs;
    {
        QMutexLocker l(&m_s->mutex);
        if (m_s->logFaults.listSilent)
            return;
        logs = m_s->logs;
    }
    if (logs.isEmpty()) {
        // No log stored: one entry that says so.
        sendLinkFrame(MSG_LOG_ENTRY, QByteArray(14, '\0'));
        return;
    }
    for (const SimLog& log : logs) {
        QByteArray p(14, '\0');
        putU32(p, 0, log.timeUtc);
        putU32(p, 4, uint32_t(log.data.size()));
        putU16(p, 8, log.id);
        putU16(p, 10, uint16_t(logs.size()));
        putU16(p, 12, logs.last().id);
        sendLinkFrame(MSG_LOG_ENTRY, p);
    }
}

void SimEngine::startLogTransfer(uint16_t id, uint32_t ofs, uint32_t count)
{
    stopLogTransfer();
    QByteArray data;
    bool found = false;
    uint8_t k = 0;
    {
        QMutexLocker l(&m_s->mutex);
        const int silentAfter = m_s->logFaults.silentAfter;
        if (silentAfter >= 0 && m_s->logChunksSent >= silentAfter)
            return; // gone silent: no answer
        for (const SimLog& log : qAsConst(m_s->logs))
            if (log.id == id) {
                data = log.data;
                found = true;
            }
        k = m_s->logConstant;
    }
    if (!found)
        return;
    for (char& c : data)
        c = char(uint8_t(c) ^ k);
    m_logBytes = data;
    m_logId = id;
    // Exactly the range asked for, clipped to the log.
    const uint64_t size = uint64_t(data.size());
    m_logOfs = uint32_t(qMin<uint64_t>(ofs, size));
    m_logEnd = uint32_t(qMin<uint64_t>(uint64_t(ofs) + count, size));
    m_logActive = true;
    logTick();
    if (m_logActive)
        m_logTimer->start(4);
}

void SimEngine::stopLogTransfer()
{
    m_logActive = false;
    m_logTimer->stop();
}

// Data bytes of the chunk at ofs: a full 248 unless the log ends sooner.
uint32_t SimEngine::logChunkLength(uint32_t ofs) const
{
    const uint32_t size = uint32_t(m_logBytes.size());
    return ofs < size ? qMin<uint32_t>(kLogChunkData, size - ofs) : 0;
}

QByteArray SimEngine::makeLogChunk(uint32_t ofs, bool varied) const
{
    const uint32_t n = logChunkLength(ofs);
    const bool last = uint64_t(ofs) + kLogChunkData >= uint64_t(m_logBytes.size());
    QByteArray p(255, '\0');
    putU32(p, 0, ofs);
    if (varied) {
        // The id is not read: left 0 (or anything but 0 for log 0). The
        // count is read only in the chunk that reaches the log's end.
        putU16(p, 4, m_logId == 0 ? 0xFFFF : 0);
        static const uint8_t kCounts[] = {0, 1, 247, 249, 255, 100, 13};
        p[6] = char(last ? uint8_t(n) : kCounts[(ofs / kLogChunkData) % (sizeof kCounts)]);
        fillNoise(p, 7 + int(n), ofs ^ m_logId);
    } else {
        putU16(p, 4, m_logId);
        p[6] = char(uint8_t(n));
    }
    p.replace(7, int(n), m_logBytes.mid(int(ofs), int(n)));
    return p;
}

// Sends the chunk at ofs as the faults say.
void SimEngine::sendLogChunk(uint32_t ofs)
{
    bool drop, repeat, corrupt, stray, varied;
    {
        QMutexLocker l(&m_s->mutex);
        SimLogFaults& f = m_s->logFaults;
        ++m_s->logChunksSent;
        drop = f.dropAlways.contains(ofs) || f.dropOnce.remove(ofs);
        repeat = f.repeat.remove(ofs);
        corrupt = f.corruptOnce.remove(ofs);
        stray = f.strayBefore.remove(ofs);
        varied = m_s->variedUnread;
    }
    if (stray) {
        // A stale chunk at this offset with other data (as one of an earlier
        // download may arrive late), and one past the log's end.
        QByteArray other = makeLogChunk(ofs, varied);
        putU16(other, 4, uint16_t(m_logId ^ 0x8000));
        for (int i = 7; i < other.size(); ++i)
            other[i] = char(~uint8_t(other[i]));
        sendLinkFrame(MSG_LOG_DATA, other);
        QByteArray past = other;
        putU32(past, 0, uint32_t(m_logBytes.size()));
        putU16(past, 4, m_logId);
        past[6] = char(kLogChunkData);
        sendLinkFrame(MSG_LOG_DATA, past);
    }
    if (drop)
        return;
    const QByteArray p = makeLogChunk(ofs, varied);
    sendLinkFrame(MSG_LOG_DATA, p, corrupt);
    if (repeat)
        sendLinkFrame(MSG_LOG_DATA, p);
}

void SimEngine::logTick()
{
    if (!m_logActive) {
        m_logTimer->stop();
        return;
    }
    // Only as many chunks as the line takes soon: a paced line drains
    // slowly, and a full queue would drop bytes.
    for (int i = 0; i < kLogChunksPerTick && m_logActive && m_queued < kLogQueueBytes; ++i) {
        {
            QMutexLocker l(&m_s->mutex);
            const int silentAfter = m_s->logFaults.silentAfter;
            if (silentAfter >= 0 && m_s->logChunksSent >= silentAfter) {
                m_logActive = false;
                break;
            }
        }
        // Chunks from the asked offset on until the asked range is covered;
        // each carries what the log holds from its offset (a range that ends
        // inside a chunk still gets the whole chunk).
        const uint32_t ofs = m_logOfs;
        m_logOfs += qMax<uint32_t>(1, logChunkLength(ofs));
        if (m_logOfs >= m_logEnd)
            m_logActive = false;
        bool swap;
        {
            QMutexLocker l(&m_s->mutex);
            swap = m_logActive && m_s->logFaults.swapWithNext.remove(ofs);
        }
        if (swap) {
            // The next chunk overtakes this one.
            const uint32_t ofs2 = m_logOfs;
            m_logOfs += qMax<uint32_t>(1, logChunkLength(ofs2));
            if (m_logOfs >= m_logEnd)
                m_logActive = false;
            sendLogChunk(ofs2);
        }
        sendLogChunk(ofs);
    }
    if (!m_logActive)
        m_logTimer->stop();
}
