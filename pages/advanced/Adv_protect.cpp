/*
 * Builds the battery, power-module and return page. Each numeric edit is wrapped in a NumericEntry
 * that parses and range-checks its text. When an edit finishes, its slot calls take() and emits a
 * signal only if a value comes back. The two alarm levels keep each other's last received or
 * accepted value in m_fristVlot and m_secondVlot, and those values bound what the other level
 * accepts. Radio groups turn a clicked button into a controller code. The return-channel row
 * forwards its requests as signal_setRcConfig.
 */
#include "Adv_protect.h"

#include "ChannelFunctionRow.h"
#include "NumericEntry.h"
#include "PageStyle.h"
#include "ParamLimits.h"
#include "RadioCodeGroup.h"
#include "ui_Adv_protect.h"

#include <cmath>
#include <limits>

using Range = NumericEntry::Range;

namespace {
// The open end for the one-sided voltage ranges: the first level has no upper bound and the second
// has no lower bound.
constexpr double kInf = std::numeric_limits<double>::infinity();
}

Adv_protect::Adv_protect(QWidget* parent) : QWidget(parent), ui(new Ui::Adv_protect)
{
    ui->setupUi(this);
    initStyle();

    m_return = new ChannelFunctionRow(kReturnCode, ui->comboBox_return, ui->horizontalSlider_return,
                                      ui->label_return_v, this);
    // A signal-to-signal link, so a request from the row leaves the page unchanged as (action,
    // index).
    connect(m_return, &ChannelFunctionRow::requested, this, &Adv_protect::signal_setRcConfig);

    // Volts, unscaled; the order bound of each level is set when it is read.
    const auto F = NumericEntry::Parse::Float;
    m_first = new NumericEntry(ui->lineEdit_fristVlot, F, ParamLimits::kAlarmVoltage, this);
    m_second = new NumericEntry(ui->lineEdit_secondVlot, F, ParamLimits::kAlarmVoltage, this);
    m_calibration = new NumericEntry(ui->lineEdit_calibration, F, ParamLimits::kVoltageCalibration, this);
    // Metres and m/s; the controller holds cm and cm/s. The typed 0.1 m/s
    // is the slowest landing speed accepted.
    m_rtlAlt = new NumericEntry(ui->lineEdit_alt, F, ParamLimits::kReturnAltitude, this);
    m_landSpeed = new NumericEntry(ui->lineEdit_speed, F, ParamLimits::kLandingSpeed, this);

    // FS_BATT_ENABLE: the controller's codes; 2, 5 and 7 have no button.
    m_protectAction = new RadioCodeGroup(this);
    m_protectAction->add(ui->radioButton_pump_none, 0);
    m_protectAction->add(ui->radioButton_closePump, 4);
    m_protectAction->add(ui->radioButton_closePumpAndReturn, 3);
    m_protectAction->add(ui->radioButton_closePumpAndStop, 6);
    m_protectAction->add(ui->radioButton_closePumpAndLand, 8);
    // Buttons are not added in code order; each button carries the code given here, and that code
    // is what signal_setProtectAction sends.
    m_protectAction->add(ui->radioButton_closePumpAndLand2, 1);
    connect(m_protectAction, &RadioCodeGroup::codeClicked, this, &Adv_protect::signal_setProtectAction);

    // FS_PMU_ENABLE.
    m_pmuAction = new RadioCodeGroup(this);
    m_pmuAction->add(ui->radioButton_pmu_close, 0);
    m_pmuAction->add(ui->radioButton_pmu_land, 1);
    m_pmuAction->add(ui->radioButton_pmu_return, 2);
    m_pmuAction->add(ui->radioButton_pmu_stop, 3);
    m_pmuAction->add(ui->radioButton_pmu_stopAndland, 4);
    connect(m_pmuAction, &RadioCodeGroup::codeClicked, this, &Adv_protect::signal_setPmuAction);

    // Input is read only when editing finishes, that is on Return or when focus leaves the edit,
    // not on each keystroke.
    connect(ui->lineEdit_fristVlot, &QLineEdit::editingFinished, this, &Adv_protect::setFristVlot);
    connect(ui->lineEdit_secondVlot, &QLineEdit::editingFinished, this, &Adv_protect::setSecondVlot);
    connect(ui->lineEdit_calibration, &QLineEdit::editingFinished, this, &Adv_protect::setCalibrationVlot);
    connect(ui->lineEdit_alt, &QLineEdit::editingFinished, this, &Adv_protect::setRtlAlt);
    connect(ui->lineEdit_speed, &QLineEdit::editingFinished, this, &Adv_protect::setLandSpeed);
}

Adv_protect::~Adv_protect() { delete ui; }

