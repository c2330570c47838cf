// The parameter file of the central widget: the exported document byte for
// byte, the refusal to export values the current link has not delivered, an
// export that fails leaving the previous file in place, the import's check
// of every value against what the pages accept, the reader's faults in the
// user's language, the worker's decoding of the written texts, and the
// tools page's note on where flight logs go.

#include <QtTest>

#include "AppStartup.h"
#include "FcPaths.h"
#include "InitWidget.h"
#include "ParamXml.h"
#include "ShellTestUtil.h"
#include "ToolWidget.h"
#include "WorkerThread.h"
#include "ui_ToolWidget.h"

#include <QFile>
#include <QRegularExpression>
#include <QTranslator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// The values the controller reports in these cases, as they arrive (floats).
const QList<QPair<QString, float>> kReported = {
    {"FWVERSION", 190520.0f}, {"FRAME", 1.0f}, {"SHAPE", 3.0f},
    {"NAV_IMU_ORIENT", 2.0f}, {"NAV_IMU_POS_X", 0.05f}, {"NAV_IMU_POS_Y", -0.1f},
    {"NAV_IMU_POS_Z", 0.0f}, {"NAV_COMP_ORIENT", 6.0f}, {"NAV_GPS3_POS_X", 0.12f},
    {"NAV_GPS3_POS_Y", -0.03f}, {"NAV_GPS3_POS_Z", -0.25f}, {"RC_TYPE", 2.0f},
    {"FS_THR_ENABLE", 1.0f}, {"FLTMODE1", 2.0f}, {"FLTMODE3", 5.0f},
    {"FLTMODE5", 23.0f}, {"THR_DZ", 50.0f}, {"RC_FS_CONTINUE", 1.0f},
    {"PILOT_VELZ_UP", 300.0f}, {"PILOT_VELZ_DOWN", 250.0f}, {"WPNAV_LOIT_SPEED", 700.0f},
    {"ANGLE_MAX", 2500.0f}, {"GAIN_BASIC_R_PI", 101.0f}, {"GAIN_BASIC_R_D", 102.0f},
    {"GAIN_BASIC_P_PI", 103.0f}, {"GAIN_BASIC_P_D", 104.0f}, {"GAIN_BASIC_YAW", 2.6f},
    {"GAIN_BASIC_THR", 105.0f}, {"MOT_SPIN_ARMED", 100.0f}, {"GAIN_CONTROL_SCA", 106.0f},
    {"GAIN_CONTROL_RP", 107.5f}, {"GAIN_CONTROL_YAW", 108.0f}, {"GAIN_CONTROL_THR", 109.0f},
    {"GAIN_CONTROL_TKO", 110.0f}, {"GAIN_CONTROL_BRA", 111.0f}, {"GAIN_CONTROL_MOV", 112.0f},
    {"GAIN_CONTROL_WP", 113.0f}, {"GAIN_VEL_XY", 114.0f}, {"GAIN_VEL_Z", 115.0f},
    {"GAIN_SEN_ATT", 5.0f}, {"GAIN_PERFORMANCE", 2.0f}, {"NAV_IMU_SOURCE", 1.0f},
    {"FS_BATT_WARNING", 44.4f}, {"FS_BATT_VOLTAGE", 42.0f}, {"FS_BATT_ENABLE", 3.0f},
    {"RTL_ALT", 1500.0f}, {"LAND_SPEED", 50.0f}, {"FS_PMU_ENABLE", 1.0f},
    {"SPRAY_PUMP_TYPE", 1.0f}, {"LIQUID_TYPE", 2.0f}, {"FS_LIQ_ENABLE", 1.0f},
    {"ABPOINT_DIS", 400.0f}, {"ABPOINT_SPEED", 500.0f}, {"WPNAV_ENABLE_U", 0.7f},
    {"FENCE_TYPE", 3.0f}, {"FENCE_ALT_MAX", 30.0f}, {"FENCE_RADIUS", 300.0f},
    {"FENCE_ACTION", 1.0f}, {"RTK_ANTI_DEG", 12.5f}, {"CH6_OPT", 4.0f},
    {"CH7_OPT", 29.0f}, {"CH8_OPT", 30.0f}, {"CH9_OPT", 31.0f},
    {"CH10_OPT", 0.0f}, {"CH11_OPT", 0.0f}, {"CH12_OPT", 0.0f},
    {"REG_ENABLE", 1.0f},
};

