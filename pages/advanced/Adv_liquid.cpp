/*
 * Sets up the liquid page's two radio groups, each mapping its buttons to controller codes and
 * sending the code of a clicked button as the matching page signal. The display calls hand
 * received codes back to the same groups, and the current level goes to its label as a percentage.
 */
#include "Adv_liquid.h"

#include "PageStyle.h"
#include "RadioCodeGroup.h"
#include "ui_Adv_liquid.h"

Adv_liquid::Adv_liquid(QWidget* parent) : QWidget(parent), ui(new Ui::Adv_liquid)
{
    ui->setupUi(this);
    initStyle();

    // LIQUID_TYPE: the controller's sensor codes 1 and 3 have no button.
    m_type = new RadioCodeGroup(this);
    m_type->add(ui->radioButton_no, 0);
    m_type->add(ui->radioButton_switch, 2);
    // Clicks go straight out as signal_setLiquidType; nothing here checks the code.
    connect(m_type, &RadioCodeGroup::codeClicked, this, &Adv_liquid::signal_setLiquidType);

    // FS_LIQ_ENABLE: the controller's own codes, not those of FS_BATT_ENABLE.
    m_protect = new RadioCodeGroup(this);
    m_protect->add(ui->radioButton_pump_none, 0);
    m_protect->add(ui->radioButton_closePump, 1);
    m_protect->add(ui->radioButton_closePumpAndReturn, 3);
    m_protect->add(ui->radioButton_closePumpAndStop, 5);
    m_protect->add(ui->radioButton_closePumpLandAfterStop, 7);
    // The same direct relay as the type group, through signal_setLiquidProtect.
    connect(m_protect, &RadioCodeGroup::codeClicked, this, &Adv_liquid::signal_setLiquidProtect);
}

Adv_liquid::~Adv_liquid() { delete ui; }

void Adv_liquid::initStyle()
{
    PageStyle::apply(PageStyle::titleLabel(), {ui->label_3, ui->label_4, ui->label_7});
    PageStyle::apply(PageStyle::captionLabel(), {ui->label_35});
    PageStyle::apply(PageStyle::valueLabel(), {ui->label_currentLiquid_v});
    PageStyle::apply(PageStyle::noteLabel(), {ui->label_41, ui->label, ui->label_8});
    for (QWidget* box : {ui->groupBox_rc, ui->groupBox_rc_2}) {
        box->setStyleSheet(PageStyle::groupBox());
        PageStyle::applyGroupBoxPalette(box);
    }
    PageStyle::apply(PageStyle::blueRadio(),
                     {ui->radioButton_no, ui->radioButton_switch, ui->radioButton_pump_none, ui->radioButton_closePump,
                      ui->radioButton_closePumpAndReturn, ui->radioButton_closePumpAndStop,
                      ui->radioButton_closePumpLandAfterStop});
}

void Adv_liquid::displayLiquidType(int code) { m_type->display(code); }
void Adv_liquid::displayLiquidProtect(int code) { m_protect->display(code); }

void Adv_liquid::displayLiquidValue(int percent)
{
    // The level is shown as an integer with a percent sign: 42 reads 42 %.
    ui->label_currentLiquid_v->setText(QString::number(percent) + QStringLiteral(" %"));
}
