#pragma once
// A combo box whose items stand for parameter codes. Only the user's choice
// sends: the page hands the box's activated(int) (raised also on the item
// already shown, never by setting the index from code) to choose(). A
// received code is shown without sending anything, so a value read from the
// controller is never written back.
//
// An item may stand for every code outside the table (such as "未知"): a
// received unknown code shows it, but it cannot be chosen. Choosing it sends
// nothing, puts the box back on the controller's value (the item shown
// before the choice when no value has been received) and marks the box as
// refused until the next received value or accepted choice.

#include <QObject>
#include <QVector>

class QComboBox;

class CodeComboBox : public QObject {
    Q_OBJECT
public:
    // The box's items are the ones added here.
    explicit CodeComboBox(QComboBox* combo, QObject* parent = nullptr);

    void addItem(const QString& text, int code);
    // The item shown for every code that no other item stands for.
    void addUnknownItem(const QString& text);

    // Shows the item of a received code; false, and nothing changed, for a
    // code without an item when the box has no unknown item.
    bool display(int code);
    // The user's choice of an item index.
    void choose(int index);

    QComboBox* combo() const { return m_combo; }
    bool isRefused() const;

signals:
    void chosen(int code);

private:
    int indexOf(int code) const;
    void showIndex(int index);

    QComboBox* m_combo;
    QVector<int> m_codes; // by item index; unused for the unknown item
    int m_unknownIndex = -1;
    int m_reportedIndex = -1; // item of the last received code
    int m_settledIndex = -1;  // item shown before the current choice
};
