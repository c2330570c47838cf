// The overview, the basic-settings container and its six pages, standalone.

#include "BaseWidget.h"
#include "Base_configDlg.h"
#include "Base_frameDlg.h"
#include "Base_installDlg.h"
#include "Base_motorDlg.h"
#include "Base_rcDlg.h"
#include "Base_sensorDlg.h"
#include "OverviewWidget.h"
#include "PageStyle.h"
#include "PictureButtonGroup.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QStackedWidget>
#include <QTimer>
#include <QtTest>

namespace {
// Tests the frame, flight-limit, installation, radio, power and sensor pages, the overview page
// and the container that stacks six pages, each built standalone under Qt Test. Most tests take
// one of two directions. In one, they feed controller values through the display and set methods
// and check the widget text, colour, check state or style sheet. In the other, they act as the
// user with presses, clicks and a finished edit, and count the outgoing signals with QSignalSpy.
// The helpers below find widgets by object name and stop the run on a missing name, so a renamed
// widget fails loudly. The kFrames table serves both the frame page and the overview, where a
// FRAME value, then SHAPE, then displayFrame() must be called in that order.
template <class T = QWidget>
T* child(QObject* page, const char* name)
{
    // findChild searches all descendants by object name, so the name alone must pick out one
    // widget. The first match is returned.
    T* w = page->findChild<T*>(QLatin1String(name));
    if (!w)
        qFatal("no child %s", name);
    return w;
}
// Reads a label's text. The cast to QLabel fails fatally if the named child exists but is of
// another type.
QString text(QObject* page, const char* name) { return child<QLabel>(page, name)->text(); }
// Line edits draw their text with the Text role. The error, value and default colours are compared
// on the Active group, because the widget under test may never be shown or focused.
QColor textColor(QWidget* w) { return w->palette().color(QPalette::Active, QPalette::Text); }
// Labels draw with WindowText rather than Text, so label colours are checked on this role.
QColor windowText(QWidget* w) { return w->palette().color(QPalette::Active, QPalette::WindowText); }

// Types text into an edit and finishes the entry as Return would.
void enter(QObject* page, const char* editName, const QString& value)
{
    // setText alone does not emit editingFinished, which needs focus and Return. The explicit emit
    // below is what triggers the page's validation.
    auto* e = child<QLineEdit>(page, editName);
    e->setText(value);
    emit e->editingFinished();
}

// One frame type as the frame page and the overview see it. It holds the button's object name, the
// name the frame page emits and the power page accepts, the controller's SHAPE and FRAME values,
// and the caption the overview shows.
struct FrameRow {
    const char* button;
    const char* name;
    int shape;
    int frame;
    const char* label;
};
// Nine rows whose (shape, frame) pairs are all distinct, so each pair selects a single button. A
// pair not in this list, such as (5, 3) or (4, 1), is expected to select nothing.
const FrameRow kFrames[] = {
    {"pushButton_4x", "x4", 1, 1, "X4"},        {"pushButton_4plus", "+4", 1, 0, "+4"},
    {"pushButton_6x", "x6", 3, 1, "X6"},        {"pushButton_6plus", "+6", 3, 0, "+6"},
    {"pushButton_y6plus", "y6", 4, 0, "Y6"},    {"pushButton_y3plus", "y3", 4, 10, "Y3"},
    {"pushButton_x8", "x8", 5, 1, "X8"},        {"pushButton_8plus", "+8", 5, 0, "+8"},
    {"pushButton_x48", "x48", 5, 2, "X48"},
};
} // namespace

class TestBasicPages : public QObject {
    Q_OBJECT
private slots:
    void framePageBothWays();
    void framePageUnlistedPairs();
    void configPage_data();
    void configPage();
    void configPageDisplayScaling();
    void installPage();
    void codeButtonsSendTheirCodes_data();
    void codeButtonsSendTheirCodes();
    void radioPageSendsOnlyTheUsersChoice();
    void radioPageDeadZone_data();
    void radioPageDeadZone();
    void radioPageChannelsAndBadges();
    void radioPageCalibration_data();
    void radioPageCalibration();
    void radioPageCalibrationFailures();
    void radioPageCalibrationCancelled();
    void motorPageGains_data();
    void motorPageGains();
    void motorPageFramesAndIdle();
    void sensorPageValues();
    void sensorPageHealth();
    void sensorPageEveryHealthCode();
    void sensorPageStatusText_data();
    void sensorPageStatusText();
    void sensorPageCalibrations();
    void overviewStatus();
    void overviewParameters();
    void overviewJumps_data();
    void overviewJumps();
    void containerTabsAndRelays();
};

// ---------------------------------------------------------------- frame page

void TestBasicPages::framePageBothWays()
{
    // A fresh page per test, so the selection state and the stored pair start at their defaults.
    Base_frameDlg page;
    QSignalSpy select(&page, &Base_frameDlg::signal_selectFrame);
    QSignalSpy set(&page, &Base_frameDlg::signal_setFrame);
    for (const FrameRow& r : kFrames) {
        // Controller to page: FRAME then SHAPE select the button, no write-back.
        select.clear();
        // The FRAME value is stored first and SHAPE after it. Only displayFrame() turns the stored
        // pair into a selection.
        page.setFrameValue(r.frame);
        page.setShapeValue(r.shape);
        page.displayFrame();
        // A displayed pair must announce the frame name once, so other pages can follow it,
        // without sending the pair back to the controller.
        QCOMPARE(select.count(), 1);
        QCOMPARE(select.at(0).at(0).toString(), QString(r.name));
        QCOMPARE(set.count(), 0);
        // The selected button is marked by a style sheet that names a "_clicked" image, not by a
        // checked state.
        QVERIFY(child(&page, r.button)->styleSheet().contains("Plus_clicked.png"));
    }
    // Page to controller: a press sends the name and then the pair, every time.
    QList<QString> order;
    // The two lambdas record the order in which the signals arrive. The spies alone count each
    // signal separately and cannot show which came first.
    connect(&page, &Base_frameDlg::signal_selectFrame, this, [&] { order << "select"; });
    connect(&page, &Base_frameDlg::signal_setFrame, this, [&] { order << "set"; });
    for (const FrameRow& r : kFrames) {
        select.clear();
        set.clear();
        QTest::mousePress(child(&page, r.button), Qt::LeftButton);
        // Pressing the already selected button again must still send the pair, so the user can
        // repeat a write. Two presses therefore give two setFrame entries.
        QTest::mousePress(child(&page, r.button), Qt::LeftButton);
        QCOMPARE(set.count(), 2);
        QCOMPARE(set.at(0).at(0).toInt(), r.shape);
        QCOMPARE(set.at(0).at(1).toInt(), r.frame);
        // Index 1 is the second press's selectFrame, which repeats the name like the first.
        QCOMPARE(select.at(1).at(0).toString(), QString(r.name));
        int selected = 0;
        for (const FrameRow& o : kFrames)
            selected += child(&page, o.button)->styleSheet().contains("_clicked") ? 1 : 0;
        // After each press exactly one of the nine buttons may carry a "_clicked" sheet. Any
        // leftover mark from the previous row would raise the count to 2.
        QCOMPARE(selected, 1);
    }
    // Only the first two entries are compared. The rest repeat the same select-then-set pattern
    // for each later press.
    QCOMPARE(order.mid(0, 2), (QList<QString>{"select", "set"}));
}

void TestBasicPages::framePageUnlistedPairs()
{
    Base_frameDlg page;
    QSignalSpy select(&page, &Base_frameDlg::signal_selectFrame);
    // Until the first display nothing is selected although the stored pair is (1, 0).
    QCOMPARE(page.selectedFrame(), -1);
    page.setFrameValue(2);
    page.setShapeValue(5);
    page.displayFrame();
    // For (shape 5, frame 2) the page reports 8, the position the x48 row holds in kFrames.
    QCOMPARE(page.selectedFrame(), 8);
    page.setFrameValue(3); // FRAME alone changes nothing on screen
    QCOMPARE(page.selectedFrame(), 8);
    page.setShapeValue(5);
    // The stored pair is now (shape 5, frame 3), which matches no row.
    page.displayFrame(); // (5, 3) is unlisted: cleared, nothing emitted
    QCOMPARE(page.selectedFrame(), -1);
    // The count is still the single emission from the x48 display, because clearing the selection
    // announces nothing.
    QCOMPARE(select.count(), 1);
    page.setShapeValue(2);
    // (shape 2, frame 3) matches no row either, so the selection stays cleared and nothing more is
    // sent.
    page.displayFrame();
    QCOMPARE(page.selectedFrame(), -1);
    QCOMPARE(select.count(), 1);
}

// ---------------------------------------------------------------- flight limits

