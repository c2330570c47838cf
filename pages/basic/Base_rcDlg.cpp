/*
 * Radio page with four jobs: showing the radio settings read from the controller, sending the
 * user's changes, showing live channel values, and running a stick calibration. Settings go
 * through CodeComboBox, RadioCodeGroup and NumericEntry helpers that map between widget and
 * controller code. Only user actions (activated, clicks, editing finished) lead to a signal. The
 * calibration is a three-click state machine in m_rcCheckStep (0 idle, 1 sweep to the extremes, 2
 * centre) that keeps per-channel max, min and last value, while a one-second timer keeps emitting
 * signal_motorDisable.
 */
#include "Base_rcDlg.h"
#include "ui_base_rcdlg.h"

#include "CodeComboBox.h"
#include "NumericEntry.h"
#include "PageStyle.h"
#include "ParamLimits.h"
#include "RadioCodeGroup.h"

#include <QTimer>

namespace {

// Accepted stick extremes and centre of a calibration (inclusive).
constexpr int kMaxLow = 1800, kMaxHigh = 2100;
constexpr int kMinLow = 900, kMinHigh = 1200;
constexpr int kTrimLow = 1400, kTrimHigh = 1600;
constexpr int kCalibrationTickMs = 1000;
constexpr int kChannelLow = 980, kChannelHigh = 2000;
} // namespace

Base_rcDlg::Base_rcDlg(QWidget* parent) : QWidget(parent), ui(new Ui::Base_rcDlg)
{
    // The calibration arrays are plain members, so they are filled before the form exists; a check
    // before any sample would see 1500, 1500 and 0.
    resetCalibrationArrays();
    ui->setupUi(this);
    init();
    connectSignals();
}

Base_rcDlg::~Base_rcDlg()
{
    delete m_rcCheckTimer;
    delete ui;
}

void Base_rcDlg::init()
{
    PageStyle::apply(PageStyle::captionLabel(), {ui->label_roll, ui->label_pitch, ui->label_thr,
                                                 ui->label_yaw, ui->label_brake, ui->label_yaw_2,
                                                 ui->label_roll_value, ui->label_pitch_value,
                                                 ui->label_thr_value, ui->label_yaw_value,
                                                 ui->label_flyMode_value, ui->label_51, ui->label_52,
                                                 ui->label_49, ui->label_50});
    PageStyle::apply(PageStyle::noteLabel(), {ui->label_41, ui->label_42, ui->label_43, ui->label_46,
                                              ui->label_45, ui->label_44, ui->label_47, ui->label_48,
                                              ui->label_11, ui->label_10});
    PageStyle::apply(PageStyle::comboBox(), {ui->comboBox_rc_type, ui->comboBox_frist,
                                             ui->comboBox_second, ui->comboBox_third});
    PageStyle::apply(PageStyle::lineEdit(), {ui->lineEdit_thr});
    PageStyle::apply(PageStyle::greyButton(5), {ui->pushButton_rc_check});
    PageStyle::apply(PageStyle::groupBox(), {ui->groupBox_protect, ui->groupBox_protect_2});
    PageStyle::applyGroupBoxPalette(ui->groupBox_protect);
    PageStyle::applyGroupBoxPalette(ui->groupBox_protect_2);
    PageStyle::apply(PageStyle::blueRadio(), {ui->radioButton_autoReturn, ui->radioButton_autoLand,
                                              ui->radioButton_autoStop, ui->radioButton_landAfterStop});
    PageStyle::apply(PageStyle::redRadio(), {ui->radioButton_open, ui->radioButton_close});

    initComboBoxes();
    for (QSlider* s : {ui->horizontalSlider_roll, ui->horizontalSlider_pitch, ui->horizontalSlider_thr,
                       ui->horizontalSlider_yaw, ui->horizontalSlider_mode_v}) {
        // The sliders are display-only, and Qt clamps values outside 980..2000 to the ends.
        s->setRange(kChannelLow, kChannelHigh);
        s->setEnabled(false);
        s->setStyleSheet(PageStyle::slider());
    }
    // The timer is created without a parent, hence the explicit delete in the destructor. It runs
    // from the first calibration click until the result or a cancel, and emits signal_motorDisable
    // on each tick.
    m_rcCheckTimer = new QTimer;
    connect(m_rcCheckTimer, &QTimer::timeout, this, &Base_rcDlg::signal_motorDisable);
    // The failsafe badges start in their inactive style until a display call says otherwise.
    displayFailsafeInactive();

    // Throttle dead zone: whole numbers 1..10 (the controller holds tenths).
    m_thrDz = new NumericEntry(ui->lineEdit_thr, NumericEntry::Parse::Integer,
                               ParamLimits::kThrottleDeadZone, this);

    m_protectType = new RadioCodeGroup(this); // RcProtectType
    m_protectType->add(ui->radioButton_autoReturn, 1);
    m_protectType->add(ui->radioButton_autoLand, 3);
    m_protectType->add(ui->radioButton_autoStop, 4);
    m_protectType->add(ui->radioButton_landAfterStop, 5);

    m_uncontrolAction = new RadioCodeGroup(this); // UncontrolAction
    m_uncontrolAction->add(ui->radioButton_open, 1);
    m_uncontrolAction->add(ui->radioButton_close, 0);
    m_uncontrolAction->setFallback(ui->radioButton_open); // any non-zero value is "on"
}

