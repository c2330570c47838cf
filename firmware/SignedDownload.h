#pragma once
// Downloads one file and its detached signature (the same address followed
// by ".sig") and hands the file over only when the signature checks out
// against the trusted key of a setting, for what the file is meant to be
// (SignatureCheck::Binding: the package path of a firmware entry, or the
// announced version of the installer). Both requests follow the bounds of
// BoundedRequest.

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>

#include "BoundedRequest.h"
#include "SignatureCheck.h"

class SignedDownload : public QObject {
    Q_OBJECT
public:
    // TooLarge: the file itself; a signature past its bound is SignatureTooLarge.
    enum class Error { None, NoKey, BadKey, Network, Timeout, HttpStatus, MissingSignature, BadSignature, TooLarge,
                       SignatureTooLarge, Aborted };
    Q_ENUM(Error)

    explicit SignedDownload(QObject* parent = nullptr);
    ~SignedDownload() override;

    // keySetting: "firmware/publicKey" or "update/publicKey". With no usable
    // key configured the download is refused at once and nothing is fetched.
    // stallTimeoutMs 0: BoundedRequest's default.
    void start(const QUrl& url, const QString& keySetting, const SignatureCheck::Binding& binding,
               qint64 maxBytes = 64 * 1024 * 1024, int stallTimeoutMs = 0);
    void abort();
    bool isRunning() const { return m_running; }

    // The user's name of the file ("固件包", "安装程序") and of its signature.
    static QString fileName(SignatureCheck::Purpose purpose);
    static QString signatureName(SignatureCheck::Purpose purpose);

signals:
    // Progress of the file itself (not of its signature).
    void progress(qint64 received, qint64 total);
    // ok: data is the verified file. Otherwise errorText says why, for the user.
    void finished(bool ok, const QByteArray& data, SignedDownload::Error error, const QString& errorText);

private:
    void onFileFinished();
    void onSignatureFinished();
    void failRequest(const BoundedRequest& request);
    void fail(Error error, const QString& text);

    BoundedRequest* m_file;
    BoundedRequest* m_signature;
    QUrl m_url;
    QString m_keySetting;
    QByteArray m_key;
    SignatureCheck::Binding m_binding;
    QByteArray m_data;
    int m_stallMs = 0;
    bool m_running = false;
};
