/*
 * Flight-limits page that shows four controller limits scaled down by 100 and sends what the user
 * types. Each line edit is wrapped in a NumericEntry that holds its parse mode and accepted range.
 * The router's display calls fill the entries. When editing finishes on an edit, the matching set
 * slot runs and emits only when its entry yields a value. No scaling is applied on the way out.
 */
#include "Base_configDlg.h"
#include "ui_base_configdlg.h"

#include "NumericEntry.h"
#include "PageStyle.h"
#include "ParamLimits.h"

Base_configDlg::Base_configDlg(QWidget* parent) : QWidget(parent), ui(new Ui::Base_configDlg)
{
    ui->setupUi(this);
    PageStyle::apply(PageStyle::titleLabel(), {ui->label_other});
    PageStyle::apply(PageStyle::captionLabel(), {ui->label_maxAngel, ui->label_maxUpSpeed,
                                                 ui->label_MaxDownSpeed, ui->label_MaxSpeed});
    PageStyle::apply(PageStyle::lineEdit(), {ui->lineEdit_maxAngel, ui->lineEdit_maxUpSpeed,
                                             ui->lineEdit_maxDownSpeed, ui->lineEdit_maxHspeed});

    // Shown in m/s and degrees; accepted ranges of each limit.
    const auto F = NumericEntry::Parse::Float;
    m_velzUp = new NumericEntry(ui->lineEdit_maxUpSpeed, F, ParamLimits::kClimbSpeed, this);
    m_velzDown = new NumericEntry(ui->lineEdit_maxDownSpeed, F, ParamLimits::kDescentSpeed, this);
    m_loitSpeed = new NumericEntry(ui->lineEdit_maxHspeed, F, ParamLimits::kHorizontalSpeed, this);
    m_angleMax = new NumericEntry(ui->lineEdit_maxAngel, F, ParamLimits::kTiltAngle, this);

    connect(ui->lineEdit_maxUpSpeed, &QLineEdit::editingFinished, this, &Base_configDlg::setVelzUpValue);
    connect(ui->lineEdit_maxDownSpeed, &QLineEdit::editingFinished, this, &Base_configDlg::setVelzDownValue);
    connect(ui->lineEdit_maxHspeed, &QLineEdit::editingFinished, this, &Base_configDlg::setLoitSpeedValue);
    connect(ui->lineEdit_maxAngel, &QLineEdit::editingFinished, this, &Base_configDlg::setAngelMaxValue);
}

Base_configDlg::~Base_configDlg() { delete ui; }

// The controller holds hundredths (cm/s, centidegrees).
static void showHundredths(NumericEntry* entry, float value)
{
    // The multiplication is done in double, narrowed to float and shown with two decimals, so a
    // stored climb speed of 250 appears as 2.50 and a tilt of 3000 as 30.00.
    entry->displayNumber(float(value * 0.01), 2);
}

void Base_configDlg::displayVelzUpValue(float value) { showHundredths(m_velzUp, value); }
void Base_configDlg::displayVelzDownValue(float value) { showHundredths(m_velzDown, value); }
void Base_configDlg::displayLoitSpeedValue(float value) { showHundredths(m_loitSpeed, value); }
void Base_configDlg::displayAngelMaxValue(float value) { showHundredths(m_angleMax, value); }

void Base_configDlg::setVelzUpValue()
{
    // When take yields no value, nothing is emitted. Otherwise the number is sent as entered, so
    // 2.5 goes out as 2.5, not 250; the other three set slots follow the same pattern.
    if (auto v = m_velzUp->take())
        emit signal_velzUpValue(float(*v));
}

void Base_configDlg::setVelzDownValue()
{
    if (auto v = m_velzDown->take())
        emit signal_velzDownValue(float(*v));
}

void Base_configDlg::setLoitSpeedValue()
{
    if (auto v = m_loitSpeed->take())
        emit signal_loitSpeedValue(float(*v));
}

void Base_configDlg::setAngelMaxValue()
{
    if (auto v = m_angleMax->take())
        emit signal_angelMaxValue(float(*v));
}