void Base_rcDlg::initComboBoxes()
{
    // RcType.
    m_rcType = new CodeComboBox(ui->comboBox_rc_type, this);
    // The second argument is the controller code, so choosing SBUS sends 3.
    m_rcType->addItem(QStringLiteral("PPM"), 2);
    m_rcType->addItem(QStringLiteral("SBUS"), 3);
    connect(m_rcType, &CodeComboBox::chosen, this, &Base_rcDlg::signal_setRcType);

    // FlyMode of each switch position; "未知" shows every other code.
    QComboBox* const boxes[3] = {ui->comboBox_frist, ui->comboBox_second, ui->comboBox_third};
    for (int i = 0; i < 3; ++i) {
        m_flyMode[i] = new CodeComboBox(boxes[i], this);
        m_flyMode[i]->addItem(tr("ATT"), 2);
        m_flyMode[i]->addItem(tr("手动作业"), 5);
        m_flyMode[i]->addItem(tr("AB执行"), 23);
        m_flyMode[i]->addUnknownItem(tr("未知"));
    }
    connect(m_flyMode[0], &CodeComboBox::chosen, this, &Base_rcDlg::signal_flyMode1);
    connect(m_flyMode[1], &CodeComboBox::chosen, this, &Base_rcDlg::signal_flyMode2);
    connect(m_flyMode[2], &CodeComboBox::chosen, this, &Base_rcDlg::signal_flyMode3);
}

void Base_rcDlg::connectSignals()
{
    // Only the user's choice sends: a value shown from the controller is
    // never written back.
    connect(ui->comboBox_rc_type, QOverload<int>::of(&QComboBox::activated), this, &Base_rcDlg::setRcType);
    connect(ui->comboBox_frist, QOverload<int>::of(&QComboBox::activated), this, &Base_rcDlg::setFlyMode1);
    connect(ui->comboBox_second, QOverload<int>::of(&QComboBox::activated), this, &Base_rcDlg::setFlyMode2);
    connect(ui->comboBox_third, QOverload<int>::of(&QComboBox::activated), this, &Base_rcDlg::setFlyMode3);
    connect(ui->lineEdit_thr, &QLineEdit::editingFinished, this, &Base_rcDlg::setThrDz);
    connect(m_protectType, &RadioCodeGroup::codeClicked, this, &Base_rcDlg::signal_setRcProtectType);
    connect(ui->pushButton_rc_check, &QPushButton::clicked, this, &Base_rcDlg::onclicBtnRcCheck);
    connect(m_uncontrolAction, &RadioCodeGroup::codeClicked, this,
            &Base_rcDlg::signal_setUncontrolAction);
}

// --- displays

void Base_rcDlg::displayRcType(int value) { m_rcType->display(value); }

void Base_rcDlg::displayRcProtectType(int value) { m_protectType->display(value); }

void Base_rcDlg::displayFlyMode1(int value) { m_flyMode[0]->display(value); }
void Base_rcDlg::displayFlyMode2(int value) { m_flyMode[1]->display(value); }
void Base_rcDlg::displayFlyMode3(int value) { m_flyMode[2]->display(value); }

// Integer division: a stored 50 shows as 5, and 57 also shows as 5. setThrDz then sends the whole
// number typed, unscaled.
void Base_rcDlg::displayThrDz(int value) { m_thrDz->displayInteger(value / 10); }

void Base_rcDlg::displayUncontrolAction(int value) { m_uncontrolAction->display(value); }

void Base_rcDlg::displayRc1to4Value(int ch1, int ch2, int ch3, int ch4)
{
    const int v[4] = {ch1, ch2, ch3, ch4};
    QSlider* const sliders[4] = {ui->horizontalSlider_roll, ui->horizontalSlider_pitch,
                                 ui->horizontalSlider_thr, ui->horizontalSlider_yaw};
    QLabel* const labels[4] = {ui->label_roll_value, ui->label_pitch_value, ui->label_thr_value,
                               ui->label_yaw_value};
    for (int i = 0; i < 4; ++i) {
        // The slider clamps to 980..2000, but the label shows the raw number, so 2050 reads as
        // 2050 with the handle at the end.
        sliders[i]->setValue(v[i]);
        labels[i]->setText(QString::number(v[i]));
    }
}

