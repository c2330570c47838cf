/*
 * Downloads a file, then its detached signature at the file's address plus ".sig", each through
 * its own BoundedRequest child. finished carries the file only when the signature verifies for the
 * binding. start reads and checks the trusted key before anything is fetched and keeps it for the
 * final check. m_running guards every path: fail and the success path clear it, so late request
 * signals and repeated aborts emit nothing more.
 */
#include "SignedDownload.h"

#include "FcSettings.h"

namespace {
// A signature is 64 bytes; anything much larger is none.
constexpr qint64 kMaxSignatureBytes = 4096;
} // namespace

SignedDownload::SignedDownload(QObject* parent)
    : QObject(parent), m_file(new BoundedRequest(this)), m_signature(new BoundedRequest(this))
{
    // Progress is forwarded from the file request only, not from the signature request.
    connect(m_file, &BoundedRequest::progress, this, &SignedDownload::progress);
    connect(m_file, &BoundedRequest::finished, this, &SignedDownload::onFileFinished);
    connect(m_signature, &BoundedRequest::finished, this, &SignedDownload::onSignatureFinished);
}

// Clearing m_running makes fail and both finished slots return at once from here on.
SignedDownload::~SignedDownload() { m_running = false; }

QString SignedDownload::fileName(SignatureCheck::Purpose purpose)
{
    return purpose == SignatureCheck::Purpose::Package ? tr("固件包") : tr("安装程序");
}

QString SignedDownload::signatureName(SignatureCheck::Purpose purpose)
{
    return purpose == SignatureCheck::Purpose::Package ? tr("固件包的签名") : tr("安装程序的签名");
}

void SignedDownload::start(const QUrl& url, const QString& keySetting, const SignatureCheck::Binding& binding,
                           qint64 maxBytes, int stallTimeoutMs)
{
    // A running download is aborted first, which emits finished with Aborted for it before the new
    // one begins.
    if (m_running)
        abort();
    m_url = url;
    m_keySetting = keySetting;
    m_binding = binding;
    m_stallMs = stallTimeoutMs;
    m_data.clear();
    m_running = true;

    // The key is read once and kept in m_key, and the final check uses this copy.
    m_key = FcSettings::trustedPublicKey(keySetting);
    // NoKey and BadKey fail at once: finished is emitted before start returns, so callers must
    // connect before calling start.
    switch (SignatureCheck::checkKey(m_key)) {
    case SignatureCheck::Result::Ok:
        break;
    case SignatureCheck::Result::NoKey:
        fail(Error::NoKey, tr("未配置校验下载文件的可信公钥：请在设置 \"%1\" 中填入发布方的公钥（PEM）。"
                              "未下载任何文件。")
                               .arg(keySetting));
        return;
    default:
        fail(Error::BadKey, tr("设置 \"%1\" 中的公钥不是可用的 Ed25519 公钥（PEM）。未下载任何文件。")
                                .arg(keySetting));
        return;
    }
    // signedMessage cannot build the covered bytes for an invalid subject, so the download is
    // refused before any fetch and reported as BadSignature.
    if (!SignatureCheck::validSubject(binding.subject)) {
        fail(Error::BadSignature, tr("无法校验 %1：其用途无法写入签名。未下载任何文件。").arg(url.toString()));
        return;
    }
    // The file request gets the caller's bounds. The signature request later reuses the stall
    // timeout with its own 4096-byte cap.
    m_file->get(url, fileName(binding.purpose), maxBytes, stallTimeoutMs);
}

void SignedDownload::abort()
{
    if (m_running)
        fail(Error::Aborted, tr("下载已取消。"));
}

// Timeout, TooLarge, HttpStatus and Aborted keep their kind; every other request error becomes
// Network.
void SignedDownload::failRequest(const BoundedRequest& request)
{
    switch (request.error()) {
    case BoundedRequest::Error::Timeout:
        fail(Error::Timeout, request.errorText());
        return;
    case BoundedRequest::Error::TooLarge:
        fail(Error::TooLarge, request.errorText());
        return;
    case BoundedRequest::Error::HttpStatus:
        fail(Error::HttpStatus, request.errorText());
        return;
    case BoundedRequest::Error::Aborted:
        fail(Error::Aborted, request.errorText());
        return;
    default:
        fail(Error::Network, request.errorText());
        return;
    }
}

void SignedDownload::onFileFinished()
{
    if (!m_running)
        return;
    if (!m_file->ok()) {
        failRequest(*m_file);
        return;
    }
    // The body is held until the signature arrives and is cleared on every ending.
    m_data = m_file->body();
    // ".sig" is appended to the URL's full text, e.g. /fc/Wq4.firmware becomes
    // /fc/Wq4.firmware.sig.
    m_signature->get(QUrl(m_url.toString() + QStringLiteral(".sig")), signatureName(m_binding.purpose),
                     kMaxSignatureBytes, m_stallMs);
}

void SignedDownload::onSignatureFinished()
{
    if (!m_running)
        return;
    if (!m_signature->ok()) {
        const int status = m_signature->httpStatus();
        // A 404 or 410 status is told apart as MissingSignature, and an oversize reply becomes
        // SignatureTooLarge rather than TooLarge.
        if (m_signature->error() == BoundedRequest::Error::HttpStatus && (status == 404 || status == 410))
            fail(Error::MissingSignature,
                 tr("服务器上没有 %1 的签名，文件未被接受。").arg(m_url.toString()));
        else if (m_signature->error() == BoundedRequest::Error::TooLarge)
            fail(Error::SignatureTooLarge, m_signature->errorText());
        else
            failRequest(*m_signature);
        return;
    }
    switch (SignatureCheck::verifyFile(m_binding, m_data, m_signature->body(), m_key)) {
    case SignatureCheck::Result::Ok: {
        // m_running is cleared and m_data emptied before the emit, so a slot that calls start or
        // abort finds this object idle and its local copy intact.
        m_running = false;
        const QByteArray data = m_data;
        m_data.clear();
        emit finished(true, data, Error::None, QString());
        return;
    }
    // Both key results are reported as BadKey with the setting's name.
    case SignatureCheck::Result::NoKey:
    case SignatureCheck::Result::BadKey:
        fail(Error::BadKey, tr("设置 \"%1\" 中的公钥不是可用的 Ed25519 公钥（PEM）。").arg(m_keySetting));
        return;
    case SignatureCheck::Result::BadSignature:
        // The text names the URL and the bound subject, so the user sees which package path or
        // version the signature failed for.
        if (m_binding.purpose == SignatureCheck::Purpose::Package)
            fail(Error::BadSignature,
                 tr("%1 的签名不符：它不是发布方为 %2 签名的固件包（可能是其他型号、旧版本或其他客户的固件），"
                    "或文件已损坏，未被接受。")
                     .arg(m_url.toString(), QString::fromLatin1(m_binding.subject)));
        else
            fail(Error::BadSignature,
                 tr("%1 的签名不符：它不是发布方为版本 %2 签名的安装程序（可能是旧版本），或文件已损坏，未被接受。")
                     .arg(m_url.toString(), QString::fromLatin1(m_binding.subject)));
        return;
    }
}

void SignedDownload::fail(Error error, const QString& text)
{
    // Only the first ending counts: a second fail, or one after success, emits nothing.
    if (!m_running)
        return;
    m_running = false;
    // Both requests are aborted after m_running is cleared, so any finished signal raised by the
    // abort meets the guard in the slots.
    m_file->abort();
    m_signature->abort();
    m_data.clear();
    emit finished(false, QByteArray(), error, text);
}
