// Flight logs: the list request and its entries, and the download of one log
// at the log rate with both ends switched and switched back.
//
// A download keeps every chunk at its own offset, clipped to the log's size,
// and counts which bytes it has. A pause in the stream ends a pass; the first
// range still missing is then asked for again, until the log is whole or a
// few requests in a row bring nothing new. Only a whole log is handed over.

#include "WorkerThread.h"

#include <QDebug>
#include <QMap>
#include <QTimer>

#include "FcConstants.h"
#include "FcSettings.h"
#include "SerialPort.h"

namespace lp = LinkProtocol;
namespace fc = FcConstants;

// The log side's state; a child of the worker, living in its thread.
class WorkerLogState : public QObject {
public:
    explicit WorkerLogState(QObject* parent) : QObject(parent)
    {
        for (QTimer* t : {&silence, &listSilence, &recover}) {
            t->setParent(this);
            t->setSingleShot(true);
            t->setTimerType(Qt::PreciseTimer);
        }
    }

    // Adds [begin, end) to the covered ranges; returns the bytes that were new.
    uint32_t cover(uint32_t begin, uint32_t end)
    {
        if (begin >= end)
            return 0;
        uint32_t added = end - begin;
        // Merge with every range that touches or overlaps [begin, end).
        auto it = covered.upperBound(begin);
        if (it != covered.begin()) {
            auto prev = std::prev(it);
            if (prev.value() >= begin)
                it = prev;
        }
        while (it != covered.end() && it.key() <= end) {
            const uint32_t b = it.key();
            const uint32_t e = it.value();
            const uint32_t ob = qMax(b, begin);
            const uint32_t oe = qMin(e, end);
            if (oe > ob)
                added -= oe - ob;
            begin = qMin(begin, b);
            end = qMax(end, e);
            it = covered.erase(it);
        }
        covered.insert(begin, end);
        have += added;
        return added;
    }

    // Ends a list request and the return check, if they run.
    void endListAndRecovery()
    {
        recover.stop();
        recoverLeft = 0;
        listing = false;
        listSilence.stop();
    }

    // The first range not yet covered, as (offset, count); count 0 when whole.
    QPair<uint32_t, uint32_t> firstGap() const
    {
        uint32_t pos = 0;
        for (auto it = covered.cbegin(); it != covered.cend(); ++it) {
            if (it.key() > pos)
                return {pos, it.key() - pos};
            pos = qMax(pos, it.value());
        }
        return {pos, size > pos ? size - pos : 0};
    }

    // Download.
    bool active = false;
    uint16_t id = 0;
    uint32_t size = 0;
    uint32_t have = 0;
    QMap<uint32_t, uint32_t> covered; // begin -> end, disjoint, not touching
    uint32_t haveAtRequest = 0;
    int fruitless = 0; // requests in a row that brought no new byte
    bool anyChunk = false;
    uint8_t constant = 0; // the log-data constant, read once per download
    QTimer silence;

    // List.
    bool listing = false;
    int listSeen = 0;
    int listAnnounced = 0;
    QTimer listSilence;

    // Making sure the controller came back to the link rate.
    int recoverLeft = 0;
    QTimer recover;
};

WorkerLogState* WorkerThread::logState()
{
    if (!m_log) {
        m_log = new WorkerLogState(this);
        connect(&m_log->silence, &QTimer::timeout, this, &WorkerThread::logSilence);
        connect(&m_log->listSilence, &QTimer::timeout, this, &WorkerThread::logListSilence);
        connect(&m_log->recover, &QTimer::timeout, this, &WorkerThread::logRecoverTick);
    }
    return m_log;
}

namespace {
QByteArray logDataRequest(uint32_t ofs, uint32_t count, uint16_t id)
{
    QByteArray payload(12, '\0');
    lp::putU32(payload, 0, ofs);
    lp::putU32(payload, 4, count);
    lp::putU16(payload, 8, id);
    payload[10] = 1;
    payload[11] = 1;
    return payload;
}
} // namespace

