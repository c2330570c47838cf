// Start-up in each stored language: the start-up's own steps read
// "languageConfig.ini" from the working directory and install the catalogue;
// the main window and one page of each kind then show that language's texts
// and no Chinese source text in their place, and the language box shows the
// stored choice.

#include <QComboBox>
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include "AdvWidget.h"
#include "BaseWidget.h"
#include "ConnectProgress.h"
#include "InitWidget.h"
#include "LanguageTestUtil.h"
#include "MainWindow.h"
#include "OverviewWidget.h"
#include "ToolWidget.h"
#include "ui_MainWindow.h"

using namespace LanguageTest;

// Checks that the application starts in the language stored in an INI file. For each code, the
// test writes the file into a fresh working directory and runs the start-up's read of the stored
// code through CatalogueScope. It then builds a MainWindow and looks for sample texts on the menu
// and on each page reached through InitWidget's accessors. initTestCase must run first: it
// registers the link types, isolates settings and records the working directory that each row and
// cleanupTestCase return to.
class TstLanguageStartup : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void startsInStoredLanguage_data();
    void startsInStoredLanguage();

private:
    // Holds the isolated settings location for the whole run, so it must outlive every row and is
    // a member rather than a local.
    QTemporaryDir m_settingsDir;
    // Working directory at start. It is restored after each row, before that row's temporary
    // directory is destroyed, and again at the end.
    QString m_oldCwd;
};

void TstLanguageStartup::initTestCase()
{
    AppStartup::registerLinkTypes();
    isolateSettings(m_settingsDir);
    m_oldCwd = QDir::currentPath();
}

void TstLanguageStartup::cleanupTestCase() { QDir::setCurrent(m_oldCwd); }

// One text per page kind: the Chinese source and what each language shows.
struct Sample {
    // Key into the page map built in startsInStoredLanguage. It must be one of that map's six
    // keys, or QVERIFY(page) fails.
    const char* where;
    // Also serves as the expected text for ZH, the only code without a column of its own.
    const char* source;
    const char* en;
    const char* jp;
    const char* kr;
};

// Two samples use the main window's menu, and one each covers the other five pages.
static const Sample kSamples[] = {
    {"menu", "查看", "Overview", "概要", "개요"},
    {"menu", "工具", "Tools", "ツール", "도구"},
    {"connect", "无法升级？", "Cannot upgrade?", "更新できない？", "업그레이드 불가?"},
    {"overview", "状态检测", "Status", "状態チェック", "상태 점검"},
    {"basic", "机架", "Frame", "フレーム", "프레임"},
    {"basic", "摇杆校准", "Stick calibration", "スティック校正", "스틱 보정"},
    {"advanced", "保护功能", "Protection", "保護機能", "보호 기능"},
    {"tools", "固件升级", "Firmware upgrade", "ファームウェア更新", "펌웨어 업그레이드"},
};

void TstLanguageStartup::startsInStoredLanguage_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("boxIndex");
    // The second column is the index the stored code must select in the language box. The box
    // order is ZH, EN, KR, JP, so KR comes before JP.
    QTest::newRow("ZH") << "ZH" << 0;
    QTest::newRow("EN") << "EN" << 1;
    QTest::newRow("KR") << "KR" << 2;
    QTest::newRow("JP") << "JP" << 3;
}

void TstLanguageStartup::startsInStoredLanguage()
{
    QFETCH(QString, code);
    QFETCH(int, boxIndex);
    // A fresh directory per row, so the INI file written by an earlier row cannot be read.
    QTemporaryDir cwd;
    QVERIFY(QDir::setCurrent(cwd.path()));
    {
        // Scoped so that the QSettings object is destroyed, and its value written to the file,
        // before the start-up reads it.
        QSettings ini(QStringLiteral("languageConfig.ini"), QSettings::IniFormat);
        ini.setValue(QStringLiteral("language"), code);
    }

    // The start-up's steps: stored code, catalogue, translator.
    CatalogueScope catalogue(AppStartup::readStoredLanguage());
    // Without a loaded catalogue, every later check would only find the source strings.
    QVERIFY(catalogue.loaded);
    MainWindow window;
    // MainWindow is built after the catalogue is installed, so its texts and its language box
    // already reflect the stored code.
    QCOMPARE(window.ui->comboBox->currentIndex(), boxIndex);

    InitWidget* init = window.initWidget();
    const QMap<QString, QWidget*> pages{{QStringLiteral("menu"), init},
                                        {QStringLiteral("connect"), init->connectPage()},
                                        {QStringLiteral("overview"), init->overviewPage()},
                                        {QStringLiteral("basic"), init->basePage()},
                                        {QStringLiteral("advanced"), init->advPage()},
                                        {QStringLiteral("tools"), init->toolPage()}};
    for (const Sample& s : kSamples) {
        const QString source = QString::fromUtf8(s.source);
        // For ZH the expected text is the source itself; any code not listed here would also fall
        // back to it.
        const QString expected = QString::fromUtf8(code == QLatin1String("EN")   ? s.en
                                                   : code == QLatin1String("JP") ? s.jp
                                                   : code == QLatin1String("KR") ? s.kr
                                                                                 : s.source);
        QWidget* page = pages.value(QLatin1String(s.where));
        QVERIFY(page);
        // The test treats an empty result from showing as the text being absent from the page.
        QVERIFY2(!showing(page, expected).isEmpty(), qPrintable(QStringLiteral("%1: no \"%2\"").arg(s.where, expected)));
        // Skipped for ZH, where expected and source are equal and the source must be present.
        if (expected != source)
            QVERIFY2(showing(page, source).isEmpty(),
                     qPrintable(QStringLiteral("%1: \"%2\" left untranslated").arg(s.where, source)));
    }
    // Returns to the original directory before cwd is destroyed at the end of the row.
    QDir::setCurrent(m_oldCwd);
}

QTEST_MAIN(TstLanguageStartup)
#include "tst_language_startup.moc"
