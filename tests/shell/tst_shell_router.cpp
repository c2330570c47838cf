// The parameter router: every name of the read sweep to the widgets of the
// pages it reaches, with the converted value, and to the cache; names outside
// the table are ignored; the firmware-version minimum.

#include <QMessageBox>
#include <QtTest>

#include "ConnectProgress.h"
#include "InitWidget.h"
#include "ShellTestUtil.h"
#include "ToolWidget.h"

#include <QNetworkAccessManager>
#include "WorkerThread.h"
#include "ui_InitWidget.h"
#include "ui_ToolWidget.h"

namespace {
// One row of the routing table: the parameter name, the value that is read, the widget changes
// expected, and what the cache should then hold.
struct RouteCase {
    const char* name;
    float value;
    const char* shows; // the changed widgets, "Form/object=state", sorted, two blanks apart
    QVariant cache;    // invalid: no cache slot
};

// In the order of the read sweep, on one central widget (SHAPE follows FRAME).
const QList<RouteCase>& routeCases()
{
    // Worked conversions from the rows: NAV_IMU_POS_X 0.05 shows "0.1" with one decimal, and
    // NAV_GPS3_POS_Z -0.25 shows "-0.3". THR_DZ 50 shows "5". PILOT_VELZ_UP 300 shows "3.00" but
    // caches 300.0f. RTL_ALT 1500.4 shows "15.00" and caches the int 1500. GAIN_BASIC_YAW 2.6
    // shows 3 but caches 2. FRAME alone changes no widget, and FWVERSION has no cache slot.
    static const QList<RouteCase> cases = {
        {"FWVERSION", 190404, "InitWidget/label_fc_version_v=190404  ToolWidget/label_fcVersion_v=190404", QVariant()},
        {"FRAME", 1, "", QVariant(1)},
        {"SHAPE", 1, "Base_frameDlg/pushButton_4x=X4Plus_clicked  OverviewWidget/label_frame_v=X4", QVariant(1)},
        {"NAV_IMU_ORIENT", 0, "Base_installDlg/pushButton_imu_up=imu_up_clicked  OverviewWidget/label_imu_dir_v=向前", QVariant(0)},
        {"NAV_IMU_POS_X", 0.05f, "Base_installDlg/lineEdit_imu_x=0.1|#0055ff", QVariant(0.05f)},
        {"NAV_IMU_POS_Y", 0.3f, "Base_installDlg/lineEdit_imu_y=0.3|#0055ff", QVariant(0.3f)},
        {"NAV_IMU_POS_Z", -0.5f, "Base_installDlg/lineEdit_imu_z=-0.5|#0055ff", QVariant(-0.5f)},
        {"NAV_COMP_ORIENT", 0, "Base_installDlg/pushButton_gps_up=gps_up_clicked  OverviewWidget/label_gps_dir_v=向前", QVariant(0)},
        {"NAV_GPS3_POS_X", 0.12f, "Adv_expand/lineEdit_gps_x=0.1|#0055ff", QVariant(0.12f)},
        {"NAV_GPS3_POS_Y", 12.34f, "Adv_expand/lineEdit_gps_y=12.3|#0055ff", QVariant(12.34f)},
        {"NAV_GPS3_POS_Z", -0.25f, "Adv_expand/lineEdit_gps_z=-0.3|#0055ff", QVariant(-0.25f)},
        {"RC_TYPE", 3, "Base_rcDlg/comboBox_rc_type=1  OverviewWidget/label_rc_type_v=SBUS", QVariant(3)},
        {"FS_THR_ENABLE", 1, "Base_rcDlg/radioButton_autoReturn=checked  OverviewWidget/label_outOfControl_v=自动返航", QVariant(1)},
        {"FLTMODE1", 5, "Base_rcDlg/comboBox_frist=1", QVariant(5)},
        {"FLTMODE3", 5, "Base_rcDlg/comboBox_second=1", QVariant(5)},
        {"FLTMODE5", 23, "Base_rcDlg/comboBox_third=2", QVariant(23)},
        {"THR_DZ", 50, "Base_rcDlg/lineEdit_thr=5|#0055ff", QVariant(50)},
        {"RC_FS_CONTINUE", 0, "Base_rcDlg/radioButton_close=checked", QVariant(0)},
        {"PILOT_VELZ_UP", 300, "Base_configDlg/lineEdit_maxUpSpeed=3.00|#0055ff", QVariant(300.0f)},
        {"PILOT_VELZ_DOWN", 200, "Base_configDlg/lineEdit_maxDownSpeed=2.00|#0055ff", QVariant(200.0f)},
        {"WPNAV_LOIT_SPEED", 700, "Base_configDlg/lineEdit_maxHspeed=7.00|#0055ff", QVariant(700.0f)},
        {"ANGLE_MAX", 2500, "Base_configDlg/lineEdit_maxAngel=25.00|#0055ff", QVariant(2500.0f)},
        // Rounded for the displays and the cache.
        {"GAIN_BASIC_R_PI", 2.6f, "Base_motorDlg/lineEdit_roll_corr=3|#0055ff  OverviewWidget/label_base_roll_v=3", QVariant(3)},
        {"GAIN_BASIC_R_D", 100, "Base_motorDlg/lineEdit_roll_damp=100|#0055ff", QVariant(100)},
        {"GAIN_BASIC_P_PI", 90, "Base_motorDlg/lineEdit_pitch_corr=90|#0055ff  OverviewWidget/label_base_pitch_v=90", QVariant(90)},
        {"GAIN_BASIC_P_D", 80, "Base_motorDlg/lineEdit_pitch_damp=80|#0055ff", QVariant(80)},
        // Rounded for the displays, cut for the cache.
        {"GAIN_BASIC_YAW", 2.6f, "Base_motorDlg/lineEdit_yaw=3|#0055ff  OverviewWidget/label_base_yaw_v=3", QVariant(2)},
        {"GAIN_BASIC_THR", 7.5f, "Base_motorDlg/lineEdit_speedGain=8|#0055ff  OverviewWidget/label_b_vertical_v=8", QVariant(7)},
        {"MOT_SPIN_ARMED", 100, "Base_motorDlg/radioButton_slow=checked", QVariant(100)},
        {"GAIN_CONTROL_SCA", 61, "adv_gain/lineEdit_harmonize=61|#0055ff", QVariant(61)},
        // Rounded for the displays, kept as float in the cache.
        {"GAIN_CONTROL_RP", 99.6f, "OverviewWidget/label_c_roll_v=100  adv_gain/lineEdit_roll_c=100|#0055ff", QVariant(99.6f)},
        {"GAIN_CONTROL_YAW", 70, "OverviewWidget/label_c_yaw_v=70  adv_gain/lineEdit_yaw_c=70|#0055ff", QVariant(70.0f)},
        {"GAIN_CONTROL_THR", 60, "OverviewWidget/label_c_vertical_v=60  adv_gain/lineEdit_vertical_c=60|#0055ff", QVariant(60.0f)},
        {"GAIN_CONTROL_TKO", 62, "adv_gain/lineEdit_fly=62|#0055ff", QVariant(62)},
        {"GAIN_CONTROL_BRA", 63, "adv_gain/lineEdit_brake=63|#0055ff", QVariant(63)},
        {"GAIN_CONTROL_MOV", 64, "adv_gain/lineEdit_driven=64|#0055ff", QVariant(64)},
        {"GAIN_CONTROL_WP", 50.7f, "OverviewWidget/label_c_airplane_v=51  adv_gain/lineEdit_airLine=51|#0055ff", QVariant(50)},
        {"GAIN_VEL_XY", 65, "adv_gain/lineEdit_speedGain_h=65|#0055ff", QVariant(65)},
        {"GAIN_VEL_Z", 66, "adv_gain/lineEdit_speedGain_z=66|#0055ff", QVariant(66)},
        {"GAIN_SEN_ATT", 5, "adv_gain/lineEdit_sensitive=5|#0055ff", QVariant(5)},
        {"GAIN_PERFORMANCE", 3, "adv_gain/horizontalSlider=3", QVariant(3)},
        {"NAV_IMU_SOURCE", 2, "adv_gain/radioButton_model_anti=checked", QVariant(2)},
        {"FS_BATT_WARNING", 44.4f, "Adv_protect/lineEdit_fristVlot=44.40|#0055ff  OverviewWidget/label_vol_frist_v=44.40", QVariant(44.4f)},
        {"FS_BATT_VOLTAGE", 42, "Adv_protect/lineEdit_secondVlot=42.00|#0055ff  OverviewWidget/label_vol_second_v=42.00", QVariant(42.0f)},
        {"FS_BATT_ENABLE", 3, "Adv_protect/radioButton_closePumpAndReturn=checked  OverviewWidget/label_vol_protect_v=关泵+返航", QVariant(3)},
        {"RTL_ALT", 1500.4f, "Adv_protect/lineEdit_alt=15.00|#0055ff", QVariant(1500)},
        {"LAND_SPEED", 50, "Adv_protect/lineEdit_speed=0.50|#0055ff", QVariant(50.0f)},
        {"FS_PMU_ENABLE", 4, "Adv_protect/radioButton_pmu_stopAndland=checked", QVariant(4)},
        {"SPRAY_PUMP_TYPE", 2, "Adv_pump/radioButton_double_pump=checked", QVariant(2)},
        {"LIQUID_TYPE", 2, "Adv_liquid/radioButton_switch=checked  OverviewWidget/label_liquid_v=开关型", QVariant(2)},
        {"FS_LIQ_ENABLE", 7, "Adv_liquid/radioButton_closePumpLandAfterStop=checked", QVariant(7)},
        {"ABPOINT_DIS", 400, "Adv_plant/lineEdit_abDistance=4.00|#0055ff", QVariant(400)},
        {"ABPOINT_SPEED", 550, "Adv_plant/lineEdit_abSpeed=5.50|#0055ff", QVariant(550)},
        // Cut toward zero for the page, the float kept in the cache.
        {"WPNAV_ENABLE_U", 0.7f, "Adv_plant/radioButton_close=checked", QVariant(0.7f)},
        {"FENCE_TYPE", 1, "Adv_fence/radioButton_alt_open=checked  Adv_fence/radioButton_dis_close=checked", QVariant(1)},
        {"FENCE_ALT_MAX", 30, "Adv_fence/lineEdit_alt=30.00|#0055ff", QVariant(30.0f)},
        {"FENCE_RADIUS", 300, "Adv_fence/lineEdit_radius=300.00|#0055ff", QVariant(300.0f)},
        {"FENCE_ACTION", 3, "Adv_fence/radioButton_trigger_limit=checked", QVariant(3)},
        {"RTK_ANTI_DEG", 12.5f, "Adv_expand/lineEdit_rtkAngel_v=12.50|#0055ff", QVariant(12.5f)},
        {"CH6_OPT", 4, "AdvWidget/label_a_ch6=返航  Adv_protect/comboBox_return=1", QVariant(4)},
        {"CH7_OPT", 29, "AdvWidget/label_a_ch7=AB记录  Adv_plant/comboBox_abRecord=2", QVariant(29)},
        {"CH8_OPT", 30, "AdvWidget/label_a_ch8=AB执行  Adv_plant/comboBox_abExe=3", QVariant(30)},
        {"CH9_OPT", 31, "AdvWidget/label_a_ch9=水泵控制  Adv_pump/comboBox_pumpControl=4", QVariant(31)},
        {"CH10_OPT", 16, "AdvWidget/label_a_ch10=航线作业", QVariant(16)},
        {"CH11_OPT", 0, "AdvWidget/label_a_ch11=-", QVariant(0)},
        {"CH12_OPT", 33, "AdvWidget/label_a_ch12=Gps速度", QVariant(33)},
        {"REG_ENABLE", 1, "ToolWidget/radioButton_open=checked", QVariant(1)},
    };
    // Built on the first call and reused. Every test reads the rows through this function, so the
    // order stays the same.
    return cases;
}

// Compares a cached value with an expected one, treating int and float as different types.
bool sameCache(const QVariant& got, const QVariant& want)
{
    // The type check makes QVariant(3) and QVariant(3.0f) unequal. The table relies on this to
    // tell int cache slots from float ones, as in GAIN_CONTROL_YAW, which caches 70.0f.
    if (got.userType() != want.userType())
        return false;
    // Floats such as 0.05f or 44.4f are compared with a tolerance, not bit for bit.
    if (want.userType() == QMetaType::Float)
        return qFuzzyCompare(got.toFloat(), want.toFloat());
    return got == want;
}

// The text of the low-firmware notice. It is counted in the recorder and compared with the message
// box text.
const QString kLowFirmware = QStringLiteral("当前飞控固件版本过低，请升级到最新版本，以免影响正常使用");
} // namespace