void TestBasicPages::configPage_data()
{
    // Each row names the edit, the typed text, whether one signal must leave, and the value it
    // must carry in the shown unit.
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("sent");
    QTest::addColumn<float>("value");
    const char* up = "lineEdit_maxUpSpeed";
    const char* down = "lineEdit_maxDownSpeed";
    const char* h = "lineEdit_maxHspeed";
    const char* a = "lineEdit_maxAngel";
    // Climb accepts 0.01 to 10. The rows probe both ends and one step past each.
    QTest::newRow("climb 10") << up << "10" << true << 10.0f;
    QTest::newRow("climb 2.5") << up << "2.5" << true << 2.5f;
    QTest::newRow("climb 0.01") << up << "0.01" << true << 0.01f;
    QTest::newRow("climb 10.01") << up << "10.01" << false << 0.0f;
    QTest::newRow("climb 0") << up << "0" << false << 0.0f;
    // Descent accepts up to 5, and 0 is refused.
    QTest::newRow("descent 5") << down << "5" << true << 5.0f;
    QTest::newRow("descent 0.5") << down << "0.5" << true << 0.5f;
    QTest::newRow("descent 5.5") << down << "5.5" << false << 0.0f;
    QTest::newRow("descent 0") << down << "0" << false << 0.0f;
    // Horizontal speed accepts 2 to 10, so 1.99 falls just under the floor.
    QTest::newRow("horizontal 2") << h << "2" << true << 2.0f;
    QTest::newRow("horizontal 10") << h << "10" << true << 10.0f;
    QTest::newRow("horizontal 1.99") << h << "1.99" << false << 0.0f;
    QTest::newRow("horizontal 10.5") << h << "10.5" << false << 0.0f;
    // Tilt accepts 10 to 30. Empty and non-numeric text are refused like out-of-range numbers.
    QTest::newRow("tilt 10") << a << "10" << true << 10.0f;
    QTest::newRow("tilt 30") << a << "30" << true << 30.0f;
    QTest::newRow("tilt 9.9") << a << "9.9" << false << 0.0f;
    QTest::newRow("tilt 31") << a << "31" << false << 0.0f;
    QTest::newRow("tilt empty") << a << "" << false << 0.0f;
    QTest::newRow("tilt letters") << a << "abc" << false << 0.0f;
}

void TestBasicPages::configPage()
{
    QFETCH(QString, edit);
    QFETCH(QString, typed);
    QFETCH(bool, sent);
    QFETCH(float, value);
    Base_configDlg page;
    QSignalSpy up(&page, &Base_configDlg::signal_velzUpValue);
    QSignalSpy down(&page, &Base_configDlg::signal_velzDownValue);
    QSignalSpy h(&page, &Base_configDlg::signal_loitSpeedValue);
    QSignalSpy a(&page, &Base_configDlg::signal_angelMaxValue);
    // Picks the spy that matches the edit's object name. The order of the checks matters: "Up" and
    // "Down" are tested before "Hspeed", and the tilt edit falls through to the last spy.
    QSignalSpy* spy = edit.contains("Up") ? &up : edit.contains("Down") ? &down
                    : edit.contains("Hspeed") ? &h : &a;
    const QByteArray name = edit.toLatin1();
    enter(&page, name.constData(), typed);
    // All four spies together must see exactly one emission for an accepted entry and none for a
    // refused one, so no edit may trigger another edit's signal.
    QCOMPARE(up.count() + down.count() + h.count() + a.count(), sent ? 1 : 0);
    if (sent) // in the shown unit: the worker multiplies by 100
        QCOMPARE(spy->at(0).at(0).toFloat(), value);
    // An accepted entry shows in the application's normal text colour, not the value colour the
    // page uses for controller values. A refused entry turns the error colour.
    QCOMPARE(textColor(child(&page, name.constData())),
             sent ? QApplication::palette().color(QPalette::Active, QPalette::Text)
                  : PageStyle::errorColor());
    // Refused text is left in the edit, so the user can correct it rather than retype it.
    QCOMPARE(child<QLineEdit>(&page, name.constData())->text(), typed);
}

void TestBasicPages::configPageDisplayScaling()
{
    Base_configDlg page;
    QSignalSpy a(&page, &Base_configDlg::signal_angelMaxValue);
    // A refused 31 first turns the edit red, so the next display must also reset the colour.
    enter(&page, "lineEdit_maxAngel", "31");
    // The controller sends hundredths. 2500 / 100 = 25 is shown with two decimals as "25.00".
    page.displayAngelMaxValue(2500);
    auto* angle = child<QLineEdit>(&page, "lineEdit_maxAngel");
    QCOMPARE(angle->text(), QString("25.00"));
    QCOMPARE(textColor(angle), PageStyle::valueColor());
    // In the same way 150 becomes "1.50" and 250 becomes "2.50".
    page.displayVelzDownValue(150);
    QCOMPARE(child<QLineEdit>(&page, "lineEdit_maxDownSpeed")->text(), QString("1.50"));
    page.displayVelzUpValue(250);
    QCOMPARE(child<QLineEdit>(&page, "lineEdit_maxUpSpeed")->text(), QString("2.50"));
    // Leaving the shown value unchanged writes nothing back.
    emit angle->editingFinished();
    QCOMPARE(a.count(), 0);
    // After a display the edit's border returns to the grey rgb(122, 122, 122), which the test
    // reads from the style sheet.
    QVERIFY(angle->styleSheet().contains("border:1px solid rgb(122, 122, 122)"));
}

// ---------------------------------------------------------------- installation

void TestBasicPages::installPage()
{
    Base_installDlg page;
    QSignalSpy imuDir(&page, &Base_installDlg::signal_setImuDir);
    QSignalSpy gpsDir(&page, &Base_installDlg::signal_setGpsDir);
    QSignalSpy x(&page, &Base_installDlg::signal_setImuXValue);
    QSignalSpy y(&page, &Base_installDlg::signal_setImuYValue);
    QSignalSpy z(&page, &Base_installDlg::signal_setImuZValue);

    // Direction codes map to buttons: 0 up, 2 right, 4 down, 6 left. Code 4 selects the down
    // button with its clicked sheet.
    page.displayImuDir(4);
    QCOMPARE(child(&page, "pushButton_imu_down")->styleSheet(),
             PictureButtonGroup::clickedSheet("imu_down"));
    // 3 is not a direction code, so the whole group is cleared rather than left on the old choice.
    page.displayImuDir(3);
    for (const char* n : {"pushButton_imu_up", "pushButton_imu_right", "pushButton_imu_down",
                          "pushButton_imu_left"})
        QVERIFY(!child(&page, n)->styleSheet().contains("_clicked"));
    page.displayImuDir(2);
    // Pressing the same GPS button twice sends its code twice. A repeated choice is not filtered
    // out.
    QTest::mousePress(child(&page, "pushButton_gps_left"), Qt::LeftButton);
    QTest::mousePress(child(&page, "pushButton_gps_left"), Qt::LeftButton);
    QCOMPARE(gpsDir.count(), 2);
    QCOMPARE(gpsDir.at(1).at(0).toInt(), 6);
    QCOMPARE(imuDir.count(), 0); // displays never send
    // The GPS presses must leave the IMU group alone: it still shows the right button from
    // displayImuDir(2).
    QVERIFY(child(&page, "pushButton_imu_right")->styleSheet().contains("_clicked"));
    const struct { const char* button; int code; } imuCodes[] = {
        {"pushButton_imu_up", 0}, {"pushButton_imu_right", 2}, {"pushButton_imu_down", 4},
        {"pushButton_imu_left", 6}};
    // takeLast reads and removes the newest emission, so each press is checked against its own
    // code.
    for (const auto& c : imuCodes) {
        QTest::mousePress(child(&page, c.button), Qt::LeftButton);
        QCOMPARE(imuDir.takeLast().at(0).toInt(), c.code);
    }

    // Offsets from -200 to 200 are accepted.
    enter(&page, "lineEdit_imu_x", "-200");
    enter(&page, "lineEdit_imu_y", "200");
    // 200.5 lies beyond the range, so nothing is sent and the edit turns red.
    enter(&page, "lineEdit_imu_z", "200.5");
    QCOMPARE(x.at(0).at(0).toFloat(), -200.0f);
    QCOMPARE(y.at(0).at(0).toFloat(), 200.0f);
    QCOMPARE(z.count(), 0);
    QCOMPARE(textColor(child(&page, "lineEdit_imu_z")), PageStyle::errorColor());
    enter(&page, "lineEdit_imu_z", "0");
    QCOMPARE(z.at(0).at(0).toFloat(), 0.0f);
    // Sent, and still red until the controller's answer is shown.
    QCOMPARE(textColor(child(&page, "lineEdit_imu_z")), PageStyle::errorColor());
    // One decimal is shown. -0.02 rounds to zero, and the expected "0.0" has no minus sign.
    page.displayImuZValue(-0.02f); // rounds to zero: shown without a sign
    QCOMPARE(child<QLineEdit>(&page, "lineEdit_imu_z")->text(), QString("0.0"));
    page.displayImuZValue(12.34f);
    QCOMPARE(child<QLineEdit>(&page, "lineEdit_imu_z")->text(), QString("12.3"));
    QCOMPARE(textColor(child(&page, "lineEdit_imu_z")), PageStyle::valueColor());
    page.displayImuXValue(-12.5f);
    // An integer argument is shown with one decimal as well, "3.0".
    page.displayImuYValue(3);
    QCOMPARE(child<QLineEdit>(&page, "lineEdit_imu_x")->text(), QString("-12.5"));
    QCOMPARE(child<QLineEdit>(&page, "lineEdit_imu_y")->text(), QString("3.0"));
}

