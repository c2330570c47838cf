#include "Adv_liquid.h"

#include "AdvPageUtil.h"
#include "ui_Adv_liquid.h"

Adv_liquid::Adv_liquid(QWidget* parent) : QWidget(parent), ui(new Ui::Adv_liquid)
{
    ui->setupUi(this);
    AdvPageUtil::makeChoicesDisplayOnly(this);
}

Adv_liquid::~Adv_liquid() { delete ui; }

void Adv_liquid::displayLiquidType(int code)
{
    if (code == 0)
        ui->radioButton_no->setChecked(true);
    else if (code == 2)
        ui->radioButton_switch->setChecked(true);
}

void Adv_liquid::displayLiquidProtect(int code)
{
    switch (code) {
    case 0: ui->radioButton_pump_none->setChecked(true); break;
    case 1: ui->radioButton_closePump->setChecked(true); break;
    case 3: ui->radioButton_closePumpAndReturn->setChecked(true); break;
    case 5: ui->radioButton_closePumpAndStop->setChecked(true); break;
    case 7: ui->radioButton_closePumpLandAfterStop->setChecked(true); break;
    default: break;
    }
}

void Adv_liquid::displayLiquidValue(int percent)
{
    ui->label_currentLiquid_v->setText(QString::number(percent) + QStringLiteral(" %"));
}
