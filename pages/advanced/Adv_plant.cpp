/*
 * Builds the AB-route page: two ChannelFunctionRow objects each bind a function code to a combo
 * box, slider and value label, and both forward their requests through signal_setRcConfig. Two
 * entries send the AB swath and speed, and a radio pair sends the WPNAV_ENABLE_U setting.
 * Controller data comes back through the display and refuse calls, each passed to the matching
 * helper.
 */
#include "Adv_plant.h"

#include "ChannelFunctionRow.h"
#include "NumericEntry.h"
#include "PageStyle.h"
#include "ParamLimits.h"
#include "RadioCodeGroup.h"
#include "ui_Adv_plant.h"

Adv_plant::Adv_plant(QWidget* parent) : QWidget(parent), ui(new Ui::Adv_plant)
{
    ui->setupUi(this);
    initUi();
    initConnect();
}

Adv_plant::~Adv_plant() { delete ui; }

void Adv_plant::initUi()
{
    PageStyle::apply(PageStyle::captionLabel(),
                     {ui->label_18, ui->label_19, ui->label_26, ui->label_20, ui->label_21, ui->label_23,
                      ui->label_22, ui->label_24, ui->label_25, ui->label_28, ui->label_29});
    PageStyle::apply(PageStyle::titleLabel(), {ui->label_4});
    PageStyle::apply(PageStyle::noteLabel(), {ui->label_27, ui->label_41});
    PageStyle::apply(PageStyle::lineEdit(), {ui->lineEdit_abDistance, ui->lineEdit_abSpeed});
    PageStyle::applyGroupBoxPalette(ui->groupBox_rc);
    PageStyle::apply(PageStyle::noteRadio(), {ui->radioButton_open, ui->radioButton_close});
    ui->pushButton_monitor->setStyleSheet(PageStyle::greyButton());

    // Each row gets its own function code, kABRecordCode or kABExeCode, and both rows feed the one
    // signal_setRcConfig.
    m_abRecord = new ChannelFunctionRow(kABRecordCode, ui->comboBox_abRecord, ui->horizontalSlider_abRecord,
                                        ui->label_abRecord_v, this);
    m_abExe = new ChannelFunctionRow(kABExeCode, ui->comboBox_abExe, ui->horizontalSlider_abExe,
                                     ui->label_abExe_v, this);

    // Shown in m and m/s; the controller holds cm and cm/s.
    const auto F = NumericEntry::Parse::Float;
    m_distance = new NumericEntry(ui->lineEdit_abDistance, F, ParamLimits::kAbSwath, this);
    m_speed = new NumericEntry(ui->lineEdit_abSpeed, F, ParamLimits::kAbSpeed, this);

    // WPNAV_ENABLE_U: 0 off, anything else on.
    m_uShift = new RadioCodeGroup(this);
    m_uShift->add(ui->radioButton_open, 1);
    m_uShift->add(ui->radioButton_close, 0);
    // The open button is the fallback, in line with the rule above that any code but 0 means on.
    m_uShift->setFallback(ui->radioButton_open);
}

void Adv_plant::initConnect()
{
    connect(ui->lineEdit_abDistance, &QLineEdit::editingFinished, this, &Adv_plant::setABDistance);
    connect(ui->lineEdit_abSpeed, &QLineEdit::editingFinished, this, &Adv_plant::setABSpeed);
    connect(m_uShift, &RadioCodeGroup::codeClicked, this, &Adv_plant::signal_setULineSta);
    connect(m_abRecord, &ChannelFunctionRow::requested, this, &Adv_plant::signal_setRcConfig);
    connect(m_abExe, &ChannelFunctionRow::requested, this, &Adv_plant::signal_setRcConfig);
}

void Adv_plant::setABDistance()
{
    // Emits the value as parsed, in metres; when take yields nothing, nothing is sent. setABSpeed
    // works the same way in m/s.
    if (auto v = m_distance->take())
        emit signal_setABDistance(float(*v));
}

void Adv_plant::setABSpeed()
{
    if (auto v = m_speed->take())
        emit signal_setABSpeed(float(*v));
}

// Centimetres become metres for display: 250 cm shows as 2.50, and 125 cm/s as 1.25.
void Adv_plant::displayABDistance(int centimetres) { m_distance->displayNumber(float(centimetres * 0.01), 2); }
void Adv_plant::displayABSpeed(int centimetresPerSecond) { m_speed->displayNumber(float(centimetresPerSecond * 0.01), 2); }
void Adv_plant::displayULineSta(int value) { m_uShift->display(value); }

void Adv_plant::displayABRecordChannel(int index) { m_abRecord->displayChannel(index); }
void Adv_plant::displayABExeChannel(int index) { m_abExe->displayChannel(index); }
void Adv_plant::refuseABRecordChannel(int index) { m_abRecord->refuse(index); }
void Adv_plant::refuseABExeChannel(int index) { m_abExe->refuse(index); }
void Adv_plant::displayABRecordChannelValue(int value) { m_abRecord->displayValue(value); }
void Adv_plant::displayABExeChannelValue(int value) { m_abExe->displayValue(value); }

void Adv_plant::on_pushButton_monitor_clicked() { emit signal_rcMonitorShow(); }
// activated fires only on a user's choice, not on a change made in code, so only the user's picks
// reach choose.
void Adv_plant::on_comboBox_abRecord_activated(int index) { m_abRecord->choose(index); }
void Adv_plant::on_comboBox_abExe_activated(int index) { m_abExe->choose(index); }
