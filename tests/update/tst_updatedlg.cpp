// The self-update dialog against a local software server: the change log,
// the installer's size bound and its signature check for the announced
// version, the save in the program's folder, the hand-over to the stand-in
// update program, and what every failure tells and leaves open.

#include <QDir>
#include <QFile>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QTextEdit>
#include <QLabel>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/types.h>
#include <unistd.h>
#endif

#include "BoundedRequest.h"
#include "FcNotice.h"
#include "FcSettings.h"
#include "SimHttpServer.h"
#include "TestSigning.h"
#include "UpdateDlg.h"
#include "ui_UpdateDlg.h"

namespace {

// Fetched once each time a dialog opens; changeLog counts the requests for this path and expects
// exactly one.
const QByteArray kChangeLogPath = "/downloads/firmware/hx9/software/plotwise2/changelog.txt";
// The signature is served at this path plus ".sig"; requestsFor compares paths exactly, so counts
// for this path leave out signature requests.
const QByteArray kInstallerPath = "/downloads/firmware/hx9/software/plotwise2/Plotwise_hx9.exe";
// The version the software server announced at start-up.
const QByteArray kAnnounced = "V1.0.5";
#ifdef Q_OS_WIN
// Copied into each test's program folder in init; only the ".exe" suffix differs between
// platforms.
const QString kUpdateProgram = QStringLiteral("upgradePlugin_hx9.exe");
#else
const QString kUpdateProgram = QStringLiteral("upgradePlugin_hx9");
#endif

// Records every notice instead of showing it.
struct Notices {
    // Every notice raised while this object lives is appended to records and answered Ok, so a
    // failure never waits on a shown box and a test can read the text it would have shown.
    Notices()
    {
        FcNotice::setHook([this](const FcNotice::Record& r) {
            records.append(r);
            return FcNotice::Answer::Ok;
        });
    }
    // Clears the hook so notices raised after the test's local Notices is gone, for example while
    // cleanup deletes the dialog, do not reach a destroyed object.
    ~Notices() { FcNotice::setHook({}); }
    QList<FcNotice::Record> records;
};

// Fills the body from a linear congruential sequence with a fixed seed, taking the top byte of
// each state, so two calls with the same size give identical bytes; retryAfterAFailure relies on
// this when it publishes the same body twice.
QByteArray installerBody(int size)
{
    QByteArray body(size, '\0');
    quint32 x = 0x1234567u;
    for (int i = 0; i < size; ++i) {
        x = x * 1103515245u + 12345u;
        body[i] = char(x >> 24);
    }
    return body;
}

// Counts logged requests whose path equals the given one exactly.
int requestsFor(const SimHttpServer& server, const QByteArray& path)
{
    int n = 0;
    for (const auto& r : server.requests())
        n += r.path == path ? 1 : 0;
    return n;
}

// The record the stand-in update program writes: "key value" lines.
struct PluginRecord {
    qint64 pid = 0;
    QStringList args;
    QString installer;
    // A file that is missing or cannot be opened yields the default record, whose pid of 0
    // endProcess and processRunning treat as no process. Lines with other prefixes are ignored,
    // and the installer line keeps everything after its prefix, which the test expects to be the
    // absolute path, a space and the size.
    static PluginRecord read(const QString& path)
    {
        PluginRecord r;
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return r;
        for (const QByteArray& line : f.readAll().split('\n')) {
            const QString l = QString::fromUtf8(line);
            if (l.startsWith(QLatin1String("pid ")))
                r.pid = l.mid(4).toLongLong();
            else if (l.startsWith(QLatin1String("arg ")))
                r.args << l.mid(4);
            else if (l.startsWith(QLatin1String("installer ")))
                r.installer = l.mid(10);
        }
        return r;
    }
};

// On Unix, signal 0 only checks that the process exists and may be signalled; elsewhere this
// always answers true, so the liveness check in installer passes there without proving anything.
bool processRunning(qint64 pid)
{
#ifdef Q_OS_UNIX
    return pid > 0 && ::kill(pid_t(pid), 0) == 0;
#else
    Q_UNUSED(pid);
    return true;
#endif
}

// A pid of 0 is skipped because kill with pid 0 would signal the whole process group, the test
// itself included.
void endProcess(qint64 pid)
{
#ifdef Q_OS_UNIX
    if (pid > 0)
        ::kill(pid_t(pid), SIGTERM);
#else
    Q_UNUSED(pid);
#endif
}

} // namespace