// --- list --------------------------------------------------------------------

void WorkerThread::requestLogInfoList()
{
    WorkerLogState* s = logState();
    if (s->active)
        return; // the line is at the log rate; the page asks again afterwards
    stopLinkTimer();
    QByteArray payload(6, '\0');
    lp::putU16(payload, 0, 0);
    lp::putU16(payload, 2, 0xFFFF);
    payload[4] = 1;
    payload[5] = 1;
    sendPayload(lp::MSG_LOG_REQUEST_LIST, 1, 1, payload);
    s->listing = true;
    s->listSeen = 0;
    s->listAnnounced = 0;
    s->listSilence.start(fc::kLogListSilenceMs);
}

void WorkerThread::handleLogEntry(const lp::LinkFrame& f)
{
    const uint32_t time = f.u32(0);
    const uint32_t size = f.u32(4);
    const uint16_t id = f.u16(8);
    const uint16_t number = f.u16(10);
    emit signal_logInfoList(number, id, size, time);
    startLinkTimer();
    WorkerLogState* s = m_log;
    if (!s || !s->listing)
        return;
    ++s->listSeen;
    s->listAnnounced = number;
    if (number == 0 || s->listSeen >= number) {
        s->listing = false;
        s->listSilence.stop();
    } else {
        s->listSilence.start(fc::kLogListSilenceMs);
    }
}

void WorkerThread::logListSilence()
{
    WorkerLogState* s = m_log;
    if (!s->listing)
        return;
    s->listing = false;
    if (m_isConnected && !m_lossReported)
        startLinkTimer();
    emit signal_logFailed(s->listSeen == 0 ? fc::LogListNoAnswer : fc::LogListIncomplete);
}

// --- download ----------------------------------------------------------------

void WorkerThread::requestLogIndex(int id, uint32_t size)
{
    WorkerLogState* s = logState();
    if (size > fc::kLogMaxBytes) {
        emit signal_logFailed(fc::LogDownloadTooLarge);
        return;
    }
    s->endListAndRecovery();
    stopAllStreams();
    m_logSize = size;
    stopLinkTimer();
    qDebug() << "id " << id;
    sendSetFcBaud(0, fc::kLogBaud);
    sendSetFcBaud(2, fc::kLogBaud);
    if (serialPort)
        serialPort->setBaudRate(fc::kLogBaud);
    pause(500);
    m_logData = QByteArray(int(size), '\0');
    s->active = true;
    s->id = uint16_t(id);
    s->size = size;
    s->have = 0;
    s->covered.clear();
    s->haveAtRequest = 0;
    s->fruitless = 0;
    s->anyChunk = false;
    s->constant = FcSettings::logConstant();
    sendPayload(lp::MSG_LOG_REQUEST_DATA, 1, 1, logDataRequest(0, 0xFFFFFFFFu, s->id));
    if (size == 0) {
        // Nothing to wait for: an empty log is whole as it stands.
        endLogDownload(0);
        return;
    }
    s->silence.start(fc::kLogFirstChunkMs);
}

void WorkerThread::handleLogData(const lp::LinkFrame& f)
{
    WorkerLogState* s = m_log;
    if (!s || !s->active)
        return;
    // The chunk's id field is not looked at (controllers leave it 0), and
    // its count only where the chunk reaches the log's end: a chunk that
    // ends before it carries a full 248 bytes whatever its count says.
    const uint32_t ofs = f.u32(0);
    if (ofs >= s->size)
        return; // past the end: nothing of this log
    s->anyChunk = true;
    if (m_logSize != 0)
        emit signal_logProgress(int(uint64_t(s->have) * 100u / m_logSize));
    const uint32_t remaining = s->size - ofs;
    const uint32_t valid = remaining > uint32_t(fc::kLogChunkData)
                               ? uint32_t(fc::kLogChunkData)
                               : qMin<uint32_t>(qMin<uint32_t>(f.u8(6), fc::kLogChunkData), remaining);
    // A frame cut short carries fewer bytes than that: keep only those.
    const uint32_t carried = f.length > fc::kLogChunkDataOffset ? uint32_t(f.length - fc::kLogChunkDataOffset) : 0;
    const uint32_t n = qMin(valid, carried);
    const uint8_t k = s->constant;
    char* out = m_logData.data() + ofs;
    for (uint32_t i = 0; i < n; ++i)
        out[i] = char(f.payload[fc::kLogChunkDataOffset + int(i)] ^ k);
    s->cover(ofs, ofs + n);
    if (s->have >= s->size) {
        endLogDownload(0);
        return;
    }
    s->silence.start(fc::kLogGapMs);
}

