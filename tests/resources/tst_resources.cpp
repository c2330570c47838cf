// The compiled-in pictures, catalogues and icon, and the mapping of the
// program's fixed file locations.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include "FcPaths.h"

namespace {

// Name of a picture under the ":/images/" resource prefix, and the size it must load at. A width
// of 0 turns the size check off in imagesLoad, so only loading is tested for that entry.
struct Named {
    QByteArray name;
    int width;
    int height;
};

// Every picture the pages use, with the size its widget expects.
QVector<Named> pageImages()
{
    // The list is built by expansion. 9 frame stems give 4 names each (36), 2 modules × 4
    // directions × 3 states give 24, and 4 menu stems × 3 states give 12. With the 19 fixed names
    // that makes 91 entries.
    QVector<Named> list;
    // Frame page buttons and the power page's large frame pictures.
    for (const char* stem : {"X4", "+4", "X6", "+6", "Y6", "Y3", "X8", "+8", "X48"}) {
        // For example, stem "+4" yields "+4Plus.png", "+4Plus_enter.png" and "+4Plus_clicked.png"
        // at 180×180, then "+4_big.png" at 360×360.
        for (const char* suffix : {"Plus", "Plus_enter", "Plus_clicked"})
            list.append({QByteArray(stem) + suffix + ".png", 180, 180});
        list.append({QByteArray(stem) + "_big.png", 360, 360});
    }
    // Installation page arrows.
    for (const char* module : {"imu", "gps"})
        for (const char* dir : {"up", "right", "down", "left"})
            for (const char* suffix : {"", "_enter", "_clicked"})
                list.append({QByteArray(module) + '_' + dir + suffix + ".png", 80, 80});
    // Left menu navigation buttons.
    for (const char* stem : {"overView", "base", "adv", "tool"})
        for (const char* suffix : {"", "_enter", "_clicked"})
            list.append({QByteArray(stem) + suffix + ".png", 180, 40});
    // The two combobox arrows carry 0×0, so their size is never compared.
    const Named fixed[] = {
        {"install_pic.png", 450, 300},      {"rtk_location.png", 300, 200},
        {"left_menu.png", 180, 660},        {"logo.png", 180, 60},
        {"connect.png", 200, 200},          {"connect_focus.png", 200, 200},
        {"close.png", 16, 16},              {"close_focus.png", 16, 16},
        {"min.png", 16, 16},                {"min_focus.png", 16, 16},
        {"combobox_arrow.png", 0, 0},       {"combobox_arrow_blue.png", 0, 0},
        {"radio_checked.png", 20, 20},      {"radio_unchecked.png", 20, 20},
        {"radio_hover.png", 20, 20},        {"is_ok.png", 15, 15},
        {"not_ok.png", 15, 15},             {"handle.png", 20, 20},
        {"slider_gain.png", 480, 19},
    };
    for (const Named& n : fixed)
        list.append(n);
    return list;
}

} // namespace

class TestResources : public QObject {
    Q_OBJECT
private slots:
    void imagesLoad();
    void picturesWithPlusInStyleSheets();
    void iconLoads();
    void cataloguesLoad_data();
    void cataloguesLoad();
    void pathsMap_data();
    void pathsMap();
    void pathsFollowDataHome();
};

// Gathers every failure instead of stopping at the first, so one run names all missing or wrongly
// sized pictures in one message joined by "; ".
void TestResources::imagesLoad()
{
    QStringList failures;
    for (const Named& n : pageImages()) {
        const QString path = QStringLiteral(":/images/") + QLatin1String(n.name);
        const QImage img(path);
        // A picture that does not load skips the size and pixmap checks, so each missing file is
        // reported once.
        if (img.isNull()) {
            failures << path + QStringLiteral(" missing");
            continue;
        }
        if (n.width && img.size() != QSize(n.width, n.height))
            failures << QStringLiteral("%1 is %2x%3").arg(path).arg(img.width()).arg(img.height());
        // Loads the same path a second time as a pixmap, the form the widgets draw with.
        if (QPixmap(path).isNull())
            failures << path + QStringLiteral(" not loadable as pixmap");
    }
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QStringLiteral("; "))));
}

// Frame pictures named with a "+" must work in border-image style sheets.
void TestResources::picturesWithPlusInStyleSheets()
{
    // Both names go into a style sheet url. One of them has a "+" in it and one does not.
    for (const char* name : {"+4Plus_clicked.png", "X4Plus.png"}) {
        QPushButton b;
        b.setFixedSize(180, 180);
        b.setStyleSheet(QStringLiteral("QPushButton{border-image: url(:/images/%1);}").arg(QLatin1String(name)));
        // The button and the source picture are both converted to RGB32, so the comparison ignores
        // alpha and storage-format differences.
        const QImage shown = b.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage expected = QImage(QStringLiteral(":/images/") + QLatin1String(name)).convertToFormat(QImage::Format_RGB32);
        // The button is fixed at 180×180, so this also requires each picture to be 180×180.
        QCOMPARE(shown.size(), expected.size());
        int differing = 0;
        // Samples every third pixel in both directions: 60×60 = 3600 samples for 180×180. Fewer
        // than 20 mismatches are tolerated as rendering noise.
        for (int y = 0; y < shown.height(); y += 3)
            for (int x = 0; x < shown.width(); x += 3)
                if (shown.pixel(x, y) != expected.pixel(x, y))
                    ++differing;
        QVERIFY2(differing < 20, name);
    }
}

