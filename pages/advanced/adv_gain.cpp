#include "adv_gain.h"

#include "AdvPageUtil.h"
#include "ui_adv_gain.h"

adv_gain::adv_gain(QWidget* parent) : QWidget(parent), ui(new Ui::adv_gain)
{
    ui->setupUi(this);
    m_normalPalette = AdvPageUtil::valuePalette(ui->lineEdit_roll_c->palette());
    AdvPageUtil::makeChoicesDisplayOnly(this);
}

adv_gain::~adv_gain() { delete ui; }

void adv_gain::showGain(QLineEdit* edit, int value)
{
    edit->setText(QString::number(value));
    edit->setPalette(m_normalPalette);
}

void adv_gain::displayCRoll(int value) { showGain(ui->lineEdit_roll_c, value); }
void adv_gain::displayCYaw(int value) { showGain(ui->lineEdit_yaw_c, value); }
void adv_gain::displayCVertical(int value) { showGain(ui->lineEdit_vertical_c, value); }
void adv_gain::displaySpeedGainH(int value) { showGain(ui->lineEdit_speedGain_h, value); }
void adv_gain::displaySpeedGainZ(int value) { showGain(ui->lineEdit_speedGain_z, value); }
void adv_gain::displayAirlineGain(int value) { showGain(ui->lineEdit_airLine, value); }
void adv_gain::displaySensitiveGain(int value) { showGain(ui->lineEdit_sensitive, value); }
void adv_gain::displayBrakeRateValue(int value) { showGain(ui->lineEdit_brake, value); }
void adv_gain::displayFlyGain(int value) { showGain(ui->lineEdit_fly, value); }
void adv_gain::displaySca(int value) { showGain(ui->lineEdit_harmonize, value); }
void adv_gain::displayDriven(int value) { showGain(ui->lineEdit_driven, value); }

void adv_gain::displayPerformance(int value) { ui->horizontalSlider->setValue(value); }

void adv_gain::displayModel(int code)
{
    switch (code) {
    case 0: ui->radioButton_model_motion->setChecked(true); break;
    case 1: ui->radioButton_model_balan->setChecked(true); break;
    case 2: ui->radioButton_model_anti->setChecked(true); break;
    default: break;
    }
}
