#pragma once
// Circular progress ring shown on the connect page while a link is being
// made: donut style, bar starting at the top and running clockwise, the
// value in the centre as "%p%" with one decimal, white background and inner
// circle.

#include <QWidget>

class QRoundProgressBar : public QWidget {
    Q_OBJECT
public:
    explicit QRoundProgressBar(QWidget* parent = nullptr);

    double minimum() const { return m_min; }
    double maximum() const { return m_max; }
    double value() const { return m_value; }
    void setRange(double min, double max);

    // The centre text: "%p" is the percentage, "%v" the value, "%m" the span.
    QString text() const;
    void setFormat(const QString& format);
    void setDecimals(int count);

public slots:
    void setValue(double value);
    void setValue(int value);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double m_min = 0.0;
    double m_max = 100.0;
    double m_value = 0.0;
    QString m_format = QStringLiteral("%p%");
    int m_decimals = 1;
};
