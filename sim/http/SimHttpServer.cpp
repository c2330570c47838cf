/*
 * Runs a loopback HTTP/1.1 server that reads each request from its socket, records it, and answers
 * it in the way currently configured. Each connection has a buffer in m_buffers. onReadyRead adds
 * bytes to it until the head and the announced body have arrived, parses them into a Request,
 * appends it to m_requests under m_mutex, emits requestReceived and passes it to answer. answer
 * applies the per-path or global Behaviour first, then tries the handler, then in-memory files,
 * then the root folder, and falls back to a 404 page. Slow and endless bodies continue from timers
 * or bytesWritten, through writeSlowly and writeEndless.
 */
#include "SimHttpServer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

namespace {
// Limits both the buffered request and its announced Content-Length; going over either aborts the
// connection instead of growing the buffer.
constexpr int kMaxRequestBytes = 1024 * 1024;

// Gives the reason phrase for the status line; an unlisted code such as 418 still gets a valid
// line, with the generic phrase "Status".
QByteArray statusText(int status)
{
    switch (status) {
    case 200: return "OK";
    case 204: return "No Content";
    case 302: return "Found";
    case 400: return "Bad Request";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    default: return "Status";
    }
}
} // namespace

SimHttpServer::SimHttpServer(QObject* parent) : QObject(parent)
{
    connect(&m_server, &QTcpServer::newConnection, this, &SimHttpServer::onNewConnection);
}

SimHttpServer::~SimHttpServer()
{
    // Connections still open (a silent or slow answer) close without
    // reaching back into a server that is going away.
    const QList<QTcpSocket*> open = m_buffers.keys();
    // The buffers are cleared and every signal to this server is disconnected before abort, so the
    // disconnected lambdas never run against a half-destroyed server.
    m_buffers.clear();
    for (QTcpSocket* s : open) {
        disconnect(s, nullptr, this, nullptr);
        s->abort();
    }
}

// Listens on loopback only; port 0 lets the system pick, and port() reports the chosen port after
// listen succeeds.
bool SimHttpServer::listen(quint16 port) { return m_server.listen(QHostAddress::LocalHost, port); }

quint16 SimHttpServer::port() const { return m_server.serverPort(); }

QString SimHttpServer::baseUrl() const { return QStringLiteral("http://127.0.0.1:%1").arg(port()); }

void SimHttpServer::setRoot(const QString& dir) { m_root = dir; }

// Bodies are keyed by the percent-decoded request path and are checked before the root folder;
// setting the same path again replaces its body.
void SimHttpServer::setFile(const QByteArray& path, const QByteArray& body) { m_files.insert(path, body); }

void SimHttpServer::removeFile(const QByteArray& path) { m_files.remove(path); }

void SimHttpServer::setHandler(Handler h) { m_handler = std::move(h); }

void SimHttpServer::setBehaviour(Behaviour b) { m_behaviour = b; }

void SimHttpServer::setPathBehaviour(const QByteArray& path, Behaviour b)
{
    // Normal erases the entry rather than storing it, so the path falls back to whatever
    // setBehaviour set.
    if (b == Behaviour::Normal)
        m_pathBehaviour.remove(path);
    else
        m_pathBehaviour.insert(path, b);
}

SimHttpServer::Behaviour SimHttpServer::behaviourFor(const QByteArray& path) const
{
    return m_pathBehaviour.value(path, m_behaviour);
}

void SimHttpServer::setSlowChunk(int bytes, int delayMs)
{
    // Chunks are at least one byte, so writeSlowly always makes progress; a negative delay becomes
    // zero.
    m_slowBytes = qMax(1, bytes);
    m_slowDelayMs = qMax(0, delayMs);
}

void SimHttpServer::setCutAfter(int bytes) { m_cutAfter = qMax(0, bytes); }

QList<SimHttpServer::Request> SimHttpServer::requests() const
{
    // Returns a copy taken under the lock, so the caller iterates its own list.
    QMutexLocker l(&m_mutex);
    return m_requests;
}

void SimHttpServer::clearRequests()
{
    QMutexLocker l(&m_mutex);
    m_requests.clear();
}

QByteArray SimHttpServer::notFoundPage()
{
    return "<html>\r\n<head><title>404 Not Found</title></head>\r\n<body>\r\n<center><h1>404 Not Found</h1></center>\r\n"
           "<hr><center>nginx</center>\r\n</body>\r\n</html>\r\n";
}

