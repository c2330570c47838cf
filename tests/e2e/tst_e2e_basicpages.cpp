// The basic-settings pages end to end: the application's central widget
// connects through a real link worker to the simulated controller on a
// pseudo-terminal; each case works a page as a user would (typing, clicking)
// and checks what the controller received and what the page shows after the
// controller's answer. One connection serves every case.

#include <QtTest>

#include "BaseWidget.h"
#include "E2eTestUtil.h"
#include "FcNotice.h"
#include "FcSettings.h"
#include "FcSimulator.h"
#include "InitWidget.h"
#include "LinkProtocol.h"
#include "OverviewWidget.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtEndian>
#include <cstring>

using namespace E2e;


// One connected window serves every case in declared order. The simulator keeps each written
// parameter, so pagesShowTheControllersValues runs first, while it still holds its defaults.
// frameChoiceDrivesMotorTest clicks X6 again after clickReachesController has already chosen it,
// and still expects both writes.
class TstE2eBasicPages : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void pagesShowTheControllersValues_data();
    void pagesShowTheControllersValues();
    void typedEntryReachesController_data();
    void typedEntryReachesController();
    void clickReachesController_data();
    void clickReachesController();
    void comboChoiceReachesController_data();
    void comboChoiceReachesController();
    void frameChoiceDrivesMotorTest();
    void levelCalibrationRunsToSuccess();

private:
    void showBasicTab(const QString& tabLabel);

    QTemporaryDir m_settingsDir;
    FcSimulator m_sim;
    InitWidget* m_w = nullptr;
    QList<FcNotice::Record> m_notices;
};

void TstE2eBasicPages::initTestCase()
{
    // IniFormat user-scope settings go into the temporary directory, so no saved settings carry
    // over between runs.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settingsDir.path());
    // Questions are answered No, and every notice is recorded; cleanupTestCase fails when any
    // notice was raised.
    recordNotices(&m_notices, FcNotice::Answer::No);
    // The shorter simulated calibration step lets levelCalibrationRunsToSuccess finish within its
    // 6 s wait.
    m_sim.setCalibrationStepMs(50);
    QVERIFY(m_sim.start());
    m_w = new InitWidget;
    QVERIFY(connectToSim(m_w, m_sim));
    // Right after connecting, the central widget shows the overview, page 1.
    QCOMPARE(m_w->currentPage(), 1); // the overview
    // ANGLE_MAX 2500 centidegrees shown as "25.00" means read answers have reached the basic page.
    // The pause lets the rest arrive before a case clears the received frames.
    QTRY_COMPARE(child<QLineEdit>(m_w->basePage(), QStringLiteral("lineEdit_maxAngel"))->text(),
                 QStringLiteral("25.00"));
    QTest::qWait(300);
}

void TstE2eBasicPages::cleanupTestCase()
{
    // value(0) yields an empty record on an empty list, so the message can be built either way.
    QVERIFY2(m_notices.isEmpty(), qPrintable(m_notices.value(0).text));
    tearDown(m_w, m_sim);
}

void TstE2eBasicPages::showBasicTab(const QString& tabLabel)
{
    // The basic view button is clicked on every call, since a case may have left another page
    // showing; page 2 is the basic view.
    QTest::mouseClick(child<QPushButton>(m_w, QStringLiteral("pushButton_baseView")), Qt::LeftButton);
    QTRY_COMPARE(m_w->currentPage(), 2);
    auto* tab = child<QLabel>(m_w->basePage(), tabLabel);
    QTest::mouseClick(tab, Qt::LeftButton);
    // The tab counts as selected once its text turns (55, 146, 200), so the page has switched
    // before widgets are looked up.
    QTRY_VERIFY(tab->palette().color(QPalette::WindowText) == QColor(55, 146, 200));
}



void TstE2eBasicPages::pagesShowTheControllersValues_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("shown");
    // The simulated controller's stored values, scaled for display.
    QTest::newRow("climb speed 300 cm/s") << "lineEdit_maxUpSpeed" << "3.00";
    QTest::newRow("descent speed 200 cm/s") << "lineEdit_maxDownSpeed" << "2.00";
    QTest::newRow("horizontal speed 700 cm/s") << "lineEdit_maxHspeed" << "7.00";
    QTest::newRow("tilt 2500 centidegrees") << "lineEdit_maxAngel" << "25.00";
    QTest::newRow("imu x 0.05 cm") << "lineEdit_imu_x" << "0.1";
    QTest::newRow("imu z -0.02 cm, no sign on zero") << "lineEdit_imu_z" << "0.0";
    QTest::newRow("dead zone 50 tenths") << "lineEdit_thr" << "5";
    QTest::newRow("roll correction") << "lineEdit_roll_corr" << "100";
    QTest::newRow("vertical gain") << "lineEdit_speedGain" << "100";
}

