/*
 * Power page with three kinds of input: a radio group for the armed idle speed, six gain entries,
 * and eight motor-test buttons laid over a large airframe picture. Values from the controller
 * arrive through the display methods, and user edits and clicks leave as signals; a gain is sent
 * only when its entry yields a value. frameBigPic is the one path that changes the picture, and it
 * uses the frame table to decide how many motor buttons are visible.
 */
#include "Base_motorDlg.h"
#include "ui_base_motordlg.h"

#include "FrameTypes.h"
#include "NumericEntry.h"
#include "PageStyle.h"
#include "ParamLimits.h"
#include "RadioCodeGroup.h"

#include <QPixmap>

namespace {
constexpr int kMotorCount = 8;
} // namespace

Base_motorDlg::Base_motorDlg(QWidget* parent) : QWidget(parent), ui(new Ui::Base_motorDlg)
{
    ui->setupUi(this);
    // Palettes are set before the shared styles and before the entries are built, so each edit
    // starts in the value colour.
    initPalettes();

    PageStyle::apply(PageStyle::titleLabel(), {ui->label_sensitivity_base, ui->label_7, ui->label_4});
    PageStyle::apply(PageStyle::captionLabel(), {ui->label_roll, ui->label_pitch, ui->label_yaw,
                                                 ui->label_rollpitch_2, ui->label_yaw_2,
                                                 ui->label_rollpitch_3});
    PageStyle::apply(PageStyle::lineEdit(), {ui->lineEdit_roll_corr, ui->lineEdit_roll_damp,
                                             ui->lineEdit_pitch_corr, ui->lineEdit_pitch_damp,
                                             ui->lineEdit_yaw, ui->lineEdit_speedGain});
    PageStyle::apply(PageStyle::separator(), {ui->line_3});
    PageStyle::apply(PageStyle::groupBox(10), {ui->groupBox_rc});
    PageStyle::applyGroupBoxPalette(ui->groupBox_rc);
    PageStyle::apply(PageStyle::blueRadio(), {ui->radioButton_disable, ui->radioButton_verySlow,
                                              ui->radioButton_slow, ui->radioButton_fast,
                                              ui->radioButton_veryFast});

    // IdleSpeed codes of MOT_SPIN_ARMED.
    m_idleSpeed = new RadioCodeGroup(this);
    m_idleSpeed->add(ui->radioButton_disable, 0);
    // Each radio carries its raw code, and a click emits that code unchanged; for example, the
    // slow button sends 100.
    m_idleSpeed->add(ui->radioButton_verySlow, 70);
    m_idleSpeed->add(ui->radioButton_slow, 100);
    m_idleSpeed->add(ui->radioButton_fast, 130);
    m_idleSpeed->add(ui->radioButton_veryFast, 150);
    // The group's codeClicked is forwarded straight to the page's own signal, with no slot in
    // between.
    connect(m_idleSpeed, &RadioCodeGroup::codeClicked, this, &Base_motorDlg::signal_setMotorSpinArmed);

    // Motor test: one round button per motor, sent at once.
    for (int m = 1; m <= kMotorCount; ++m) {
        QPushButton* b = motorButton(m);
        b->setStyleSheet(PageStyle::greyButton(20));
        // m is captured by value, so each button emits its own motor number 1..8 rather than the
        // loop's final value.
        connect(b, &QPushButton::clicked, this, [this, m] { emit signal_motorTest(m); });
    }

    // Basic gains, whole numbers 1..200 sent unscaled. Roll and pitch read
    // a decimal integer; yaw and vertical read a number and cut it.
    const auto range = ParamLimits::kBasicGain;
    const auto I = NumericEntry::Parse::Integer;
    const auto T = NumericEntry::Parse::TruncatedFloat;
    m_rollCorr = new NumericEntry(ui->lineEdit_roll_corr, I, range, this);
    m_rollDamp = new NumericEntry(ui->lineEdit_roll_damp, I, range, this);
    m_pitchCorr = new NumericEntry(ui->lineEdit_pitch_corr, I, range, this);
    m_pitchDamp = new NumericEntry(ui->lineEdit_pitch_damp, I, range, this);
    m_yaw = new NumericEntry(ui->lineEdit_yaw, T, range, this);
    m_speedGain = new NumericEntry(ui->lineEdit_speedGain, T, range, this);
    connectEdits();
}

Base_motorDlg::~Base_motorDlg() { delete ui; }

void Base_motorDlg::initPalettes()
{
    // The edits start in the value colour; NumericEntry switches between the
    // value and error palettes afterwards.
    for (QLineEdit* e : {ui->lineEdit_roll_corr, ui->lineEdit_roll_damp, ui->lineEdit_pitch_corr,
                         ui->lineEdit_pitch_damp, ui->lineEdit_yaw, ui->lineEdit_speedGain})
        e->setPalette(PageStyle::valueTextPalette());
}