// The file these values give: declaration, root, the 69 elements in order,
// each indented by four spaces, encoded = value x 1.75 + 318.25 with five
// decimals (ints as the router rounds them, GAIN_BASIC_YAW cut to 2).
const QByteArray kGolden = QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                      "<DATA>\n"
    "    <结构1>320.00000</结构1>\n"
    "    <结构2>323.50000</结构2>\n"
    "    <IMU方向>321.75000</IMU方向>\n"
    "    <IMU_X>318.33750</IMU_X>\n"
    "    <IMU_Y>318.07500</IMU_Y>\n"
    "    <IMU_Z>318.25000</IMU_Z>\n"
    "    <GPS方向>328.75000</GPS方向>\n"
    "    <GPS_X>318.46000</GPS_X>\n"
    "    <GPS_Y>318.19750</GPS_Y>\n"
    "    <GPS_Z>317.81250</GPS_Z>\n"
    "    <RC类型>321.75000</RC类型>\n"
    "    <RC保护类型>320.00000</RC保护类型>\n"
    "    <飞行mode1>321.75000</飞行mode1>\n"
    "    <飞行mode2>321.75000</飞行mode2>\n"
    "    <飞行mode3>327.00000</飞行mode3>\n"
    "    <飞行mode4>327.00000</飞行mode4>\n"
    "    <飞行mode5>358.50000</飞行mode5>\n"
    "    <飞行mode6>358.50000</飞行mode6>\n"
    "    <油门中位>405.75000</油门中位>\n"
    "    <失控继续作业>320.00000</失控继续作业>\n"
    "    <最大上升速度>843.25000</最大上升速度>\n"
    "    <最大下降速度>755.75000</最大下降速度>\n"
    "    <最大水平速度>1543.25000</最大水平速度>\n"
    "    <最大倾斜角度>4693.25000</最大倾斜角度>\n"
    "    <电机>493.25000</电机>\n"
    "    <frist电压>395.95000</frist电压>\n"
    "    <second电压>391.75000</second电压>\n"
    "    <电压保护>323.50000</电压保护>\n"
    "    <pmu故障>320.00000</pmu故障>\n"
    "    <返航高度>2943.25000</返航高度>\n"
    "    <着陆速度>405.75000</着陆速度>\n"
    "    <水泵类型>320.00000</水泵类型>\n"
    "    <液位类型>321.75000</液位类型>\n"
    "    <断药保护>320.00000</断药保护>\n"
    "    <AB喷幅>1018.25000</AB喷幅>\n"
    "    <AB速度>1193.25000</AB速度>\n"
    "    <航线灵敏>516.00000</航线灵敏>\n"
    "    <航线转弯>319.47500</航线转弯>\n"
    "    <围栏类型>323.50000</围栏类型>\n"
    "    <围栏高度>370.75000</围栏高度>\n"
    "    <围栏半径>843.25000</围栏半径>\n"
    "    <触发行为>320.00000</触发行为>\n"
    "    <角度补偿>340.12500</角度补偿>\n"
    "    <CH6>325.25000</CH6>\n"
    "    <CH7>369.00000</CH7>\n"
    "    <CH8>370.75000</CH8>\n"
    "    <CH9>372.50000</CH9>\n"
    "    <CH10>318.25000</CH10>\n"
    "    <CH11>318.25000</CH11>\n"
    "    <CH12>318.25000</CH12>\n"
    "    <基础横滚1>495.00000</基础横滚1>\n"
    "    <基础横滚2>496.75000</基础横滚2>\n"
    "    <基础俯仰1>498.50000</基础俯仰1>\n"
    "    <基础俯仰2>500.25000</基础俯仰2>\n"
    "    <基础偏航1>321.75000</基础偏航1>\n"
    "    <控制俯仰>506.37500</控制俯仰>\n"
    "    <控制偏航>507.25000</控制偏航>\n"
    "    <控制垂直>509.00000</控制垂直>\n"
    "    <刹车>512.50000</刹车>\n"
    "    <震动抑制>321.75000</震动抑制>\n"
    "    <性能模式>320.00000</性能模式>\n"
    "    <灵敏感度>327.00000</灵敏感度>\n"
    "    <垂直速度感度1>502.00000</垂直速度感度1>\n"
    "    <水平速度感度1>517.75000</水平速度感度1>\n"
    "    <水平速度感度2>519.50000</水平速度感度2>\n"
    "    <协调性能>503.75000</协调性能>\n"
    "    <机动>514.25000</机动>\n"
    "    <APP解锁>320.00000</APP解锁>\n"
    "    <起飞灵敏>510.75000</起飞灵敏>\n"
                                      "</DATA>\n");