// Each button of every code group on the basic pages, pressed once inside
// the container: the container relays its code, once.
void TestBasicPages::codeButtonsSendTheirCodes_data()
{
    QTest::addColumn<QString>("button");
    // The relay is a normalised signal signature on BaseWidget, turned into a string-based spy
    // below.
    QTest::addColumn<QByteArray>("relay"); // the container's signal
    QTest::addColumn<int>("code");
    // The codes are the same as on the single pages: directions 0, 2, 4, 6; protect types 1, 3, 4,
    // 5; the uncontrolled action 1 for open and 0 for close; and motor idle speeds 0, 70, 100,
    // 130, 150.
    const struct { const char* button; const char* relay; int code; } rows[] = {
        {"pushButton_imu_up", "signal_setImuDir(int)", 0},
        {"pushButton_imu_right", "signal_setImuDir(int)", 2},
        {"pushButton_imu_down", "signal_setImuDir(int)", 4},
        {"pushButton_imu_left", "signal_setImuDir(int)", 6},
        {"pushButton_gps_up", "signal_setGpsDir(int)", 0},
        {"pushButton_gps_right", "signal_setGpsDir(int)", 2},
        {"pushButton_gps_down", "signal_setGpsDir(int)", 4},
        {"pushButton_gps_left", "signal_setGpsDir(int)", 6},
        {"radioButton_autoReturn", "signal_setRcProtectType(int)", 1},
        {"radioButton_autoLand", "signal_setRcProtectType(int)", 3},
        {"radioButton_autoStop", "signal_setRcProtectType(int)", 4},
        {"radioButton_landAfterStop", "signal_setRcProtectType(int)", 5},
        {"radioButton_open", "signal_setUncontrolAction(int)", 1},
        {"radioButton_close", "signal_setUncontrolAction(int)", 0},
        {"radioButton_disable", "signal_setMotorSpinArmed(int)", 0},
        {"radioButton_verySlow", "signal_setMotorSpinArmed(int)", 70},
        {"radioButton_slow", "signal_setMotorSpinArmed(int)", 100},
        {"radioButton_fast", "signal_setMotorSpinArmed(int)", 130},
        {"radioButton_veryFast", "signal_setMotorSpinArmed(int)", 150},
    };
    // The button name doubles as the row tag, so a failure names the widget directly.
    for (const auto& r : rows)
        QTest::newRow(r.button) << QString(r.button) << QByteArray(r.relay) << r.code;
}

void TestBasicPages::codeButtonsSendTheirCodes()
{
    QFETCH(QString, button);
    QFETCH(QByteArray, relay);
    QFETCH(int, code);
    BaseWidget base;
    // The leading "2" is the prefix Qt's SIGNAL() macro adds, which the string overload of
    // QSignalSpy expects. Without it the spy is invalid, which the next check catches.
    QSignalSpy spy(&base, QByteArray("2" + relay).constData());
    QVERIFY(spy.isValid());
    // The search runs through the whole container, so the object names in the table must be unique
    // across all six pages.
    auto* b = base.findChild<QAbstractButton*>(button);
    QVERIFY(b);
    // Radio buttons act on a full click. The picture buttons act on a mouse press, so each kind
    // gets the input it responds to.
    if (auto* radio = qobject_cast<QRadioButton*>(b))
        radio->click();
    else
        QTest::mousePress(b, Qt::LeftButton);
    // Exactly one relayed emission means the container forwards the page's signal once and adds no
    // second path.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), code);
}

// ---------------------------------------------------------------- radio page

void TestBasicPages::radioPageSendsOnlyTheUsersChoice()
{
    Base_rcDlg page;
    QSignalSpy rcType(&page, &Base_rcDlg::signal_setRcType);
    QSignalSpy mode1(&page, &Base_rcDlg::signal_flyMode1);
    QSignalSpy mode2(&page, &Base_rcDlg::signal_flyMode2);
    QSignalSpy mode3(&page, &Base_rcDlg::signal_flyMode3);
    QSignalSpy protect(&page, &Base_rcDlg::signal_setRcProtectType);
    QSignalSpy uncontrol(&page, &Base_rcDlg::signal_setUncontrolAction);
    auto* type = child<QComboBox>(&page, "comboBox_rc_type");
    auto* first = child<QComboBox>(&page, "comboBox_frist");
    auto* second = child<QComboBox>(&page, "comboBox_second");
    auto* third = child<QComboBox>(&page, "comboBox_third");
    // The user's choice in the list: the box's activated signal.
    const auto choose = [](QComboBox* c, int index) {
        c->setCurrentIndex(index);
        emit c->activated(index);
    };

    // Received values that change the shown items are shown, never written back.
    page.displayRcType(3);
    // Mode codes map to items: 5, 23 and 0 select the three captions checked below.
    page.displayFlyMode1(5);
    page.displayFlyMode2(23);
    page.displayFlyMode3(0);
    QCOMPARE(type->currentText(), QString("SBUS"));
    QCOMPARE(first->currentText(), QString("手动作业"));
    QCOMPARE(second->currentText(), QString("AB执行"));
    QCOMPARE(third->currentText(), QString("未知"));
    // SBUS sits at index 1. Since 7 has no item, the box keeps it.
    page.displayRcType(7); // no item: the box stays
    QCOMPARE(type->currentIndex(), 1);
    // No display may write back: all four spies stay empty.
    QCOMPARE(rcType.count() + mode1.count() + mode2.count() + mode3.count(), 0);

    // The user's choice sends its code, also the item already shown.
    choose(type, 0);
    // Choosing the item already shown is still sent, so the count is 2.
    choose(type, 0);
    QCOMPARE(rcType.count(), 2);
    // Item 0 of the type box sends code 2.
    QCOMPARE(rcType.at(0).at(0).toInt(), 2);
    choose(third, 0);
    choose(second, 1);
    choose(first, 2);
    // The mode boxes send codes from their item positions: index 0 sends 2, index 1 sends 5 and
    // index 2 sends 23. These are the same codes the display calls used.
    QCOMPARE(mode3.at(0).at(0).toInt(), 2);
    QCOMPARE(mode2.at(0).at(0).toInt(), 5);
    QCOMPARE(mode1.at(0).at(0).toInt(), 23);

    // "未知" is refused: nothing sent, the controller's mode back, marked.
    page.displayFlyMode2(23);
    // Index 3 of the second box is the "未知" item.
    choose(second, 3);
    QCOMPARE(mode2.count(), 1);
    QCOMPARE(second->currentText(), QString("AB执行"));
    // The box is restored to the controller's mode and flagged through PageStyle::isRefused, so
    // the user sees the choice was not taken.
    QVERIFY(PageStyle::isRefused(second));
    page.displayFlyMode2(23); // the next received value ends the mark
    QVERIFY(!PageStyle::isRefused(second));

    // Protect codes map to radio buttons. 2 has no button, so autoStop stays checked.
    page.displayRcProtectType(4);
    QVERIFY(child<QRadioButton>(&page, "radioButton_autoStop")->isChecked());
    page.displayRcProtectType(2);
    QVERIFY(child<QRadioButton>(&page, "radioButton_autoStop")->isChecked());
    QCOMPARE(protect.count(), 0);
    // The click on the already checked autoStop still sends 4. Only the following click switches
    // to landAfterStop, which sends 5.
    child<QRadioButton>(&page, "radioButton_autoStop")->click();
    child<QRadioButton>(&page, "radioButton_landAfterStop")->click();
    QCOMPARE(protect.at(0).at(0).toInt(), 4);
    QCOMPARE(protect.at(1).at(0).toInt(), 5);

    // Any action code other than 0 checks the open button, as the 9 below shows.
    page.displayUncontrolAction(0);
    QVERIFY(child<QRadioButton>(&page, "radioButton_close")->isChecked());
    page.displayUncontrolAction(9);
    QVERIFY(child<QRadioButton>(&page, "radioButton_open")->isChecked());
    // open is already checked from the display, yet its click sends 1, followed by 0 for close.
    child<QRadioButton>(&page, "radioButton_open")->click();
    child<QRadioButton>(&page, "radioButton_close")->click();
    QCOMPARE(uncontrol.count(), 2);
    QCOMPARE(uncontrol.at(0).at(0).toInt(), 1);
    QCOMPARE(uncontrol.at(1).at(0).toInt(), 0);
}

void TestBasicPages::radioPageDeadZone_data()
{
    QTest::addColumn<QString>("typed");
    // Only whole numbers from 1 to 10 are accepted. Zero, 11, fractions, letters and empty text
    // are refused.
    QTest::addColumn<int>("sent"); // -1: nothing
    QTest::newRow("10") << "10" << 10;
    QTest::newRow("1") << "1" << 1;
    QTest::newRow("0") << "0" << -1;
    QTest::newRow("11") << "11" << -1;
    QTest::newRow("2.5") << "2.5" << -1;
    QTest::newRow("letters") << "abc" << -1;
    QTest::newRow("empty") << "" << -1;
}

void TestBasicPages::radioPageDeadZone()
{
    QFETCH(QString, typed);
    QFETCH(int, sent);
    Base_rcDlg page;
    QSignalSpy dz(&page, &Base_rcDlg::signal_setThrDz);
    // The controller's value is in tenths. 55 / 10 is shown as "5", so the fraction is dropped
    // from the display.
    page.displayThrDz(55);
    auto* edit = child<QLineEdit>(&page, "lineEdit_thr");
    QCOMPARE(edit->text(), QString("5"));
    // An unchanged edit must send nothing. Otherwise "5" would go back as 50 and overwrite the
    // controller's 55.
    emit edit->editingFinished(); // unchanged: 55 must not become 50
    QCOMPARE(dz.count(), 0);
    enter(&page, "lineEdit_thr", typed);
    // One emission on acceptance, none on refusal.
    QCOMPARE(dz.count(), sent < 0 ? 0 : 1);
    if (sent >= 0)
        QCOMPARE(dz.at(0).at(0).toInt(), sent); // tenths are the worker's business
    else
        QCOMPARE(textColor(edit), PageStyle::errorColor());
}