class TstUpdateDlg : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void changeLog_data();
    void changeLog();
    void installer_data();
    void installer();
    void retryAfterAFailure();
    void secondPressWhileDownloadingDoesNothing();

private:
    // Without a signature the ".sig" file is removed, so a signature published earlier in the same
    // test cannot answer the next download.
    void publish(const QByteArray& body, bool withSignature = true);
    UpdateDlg* makeDialog();

    QTemporaryDir m_settingsDir;
    TestSigning::KeyPair m_key;
    SimHttpServer* m_server = nullptr;
    QTemporaryDir* m_folder = nullptr;
    QString m_record;
    UpdateDlg* m_dialog = nullptr;
};

// Settings go to a temporary folder, so the server address and key written by init never touch the
// user's own. The variable set here is inherited by each update program the dialog starts later,
// and the 800 ms stall limit is the default that secondPressWhileDownloadingDoesNothing raises and
// restores.
void TstUpdateDlg::initTestCase()
{
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settingsDir.path());
    m_key = TestSigning::makeKey();
    QVERIFY(!m_key.publicPem.isEmpty());
    QVERIFY(QFileInfo(QStringLiteral(UPDATE_PLUGIN_PATH)).isFile());
    qputenv("FC_UPDATE_PLUGIN_LINGER_MS", "3000");
    // A silent server is given up on quickly here.
    BoundedRequest::setDefaultStallTimeoutMs(800);
}

// Each test gets a fresh server, whose address and the test key's public half are stored as
// settings before any dialog reads them. The update program is copied into a fresh folder because
// the dialog is pointed at that folder, and the record path is exported so the started program
// writes where this test reads.
void TstUpdateDlg::init()
{
    m_server = new SimHttpServer;
    QVERIFY(m_server->listen());
    FcSettings::setValue(QStringLiteral("server/software"), m_server->baseUrl());
    FcSettings::setValue(QStringLiteral("update/publicKey"), QString::fromLatin1(m_key.publicPem));
    m_server->setFile(kChangeLogPath, "V1.0.5");
    m_folder = new QTemporaryDir;
    QVERIFY(QFile::copy(QStringLiteral(UPDATE_PLUGIN_PATH), m_folder->filePath(kUpdateProgram)));
    m_record = m_folder->filePath(QStringLiteral("record.txt"));
    qputenv("FC_UPDATE_PLUGIN_RECORD", QFile::encodeName(m_record));
}

// The dialog is deleted before the folder and the server it uses. The update program's pid is read
// from its record and the program is ended, because on success it outlives the dialog.
void TstUpdateDlg::cleanup()
{
    delete m_dialog;
    m_dialog = nullptr;
    endProcess(PluginRecord::read(m_record).pid);
    delete m_folder;
    m_folder = nullptr;
    delete m_server;
    m_server = nullptr;
}

void TstUpdateDlg::publish(const QByteArray& body, bool withSignature)
{
    m_server->setFile(kInstallerPath, body);
    if (withSignature)
        m_server->setFile(kInstallerPath + ".sig", TestSigning::signInstaller(kAnnounced, body, m_key.privatePem));
    else
        m_server->removeFile(kInstallerPath + ".sig");
}

// The version is announced with a trailing "\r\n"; the handed-over rows, signed for plain
// "V1.0.5", only pass if the line ending is not part of the version the signature is checked
// against.
UpdateDlg* TstUpdateDlg::makeDialog()
{
    m_dialog = new UpdateDlg;
    m_dialog->setProgramFolder(m_folder->path());
    m_dialog->setAnnouncedVersion(QString::fromLatin1(kAnnounced) + QStringLiteral("\r\n"));
    m_dialog->show();
    return m_dialog;
}

