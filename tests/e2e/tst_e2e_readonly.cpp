// What a connection reads is only shown: the central widget connects through
// a real link worker to the simulated controller, whose values differ from
// everything the pages show, and the controller must receive no write. A
// second controller in the same session (the link lost, other values, a new
// connect) likewise. A write the test makes itself marks the end of each
// step: the worker sends in the order it was asked, so any write-back caused
// by the values shown would reach the controller before it.

#include "AdvWidget.h"
#include "BaseWidget.h"
#include "E2eTestUtil.h"
#include "OverviewWidget.h"
#include "PageStyle.h"
#include "ToolWidget.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QTemporaryDir>

using namespace E2e;

namespace {
// Values of a controller, in its stored units.
struct Stored {
    const char* name;
    float value;
};

// Flight modes of the three switch positions with partners of their own
// (FLTMODE2, 4 and 6 differ from 1, 3 and 5), a receiver type, a frame and a
// fence mask with a bit the page has no button for.
const Stored kFirst[] = {
    {"RC_TYPE", 3},   {"FLTMODE1", 5},   {"FLTMODE2", 9},  {"FLTMODE3", 23}, {"FLTMODE4", 11},
    {"FLTMODE5", 0},  {"FLTMODE6", 13},  {"FRAME", 2},     {"SHAPE", 5},     {"FENCE_TYPE", 6},
    {"FS_THR_ENABLE", 4}, {"MOT_SPIN_ARMED", 150}, {"NAV_IMU_ORIENT", 4}, {"FENCE_ACTION", 3},
    {"REG_ENABLE", 0}, // the last of the read sweep
};
// The second controller: other modes, a frame pair without a frame type and
// a mask outside 0..3.
const Stored kSecond[] = {
    {"RC_TYPE", 2},  {"FLTMODE1", 23}, {"FLTMODE2", 21}, {"FLTMODE3", 0}, {"FLTMODE4", 22},
    {"FLTMODE5", 5}, {"FLTMODE6", 24}, {"FRAME", 1},     {"SHAPE", 4},    {"FENCE_TYPE", 4},
    {"REG_ENABLE", 1},
};
} // namespace

class TstE2eReadOnly : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void connectWritesNothing();
    void secondControllerWritesNothing();
    void unknownModeIsRefused();

private:
    void store(const Stored* values, int count);
    void connect();
    // Clicks a radio of the radio page and checks that its write is the only
    // one the controller received since the last clear.
    void writeMarkerOnly(const char* radio, const char* param, float value);
    QComboBox* combo(const char* name) const;
    // Waits until the last value of the read sweep is shown on the tools page.
    void waitForSweepShown(const char* radio);

    QTemporaryDir m_settingsDir;
    FcSimulator m_sim;
    InitWidget* m_w = nullptr;
    QList<FcNotice::Record> m_notices;
};

void TstE2eReadOnly::initTestCase()
{
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settingsDir.path());
    recordNotices(&m_notices, FcNotice::Answer::No);
    store(kFirst, int(std::size(kFirst)));
    QVERIFY(m_sim.start());
    m_w = new InitWidget;
}

void TstE2eReadOnly::cleanupTestCase()
{
    QVERIFY2(m_notices.isEmpty(), qPrintable(m_notices.value(0).text));
    tearDown(m_w, m_sim);
}

void TstE2eReadOnly::store(const Stored* values, int count)
{
    for (int i = 0; i < count; ++i)
        m_sim.setParam(QString::fromLatin1(values[i].name), values[i].value);
}

QComboBox* TstE2eReadOnly::combo(const char* name) const
{
    return child<QComboBox>(m_w->basePage(), QString::fromLatin1(name));
}

void TstE2eReadOnly::connect()
{
    m_sim.clearReceived();
    QVERIFY(connectToSim(m_w, m_sim));
}

void TstE2eReadOnly::waitForSweepShown(const char* radio)
{
    QTRY_VERIFY(child<QRadioButton>(m_w->toolPage(), QString::fromLatin1(radio))->isChecked());
}

void TstE2eReadOnly::writeMarkerOnly(const char* radio, const char* param, float value)
{
    auto* b = child<QRadioButton>(m_w->basePage(), QString::fromLatin1(radio));
    b->click();
    expectWrites(m_sim, {{QString::fromLatin1(param), value}}, kTypeInt32);
}

