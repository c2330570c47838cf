// Registration of the controller's serial number from the tools page against
// the local registration server: what the server receives, what the page
// says for each kind of answer, and the stand-in's record of one line per
// serial number.

#include <QtTest>

#include "FcSettings.h"
#include "ShellTestUtil.h"
#include "SimHttpServer.h"
#include "SimRegistration.h"
#include "ToolWidget.h"
#include "ui_ToolWidget.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <memory>

namespace {
const QString kSerial = QStringLiteral("003400213438510B33393735");

enum class Serve { Reply, Refuse, Silent, Stall, Endless, NoServer };
} // namespace
Q_DECLARE_METATYPE(Serve)

class TstShellRegistration : public QObject {
    Q_OBJECT
private slots:
    // Runs once before every test. It puts the settings and the server address in place, shortens
    // the timeout and builds the single page and notice recorder that all tests share.
    void initTestCase();
    void cleanup();
    void postCarriesTheSerialNumber();
    void answers_data();
    void answers();
    void emptySerialSendsNothing();
    void serialTextIsFormEncoded();
    void standInKeepsOneRecordPerSerial();

private:
    // Presses the registration button and waits for the page's one notice.
    QString registerOnce();

    // initTestCase points the user-scope INI path of QSettings at this directory, so any settings
    // written during the run land in a temporary place.
    QTemporaryDir m_settings;
    SimHttpServer m_server;
    // Each handler built by SimRegistration::handler shares this record, so the test can read what
    // the server stored. The record is never cleared between tests, which is why
    // serialTextIsFormEncoded checks only last().
    std::shared_ptr<SimRegistration::Record> m_record = std::make_shared<SimRegistration::Record>();
    // Built once in initTestCase and reused by every test. cleanup puts its serial field back to
    // kSerial.
    ToolWidget* m_page = nullptr;
    ShellTest::NoticeRecorder* m_notices = nullptr;
};

void TstShellRegistration::initTestCase()
{
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settings.path());
    QVERIFY(m_server.listen());
    FcSettings::setValue(QStringLiteral("server/registration"), m_server.baseUrl());
    // At 600 ms the Silent and Stall rows end quickly. registerOnce waits up to 20 s, so a timeout
    // notice always arrives inside that wait.
    ToolWidget::setRegistrationTimeoutMs(600);
    m_notices = new ShellTest::NoticeRecorder;
    m_page = new ToolWidget;
    // The three words turn into kSerial: each one is written as eight upper-case hex digits and
    // the three are joined without a separator. For example, 0x00340021 becomes "00340021".
    m_page->displayFcSerialNumber(0x00340021, 0x3438510B, 0x33393735);
    QCOMPARE(m_page->ui->lineEdit_serial_v->text(), kSerial);
}

void TstShellRegistration::cleanup()
{
    m_server.setBehaviour(SimHttpServer::Behaviour::Normal);
    m_server.setHandler(SimRegistration::handler(m_record));
    m_server.clearRequests();
    m_notices->records.clear();
    m_page->ui->lineEdit_serial_v->setText(kSerial);
    FcSettings::setValue(QStringLiteral("server/registration"), m_server.baseUrl());
}

QString TstShellRegistration::registerOnce()
{
    // The recorder is cleared here too, so a notice left over from setup cannot be taken as the
    // answer to this press.
    m_notices->records.clear();
    QTest::mouseClick(m_page->ui->pushButton_toNetwork, Qt::LeftButton);
    if (!QTest::qWaitFor([this] { return !m_notices->records.isEmpty(); }, 20000))
        return QStringLiteral("(no notice)");
    // A duplicate notice would arrive inside this short wait, so the size check below can catch it
    // instead of missing it.
    QTest::qWait(50); // a second notice would come at once
    if (m_notices->records.size() != 1)
        return QStringLiteral("(%1 notices)").arg(m_notices->records.size());
    // After every attempt the button must be usable again, whatever the outcome. A press that
    // leaves it disabled is reported as a failure text.
    if (!m_page->ui->pushButton_toNetwork->isEnabled())
        return QStringLiteral("(button left disabled)");
    return m_notices->records.at(0).text;
}

