/*
 * Builds the gains page. Eleven integer edits are each wrapped in a NumericEntry stored in m_gains
 * at its Gain index. Display methods write controller values into these entries. When an edit
 * finishes, its set slot calls takeGain, which emits the matching signal only if the text is
 * accepted. A radio group sends the flight-feel mode code, and the performance slider sends its
 * value once the handle is released.
 */
#include "adv_gain.h"

#include "NumericEntry.h"
#include "PageStyle.h"
#include "ParamLimits.h"
#include "RadioCodeGroup.h"
#include "ui_adv_gain.h"

using Range = NumericEntry::Range;

adv_gain::adv_gain(QWidget* parent) : QWidget(parent), ui(new Ui::adv_gain)
{
    ui->setupUi(this);
    initStyle();

    // Whole numbers, unscaled; GAIN_CONTROL_THR starts at 1, GAIN_SEN_ATT ends at 10.
    const auto I = NumericEntry::Parse::WholeNumber;
    // The table pairs each Gain with its edit and range, so all entries are built by one loop.
    // Vertical and Sensitive have their own limits; every other gain shares kControlGain.
    const struct {
        Gain gain;
        QLineEdit* edit;
        Range range;
    } gains[] = {
        {Roll, ui->lineEdit_roll_c, ParamLimits::kControlGain},
        {Yaw, ui->lineEdit_yaw_c, ParamLimits::kControlGain},
        {Vertical, ui->lineEdit_vertical_c, ParamLimits::kVerticalControlGain},
        {Airline, ui->lineEdit_airLine, ParamLimits::kControlGain},
        {Brake, ui->lineEdit_brake, ParamLimits::kControlGain},
        {Fly, ui->lineEdit_fly, ParamLimits::kControlGain},
        {Driven, ui->lineEdit_driven, ParamLimits::kControlGain},
        {Sca, ui->lineEdit_harmonize, ParamLimits::kControlGain},
        {SpeedH, ui->lineEdit_speedGain_h, ParamLimits::kControlGain},
        {SpeedZ, ui->lineEdit_speedGain_z, ParamLimits::kControlGain},
        {Sensitive, ui->lineEdit_sensitive, ParamLimits::kSensitivityGain},
    };
    // Every Gain before GainCount appears once in the table, so every m_gains slot is filled
    // before any display or set call reaches it.
    for (const auto& g : gains)
        m_gains[g.gain] = new NumericEntry(g.edit, I, g.range, this);

    // NAV_IMU_SOURCE: the performance mode.
    m_model = new RadioCodeGroup(this);
    m_model->add(ui->radioButton_model_motion, 0);
    m_model->add(ui->radioButton_model_balan, 1);
    m_model->add(ui->radioButton_model_anti, 2);
    connect(m_model, &RadioCodeGroup::codeClicked, this, &adv_gain::signal_setModel);

    // Connections come after the entries exist, because each slot reads its entry from m_gains.
    initConnect();
}

adv_gain::~adv_gain() { delete ui; }

void adv_gain::initStyle()
{
    PageStyle::apply(PageStyle::titleLabel(),
                     {ui->label_sensitivity_control, ui->label_sensitivity_control_2,
                      ui->label_sensitivity_control_3, ui->label_sensitivity_control_4,
                      ui->label_sensitivity_control_5});
    PageStyle::apply(PageStyle::captionLabel(),
                     {ui->label_rollpitch, ui->label_yaw_c, ui->label_vertical, ui->label_rollpitch_3,
                      ui->label_vertical_2, ui->label_vertical_3, ui->label_vertical_4, ui->label_vertical_5,
                      ui->label_yaw_c_2, ui->label_yaw_c_4, ui->label_yaw_c_3});
    PageStyle::apply(PageStyle::lineEdit(),
                     {ui->lineEdit_roll_c, ui->lineEdit_yaw_c, ui->lineEdit_vertical_c, ui->lineEdit_airLine,
                      ui->lineEdit_brake, ui->lineEdit_fly, ui->lineEdit_driven, ui->lineEdit_harmonize,
                      ui->lineEdit_speedGain_h, ui->lineEdit_speedGain_z, ui->lineEdit_sensitive});
    PageStyle::apply(PageStyle::separator(), {ui->line_3});
    PageStyle::apply(PageStyle::groupBox(), {ui->groupBox_rc_2});
    PageStyle::applyGroupBoxPalette(ui->groupBox_rc_2);
    PageStyle::apply(PageStyle::blueRadio(),
                     {ui->radioButton_model_anti, ui->radioButton_model_balan, ui->radioButton_model_motion});
    PageStyle::apply(PageStyle::gainSlider(), {ui->horizontalSlider});
    PageStyle::apply(PageStyle::noteLabel(), {ui->label_rollpitch_4, ui->label_rollpitch_5, ui->label, ui->label_2,
                                              ui->label_3, ui->label_4, ui->label_5, ui->label_6});
}