void TstE2eBasicPages::pagesShowTheControllersValues()
{
    QFETCH(QString, edit);
    QFETCH(QString, shown);
    // All these fields live on the basic page, so no tab is opened; the check reads text and
    // colour only.
    auto* e = child<QLineEdit>(m_w->basePage(), edit);
    QCOMPARE(e->text(), shown);
    // The value colour marks text taken from the controller, as against the error colour of a
    // refusal.
    QCOMPARE(textColour(e), kValueColour);
}

void TstE2eBasicPages::typedEntryReachesController_data()
{
    QTest::addColumn<QString>("tab");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("invalid");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("param");
    QTest::addColumn<float>("sent");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("shown");

    // Metres per second go out as centimetres per second: 2.5 becomes PILOT_VELZ_UP 250, shown as
    // "2.50".
    QTest::newRow("climb speed") << "label_config" << "lineEdit_maxUpSpeed" << "10.01" << "2.5"
                                 << "PILOT_VELZ_UP" << 250.0f << kTypeReal32 << "2.50";
    QTest::newRow("descent speed") << "label_config" << "lineEdit_maxDownSpeed" << "0" << "1.5"
                                   << "PILOT_VELZ_DOWN" << 150.0f << kTypeReal32 << "1.50";
    QTest::newRow("horizontal speed") << "label_config" << "lineEdit_maxHspeed" << "10.5" << "8"
                                      << "WPNAV_LOIT_SPEED" << 800.0f << kTypeReal32 << "8.00";
    // Degrees go out as centidegrees: 20 becomes ANGLE_MAX 2000.
    QTest::newRow("tilt") << "label_config" << "lineEdit_maxAngel" << "abc" << "20"
                          << "ANGLE_MAX" << 2000.0f << kTypeReal32 << "20.00";
    // An emptied field counts as refused too; typeEntry deletes the selection instead of typing.
    QTest::newRow("tilt emptied") << "label_config" << "lineEdit_maxAngel" << "" << "22"
                                  << "ANGLE_MAX" << 2200.0f << kTypeReal32 << "22.00";
    QTest::newRow("imu position x") << "label_install" << "lineEdit_imu_x" << "200.5" << "12.5"
                                    << "NAV_IMU_POS_X" << 12.5f << kTypeReal32 << "12.5";
    QTest::newRow("imu position z") << "label_install" << "lineEdit_imu_z" << "abc" << "-3"
                                    << "NAV_IMU_POS_Z" << -3.0f << kTypeReal32 << "-3.0";
    // The dead zone goes out in tenths: 7 becomes THR_DZ 70, typed INT32.
    QTest::newRow("throttle dead zone") << "label_rc" << "lineEdit_thr" << "2.5" << "7"
                                        << "THR_DZ" << 70.0f << kTypeInt32 << "7";
    QTest::newRow("roll correction") << "label_motor" << "lineEdit_roll_corr" << "201" << "120"
                                     << "GAIN_BASIC_R_PI" << 120.0f << kTypeInt32 << "120";
    // 150.7 is accepted but cut to 150 before sending and shown as "150".
    QTest::newRow("yaw gain cut to whole") << "label_motor" << "lineEdit_yaw" << "0.9" << "150.7"
                                           << "GAIN_BASIC_YAW" << 150.0f << kTypeInt32 << "150";
}

void TstE2eBasicPages::typedEntryReachesController()
{
    QFETCH(QString, tab);
    QFETCH(QString, edit);
    QFETCH(QString, invalid);
    QFETCH(QString, typed);
    QFETCH(QString, param);
    QFETCH(float, sent);
    QFETCH(int, type);
    QFETCH(QString, shown);

    showBasicTab(tab);
    auto* e = child<QLineEdit>(m_w->basePage(), edit);
    QVERIFY(e->isVisible());
    // Only frames from this case count.
    m_sim.clearReceived();

    // Refused: red, focus given up, nothing on the link, and the field shows
    // the controller's value again.
    const QString controllers = e->text();
    // A non-empty starting text makes the restore check below meaningful; an empty one would match
    // an emptied field.
    QVERIFY(!controllers.isEmpty());
    typeEntry(e, invalid);
    QVERIFY(!e->hasFocus());
    QCOMPARE(e->text(), controllers);
    QCOMPARE(textColour(e), kErrorColour);

    // Accepted: sent once, shown as the controller answers.
    typeEntry(e, typed);
    // Acceptance also gives up focus.
    QVERIFY(!e->hasFocus());
    // Exactly one PARAM_SET must arrive, and the simulator must now hold the value.
    expectWrites(m_sim, {{param, sent}}, type);
    // The field shows the controller's echo, so the text is awaited.
    QTRY_COMPARE(e->text(), shown);
    QTRY_COMPARE(textColour(e), kValueColour);
}

