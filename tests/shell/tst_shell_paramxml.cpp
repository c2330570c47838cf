// The parameter file of the central widget: the exported document byte for
// byte, the refusal to export values the current link has not delivered, an
// export that fails leaving the previous file in place, and the worker's
// decoding of the written texts.

#include <QtTest>

#include "FcPaths.h"
#include "InitWidget.h"
#include "ShellTestUtil.h"
#include "WorkerThread.h"

#include <QFile>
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
    void writtenTextsDecodeToTheValues();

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
        QCOMPARE(m_notices->records.at(0).text, QStringLiteral("数据导出成功"));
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

void TstShellParamXml::writtenTextsDecodeToTheValues()
{
    WorkerThread worker;
    // The text written for 0 is exactly 0 again.
    QCOMPARE(worker.parmValue(QStringLiteral("318.25000")), 0.0f);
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

QTEST_MAIN(TstShellParamXml)
#include "tst_shell_paramxml.moc"
