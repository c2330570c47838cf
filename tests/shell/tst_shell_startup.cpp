// Start-up: the stored language to the catalogue and the language box, the
// registered type names, nothing written or sent at start, the language
// change and a language that cannot be stored, the command line.

#include <QComboBox>
#include <QDir>
#include <QMetaType>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include "AppStartup.h"
#include "FcSettings.h"
#include "FcSimulator.h"
#include "InitWidget.h"
#include "MainWindow.h"
#include "QRoundProgressBar.h"
#include "ShellTestUtil.h"
#include "ui_MainWindow.h"

// Each test function runs in a fresh temporary working folder made by init and removed by cleanup,
// while settings live in one temporary folder for the whole run. The language file is written into
// that working folder, and nothingWrittenOrSentAtStart expects it to stay empty.
class TstShellStartup : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void typeNamesAreAliases();
    void storedLanguage_data();
    void storedLanguage();
    void nothingWrittenOrSentAtStart();
    void languageChangeIsStoredAndClosesTheWindow();
    void languageThatCannotBeStoredIsReported();
    void commandLine_data();
    void commandLine();
    void progressRingText();
    void dragBand_data();
    void dragBand();

private:
    // All IniFormat user-scope settings of the run go here, so no test reads or changes the real
    // user profile.
    QTemporaryDir m_settingsDir;
    // Owned here: created in init and deleted in cleanup, which removes the folder with whatever a
    // test left in it.
    QTemporaryDir* m_cwd = nullptr;
    // The working folder from before any test, returned to after each test.
    QString m_oldCwd;
};

void TstShellStartup::initTestCase()
{
    // Before anything else of the program, as the start-up does.
    AppStartup::registerLinkTypes();
    // Set before any QSettings object is used, so every later user-scope INI lookup, the program's
    // included, lands in the temporary folder.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settingsDir.path());
    // No software server answers in these tests.
    QSettings(QSettings::IniFormat, QSettings::UserScope, FcSettings::organization(), FcSettings::application())
        .setValue(QStringLiteral("server/software"), QStringLiteral("http://127.0.0.1:9"));
    // Taken once, before init first moves the working folder.
    m_oldCwd = QDir::currentPath();
}

void TstShellStartup::init()
{
    m_cwd = new QTemporaryDir;
    // A failure here skips the test function, so no test runs in the folder the program started
    // in.
    QVERIFY(QDir::setCurrent(m_cwd->path()));
}

void TstShellStartup::cleanup()
{
    // Leaves the temporary folder before deleting it, so the process is never left inside a
    // removed folder.
    QDir::setCurrent(m_oldCwd);
    delete m_cwd;
    m_cwd = nullptr;
}

void TstShellStartup::typeNamesAreAliases()
{
    // Each fixed-width name must resolve to the built-in id rather than to a type of its own:
    // uint16_t to UShort, uint32_t to UInt, uint8_t to UChar.
    QCOMPARE(QMetaType::type("uint16_t"), int(QMetaType::UShort));
    QCOMPARE(QMetaType::type("uint32_t"), int(QMetaType::UInt));
    QCOMPARE(QMetaType::type("uint8_t"), int(QMetaType::UChar));
    QCOMPARE(QMetaType::type("QByteArray"), int(QMetaType::QByteArray));
}