void Base_rcDlg::displayRc5Value(int ch5)
{
    ui->horizontalSlider_mode_v->setValue(ch5);
    ui->label_flyMode_value->setText(QString::number(ch5));
}

void Base_rcDlg::displayFailsafeActive()
{
    PageStyle::apply(PageStyle::failsafeBadgeActive(), {ui->label_fcontorl, ui->label_scontorl});
}

void Base_rcDlg::displayFailsafeInactive()
{
    PageStyle::apply(PageStyle::failsafeBadgeInactive(), {ui->label_fcontorl, ui->label_scontorl});
}

// --- entries

void Base_rcDlg::setRcType(int index) { m_rcType->choose(index); }
// "未知" cannot be chosen: nothing is sent and the box shows the controller's mode again.
void Base_rcDlg::setFlyMode1(int index) { m_flyMode[0]->choose(index); }
void Base_rcDlg::setFlyMode2(int index) { m_flyMode[1]->choose(index); }
void Base_rcDlg::setFlyMode3(int index) { m_flyMode[2]->choose(index); }

void Base_rcDlg::setThrDz()
{
    if (auto v = m_thrDz->take())
        emit signal_setThrDz(int(*v));
}

// --- stick calibration

void Base_rcDlg::resetCalibrationArrays()
{
    for (int i = 0; i < 4; ++i) {
        m_rcMax[i] = 1500;
        m_rcMin[i] = 1500;
        m_rcTrim[i] = 0;
    }
}

bool Base_rcDlg::addCalibrationSample(int ch1, int ch2, int ch3, int ch4)
{
    // Samples are ignored while idle. In both steps 1 and 2 they widen max and min and overwrite
    // the trim, so the trim ends as the last sample before the final click.
    if (m_rcCheckStep < 1)
        return false;
    const int v[4] = {ch1, ch2, ch3, ch4};
    for (int i = 0; i < 4; ++i) {
        m_rcTrim[i] = v[i];
        // Because max and min start at 1500, a channel that never moved above 1500 keeps a max of
        // 1500 and later fails the 1800 lower bound.
        if (v[i] > m_rcMax[i])
            m_rcMax[i] = v[i];
        if (v[i] < m_rcMin[i])
            m_rcMin[i] = v[i];
    }
    return true;
}

void Base_rcDlg::onclicBtnRcCheck()
{
    if (m_rcCheckStep == 0) {
        // The timer starts here and is stopped either in the final branch or by
        // cancelStickCalibration.
        m_rcCheckTimer->start(kCalibrationTickMs);
        ui->label_check_des->setText(tr("请将所有摇杆推至最大最小位"));
        ui->pushButton_rc_check->setText(tr("校准结束"));
        // The arrays are cleared on each new run, so extremes from an earlier run cannot carry
        // over.
        resetCalibrationArrays();
        m_rcCheckStep = 1;
        return;
    }
    if (m_rcCheckStep == 1) {
        ui->label_check_des->setText(tr("请把所有摇杆推至中间位"));
        m_rcCheckStep = 2;
        return;
    }
    ui->pushButton_rc_check->setText(tr("摇杆校准")); // the form's caption
    bool passed = true;
    // On the third click every channel must have its max in 1800..2100, its min in 900..1200 and
    // its trim in 1400..1600, and the loop stops at the first channel that fails. For example, max
    // 2000, min 1000 and trim 1500 pass, while a max of 1750 fails.
    for (int i = 0; i < 4 && passed; ++i) {
        passed = m_rcMax[i] >= kMaxLow && m_rcMax[i] <= kMaxHigh && m_rcMin[i] >= kMinLow
                 && m_rcMin[i] <= kMinHigh && m_rcTrim[i] >= kTrimLow && m_rcTrim[i] <= kTrimHigh;
    }
    if (passed) {
        ui->label_check_des->setText(tr("校准成功"));
        emit signal_rcCheckSuccess();
    } else {
        ui->label_check_des->setText(tr("通道最大最小不符合范围,校准失败"));
    }
    // signal_rcCheckInit goes out on success and failure alike, after signal_rcCheckSuccess when
    // the check passed.
    emit signal_rcCheckInit();
    m_rcCheckTimer->stop();
    // Back to idle, so the next click starts a new run; the arrays keep this run's values until
    // then.
    m_rcCheckStep = 0;
}

void Base_rcDlg::cancelStickCalibration()
{
    // Does nothing when idle, so callers may call it on every link loss.
    if (m_rcCheckStep == 0)
        return;
    // Unlike the final click, this path checks nothing and emits no signal; the state, arrays,
    // caption and description all return to idle.
    m_rcCheckTimer->stop();
    m_rcCheckStep = 0;
    resetCalibrationArrays();
    ui->pushButton_rc_check->setText(tr("摇杆校准")); // the form's caption
    ui->label_check_des->clear();
}
