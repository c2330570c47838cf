#include "Adv_fence.h"

#include "AdvPageUtil.h"
#include "ui_Adv_fence.h"

Adv_fence::Adv_fence(QWidget* parent) : QWidget(parent), ui(new Ui::Adv_fence)
{
    ui->setupUi(this);
    m_normalPalette = AdvPageUtil::valuePalette(ui->lineEdit_alt->palette());
    AdvPageUtil::makeChoicesDisplayOnly(this);
}

Adv_fence::~Adv_fence() { delete ui; }

void Adv_fence::displayFenceType(int mask)
{
    if (mask < 0 || mask > 3)
        return;
    (mask & 1 ? ui->radioButton_alt_open : ui->radioButton_alt_close)->setChecked(true);
    (mask & 2 ? ui->radioButton_dis_open : ui->radioButton_dis_close)->setChecked(true);
}

void Adv_fence::displayFenceAlt(float metres)
{
    ui->lineEdit_alt->setText(QString::number(metres, 'f', 2));
    ui->lineEdit_alt->setPalette(m_normalPalette);
}

void Adv_fence::displayFenceRadius(float metres)
{
    ui->lineEdit_radius->setText(QString::number(metres, 'f', 2));
    ui->lineEdit_radius->setPalette(m_normalPalette);
}

void Adv_fence::displayFenceAction(int code)
{
    if (code == 1)
        ui->radioButton_trigger_return->setChecked(true);
    else if (code == 3)
        ui->radioButton_trigger_limit->setChecked(true);
}