void TstShellStartup::storedLanguage_data()
{
    // Raw INI bytes for the language file, written before the language is read.
    QTest::addColumn<QByteArray>("file"); // "-" for no file
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<int>("boxIndex");
    // Only upper-case EN, KR and JP select their own catalogue and box index; lower or mixed case,
    // an empty value, a missing key and a missing file all fall back to zh_CN at index 0.
    QTest::newRow("EN") << QByteArray("[General]\nlanguage=EN\n") << ":/language/en.qm" << 1;
    QTest::newRow("KR") << QByteArray("[General]\nlanguage=KR\n") << ":/language/kr.qm" << 2;
    QTest::newRow("JP") << QByteArray("[General]\nlanguage=JP\n") << ":/language/jp.qm" << 3;
    QTest::newRow("ZH") << QByteArray("[General]\nlanguage=ZH\n") << ":/language/zh_CN.qm" << 0;
    QTest::newRow("en") << QByteArray("[General]\nlanguage=en\n") << ":/language/zh_CN.qm" << 0;
    QTest::newRow("En") << QByteArray("[General]\nlanguage=En\n") << ":/language/zh_CN.qm" << 0;
    QTest::newRow("empty") << QByteArray("[General]\nlanguage=\n") << ":/language/zh_CN.qm" << 0;
    QTest::newRow("no key") << QByteArray("[General]\nother=EN\n") << ":/language/zh_CN.qm" << 0;
    QTest::newRow("no file") << QByteArray("-") << ":/language/zh_CN.qm" << 0;
}

void TstShellStartup::storedLanguage()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, catalogue);
    QFETCH(int, boxIndex);
    // With "-" nothing is written, and the working folder is new for this row, so no language file
    // exists.
    if (file != "-") {
        QFile f(AppStartup::languageConfigFile());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(file);
    }
    const QString chosen = AppStartup::catalogueForLanguage(AppStartup::readStoredLanguage());
    QCOMPARE(chosen, catalogue);
    QTranslator translator;
    // Loading proves the chosen catalogue exists among the compiled-in resources.
    QVERIFY(translator.load(chosen)); // compiled in

    // Made before the window, so any notice raised while it is built is counted; none is expected.
    ShellTest::NoticeRecorder notices;
    MainWindow window;
    QCOMPARE(window.ui->comboBox->currentIndex(), boxIndex);
    // Four entries, for indexes 0 to 3 in the rows above.
    QCOMPARE(window.ui->comboBox->count(), 4);
    QCOMPARE(notices.records.size(), 0);
}

void TstShellStartup::nothingWrittenOrSentAtStart()
{
    // A live simulated controller on the explicit port means anything the window sent at start
    // would show up in received().
    FcSimulator sim;
    QVERIFY(sim.start());
    FcSettings::setExplicitPort(sim.portPath());
    ShellTest::NoticeRecorder notices;
    {
        MainWindow window;
        window.setWindowFlags(Qt::FramelessWindowHint);
        window.show();
        QCOMPARE(window.size(), QSize(1100, 690));
        QVERIFY(window.windowFlags() & Qt::FramelessWindowHint);
        // Gives the start-up's queued work time to run before the checks.
        QTest::qWait(600);
        QVERIFY(window.initWidget()->currentWorker() == nullptr);
        QCOMPARE(window.initWidget()->currentPage(), 0);
        QCOMPARE(window.language(), QStringLiteral("ZH"));
    }
    // Checked after the window's scope ends, so anything sent while it was destroyed is counted
    // too.
    QCOMPARE(sim.received().size(), 0);
    // The folder was empty after init, so any entry here is a file written at start.
    QCOMPARE(QDir::current().entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
    QCOMPARE(notices.records.size(), 0);
}

void TstShellStartup::languageChangeIsStoredAndClosesTheWindow()
{
    ShellTest::NoticeRecorder notices;
    MainWindow window;
    window.show();
    // Index 1 stores EN: one notice, the window hidden, and the stored value then choosing en.qm.
    window.ui->comboBox->setCurrentIndex(1); // "English"
    QCOMPARE(notices.records.size(), 1);
    QCOMPARE(notices.records.first().text, QStringLiteral("请重新打开程序"));
    QVERIFY(!window.isVisible());
    QCOMPARE(AppStartup::readStoredLanguage(), QStringLiteral("EN"));
    QCOMPARE(AppStartup::catalogueForLanguage(AppStartup::readStoredLanguage()), QStringLiteral(":/language/en.qm"));
}

void TstShellStartup::languageThatCannotBeStoredIsReported()
{
    // A folder where the file should be: the write fails even for root.
    QVERIFY(QDir::current().mkdir(AppStartup::languageConfigFile()));
    ShellTest::NoticeRecorder notices;
    MainWindow window;
    window.show();
    // With the file's path taken by a folder, storing fails: one notice that is not the reopen
    // request, the window stays, and the box returns to index 0.
    window.ui->comboBox->setCurrentIndex(3); // "日本語"
    QCOMPARE(notices.records.size(), 1);
    QVERIFY(notices.records.first().text != QStringLiteral("请重新打开程序"));
    QVERIFY(notices.records.first().text.contains(QStringLiteral("无法保存")));
    QVERIFY(window.isVisible());
    QCOMPARE(window.ui->comboBox->currentIndex(), 0);
}

void TstShellStartup::commandLine_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("port");
    // "--port value" and "--port=value" both set the port; a port of blank text and an unknown
    // option make applyCommandLine fail and leave the port empty.
    QTest::newRow("none") << QStringList({"fcconfig"}) << true << QString();
    QTest::newRow("--port") << QStringList({"fcconfig", "--port", "/dev/pts/9"}) << true << "/dev/pts/9";
    QTest::newRow("--port=") << QStringList({"fcconfig", "--port=/dev/pts/4"}) << true << "/dev/pts/4";
    QTest::newRow("empty port") << QStringList({"fcconfig", "--port", " "}) << false << QString();
    QTest::newRow("unknown") << QStringList({"fcconfig", "--bogus"}) << false << QString();
}

