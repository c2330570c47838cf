#pragma once
// One HTTP request of the tool (version notes, firmware package and its
// signature, registration, program version, change log, installer), with
// the rules every request follows:
// - the reply body is bounded: past maxBytes the transfer is aborted;
// - a request that makes no progress (nothing sent or received) for its
//   stall time is aborted;
// - a reply that is not a success (any status outside 2xx, redirects
//   included) is an error whatever its body says;
// - a failure carries a text for the user that names what failed.
// Each request has a network access manager of its own.

#include <QByteArray>
#include <QNetworkRequest>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

class BoundedRequest : public QObject {
    Q_OBJECT
public:
    enum class Error { None, Network, Timeout, HttpStatus, TooLarge, Aborted };
    Q_ENUM(Error)

    explicit BoundedRequest(QObject* parent = nullptr);
    ~BoundedRequest() override;

    // what: the user's name of the thing requested ("版本说明", "固件包"),
    // used in errorText(). stallTimeoutMs 0: defaultStallTimeoutMs().
    void get(const QUrl& url, const QString& what, qint64 maxBytes, int stallTimeoutMs = 0);
    void post(const QNetworkRequest& request, const QByteArray& body, const QString& what, qint64 maxBytes,
              int stallTimeoutMs = 0);
    // Ends a running request as Aborted (finished() follows at once).
    void abort();

    bool isRunning() const { return m_running; }
    // After finished():
    bool ok() const { return m_done && m_error == Error::None; }
    Error error() const { return m_error; }
    int httpStatus() const { return m_status; }
    const QByteArray& body() const { return m_body; }
    QUrl url() const { return m_url; }
    QString what() const { return m_what; }
    int stallTimeoutMs() const { return m_stall.interval(); }
    // Why it failed, without naming the request ("服务器应答 HTTP 404").
    QString reason() const { return m_reason; }
    // What failed and why, for the user.
    QString errorText() const;

    // The stall time of requests that name none (tests shorten it).
    static int defaultStallTimeoutMs();
    static void setDefaultStallTimeoutMs(int ms);

signals:
    void progress(qint64 received, qint64 total);
    // Exactly once per get() or post().
    void finished();

private:
    void send(QNetworkRequest request, const QByteArray* body, const QString& what, qint64 maxBytes,
              int stallTimeoutMs);
    void onReadyRead();
    void onMetaData();
    void onFinished();
    void fail(Error error, const QString& reason);
    void failTooLarge();
    void end();
    void dropReply();

    QNetworkAccessManager* m_nam;
    QPointer<QNetworkReply> m_reply;
    QTimer m_stall;
    QUrl m_url;
    QString m_what;
    qint64 m_maxBytes = 0;
    QByteArray m_body;
    Error m_error = Error::None;
    QString m_reason;
    int m_status = 0;
    bool m_running = false;
    bool m_discard = false; // a status other than success: the body is dropped
    bool m_done = false;
};
