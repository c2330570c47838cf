/*
 * Looks codes up by a linear scan of the rows copied from the initializer list. text() gives the
 * row's text, then the table's fallback, then a null string. applyTo() writes that text to a label
 * and changes its palette only for a found row. StatusLabel sets the WindowText colour through the
 * PageStyle palettes, and Keep leaves the palette untouched.
 */
#include "CodeTextTable.h"

#include "PageStyle.h"

#include <QCoreApplication>
#include <QLabel>

CodeTextTable::CodeTextTable(const char* context, std::initializer_list<CodeText> rows,
                             const char* otherwise)
    : m_context(context), m_rows(rows), m_otherwise(otherwise)
{
}

const CodeText* CodeTextTable::find(int code) const
{
    for (const CodeText& row : m_rows)
        if (row.code == code)
            return &row;
    return nullptr;
}

QString CodeTextTable::translate(const char* source) const
{
    if (!m_context)
        return QString::fromUtf8(source);
    return QCoreApplication::translate(m_context, source);
}

QString CodeTextTable::text(int code) const
{
    if (const CodeText* row = find(code))
        return translate(row->text);
    if (m_otherwise)
        return translate(m_otherwise);
    return QString();
}

bool CodeTextTable::applyTo(QLabel* label, int code) const
{
    const CodeText* row = find(code);
    // A code that only the fallback covers sets the text but keeps the label's current colour.
    if (!row && !m_otherwise)
        return false;
    if (row)
        StatusLabel::setTone(label, row->tone);
    label->setText(text(code));
    return true;
}

namespace StatusLabel {

void setTone(QLabel* label, StatusTone tone)
{
    // Keep matches neither branch, so the label's palette is left as it was.
    if (tone == StatusTone::Normal)
        label->setPalette(PageStyle::normalStatusPalette());
    else if (tone == StatusTone::Fault)
        label->setPalette(PageStyle::faultStatusPalette());
}

void show(QLabel* label, const QString& text, StatusTone tone)
{
    setTone(label, tone);
    label->setText(text);
}

} // namespace StatusLabel
