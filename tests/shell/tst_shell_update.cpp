// The update offer at start-up: the version file from a local HTTP server,
// the dotted comparison with the program's own version, the offer's text,
// Ok handing the program over to the self-update dialog with the announced
// version, and a version request that fails ending with its reason logged.

#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

#include "BoundedRequest.h"
#include "FcSettings.h"
#include "MainWindow.h"
#include "SimHttpServer.h"
#include "ShellTestUtil.h"
#include "UpdateDlg.h"
#include "UpdateOffer.h"

namespace {
// Serves one fixed body for every GET and keeps the request paths.
class VersionServer : public QObject {
public:
    // Listens on port 0 so the system picks a free port, which url() reads back.
    explicit VersionServer(QByteArray body) : m_body(std::move(body))
    {
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            // Takes every waiting connection, not just one, as several may be pending when the
            // signal fires.
            while (QTcpSocket* s = m_server.nextPendingConnection()) {
                connect(s, &QTcpSocket::readyRead, s, [this, s] {
                    // Bytes are gathered over several readyRead calls until the blank line that
                    // ends the headers; any request body is not read.
                    m_request += s->readAll();
                    if (!m_request.contains("\r\n\r\n"))
                        return;
                    // The second space-separated token of the request line, so "GET /a/version.txt
                    // HTTP/1.1" adds "/a/version.txt".
                    paths << QString::fromLatin1(m_request.split(' ').value(1));
                    m_request.clear();
                    // Content-Length is the body's byte count, and the connection closes after the
                    // reply; on disconnected the socket deletes itself.
                    s->write("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\nContent-Length: "
                             + QByteArray::number(m_body.size()) + "\r\n\r\n" + m_body);
                    s->disconnectFromHost();
                });
                connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
        m_server.listen(QHostAddress::LocalHost, 0);
    }
    QString url() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()); }
    QStringList paths;

private:
    QTcpServer m_server;
    QByteArray m_body;
    QByteArray m_request;
};

void setServer(const QString& url)
{
    // Writes the URL under the same key the window reads at start, so it takes effect for the next
    // MainWindow.
    QSettings(QSettings::IniFormat, QSettings::UserScope, FcSettings::organization(), FcSettings::application())
        .setValue(QStringLiteral("server/software"), url);
}

// The warnings written while it lives.
struct WarningLog {
    // The handler is a capture-less lambda used as a plain function pointer, so it reaches this
    // object through the static s_log. Every message still goes on to the handler that was
    // installed before.
    WarningLog()
    {
        s_log = this;
        m_previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& c, const QString& m) {
            if (type == QtWarningMsg && s_log)
                s_log->lines << m;
            if (s_log && s_log->m_previous)
                s_log->m_previous(type, c, m);
        });
    }
    ~WarningLog()
    {
        // Puts back the earlier handler and clears s_log, so later messages are neither collected
        // nor sent to a destroyed log.
        qInstallMessageHandler(m_previous);
        s_log = nullptr;
    }
    QStringList lines;
    QtMessageHandler m_previous = nullptr;
    static WarningLog* s_log;
};
WarningLog* WarningLog::s_log = nullptr;
} // namespace

class TstShellUpdate : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void versionTexts_data();
    void versionTexts();
    void okOpensTheUpdateDialog();
    void silentWhenNoServerAnswers();
    void failedVersionRequestEnds_data();
    void failedVersionRequestEnds();

private:
    QTemporaryDir m_settingsDir;
    QTemporaryDir m_cwd;
};

void TstShellUpdate::initTestCase()
{
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settingsDir.path());
    // Any file the window writes goes to this temporary folder.
    QDir::setCurrent(m_cwd.path());
    // A silent server is given up on quickly here.
    BoundedRequest::setDefaultStallTimeoutMs(800);
}

void TstShellUpdate::versionTexts_data()
{
    // Own version V1.0.4, compared part by part as numbers: V1.0.10 is newer because 10 > 4, and
    // V1.00.4 equals it. The leading V is optional, a trailing line break is accepted, and
    // lower-case v, markup, an empty body and an error page make no offer.
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("offer");
    QTest::newRow("V1.0.5") << QByteArray("V1.0.5") << true;
    QTest::newRow("V1.0.4 (own)") << QByteArray("V1.0.4") << false;
    QTest::newRow("V1.0.3") << QByteArray("V1.0.3") << false;
    QTest::newRow("V1.1.0") << QByteArray("V1.1.0") << true;
    QTest::newRow("V1.0.10") << QByteArray("V1.0.10") << true;
    QTest::newRow("V2.0 (two parts, newer)") << QByteArray("V2.0") << true;
    QTest::newRow("V1.00.4 (same numbers)") << QByteArray("V1.00.4") << false;
    QTest::newRow("V0.9.9") << QByteArray("V0.9.9") << false;
    QTest::newRow("1.0.5 without V") << QByteArray("1.0.5") << true;
    QTest::newRow("v1.0.5 lower-case v") << QByteArray("v1.0.5") << false;
    QTest::newRow("V1.0.5 with line break") << QByteArray("V1.0.5\r\n") << true;
    QTest::newRow("rich text") << QByteArray("<b>V9.9.9</b>") << false;
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("error page") << QByteArray("<html>nginx 404</html>") << false;
}

