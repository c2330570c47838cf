#pragma once
// A small HTTP/1.1 server on 127.0.0.1 that stands in for the firmware,
// registration and software servers: files from a folder or from memory, a
// handler for anything else, a record of every request, and misbehaviour on
// demand, for all requests or for one path (slow, cut short, refused,
// silent, stalled halfway, endless).

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QTcpServer>

#include <functional>

class QTcpSocket;

class SimHttpServer : public QObject {
    Q_OBJECT
public:
    struct Request {
        QByteArray method;
        QByteArray path; // without the query
        QByteArray query;
        QHash<QByteArray, QByteArray> headers; // lower-case names
        QByteArray body;
    };
    struct Reply {
        int status = 200;
        QByteArray contentType = "application/octet-stream";
        QByteArray body;
        QHash<QByteArray, QByteArray> headers; // further header lines
    };
    using Handler = std::function<bool(const Request&, Reply&)>;
    // Slow: the body in chunks with a pause between them. CutShort: the
    // connection closes before the announced length. Refuse: closed at once.
    // Silent: no answer at all. Stall: the head and half the body, then
    // silence with the connection open. Endless: a 200 text body without a
    // length that never ends (written as fast as it is taken).
    enum class Behaviour { Normal, Slow, CutShort, Refuse, Silent, Stall, Endless };

    explicit SimHttpServer(QObject* parent = nullptr);
    ~SimHttpServer() override;

    bool listen(quint16 port = 0);
    quint16 port() const;
    QString baseUrl() const;

    void setRoot(const QString& dir);
    void setFile(const QByteArray& path, const QByteArray& body);
    void removeFile(const QByteArray& path);
    void setHandler(Handler h);
    void setBehaviour(Behaviour b);
    // For requests of this path only (overrides setBehaviour); Normal
    // removes the override.
    void setPathBehaviour(const QByteArray& path, Behaviour b);
    void setSlowChunk(int bytes, int delayMs);
    void setCutAfter(int bytes);

    // Body bytes written by endless answers so far.
    qint64 endlessBytesWritten() const { return m_endlessBytes; }

    QList<Request> requests() const;
    void clearRequests();

    static QByteArray notFoundPage();

signals:
    void requestReceived();

private:
    void onNewConnection();
    void onReadyRead(QTcpSocket* s);
    void answer(QTcpSocket* s, const Request& r);
    bool serveFile(const Request& r, Reply& reply) const;
    void writeSlowly(QTcpSocket* s, QByteArray rest);
    void writeEndless(QTcpSocket* s);
    Behaviour behaviourFor(const QByteArray& path) const;

    QTcpServer m_server;
    QString m_root;
    QHash<QByteArray, QByteArray> m_files;
    Handler m_handler;
    Behaviour m_behaviour = Behaviour::Normal;
    QHash<QByteArray, Behaviour> m_pathBehaviour;
    qint64 m_endlessBytes = 0;
    int m_slowBytes = 1024;
    int m_slowDelayMs = 50;
    int m_cutAfter = 0;
    mutable QMutex m_mutex;
    QList<Request> m_requests;
    QHash<QTcpSocket*, QByteArray> m_buffers;
};