void Adv_protect::initStyle()
{
    PageStyle::apply(PageStyle::titleLabel(), {ui->label_7, ui->label_9, ui->label_5, ui->label_6, ui->label_8});
    PageStyle::apply(PageStyle::captionLabel(),
                     {ui->label_30, ui->label_31, ui->label_32, ui->label_33, ui->label_34, ui->label_36,
                      ui->label_37, ui->label_38, ui->label_39, ui->label_40, ui->label_42});
    PageStyle::apply(PageStyle::noteLabel(), {ui->label_41});
    PageStyle::apply(PageStyle::valueLabel(), {ui->label_currentVlot_v});
    PageStyle::apply(PageStyle::separator(), {ui->line_3});
    for (QWidget* box : {ui->groupBox_rc_2, ui->groupBox_rc_3}) {
        box->setStyleSheet(PageStyle::groupBox());
        PageStyle::applyGroupBoxPalette(box);
    }
    for (QRadioButton* r : findChildren<QRadioButton*>())
        r->setStyleSheet(PageStyle::blueRadio());
    PageStyle::apply(PageStyle::lineEdit(), {ui->lineEdit_fristVlot, ui->lineEdit_secondVlot,
                                             ui->lineEdit_calibration, ui->lineEdit_alt, ui->lineEdit_speed});
    ui->pushButton_monitor->setStyleSheet(PageStyle::greyButton());
}

// The first level must not lie below the second. Each is checked against the
// other's reference: the value last received, or last typed and accepted.
void Adv_protect::setFristVlot()
{
    // The range is set again before every take, so it follows the second level's latest reference.
    // With the second level at 21.5, typing 21.5 or more is accepted; 21.4 is refused and nothing
    // is emitted.
    m_first->setRange(Range::closed(double(m_secondVlot), kInf));
    if (auto v = m_first->take()) {
        // Storing the accepted value at once moves the bound that setSecondVlot will use, without
        // waiting for the controller's reply.
        m_fristVlot = float(*v);
        emit signal_setFristVlot(m_fristVlot);
    }
}

void Adv_protect::setSecondVlot()
{
    // The mirror of setFristVlot: with the first level at 22.0, the second accepts any value up to
    // 22.0.
    m_second->setRange(Range::closed(-kInf, double(m_fristVlot)));
    if (auto v = m_second->take()) {
        m_secondVlot = float(*v);
        emit signal_setSecondVlot(m_secondVlot);
    }
}

// The voltage the technician measured on the battery; nothing is written
// into this edit by the program.
void Adv_protect::setCalibrationVlot()
{
    if (auto v = m_calibration->take()) {
        ui->lineEdit_calibration->setPalette(PageStyle::valueTextPalette());
        emit signal_setCalibrationVlot(float(*v));
    }
}

void Adv_protect::setRtlAlt()
{
    if (auto v = m_rtlAlt->take())
        emit signal_setRtlAlt(float(*v));
}

void Adv_protect::setLandSpeed()
{
    if (auto v = m_landSpeed->take())
        emit signal_setLandSpeed(float(*v));
}

void Adv_protect::displayFristVlot(float volts)
{
    // A NaN or infinite reading is still shown, but it does not replace the reference, so the
    // other level's bound keeps its last finite value.
    if (std::isfinite(volts))
        m_fristVlot = volts;
    m_first->displayNumber(volts, 2);
}

void Adv_protect::displaySecondVlot(float volts)
{
    if (std::isfinite(volts))
        m_secondVlot = volts;
    m_second->displayNumber(volts, 2);
}

void Adv_protect::displayCurrentVlot(float volts)
{
    // Shown only, never sent. Two decimals, so 22.456 appears as 22.46.
    ui->label_currentVlot_v->setText(QString::number(volts, 'f', 2));
}

void Adv_protect::displayProtectAction(int code) { m_protectAction->display(code); }
void Adv_protect::displayPmuAction(int code) { m_pmuAction->display(code); }

// Hundredths of the unit shown, rounded to single precision before formatting.
void Adv_protect::displayRtlAlt(int centimetres) { m_rtlAlt->displayNumber(float(centimetres * 0.01), 2); }
void Adv_protect::displayLandSpeed(float centimetresPerSecond)
{
    // The value is scaled to m/s for the edit: 150 cm/s becomes 1.5 and is shown as 1.50.
    m_landSpeed->displayNumber(float(centimetresPerSecond * 0.01), 2);
}

void Adv_protect::displayReturnChannel(int index) { m_return->displayChannel(index); }
void Adv_protect::refuseReturnChannel(int index) { m_return->refuse(index); }
void Adv_protect::displayReturnChannelValue(int value) { m_return->displayValue(value); }

void Adv_protect::on_pushButton_monitor_clicked() { emit signal_rcMonitorShow(); }
// The channel choice goes to the row, which decides what request, if any, leaves through
// signal_setRcConfig.
void Adv_protect::on_comboBox_return_activated(int index) { m_return->choose(index); }
