#include "SignedDownload.h"

#include "FcSettings.h"
#include "SignatureCheck.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

SignedDownload::SignedDownload(QObject* parent) : QObject(parent), m_nam(new QNetworkAccessManager(this))
{
    m_timeout.setSingleShot(true);
    connect(&m_timeout, &QTimer::timeout, this, [this] {
        fail(Error::Network, tr("服务器未在规定时间内应答：%1").arg(m_url.toString()));
    });
}

SignedDownload::~SignedDownload()
{
    m_running = false;
    cleanupReply();
}

void SignedDownload::start(const QUrl& url, const QString& keySetting, qint64 maxBytes, int timeoutMs)
{
    if (m_running)
        abort();
    m_url = url;
    m_keySetting = keySetting;
    m_maxBytes = maxBytes;
    m_data.clear();
    m_timeout.setInterval(timeoutMs);
    m_running = true;

    m_key = FcSettings::trustedPublicKey(keySetting);
    if (m_key.isEmpty()) {
        fail(Error::NoKey, tr("未配置校验下载文件的可信公钥：请在设置 \"%1\" 中填入发布方的公钥（PEM）。"
                              "未下载任何文件。")
                               .arg(keySetting));
        return;
    }
    if (SignatureCheck::verify(QByteArray(), QByteArray(64, '\0'), m_key) == SignatureCheck::Result::BadKey) {
        fail(Error::BadKey, tr("设置 \"%1\" 中的公钥不是有效的 Ed25519 公钥（PEM）。未下载任何文件。")
                                .arg(keySetting));
        return;
    }
    get(url, false);
}

void SignedDownload::abort()
{
    if (m_running)
        fail(Error::Aborted, tr("下载已取消。"));
}

void SignedDownload::get(const QUrl& url, bool signature)
{
    cleanupReply();
    m_fetchingSignature = signature;
    QNetworkRequest req(url);
    req.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    m_reply = m_nam->get(req);
    m_timeout.start();
    QNetworkReply* reply = m_reply;
    connect(reply, &QNetworkReply::downloadProgress, this, [this, reply](qint64 received, qint64 total) {
        if (reply != m_reply)
            return;
        m_timeout.start();
        const qint64 cap = m_fetchingSignature ? 4096 : m_maxBytes;
        if (received > cap || total > cap) {
            fail(Error::TooLarge, tr("服务器上的文件大于预期：%1").arg(m_url.toString()));
            return;
        }
        if (!m_fetchingSignature)
            emit progress(received, total);
    });
    connect(reply, &QNetworkReply::finished, this, &SignedDownload::onReplyFinished);
}

void SignedDownload::onReplyFinished()
{
    QNetworkReply* reply = qobject_cast<QNetworkReply*>(sender());
    if (!reply || reply != m_reply || !m_running)
        return;
    m_timeout.stop();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QNetworkReply::NetworkError err = reply->error();
    const QString errText = reply->errorString();
    const QByteArray body = reply->readAll();
    cleanupReply();

    if (!m_fetchingSignature) {
        if (status != 0 && status != 200) {
            fail(Error::HttpStatus, tr("服务器对 %2 的应答为 %1。").arg(status).arg(m_url.toString()));
            return;
        }
        if (err != QNetworkReply::NoError) {
            fail(Error::Network, tr("下载失败：%1").arg(errText));
            return;
        }
        m_data = body;
        get(QUrl(m_url.toString() + QStringLiteral(".sig")), true);
        return;
    }

    if (status == 404 || status == 410) {
        fail(Error::MissingSignature,
             tr("服务器上没有 %1 的签名，文件未被接受。").arg(m_url.toString()));
        return;
    }
    if (status != 0 && status != 200) {
        fail(Error::HttpStatus, tr("服务器对 %2 的签名的应答为 %1。").arg(status).arg(m_url.toString()));
        return;
    }
    if (err != QNetworkReply::NoError) {
        fail(Error::Network, tr("签名下载失败：%1").arg(errText));
        return;
    }
    switch (SignatureCheck::verify(m_data, body, m_key)) {
    case SignatureCheck::Result::Ok: {
        m_running = false;
        const QByteArray data = m_data;
        m_data.clear();
        emit finished(true, data, Error::None, QString());
        return;
    }
    case SignatureCheck::Result::NoKey:
    case SignatureCheck::Result::BadKey:
        fail(Error::BadKey, tr("设置 \"%1\" 中的公钥不是有效的 Ed25519 公钥（PEM）。").arg(m_keySetting));
        return;
    case SignatureCheck::Result::BadSignature:
        fail(Error::BadSignature,
             tr("%1 的签名不符：文件已损坏或并非来自发布方，未被接受。")
                 .arg(m_url.toString()));
        return;
    }
}

void SignedDownload::fail(Error error, const QString& text)
{
    if (!m_running)
        return;
    m_running = false;
    m_timeout.stop();
    cleanupReply();
    m_data.clear();
    emit finished(false, QByteArray(), error, text);
}

void SignedDownload::cleanupReply()
{
    if (QNetworkReply* r = m_reply) {
        m_reply = nullptr;
        disconnect(r, nullptr, this, nullptr);
        r->abort();
        r->deleteLater();
    }
}
