// The log list and the log data transfer.
#include "SimEngine.h"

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
