/*
 * Keeps a list of codes by item index beside the wrapped combo box, plus the indexes of the
 * unknown item, of the last received code and of the item shown before the current choice.
 * display() maps a code to an item through indexOf() and clears the refused mark. choose() either
 * emits chosen() with the item's code or, for the unknown item, falls back to the reported or
 * settled item and sets the mark.
 */
#include "CodeComboBox.h"

#include "PageStyle.h"

#include <QComboBox>

CodeComboBox::CodeComboBox(QComboBox* combo, QObject* parent) : QObject(parent), m_combo(combo) {}

void CodeComboBox::addItem(const QString& text, int code)
{
    m_combo->addItem(text);
    m_codes.append(code);
    if (m_settledIndex < 0)
        m_settledIndex = m_combo->currentIndex();
}

void CodeComboBox::addUnknownItem(const QString& text)
{
    m_combo->addItem(text);
    m_unknownIndex = m_codes.size();
    m_codes.append(0);
    if (m_settledIndex < 0)
        m_settledIndex = m_combo->currentIndex();
}

int CodeComboBox::indexOf(int code) const
{
    // Skips the unknown slot, whose stored 0 must not match a real code 0. With items A=1,
    // unknown, B=2, code 5 gives 1; without an unknown item it gives -1.
    for (int i = 0; i < m_codes.size(); ++i)
        if (i != m_unknownIndex && m_codes.at(i) == code)
            return i;
    return m_unknownIndex;
}

void CodeComboBox::showIndex(int index)
{
    // setCurrentIndex() raises currentIndexChanged, never activated.
    m_combo->setCurrentIndex(index);
    m_settledIndex = index;
}

bool CodeComboBox::display(int code)
{
    const int index = indexOf(code);
    if (index < 0)
        return false;
    m_reportedIndex = index;
    showIndex(index);
    PageStyle::setRefused(m_combo, false);
    return true;
}

void CodeComboBox::choose(int index)
{
    if (index < 0 || index >= m_codes.size())
        return;
    if (index == m_unknownIndex) {
        showIndex(m_reportedIndex >= 0 ? m_reportedIndex : m_settledIndex);
        PageStyle::setRefused(m_combo, true);
        return;
    }
    m_settledIndex = index;
    PageStyle::setRefused(m_combo, false);
    emit chosen(m_codes.at(index));
}

bool CodeComboBox::isRefused() const { return PageStyle::isRefused(m_combo); }