// A file with one element's text replaced.
QByteArray withText(const QString& element, const QString& text)
{
    QString doc = QString::fromUtf8(kGolden);
    const QRegularExpression re(QStringLiteral("<%1>[^<]*<").arg(QRegularExpression::escape(element)));
    if (!doc.contains(re))
        return QByteArray(); // no such element: not a file at all
    doc.replace(re, QStringLiteral("<%1>%2<").arg(element, text));
    return doc.toUtf8();
}

// A file with one element's value replaced by the text of `stored` (the
// value as the controller holds it).
QByteArray withValue(const QString& element, double stored)
{
    return withText(element, ParamXml::encode(stored));
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

class TstShellParamXml : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void exportNamesMissingValuesAndWritesNothing();
    void exportWritesTheDocument();
    void failedExportKeepsThePreviousFile_data();
    void failedExportKeepsThePreviousFile();
    void linkLossForgetsTheValues();
    void importWithoutLinkSendsNothing();
    void importTakesOnlyWhatThePagesAccept_data();
    void importTakesOnlyWhatThePagesAccept();
    void refusalNamesElementValueAndRange();
    void notANumberIsRefusedAsSuch_data();
    void notANumberIsRefusedAsSuch();
    void readerFaultsInTheUsersLanguage();
    void writtenTextsDecodeToTheValues();
    void logNoteNamesTheRealFolder();

private:
    void report(const QStringList& skip = {});
    QString file() const { return FcPaths::map(QStringLiteral("C://pram//zeriza9//version_104.xml")); }

    QTemporaryDir m_home;
    QByteArray m_oldHome;
    InitWidget* m_w = nullptr;
    ShellTest::NoticeRecorder* m_notices = nullptr;
};

void TstShellParamXml::initTestCase()
{
    QVERIFY(m_home.isValid());
    m_oldHome = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_home.path()));
    QVERIFY(file().startsWith(m_home.path()));
    m_notices = new ShellTest::NoticeRecorder;
    m_w = new InitWidget;
    m_w->connectIsSuccess(true); // a link is up; no worker is needed to export
}

