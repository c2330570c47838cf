/*
 * Draws a round progress indicator. Range and value are clamped against each other on every
 * change, and each change requests a repaint. paintEvent fills a pie from the top clockwise,
 * covers its centre with a white disc and writes text() inside.
 */
#include "QRoundProgressBar.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

QRoundProgressBar::QRoundProgressBar(QWidget* parent) : QWidget(parent) {}

void QRoundProgressBar::setRange(double min, double max)
{
    m_min = min;
    // A max below min is raised to min, and the current value is pulled back into the new range.
    m_max = std::max(min, max);
    m_value = std::min(std::max(m_value, m_min), m_max);
    update();
}

void QRoundProgressBar::setValue(double value)
{
    value = std::min(std::max(value, m_min), m_max);
    // An unchanged value skips the repaint.
    if (value == m_value)
        return;
    m_value = value;
    update();
}

void QRoundProgressBar::setValue(int value) { setValue(double(value)); }

void QRoundProgressBar::setFormat(const QString& format)
{
    m_format = format;
    update();
}

void QRoundProgressBar::setDecimals(int count)
{
    m_decimals = std::max(0, count);
    update();
}

QString QRoundProgressBar::text() const
{
    const double span = m_max - m_min;
    // A zero span gives 0 percent. With a range of 0 to 200, a value of 50 and one decimal, "%p%"
    // becomes "25.0%".
    const double percent = span > 0 ? (m_value - m_min) * 100.0 / span : 0.0;
    QString t = m_format;
    t.replace(QLatin1String("%p"), QString::number(percent, 'f', m_decimals));
    t.replace(QLatin1String("%v"), QString::number(m_value, 'f', m_decimals));
    t.replace(QLatin1String("%m"), QString::number(span, 'f', m_decimals));
    return t;
}

void QRoundProgressBar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const int side = std::min(width(), height());
    const QRectF outer((width() - side) / 2.0 + 1, (height() - side) / 2.0 + 1, side - 2, side - 2);
    // The ring is 12% of the square's side; the outer square is centred in the widget and inset by
    // 1 pixel.
    const double ring = side * 0.12;
    const QRectF inner = outer.adjusted(ring, ring, -ring, -ring);

    // Background with the empty track.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 255));
    p.drawRect(rect());
    p.setBrush(QColor(220, 226, 232));
    p.drawEllipse(outer);

    // The filled part from 12 o'clock clockwise.
    const double span = m_max - m_min;
    const double fraction = span > 0 ? (m_value - m_min) / span : 0.0;
    if (fraction > 0) {
        QPainterPath path;
        path.moveTo(outer.center());
        // A negative sweep from 90° runs clockwise, so a fraction of 0.25 sweeps −90° and ends at
        // 3 o'clock.
        path.arcTo(outer, 90.0, -360.0 * fraction);
        path.closeSubpath();
        p.setBrush(QColor(55, 146, 200));
        p.drawPath(path);
    }

    // Donut: the inner circle in white, the text inside it.
    p.setBrush(QColor(255, 255, 255, 255));
    p.drawEllipse(inner);
    QFont f = font();
    f.setPixelSize(std::max(8, int(inner.height() / 5)));
    p.setFont(f);
    p.setPen(QColor(55, 146, 200));
    p.drawText(inner, Qt::AlignCenter, text());
}
