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
    // Qt emits returnPressed() just before the editingFinished() of a Return.
    connect(edit, &QLineEdit::returnPressed, this, [this] { m_returnPressed = true; });
}

void NumericEntry::display(const QString& text)
{
    m_refused = false;
    m_edit->setText(text);
    m_edit->setPalette(PageStyle::valueTextPalette());
    m_baseline = text;
    m_hasBaseline = true;
    m_reported = text;
}

QString NumericEntry::formatNumber(double value, int decimals)
{
    QString text = QString::number(value, 'f', decimals);
    // -0.04 with one decimal is "-0.0": no sign on a shown zero.
    static const QRegularExpression negativeZero(QStringLiteral("^-0(\\.0*)?$"));
    if (negativeZero.match(text).hasMatch())
        text.remove(0, 1);
    return text;
}

void NumericEntry::displayNumber(double value, int decimals) { display(formatNumber(value, decimals)); }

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
    const bool returned = m_returnPressed;
    m_returnPressed = false;
    std::optional<double> result;
    const QString text = m_edit->text();
    if (!returned && m_hasBaseline && text == m_baseline) {
        // Unchanged since the controller's value was shown (or since the
        // last accepted entry): nothing to send, and a refusal mark stays. A
        // shown value outside the entry's range is still refused.
        if (!parseText(text))
            refuse();
    } else {
        result = parseText(text);
        if (result) {
            // Sent; a refusal mark stays until the controller's answer is
            // shown, so a red text never turns blue before the controller
            // holds what it shows.
            m_baseline = text;
            m_hasBaseline = true;
        } else {
            refuse();
        }
    }
    m_edit->clearFocus();
    m_busy = false;
    return result;
}

void NumericEntry::refuse()
{
    m_refused = true;
    // Back to what the controller holds, so that the page never shows a
    // value the controller does not have.
    if (m_reported) {
        m_edit->setText(*m_reported);
        m_baseline = *m_reported;
        m_hasBaseline = true;
    }
    m_edit->setPalette(PageStyle::errorTextPalette());
}
