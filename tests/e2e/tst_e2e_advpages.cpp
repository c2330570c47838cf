// The advanced-settings pages end to end: the central widget connected
// through a real link worker to the simulated controller on a
// pseudo-terminal. Each case works a page as a user would and checks what
// the controller received and what the page shows after its answer.

#include "AdvWidget.h"
#include "BaseWidget.h"
#include "E2eTestUtil.h"
#include "PageStyle.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QTemporaryDir>

using namespace E2e;

// One connected window serves every case, and the cases run in the order they are declared. The
// simulator keeps each written parameter, so later cases see earlier writes.
// pagesShowTheControllersValues must therefore stay first, while the stored defaults are still
// untouched. clickReachesController also relies on its buttons starting unchecked.
class TstE2eAdvPages : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void pagesShowTheControllersValues();
    void typedEntryReachesController_data();
    void typedEntryReachesController();
    void clickReachesController_data();
    void clickReachesController();
    void voltageCalibrationCommand();
    void functionMovesToAFreeChannel();
    void takenChannelIsRefused();
    void everyRelayReachesItsParameter_data();
    void everyRelayReachesItsParameter();

private:
    void showAdvTab(const QString& tabLabel);
    void choose(QComboBox* combo, int index);

    QTemporaryDir m_settingsDir;
    FcSimulator m_sim;
    InitWidget* m_w = nullptr;
    QList<FcNotice::Record> m_notices;
};

void TstE2eAdvPages::initTestCase()
{
    // IniFormat user-scope settings are redirected into the temporary directory, which
    // QTemporaryDir removes when the test object is destroyed, so a run starts from no saved
    // settings.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settingsDir.path());
    // Every question is answered Ok and every notice is recorded. cleanupTestCase requires the
    // list to be empty at the end, so a case that expects a notice must clear it.
    recordNotices(&m_notices, FcNotice::Answer::Ok);
    QVERIFY(m_sim.start());
    m_w = new InitWidget;
    // connectToSim returns only after 67 parameter reads have reached the simulator, so the read
    // sweep has been asked for in full.
    QVERIFY(connectToSim(m_w, m_sim));
    // The roll gain showing 100 means the read answers have reached the advanced page. The 300 ms
    // pause lets the remaining answers land before any case clears the received frames.
    QTRY_COMPARE(child<QLineEdit>(m_w->advPage(), QStringLiteral("lineEdit_roll_c"))->text(), QStringLiteral("100"));
    QTest::qWait(300);
    // The advanced view is page index 3; waiting for it makes the advanced widgets visible before
    // the first case clicks them.
    QTest::mouseClick(child<QPushButton>(m_w, QStringLiteral("pushButton_advView")), Qt::LeftButton);
    QTRY_COMPARE(m_w->currentPage(), 3);
}

void TstE2eAdvPages::cleanupTestCase()
{
    // value(0) gives an empty record when the list is empty, so the failure message can be built
    // either way; a non-empty list reports its first notice's text.
    QVERIFY2(m_notices.isEmpty(), qPrintable(m_notices.value(0).text));
    // tearDown stops the link before deleting the widget, then stops the simulator and drops the
    // notice hook.
    tearDown(m_w, m_sim);
}

void TstE2eAdvPages::showAdvTab(const QString& tabLabel)
{
    // The tabs are QLabels looked up by object name inside the advanced page.
    auto* tab = child<QLabel>(m_w->advPage(), tabLabel);
    QTest::mouseClick(tab, Qt::LeftButton);
    // A selected tab is recognised by its text colour (55, 146, 200). Waiting for it makes sure
    // the page under the tab has switched before the case looks for its widgets.
    QTRY_VERIFY(tab->palette().color(QPalette::WindowText) == QColor(55, 146, 200));
}