void Base_motorDlg::connectEdits()
{
    connect(ui->lineEdit_roll_corr, &QLineEdit::editingFinished, this, &Base_motorDlg::setBaseRollCorr);
    connect(ui->lineEdit_roll_damp, &QLineEdit::editingFinished, this, &Base_motorDlg::setBaseRollDamp);
    connect(ui->lineEdit_pitch_corr, &QLineEdit::editingFinished, this, &Base_motorDlg::setBasePitchCorr);
    connect(ui->lineEdit_pitch_damp, &QLineEdit::editingFinished, this, &Base_motorDlg::setBasePitchDamp);
    connect(ui->lineEdit_yaw, &QLineEdit::editingFinished, this, &Base_motorDlg::setBaseYaw);
    connect(ui->lineEdit_speedGain, &QLineEdit::editingFinished, this, &Base_motorDlg::setSpeedGainV);
}

QPushButton* Base_motorDlg::motorButton(int motor) const
{
    QPushButton* const buttons[kMotorCount] = {ui->pushButton_m1, ui->pushButton_m2, ui->pushButton_m3,
                                               ui->pushButton_m4, ui->pushButton_m5, ui->pushButton_m6,
                                               ui->pushButton_m7, ui->pushButton_m8};
    // Motors are numbered from 1, so motor must be in 1..kMotorCount. The table is rebuilt from
    // the ui pointers on each call.
    return buttons[motor - 1];
}

void Base_motorDlg::displayMotorSpinArmed(int value) { m_idleSpeed->display(value); }
void Base_motorDlg::displayBaseRollCorr(int value) { m_rollCorr->displayInteger(value); }
void Base_motorDlg::displayBaseRollDamp(int value) { m_rollDamp->displayInteger(value); }
void Base_motorDlg::displayBasePitchCorr(int value) { m_pitchCorr->displayInteger(value); }
void Base_motorDlg::displayBasePitchDamp(int value) { m_pitchDamp->displayInteger(value); }
// Shown as whole numbers and passed straight through, because the gains are not scaled.
void Base_motorDlg::displayBaseYaw(int value) { m_yaw->displayInteger(value); }
void Base_motorDlg::displaySpeedGainV(int value) { m_speedGain->displayInteger(value); }

void Base_motorDlg::hideAllMotorButtons()
{
    // Hides all eight, whatever the last frame showed.
    for (int m = 1; m <= kMotorCount; ++m)
        motorButton(m)->hide();
}

void Base_motorDlg::showMotorButtons(int count)
{
    // This method only shows buttons: those past count keep whatever visibility they had, so
    // callers hide all first. A count above 8 is capped, so 12 shows motors 1..8.
    for (int m = 1; m <= count && m <= kMotorCount; ++m)
        motorButton(m)->show();
}

void Base_motorDlg::showMotorButtons4() { showMotorButtons(4); }
void Base_motorDlg::showMotorButtons6() { showMotorButtons(6); }
void Base_motorDlg::showMotorButtons8() { showMotorButtons(8); }

void Base_motorDlg::frameBigPic(QString frame)
{
    // Hiding first means that a frame with fewer motors than the previous one drops the extra
    // buttons, and an unknown name ends with no buttons shown.
    hideAllMotorButtons();
    const int index = FrameTypes::indexOfName(frame);
    if (index < 0)
        return; // unknown name: no motor to test, the picture stays
    const FrameType& f = FrameTypes::at(index);
    // The picture path comes from the frame table; for example, a frame whose entry lists 6 motors
    // gets buttons m1..m6.
    ui->label_big->setPixmap(QPixmap(QString::fromLatin1(f.bigPicture)));
    showMotorButtons(f.motors);
}

void Base_motorDlg::setBaseRollCorr()
{
    // take's value is converted with int() and sent unscaled, so an accepted 35 goes out as 35.
    if (auto v = m_rollCorr->take())
        emit signal_baseRollCorr(int(*v));
}

void Base_motorDlg::setBaseRollDamp()
{
    if (auto v = m_rollDamp->take())
        emit signal_baseRollDamp(int(*v));
}

void Base_motorDlg::setBasePitchCorr()
{
    if (auto v = m_pitchCorr->take())
        emit signal_basePitchCorr(int(*v));
}

void Base_motorDlg::setBasePitchDamp()
{
    if (auto v = m_pitchDamp->take())
        emit signal_basePitchDamp(int(*v));
}

void Base_motorDlg::setBaseYaw()
{
    if (auto v = m_yaw->take())
        emit signal_baseYaw(int(*v));
}

void Base_motorDlg::setSpeedGainV()
{
    if (auto v = m_speedGain->take())
        emit signal_setSpeedGainV(int(*v));
}