void TstShellRegistration::postCarriesTheSerialNumber()
{
    // This is the first slot, and cleanup only runs after a test, so the handler has to be
    // installed here as well.
    m_server.setHandler(SimRegistration::handler(m_record));
    QCOMPARE(registerOnce(), QStringLiteral("备案成功"));
    const QList<SimHttpServer::Request> requests = m_server.requests();
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.at(0).method, QByteArray("POST"));
    QCOMPARE(requests.at(0).path, QByteArray("/"));
    QCOMPARE(requests.at(0).headers.value("content-type"), QByteArray("application/x-www-form-urlencoded"));
    // The serial is made only of hex digits and letters, so the form value appears unchanged after
    // the field name.
    QCOMPARE(requests.at(0).body, QByteArray("dronemodeid=003400213438510B33393735"));
    QCOMPARE(m_record->serials, QStringList{kSerial});
    // The same number again is already present.
    QCOMPARE(registerOnce(), QStringLiteral("已经重复存在"));
    QCOMPARE(m_record->serials, (QStringList{kSerial, kSerial}));
}

void TstShellRegistration::answers_data()
{
    QTest::addColumn<Serve>("serve");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("notice"); // exact, or the start when it ends with "："

    QTest::newRow("registered") << Serve::Reply << 200 << QByteArray("1,ok") << QStringLiteral("备案成功");
    // Only the first field matters: "10" has no comma, so the whole body is that field, and it
    // still counts as success.
    QTest::newRow("first field holds a 1") << Serve::Reply << 200 << QByteArray("10") << QStringLiteral("备案成功");
    // The explicit length 9 keeps the zero byte and the bytes after it in the QByteArray. A plain
    // literal would stop at the zero byte.
    QTest::newRow("zero byte ends the body") << Serve::Reply << 200 << QByteArray("1\0garbage", 9)
                                             << QStringLiteral("备案成功");
    QTest::newRow("refused: already present") << Serve::Reply << 200 << QByteArray("0,exists")
                                              << QStringLiteral("已经重复存在");
    QTest::newRow("malformed: error page with a 1") << Serve::Reply << 200
                                                    << QByteArray("<html>HTTP/1.1 gateway</html>")
                                                    << QStringLiteral("备案失败，注册服务器的应答无法识别：");
    QTest::newRow("malformed: empty body") << Serve::Reply << 200 << QByteArray()
                                           << QStringLiteral("备案失败，注册服务器的应答无法识别：");
    // A non-200 status gives the error notice even though the body holds a success-looking "1".
    // The 404 and 302 rows show the same rule.
    QTest::newRow("server error") << Serve::Reply << 500 << QByteArray("1")
                                  << QStringLiteral("注册服务器返回错误 500，未备案");
    QTest::newRow("not found") << Serve::Reply << 404 << SimHttpServer::notFoundPage()
                               << QStringLiteral("注册服务器返回错误 404，未备案");
    // Refuse closes the connection at once, while NoServer finds nothing listening. Both must lead
    // to the same notice.
    QTest::newRow("network error: closed at once") << Serve::Refuse << 0 << QByteArray()
                                                   << QStringLiteral("当前没有网络");
    QTest::newRow("network error: no server") << Serve::NoServer << 0 << QByteArray()
                                              << QStringLiteral("当前没有网络");
    QTest::newRow("redirect") << Serve::Reply << 302 << QByteArray("1")
                              << QStringLiteral("注册服务器返回错误 302，未备案");
    QTest::newRow("no answer within the bound") << Serve::Silent << 0 << QByteArray()
                                                << QStringLiteral("注册服务器在1秒内没有应答，未备案");
    // The Stall handler never sets a status, so the 200 in this row is not used. The answer begins
    // but never ends, and the row expects the timeout notice.
    QTest::newRow("answer stops halfway") << Serve::Stall << 200 << QByteArray("1,registered and more")
                                          << QStringLiteral("注册服务器在1秒内没有应答，未备案");
    QTest::newRow("endless answer") << Serve::Endless << 0 << QByteArray()
                                    << QStringLiteral("注册服务器的应答超过 64 KiB，已中止，未备案");
}