// The user's choice in a combo box's list.
void TstE2eAdvPages::choose(QComboBox* combo, int index)
{
    // setCurrentIndex alone does not emit activated, which only a user's pick emits, so both steps
    // are taken to act like the user.
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

void TstE2eAdvPages::pagesShowTheControllersValues()
{
    AdvWidget* a = m_w->advPage();
    // The simulated controller's stored values, scaled for display.
    const struct {
        QWidget* page;
        const char* edit;
        const char* shown;
    } edits[] = {
        {a->m_gainDlg, "lineEdit_sensitive", "5"},
        {a->m_protectDlg, "lineEdit_fristVlot", "44.40"},
        {a->m_protectDlg, "lineEdit_alt", "15.00"},   // RTL_ALT 1500 cm
        {a->m_protectDlg, "lineEdit_speed", "0.50"},  // LAND_SPEED 50 cm/s
        {a->m_plantDlg, "lineEdit_abDistance", "4.00"},
        {a->m_fenceDlg, "lineEdit_radius", "300.00"},
        {a->m_expandDlg, "lineEdit_gps_z", "-0.3"}, // -0.25 cm
    };
    // Each field must show the scaled value in the value colour rather than the error colour, i.e.
    // as the controller's answer and not as a refusal.
    for (const auto& e : edits) {
        auto* w = child<QLineEdit>(e.page, e.edit);
        QCOMPARE(w->text(), QString(e.shown));
        QCOMPARE(textColour(w), kValueColour);
    }
    // The radio buttons reflect the stored choices. None of the later cases has written these
    // parameters yet.
    QVERIFY(child<QRadioButton>(a->m_pumpDlg, "radioButton_simple_pump")->isChecked());
    QVERIFY(child<QRadioButton>(a->m_liquidDlg, "radioButton_switch")->isChecked());
    QVERIFY(child<QRadioButton>(a->m_fenceDlg, "radioButton_dis_open")->isChecked());
    // The channel functions on their pages and in the monitor.
    QCOMPARE(child<QComboBox>(a->m_protectDlg, "comboBox_return")->currentText(), QString("CH6"));
    // A channel function shows as the channel number picked in that page's combo box.
    QCOMPARE(child<QComboBox>(a->m_plantDlg, "comboBox_abRecord")->currentText(), QString("CH7"));
    QCOMPARE(child<QComboBox>(a->m_plantDlg, "comboBox_abExe")->currentText(), QString("CH8"));
    QCOMPARE(child<QComboBox>(a->m_pumpDlg, "comboBox_pumpControl")->currentText(), QString("CH9"));
    // Monitor labels for CH6 to CH12 in order: the four named functions sit on CH6 to CH9 as the
    // combos above show, and "-" marks a channel with no function.
    const char* texts[] = {"返航", "AB记录", "AB执行", "水泵控制", "-", "-", "-"};
    // texts[ch - 6] maps CH6 to index 0, up to CH12 at index 6.
    for (int ch = 6; ch <= 12; ++ch)
        QCOMPARE(child<QLabel>(a, QStringLiteral("label_a_ch%1").arg(ch))->text(), QString(texts[ch - 6]));
    // Live values: the pump bar follows CH9, the battery and the liquid level arrive.
    QTRY_VERIFY(child<QLabel>(a->m_pumpDlg, "label_pump_control_v")->text() != "N/A");
    // Live telemetry arrives after connecting, hence QTRY; the simulated battery reads in the 49 V
    // range.
    QTRY_VERIFY(child<QLabel>(a->m_protectDlg, "label_currentVlot_v")->text().startsWith("49."));
    QTRY_VERIFY(child<QLabel>(a->m_liquidDlg, "label_currentLiquid_v")->text().endsWith(" %"));
    // The monitor's CH9 value, which is live like the pump bar on its page.
    QTRY_VERIFY(child<QLabel>(a, "label_v_ch9")->text() != "N/A");
}

void TstE2eAdvPages::typedEntryReachesController_data()
{
    // Each row gives the text the field must refuse, then accepted text with the parameter, value
    // and type the controller must receive, and the text the field shows after the answer.
    QTest::addColumn<QString>("tab");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("invalid");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("param");
    QTest::addColumn<float>("sent");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("shown");
    QTest::newRow("roll gain") << "label_gain" << "adv_gain" << "lineEdit_roll_c" << "12.5" << "150"
                               << "GAIN_CONTROL_RP" << 150.0f << kTypeInt32 << "150";
    QTest::newRow("vertical speed gain") << "label_gain" << "adv_gain" << "lineEdit_speedGain_z" << "301" << "120"
                                         << "GAIN_VEL_Z" << 120.0f << kTypeInt32 << "120";
    // Metres are sent as centimetres: 12.5 becomes RTL_ALT 1250, shown again with two decimals as
    // "12.50".
    QTest::newRow("return altitude") << "label_protect" << "Adv_protect" << "lineEdit_alt" << "100" << "12.5"
                                     << "RTL_ALT" << 1250.0f << kTypeReal32 << "12.50";
    QTest::newRow("first alarm") << "label_protect" << "Adv_protect" << "lineEdit_fristVlot" << "41" << "45"
                                 << "FS_BATT_WARNING" << 45.0f << kTypeReal32 << "45.00";
    // "abc" is not a number; 2.5 m becomes ABPOINT_DIS 250, as with the return altitude.
    QTest::newRow("swath") << "label_plant" << "Adv_plant" << "lineEdit_abDistance" << "abc" << "2.5"
                           << "ABPOINT_DIS" << 250.0f << kTypeReal32 << "2.50";
    QTest::newRow("fence radius") << "label_fence" << "Adv_fence" << "lineEdit_radius" << "19.9" << "450"
                                  << "FENCE_RADIUS" << 450.0f << kTypeReal32 << "450.00";
    // The antenna position goes unscaled: 12.5 is sent as 12.5 and shown with one decimal.
    QTest::newRow("antenna x") << "label_expand" << "Adv_expand" << "lineEdit_gps_x" << "nan" << "12.5"
                               << "NAV_GPS3_POS_X" << 12.5f << kTypeReal32 << "12.5";
}

void TstE2eAdvPages::typedEntryReachesController()
{
    QFETCH(QString, tab);
    QFETCH(QString, page);
    QFETCH(QString, edit);
    QFETCH(QString, invalid);
    QFETCH(QString, typed);
    QFETCH(QString, param);
    QFETCH(float, sent);
    QFETCH(int, type);
    QFETCH(QString, shown);

    // The page column holds a class name, not an object name, so the page widget is found by
    // scanning all children of the advanced page.
    showAdvTab(tab);
    QWidget* p = nullptr;
    // If several children matched, the last one found would win; the check only needs one.
    for (QWidget* w : m_w->advPage()->findChildren<QWidget*>())
        if (w->metaObject()->className() == page)
            p = w;
    QVERIFY(p);
    auto* e = child<QLineEdit>(p, edit);
    // The field must be on the shown tab, or the mouse click in typeEntry cannot give it focus.
    QVERIFY(e->isVisible());
    // Frames from earlier cases are dropped, so expectWrites counts only this case's writes.
    m_sim.clearReceived();

    // The controller's text is kept to check that a refusal puts it back.
    const QString controllers = e->text();
    typeEntry(e, invalid);
    // A refused entry gives up focus just as an accepted one does.
    QVERIFY(!e->hasFocus());
    QCOMPARE(textColour(e), kErrorColour);
    QCOMPARE(e->text(), controllers); // the controller's value back in the field
    typeEntry(e, typed);
    // Exactly one PARAM_SET must arrive, with this name, value and type, and the simulator must
    // now store the value.
    expectWrites(m_sim, {{param, sent}}, type);
    // The field's text comes from the controller's echo, reformatted, so it is awaited rather than
    // read at once.
    QTRY_COMPARE(e->text(), shown);
    QTRY_COMPARE(textColour(e), kValueColour);
}

void TstE2eAdvPages::clickReachesController_data()
{
    // Each row clicks one unchecked radio button and expects exactly one INT32 write of the value
    // the button stands for.
    QTest::addColumn<QString>("tab");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("param");
    QTest::addColumn<float>("sent");
    QTest::newRow("performance mode") << "label_gain" << "radioButton_model_anti" << "NAV_IMU_SOURCE" << 2.0f;
    QTest::newRow("power-module failure") << "label_protect" << "radioButton_pmu_return" << "FS_PMU_ENABLE" << 2.0f;
    QTest::newRow("double pump") << "label_pump" << "radioButton_double_pump" << "SPRAY_PUMP_TYPE" << 2.0f;
    QTest::newRow("empty tank hovers") << "label_liquid" << "radioButton_closePumpAndStop" << "FS_LIQ_ENABLE" << 5.0f;
    QTest::newRow("U-shift on") << "label_plant" << "radioButton_open" << "WPNAV_ENABLE_U" << 1.0f;
    // FENCE_TYPE 3 received: the altitude fence off keeps the distance bit.
    QTest::newRow("altitude fence off") << "label_fence" << "radioButton_alt_close" << "FENCE_TYPE" << 2.0f;
}

void TstE2eAdvPages::clickReachesController()
{
    QFETCH(QString, tab);
    QFETCH(QString, button);
    QFETCH(QString, param);
    QFETCH(float, sent);
    showAdvTab(tab);
    QRadioButton* b = nullptr;
    // Several radio buttons can share an object name across the advanced pages; only the one on
    // the shown tab is visible, so it is the one clicked.
    for (QRadioButton* r : m_w->advPage()->findChildren<QRadioButton*>(button))
        if (r->isVisible())
            b = r;
    QVERIFY(b);
    // An already checked button would not change on a click and would send nothing, so it must
    // start unchecked.
    QVERIFY(!b->isChecked());
    m_sim.clearReceived();
    clickRadio(b);
    expectWrites(m_sim, {{param, sent}}, kTypeInt32);
    QVERIFY(b->isChecked());
}

void TstE2eAdvPages::voltageCalibrationCommand()
{
    showAdvTab(QStringLiteral("label_protect"));
    auto* e = child<QLineEdit>(m_w->advPage()->m_protectDlg, QStringLiteral("lineEdit_calibration"));
    m_sim.clearReceived();
    // The typed voltage goes out as a command, not as a parameter write.
    typeEntry(e, QStringLiteral("48.5"));
    QVERIFY(m_sim.waitFor(
        [](const QList<SimReceivedFrame>& frames) {
            for (const SimReceivedFrame& f : frames)
                if (f.msgId == LinkProtocol::MSG_COMMAND_LONG && f.payload.size() >= 33
                    && qFromLittleEndian<quint16>(reinterpret_cast<const uchar*>(f.payload.constData() + 28)) == 241
                    && f32At(f.payload, 20) == 3.0f && f32At(f.payload, 24) == 48.5f)
                    return true;
            return false;
        },
        3000));
    // The calibration must not also write any parameter.
    QVERIFY(paramSets(m_sim.received()).isEmpty());
    // The controller now reads the measured voltage.
    QTRY_VERIFY_WITH_TIMEOUT(
        child<QLabel>(m_w->advPage()->m_protectDlg, QStringLiteral("label_currentVlot_v"))->text().startsWith("48."),
        4000);
}

void TstE2eAdvPages::functionMovesToAFreeChannel()
{
    showAdvTab(QStringLiteral("label_pump"));
    AdvWidget* a = m_w->advPage();
    auto* combo = child<QComboBox>(a->m_pumpDlg, QStringLiteral("comboBox_pumpControl"));
    QCOMPARE(combo->currentText(), QString("CH9"));
    m_sim.clearReceived();
    // In these combos index k names CH(k + 5): index 6 is CH11 here and index 2 is CH7 in
    // takenChannelIsRefused, as the check on CH11 below confirms.
    choose(combo, 6); // CH11, free
    // Order matters: CH11_OPT gets the pump function 31 first, then CH9_OPT is cleared to 0.
    // expectWrites compares in order and waits until the last name, CH9_OPT, has arrived.
    expectWrites(m_sim, {{"CH11_OPT", 31.0f}, {"CH9_OPT", 0.0f}}, kTypeInt32);
    // The monitor labels follow the controller's answers, not the combo, so they are awaited.
    QTRY_COMPARE(child<QLabel>(a, QStringLiteral("label_a_ch11"))->text(), QString("水泵控制"));
    QTRY_COMPARE(child<QLabel>(a, QStringLiteral("label_a_ch9"))->text(), QString("-"));
    QCOMPARE(combo->currentText(), QString("CH11"));
    // Moving a function to a free channel raises no notice.
    QVERIFY(m_notices.isEmpty());
}

void TstE2eAdvPages::takenChannelIsRefused()
{
    showAdvTab(QStringLiteral("label_protect"));
    auto* combo = child<QComboBox>(m_w->advPage()->m_protectDlg, QStringLiteral("comboBox_return"));
    QCOMPARE(combo->currentText(), QString("CH6"));
    m_sim.clearReceived();
    // Picking a channel that already carries a function must raise a notice and write nothing.
    choose(combo, 2); // CH7 carries AB record
    QTRY_COMPARE(m_notices.size(), 1);
    QCOMPARE(m_notices.at(0).title, QString("通道重复"));
    QCOMPARE(m_notices.at(0).text, QString("请在通道监测界面查看通道使用的情况再进行设置"));
    QCOMPARE(combo->currentText(), QString("CH6")); // put back, marked as refused
    // After the refusal the combo is back on CH6 and carries the refused style.
    QVERIFY(PageStyle::isRefused(combo));
    // With an empty list, expectWrites returns from its wait at once, then after its 150 ms pause
    // checks that no PARAM_SET arrived.
    expectWrites(m_sim, {}, kTypeInt32);
    // The expected notice is cleared so cleanupTestCase's empty check still passes.
    m_notices.clear();
}

// Each relay of the container, fired with a value, reaches the controller as
// its parameter, type and scaled value (the relay table, row by row).
void TstE2eAdvPages::everyRelayReachesItsParameter_data()
{
    QTest::addColumn<bool>("fromBase"); // the basic-settings container's signal of the same name
    QTest::addColumn<QString>("signal");
    QTest::addColumn<QVariant>("arg");
    QTest::addColumn<QString>("param");
    QTest::addColumn<float>("value");
    QTest::addColumn<int>("type");
    // Integer relays: the sent value is the argument as a float, typed INT32.
    const auto i = [](const char* sig, int v, const char* param) {
        QTest::newRow(sig) << false << sig << QVariant(v) << param << float(v) << kTypeInt32;
    };
    // Float relays: stored is the value the controller must hold after scaling, e.g. RTL_ALT 20.5
    // m becomes 2050 and LAND_SPEED 0.75 becomes 75.
    const auto f = [](const char* sig, float v, const char* param, float stored) {
        QTest::newRow(sig) << false << sig << QVariant(v) << param << stored << kTypeReal32;
    };
    i("signal_cRoll", 111, "GAIN_CONTROL_RP");
    i("signal_cYaw", 112, "GAIN_CONTROL_YAW");
    i("signal_cVertical", 113, "GAIN_CONTROL_THR");
    i("signal_setFlyGain", 114, "GAIN_CONTROL_TKO");
    i("signal_setAirlineGain", 115, "GAIN_CONTROL_WP");
    i("signal_setSca", 116, "GAIN_CONTROL_SCA");
    i("signal_setDriven", 117, "GAIN_CONTROL_MOV");
    i("signal_brakeRateValue", 118, "GAIN_CONTROL_BRA");
    i("signal_setSpeedGainH", 119, "GAIN_VEL_XY");
    i("signal_setSpeedGainV", 120, "GAIN_VEL_Z");
    i("signal_setSensitiveGain", 7, "GAIN_SEN_ATT");
    i("signal_setModel", 1, "NAV_IMU_SOURCE");
    i("signal_setPerformance", 3, "GAIN_PERFORMANCE");
    i("signal_setProtectAction", 8, "FS_BATT_ENABLE");
    f("signal_setFristVlot", 46.5f, "FS_BATT_WARNING", 46.5f);
    f("signal_setSecondVlot", 43.25f, "FS_BATT_VOLTAGE", 43.25f);
    f("signal_setRtlAlt", 20.5f, "RTL_ALT", 2050.0f);
    f("signal_setLandSpeed", 0.75f, "LAND_SPEED", 75.0f);
    i("signal_setPmuAction", 4, "FS_PMU_ENABLE");
    i("signal_setPumpTpye", 1, "SPRAY_PUMP_TYPE");
    i("signal_setLiquidType", 0, "LIQUID_TYPE");
    i("signal_setLiquidProtect", 7, "FS_LIQ_ENABLE");
    f("signal_setABDistance", 6.5f, "ABPOINT_DIS", 650.0f);
    f("signal_setABSpeed", 3.25f, "ABPOINT_SPEED", 325.0f);
    i("signal_setULineSta", 0, "WPNAV_ENABLE_U");
    i("signal_setFenceType", 1, "FENCE_TYPE");
    f("signal_setFenceAlt", 55.5f, "FENCE_ALT_MAX", 55.5f);
    f("signal_setFenceRadius", 777.0f, "FENCE_RADIUS", 777.0f);
    i("signal_setFenceAction", 3, "FENCE_ACTION");
    f("signal_setRtkAngel", -45.5f, "RTK_ANTI_DEG", -45.5f);
    f("signal_setGpsXValue", 10.5f, "NAV_GPS3_POS_X", 10.5f);
    f("signal_setGpsYValue", -20.25f, "NAV_GPS3_POS_Y", -20.25f);
    f("signal_setGpsZValue", 30.0f, "NAV_GPS3_POS_Z", 30.0f);
    // The basic-settings signal of the same name reaches GAIN_BASIC_THR, not GAIN_VEL_Z, so the
    // row is named apart from the advanced row.
    QTest::newRow("basic signal_setSpeedGainV") << true << "signal_setSpeedGainV" << QVariant(121)
                                               << "GAIN_BASIC_THR" << 121.0f << kTypeInt32;
}

void TstE2eAdvPages::everyRelayReachesItsParameter()
{
    QFETCH(bool, fromBase);
    QFETCH(QString, signal);
    QFETCH(QVariant, arg);
    QFETCH(QString, param);
    QFETCH(float, value);
    QFETCH(int, type);
    // The cast gives both branches of the conditional one pointer type, since the two pages are
    // different classes.
    QObject* sender = fromBase ? static_cast<QObject*>(m_w->basePage()) : m_w->advPage();
    m_sim.clearReceived();
    // invokeMethod takes the member name as a plain char string.
    const QByteArray name = signal.toLatin1();
    // A QVariant built from a float reports QMetaType::Float, so each row's argument type selects
    // the Q_ARG type. The call returns false when no signal of that name takes that argument type.
    const bool ok = arg.userType() == QMetaType::Float
                        ? QMetaObject::invokeMethod(sender, name.constData(), Q_ARG(float, arg.toFloat()))
                        : QMetaObject::invokeMethod(sender, name.constData(), Q_ARG(int, arg.toInt()));
    QVERIFY(ok);
    // The relay must turn the emitted signal into exactly one PARAM_SET of this parameter, value
    // and type.
    expectWrites(m_sim, {{param, value}}, type);
}

QTEST_MAIN(TstE2eAdvPages)
#include "tst_e2e_advpages.moc"