void TstUpdateDlg::changeLog_data()
{
    QTest::addColumn<QByteArray>("body");   // empty: the server has no change log
    QTest::addColumn<int>("behaviour");     // SimHttpServer::Behaviour of the change log
    QTest::addColumn<QString>("plainText");  // what the box shows
    QTest::addColumn<bool>("bold");         // shown formatted

    // The notes are sent GBK-encoded, so the expected plain text only matches if the dialog
    // decodes GBK.
    QTextCodec* gbk = QTextCodec::codecForName("GBK");
    QVERIFY(gbk);
    const int normal = int(SimHttpServer::Behaviour::Normal);
    const QString notes = QStringLiteral("1. 修复航线显示\n2. 新增日语界面");
    QTest::newRow("GBK plain text") << gbk->fromUnicode(notes) << normal << notes << false;
    // A rich-text change log naming a picture on disk: shown formatted, the
    // picture not loaded.
    const QByteArray rich = "<html><body><b>" + gbk->fromUnicode(QStringLiteral("新功能")) + "</b><img src=\""
                            + QUrl::fromLocalFile(QStringLiteral(UPDATE_PLUGIN_PATH)).toEncoded()
                            + "\"><a href=\"http://127.0.0.1:9/\">x</a></body></html>";
    // The expected text has an object replacement character where the image stands: the image
    // stays in the document as an object, and changeLog checks that its file was never loaded as a
    // resource.
    QTest::newRow("rich text") << rich << normal
                               << QStringLiteral("新功能") + QChar(QChar::ObjectReplacementCharacter) + QStringLiteral("x")
                               << true;
    // An empty body makes changeLog remove the file, so the server answers 404.
    QTest::newRow("no change log (404)") << QByteArray() << normal
                                         << QStringLiteral("无法获取更新说明：服务器应答 HTTP 404。") << false;
    QTest::newRow("silent server") << QByteArray("V1.0.5") << int(SimHttpServer::Behaviour::Silent)
                                   << QStringLiteral("无法获取更新说明：服务器在 1 秒内没有响应。") << false;
    QTest::newRow("endless change log") << QByteArray("V1.0.5") << int(SimHttpServer::Behaviour::Endless)
                                        << QStringLiteral("无法获取更新说明：服务器的应答超过 64 KiB，已中止。") << false;
}

// The 20 s wait covers the rows where the server stalls or streams without end.
void TstUpdateDlg::changeLog()
{
    QFETCH(QByteArray, body);
    QFETCH(int, behaviour);
    QFETCH(QString, plainText);
    QFETCH(bool, bold);
    if (body.isEmpty())
        m_server->removeFile(kChangeLogPath);
    else
        m_server->setFile(kChangeLogPath, body);
    m_server->setBehaviour(SimHttpServer::Behaviour(behaviour));
    UpdateDlg* dlg = makeDialog();
    QCOMPARE(dlg->size(), QSize(390, 300));
    QTRY_COMPARE_WITH_TIMEOUT(dlg->ui->textEdit->toPlainText(), plainText, 20000);
    QCOMPARE(requestsFor(*m_server, kChangeLogPath), 1);
    QVERIFY(dlg->ui->textEdit->isReadOnly());
    QTextCursor c(dlg->ui->textEdit->document());
    // charFormat reports the format of the character before the cursor, so one step right reads
    // the first character's weight.
    c.movePosition(QTextCursor::NextCharacter);
    QCOMPARE(c.charFormat().fontWeight() >= QFont::Bold, bold);
    const QUrl picture = QUrl::fromLocalFile(QStringLiteral(UPDATE_PLUGIN_PATH));
    // A null resource means the picture on disk was not loaded into the document.
    QVERIFY(dlg->ui->textEdit->document()->resource(QTextDocument::ImageResource, picture).isNull());
    // Nothing was asked for but the change log.
    QCOMPARE(m_server->requests().size(), 1);
}

// The size bound sits at 9,728,000 bytes: that size and 9,728,001 are handed over, while 9,727,999
// is refused with the size named in the notice. Rows with downloaded false fail before any
// installer request is logged.
void TstUpdateDlg::installer_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("setup");      // how the server or the program's folder is prepared
    QTest::addColumn<bool>("handedOver");
    QTest::addColumn<QString>("told");       // a part of the notice on a failure
    QTest::addColumn<bool>("downloaded");    // the installer was asked for

    QTest::newRow("exactly 9,728,000 bytes, no update folder yet") << 9728000 << "" << true << "" << true;
    QTest::newRow("replaces an existing installer") << 9728001 << "old installer" << true << "" << true;
    QTest::newRow("9,727,999 bytes") << 9727999 << "old installer" << false << "9727999" << true;
    QTest::newRow("bad signature") << 9728000 << "bad signature" << false << "签名" << true;
    QTest::newRow("an older installer, genuinely signed") << 9728000 << "older" << false
                                                          << "不是发布方为版本 V1.0.5 签名的安装程序" << true;
    QTest::newRow("signature over the file alone") << 9728000 << "file only" << false
                                                   << "不是发布方为版本 V1.0.5 签名的安装程序" << true;
    QTest::newRow("no version announced") << 9728000 << "no version" << false << "版本号" << false;
    QTest::newRow("installer stalls halfway") << 9728000 << "stall" << false << "安装程序" << true;
    QTest::newRow("signature silent") << 9728000 << "signature silent" << false << "安装程序的签名" << true;
    QTest::newRow("missing signature") << 9728000 << "missing signature" << false << "签名" << true;
    QTest::newRow("no key configured") << 9728000 << "no key" << false << "update/publicKey" << false;
    QTest::newRow("update folder cannot be made") << 9728000 << "update is a file" << false << "update" << true;
    QTest::newRow("installer cannot be written") << 9728000 << "upgrade.exe is a folder" << false << "upgrade.exe"
                                                 << true;
    QTest::newRow("update program missing") << 9728000 << "no update program" << false << kUpdateProgram << false;
