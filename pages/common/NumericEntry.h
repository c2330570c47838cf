#pragma once
// A validated numeric entry on a QLineEdit.
//
// The page connects the edit's editingFinished() to its own slot and calls
// take() there: a finite number inside the range comes back (and the text
// stays as typed); anything else turns the text red and gives nothing. In both
// cases the edit gives up the focus. One entry gives at most one value:
// the editingFinished() that Qt emits again while the focus is being cleared,
// and leaving the edit with the text that display() (or the last accepted
// entry) left in it, give nothing; such an unchanged text still turns red
// when it lies outside the range (a controller value beyond the entry's).
// Return is the technician's way to send a value again: a valid text is sent
// on Return also when it is unchanged.

#include <QObject>
#include <QString>
#include <optional>

class QLineEdit;

class NumericEntry : public QObject {
    Q_OBJECT
public:
    enum class Parse {
        Float,          // QString::toFloat (C format); must be finite
        Integer,        // decimal integer; anything else counts as 0
        TruncatedFloat, // floating-point number cut toward zero; beyond int range is refused
        WholeNumber,    // decimal integer only; any other text (empty included) is refused
    };

    struct Range {
        double low;
        double high;
        bool lowOpen = false;
        bool highOpen = false;
        bool contains(double v) const;
        static Range closed(double low, double high) { return {low, high, false, false}; }
        static Range openLow(double low, double high) { return {low, high, true, false}; }
    };

    NumericEntry(QLineEdit* edit, Parse parse, Range range, QObject* parent = nullptr);

    QLineEdit* edit() const { return m_edit; }
    Parse parse() const { return m_parse; }
    Range range() const { return m_range; }
    // Bounds that depend on another value are set before take().
    void setRange(Range range) { m_range = range; }

    // Writes a received value in the value colour; the text becomes the
    // baseline that leaving the edit unchanged does not send again.
    void display(const QString& text);
    void displayNumber(double value, int decimals);
    void displayInteger(int value);

    // Reads the text for a pure check, without any effect on the edit.
    std::optional<double> parseText(const QString& text) const;

    // The entry step, called on editingFinished().
    std::optional<double> take();

private:
    QLineEdit* m_edit;
    Parse m_parse;
    Range m_range;
    QString m_baseline;
    bool m_hasBaseline = false;
    bool m_baselineShown = false; // baseline written by display()
    bool m_busy = false;
    bool m_returnPressed = false;
};