void TstE2eBasicPages::clickReachesController_data()
{
    QTest::addColumn<QString>("tab");
    QTest::addColumn<QString>("button");
    QTest::addColumn<Expected>("writes");
    QTest::addColumn<QString>("overviewLabel");
    QTest::addColumn<QString>("overviewText");

    // A frame button writes two parameters in this order, FRAME then SHAPE; the overview then
    // names the frame.
    QTest::newRow("frame X6") << "label_frame" << "pushButton_6x"
                              << Expected{{"FRAME", 1.0f}, {"SHAPE", 3.0f}} << "label_frame_v" << "X6";
    QTest::newRow("imu faces right") << "label_install" << "pushButton_imu_right"
                                     << Expected{{"NAV_IMU_ORIENT", 2.0f}} << "label_imu_dir_v" << "向右";
    QTest::newRow("gnss faces left") << "label_install" << "pushButton_gps_left"
                                     << Expected{{"NAV_COMP_ORIENT", 6.0f}} << "label_gps_dir_v" << "向左";
    // An empty overview label means the row checks no overview text.
    QTest::newRow("idle speed medium") << "label_motor" << "radioButton_fast"
                                       << Expected{{"MOT_SPIN_ARMED", 130.0f}} << "" << "";
    QTest::newRow("radio loss lands") << "label_rc" << "radioButton_autoLand"
                                      << Expected{{"FS_THR_ENABLE", 3.0f}} << "label_outOfControl_v"
                                      << "自动降落";
    QTest::newRow("continue on radio loss") << "label_rc" << "radioButton_open"
                                            << Expected{{"RC_FS_CONTINUE", 1.0f}} << "" << "";
}

void TstE2eBasicPages::clickReachesController()
{
    QFETCH(QString, tab);
    QFETCH(QString, button);
    QFETCH(Expected, writes);
    QFETCH(QString, overviewLabel);
    QFETCH(QString, overviewText);

    showBasicTab(tab);
    auto* b = child<QAbstractButton>(m_w->basePage(), button);
    QVERIFY(b->isVisible());
    m_sim.clearReceived();
    // A radio button must start unchecked and is clicked on its indicator; other buttons get a
    // plain click.
    if (auto* radio = qobject_cast<QRadioButton*>(b)) {
        QVERIFY(!radio->isChecked());
        clickRadio(radio);
    } else {
        QTest::mouseClick(b, Qt::LeftButton);
    }
    // Every button here writes INT32 values.
    expectWrites(m_sim, writes, kTypeInt32);

    // After the controller's answer the page still shows the choice.
    if (qobject_cast<QRadioButton*>(b))
        QVERIFY(b->isChecked());
    else
        QVERIFY2(b->styleSheet().contains(QLatin1String("_clicked.png")), qPrintable(b->styleSheet()));
    // Overview labels change only after the controller answers, hence QTRY.
    if (!overviewLabel.isEmpty())
        QTRY_COMPARE(child<QLabel>(m_w->overviewPage(), overviewLabel)->text(), overviewText);
}

void TstE2eBasicPages::comboChoiceReachesController_data()
{
    QTest::addColumn<QString>("combo");
    QTest::addColumn<int>("index");
    QTest::addColumn<Expected>("writes");
    QTest::addColumn<QString>("overviewLabel");
    QTest::addColumn<QString>("overviewText");

    // The second row writes two flight-mode parameters with the same value for one switch
    // position.
    QTest::newRow("radio type SBUS") << "comboBox_rc_type" << 1 << Expected{{"RC_TYPE", 3.0f}}
                                     << "label_rc_type_v" << "SBUS";
    // Switch position 1 to manual operation: both parameters of the position.
    QTest::newRow("flight mode 1 manual") << "comboBox_frist" << 1
                                          << Expected{{"FLTMODE1", 5.0f}, {"FLTMODE2", 5.0f}} << ""
                                          << "";
}