#ifdef Q_OS_UNIX
    QTest::newRow("update program cannot start") << 9728000 << "update program not executable" << false
                                                 << kUpdateProgram << true;
#endif
    QTest::newRow("connection refused") << 9728000 << "refuse" << false << "" << false;
    QTest::newRow("connection cut short") << 9728000 << "cut short" << false << "" << true;
}

// The special setups run after publish, so they overwrite the signature it made: "older" is a
// valid signature for V1.0.3, and "file only" signs the body without any version.
void TstUpdateDlg::installer()
{
    QFETCH(int, size);
    QFETCH(QString, setup);
    QFETCH(bool, handedOver);
    QFETCH(QString, told);
    QFETCH(bool, downloaded);

    const QByteArray body = installerBody(size);
    publish(body, setup != "missing signature");
    if (setup == "bad signature")
        m_server->setFile(kInstallerPath + ".sig", TestSigning::signInstaller(kAnnounced, body + "x", m_key.privatePem));
    if (setup == "older")
        m_server->setFile(kInstallerPath + ".sig", TestSigning::signInstaller("V1.0.3", body, m_key.privatePem));
    if (setup == "file only")
        m_server->setFile(kInstallerPath + ".sig", TestSigning::sign(body, m_key.privatePem));
    if (setup == "stall")
        m_server->setPathBehaviour(kInstallerPath, SimHttpServer::Behaviour::Stall);
    if (setup == "signature silent")
        m_server->setPathBehaviour(kInstallerPath + ".sig", SimHttpServer::Behaviour::Silent);
    if (setup == "no key")
        FcSettings::setValue(QStringLiteral("update/publicKey"), QVariant());
    if (setup == "no update program")
        QVERIFY(QFile::remove(m_folder->filePath(kUpdateProgram)));
    if (setup == "update program not executable")
        QVERIFY(QFile::setPermissions(m_folder->filePath(kUpdateProgram), QFile::ReadOwner | QFile::WriteOwner));
    const QString updateDir = m_folder->filePath(QStringLiteral("update"));
    const QString saved = updateDir + QStringLiteral("/upgrade.exe");
    if (setup == "update is a file") {
        QFile f(updateDir);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    if (setup == "upgrade.exe is a folder")
        QVERIFY(QDir().mkpath(saved));
    if (setup == "old installer") {
        QVERIFY(QDir().mkpath(updateDir));
        QFile f(saved);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write("old") == 3);
    }

    Notices notices;
    UpdateDlg* dlg = makeDialog();
    if (setup == "no version")
        dlg->setAnnouncedVersion(QString());
    // The change log request is awaited and the log cleared, so the download check counts only
    // requests made after the click.
    QTRY_COMPARE_WITH_TIMEOUT(requestsFor(*m_server, kChangeLogPath), 1, 5000);
    m_server->clearRequests();
    if (setup == "refuse")
        m_server->setBehaviour(SimHttpServer::Behaviour::Refuse);
    if (setup == "cut short") {
        // The connection is cut at 1,000,000 bytes, well short of the 9,728,000-byte body.
        m_server->setCutAfter(1000000);
        m_server->setBehaviour(SimHttpServer::Behaviour::CutShort);
    }
    QTest::mouseClick(dlg->ui->pushButton, Qt::LeftButton);

    if (handedOver) {
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(m_record), 15000);
        const PluginRecord rec = PluginRecord::read(m_record);
        QCOMPARE(rec.args, QStringList({QStringLiteral("-style"), QStringLiteral("fusion")}));
        // The record names the saved installer's absolute path followed by its size, here the size
        // the row published.
        QCOMPARE(rec.installer, QFileInfo(saved).absoluteFilePath() + QLatin1Char(' ') + QString::number(size));
        QFile f(saved);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll() == body);
        QVERIFY(!dlg->isVisible());
        QCOMPARE(dlg->ui->progressBar->value(), 100);
        QVERIFY(notices.records.isEmpty());
        // The update program goes on after the dialog has closed.
        QTest::qWait(300);
        // Checked after a short wait, so the update program is still running after the dialog has
        // hidden.
        QVERIFY(processRunning(rec.pid));
        return;
    }

    // Each failing row must raise exactly one notice.
    QTRY_COMPARE_WITH_TIMEOUT(notices.records.size(), 1, 20000);
    const FcNotice::Record& r = notices.records.first();
    QCOMPARE(r.title, QStringLiteral("更新"));
    QVERIFY2(r.text.contains(told), qPrintable(r.text));
    QVERIFY(!r.text.isEmpty());
    QCOMPARE(requestsFor(*m_server, kInstallerPath) > 0, downloaded);
    // Told in the dialog too, the button offered again, nothing handed over.
    QVERIFY(dlg->isVisible());
    QVERIFY(dlg->ui->pushButton->isEnabled());
    QCOMPARE(dlg->ui->label->text(), QStringLiteral("更新未完成，可点击下一步重试。"));
    QTest::qWait(200);
    // No record file means the update program never started.
    QVERIFY(!QFileInfo::exists(m_record));
    // The 9,727,999-byte row also uses "old installer", so a rejected download must leave the
    // earlier file untouched; the other rows, apart from the blocked paths, must leave no
    // installer behind.
    if (setup == "old installer") {
        QFile f(saved);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("old"));
    } else if (setup == "update program not executable") {
        // The checked installer stays saved for a later try.
        QCOMPARE(QFileInfo(saved).size(), qint64(size));
    } else if (setup != "update is a file" && setup != "upgrade.exe is a folder") {
        QVERIFY(!QFileInfo::exists(saved));
    }
}

