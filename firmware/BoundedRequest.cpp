/*
 * Runs one HTTP GET or POST at a time through its own network access manager and ends each one in
 * a single finished() signal. send() resets the state, starts the reply and arms a single-shot
 * stall timer. Metadata, readyRead and progress signals restart that timer, and each of them
 * checks the status or the size. Endings that pass through fail() or onFinished() reach end(),
 * which stops the timer, detaches and aborts the reply, and emits finished(). The m_running flag
 * and the sender check make the handlers ignore signals that arrive after the end or from a reply
 * that has been dropped.
 */
#include "BoundedRequest.h"

#include "FcConstants.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <atomic>

namespace {
// This is the stall time shared by every instance. It is atomic, so it can be read and set from
// any thread.
std::atomic<int> g_defaultStallMs{FcConstants::kRequestStallTimeoutMs};

// Only 2xx counts as success. A 3xx redirect fails, because redirects are never followed.
bool success(int status) { return status >= 200 && status <= 299; }

QString sizeText(qint64 bytes)
{
    // Rounds down to whole KiB: 1536 gives "1 KiB", and 1000 gives "1000 B".
    return bytes >= 1024 ? QStringLiteral("%1 KiB").arg(bytes / 1024) : QStringLiteral("%1 B").arg(bytes);
}
} // namespace

int BoundedRequest::defaultStallTimeoutMs() { return g_defaultStallMs.load(); }

void BoundedRequest::setDefaultStallTimeoutMs(int ms)
{
    // Zero or a negative value restores the built-in default.
    g_defaultStallMs.store(ms > 0 ? ms : FcConstants::kRequestStallTimeoutMs);
}

BoundedRequest::BoundedRequest(QObject* parent) : QObject(parent), m_nam(new QNetworkAccessManager(this))
{
    m_stall.setSingleShot(true);
    connect(&m_stall, &QTimer::timeout, this, [this] {
        // The stall time is shown in seconds, rounded up: 1500 ms shows as 2 s.
        fail(Error::Timeout, tr("服务器在 %1 秒内没有响应").arg((m_stall.interval() + 999) / 1000));
    });
}

BoundedRequest::~BoundedRequest()
{
    // Clearing m_running first means no handler acts during teardown, and dropReply aborts the
    // reply without emitting finished().
    m_running = false;
    dropReply();
}

void BoundedRequest::get(const QUrl& url, const QString& what, qint64 maxBytes, int stallTimeoutMs)
{
    send(QNetworkRequest(url), nullptr, what, maxBytes, stallTimeoutMs);
}

void BoundedRequest::post(const QNetworkRequest& request, const QByteArray& body, const QString& what,
                          qint64 maxBytes, int stallTimeoutMs)
{
    send(request, &body, what, maxBytes, stallTimeoutMs);
}

void BoundedRequest::send(QNetworkRequest request, const QByteArray* body, const QString& what, qint64 maxBytes,
                          int stallTimeoutMs)
{
    // A request that is still running is dropped without a finished() of its own, and the new
    // request takes its place.
    if (m_running) {
        m_running = false;
        dropReply();
    }
    m_url = request.url();
    m_what = what;
    m_maxBytes = maxBytes;
    m_body.clear();
    m_error = Error::None;
    m_reason.clear();
    m_status = 0;
    m_discard = false;
    m_done = false;
    m_running = true;
    m_stall.setInterval(stallTimeoutMs > 0 ? stallTimeoutMs : defaultStallTimeoutMs());

    // A redirect is an answer of its own, never followed.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // A null body pointer selects GET.
    QNetworkReply* reply = body ? m_nam->post(request, *body) : m_nam->get(request);
    m_reply = reply;
    m_stall.start();
    connect(reply, &QNetworkReply::metaDataChanged, this, &BoundedRequest::onMetaData);
    connect(reply, &QNetworkReply::readyRead, this, &BoundedRequest::onReadyRead);
    // Upload progress counts as progress, so a slow POST upload does not trigger the stall timer.
    connect(reply, &QNetworkReply::uploadProgress, this, [this] { m_stall.start(); });
    connect(reply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
        if (!m_running || m_discard)
            return;
        m_stall.start();
        // A known total above the bound fails before the body is kept. An unknown total, which is
        // -1, passes this check.
        if (total > m_maxBytes) {
            failTooLarge();
            return;
        }
        emit progress(received, total);
    });
    connect(reply, &QNetworkReply::finished, this, &BoundedRequest::onFinished);
}

