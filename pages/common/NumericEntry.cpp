#include "NumericEntry.h"

#include "PageStyle.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <climits>
#include <cmath>

bool NumericEntry::Range::contains(double v) const
{
    if (std::isnan(v))
        return false;
    const bool aboveLow = lowOpen ? v > low : v >= low;
    const bool belowHigh = highOpen ? v < high : v <= high;
    return aboveLow && belowHigh;
}

NumericEntry::NumericEntry(QLineEdit* edit, Parse parse, Range range, QObject* parent)
    : QObject(parent), m_edit(edit), m_parse(parse), m_range(range)
{
    // returnPressed() comes just before the editingFinished() of the same key.
    connect(edit, &QLineEdit::returnPressed, this, [this] { m_returnPressed = true; });
}

void NumericEntry::display(const QString& text)
{
    m_edit->setText(text);
    m_edit->setPalette(PageStyle::valueTextPalette());
    m_baseline = text;
    m_hasBaseline = true;
    m_baselineShown = true;
}

void NumericEntry::displayNumber(double value, int decimals)
{
    display(QString::number(value, 'f', decimals));
}

void NumericEntry::displayInteger(int value) { display(QString::number(value)); }

std::optional<double> NumericEntry::parseText(const QString& text) const
{
    switch (m_parse) {
    case Parse::Float: {
        bool ok = false;
        const float v = text.toFloat(&ok);
        if (!ok || !std::isfinite(v))
            return std::nullopt;
        // The bounds are compared as 32-bit floats.
        const Range r = m_range;
        const float lo = float(r.low), hi = float(r.high);
        const bool aboveLow = r.lowOpen ? v > lo : v >= lo;
        const bool belowHigh = r.highOpen ? v < hi : v <= hi;
        if (!(aboveLow && belowHigh))
            return std::nullopt;
        return double(v);
    }
    case Parse::Integer: {
        bool ok = false;
        int v = text.toInt(&ok, 10);
        if (!ok) {
            // A whole number beyond 32 bits is out of range; any other
            // unparsable text counts as 0.
            static const QRegularExpression wholeNumber(QStringLiteral("^\\s*[+-]?\\d+\\s*$"));
            if (wholeNumber.match(text).hasMatch())
                return std::nullopt;
            v = 0;
        }
        if (!m_range.contains(v))
            return std::nullopt;
        return double(v);
    }
    case Parse::WholeNumber: {
        bool ok = false;
        const int v = text.trimmed().toInt(&ok, 10);
        if (!ok || !m_range.contains(v))
            return std::nullopt;
        return double(v);
    }
    case Parse::TruncatedFloat: {
        // Read as a 32-bit float like every numeric edit, then cut.
        bool ok = false;
        const float f = text.toFloat(&ok);
        double v = 0;
        if (ok && std::isfinite(f)) {
            v = std::trunc(double(f));
            if (v > double(INT_MAX) || v < double(INT_MIN))
                return std::nullopt;
        }
        if (!m_range.contains(v))
            return std::nullopt;
        return v;
    }
    }
    return std::nullopt;
}

std::optional<double> NumericEntry::take()
{
    if (m_busy)
        return std::nullopt;
    m_busy = true;
    const bool viaReturn = m_returnPressed;
    m_returnPressed = false;
    std::optional<double> result;
    const QString text = m_edit->text();
    if (m_hasBaseline && text == m_baseline && !viaReturn) {
        // Unchanged since the controller's value was shown: nothing to send.
        // A shown value outside the entry's range still turns red.
        if (!parseText(text))
            m_edit->setPalette(PageStyle::errorTextPalette());
        else if (m_baselineShown)
            m_edit->setPalette(PageStyle::valueTextPalette());
    } else {
        result = parseText(text);
        if (result) {
            m_baseline = text;
            m_hasBaseline = true;
            m_baselineShown = false;
        } else {
            m_edit->setPalette(PageStyle::errorTextPalette());
        }
    }
    m_edit->clearFocus();
    m_busy = false;
    return result;
}