void adv_gain::initConnect()
{
    connect(ui->lineEdit_roll_c, &QLineEdit::editingFinished, this, &adv_gain::setCRoll);
    connect(ui->lineEdit_yaw_c, &QLineEdit::editingFinished, this, &adv_gain::setCYaw);
    connect(ui->lineEdit_vertical_c, &QLineEdit::editingFinished, this, &adv_gain::setCVertical);
    connect(ui->lineEdit_speedGain_h, &QLineEdit::editingFinished, this, &adv_gain::setSpeedGainH);
    connect(ui->lineEdit_airLine, &QLineEdit::editingFinished, this, &adv_gain::setAirlineGain);
    connect(ui->lineEdit_sensitive, &QLineEdit::editingFinished, this, &adv_gain::setSensitiveGain);
    connect(ui->lineEdit_fly, &QLineEdit::editingFinished, this, &adv_gain::setFlyGain);
    connect(ui->lineEdit_brake, &QLineEdit::editingFinished, this, &adv_gain::setBrakeRateValue);
    connect(ui->lineEdit_harmonize, &QLineEdit::editingFinished, this, &adv_gain::setSca);
    connect(ui->lineEdit_driven, &QLineEdit::editingFinished, this, &adv_gain::setDriven);
    // The edit named for Z speed feeds setSpeedGainV; the V and Z names refer to the same gain.
    connect(ui->lineEdit_speedGain_z, &QLineEdit::editingFinished, this, &adv_gain::setSpeedGainV);
}

// The value is shown as a whole number in the entry's edit.
void adv_gain::displayGain(Gain gain, int value) { m_gains[gain]->displayInteger(value); }

// take() returns an empty value when the text is refused, and then nothing is emitted. Otherwise
// the member pointer picks which of this page's int signals fires, so the eleven set slots share
// one body.
void adv_gain::takeGain(Gain gain, void (adv_gain::*signal)(int))
{
    // int() truncates toward zero, which leaves a whole-number parse unchanged.
    if (auto v = m_gains[gain]->take())
        emit(this->*signal)(int(*v));
}

void adv_gain::displayCRoll(int value) { displayGain(Roll, value); }
void adv_gain::displayCYaw(int value) { displayGain(Yaw, value); }
void adv_gain::displayCVertical(int value) { displayGain(Vertical, value); }
void adv_gain::displaySpeedGainH(int value) { displayGain(SpeedH, value); }
void adv_gain::displaySpeedGainZ(int value) { displayGain(SpeedZ, value); }
void adv_gain::displayAirlineGain(int value) { displayGain(Airline, value); }
void adv_gain::displaySensitiveGain(int value) { displayGain(Sensitive, value); }
void adv_gain::displayBrakeRateValue(int value) { displayGain(Brake, value); }
void adv_gain::displayFlyGain(int value) { displayGain(Fly, value); }
void adv_gain::displaySca(int value) { displayGain(Sca, value); }
void adv_gain::displayDriven(int value) { displayGain(Driven, value); }

void adv_gain::setCRoll() { takeGain(Roll, &adv_gain::signal_cRoll); }
void adv_gain::setCYaw() { takeGain(Yaw, &adv_gain::signal_cYaw); }
void adv_gain::setCVertical() { takeGain(Vertical, &adv_gain::signal_cVertical); }
void adv_gain::setAirlineGain() { takeGain(Airline, &adv_gain::signal_setAirlineGain); }
void adv_gain::setFlyGain() { takeGain(Fly, &adv_gain::signal_setFlyGain); }
void adv_gain::setBrakeRateValue() { takeGain(Brake, &adv_gain::signal_brakeRateValue); }
void adv_gain::setSca() { takeGain(Sca, &adv_gain::signal_setSca); }
void adv_gain::setDriven() { takeGain(Driven, &adv_gain::signal_setDriven); }
void adv_gain::setSpeedGainH() { takeGain(SpeedH, &adv_gain::signal_setSpeedGainH); }
// The vertical speed gain: this page's signal_setSpeedGainV becomes GAIN_VEL_Z.
void adv_gain::setSpeedGainV() { takeGain(SpeedZ, &adv_gain::signal_setSpeedGainV); }
void adv_gain::setSensitiveGain() { takeGain(Sensitive, &adv_gain::signal_setSensitiveGain); }

// The slider shows 0 to 4 but the ends are never written: a release there
// moves the handle back to 1 or 3.
void adv_gain::on_horizontalSlider_sliderReleased()
{
    // Released at 0 the value becomes 1, at 4 it becomes 3, and 2 stays 2. The handle is moved
    // before the emit, so the slider shows what was sent.
    int v = ui->horizontalSlider->value();
    if (v <= 0)
        v = 1;
    else if (v >= 4)
        v = 3;
    ui->horizontalSlider->setValue(v);
    emit signal_setPerformance(v);
}

// Not clamped: a received 0 or 4 is shown as it is. setValue does not raise sliderReleased, so a
// displayed value is never sent back.
void adv_gain::displayPerformance(int value) { ui->horizontalSlider->setValue(value); }

void adv_gain::displayModel(int code) { m_model->display(code); }
