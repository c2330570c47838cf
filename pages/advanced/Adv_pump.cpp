#include "Adv_pump.h"

#include "AdvPageUtil.h"
#include "ui_Adv_pump.h"

Adv_pump::Adv_pump(QWidget* parent) : QWidget(parent), ui(new Ui::Adv_pump)
{
    ui->setupUi(this);
    AdvPageUtil::fillChannelCombo(ui->comboBox_pumpControl);
    AdvPageUtil::makeChoicesDisplayOnly(this);
}

Adv_pump::~Adv_pump() { delete ui; }

void Adv_pump::displayPumpType(int code)
{
    if (code == 1)
        ui->radioButton_simple_pump->setChecked(true);
    else if (code == 2)
        ui->radioButton_double_pump->setChecked(true);
}

void Adv_pump::displayPumpControlChannel(int index) { ui->comboBox_pumpControl->setCurrentIndex(index); }

void Adv_pump::displayPumpControlChannelValue(int value)
{
    AdvPageUtil::showChannelValue(ui->horizontalSlider_pumpControl, ui->label_pump_control_v, value);
}

void Adv_pump::on_pushButton_monitor_clicked() { emit signal_rcMonitorShow(); }