void BoundedRequest::abort()
{
    if (m_running)
        fail(Error::Aborted, tr("已取消"));
}

void BoundedRequest::onMetaData()
{
    QNetworkReply* reply = m_reply;
    // The sender check ignores queued signals from a reply that has already been dropped or
    // replaced.
    if (!m_running || !reply || sender() != reply)
        return;
    m_stall.start();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid()) {
        m_status = status.toInt();
        if (!success(m_status)) {
            // Not the thing asked for, whatever the body says: its body is
            // not kept, and the reply is ended once this signal is over
            // (not from inside it).
            m_discard = true;
            const QPointer<QNetworkReply> current = reply;
            // Failing is deferred to the event loop. It only happens if the same reply, tracked
            // through the QPointer, is still the current one.
            QTimer::singleShot(0, this, [this, current] {
                if (m_running && current && current == m_reply)
                    fail(Error::HttpStatus, tr("服务器应答 HTTP %1").arg(m_status));
            });
            return;
        }
    }
    bool known = false;
    // A Content-Length above the bound fails before any body arrives.
    const qint64 length = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
    if (known && length > m_maxBytes)
        failTooLarge();
}

void BoundedRequest::onReadyRead()
{
    QNetworkReply* reply = m_reply;
    if (!m_running || !reply || sender() != reply)
        return;
    m_stall.start();
    if (m_discard) {
        reply->readAll();
        return;
    }
    // Read as it comes, so no more than the bound (and one chunk) is held.
    m_body += reply->read(m_maxBytes + 1 - m_body.size());
    if (m_body.size() > m_maxBytes)
        failTooLarge();
}

void BoundedRequest::onFinished()
{
    QNetworkReply* reply = m_reply;
    if (!m_running || !reply || sender() != reply)
        return;
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    m_status = status.isValid() ? status.toInt() : 0;
    // A transport error with no status at all is a Network error. When a status is present, the
    // status is judged first, so a 404 reports as HttpStatus.
    if (reply->error() != QNetworkReply::NoError && !status.isValid()) {
        fail(Error::Network, reply->errorString());
        return;
    }
    if (!success(m_status)) {
        fail(Error::HttpStatus, status.isValid() ? tr("服务器应答 HTTP %1").arg(m_status) : tr("没有 HTTP 应答"));
        return;
    }
    if (reply->error() != QNetworkReply::NoError) {
        fail(Error::Network, reply->errorString());
        return;
    }
    // Takes whatever is still buffered, under the same one-byte-past-the-bound rule.
    m_body += reply->read(m_maxBytes + 1 - m_body.size());
    if (m_body.size() > m_maxBytes) {
        failTooLarge();
        return;
    }
    end();
}

void BoundedRequest::failTooLarge()
{
    fail(Error::TooLarge, tr("服务器的应答超过 %1，已中止").arg(sizeText(m_maxBytes)));
}

void BoundedRequest::fail(Error error, const QString& reason)
{
    // A second failure, or any failure after end(), does nothing, so finished() is emitted once
    // per request.
    if (!m_running)
        return;
    m_error = error;
    m_reason = reason;
    // A failed request never leaves a partial body behind.
    m_body.clear();
    end();
}

void BoundedRequest::end()
{
    m_running = false;
    m_done = true;
    m_stall.stop();
    dropReply();
    // finished() is emitted last, so its slots see the final error, status and body.
    emit finished();
}

void BoundedRequest::dropReply()
{
    if (QNetworkReply* r = m_reply) {
        // m_reply is cleared and the reply disconnected before abort(), so the signals that
        // abort() raises never reach the handlers.
        m_reply = nullptr;
        disconnect(r, nullptr, this, nullptr);
        r->abort();
        r->deleteLater();
    }
}

QString BoundedRequest::errorText() const
{
    // Gives an empty text when there is no error.
    if (m_error == Error::None)
        return QString();
    return tr("%1（%2）：%3").arg(m_what, m_url.toString(), m_reason);
}
