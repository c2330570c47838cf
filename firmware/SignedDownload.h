#pragma once
// Downloads one file and its detached signature (the same address followed
// by ".sig") and hands the file over only when the signature checks out
// against the trusted key of a setting.

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

class SignedDownload : public QObject {
    Q_OBJECT
public:
    enum class Error { None, NoKey, BadKey, Network, HttpStatus, MissingSignature, BadSignature, TooLarge, Aborted };
    Q_ENUM(Error)

    explicit SignedDownload(QObject* parent = nullptr);
    ~SignedDownload() override;

    // keySetting: "firmware/publicKey" or "update/publicKey". With no key
    // configured the download is refused at once and nothing is fetched.
    void start(const QUrl& url, const QString& keySetting, qint64 maxBytes = 64 * 1024 * 1024,
               int timeoutMs = 30000);
    void abort();
    bool isRunning() const { return m_running; }

signals:
    // Progress of the file itself (not of its signature).
    void progress(qint64 received, qint64 total);
    // ok: data is the verified file. Otherwise errorText says why, for the user.
    void finished(bool ok, const QByteArray& data, SignedDownload::Error error, const QString& errorText);

private:
    void get(const QUrl& url, bool signature);
    void onReplyFinished();
    void fail(Error error, const QString& text);
    void cleanupReply();

    QNetworkAccessManager* m_nam;
    QPointer<QNetworkReply> m_reply;
    QTimer m_timeout;
    QUrl m_url;
    QString m_keySetting;
    QByteArray m_key;
    QByteArray m_data;
    qint64 m_maxBytes = 0;
    bool m_fetchingSignature = false;
    bool m_running = false;
};