void TestBasicPages::radioPageChannelsAndBadges()
{
    Base_rcDlg page;
    // The slider values are held at 980 and 2000, as the next two checks show, while the value
    // labels keep the raw 900 and 2100.
    page.displayRc1to4Value(900, 2100, 1500, 1000);
    QCOMPARE(child<QSlider>(&page, "horizontalSlider_roll")->value(), 980);
    QCOMPARE(child<QSlider>(&page, "horizontalSlider_pitch")->value(), 2000);
    QCOMPARE(text(&page, "label_roll_value"), QString("900"));
    QCOMPARE(text(&page, "label_pitch_value"), QString("2100"));
    QCOMPARE(text(&page, "label_yaw_value"), QString("1000"));
    // The throttle slider is disabled, so it only displays the channel.
    QVERIFY(!child<QSlider>(&page, "horizontalSlider_thr")->isEnabled());
    page.displayRc5Value(1100);
    // Channel 5 fills its slider and label with 1100, which lies inside the slider's range.
    QCOMPARE(child<QSlider>(&page, "horizontalSlider_mode_v")->value(), 1100);
    QCOMPARE(text(&page, "label_flyMode_value"), QString("1100"));

    auto* badge = child<QLabel>(&page, "label_fcontorl");
    // The two failsafe badges share one inactive style. The test changes and reads only the first.
    QCOMPARE(badge->styleSheet(), child<QLabel>(&page, "label_scontorl")->styleSheet());
    const QString inactive = badge->styleSheet();
    page.displayFailsafeActive();
    QVERIFY(badge->styleSheet() != inactive);
    // Valid colour syntax only: rgb() with three values, rgba() with four.
    for (const QString& sheet : {inactive, badge->styleSheet()}) {
        // An rgb() with a fourth value is invalid Qt style-sheet syntax, so a trailing comma after
        // three numbers fails here. Both the inactive and the active sheets must use rgba for the
        // red.
        QVERIFY2(!sheet.contains(QRegularExpression("rgb\\(\\s*\\d+\\s*,\\s*\\d+\\s*,\\s*\\d+\\s*,")),
                 qPrintable(sheet));
        QVERIFY(sheet.contains("rgba(255, 0, 0"));
    }
    page.displayFailsafeInactive();
    // Going inactive restores the exact former sheet, so the two states can alternate without
    // drift.
    QCOMPARE(badge->styleSheet(), inactive);
}

void TestBasicPages::radioPageCalibration_data()
{
    // Each row gives channel 4's high and low extremes and its centre. The pass bounds are 1800 to
    // 2100 for the maximum, 900 to 1200 for the minimum and 1400 to 1600 for the centre.
    QTest::addColumn<int>("high");
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("centre");
    QTest::addColumn<bool>("passes");
    QTest::newRow("typical") << 2000 << 1000 << 1500 << true;
    QTest::newRow("max 1800") << 1800 << 1000 << 1500 << true;
    QTest::newRow("max 2100") << 2100 << 1000 << 1500 << true;
    QTest::newRow("min 900") << 2000 << 900 << 1500 << true;
    QTest::newRow("min 1200") << 2000 << 1200 << 1500 << true;
    QTest::newRow("centre 1400") << 2000 << 1000 << 1400 << true;
    QTest::newRow("centre 1600") << 2000 << 1000 << 1600 << true;
    QTest::newRow("max 1799") << 1799 << 1000 << 1500 << false;
    QTest::newRow("max 2101") << 2101 << 1000 << 1500 << false;
    QTest::newRow("min 899") << 2000 << 899 << 1500 << false;
    QTest::newRow("min 1201") << 2000 << 1201 << 1500 << false;
    QTest::newRow("centre 1399") << 2000 << 1000 << 1399 << false;
    QTest::newRow("centre 1601") << 2000 << 1000 << 1601 << false;
}

void TestBasicPages::radioPageCalibration()
{
    QFETCH(int, high);
    QFETCH(int, low);
    QFETCH(int, centre);
    QFETCH(bool, passes);
    Base_rcDlg page;
    QStringList order;
    // Lambdas record the order in which the success and init signals arrive.
    connect(&page, &Base_rcDlg::signal_rcCheckSuccess, this, [&] { order << "success"; });
    connect(&page, &Base_rcDlg::signal_rcCheckInit, this, [&] { order << "init"; });
    auto* button = child<QPushButton>(&page, "pushButton_rc_check");
    QCOMPARE(button->text(), QString("摇杆校准"));

    // addCalibrationSample returns false while no calibration runs, so stray channel data is not
    // collected.
    QVERIFY(!page.addCalibrationSample(2000, 2000, 2000, 2000)); // idle: nothing collected
    button->click();
    // Step 1 is the extremes step. The timer ticks every 1000 ms while a calibration runs.
    QCOMPARE(page.m_rcCheckStep, 1);
    QVERIFY(page.m_rcCheckTimer->isActive());
    QCOMPARE(page.m_rcCheckTimer->interval(), 1000);
    QCOMPARE(button->text(), QString("校准结束"));
    QCOMPARE(text(&page, "label_check_des"), QString("请将所有摇杆推至最大最小位"));
    // Channel 4 moves only through the range that is tested; the others take a sound calibration.
    QVERIFY(page.addCalibrationSample(2000, 2000, 2000, high));
    // Extremes are tracked from a starting 1500, so m_rcMax[3] becomes max(high, 1500) and
    // m_rcMin[3] becomes min(low, 1500).
    page.addCalibrationSample(1000, 1000, 1000, low);
    button->click();
    // The second press moves to the centre step.
    QCOMPARE(text(&page, "label_check_des"), QString("请把所有摇杆推至中间位"));
    page.addCalibrationSample(1500, 1500, 1500, centre);
    QCOMPARE(page.m_rcMax[3], std::max(high, 1500));
    QCOMPARE(page.m_rcMin[3], std::min(low, 1500));
    // The centre is the last sample taken in that step: here the single 1500-row sample carries
    // centre for channel 4.
    QCOMPARE(page.m_rcTrim[3], centre);
    // The third press ends the calibration, stops the timer and judges the stored values.
    button->click();
    QCOMPARE(page.m_rcCheckStep, 0);
    QVERIFY(!page.m_rcCheckTimer->isActive());
    QCOMPARE(button->text(), QString("摇杆校准")); // the form's caption again
    if (passes) {
        // On a pass the success signal comes before init. A fail sends init alone, with the
        // failure text.
        QCOMPARE(order, (QStringList{"success", "init"}));
        QCOMPARE(text(&page, "label_check_des"), QString("校准成功"));
    } else {
        QCOMPARE(order, QStringList{"init"});
        QCOMPARE(text(&page, "label_check_des"), QString("通道最大最小不符合范围,校准失败"));
    }
}

void TestBasicPages::radioPageCalibrationFailures()
{
    Base_rcDlg page;
    QSignalSpy success(&page, &Base_rcDlg::signal_rcCheckSuccess);
    QSignalSpy init(&page, &Base_rcDlg::signal_rcCheckInit);
    QSignalSpy motorLock(&page, &Base_rcDlg::signal_motorDisable);
    auto* button = child<QPushButton>(&page, "pushButton_rc_check");
    // Sticks never moved: channel 1's maximum of 1500 fails.
    button->click();
    // A single 1500 sample leaves every maximum at 1500, below the 1800 floor.
    page.addCalibrationSample(1500, 1500, 1500, 1500);
    button->click();
    // The third press fails the calibration and sends only init.
    button->click();
    QCOMPARE(success.count(), 0);
    QCOMPARE(init.count(), 1);
    // No channel block at all: maxima and minima 1500, centres 0.
    button->click();
    QCOMPARE(page.m_rcTrim[0], 0);
    QCOMPARE(page.m_rcMax[2], 1500);
    // The timer locks the motors each tick while a calibration runs.
    page.m_rcCheckTimer->setInterval(10);
    QTRY_VERIFY(motorLock.count() >= 2);
    button->click();
    button->click();
    QCOMPARE(success.count(), 0);
    // Skipping both sample steps still ends in failure, with a second init and no success.
    QCOMPARE(init.count(), 2);
    const int ticks = motorLock.count();
    QTest::qWait(40);
    // After the end the timer is stopped: 40 ms at a 10 ms interval adds no lock.
    QCOMPARE(motorLock.count(), ticks);
}

void TestBasicPages::radioPageCalibrationCancelled()
{
    Base_rcDlg page;
    QSignalSpy success(&page, &Base_rcDlg::signal_rcCheckSuccess);
    QSignalSpy init(&page, &Base_rcDlg::signal_rcCheckInit);
    auto* button = child<QPushButton>(&page, "pushButton_rc_check");
    button->click();
    // Extremes are collected for all four channels, enough to pass had the calibration run to its
    // end.
    page.addCalibrationSample(2000, 2000, 2000, 2000);
    page.addCalibrationSample(1000, 1000, 1000, 1000);
    button->click();
    page.cancelStickCalibration(); // link lost, or a new link made
    QCOMPARE(page.m_rcCheckStep, 0);
    QVERIFY(!page.m_rcCheckTimer->isActive());
    QCOMPARE(button->text(), QString("摇杆校准")); // the form's caption again
    // After cancellation samples are refused, as when idle.
    QVERIFY(!page.addCalibrationSample(1500, 1500, 1500, 1500));
    // The next press starts a fresh calibration instead of judging the old extremes.
    button->click();
    QCOMPARE(page.m_rcCheckStep, 1);
    // A fresh start resets the extremes to 1500, so the earlier 2000 and 1000 are gone.
    QCOMPARE(page.m_rcMax[0], 1500);
    QCOMPARE(page.m_rcMin[0], 1500);
    // Cancelling sends neither success nor init.
    QCOMPARE(success.count() + init.count(), 0);
}

// ---------------------------------------------------------------- power page