void TstE2eReadOnly::connectWritesNothing()
{
    connect();
    waitForSweepShown("radioButton_close");
    // Every page shows the controller's values...
    QTRY_COMPARE(combo("comboBox_third")->currentText(), QStringLiteral("未知"));
    QTRY_COMPARE(child<QLabel>(m_w->overviewPage(), QStringLiteral("label_frame_v"))->text(), QStringLiteral("X48"));
    QTRY_VERIFY(child<QRadioButton>(m_w->advPage()->m_fenceDlg, QStringLiteral("radioButton_trigger_limit"))->isChecked());
    QCOMPARE(combo("comboBox_rc_type")->currentText(), QStringLiteral("SBUS"));
    QCOMPARE(combo("comboBox_frist")->currentText(), QStringLiteral("手动作业"));
    QCOMPARE(combo("comboBox_second")->currentText(), QStringLiteral("AB执行"));
    QVERIFY(child<QRadioButton>(m_w->basePage(), QStringLiteral("radioButton_autoStop"))->isChecked());

    // ...and the controller received nothing but the write of the marker.
    writeMarkerOnly("radioButton_autoReturn", "FS_THR_ENABLE", 1.0f);
    QCOMPARE(m_sim.param(QStringLiteral("RC_TYPE")), 3.0f);
    QCOMPARE(m_sim.param(QStringLiteral("FLTMODE2")), 9.0f);
    QCOMPARE(m_sim.param(QStringLiteral("FLTMODE4")), 11.0f);
    QCOMPARE(m_sim.param(QStringLiteral("FLTMODE6")), 13.0f);
    QCOMPARE(m_sim.param(QStringLiteral("FENCE_TYPE")), 6.0f);

    // FENCE_TYPE 6: the distance fence on, the altitude fence off.
    QVERIFY(child<QRadioButton>(m_w->advPage()->m_fenceDlg, QStringLiteral("radioButton_alt_close"))->isChecked());
    QVERIFY(child<QRadioButton>(m_w->advPage()->m_fenceDlg, QStringLiteral("radioButton_dis_open"))->isChecked());
}

void TstE2eReadOnly::secondControllerWritesNothing()
{
    // The first controller goes silent: the link is lost.
    m_sim.setHeartbeatEnabled(false);
    QTRY_VERIFY_WITH_TIMEOUT(!m_w->isConnected(), 8000);
    QTRY_COMPARE(m_w->currentPage(), 0);
    store(kSecond, int(std::size(kSecond)));
    m_sim.setHeartbeatEnabled(true);
    connect();
    waitForSweepShown("radioButton_open");

    QTRY_COMPARE(combo("comboBox_second")->currentText(), QStringLiteral("未知"));
    QTRY_COMPARE(combo("comboBox_third")->currentText(), QStringLiteral("手动作业"));
    QTRY_COMPARE(combo("comboBox_rc_type")->currentText(), QStringLiteral("PPM"));
    QTRY_COMPARE(combo("comboBox_frist")->currentText(), QStringLiteral("AB执行"));
    // No frame type for (4, 1): the overview says so instead of the X48 of before.
    QTRY_COMPARE(child<QLabel>(m_w->overviewPage(), QStringLiteral("label_frame_v"))->text(), QStringLiteral("未知"));
    // FENCE_TYPE 4: both fences off on the buttons, the other bit kept.
    Adv_fence* fence = m_w->advPage()->m_fenceDlg;
    QTRY_VERIFY(child<QRadioButton>(fence, QStringLiteral("radioButton_dis_close"))->isChecked());
    QVERIFY(child<QRadioButton>(fence, QStringLiteral("radioButton_alt_close"))->isChecked());

    writeMarkerOnly("radioButton_autoLand", "FS_THR_ENABLE", 3.0f);
    QCOMPARE(m_sim.param(QStringLiteral("FLTMODE2")), 21.0f);
    QCOMPARE(m_sim.param(QStringLiteral("FLTMODE4")), 22.0f);
    QCOMPARE(m_sim.param(QStringLiteral("FLTMODE6")), 24.0f);

    // A click on the distance fence keeps the bit the page has no button for.
    m_sim.clearReceived();
    clickRadio(child<QRadioButton>(fence, QStringLiteral("radioButton_dis_open")));
    expectWrites(m_sim, {{QStringLiteral("FENCE_TYPE"), 6.0f}}, kTypeInt32);
}

void TstE2eReadOnly::unknownModeIsRefused()
{
    // Choosing "未知" by hand sends nothing and shows the controller's mode again, marked.
    auto* third = combo("comboBox_third");
    QCOMPARE(third->currentText(), QStringLiteral("手动作业"));
    m_sim.clearReceived();
    third->setCurrentIndex(3);
    emit third->activated(3);
    QCOMPARE(third->currentText(), QStringLiteral("手动作业"));
    QVERIFY(PageStyle::isRefused(third));
    writeMarkerOnly("radioButton_autoReturn", "FS_THR_ENABLE", 1.0f);
    QCOMPARE(m_sim.param(QStringLiteral("FLTMODE5")), 5.0f);
}

QTEST_MAIN(TstE2eReadOnly)
#include "tst_e2e_readonly.moc"