void TstShellParamXml::cleanupTestCase()
{
    delete m_w;
    delete m_notices;
    if (m_oldHome.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", m_oldHome);
}

void TstShellParamXml::report(const QStringList& skip)
{
    for (const auto& p : kReported)
        if (!skip.contains(p.first))
            m_w->allParameterDate(p.first, QVariant(p.second));
}

void TstShellParamXml::exportNamesMissingValuesAndWritesNothing()
{
    report({QStringLiteral("RTL_ALT"), QStringLiteral("CH12_OPT"), QStringLiteral("FWVERSION")});
    m_notices->records.clear();
    m_w->writePramToXml();
    QCOMPARE(m_notices->records.size(), 1);
    const QString text = m_notices->records.at(0).text;
    QVERIFY2(text.contains(QStringLiteral("RTL_ALT")) && text.contains(QStringLiteral("CH12_OPT")), qPrintable(text));
    QVERIFY(!text.contains(QStringLiteral("FWVERSION")));
    QVERIFY(!text.contains(QStringLiteral("数据导出成功")));
    QVERIFY(!QFile::exists(file()));
}

void TstShellParamXml::exportWritesTheDocument()
{
    report();
    for (int round = 0; round < 2; ++round) { // two exports in a row give the same file
        m_notices->records.clear();
        m_w->writePramToXml();
        QCOMPARE(m_notices->records.size(), 1);
        // The notice names the file where it really is on this system.
        QCOMPARE(m_notices->records.at(0).text,
                 QStringLiteral("数据导出成功\n文件：%1/pram/zeriza9/version_104.xml").arg(m_home.path()));
        QCOMPARE(readAll(file()), kGolden);
    }
}

void TstShellParamXml::failedExportKeepsThePreviousFile_data()
{
    QTest::addColumn<bool>("cutWrite");
    QTest::newRow("folder not writable") << false;
    QTest::newRow("write cut short") << true;
}

void TstShellParamXml::failedExportKeepsThePreviousFile()
{
    QFETCH(bool, cutWrite);
    QCOMPARE(readAll(file()), kGolden);
    m_w->allParameterDate(QStringLiteral("ANGLE_MAX"), QVariant(3000.0f)); // the next file would differ
    const QString dir = QFileInfo(file()).absolutePath();
    rlimit old {};
    if (cutWrite) {
        // The file system refuses every byte past the first 100.
        std::signal(SIGXFSZ, SIG_IGN);
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &old), 0);
        rlimit small = old;
        small.rlim_cur = 100;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    } else {
        if (geteuid() == 0)
            QSKIP("the super-user writes into any folder");
        QCOMPARE(::chmod(QFile::encodeName(dir).constData(), 0555), 0);
    }
    m_notices->records.clear();
    m_w->writePramToXml();
    if (cutWrite)
        setrlimit(RLIMIT_FSIZE, &old);
    else
        ::chmod(QFile::encodeName(dir).constData(), 0755);

    QCOMPARE(m_notices->records.size(), 1);
    QVERIFY2(m_notices->records.at(0).text.startsWith(QStringLiteral("参数导出失败，原有文件未改动")),
             qPrintable(m_notices->records.at(0).text));
    QCOMPARE(readAll(file()), kGolden);
    QCOMPARE(QDir(dir).entryList(QDir::Files), QStringList{QStringLiteral("version_104.xml")});
    m_w->allParameterDate(QStringLiteral("ANGLE_MAX"), QVariant(2500.0f));
}

void TstShellParamXml::linkLossForgetsTheValues()
{
    m_w->disconnectWithFc();
    m_notices->records.clear();
    m_w->writePramToXml();
    QCOMPARE(m_notices->records.size(), 1);
    QCOMPARE(m_notices->records.at(0).text, QStringLiteral("飞控未连接，参数未导出"));

    // A new link: the values of the earlier one are not passed off as its own.
    m_w->connectIsSuccess(true);
    report({QStringLiteral("GAIN_CONTROL_TKO")});
    m_notices->records.clear();
    m_w->writePramToXml();
    QCOMPARE(m_notices->records.size(), 1);
    QVERIFY(m_notices->records.at(0).text.endsWith(QStringLiteral("\nGAIN_CONTROL_TKO")));
    QCOMPARE(readAll(file()), kGolden);
}

void TstShellParamXml::importWithoutLinkSendsNothing()
{
    QSignalSpy sent(m_w, &InitWidget::signal_pramToFc);
    m_notices->records.clear();
    m_w->readPramFromXml(); // the file exists, but no worker holds a link
    QCOMPARE(sent.count(), 0);
    QCOMPARE(m_notices->records.size(), 1);
    QCOMPARE(m_notices->records.at(0).text, QStringLiteral("飞控未连接，参数未导入"));
}