class TstShellRouter : public QObject {
    Q_OBJECT
private slots:
    void everyNameReachesItsPages();
    void namesOutsideTheTableAreIgnored_data();
    void namesOutsideTheTableAreIgnored();
    void cacheKeepsValuesOfAnEarlierLink();
    void valuesNoIntCanHoldChangeNothing_data();
    void valuesNoIntCanHoldChangeNothing();
    void firmwareMinimum_data();
    void firmwareMinimum();
    void firmwareNoticeOpensOnceAndJumpsOnlyWhenConnected_data();
    void firmwareNoticeOpensOnceAndJumpsOnlyWhenConnected();
};

// One InitWidget receives every row in turn. The widget changes after each call and the cache are
// checked against that row.
void TstShellRouter::everyNameReachesItsPages()
{
    ShellTest::NoticeRecorder notices;
    InitWidget w;
    QStringList tableNames;
    for (const RouteCase& c : routeCases())
        tableNames << QLatin1String(c.name);
    QStringList sweep = WorkerThread::paramReadSweep();
    // The table is written in the order of the read sweep.
    QCOMPARE(sweep, tableNames);

    for (const RouteCase& c : routeCases()) {
        const QString name = QLatin1String(c.name);
        // The changes are measured against a snapshot taken just before each row. Only the widgets
        // that this one name touches are counted.
        const auto before = ShellTest::snapshot(&w);
        w.allParameterDate(name, QVariant(c.value));
        const QString shows = ShellTest::changes(before, ShellTest::snapshot(&w)).join(QLatin1String("  "));
        QVERIFY2(shows == QString::fromUtf8(c.shows),
                 qPrintable(name + QLatin1String(": ") + shows));
        QVERIFY2(sameCache(w.cachedValue(name), c.cache),
                 qPrintable(name + QLatin1String(" cache ") + w.cachedValue(name).toString()));
    }
    QVERIFY(!w.hasCacheSlot(QStringLiteral("FWVERSION")));
    // FWVERSION here is 190404, which meets the minimum, so routing the whole sweep raises no
    // notice at all.
    QCOMPARE(notices.records.size(), 0);
    // Routing never sends: no worker exists.
    QVERIFY(w.currentWorker() == nullptr);
}

