/*
 * Builds the pump page. init styles the widgets, then maps the single and double pump buttons to
 * codes 1 and 2; a click on either goes out as signal_setPumpTpye. The pump-control channel row
 * puts kPumpControlCode on the chosen channel and forwards its requests unchanged as
 * signal_setRcConfig. The display methods push controller values into the radio group and the row.
 */
#include "Adv_pump.h"

#include "ChannelFunctionRow.h"
#include "PageStyle.h"
#include "RadioCodeGroup.h"
#include "ui_Adv_pump.h"

Adv_pump::Adv_pump(QWidget* parent) : QWidget(parent), ui(new Ui::Adv_pump)
{
    ui->setupUi(this);
    // init runs after setupUi because it reaches the designer widgets through ui.
    init();
}

Adv_pump::~Adv_pump() { delete ui; }

void Adv_pump::init()
{
    PageStyle::apply(PageStyle::titleLabel(), {ui->label_3, ui->label_5});
    PageStyle::apply(PageStyle::captionLabel(), {ui->label_27, ui->label_31, ui->label_32, ui->label_30});
    PageStyle::apply(PageStyle::noteLabel(), {ui->label, ui->label_2});
    ui->groupBox_rc->setStyleSheet(PageStyle::groupBox());
    PageStyle::applyGroupBoxPalette(ui->groupBox_rc);
    PageStyle::apply(PageStyle::blueRadio(), {ui->radioButton_simple_pump, ui->radioButton_double_pump});
    ui->pushButton_monitor->setStyleSheet(PageStyle::greyButton());

    // SPRAY_PUMP_TYPE: 1 single, 2 double.
    m_type = new RadioCodeGroup(this);
    m_type->add(ui->radioButton_simple_pump, 1);
    m_type->add(ui->radioButton_double_pump, 2);
    connect(m_type, &RadioCodeGroup::codeClicked, this, &Adv_pump::signal_setPumpTpye);

    // The row receives the combo box, slider and value label, so channel choice, refusal and the
    // live channel value all appear in these widgets.
    m_pumpControl = new ChannelFunctionRow(kPumpControlCode, ui->comboBox_pumpControl,
                                           ui->horizontalSlider_pumpControl, ui->label_pump_control_v, this);
    connect(m_pumpControl, &ChannelFunctionRow::requested, this, &Adv_pump::signal_setRcConfig);
}

void Adv_pump::displayPumpType(int code) { m_type->display(code); }
void Adv_pump::displayPumpControlChannel(int index) { m_pumpControl->displayChannel(index); }
void Adv_pump::refusePumpControlChannel(int index) { m_pumpControl->refuse(index); }
void Adv_pump::displayPumpControlChannelValue(int value) { m_pumpControl->displayValue(value); }

void Adv_pump::on_pushButton_monitor_clicked() { emit signal_rcMonitorShow(); }
void Adv_pump::on_comboBox_pumpControl_activated(int index) { m_pumpControl->choose(index); }