void TstShellParamXml::importTakesOnlyWhatThePagesAccept_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<double>("stored"); // as the controller holds it
    QTest::addColumn<bool>("accepted");
    const struct {
        const char* element;
        double stored;
        bool accepted;
    } rows[] = {
        // airframe (SHAPE 3 in the file): the pair must be a known layout
        {"结构1", 99, false}, {"结构1", 0, true}, {"结构1", 10, false}, {"结构2", 5, true}, {"结构2", 4, false},
        {"结构2", 2, false},
        // directions 0, 2, 4, 6
        {"IMU方向", 6, true}, {"IMU方向", 3, false}, {"GPS方向", 4, true}, {"GPS方向", 8, false},
        // positions in cm, -200..200
        {"IMU_X", -200, true}, {"IMU_Z", 200, true}, {"IMU_Y", 200.5, false}, {"GPS_X", -200.5, false},
        {"GPS_Z", 200, true},
        // radio page
        {"RC类型", 3, true}, {"RC类型", 1, false}, {"RC保护类型", 5, true}, {"RC保护类型", 2, false},
        {"飞行mode1", 23, true}, {"飞行mode2", 9, false}, {"飞行mode6", 0, false},
        {"油门中位", 10, true}, {"油门中位", 100, true}, {"油门中位", 5, false}, {"油门中位", 110, false},
        // continue on radio loss: 0 off, any other whole number shown as on
        {"失控继续作业", 0, true}, {"失控继续作业", 2, true}, {"失控继续作业", -16777216, true},
        {"失控继续作业", 0.5, false}, {"失控继续作业", 16777217, false},
        // flight limits in hundredths: climb 0 < v <= 10 m/s, descent 0 < v <= 5,
        // horizontal 2..10, tilt 10..30 degrees
        {"最大上升速度", 1, true}, {"最大上升速度", 1000, true}, {"最大上升速度", 0, false},
        {"最大上升速度", 1001, false}, {"最大下降速度", 500, true}, {"最大下降速度", 550, false},
        {"最大水平速度", 200, true}, {"最大水平速度", 199, false}, {"最大倾斜角度", 1000, true},
        {"最大倾斜角度", 3000, true}, {"最大倾斜角度", 990, false}, {"最大倾斜角度", 3100, false},
        // power page: idle speed codes, basic gains 1..200
        {"电机", 150, true}, {"电机", 120, false}, {"基础横滚1", 1, true}, {"基础偏航1", 200, true},
        {"基础横滚2", 0, false}, {"垂直速度感度1", 201, false},
        // control gains 0..300, vertical 1..300, sensitivity 0..10; the slider
        // shows 0..4; modes 0..2
        {"控制俯仰", 0, true}, {"控制偏航", 300, true}, {"刹车", 301, false}, {"控制垂直", 0, false},
        {"控制垂直", 1, true}, {"水平速度感度2", -1, false}, {"灵敏感度", 10, true}, {"灵敏感度", 11, false},
        {"震动抑制", 0, true}, {"震动抑制", 4, true}, {"震动抑制", 5, false}, {"震动抑制", -1, false},
        {"性能模式", 2, true},
        {"性能模式", 3, false},
        // protection page: return altitude 0 < h < 100 m and landing speed
        // 0.1 <= v < 2 m/s in hundredths; action codes
        {"返航高度", -100000, false}, // -1000 m
        {"返航高度", 0, false}, {"返航高度", 1, true}, {"返航高度", 9999, true}, {"返航高度", 10000, false},
        {"着陆速度", 10, true}, {"着陆速度", 9, false}, {"着陆速度", 199, true}, {"着陆速度", 200, false},
        {"电压保护", 8, true}, {"电压保护", 2, false}, {"电压保护", 7, false}, {"pmu故障", 4, true},
        {"pmu故障", 5, false},
        // alarm voltages: the first level (44.4 V in the file) not below the second (42 V)
        {"second电压", 44.4, true}, {"second电压", 44.5, false}, {"frist电压", 41.9, false},
        // pump and liquid level
        {"水泵类型", 2, true}, {"水泵类型", 0, false}, {"液位类型", 0, true}, {"液位类型", 1, false},
        {"断药保护", 7, true}, {"断药保护", 4, false},
        // AB line in hundredths: swath 2..20 m, speed 2..10 m/s; the U-turn
        // is shown for any number (cut to a whole one: 0 off, other on)
        {"AB喷幅", 2000, true}, {"AB喷幅", 199, false}, {"AB速度", 1000, true}, {"AB速度", 1001, false},
        {"航线灵敏", 300, true}, {"航线灵敏", 301, false}, {"航线转弯", 1, true}, {"航线转弯", 0.7, true},
        {"航线转弯", -2, true}, {"航线转弯", 16777217, false},
        // geofence: any non-negative mask (bits 0 and 1 shown, the others
        // kept), altitude 10..1000 m, radius 20..10000 m, action 1 or 3
        {"围栏类型", 0, true}, {"围栏类型", 4, true}, {"围栏类型", 7, true}, {"围栏类型", 16777216, true},
        {"围栏类型", -1, false}, {"围栏类型", 2.5, false}, {"围栏类型", 16777217, false}, {"围栏高度", 10, true},
        {"围栏高度", 1000.5, false}, {"围栏半径", 10000, true}, {"围栏半径", 19.9, false}, {"触发行为", 3, true},
        {"触发行为", 2, false},
        // RTK antenna angle -180..180
        {"角度补偿", -180, true}, {"角度补偿", 180.5, false},
        // channel functions the monitor names, 0 for none
        {"CH10", 16, true}, {"CH11", 38, true}, {"CH12", 5, false}, {"CH6", 34, false},
        // app-arming permission: 1 on, any other whole number shown as off
        {"APP解锁", 0, true}, {"APP解锁", 2, true}, {"APP解锁", -1, true}, {"APP解锁", 0.5, false},
    };
    for (const auto& r : rows)
        QTest::addRow("%s %g", r.element, r.stored) << QString::fromUtf8(r.element) << r.stored << r.accepted;
}