void TestBasicPages::motorPageGains_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("typed");
    // The range is 1 to 200. Only the yaw and vertical edits read decimals and exponents, cutting
    // them toward zero: 150.7 becomes 150, 200.9 becomes 200, 1e2 becomes 100, and 0.9 becomes 0,
    // which is refused. The other four edits refuse such text.
    QTest::addColumn<int>("sent"); // -1: red, nothing sent
    QTest::newRow("yaw 150.7") << "lineEdit_yaw" << "150.7" << 150;
    QTest::newRow("vertical 150.7") << "lineEdit_speedGain" << "150.7" << 150;
    QTest::newRow("roll corr 150.7") << "lineEdit_roll_corr" << "150.7" << -1;
    QTest::newRow("yaw 0.9") << "lineEdit_yaw" << "0.9" << -1;
    QTest::newRow("yaw 200.9") << "lineEdit_yaw" << "200.9" << 200;
    QTest::newRow("yaw 1e2") << "lineEdit_yaw" << "1e2" << 100;
    QTest::newRow("pitch damp 1e2") << "lineEdit_pitch_damp" << "1e2" << -1;
    // Every one of the six gain edits is tested at 1 and 200, just outside at 0 and 201, and with
    // empty and letter text.
    for (const char* e : {"lineEdit_roll_corr", "lineEdit_roll_damp", "lineEdit_pitch_corr",
                          "lineEdit_pitch_damp", "lineEdit_yaw", "lineEdit_speedGain"}) {
        QTest::newRow(qPrintable(QString("%1 1").arg(e))) << e << "1" << 1;
        QTest::newRow(qPrintable(QString("%1 200").arg(e))) << e << "200" << 200;
        QTest::newRow(qPrintable(QString("%1 0").arg(e))) << e << "0" << -1;
        QTest::newRow(qPrintable(QString("%1 201").arg(e))) << e << "201" << -1;
        QTest::newRow(qPrintable(QString("%1 empty").arg(e))) << e << "" << -1;
        QTest::newRow(qPrintable(QString("%1 letters").arg(e))) << e << "abc" << -1;
    }
}

void TestBasicPages::motorPageGains()
{
    QFETCH(QString, edit);
    QFETCH(QString, typed);
    QFETCH(int, sent);
    Base_motorDlg page;
    // The spies are listed in the same order as edits below, so the index of an edit's name picks
    // its spy.
    QList<QSignalSpy*> spies = {
        new QSignalSpy(&page, &Base_motorDlg::signal_baseRollCorr),
        new QSignalSpy(&page, &Base_motorDlg::signal_baseRollDamp),
        new QSignalSpy(&page, &Base_motorDlg::signal_basePitchCorr),
        new QSignalSpy(&page, &Base_motorDlg::signal_basePitchDamp),
        new QSignalSpy(&page, &Base_motorDlg::signal_baseYaw),
        new QSignalSpy(&page, &Base_motorDlg::signal_setSpeedGainV)};
    const QStringList edits = {"lineEdit_roll_corr", "lineEdit_roll_damp", "lineEdit_pitch_corr",
                               "lineEdit_pitch_damp", "lineEdit_yaw", "lineEdit_speedGain"};
    const QByteArray name = edit.toLatin1();
    enter(&page, name.constData(), typed);
    int total = 0;
    for (QSignalSpy* s : spies)
        total += s->count();
    // One emission across all six signals on acceptance, none on refusal.
    QCOMPARE(total, sent < 0 ? 0 : 1);
    if (sent >= 0)
        QCOMPARE(spies[edits.indexOf(edit)]->at(0).at(0).toInt(), sent);
    else
        QCOMPARE(textColor(child(&page, name.constData())), PageStyle::errorColor());
    qDeleteAll(spies);
}

void TestBasicPages::motorPageFramesAndIdle()
{
    Base_motorDlg page;
    auto visibleButtons = [&] {
        int n = 0;
        for (int m = 1; m <= 8; ++m)
            n += child(&page, qPrintable(QString("pushButton_m%1").arg(m)))->isHidden() ? 0 : 1;
        return n;
    };
    // All eight motor buttons are shown while no frame name has been given.
    QCOMPARE(visibleButtons(), 8); // before any frame name
    auto* big = child<QLabel>(&page, "label_big");
#ifdef FC_HAVE_RESOURCES
    QCOMPARE(big->pixmap()->toImage(), QPixmap(":/images/X4_big.png").toImage());
#endif
    page.frameBigPic("y3");
    // A six-motor frame hides buttons 7 and 8 and leaves 1 to 6.
    QCOMPARE(visibleButtons(), 6);
    QVERIFY(child(&page, "pushButton_m6")->isHidden() == false);
    QVERIFY(child(&page, "pushButton_m7")->isHidden());
#ifdef FC_HAVE_RESOURCES
    QCOMPARE(big->pixmap()->toImage(), QPixmap(":/images/Y3_big.png").toImage());
#endif
    // x48 shows eight buttons, the same as x8.
    page.frameBigPic("x48");
    QCOMPARE(visibleButtons(), 8);
    page.frameBigPic("+4");
    QCOMPARE(visibleButtons(), 4);
    const qint64 before = big->pixmap()->cacheKey();
    // Names are case-sensitive and taken from the name column of kFrames, so "X4" is unknown. The
    // cacheKey checks that the label's pixmap is the same picture as before.
    page.frameBigPic("X4"); // not a frame name: no motor to test, picture kept
    QCOMPARE(visibleButtons(), 0);
    QCOMPARE(big->pixmap()->cacheKey(), before);

    QSignalSpy test(&page, &Base_motorDlg::signal_motorTest);
    page.frameBigPic("x8");
    // Each motor button sends its own number: button 7 sends 7.
    child<QPushButton>(&page, "pushButton_m7")->click();
    QCOMPARE(test.at(0).at(0).toInt(), 7);

    QSignalSpy idle(&page, &Base_motorDlg::signal_setMotorSpinArmed);
    page.displayMotorSpinArmed(130);
    QVERIFY(child<QRadioButton>(&page, "radioButton_fast")->isChecked());
    // 71 is not one of the idle speeds, so the checked button stays on fast and nothing is sent.
    page.displayMotorSpinArmed(71);
    QVERIFY(child<QRadioButton>(&page, "radioButton_fast")->isChecked());
    QCOMPARE(idle.count(), 0);
    // Clicking the checked fast button still sends 130, followed by 0 for disable.
    child<QRadioButton>(&page, "radioButton_fast")->click();
    child<QRadioButton>(&page, "radioButton_disable")->click();
    QCOMPARE(idle.at(0).at(0).toInt(), 130);
    QCOMPARE(idle.at(1).at(0).toInt(), 0);

    // A refused 0 leaves the edit red, and the next display must return it to the value colour.
    enter(&page, "lineEdit_speedGain", "0");
    page.displaySpeedGainV(80);
    QCOMPARE(child<QLineEdit>(&page, "lineEdit_speedGain")->text(), QString("80"));
    QCOMPARE(textColor(child(&page, "lineEdit_speedGain")), PageStyle::valueColor());
}

// ---------------------------------------------------------------- sensors page

void TestBasicPages::sensorPageValues()
{
    Base_sensorDlg page;
    // The components are in thousandths. Acceleration (0, 0, 1000) shows 0.000 and 1.000, and its
    // magnitude is 1.000. Compass (300, -400) gives the magnitude 500, shown as 0.500.
    page.displayImu1Data(0, 0, 1000, 1, 1, 1, 300, -400, 0);
    QCOMPARE(text(&page, "label_acc1_x_v"), QString("0.000"));
    QCOMPARE(text(&page, "label_acc1_z_v"), QString("1.000"));
    QCOMPARE(text(&page, "label_acc1_mode_v"), QString("1.000"));
    QCOMPARE(text(&page, "label_angel1_mode_v"), QString("0.001")); // sqrt(3) cut to 1
    QCOMPARE(text(&page, "label_compass1_x_v"), QString("0.300"));
    QCOMPARE(text(&page, "label_compass1_y_v"), QString("-0.400"));
    QCOMPARE(text(&page, "label_compass1_mode_v"), QString("0.500"));
    // Components at the ends of the 16-bit range need more than 31 bits.
    page.displayImu3Data(-32768, -32768, -32768, 32767, 32767, 32767, -5, 0, 0);
    QCOMPARE(text(&page, "label_acc3_mode_v"), QString("56.755"));
    QCOMPARE(text(&page, "label_angel3_mode_v"), QString("56.754"));
    QCOMPARE(text(&page, "label_compass3_x_v"), QString("-0.005"));
    // An IMU that is never displayed keeps "N/A".
    QCOMPARE(text(&page, "label_acc2_x_v"), QString("N/A"));

    // Fix codes: 0 is "N/A", 2 is 2D, 3 is 3D, and 1 and anything above 3 read "No Fix".
    const struct { int fix; const char* text; } fixes[] = {
        {0, "N/A"}, {1, "No Fix"}, {2, "2D"}, {3, "3D"}, {4, "No Fix"}, {5, "No Fix"}, {6, "No Fix"}};
    for (const auto& f : fixes) {
        page.displayGps2data(f.fix, 150);
        QCOMPARE(text(&page, "label_gps2_sta_v"), QString(f.text));
    }
    // Accuracy is in hundredths: 150 becomes "1.50". Both 0 and 65535 show "N/A", while 65534
    // still shows as a number.
    const struct { int eph; const char* text; } ephs[] = {
        {0, "N/A"}, {65535, "N/A"}, {150, "1.50"}, {65534, "655.34"}};
    for (const auto& e : ephs) {
        page.displayGps1data(3, e.eph);
        QCOMPARE(text(&page, "label_gps1_accuracy_v"), QString(e.text));
    }
    // The RTK fix list: 0 and 1 are "No Fix", 2 to 5 have their own texts, and 6 up to 255 read
    // "N/A".
    const struct { int fix; const char* text; } rtk[] = {
        {0, "No Fix"}, {1, "No Fix"}, {2, "2D fix"}, {3, "3D fix"}, {4, "DGPS fix"},
        {5, "RTK Fix"}, {6, "N/A"}, {255, "N/A"}};
    for (const auto& r : rtk) {
        page.displayRtkInfo(uint8_t(r.fix));
        QCOMPARE(text(&page, "label_rtk_sta_v"), QString(r.text));
    }
    // 1013.25 / 10 = 101.325 is shown with three decimals as "101.325", and 0 as "0.000". The unit
    // labels read "kPa".
    page.displayPressureValue(1013.25f, 0);
    QCOMPARE(text(&page, "label_airpass1_v"), QString("101.325"));
    QCOMPARE(text(&page, "label_airpass2_v"), QString("0.000"));
    QCOMPARE(text(&page, "label_compass1_y_7"), QString("kPa"));
    QCOMPARE(text(&page, "label_compass1_y_6"), QString("kPa"));
}