void TstShellRouter::namesOutsideTheTableAreIgnored_data()
{
    QTest::addColumn<QString>("name");
    // Names are matched exactly and by case. Empty, lower-case and prefix-only names must not
    // match any row.
    QTest::newRow("empty") << QString();
    QTest::newRow("lower-case FWVERSION") << QStringLiteral("fwversion");
    QTest::newRow("lower-case SHAPE") << QStringLiteral("shape");
    QTest::newRow("unknown") << QStringLiteral("RC1_MAX");
    QTest::newRow("prefix") << QStringLiteral("CH6");
}

void TstShellRouter::namesOutsideTheTableAreIgnored()
{
    QFETCH(QString, name);
    ShellTest::NoticeRecorder notices;
    InitWidget w;
    const auto before = ShellTest::snapshot(&w);
    // 1.0f is a value that table names accept, so any change seen here could only come from a
    // wrong name match.
    w.allParameterDate(name, QVariant(1.0f));
    QCOMPARE(ShellTest::changes(before, ShellTest::snapshot(&w)), QStringList());
    QVERIFY(!w.hasCacheSlot(name));
    QCOMPARE(notices.records.size(), 0);
}

void TstShellRouter::cacheKeepsValuesOfAnEarlierLink()
{
    ShellTest::NoticeRecorder notices;
    InitWidget w;
    // Before any read, the slot already exists and holds the int 0.
    QCOMPARE(w.cachedValue(QStringLiteral("RTL_ALT")), QVariant(0));
    w.connectIsSuccess(true);
    w.allParameterDate(QStringLiteral("RTL_ALT"), QVariant(1200.0f));
    w.disconnectWithFc();
    w.connectIsSuccess(true);
    // The float 1200.0f is stored as the int 1200. A disconnect followed by a new link leaves it
    // in place.
    QCOMPARE(w.cachedValue(QStringLiteral("RTL_ALT")), QVariant(1200));
}