void TstE2eBasicPages::comboChoiceReachesController()
{
    QFETCH(QString, combo);
    QFETCH(int, index);
    QFETCH(Expected, writes);
    QFETCH(QString, overviewLabel);
    QFETCH(QString, overviewText);

    showBasicTab(QStringLiteral("label_rc"));
    auto* c = child<QComboBox>(m_w->basePage(), combo);
    // The combo must sit one item above the target, because a single Down key moves it by exactly
    // one.
    QCOMPARE(c->currentIndex(), index - 1);
    m_sim.clearReceived();
    // The key goes to the closed combo and moves its selection as a user's key would.
    QTest::keyClick(c, Qt::Key_Down);
    QCOMPARE(c->currentIndex(), index);
    // One write: the controller's answer shows the same index and sends nothing more.
    expectWrites(m_sim, writes, kTypeInt32);
    // The controller's echo must leave the index where the user put it.
    QCOMPARE(c->currentIndex(), index);
    if (!overviewLabel.isEmpty())
        QTRY_COMPARE(child<QLabel>(m_w->overviewPage(), overviewLabel)->text(), overviewText);
}

void TstE2eBasicPages::frameChoiceDrivesMotorTest()
{
    // An X6 chosen on the frame page: six motor buttons on the power page.
    showBasicTab(QStringLiteral("label_frame"));
    m_sim.clearReceived();
    // Clicking X6 again still sends both frame parameters even though they already hold these
    // values.
    QTest::mouseClick(child<QPushButton>(m_w->basePage(), QStringLiteral("pushButton_6x")), Qt::LeftButton);
    expectWrites(m_sim, {{"FRAME", 1.0f}, {"SHAPE", 3.0f}}, kTypeInt32);
    QTRY_COMPARE(child<QLabel>(m_w->overviewPage(), QStringLiteral("label_frame_v"))->text(), QStringLiteral("X6"));
    showBasicTab(QStringLiteral("label_motor"));
    // With six motors, the sixth motor button is shown and the seventh hidden.
    QVERIFY(child<QPushButton>(m_w->basePage(), QStringLiteral("pushButton_m6"))->isVisible());
    QVERIFY(!child<QPushButton>(m_w->basePage(), QStringLiteral("pushButton_m7"))->isVisible());

    m_sim.clearReceived();
    // A motor button sends a command rather than writing a parameter.
    QTest::mouseClick(child<QPushButton>(m_w->basePage(), QStringLiteral("pushButton_m3")), Qt::LeftButton);
    // The payload must hold at least 33 bytes; the 16-bit command number at byte 28 must be 209
    // and the float at byte 0 must be 3, the clicked motor's number.
    QVERIFY(m_sim.waitFor(
        [](const QList<SimReceivedFrame>& frames) {
            for (const SimReceivedFrame& f : frames)
                if (f.msgId == LinkProtocol::MSG_COMMAND_LONG && f.payload.size() >= 33
                    && qFromLittleEndian<quint16>(reinterpret_cast<const uchar*>(f.payload.constData() + 28)) == 209
                    && f32At(f.payload, 0) == 3.0f)
                    return true;
            return false;
        },
        3000));
    // The motor test must write no parameter.
    QVERIFY(paramSets(m_sim.received()).isEmpty());
}

void TstE2eBasicPages::levelCalibrationRunsToSuccess()
{
    showBasicTab(QStringLiteral("label_sensor"));
    m_sim.clearReceived();
    QTest::mouseClick(child<QPushButton>(m_w->basePage(), QStringLiteral("pushButton_imu")), Qt::LeftButton);
    auto* prompt = child<QLabel>(m_w->basePage(), QStringLiteral("label_imu_des"));
    // The prompt appears as soon as the button is clicked, before the countdown.
    QCOMPARE(prompt->text(), QStringLiteral("请把飞控正面朝上水平放置"));
    // After the two-second countdown the controller is told to calibrate and
    // reports its progress in status texts.
    QTRY_COMPARE_WITH_TIMEOUT(prompt->text(), QStringLiteral("校准成功"), 6000);
    // The only parameter written along the way is INS_CAL_TYPE 1, typed INT32 (6), in the
    // name=value/type form of describe.
    const QList<ParamSet> sets = paramSets(m_sim.received());
    QCOMPARE(describe(sets), QStringList{QStringLiteral("INS_CAL_TYPE=1/6")});
}

QTEST_MAIN(TstE2eBasicPages)
#include "tst_e2e_basicpages.moc"