void TstShellUpdate::versionTexts()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, offer);
    VersionServer server(body);
    setServer(server.url());
    // Answers No, so an offer is declined and the window stays.
    ShellTest::NoticeRecorder notices(FcNotice::Answer::No);
    MainWindow window;
    window.show();
    QTRY_COMPARE_WITH_TIMEOUT(server.paths.size(), 1, 5000);
    QCOMPARE(server.paths.first(), QStringLiteral("/downloads/firmware/hx9/software/plotwise2/version.txt"));
    // Lets a notice that follows the reply arrive before counting.
    QTest::qWait(200);
    QCOMPARE(notices.records.size(), offer ? 1 : 0);
    if (offer) {
        const FcNotice::Record& r = notices.records.first();
        QVERIFY(r.question);
        QCOMPARE(r.title, QStringLiteral("更新"));
        // The text as received, line break included.
        QCOMPARE(r.text, QStringLiteral("新的版本: ") + QString::fromLatin1(body) + QStringLiteral(" 是否更新?"));
    }
    QVERIFY(window.isVisible());
    // The comparison on its own gives the same verdict as the window did.
    QCOMPARE(UpdateOffer::isNewer(QString::fromLatin1(body)), offer);
}

void TstShellUpdate::okOpensTheUpdateDialog()
{
    VersionServer server("V1.0.5");
    // The trailing slash must not change the requested path, which is compared exactly below.
    setServer(server.url() + QLatin1Char('/'));
    ShellTest::NoticeRecorder notices(FcNotice::Answer::Ok);
    MainWindow window;
    window.show();
    QTRY_COMPARE_WITH_TIMEOUT(notices.records.size(), 1, 5000);
    QVERIFY(notices.records.at(0).question);
    // The dialog takes the main window's place and asks for the change log.
    UpdateDlg* dialog = nullptr;
    // The dialog is found among the top-level windows, since it has no parent.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<UpdateDlg*>(w))
            dialog = d;
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    QVERIFY(!dialog->parentWidget());
    QVERIFY(!window.isVisible());
    // The installer it fetches must be signed for this version.
    QCOMPARE(dialog->announcedVersion(), QStringLiteral("V1.0.5"));
    QTRY_VERIFY_WITH_TIMEOUT(
        server.paths.contains(QStringLiteral("/downloads/firmware/hx9/software/plotwise2/changelog.txt")), 5000);
    // Fetching the change log added no notice.
    QCOMPARE(notices.records.size(), 1);
    dialog->close();
}

void TstShellUpdate::silentWhenNoServerAnswers()
{
    // Listening on port 0 and then closing yields a port where a connection is refused.
    QTcpServer closed;
    QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
    const quint16 port = closed.serverPort();
    closed.close(); // nothing listens there now
    setServer(QStringLiteral("http://127.0.0.1:%1").arg(port));
    ShellTest::NoticeRecorder notices;
    MainWindow window;
    window.show();
    QTest::qWait(500);
    QCOMPARE(notices.records.size(), 0);
    QVERIFY(window.isVisible());
}

void TstShellUpdate::failedVersionRequestEnds_data()
{
    QTest::addColumn<int>("behaviour");
    QTest::addColumn<int>("status"); // 0: the version file as published
    QTest::addColumn<QString>("reason");
    // reason is text the logged warning must contain. Silent and stalling servers meet the 800 ms
    // stall limit, an endless reply hits the 64 KiB cap, and a 404 or 302 is reported by its
    // status, even with a newer version in its body.
    QTest::newRow("silent server") << int(SimHttpServer::Behaviour::Silent) << 0 << "1 秒内没有响应";
    QTest::newRow("stalls halfway") << int(SimHttpServer::Behaviour::Stall) << 0 << "1 秒内没有响应";
    QTest::newRow("endless reply") << int(SimHttpServer::Behaviour::Endless) << 0 << "64 KiB";
    QTest::newRow("404 that names a newer version") << int(SimHttpServer::Behaviour::Normal) << 404 << "HTTP 404";
    QTest::newRow("redirect") << int(SimHttpServer::Behaviour::Normal) << 302 << "HTTP 302";
}

void TstShellUpdate::failedVersionRequestEnds()
{
    QFETCH(int, behaviour);
    QFETCH(int, status);
    QFETCH(QString, reason);
    SimHttpServer server;
    QVERIFY(server.listen());
    server.setFile("/downloads/firmware/hx9/software/plotwise2/version.txt", "V1.0.5 and more text");
    server.setBehaviour(SimHttpServer::Behaviour(behaviour));
    // For a status row, a handler replaces the file with that status and a body naming V1.0.5, so
    // a failed status must not become an offer.
    if (status != 0) {
        server.setHandler([status](const SimHttpServer::Request&, SimHttpServer::Reply& r) {
            r.status = status;
            r.contentType = "text/plain";
            r.body = "V1.0.5";
            return true;
        });
    }
    setServer(server.baseUrl());
    ShellTest::NoticeRecorder notices(FcNotice::Answer::No);
    // Installed before the window, so the warning from its version request is caught.
    WarningLog log;
    MainWindow window;
    window.show();
    // It ends, says what failed and why, and offers nothing.
    QTRY_VERIFY_WITH_TIMEOUT(!log.lines.filter(QStringLiteral("软件版本")).isEmpty(), 20000);
    const QString line = log.lines.filter(QStringLiteral("软件版本")).first();
    QVERIFY2(line.contains(reason), qPrintable(line));
    QVERIFY2(line.contains(QStringLiteral("version.txt")), qPrintable(line));
    // A short wait, so a late offer would still be counted before checking that none came.
    QTest::qWait(100);
    QCOMPARE(notices.records.size(), 0);
    QVERIFY(window.isVisible());
}

QTEST_MAIN(TstShellUpdate)
#include "tst_shell_update.moc"