void TstShellRegistration::answers()
{
    QFETCH(Serve, serve);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QString, notice);

    std::unique_ptr<SimHttpServer> gone;
    switch (serve) {
    case Serve::Reply:
        m_server.setHandler([status, body](const SimHttpServer::Request&, SimHttpServer::Reply& r) {
            r.status = status;
            r.contentType = "text/plain";
            r.body = body;
            return true;
        });
        break;
    case Serve::Refuse: m_server.setBehaviour(SimHttpServer::Behaviour::Refuse); break;
    case Serve::Silent: m_server.setBehaviour(SimHttpServer::Behaviour::Silent); break;
    case Serve::Endless: m_server.setBehaviour(SimHttpServer::Behaviour::Endless); break;
    case Serve::Stall:
        m_server.setHandler([body](const SimHttpServer::Request&, SimHttpServer::Reply& r) {
            r.contentType = "text/plain";
            r.body = body;
            return true;
        });
        m_server.setBehaviour(SimHttpServer::Behaviour::Stall);
        break;
    // Listening first claims a free port and gives a real URL. Destroying the server afterwards
    // leaves that URL with nobody listening, so the connection is refused.
    case Serve::NoServer: {
        gone = std::make_unique<SimHttpServer>();
        QVERIFY(gone->listen());
        FcSettings::setValue(QStringLiteral("server/registration"), gone->baseUrl());
        gone.reset(); // nothing listens there any more
        break;
    }
    }
    const QString shown = registerOnce();
    // Rows whose notice ends in "：" are compared by prefix only. The notice shown for a malformed
    // answer continues past that point.
    if (notice.endsWith(QStringLiteral("：")))
        QVERIFY2(shown.startsWith(notice), qPrintable(shown));
    else
        QCOMPARE(shown, notice);
}

void TstShellRegistration::emptySerialSendsNothing()
{
    m_page->ui->lineEdit_serial_v->clear();
    QCOMPARE(registerOnce(), QStringLiteral("不能为空"));
    // Waiting here catches a request that might be sent after the empty-field notice.
    QTest::qWait(100);
    QCOMPARE(m_server.requests().size(), 0);
}

void TstShellRegistration::serialTextIsFormEncoded()
{
    // A typed text cannot add a field or end the value early.
    m_page->ui->lineEdit_serial_v->setText(QStringLiteral("AB&dronemodeid=X %+"));
    QCOMPARE(registerOnce(), QStringLiteral("备案成功"));
    QCOMPARE(m_server.requests().size(), 1);
    // Form encoding gives & → %26, = → %3D, space → %20, % → %25 and + → %2B, while letters stay
    // as they are. The typed text therefore stays one dronemodeid value.
    QCOMPARE(m_server.requests().at(0).body, QByteArray("dronemodeid=AB%26dronemodeid%3DX%20%25%2B"));
    QCOMPARE(m_record->serials.last(), QStringLiteral("AB&dronemodeid=X %+"));
}

void TstShellRegistration::standInKeepsOneRecordPerSerial()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("registrations.txt"));
    auto record = std::make_shared<SimRegistration::Record>();
    // The handler is called directly with hand-built requests and no network. Passing a file path
    // also makes it append accepted serials to that file.
    const SimHttpServer::Handler handler = SimRegistration::handler(record, file);
    const auto post = [&](const QByteArray& body) {
        SimHttpServer::Request r;
        r.method = "POST";
        r.path = "/";
        r.headers.insert("content-type", "application/x-www-form-urlencoded");
        r.body = body;
        SimHttpServer::Reply reply;
        // 0 stands for a request the handler declined to answer.
        return handler(r, reply) ? reply.status : 0;
    };
    QCOMPARE(post("dronemodeid=AAA"), 200);
    // A line break (or another control character) would write two records
    // for one request: refused.
    QCOMPARE(post("dronemodeid=BBB%0AFORGED"), 400);
    QCOMPARE(post("dronemodeid=CCC%0D"), 400);
    QCOMPARE(post("dronemodeid=DDD%09x"), 400);
    QCOMPARE(post("dronemodeid=EEE"), 200);
    QCOMPARE(record->serials, (QStringList{QStringLiteral("AAA"), QStringLiteral("EEE")}));
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // Only the two accepted serials reach the file, one line each, in the order they were posted.
    QCOMPARE(f.readAll(), QByteArray("AAA\nEEE\n"));
}

QTEST_MAIN(TstShellRegistration)
#include "tst_shell_registration.moc"
