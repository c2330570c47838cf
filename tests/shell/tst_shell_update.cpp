// The update offer at start-up: the version file from a local HTTP server,
// the dotted comparison with the program's own version, the offer's text,
// and Ok handing the program over to the self-update dialog.

#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

#include "FcSettings.h"
#include "MainWindow.h"
#include "ShellTestUtil.h"
#include "UpdateDlg.h"
#include "UpdateOffer.h"

namespace {
// Serves one fixed body for every GET and keeps the request paths.
class VersionServer : public QObject {
public:
    explicit VersionServer(QByteArray body) : m_body(std::move(body))
    {
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = m_server.nextPendingConnection()) {
                connect(s, &QTcpSocket::readyRead, s, [this, s] {
                    m_request += s->readAll();
                    if (!m_request.contains("\r\n\r\n"))
                        return;
                    paths << QString::fromLatin1(m_request.split(' ').value(1));
                    m_request.clear();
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
    QSettings(QSettings::IniFormat, QSettings::UserScope, FcSettings::organization(), FcSettings::application())
        .setValue(QStringLiteral("server/software"), url);
}
} // namespace

class TstShellUpdate : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void versionTexts_data();
    void versionTexts();
    void okOpensTheUpdateDialog();
    void silentWhenNoServerAnswers();

private:
    QTemporaryDir m_settingsDir;
    QTemporaryDir m_cwd;
};

void TstShellUpdate::initTestCase()
{
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settingsDir.path());
    QDir::setCurrent(m_cwd.path());
}

void TstShellUpdate::versionTexts_data()
{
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
    ShellTest::NoticeRecorder notices(FcNotice::Answer::No);
    MainWindow window;
    window.show();
    QTRY_COMPARE_WITH_TIMEOUT(server.paths.size(), 1, 5000);
    QCOMPARE(server.paths.first(), QStringLiteral("/downloads/firmware/hx9/software/plotwise2/version.txt"));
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
    QCOMPARE(UpdateOffer::isNewer(QString::fromLatin1(body)), offer);
}

void TstShellUpdate::okOpensTheUpdateDialog()
{
    VersionServer server("V1.0.5");
    setServer(server.url() + QLatin1Char('/'));
    ShellTest::NoticeRecorder notices(FcNotice::Answer::Ok);
    MainWindow window;
    window.show();
    QTRY_COMPARE_WITH_TIMEOUT(notices.records.size(), 1, 5000);
    QVERIFY(notices.records.at(0).question);
    // The dialog takes the main window's place and asks for the change log.
    UpdateDlg* dialog = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<UpdateDlg*>(w))
            dialog = d;
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    QVERIFY(!dialog->parentWidget());
    QVERIFY(!window.isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(
        server.paths.contains(QStringLiteral("/downloads/firmware/hx9/software/plotwise2/changelog.txt")), 5000);
    QCOMPARE(notices.records.size(), 1);
    dialog->close();
}

void TstShellUpdate::silentWhenNoServerAnswers()
{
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

QTEST_MAIN(TstShellUpdate)
#include "tst_shell_update.moc"
