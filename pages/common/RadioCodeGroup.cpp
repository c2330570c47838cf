/*
 * Pairs buttons with integer codes in the order they are added. A click goes out as codeClicked(),
 * while display() checks a button for a code without emitting anything.
 */
#include "RadioCodeGroup.h"

#include <QAbstractButton>

RadioCodeGroup::RadioCodeGroup(QObject* parent) : QObject(parent) {}

void RadioCodeGroup::add(QAbstractButton* button, int code)
{
    m_entries.push_back({button, code});
    // The lambda captures the code by value, so each connection sends its own button's code.
    connect(button, &QAbstractButton::clicked, this, [this, code] { emit codeClicked(code); });
}

void RadioCodeGroup::setFallback(QAbstractButton* button) { m_fallback = button; }

bool RadioCodeGroup::display(int code)
{
    // With duplicate codes the first button added wins. An unknown code falls back to m_fallback,
    // and only when there is no fallback does display() return false.
    QAbstractButton* target = button(code);
    if (!target)
        target = m_fallback;
    if (!target)
        return false;
    target->setChecked(true); // setChecked() does not emit clicked()
    return true;
}

int RadioCodeGroup::checkedCode(int fallback) const
{
    for (const Entry& e : m_entries)
        if (e.button->isChecked())
            return e.code;
    return fallback;
}

QAbstractButton* RadioCodeGroup::button(int code) const
{
    for (const Entry& e : m_entries)
        if (e.code == code)
            return e.button;
    return nullptr;
}