void TestBasicPages::sensorPageHealth()
{
    Base_sensorDlg page;
    // Labels in different columns: IMU, barometer, GNSS, RTK and compass. Their code tables
    // differ, as in the next test.
    auto* imu = child<QLabel>(&page, "label_imu1_sta_v");
    auto* baro = child<QLabel>(&page, "label_baro2_sta_v");
    auto* gps = child<QLabel>(&page, "label_gps3_sta_v_2");
    auto* rtk = child<QLabel>(&page, "label_rtk_sta_v_2");
    auto* com = child<QLabel>(&page, "label_com2_sta_v");
    // Before any status the label reads "(N/A)" in the value colour.
    QCOMPARE(imu->text(), QString("(N/A)"));
    QCOMPARE(windowText(imu), PageStyle::valueColor());
    // The twelve codes follow the label order in the next test. Code 0 faults the IMU, 3 at
    // compass position 4 and 1 at GNSS position 8 are both red, 5 at the RTK position has its own
    // text, and 0 at position 10 faults the barometer.
    page.displayFcSta(0, 1, 1, 1, 3, 1, 1, 1, 1, 1, 0, 5);
    QCOMPARE(imu->text(), QString("(故障)"));
    QCOMPARE(windowText(imu), PageStyle::errorColor());
    QCOMPARE(com->text(), QString("(异常)"));
    QCOMPARE(windowText(com), PageStyle::errorColor());
    QCOMPARE(gps->text(), QString("(no fix)"));
    QCOMPARE(windowText(gps), PageStyle::errorColor());
    QCOMPARE(rtk->text(), QString("(高精度)"));
    QCOMPARE(baro->text(), QString("(故障)"));
    // Codes outside a column leave text and colour as they were.
    page.displayFcSta(3, 1, 1, 9, 1, 1, 1, 1, 3, 1, 2, 200);
    QCOMPARE(imu->text(), QString("(故障)"));
    QCOMPARE(windowText(imu), PageStyle::errorColor());
    QCOMPARE(baro->text(), QString("(故障)"));
    QCOMPARE(gps->text(), QString("(正常)"));
    QCOMPARE(windowText(gps), PageStyle::valueColor());
    QCOMPARE(rtk->text(), QString("(高精度)"));
    // The colour comes from the palette, so the label's style sheet stays empty.
    QVERIFY(imu->styleSheet().isEmpty());
}

// Every code at every one of the twelve positions: its label alone takes
// the text and colour of its kind's column (empty: unchanged).
void TestBasicPages::sensorPageEveryHealthCode()
{
    const char* const labels[12] = {"label_imu1_sta_v",   "label_imu2_sta_v",   "label_imu3_sta_v",
                                    "label_com1_sta_v",   "label_com2_sta_v",   "label_com3_sta_v",
                                    "label_gps1_sta_v_2", "label_gps2_sta_v_2", "label_gps3_sta_v_2",
                                    "label_baro1_sta_v",  "label_baro2_sta_v",  "label_rtk_sta_v_2"};
    // The RTK label shares the GNSS column, as kinds[11] shows.
    enum Kind { Imu, Compass, Gnss, Baro };
    const Kind kinds[12] = {Imu, Imu, Imu, Compass, Compass, Compass, Gnss, Gnss, Gnss, Baro, Baro, Gnss};
    struct Cell {
        const char* text; // nullptr: unchanged
        bool red;
    };
    // Rows are codes 0 to 5 plus one row for 6 and above, columns are kinds. A null text means the
    // label keeps "(N/A)" in blue.
    const Cell table[7][4] = {
        {{"(故障)", true}, {"(尚未连接)", true}, {"(尚未连接)", true}, {"(故障)", true}},
        {{"(正常)", false}, {"(正常)", false}, {"(no fix)", true}, {"(正常)", false}},
        {{"(需校准)", false}, {"(需校准)", false}, {"(信号差)", true}, {nullptr, false}},
        {{nullptr, false}, {"(异常)", true}, {"(正常)", false}, {nullptr, false}},
        {{nullptr, false}, {nullptr, false}, {"(信号好)", false}, {nullptr, false}},
        {{nullptr, false}, {nullptr, false}, {"(高精度)", false}, {nullptr, false}},
        {{nullptr, false}, {nullptr, false}, {nullptr, false}, {nullptr, false}}, // 6 to 255
    };
    // The hard-coded blue and red stand for the value and error colours the labels are expected to
    // take.
    const QColor blue(0, 85, 255), red(Qt::red);
    for (int pos = 0; pos < 12; ++pos) {
        for (int code = 0; code <= 6; ++code) {
            // A fresh page per case, so every label starts at "(N/A)" in blue and only the probed
            // one may change.
            Base_sensorDlg page;
            uint8_t c[12];
            for (uint8_t& v : c)
                v = 6; // leaves every label as it is
            // The last row is probed with 200, a code well past 6.
            c[pos] = uint8_t(code == 6 ? 200 : code);
            page.displayFcSta(c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8], c[9], c[10], c[11]);
            const Cell cell = table[code][kinds[pos]];
            // All twelve labels are checked in every case, so a code that spills onto a
            // neighbour's label fails. 12 positions x 7 codes give 84 pages.
            for (int k = 0; k < 12; ++k) {
                auto* l = child<QLabel>(&page, labels[k]);
                const QString where = QStringLiteral("%1 code %2: %3").arg(labels[pos]).arg(code).arg(labels[k]);
                if (k == pos && cell.text) {
                    QVERIFY2(l->text() == QString::fromUtf8(cell.text), qPrintable(where + " " + l->text()));
                    QVERIFY2(windowText(l) == (cell.red ? red : blue), qPrintable(where));
                } else {
                    QVERIFY2(l->text() == QStringLiteral("(N/A)"), qPrintable(where + " " + l->text()));
                    QVERIFY2(windowText(l) == blue, qPrintable(where));
                }
            }
        }
    }
}

void TestBasicPages::sensorPageStatusText_data()
{
    QTest::addColumn<QString>("status");
    // An empty description means the status must leave that text unchanged.
    QTest::addColumn<QString>("imuDes");     // empty: unchanged
    QTest::addColumn<QString>("compassDes"); // empty: unchanged
    QTest::addColumn<bool>("compassEnabled");
    // The last column says whether the compass button ends up enabled. It comes back only on a
    // compass error or a final good or bad result.
    QTest::newRow("accel-done") << "accel-done" << "校准成功" << "" << false;
    QTest::newRow("FAILED") << "Calibration FAILED" << "校准失败" << "" << false;
    // "FAILED" is matched before any other word, so the compass error in the same text is ignored.
    QTest::newRow("FAILED wins") << "FAILED compass-xy-error" << "校准失败" << "" << false;
    // A text containing "Place" is matched before "accel-done" and changes neither description.
    QTest::newRow("Place wins") << "Place accel-done" << "" << "" << false;
    QTest::newRow("doing-xy") << "compass-doing-xy" << "" << "请将飞行器水平并朝机头方向顺时针旋转" << false;
    QTest::newRow("xy-error") << "compass-xy-error" << "" << "校准XY轴失败请重新校准" << true;
    QTest::newRow("doing-z") << "compass-doing-z" << "" << "请将飞行器机头朝下然后缓慢顺时针旋转" << false;
    QTest::newRow("z-error") << "compass-z-error" << "" << "校准Z轴失败请重新校准" << true;
    QTest::newRow("done-good") << "compass-done-good" << "" << "罗盘校准成功" << true;
    QTest::newRow("done-bad") << "compass-done-bad" << "" << "罗盘校准失败" << true;
    QTest::newRow("done-normal") << "compass-done-normal" << "" << "" << false;
    // Matching is case-sensitive, so "failed Accel-done" matches nothing.
    QTest::newRow("case matters") << "failed Accel-done" << "" << "" << false;
}