void SimHttpServer::onNewConnection()
{
    while (QTcpSocket* s = m_server.nextPendingConnection()) {
        // Only the global behaviour is checked here; a per-path Refuse still accepts the
        // connection and aborts in answer once the path is known.
        if (m_behaviour == Behaviour::Refuse) {
            s->abort();
            s->deleteLater();
            continue;
        }
        // Each buffer lives until disconnected removes it; onReadyRead ignores any socket no
        // longer in the map.
        m_buffers.insert(s, QByteArray());
        connect(s, &QTcpSocket::readyRead, this, [this, s] { onReadyRead(s); });
        connect(s, &QTcpSocket::disconnected, this, [this, s] {
            m_buffers.remove(s);
            s->deleteLater();
        });
    }
}

void SimHttpServer::onReadyRead(QTcpSocket* s)
{
    auto it = m_buffers.find(s);
    if (it == m_buffers.end())
        return;
    QByteArray& buf = *it;
    buf += s->readAll();
    if (buf.size() > kMaxRequestBytes) {
        s->abort();
        return;
    }
    // Nothing is parsed until the blank line that ends the head has arrived; a partial head waits
    // for the next readyRead.
    const int headEnd = buf.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return;
    // Splitting on LF and trimming removes the CR of each CRLF. For example, "GET /fc/a.txt?x=1
    // HTTP/1.1" gives method GET, path /fc/a.txt and query x=1.
    const QList<QByteArray> lines = buf.left(headEnd).split('\n');
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    Request r;
    r.method = first.value(0);
    const QByteArray target = first.value(1);
    const int q = target.indexOf('?');
    r.path = q >= 0 ? target.left(q) : target;
    r.query = q >= 0 ? target.mid(q + 1) : QByteArray();
    // Header names are lower-cased. A line without a colon, or with the colon first, is skipped; a
    // repeated name keeps its last value.
    for (int i = 1; i < lines.size(); ++i) {
        const int c = lines[i].indexOf(':');
        if (c > 0)
            r.headers.insert(lines[i].left(c).trimmed().toLower(), lines[i].mid(c + 1).trimmed());
    }
    bool ok = true;
    // A missing Content-Length counts as 0; a non-number, negative or over-limit length aborts the
    // connection.
    const int length = r.headers.value("content-length", "0").toInt(&ok);
    if (!ok || length < 0 || length > kMaxRequestBytes) {
        s->abort();
        return;
    }
    // For example, if the head ends at 100, the body starts at 104; with a length of 10, the
    // buffer must hold 114 bytes.
    if (buf.size() < headEnd + 4 + length)
        return; // body still coming
    r.body = buf.mid(headEnd + 4, length);
    // Clears the whole buffer, including any bytes beyond this request's body.
    buf.clear();
    {
        QMutexLocker l(&m_mutex);
        m_requests.append(r);
    }
    // The request is recorded before the answer, so a listener sees it even when the answer is
    // silent or refused.
    emit requestReceived();
    answer(s, r);
}

bool SimHttpServer::serveFile(const Request& r, Reply& reply) const
{
    if (r.method != "GET" && r.method != "HEAD")
        return false;
    // Lookups use the decoded path, so a request for "/a%20b" matches a file set as "/a b".
    const QByteArray path = QUrl::fromPercentEncoding(r.path).toUtf8();
    auto mem = m_files.constFind(path);
    if (mem != m_files.constEnd()) {
        reply.body = *mem;
        return true;
    }
    if (m_root.isEmpty())
        return false;
    // Only files below the root: the cleaned path may not climb out of it.
    const QString clean = QDir::cleanPath(QStringLiteral("/") + QString::fromUtf8(path));
    // A ".." segment that survives cleaning would reach above the root, so it is refused.
    if (clean.contains(QStringLiteral("/../")) || clean.endsWith(QStringLiteral("/..")))
        return false;
    const QString rootAbs = QDir(m_root).absolutePath();
    const QString file = QDir::cleanPath(rootAbs + clean);
    // The trailing slash in the prefix stops a sibling folder such as "root2" from matching
    // "root", and it also refuses the root itself.
    if (!file.startsWith(rootAbs + QLatin1Char('/')))
        return false;
    QFile f(file);
    if (!QFileInfo(file).isFile() || !f.open(QIODevice::ReadOnly))
        return false;
    reply.body = f.readAll();
    return true;
}