void TstShellStartup::commandLine()
{
    QFETCH(QStringList, args);
    QFETCH(bool, ok);
    QFETCH(QString, port);
    // The explicit port is shared by the whole process, so it is cleared before every row.
    FcSettings::setExplicitPort(QString());
    QCOMPARE(AppStartup::applyCommandLine(args), ok);
    QCOMPARE(FcSettings::explicitPort(), port);
}

void TstShellStartup::progressRingText()
{
    QRoundProgressBar ring;
    ring.setRange(0, 100);
    // One decimal even at zero: 0 of 0–100 gives "0.0%", and 37 gives "37.0%".
    QCOMPARE(ring.text(), QStringLiteral("0.0%"));
    ring.setValue(37);
    QCOMPARE(ring.text(), QStringLiteral("37.0%"));
    ring.setValue(250); // held in range
    QCOMPARE(ring.value(), 100.0);
}

void TstShellStartup::dragBand_data()
{
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<bool>("moves");
    // Press points are in window coordinates: the drag band takes (100,10) and (909,24), but not
    // (30,10), (950,10) or (100,30).
    QTest::newRow("title band") << QPoint(100, 10) << true;
    QTest::newRow("band's right end") << QPoint(909, 24) << true;
    QTest::newRow("between the buttons") << QPoint(30, 10) << false;
    QTest::newRow("language box end") << QPoint(950, 10) << false;
    QTest::newRow("below the band") << QPoint(100, 30) << false;
}

void TstShellStartup::dragBand()
{
    QFETCH(QPoint, press);
    QFETCH(bool, moves);
    ShellTest::NoticeRecorder notices;
    MainWindow window;
    window.setWindowFlags(Qt::FramelessWindowHint);
    // Placed and shown before reading pos(), and exposure is awaited so start is where the window
    // really stands.
    window.move(50, 40);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QPoint start = window.pos();
    // Global position of the press, used for both events so the 30,20 drag is measured the same
    // way the window measures it.
    const QPoint global = start + press;
    QMouseEvent down(QEvent::MouseButtonPress, press, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &down);
    const QPoint to = global + QPoint(30, 20);
    // A move with the left button still held, 30 right and 20 down; a press inside the band must
    // move the window by exactly that.
    QMouseEvent move(QEvent::MouseMove, press + QPoint(30, 20), to, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &move);
    QCOMPARE(window.pos(), moves ? start + QPoint(30, 20) : start);
}

QTEST_MAIN(TstShellStartup)
#include "tst_shell_startup.moc"
