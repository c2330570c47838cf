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
    }
    if (!found)
        return;
    const uint8_t k = FcSettings::logConstant();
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

QByteArray SimEngine::makeLogChunk(uint32_t ofs, uint32_t n) const
{
    QByteArray p(255, '\0');
    putU32(p, 0, ofs);
    putU16(p, 4, m_logId);
    p[6] = char(uint8_t(n));
    p.replace(7, int(n), m_logBytes.mid(int(ofs), int(n)));
    return p;
}

// Sends the chunk at ofs as the faults say.
void SimEngine::sendLogChunk(uint32_t ofs, uint32_t n)
{
    bool drop, repeat, corrupt, stray;
    {
        QMutexLocker l(&m_s->mutex);
        SimLogFaults& f = m_s->logFaults;
        ++m_s->logChunksSent;
        drop = f.dropAlways.contains(ofs) || f.dropOnce.remove(ofs);
        repeat = f.repeat.remove(ofs);
        corrupt = f.corruptOnce.remove(ofs);
        stray = f.strayBefore.remove(ofs);
    }
    if (stray) {
        QByteArray other = makeLogChunk(ofs, n);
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
    const QByteArray p = makeLogChunk(ofs, n);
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
        const uint32_t ofs = m_logOfs;
        const uint32_t n = qMin<uint32_t>(kLogChunkData, m_logEnd - ofs);
        m_logOfs += n;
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
            const uint32_t n2 = qMin<uint32_t>(kLogChunkData, m_logEnd - ofs2);
            m_logOfs += n2;
            if (m_logOfs >= m_logEnd)
                m_logActive = false;
            sendLogChunk(ofs2, n2);
        }
        sendLogChunk(ofs, n);
    }
    if (!m_logActive)
        m_logTimer->stop();
}
