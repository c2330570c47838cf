// Every request of the tool against the local HTTP stand-in misbehaving on
// purpose: a reply past its bound is aborted, a request without progress
// ends, a reply that is not a success is an error whatever its body, and
// each failure names what was asked for.

#include <QtTest>

#include "BoundedRequest.h"
#include "SimHttpServer.h"

// Drives BoundedRequest against a local SimHttpServer whose behaviour is set per path. The
// data-driven replies() pairs each server behaviour or scripted status with the expected error and
// a piece of the failure text, and fetch() runs one request to its end and keeps what finished()
// reported. Two more cases cover an endless body, where the server must stop writing after the
// abort, and a slow but steady body that must not count as a stall.
Q_DECLARE_METATYPE(SimHttpServer::Behaviour)
Q_DECLARE_METATYPE(BoundedRequest::Error)

namespace {

const QByteArray kPath = "/fc/notes.txt";
// 64 × 1024 = 65536 bytes, the limit behind the "64 KiB" the too-large cases look for in the
// failure text.
constexpr qint64 kBound = 64 * 1024;

// finishedCount is kept apart from finished so that a request signalling twice is caught.
struct Outcome {
    bool finished = false;
    int finishedCount = 0;
    BoundedRequest::Error error = BoundedRequest::Error::None;
    QByteArray body;
    QString text;
};

// Runs one GET with the fixed label and bound and the given stall time, spinning the event loop
// until finished() or 60 s have passed.
Outcome fetch(const QString& url, int stallMs)
{
    BoundedRequest request;
    Outcome o;
    QObject::connect(&request, &BoundedRequest::finished, [&] {
        ++o.finishedCount;
        o.finished = true;
        o.error = request.error();
        o.body = request.body();
        o.text = request.errorText();
    });
    request.get(QUrl(url), QStringLiteral("版本说明"), kBound, stallMs);
    if (QTest::qWaitFor([&] { return o.finished; }, 60000))
        QTest::qWait(50); // a second finished() would come at once
    return o;
}

} // namespace

class TstBoundedRequest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(m_server.listen()); }
    // Runs before every case and row, so no behaviour, handler or file set by the previous one
    // carries over; the path again serves 40000 'n' bytes.
    void init()
    {
        m_server.setBehaviour(SimHttpServer::Behaviour::Normal);
        m_server.setPathBehaviour(kPath, SimHttpServer::Behaviour::Normal);
        m_server.setHandler({});
        m_server.setFile(kPath, QByteArray(40000, 'n'));
    }

    void replies_data();
    void replies();
    void endlessBodyIsCutOff();
    void slowButMovingIsNoStall();

private:
    SimHttpServer m_server;
};

void TstBoundedRequest::replies_data()
{
    QTest::addColumn<SimHttpServer::Behaviour>("behaviour");
    QTest::addColumn<int>("status");        // 0: the file as published
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<BoundedRequest::Error>("error");
    QTest::addColumn<QString>("reason");    // part of the failure text
    using B = SimHttpServer::Behaviour;
    using E = BoundedRequest::Error;
    QTest::newRow("the file") << B::Normal << 0 << QByteArray() << E::None << "";
    QTest::newRow("204 is a success") << B::Normal << 204 << QByteArray() << E::None << "";
    QTest::newRow("404 without nginx") << B::Normal << 404 << QByteArray("Not Found") << E::HttpStatus << "HTTP 404";
    QTest::newRow("500 with a notes-like body") << B::Normal << 500 << QByteArray("V2 210218") << E::HttpStatus
                                                << "HTTP 500";
    QTest::newRow("redirect not followed") << B::Normal << 302 << QByteArray("moved") << E::HttpStatus
                                           << "HTTP 302";
    // 65537 bytes must fail while the next row's 65536 pass, so a body of exactly the bound is
    // accepted.
    QTest::newRow("one byte past the bound") << B::Normal << 200 << QByteArray(kBound + 1, 'x') << E::TooLarge
                                             << "64 KiB";
    QTest::newRow("exactly the bound") << B::Normal << 200 << QByteArray(kBound, 'x') << E::None << "";
    QTest::newRow("silent server") << B::Silent << 0 << QByteArray() << E::Timeout << "1 秒内没有响应";
    QTest::newRow("stalls halfway") << B::Stall << 0 << QByteArray() << E::Timeout << "1 秒内没有响应";
    QTest::newRow("connection refused") << B::Refuse << 0 << QByteArray() << E::Network << "";
    QTest::newRow("cut short") << B::CutShort << 0 << QByteArray() << E::Network << "";
}

