/*
 * Ties one channel function to its combo box, live-value bar and label. The constructor fills the
 * combo with channelName(0) to channelName(kChannels) and turns the bar into a display from
 * kBarLow to kBarHigh. choose() reports the user's pick through requested(), while
 * displayChannel(), refuse() and displayValue() only show what the controller sends. The refused
 * mark is a widget property kept by PageStyle: displayChannel() and choose() clear it, and
 * refuse() sets it. The static functions() table is shared by every row and by functionName().
 */
#include "ChannelFunctionRow.h"

#include "PageStyle.h"

#include <QCoreApplication>

#include <QComboBox>
#include <QLabel>
#include <QSlider>

ChannelFunctionRow::ChannelFunctionRow(int functionCode, QComboBox* combo, QSlider* bar, QLabel* value,
                                       QObject* parent)
    : QObject(parent), m_code(functionCode), m_combo(combo), m_bar(bar), m_value(value)
{
    // The items follow whatever the form put in the box.
    for (int i = 0; i <= kChannels; ++i)
        m_combo->addItem(channelName(i));
    m_combo->setStyleSheet(PageStyle::comboBox());
    m_bar->setRange(kBarLow, kBarHigh);
    m_bar->setValue(kBarLow);
    m_bar->setEnabled(false); // a bar, not a control
    m_bar->setStyleSheet(PageStyle::slider());
}

QString ChannelFunctionRow::channelName(int index)
{
    // Index 0 is the empty no-channel item; index 1 reads "CH6" and index 7 reads "CH12".
    return index <= 0 ? QString() : QStringLiteral("CH%1").arg(index + 5);
}

// The names are the central widget's texts (its monitor shows them), so they
// are translated in its context.
const QVector<ChannelFunctionRow::Function>& ChannelFunctionRow::functions()
{
    // Built once, on the first call. QT_TRANSLATE_NOOP only marks the names for extraction; they
    // are translated at lookup.
    static const QVector<Function> table{
        {4, QT_TRANSLATE_NOOP("InitWidget", "返航")},
        {16, QT_TRANSLATE_NOOP("InitWidget", "航线作业")},
        {29, QT_TRANSLATE_NOOP("InitWidget", "AB记录")},
        {30, QT_TRANSLATE_NOOP("InitWidget", "AB执行")},
        {31, QT_TRANSLATE_NOOP("InitWidget", "水泵控制")},
        {32, QT_TRANSLATE_NOOP("InitWidget", "水泵模式")},
        {33, QT_TRANSLATE_NOOP("InitWidget", "Gps速度")},
        {35, QT_TRANSLATE_NOOP("InitWidget", "左右横移")},
        {36, QT_TRANSLATE_NOOP("InitWidget", "地形跟随")},
        {37, QT_TRANSLATE_NOOP("InitWidget", "OUT1")},
        {38, QT_TRANSLATE_NOOP("InitWidget", "OUT2")},
    };
    return table;
}

QString ChannelFunctionRow::functionName(int code)
{
    // A linear scan over the rows, so the first row whose code matches gives the name.
    for (const Function& f : functions())
        if (f.code == code)
            return QCoreApplication::translate("InitWidget", f.name);
    return QStringLiteral("-");
}

void ChannelFunctionRow::choose(int index)
{
    PageStyle::setRefused(m_combo, false);
    if (index == 0) {
        m_value->setText(QStringLiteral("N/A"));
        m_bar->setValue(kBarLow);
    }
    // Emitted for every choice, including no channel; the row itself does not change the shown
    // channel here.
    emit requested(m_code, index);
}

void ChannelFunctionRow::displayChannel(int index)
{
    // An index beyond the items leaves the box as it is.
    if (index < 0 || index >= m_combo->count())
        return;
    m_combo->setCurrentIndex(index);
    PageStyle::setRefused(m_combo, false);
}

void ChannelFunctionRow::refuse(int index)
{
    // An index outside the items keeps the current item, but the box is still marked refused.
    if (index >= 0 && index < m_combo->count())
        m_combo->setCurrentIndex(index);
    PageStyle::setRefused(m_combo, true);
}

bool ChannelFunctionRow::isRefused() const { return PageStyle::isRefused(m_combo); }

void ChannelFunctionRow::displayValue(int value)
{
    // QSlider keeps its value between kBarLow and kBarHigh, so 2100 puts the bar at 2000 while the
    // label reads "2100".
    m_bar->setValue(value);
    m_value->setText(QString::number(value));
}