// A NaN, an infinity or a value beyond the int range changes neither the
// display nor the cache (and logs one line).
void TstShellRouter::valuesNoIntCanHoldChangeNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<float>("good");
    QTest::addColumn<float>("bad");
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // 1e10 and -1e10 lie outside the int range of about ±2.1e9, as does 3e9 below. NaN and the
    // infinities have no int value at all.
    QTest::newRow("GAIN_BASIC_YAW 1e10") << "GAIN_BASIC_YAW" << 30.0f << 1e10f;
    QTest::newRow("GAIN_BASIC_YAW -1e10") << "GAIN_BASIC_YAW" << 30.0f << -1e10f;
    QTest::newRow("WPNAV_ENABLE_U NaN") << "WPNAV_ENABLE_U" << 0.0f << nan;
    QTest::newRow("WPNAV_ENABLE_U 3e9") << "WPNAV_ENABLE_U" << 0.0f << 3e9f;
    QTest::newRow("RTL_ALT infinity") << "RTL_ALT" << 1500.0f << inf;
    QTest::newRow("GAIN_CONTROL_RP NaN") << "GAIN_CONTROL_RP" << 80.0f << nan;
    QTest::newRow("FS_BATT_WARNING -infinity") << "FS_BATT_WARNING" << 44.0f << -inf;
    QTest::newRow("CH6_OPT 1e12") << "CH6_OPT" << 4.0f << 1e12f;
    QTest::newRow("FWVERSION NaN") << "FWVERSION" << 200101.0f << nan;
}