void TstBoundedRequest::replies()
{
    QFETCH(SimHttpServer::Behaviour, behaviour);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(BoundedRequest::Error, error);
    QFETCH(QString, reason);
    m_server.setPathBehaviour(kPath, behaviour);
    m_server.setCutAfter(1000);
    if (status != 0) {
        // A scripted reply in place of the published file; the 302 gets a Location so that
        // following it would show up as a request for /elsewhere.txt.
        m_server.setHandler([status, body](const SimHttpServer::Request&, SimHttpServer::Reply& r) {
            r.status = status;
            r.contentType = "text/plain";
            r.body = body;
            if (status == 302)
                r.headers.insert("Location", "/elsewhere.txt");
            return true;
        });
    }
    const QString url = m_server.baseUrl() + QString::fromLatin1(kPath);
    const Outcome o = fetch(url, 800);
    QVERIFY(o.finished);
    QCOMPARE(o.finishedCount, 1);
    QCOMPARE(o.error, error);
    if (error == BoundedRequest::Error::None) {
        // Status 0 rows get init()'s 40000-byte file; scripted rows get exactly the handler's
        // body, empty for the 204.
        QCOMPARE(o.body, status == 0 ? QByteArray(40000, 'n') : body);
        QVERIFY(o.text.isEmpty());
        return;
    }
    // A failed request exposes no body, even when the server sent one such as "Not Found".
    QVERIFY(o.body.isEmpty());
    // What failed, where, and why.
    QVERIFY2(o.text.startsWith(QStringLiteral("版本说明")), qPrintable(o.text));
    QVERIFY2(o.text.contains(url), qPrintable(o.text));
    QVERIFY2(o.text.contains(reason), qPrintable(o.text));
    for (const auto& r : m_server.requests())
        QVERIFY(r.path != "/elsewhere.txt");
}

void TstBoundedRequest::endlessBodyIsCutOff()
{
    m_server.setPathBehaviour(kPath, SimHttpServer::Behaviour::Endless);
    const qint64 before = m_server.endlessBytesWritten();
    const Outcome o = fetch(m_server.baseUrl() + QString::fromLatin1(kPath), 30000);
    QCOMPARE(o.error, BoundedRequest::Error::TooLarge);
    QVERIFY2(o.text.contains(QStringLiteral("64 KiB")), qPrintable(o.text));
    // The transfer was aborted: the server soon stops writing, well before
    // the reply could fill the tool's memory.
    qint64 sent = m_server.endlessBytesWritten() - before;
    bool stopped = false;
    // Polls every 500 ms for up to 40 rounds (20 s), stopping once two readings in a row are
    // equal, that is, nothing was written during one interval.
    for (int i = 0; i < 40 && !stopped; ++i) {
        QTest::qWait(500);
        const qint64 now = m_server.endlessBytesWritten() - before;
        stopped = now == sent;
        sent = now;
    }
    QVERIFY(stopped);
    // 32 MiB is far above the 64 KiB bound but caps how much the server managed to write before
    // the abort took hold.
    QVERIFY2(sent < 32 * 1024 * 1024, qPrintable(QString::number(sent)));
}

void TstBoundedRequest::slowButMovingIsNoStall()
{
    // 40 pieces a little apart: far longer in all than the stall time, but
    // never that long without a byte.
    m_server.setPathBehaviour(kPath, SimHttpServer::Behaviour::Slow);
    // 40000 bytes in 1000-byte pieces make 40 pieces; 150 ms apart, that is about 6 s in all,
    // twice the 3000 ms stall time below.
    m_server.setSlowChunk(1000, 150);
    const Outcome o = fetch(m_server.baseUrl() + QString::fromLatin1(kPath), 3000);
    QCOMPARE(o.error, BoundedRequest::Error::None);
    QCOMPARE(o.body.size(), 40000);
}

QTEST_GUILESS_MAIN(TstBoundedRequest)
#include "tst_boundedrequest.moc"
