/*
 * Drives the geofence page: the altitude and radius entries send their parsed floats when editing
 * ends, and the action radios send FENCE_ACTION codes straight through. The four fence-type radios
 * edit one bit at a time of a FENCE_TYPE mask kept in m_fenceType. displayFenceType must have
 * delivered a non-negative mask before those radios can send anything, since each click rebuilds
 * the whole mask from that stored value and sends it.
 */
#include "Adv_fence.h"

#include "NumericEntry.h"
#include "PageStyle.h"
#include "ParamLimits.h"
#include "RadioCodeGroup.h"
#include "ui_Adv_fence.h"

Adv_fence::Adv_fence(QWidget* parent) : QWidget(parent), ui(new Ui::Adv_fence)
{
    ui->setupUi(this);
    initStyle();
    const auto F = NumericEntry::Parse::Float;
    m_alt = new NumericEntry(ui->lineEdit_alt, F, ParamLimits::kFenceAltitude, this);
    m_radius = new NumericEntry(ui->lineEdit_radius, F, ParamLimits::kFenceRadius, this);

    // FENCE_ACTION: 1 return, 3 limit.
    m_action = new RadioCodeGroup(this);
    m_action->add(ui->radioButton_trigger_return, 1);
    m_action->add(ui->radioButton_trigger_limit, 3);
    // A click's code goes straight out as the page's signal, with no check here.
    connect(m_action, &RadioCodeGroup::codeClicked, this, &Adv_fence::signal_setFenceAction);
    initConnect();
}

Adv_fence::~Adv_fence() { delete ui; }

void Adv_fence::initStyle()
{
    PageStyle::apply(PageStyle::titleLabel(), {ui->label_3, ui->label_4, ui->label_5, ui->label_16, ui->label_17});
    for (QWidget* box : {ui->groupBox_rc, ui->groupBox_rc_2, ui->groupBox_rc_3}) {
        box->setStyleSheet(PageStyle::groupBox());
        PageStyle::applyGroupBoxPalette(box);
    }
    PageStyle::apply(PageStyle::blueRadio(),
                     {ui->radioButton_alt_close, ui->radioButton_alt_open, ui->radioButton_dis_close,
                      ui->radioButton_dis_open, ui->radioButton_trigger_limit, ui->radioButton_trigger_return});
    PageStyle::apply(PageStyle::lineEdit(), {ui->lineEdit_alt, ui->lineEdit_radius});
}

void Adv_fence::initConnect()
{
    connect(ui->lineEdit_alt, &QLineEdit::editingFinished, this, &Adv_fence::setFenceAlt);
    connect(ui->lineEdit_radius, &QLineEdit::editingFinished, this, &Adv_fence::setFenceRadius);
}

void Adv_fence::setFenceAlt()
{
    if (auto v = m_alt->take())
        emit signal_setFenceAlt(float(*v));
}

void Adv_fence::setFenceRadius()
{
    if (auto v = m_radius->take())
        emit signal_setFenceRadius(float(*v));
}

// Each pair sets or clears one bit: the alt pair kAltitudeBit, the dis pair kDistanceBit.
void Adv_fence::on_radioButton_alt_close_clicked() { changeBit(kAltitudeBit, false); }
void Adv_fence::on_radioButton_alt_open_clicked() { changeBit(kAltitudeBit, true); }
void Adv_fence::on_radioButton_dis_close_clicked() { changeBit(kDistanceBit, false); }
void Adv_fence::on_radioButton_dis_open_clicked() { changeBit(kDistanceBit, true); }

void Adv_fence::changeBit(int bit, bool on)
{
    if (!m_fenceType) {
        showMask(); // the click is not taken: the buttons go back to nothing shown
        markRefused(true);
        return;
    }
    // Only the chosen bit changes: with a stored mask of 5, dis_open sends 5 | 2 = 7, and
    // alt_close then sends 7 & ~1 = 6.
    const int mask = on ? (*m_fenceType | bit) : (*m_fenceType & ~bit);
    // Stored before sending, so the next click builds on this mask rather than on the last one
    // received.
    m_fenceType = mask;
    markRefused(false);
    emit signal_setFenceType(mask);
}

namespace {
void uncheck(QAbstractButton* a, QAbstractButton* b)
{
    // A checked auto-exclusive button cannot be unchecked by setChecked(false) alone, so
    // exclusivity is dropped for the call and restored afterwards.
    for (QAbstractButton* r : {a, b}) {
        r->setAutoExclusive(false);
        r->setChecked(false);
        r->setAutoExclusive(true);
    }
}
} // namespace

void Adv_fence::showMask()
{
    if (!m_fenceType) {
        uncheck(ui->radioButton_alt_close, ui->radioButton_alt_open);
        uncheck(ui->radioButton_dis_close, ui->radioButton_dis_open);
        return;
    }
    // Checking one button of an auto-exclusive pair unchecks its partner, so one call per pair is
    // enough; a mask of 3 checks alt_open and dis_open.
    const int mask = *m_fenceType;
    (mask & kAltitudeBit ? ui->radioButton_alt_open : ui->radioButton_alt_close)->setChecked(true);
    (mask & kDistanceBit ? ui->radioButton_dis_open : ui->radioButton_dis_close)->setChecked(true);
}

void Adv_fence::markRefused(bool refused)
{
    for (QWidget* r : {ui->radioButton_alt_close, ui->radioButton_alt_open, ui->radioButton_dis_close,
                       ui->radioButton_dis_open})
        PageStyle::setRefused(r, refused);
}

void Adv_fence::displayFenceType(int mask)
{
    // Every mask the controller holds is shown by its two fence bits; the
    // other bits are kept for the next click. A negative value is no mask:
    // the buttons show nothing and a click sends nothing.
    if (mask >= 0)
        m_fenceType = mask;
    else
        m_fenceType.reset();
    // A fresh mask, or the lack of one, clears any refusal mark left by an earlier click.
    markRefused(false);
    showMask();
}

// Both are shown in metres with two decimals.
void Adv_fence::displayFenceAlt(float metres) { m_alt->displayNumber(metres, 2); }
void Adv_fence::displayFenceRadius(float metres) { m_radius->displayNumber(metres, 2); }
void Adv_fence::displayFenceAction(int code) { m_action->display(code); }