void TstShellRouter::valuesNoIntCanHoldChangeNothing()
{
    QFETCH(QString, name);
    QFETCH(float, good);
    QFETCH(float, bad);
    ShellTest::NoticeRecorder notices;
    InitWidget w;
    // A good value is routed first, so "nothing changed" is measured against a known display and
    // cache.
    w.allParameterDate(name, QVariant(good));
    const QVariant cached = w.cachedValue(name);
    const auto before = ShellTest::snapshot(&w);
    // QTest fails the test if no warning starting with "parameter " and the name is logged. The
    // one warning is therefore required, not merely allowed.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QLatin1String("^parameter ") + name));
    w.allParameterDate(name, QVariant(bad));
    QCOMPARE(ShellTest::changes(before, ShellTest::snapshot(&w)), QStringList());
    QVERIFY(sameCache(w.cachedValue(name), cached));
    QCOMPARE(notices.records.size(), 0);
}

void TstShellRouter::firmwareMinimum_data()
{
    QTest::addColumn<float>("version");
    QTest::addColumn<bool>("connected");
    QTest::addColumn<int>("notices");
    QTest::addColumn<int>("pageAfter");
    // 190403 is just below the minimum and 190404 is at it. A low version always gives one notice,
    // but the page only moves to 4 while connected. Versions that pass leave page 1.
    QTest::newRow("190403 connected") << 190403.0f << true << 1 << 4;
    QTest::newRow("190403 not connected") << 190403.0f << false << 1 << 0;
    QTest::newRow("190404") << 190404.0f << true << 0 << 1;
    QTest::newRow("200101") << 200101.0f << true << 0 << 1;
}

void TstShellRouter::firmwareMinimum()
{
    QFETCH(float, version);
    QFETCH(bool, connected);
    QFETCH(int, notices);
    QFETCH(int, pageAfter);
    ShellTest::NoticeRecorder record;
    InitWidget w;
    if (connected)
        w.connectIsSuccess(true);
    w.allParameterDate(QStringLiteral("FWVERSION"), QVariant(version));
    // 190403.0f and 200101.0f are exactly representable floats, so int() gives the same digits
    // that both labels show.
    const QString text = QString::number(int(version));
    QCOMPARE(w.form()->label_fc_version_v->text(), text);
    QCOMPARE(w.toolPage()->ui->label_fcVersion_v->text(), text);
    QCOMPARE(record.count(kLowFirmware), notices);
    QCOMPARE(w.currentPage(), pageAfter);
    if (pageAfter == 4) // the tools page's firmware check ran: its notes request is out
        QCOMPARE(w.toolPage()->findChildren<QNetworkAccessManager*>().size(), 1);
}

void TstShellRouter::firmwareNoticeOpensOnceAndJumpsOnlyWhenConnected_data()
{
    QTest::addColumn<bool>("connectedWhenClosed");
    QTest::addColumn<int>("pageAfter");
    QTest::newRow("still connected") << true << 4;
    QTest::newRow("link lost meanwhile") << false << 0;
}

void TstShellRouter::firmwareNoticeOpensOnceAndJumpsOnlyWhenConnected()
{
    QFETCH(bool, connectedWhenClosed);
    QFETCH(int, pageAfter);
    // Real boxes: the notice does not block, so the test can look at it.
    InitWidget w;
    w.show();
    w.connectIsSuccess(true);
    w.allParameterDate(QStringLiteral("FWVERSION"), QVariant(190403.0f));
    // A factory restore or a quick reconnect reads the version again.
    w.allParameterDate(QStringLiteral("FWVERSION"), QVariant(190403.0f));
    QList<QMessageBox*> boxes = w.findChildren<QMessageBox*>();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.first()->text(), kLowFirmware);
    // While the box is open, the page stays at 1. The move happens only when the box closes.
    QCOMPARE(w.currentPage(), 1);
    if (!connectedWhenClosed)
        w.disconnectWithFc();
    boxes.first()->accept();
    // The poll lets events run until the closed box has left the widget's children.
    QTRY_COMPARE(w.findChildren<QMessageBox*>().size(), 0);
    QCOMPARE(w.currentPage(), pageAfter);
    // Closed: the next low version opens a notice again.
    w.allParameterDate(QStringLiteral("FWVERSION"), QVariant(190403.0f));
    QCOMPARE(w.findChildren<QMessageBox*>().size(), 1);
}

QTEST_MAIN(TstShellRouter)
#include "tst_shell_router.moc"