// A pause in the stream (or no answer to a request): ask for the first
// missing range, or give up after a few requests that brought nothing.
void WorkerThread::logSilence()
{
    WorkerLogState* s = m_log;
    if (!s->active)
        return;
    if (s->have > s->haveAtRequest)
        s->fruitless = 0;
    else
        ++s->fruitless;
    if (s->fruitless > fc::kLogRetryLimit) {
        endLogDownload(s->anyChunk ? fc::LogDownloadIncomplete : fc::LogDownloadNoAnswer);
        return;
    }
    const QPair<uint32_t, uint32_t> gap = s->firstGap();
    qDebug() << "log re-request" << gap.first << gap.second;
    s->haveAtRequest = s->have;
    sendPayload(lp::MSG_LOG_REQUEST_DATA, 1, 1, logDataRequest(gap.first, gap.second, s->id));
    s->silence.start(fc::kLogFirstChunkMs);
}

void WorkerThread::finishLogDownload()
{
    sendPayload(lp::MSG_LOG_REQUEST_END, 1, 1, fc::logDownloadEndPayload());
    sendSetFcBaud(0, fc::kLinkBaud);
    sendSetFcBaud(2, fc::kLinkBaud);
    if (serialPort)
        serialPort->setBaudRate(fc::kLinkBaud);
    pause(500);
    resumeSweepRetry();
}

// Ends the download: failure 0 hands the whole log over, any other reports
// it; both ends go back to the link rate either way.
void WorkerThread::endLogDownload(int failure)
{
    WorkerLogState* s = m_log;
    s->active = false;
    s->silence.stop();
    if (failure == 0)
        qDebug() << "ssssssss " << m_logData.size();
    finishLogDownload();
    if (failure == 0)
        emit signal_logProgress(100);
    requestAllStreams();
    if (failure == 0) {
        emit signal_logDownLoadFinish(m_logData);
    } else {
        // Nothing of an incomplete log leaves the worker.
        m_logData.clear();
        emit signal_logFailed(failure);
        // The return may not have reached the controller (a pulled cable):
        // until a heartbeat shows it back at the link rate, send it again.
        s->recoverLeft = fc::kLogRecoverAttempts;
        s->recover.start(fc::kLogRecoverPeriodMs);
    }
    if (m_isConnected && !m_lossReported)
        startLinkTimer();
}

void WorkerThread::logRecoverTick()
{
    WorkerLogState* s = m_log;
    if (s->active || s->recoverLeft <= 0 || !serialPort || !serialPort->isOpen())
        return;
    --s->recoverLeft;
    if (serialPort)
        serialPort->setBaudRate(fc::kLogBaud);
    finishLogDownload();
    requestAllStreams();
    if (s->recoverLeft > 0)
        s->recover.start(fc::kLogRecoverPeriodMs);
}

void WorkerThread::logHeartbeat()
{
    if (m_log && !m_log->active && m_log->recoverLeft > 0) {
        m_log->recoverLeft = 0;
        m_log->recover.stop();
    }
}

void WorkerThread::abortLogTransferOnPortLoss()
{
    WorkerLogState* s = m_log;
    if (!s)
        return;
    s->endListAndRecovery();
    if (!s->active)
        return;
    s->active = false;
    s->silence.stop();
    m_logData.clear();
    emit signal_logFailed(fc::LogDownloadLinkLost);
}