void TestBasicPages::sensorPageStatusText()
{
    QFETCH(QString, status);
    QFETCH(QString, imuDes);
    QFETCH(QString, compassDes);
    QFETCH(bool, compassEnabled);
    Base_sensorDlg page;
    // Starting both calibrations first puts text in both descriptions and disables the compass
    // button, so an unchanged text and a re-enabled button can both be detected.
    child<QPushButton>(&page, "pushButton_imu")->click();
    child<QPushButton>(&page, "pushButton_compass_simple")->click();
    const QString imuBefore = text(&page, "label_imu_des");
    const QString compassBefore = text(&page, "label_compass_des");
    page.displayFcStatus(status);
    QCOMPARE(text(&page, "label_imu_des"), imuDes.isEmpty() ? imuBefore : imuDes);
    // The IMU countdown label hides exactly when the IMU description changes.
    QCOMPARE(child(&page, "label_imu_time")->isHidden(), !imuDes.isEmpty());
    QCOMPARE(text(&page, "label_compass_des"), compassDes.isEmpty() ? compassBefore : compassDes);
    QCOMPARE(child(&page, "pushButton_compass_simple")->isEnabled(), compassEnabled);
}

void TestBasicPages::sensorPageCalibrations()
{
    Base_sensorDlg page;
    QSignalSpy level(&page, &Base_sensorDlg::signal_setImuChecked);
    QSignalSpy compass(&page, &Base_sensorDlg::signal_setCompassChecked);
    auto* time = child<QLabel>(&page, "label_imu_time");
    child<QPushButton>(&page, "pushButton_imu")->click();
    // The countdown starts at 2 seconds.
    QCOMPARE(time->text(), QString("2S"));
    QCOMPARE(text(&page, "label_imu_des"), QString("请把飞控正面朝上水平放置"));
    // Each call to onTimeImuChecked takes one second off the count.
    page.onTimeImuChecked();
    QCOMPARE(time->text(), QString("1S"));
    // A second press while counting neither restarts nor resets the count.
    child<QPushButton>(&page, "pushButton_imu")->click(); // a press mid-count keeps the count
    QCOMPARE(time->text(), QString("1S"));
    page.onTimeImuChecked();
    QCOMPARE(time->text(), QString("0S"));
    // Reaching 0 sends the level signal once.
    QCOMPARE(level.count(), 1);
    // The count is back at 2 for the next calibration; the real timer runs it.
    child<QPushButton>(&page, "pushButton_imu")->click();
    QCOMPARE(time->text(), QString("2S"));
    // The real timer takes about two seconds. 3500 ms leaves room on a slow machine.
    QTRY_COMPARE_WITH_TIMEOUT(level.count(), 2, 3500);
    // Waiting a further second past the end shows the timer stopped after its single emission.
    QTest::qWait(1100);
    QCOMPARE(level.count(), 2); // once per countdown

    // Shortening the hold to 50 ms lets the test see the button come back quickly.
    page.setCompassButtonHoldMs(50);
    auto* button = child<QPushButton>(&page, "pushButton_compass_simple");
    button->click();
    QCOMPARE(compass.count(), 1);
    // The compass button stays disabled after its press for the hold time, then is enabled again.
    QVERIFY(!button->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(button->isEnabled(), 1000);
}

// ---------------------------------------------------------------- overview

void TestBasicPages::overviewStatus()
{
    OverviewWidget page;
    auto* rc = child<QLabel>(&page, "label_rc_stus_v");
    auto* imu = child<QLabel>(&page, "label_imu_v");
    auto* gps = child<QLabel>(&page, "label_gps1_v");
    auto* compass = child<QLabel>(&page, "label_compass1_v");
    auto* baro = child<QLabel>(&page, "label_airPressure_v");
    auto* vlot = child<QLabel>(&page, "label_vlot_v");
    QCOMPARE(windowText(imu), PageStyle::valueColor());
    const QColor vlotDefault = windowText(vlot);
    // The arguments cover the radio, IMU, GNSS, compass, barometer and voltage. GNSS code 2 and
    // compass code 0 turn red, and voltage 7 keeps the label's default colour.
    page.displayFcStas(1, 9, 2, 0, 1, 7);
    QCOMPARE(rc->text(), QString("正常"));
    QCOMPARE(windowText(rc), PageStyle::valueColor());
    QCOMPARE(imu->text(), QString("正常"));
    QCOMPARE(gps->text(), QString("信号很差"));
    QCOMPARE(windowText(gps), PageStyle::errorColor());
    QCOMPARE(compass->text(), QString("尚未连接"));
    QCOMPARE(windowText(compass), PageStyle::errorColor());
    QCOMPARE(baro->text(), QString("正常"));
    QCOMPARE(vlot->text(), QString("正常"));
    QCOMPARE(windowText(vlot), vlotDefault);
    // GNSS codes 3, 4 and 5 all show in the value colour, and 5 leaves the RTK text.
    for (int code : {3, 4, 5}) {
        page.displayFcStas(1, 1, code, 1, 2, 3);
        QCOMPARE(windowText(gps), PageStyle::valueColor());
    }
    QCOMPARE(gps->text(), QString("RTK定位"));
    QCOMPARE(baro->text(), QString("正常")); // barometer codes 2 and 3 change nothing
    // Voltage code 3 reads as a fault in the error colour.
    QCOMPARE(vlot->text(), QString("故障"));
    QCOMPARE(windowText(vlot), PageStyle::errorColor());
    // Status colours come from the palette, so the style sheet stays empty.
    QVERIFY(gps->styleSheet().isEmpty());
}

void TestBasicPages::overviewParameters()
{
    OverviewWidget page;
    // SHAPE without any FRAME yet: the stored pair starts outside the table.
    page.setShapeValue(1);
    page.displayFrame();
    QCOMPARE(text(&page, "label_frame_v"), QString("未知"));
    // Every row of kFrames must give its caption in the overview, fed in the same FRAME, SHAPE,
    // display order.
    for (const FrameRow& r : kFrames) {
        page.setFrameValue(r.frame);
        page.setShapeValue(r.shape);
        page.displayFrame();
        QCOMPARE(text(&page, "label_frame_v"), QString(r.label));
    }
    page.setFrameValue(1);
    page.setShapeValue(4);
    page.setFrameValue(1); // FRAME alone shows nothing
    QCOMPARE(text(&page, "label_frame_v"), QString("X48"));
    page.setShapeValue(4);
    // The unknown caption replaces the earlier text rather than leaving it.
    page.displayFrame(); // (4, 1) is no frame type: said so, the X48 of before is gone
    QCOMPARE(text(&page, "label_frame_v"), QString("未知"));
    page.setFrameValue(10);
    page.setShapeValue(4);
    // (shape 4, frame 10) is the Y3 row.
    page.displayFrame();
    QCOMPARE(text(&page, "label_frame_v"), QString("Y3"));

    // Each display is called with two codes in turn. The expected caption shows which of the two
    // the overview lists, and an unlisted code leaves the text from before.
    page.displayImuDir(6);
    page.displayImuDir(1);
    QCOMPARE(text(&page, "label_imu_dir_v"), QString("向左"));
    page.displayGpsDir(0);
    QCOMPARE(text(&page, "label_gps_dir_v"), QString("向前"));
    page.displayRcType(3);
    page.displayRcType(1);
    QCOMPARE(text(&page, "label_rc_type_v"), QString("SBUS"));
    page.displayRcProtectType(5);
    page.displayRcProtectType(2);
    QCOMPARE(text(&page, "label_outOfControl_v"), QString("悬停降落"));
    page.displayProtectAction(3);
    page.displayProtectAction(2);
    QCOMPARE(text(&page, "label_vol_protect_v"), QString("关泵+返航"));
    page.displayLiquidType(3);
    page.displayLiquidType(4);
    QCOMPARE(text(&page, "label_liquid_v"), QString("流速计"));

    // Gains are shown as plain integers, sign included.
    page.displayBaseYaw(0);
    page.displayAirlineGain(-3);
    QCOMPARE(text(&page, "label_base_yaw_v"), QString("0"));
    QCOMPARE(text(&page, "label_c_airplane_v"), QString("-3"));
    // Voltages are shown with two decimals: 22.5 becomes "22.50" and 0 becomes "0.00".
    page.displayFristVlot(22.5f);
    page.displayCurrentVlot(0);
    QCOMPARE(text(&page, "label_vol_frist_v"), QString("22.50"));
    QCOMPARE(text(&page, "label_vol_current_v"), QString("0.00"));
    QCOMPARE(child<QLabel>(&page, "label_vol_frist_v")->styleSheet(), PageStyle::valueLabel());

#ifdef FC_HAVE_RESOURCES
    // The two icons must differ and load, or the comparisons below would prove nothing.
    const QImage ok = QPixmap(":/images/is_ok.png").toImage();
    const QImage notOk = QPixmap(":/images/not_ok.png").toImage();
    QVERIFY(!ok.isNull() && ok != notOk);
    auto icon = [&](const char* n) { return child<QLabel>(&page, n)->pixmap()->toImage(); };
    QCOMPARE(icon("label_radar_sta_v"), notOk);
    // Any non-zero radar value, even a negative one, shows the ok icon, and zero shows not-ok.
    page.displayRadarState(-1.5f);
    QCOMPARE(icon("label_radar_sta_v"), ok);
    page.displayRadarState(0.0f);
    QCOMPARE(icon("label_radar_sta_v"), notOk);
    // 255 for the first module and 1 for the vision radar count as present, and 0 does not.
    page.displayNimcellState(255);
    QCOMPARE(icon("label_nimcell_v"), ok);
    page.displayZelrtkState(0);
    QCOMPARE(icon("label_zelrtk_v"), notOk);
    page.displayVisionRadarState(1);
    QCOMPARE(icon("label_viewRadar_sta_v"), ok);
#endif
}

void TestBasicPages::overviewJumps_data()
{
    QTest::addColumn<QString>("label");
    // The column is named signals_ because signals is a Qt keyword macro.
    QTest::addColumn<QStringList>("signals_");
    auto row = [](const char* label, QStringList s) { QTest::newRow(label) << QString(label) << s; };
    // Each label lists the jump signals one press must send, in order. An empty list means the
    // label is a plain caption that sends nothing.
    row("label_frame_v", {"jumpTobaseFrameDlg"});
    for (const char* l : {"label_imu_dir_v", "label_gps_dir_v"})
        row(l, {"jumpTobaseInstallDlg"});
    for (const char* l : {"label_rc_stus_v", "label_rc_type_v", "label_outOfControl_v"})
        row(l, {"jumpTobaseRcDlg"});
    for (const char* l : {"label_imu_v", "label_airPressure_v", "label_compass1_v", "label_gps1_v"})
        row(l, {"jumpTobaseSensorDlg"});
    for (const char* l : {"label_base_roll_v", "label_base_pitch_v", "label_base_yaw_v", "label_b_vertical_v"})
        row(l, {"jumpTobaseMotorDlg"});
    for (const char* l : {"label_c_roll_v", "label_c_yaw_v", "label_c_vertical_v", "label_c_airplane_v"})
        row(l, {"jumpToAdvGainDlg"});
    for (const char* l : {"label_vol_frist_v", "label_vol_second_v", "label_vol_current_v",
                          "label_vol_protect_v", "label_vlot_v"})
        row(l, {"jumpToAdvProtectDlg"});
    row("label_liquid_v", {"jumpToAdvLiquidDlg"});
    // The radar labels send the general expand jump first, then the indexed radar jump, with 0 or
    // 1 picking the radar.
    row("label_radar_sta_v", {"jumpToAdvExpandDlg", "jumpToAdvExpandDlgRadar0"});
    row("label_viewRadar_sta_v", {"jumpToAdvExpandDlg", "jumpToAdvExpandDlgRadar1"});
    row("label_nimcell_v", {"jumpToAdvExpandDlg"});
    row("label_zelrtk_v", {"jumpToAdvExpandDlg"});
    row("label_frame", {});
    row("label_sensitivity_base", {});
}

void TestBasicPages::overviewJumps()
{
    QFETCH(QString, label);
    QFETCH(QStringList, signals_);
    OverviewWidget page;
    QStringList got;
    connect(&page, &OverviewWidget::jumpTobaseFrameDlg, this, [&] { got << "jumpTobaseFrameDlg"; });
    connect(&page, &OverviewWidget::jumpTobaseInstallDlg, this, [&] { got << "jumpTobaseInstallDlg"; });
    connect(&page, &OverviewWidget::jumpTobaseRcDlg, this, [&] { got << "jumpTobaseRcDlg"; });
    connect(&page, &OverviewWidget::jumpTobaseSensorDlg, this, [&] { got << "jumpTobaseSensorDlg"; });
    connect(&page, &OverviewWidget::jumpTobaseMotorDlg, this, [&] { got << "jumpTobaseMotorDlg"; });
    connect(&page, &OverviewWidget::jumpToAdvGainDlg, this, [&] { got << "jumpToAdvGainDlg"; });
    connect(&page, &OverviewWidget::jumpToAdvProtectDlg, this, [&] { got << "jumpToAdvProtectDlg"; });
    // jumpToAdvPumpDlg is connected but appears in no row, so any emission of it fails the
    // comparison.
    connect(&page, &OverviewWidget::jumpToAdvPumpDlg, this, [&] { got << "jumpToAdvPumpDlg"; });
    connect(&page, &OverviewWidget::jumpToAdvLiquidDlg, this, [&] { got << "jumpToAdvLiquidDlg"; });
    connect(&page, &OverviewWidget::jumpToAdvExpandDlg, this, [&] { got << "jumpToAdvExpandDlg"; });
    // The index is appended to the name, so the recorded entry matches the row's
    // "jumpToAdvExpandDlgRadar0" or "...1" string.
    connect(&page, &OverviewWidget::jumpToAdvExpandDlgRadar, this,
            [&](int i) { got << QString("jumpToAdvExpandDlgRadar%1").arg(i); });
    const QByteArray name = label.toLatin1();
    QWidget* w = child(&page, name.constData());
    // Releases and double-clicks add nothing; a press of either button jumps.
    QTest::mouseRelease(w, Qt::LeftButton);
    QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(2, 2), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &dbl);
    QCOMPARE(got, QStringList());
    // A right-button press must jump like a left one.
    QTest::mousePress(w, Qt::RightButton);
    QCOMPARE(got, signals_);
    if (!signals_.isEmpty())
        QCOMPARE(w->cursor().shape(), Qt::PointingHandCursor);
}