void SimHttpServer::answer(QTcpSocket* s, const Request& r)
{
    const Behaviour behaviour = behaviourFor(r.path);
    // Silent leaves the request recorded but writes nothing; the socket stays open until the peer
    // closes it.
    if (behaviour == Behaviour::Silent)
        return;
    if (behaviour == Behaviour::Refuse) {
        s->abort();
        return;
    }
    if (behaviour == Behaviour::Endless) {
        // The head has no Content-Length, and every bytesWritten refills the queue, so the body
        // never ends.
        s->write("HTTP/1.1 200 OK\r\nServer: fchttpstub\r\nContent-Type: text/plain; charset=utf-8\r\n"
                 "Connection: close\r\n\r\n");
        connect(s, &QTcpSocket::bytesWritten, this, [this, s] { writeEndless(s); });
        writeEndless(s);
        return;
    }
    Reply reply;
    // The handler goes first; if it returns false, the file lookup gets its turn.
    bool handled = m_handler && m_handler(r, reply);
    if (!handled && !serveFile(r, reply)) {
        reply.status = 404;
        reply.contentType = "text/html";
        reply.body = notFoundPage();
    }
    // Any reply still typed application/octet-stream is relabelled as UTF-8 text when its path
    // ends in .txt.
    if (reply.contentType == "application/octet-stream" && r.path.endsWith(".txt"))
        reply.contentType = "text/plain; charset=utf-8";
    // Content-Length is always the full body size, even for HEAD, Stall and CutShort, which send
    // less.
    QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + statusText(reply.status) + "\r\n"
                      + "Server: fchttpstub\r\nContent-Type: " + reply.contentType
                      + "\r\nConnection: close\r\nContent-Length: " + QByteArray::number(reply.body.size())
                      + "\r\n";
    for (auto h = reply.headers.constBegin(); h != reply.headers.constEnd(); ++h)
        head += h.key() + ": " + h.value() + "\r\n";
    head += "\r\n";
    const QByteArray body = r.method == "HEAD" ? QByteArray() : reply.body;
    switch (behaviour) {
    case Behaviour::Stall:
        // Half the body, then nothing more; the connection stays open.
        s->write(head + body.left(body.size() / 2));
        return;
    case Behaviour::CutShort:
        // Sends at most one byte less than the body. With 1000 bytes and m_cutAfter 5000, 999 are
        // sent; with m_cutAfter 0, or an empty body, only the head is sent.
        s->write(head + body.left(qMin(m_cutAfter, body.size() > 0 ? body.size() - 1 : 0)));
        s->flush();
        s->disconnectFromHost();
        return;
    case Behaviour::Slow:
        s->write(head);
        writeSlowly(s, body);
        return;
    default:
        s->write(head + body);
        s->disconnectFromHost();
        return;
    }
}

void SimHttpServer::writeSlowly(QTcpSocket* s, QByteArray rest)
{
    // The QPointer lets the timer tell whether the socket has been deleted in the meantime; the
    // remaining bytes travel by value in the lambda.
    QPointer<QTcpSocket> ps(s);
    // An empty remainder ends the answer, so a zero-length body closes right after the head.
    if (rest.isEmpty()) {
        s->disconnectFromHost();
        return;
    }
    s->write(rest.left(m_slowBytes));
    rest.remove(0, m_slowBytes);
    // For example, with 3000 bytes, 1024-byte chunks and 50 ms: writes of 1024, 1024 and 952
    // bytes, then a close after one more pause.
    QTimer::singleShot(m_slowDelayMs, this, [this, ps, rest] {
        if (ps && ps->state() == QAbstractSocket::ConnectedState)
            writeSlowly(ps, rest);
    });
}

void SimHttpServer::writeEndless(QTcpSocket* s)
{
    // Kept a little ahead of the reader, never far: the test watches how
    // much the other side took before it gave up.
    static const QByteArray chunk = QByteArray("endless text ").repeated(5000);
    if (s->state() != QAbstractSocket::ConnectedState)
        return;
    // Each chunk is 65,000 bytes ("endless text " is 13 bytes, repeated 5000 times). Writing goes
    // on until 130,000 or more bytes are waiting. m_endlessBytes counts bytes queued, not bytes
    // taken by the reader.
    while (s->bytesToWrite() < 2 * chunk.size()) {
        s->write(chunk);
        m_endlessBytes += chunk.size();
    }
}
