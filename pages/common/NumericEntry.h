#pragma once
// A validated numeric entry on a QLineEdit.
//
// The page connects the edit's editingFinished() to its own slot and calls
// take() there: a finite number inside the range comes back (and the text
// stays as typed); anything else is refused and gives nothing. In both cases
// the edit gives up the focus. One entry gives at most one value: the
// editingFinished() that Qt emits again while the focus is being cleared
// gives nothing. Return always sends a valid text, also one equal to the
// shown or last accepted value (that is how a write the link may have lost
// is sent again); only leaving the edit with the text that display() (or the
// last accepted entry) left in it gives nothing. Such an unchanged text is
// still refused when it lies outside the range (a controller value beyond
// the entry's).
//
// A refused entry is marked: the text turns red and the edit goes back to
// the last value the controller reported, as display() wrote it (before any
// such value the typed text stays). The mark stays until the next received
// value: an accepted entry is sent but leaves the text red until the
// controller's answer is shown, and leaving the edit unchanged keeps it.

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
    // baseline that leaving the edit unchanged does not send again, and the
    // value a refused entry goes back to.
    void display(const QString& text);
    void displayNumber(double value, int decimals);
    void displayInteger(int value);

    // Fixed-point text with the decimals; a value that rounds to zero reads
    // without a sign ("0.0", never "-0.0").
    static QString formatNumber(double value, int decimals);

    // True while a refusal mark is shown.
    bool isRefused() const { return m_refused; }

    // Reads the text for a pure check, without any effect on the edit.
    std::optional<double> parseText(const QString& text) const;

    // The entry step, called on editingFinished().
    std::optional<double> take();

private:
    void refuse();

    QLineEdit* m_edit;
    Parse m_parse;
    Range m_range;
    QString m_baseline;
    bool m_hasBaseline = false;
    std::optional<QString> m_reported; // the controller's last value, as shown
    bool m_refused = false;
    bool m_busy = false;
    bool m_returnPressed = false; // this entry step comes from Return
};