// ---------------------------------------------------------------- container

void TestBasicPages::containerTabsAndRelays()
{
    BaseWidget base;
    auto* stack = child<QStackedWidget>(&base, "stackedWidget");
    // Six pages in the stack. The frame page is current at start, the power page sits at 2 and the
    // radio page at 3.
    QCOMPARE(stack->count(), 6);
    QCOMPARE(stack->currentWidget(), static_cast<QWidget*>(base.m_frameDlg));
    QCOMPARE(stack->widget(2), static_cast<QWidget*>(base.m_motorDlg));
    QCOMPARE(stack->widget(3), static_cast<QWidget*>(base.m_rcDlg));
    // The current tab's caption takes the accent colour and the others the caption colour. The
    // last separator is grey.
    QCOMPARE(windowText(child(&base, "label_frame")), PageStyle::accentColor());
    QCOMPARE(windowText(child(&base, "label_config")), PageStyle::captionColor());
    QCOMPARE(child(&base, "line_last")->styleSheet(), QString("background-color:rgb(122,122,122)"));

    // A press on a tab caption switches the stack: motor to 2, radio to 3.
    QTest::mousePress(child(&base, "label_motor"), Qt::LeftButton);
    QCOMPARE(stack->currentIndex(), 2);
    QTest::mousePress(child(&base, "label_rc"), Qt::LeftButton);
    QCOMPARE(stack->currentIndex(), 3);
    // The show methods switch pages in code: the sensor page is 4 and the config page 5.
    base.showSensorPage();
    QCOMPARE(stack->currentIndex(), 4);
    base.showRcPage();
    QCOMPARE(windowText(child(&base, "label_rc")), PageStyle::accentColor());
    // Showing a page also recolours its separator line and returns the other captions to the
    // caption colour.
    QCOMPARE(child(&base, "line_3")->styleSheet(), QString("background-color:rgb(55, 146, 200);"));
    QCOMPARE(windowText(child(&base, "label_sensor")), PageStyle::captionColor());
    base.showConfigPage();
    QCOMPARE(base.currentPageIndex(), 5);

    // A frame press reaches the worker as the pair and the power page as the name.
    QSignalSpy frame(&base, &BaseWidget::signal_setFrame);
    // The press is made on the frame page inside the container, so the relay and the power page's
    // reaction are both checked.
    QTest::mousePress(child(base.m_frameDlg, "pushButton_y3plus"), Qt::LeftButton);
    QCOMPARE(frame.count(), 1);
    QCOMPARE(frame.at(0).at(0).toInt(), 4);
    QCOMPARE(frame.at(0).at(1).toInt(), 10);
    int motors = 0;
    for (int m = 1; m <= 8; ++m)
        motors += child(base.m_motorDlg, qPrintable(QString("pushButton_m%1").arg(m)))->isHidden() ? 0 : 1;
    // The y3 name reaches the power page, which hides two of its eight motor buttons.
    QCOMPARE(motors, 6);

    QSignalSpy mode2(&base, &BaseWidget::signal_setFlyMode2);
    // Emitting the page's signal directly tests the relay alone, without the combo box.
    emit base.m_rcDlg->signal_flyMode2(5);
    QCOMPARE(mode2.count(), 1);
    QCOMPARE(mode2.at(0).at(0).toInt(), 5);
    // The container relays under a different name and has no signal_flyMode2(int) of its own.
    QCOMPARE(base.metaObject()->indexOfSignal("signal_flyMode2(int)"), -1);

    // Each page's entry leaves the container in the worker's unit.
    QSignalSpy velz(&base, &BaseWidget::signal_velzUpValue);
    QSignalSpy thr(&base, &BaseWidget::signal_setThrDz);
    QSignalSpy imuX(&base, &BaseWidget::signal_setImuXValue);
    QSignalSpy yaw(&base, &BaseWidget::signal_baseYaw);
    // Each page's entry is made on the page inside the container, and the relayed spy checks the
    // value that arrives.
    enter(base.m_configDlg, "lineEdit_maxUpSpeed", "2.5");
    enter(base.m_rcDlg, "lineEdit_thr", "3");
    enter(base.m_installDlg, "lineEdit_imu_x", "-12.5");
    enter(base.m_motorDlg, "lineEdit_yaw", "120");
    QCOMPARE(velz.at(0).at(0).toFloat(), 2.5f);
    QCOMPARE(thr.at(0).at(0).toInt(), 3);
    QCOMPARE(imuX.at(0).at(0).toFloat(), -12.5f);
    QCOMPARE(yaw.at(0).at(0).toInt(), 120);

    QSignalSpy init(&base, &BaseWidget::signal_rcCheckInit);
    // A click starts a stick calibration on the radio page inside the container.
    child<QPushButton>(base.m_rcDlg, "pushButton_rc_check")->click();
    base.cancelStickCalibration();
    QCOMPARE(base.m_rcDlg->m_rcCheckStep, 0);
    // Cancelling through the container resets the radio page's step and sends no init.
    QCOMPARE(init.count(), 0);
}

// Builds a QApplication and runs every private slot above as a test.
QTEST_MAIN(TestBasicPages)
#include "tst_basicpages.moc"