// The first press fails for lack of a signature; the second, after a signed publish of the same
// body, goes through without reopening the dialog.
void TstUpdateDlg::retryAfterAFailure()
{
    const QByteArray body = installerBody(9728000);
    publish(body, false);
    Notices notices;
    UpdateDlg* dlg = makeDialog();
    QTest::mouseClick(dlg->ui->pushButton, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(notices.records.size(), 1, 15000);
    QVERIFY(dlg->ui->pushButton->isEnabled());

    publish(body, true);
    QTest::mouseClick(dlg->ui->pushButton, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(m_record), 15000);
    QCOMPARE(PluginRecord::read(m_record).args, QStringList({QStringLiteral("-style"), QStringLiteral("fusion")}));
    QVERIFY(!dlg->isVisible());
}

// The silent server keeps the download pending, and the raised stall limit keeps it from failing
// during the presses. Both a mouse click and an invoked click on the disabled button must leave
// exactly one installer request.
void TstUpdateDlg::secondPressWhileDownloadingDoesNothing()
{
    publish(installerBody(9728000));
    m_server->setBehaviour(SimHttpServer::Behaviour::Silent);
    // The silent download lasts beyond this test's presses.
    BoundedRequest::setDefaultStallTimeoutMs(60000);
    UpdateDlg* dlg = makeDialog();
    QTest::mouseClick(dlg->ui->pushButton, Qt::LeftButton);
    QVERIFY(!dlg->ui->pushButton->isEnabled());
    QTRY_COMPARE_WITH_TIMEOUT(requestsFor(*m_server, kInstallerPath), 1, 5000);
    QTest::mouseClick(dlg->ui->pushButton, Qt::LeftButton);
    QMetaObject::invokeMethod(dlg->ui->pushButton, "click");
    QTest::qWait(300);
    QCOMPARE(requestsFor(*m_server, kInstallerPath), 1);
    BoundedRequest::setDefaultStallTimeoutMs(800);
}

// QTEST_MAIN builds a widget application, which the shown dialog needs.
QTEST_MAIN(TstUpdateDlg)
#include "tst_updatedlg.moc"