void TestResources::iconLoads()
{
    QFile ico(QStringLiteral(":/title.ico"));
    QVERIFY(ico.open(QIODevice::ReadOnly));
    // Reads the raw header bytes so the file is checked even when no ico image plugin is
    // installed.
    const QByteArray head = ico.read(4);
    QCOMPARE(head, QByteArray("\x00\x00\x01\x00", 4));
    // Decoding is checked only when the running Qt reports an "ico" reader.
    if (QImageReader::supportedImageFormats().contains("ico"))
        QVERIFY(!QImage(QStringLiteral(":/title.ico")).isNull());
}

void TestResources::cataloguesLoad_data()
{
    QTest::addColumn<QString>("path");
    // One row per catalogue, named after its stem, e.g. ":/language/jp.qm".
    for (const char* name : {"zh_CN", "en", "jp", "kr"})
        QTest::newRow(name) << QStringLiteral(":/language/%1.qm").arg(QLatin1String(name));
}

void TestResources::cataloguesLoad()
{
    QFETCH(QString, path);
    QTranslator t;
    // load fails for a missing or unreadable catalogue; the path goes into the failure message.
    QVERIFY2(t.load(path), qPrintable(path));
}

void TestResources::pathsMap_data()
{
    QTest::addColumn<QString>("windowsPath");
    // Each row pairs one of the program's fixed paths with the part expected below the generic
    // data folder on non-Windows systems.
    QTest::addColumn<QString>("subPath");   // expected below the data folder
    QTest::newRow("export file") << FcPaths::paramExportFile() << QStringLiteral("/pram/zeriza9/version_104.xml");
    QTest::newRow("export folder") << FcPaths::paramExportDir() << QStringLiteral("/pram/zeriza9");
    QTest::newRow("log folder keeps trailing slash") << FcPaths::logDir() << QStringLiteral("/newLogFile/");
    // The full-width colons in the log name must pass through the mapping unchanged.
    QTest::newRow("log file") << FcPaths::logDir() + QStringLiteral("2026-01-02 03：04：05__7.bin")
                              << QStringLiteral("/newLogFile/2026-01-02 03：04：05__7.bin");
    QTest::newRow("card list") << FcPaths::cardIdFile() << QStringLiteral("/dataTxt/data.txt");
    // Single and doubled backslashes both become one slash, and the drive prefix is dropped.
    QTest::newRow("backslashes") << QStringLiteral("C:\\dataTxt\\\\data.txt") << QStringLiteral("/dataTxt/data.txt");
    // The ".." parts must not climb above the data folder: only "/newLogFile/x.bin" is kept below
    // it.
    QTest::newRow("no escape upwards") << QStringLiteral("C://newLogFile//..//..//x.bin") << QStringLiteral("/newLogFile/x.bin");
}

void TestResources::pathsMap()
{
    QFETCH(QString, windowsPath);
    QFETCH(QString, subPath);
#ifdef Q_OS_WIN
    // On Windows the mapping returns every path untouched.
    QCOMPARE(FcPaths::map(windowsPath), windowsPath);
#else
    const QString root = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // Fails clearly when no writable data folder can be determined, instead of comparing against a
    // bare sub path.
    QVERIFY(!root.isEmpty());
    QCOMPARE(FcPaths::map(windowsPath), root + subPath);
#endif
}

void TestResources::pathsFollowDataHome()
{
#ifdef Q_OS_WIN
    QSKIP("the fixed paths are used unchanged on Windows");
#else
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QByteArray old = qgetenv("XDG_DATA_HOME");
    // Points XDG_DATA_HOME at a temporary folder. GenericDataLocation follows this variable on
    // Unix-like systems, so every mapped path must move with it.
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path()));
    const QString file = FcPaths::map(FcPaths::paramExportFile());
    QCOMPARE(file, home.path() + QStringLiteral("/pram/zeriza9/version_104.xml"));
    // ensureDir must create the mapped folder below the new data home, not only compute its name.
    QVERIFY(FcPaths::ensureDir(FcPaths::paramExportDir()));
    QVERIFY(QDir(home.path() + QStringLiteral("/pram/zeriza9")).exists());
    // As notices show it: no doubled or trailing separator.
    QCOMPARE(FcPaths::shown(FcPaths::logDir()), home.path() + QStringLiteral("/newLogFile"));
    // isNull separates "was unset" from "was set to empty", so an unset variable is unset again
    // rather than left empty.
    if (old.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", old);
#endif
}

QTEST_MAIN(TestResources)
#include "tst_resources.moc"
