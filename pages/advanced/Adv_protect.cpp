#include "Adv_protect.h"

#include "AdvPageUtil.h"
#include "ui_Adv_protect.h"

Adv_protect::Adv_protect(QWidget* parent) : QWidget(parent), ui(new Ui::Adv_protect)
{
    ui->setupUi(this);
    m_normalPalette = AdvPageUtil::valuePalette(ui->lineEdit_fristVlot->palette());
    AdvPageUtil::fillChannelCombo(ui->comboBox_return);
    AdvPageUtil::makeChoicesDisplayOnly(this);
}

Adv_protect::~Adv_protect() { delete ui; }

void Adv_protect::displayFristVlot(float volts)
{
    m_fristVlot = volts;
    ui->lineEdit_fristVlot->setText(QString::number(volts, 'f', 2));
    ui->lineEdit_fristVlot->setPalette(m_normalPalette);
}

void Adv_protect::displaySecondVlot(float volts)
{
    m_secondVlot = volts;
    ui->lineEdit_secondVlot->setText(QString::number(volts, 'f', 2));
    ui->lineEdit_secondVlot->setPalette(m_normalPalette);
}

void Adv_protect::displayCurrentVlot(float volts)
{
    ui->label_currentVlot_v->setText(QString::number(volts, 'f', 2));
}

void Adv_protect::displayProtectAction(int code)
{
    switch (code) {
    case 0: ui->radioButton_pump_none->setChecked(true); break;
    case 1: ui->radioButton_closePumpAndLand2->setChecked(true); break;
    case 3: ui->radioButton_closePumpAndReturn->setChecked(true); break;
    case 4: ui->radioButton_closePump->setChecked(true); break;
    case 6: ui->radioButton_closePumpAndStop->setChecked(true); break;
    case 8: ui->radioButton_closePumpAndLand->setChecked(true); break;
    default: break;
    }
}

void Adv_protect::displayPmuAction(int code)
{
    switch (code) {
    case 0: ui->radioButton_pmu_close->setChecked(true); break;
    case 1: ui->radioButton_pmu_land->setChecked(true); break;
    case 2: ui->radioButton_pmu_return->setChecked(true); break;
    case 3: ui->radioButton_pmu_stop->setChecked(true); break;
    case 4: ui->radioButton_pmu_stopAndland->setChecked(true); break;
    default: break;
    }
}

void Adv_protect::displayRtlAlt(int centimetres)
{
    ui->lineEdit_alt->setText(QString::number(float(centimetres * 0.01), 'f', 2));
    ui->lineEdit_alt->setPalette(m_normalPalette);
}

void Adv_protect::displayLandSpeed(float centimetresPerSecond)
{
    ui->lineEdit_speed->setText(QString::number(float(centimetresPerSecond * 0.01), 'f', 2));
    ui->lineEdit_speed->setPalette(m_normalPalette);
}

void Adv_protect::displayReturnChannel(int index) { ui->comboBox_return->setCurrentIndex(index); }

void Adv_protect::displayReturnChannelValue(int value)
{
    AdvPageUtil::showChannelValue(ui->horizontalSlider_return, ui->label_return_v, value);
}

void Adv_protect::on_pushButton_monitor_clicked() { emit signal_rcMonitorShow(); }
