#include "Adv_plant.h"

#include "AdvPageUtil.h"
#include "ui_Adv_plant.h"

Adv_plant::Adv_plant(QWidget* parent) : QWidget(parent), ui(new Ui::Adv_plant)
{
    ui->setupUi(this);
    m_normalPalette = AdvPageUtil::valuePalette(ui->lineEdit_abDistance->palette());
    AdvPageUtil::fillChannelCombo(ui->comboBox_abRecord);
    AdvPageUtil::fillChannelCombo(ui->comboBox_abExe);
    AdvPageUtil::makeChoicesDisplayOnly(this);
}

Adv_plant::~Adv_plant() { delete ui; }

void Adv_plant::displayABDistance(int centimetres)
{
    ui->lineEdit_abDistance->setText(QString::number(float(centimetres * 0.01), 'f', 2));
    ui->lineEdit_abDistance->setPalette(m_normalPalette);
}

void Adv_plant::displayABSpeed(int centimetresPerSecond)
{
    ui->lineEdit_abSpeed->setText(QString::number(float(centimetresPerSecond * 0.01), 'f', 2));
    ui->lineEdit_abSpeed->setPalette(m_normalPalette);
}

void Adv_plant::displayULineSta(int value)
{
    if (value == 0)
        ui->radioButton_close->setChecked(true);
    else
        ui->radioButton_open->setChecked(true);
}

void Adv_plant::displayABRecordChannel(int index) { ui->comboBox_abRecord->setCurrentIndex(index); }
void Adv_plant::displayABExeChannel(int index) { ui->comboBox_abExe->setCurrentIndex(index); }

void Adv_plant::displayABRecordChannelValue(int value)
{
    AdvPageUtil::showChannelValue(ui->horizontalSlider_abRecord, ui->label_abRecord_v, value);
}

void Adv_plant::displayABExeChannelValue(int value)
{
    AdvPageUtil::showChannelValue(ui->horizontalSlider_abExe, ui->label_abExe_v, value);
}

void Adv_plant::on_pushButton_monitor_clicked() { emit signal_rcMonitorShow(); }