void TstShellParamXml::importTakesOnlyWhatThePagesAccept()
{
    QFETCH(QString, element);
    QFETCH(double, stored);
    QFETCH(bool, accepted);
    const ParamXml::Parsed parsed = ParamXml::parse(withValue(element, stored));
    QVERIFY2(parsed.ok == accepted, qPrintable(parsed.error));
    if (accepted) {
        QCOMPARE(parsed.values.size(), 69);
    } else {
        QVERIFY(parsed.values.isEmpty());
        QVERIFY2(parsed.error.contains(QStringLiteral("<%1>").arg(element)), qPrintable(parsed.error));
    }
}

void TstShellParamXml::refusalNamesElementValueAndRange()
{
    const ParamXml::Parsed alt = ParamXml::parse(withValue(QStringLiteral("返航高度"), -100000));
    QVERIFY(!alt.ok);
    QCOMPARE(alt.error, QStringLiteral("<返航高度> (RTL_ALT) 的值 -1000 m 超出允许范围（0 < 值 < 100 m）"));

    const ParamXml::Parsed frame = ParamXml::parse(withValue(QStringLiteral("结构1"), 99));
    QVERIFY(!frame.ok);
    QVERIFY2(frame.error.startsWith(QStringLiteral("<结构2> (SHAPE) 的值 3 与 <结构1> (FRAME) 的值 99 不是已知的机架")),
             qPrintable(frame.error));
    for (const char* pair : {"X4 (1, 1)", "+4 (1, 0)", "Y3 (4, 10)", "X48 (5, 2)"})
        QVERIFY2(frame.error.contains(QLatin1String(pair)), pair);

    const ParamXml::Parsed code = ParamXml::parse(withValue(QStringLiteral("电机"), 120));
    QCOMPARE(code.error, QStringLiteral("<电机> (MOT_SPIN_ARMED) 的值 120 不是可选的值（0, 70, 100, 130, 150）"));
    const ParamXml::Parsed mask = ParamXml::parse(withValue(QStringLiteral("围栏类型"), 2.5));
    QCOMPARE(mask.error, QStringLiteral("<围栏类型> (FENCE_TYPE) 的值 2.5 不是可选的值（0 ≤ 值 ≤ 16777216 的整数）"));

    // Every fault of the file is named, one a line.
    QByteArray two = withValue(QStringLiteral("返航高度"), 0);
    two.replace("<刹车>512.50000<", "<刹车>" + ParamXml::encode(301).toLatin1() + "<");
    const ParamXml::Parsed both = ParamXml::parse(two);
    QCOMPARE(both.error.split(QLatin1Char('\n')).size(), 2);
    QVERIFY(both.error.contains(QStringLiteral("<返航高度>")) && both.error.contains(QStringLiteral("<刹车>")));
}

void TstShellParamXml::notANumberIsRefusedAsSuch_data()
{
    // Were it read as 0, each text would decode to -181.857 cm, a position
    // its element accepts: only the check of the text itself refuses it.
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("line");
    QTest::newRow("letters") << QStringLiteral("IMU_X") << QStringLiteral("abc") << 6;
    QTest::newRow("empty") << QStringLiteral("IMU_Y") << QString() << 7;
    QTest::newRow("decimal comma") << QStringLiteral("GPS_Z") << QStringLiteral("318,25") << 12;
    QTest::newRow("hexadecimal") << QStringLiteral("GPS_X") << QStringLiteral("0x13E") << 10;
}

void TstShellParamXml::notANumberIsRefusedAsSuch()
{
    QFETCH(QString, element);
    QFETCH(QString, text);
    QFETCH(int, line);
    const ParamXml::Parsed parsed = ParamXml::parse(withText(element, text));
    QVERIFY(!parsed.ok);
    QVERIFY(parsed.values.isEmpty());
    QCOMPARE(parsed.error, QStringLiteral("第%1行：元素 <%2> 的值“%3”不是数字").arg(line).arg(element, text));
}

void TstShellParamXml::readerFaultsInTheUsersLanguage()
{
    const QByteArray cut = kGolden.left(kGolden.indexOf("<CH6>"));
    const QByteArray mismatch = QByteArray("<?xml version=\"1.0\"?>\n<DATA>\n    <结构1>320.00000</结构2>\n</DATA>\n");
    const QRegularExpression where(QStringLiteral("^第\\d+行第\\d+列："));
    const QString premature = ParamXml::parse(cut).error;
    QVERIFY2(premature.contains(where) && premature.endsWith(QStringLiteral("：文件在文档结束之前就中断了")),
             qPrintable(premature));
    const QString malformed = ParamXml::parse(mismatch).error;
    QVERIFY2(malformed.startsWith(QStringLiteral("第3行第")) && malformed.endsWith(QStringLiteral("：不是格式正确的XML")),
             qPrintable(malformed));

    // In English the reason is the catalogue's, not the reader's own text.
    QTranslator english;
    QVERIFY(english.load(AppStartup::catalogueForLanguage(QStringLiteral("EN"))));
    QCoreApplication::installTranslator(&english);
    const QString text = ParamXml::parse(cut).error;
    const QString reason = ParamXml::tr("文件在文档结束之前就中断了");
    QCoreApplication::removeTranslator(&english);
    QVERIFY(reason != QStringLiteral("文件在文档结束之前就中断了"));
    QVERIFY2(text.endsWith(reason) && !text.contains(QStringLiteral("Premature")) && !text.contains(QStringLiteral("第")),
             qPrintable(text));
}

void TstShellParamXml::writtenTextsDecodeToTheValues()
{
    WorkerThread worker;
    // The text written for 0 is exactly 0 again, and the ends of an entry's
    // range come back exactly (not -200.000015, 1000.00006).
    QCOMPARE(worker.parmValue(QStringLiteral("318.25000")), 0.0f);
    QCOMPARE(worker.parmValue(QStringLiteral("-31.75000")), -200.0f);
    QCOMPARE(worker.parmValue(QStringLiteral("2068.25000")), 1000.0f);
    const QList<QPair<QString, float>> cases = {
        {QStringLiteral("395.95000"), 44.4f},   {QStringLiteral("317.81250"), -0.25f},
        {QStringLiteral("4693.25000"), 2500.0f}, {QStringLiteral("319.47500"), 0.7f},
        {QStringLiteral("318.33750"), 0.05f},
    };
    for (const auto& c : cases)
        QVERIFY2(qAbs(worker.parmValue(c.first) - c.second) <= 1e-4f * qMax(1.0f, qAbs(c.second)),
                 qPrintable(c.first));
    QCOMPARE(worker.parmValue(QStringLiteral("abc")), worker.parmValue(QStringLiteral("0")));
}

void TstShellParamXml::logNoteNamesTheRealFolder()
{
    const QString note = m_w->toolPage()->ui->label_des->text();
    QVERIFY2(note.contains(m_home.path() + QStringLiteral("/newLogFile")), qPrintable(note));
    QVERIFY2(!note.contains(QStringLiteral("C盘")) && !note.contains(QStringLiteral("C:")), qPrintable(note));
}

QTEST_MAIN(TstShellParamXml)
#include "tst_shell_paramxml.moc"
