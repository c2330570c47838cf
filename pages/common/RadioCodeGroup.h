#pragma once
// A set of mutually exclusive buttons, each standing for one parameter code.
// A click sends the button's code, also on the button already checked; a
// display checks the matching button without sending, and a code that no
// button stands for changes nothing.

#include <QObject>
#include <QVector>
#include <functional>

class QAbstractButton;

class RadioCodeGroup : public QObject {
    Q_OBJECT
public:
    explicit RadioCodeGroup(QObject* parent = nullptr);

    void add(QAbstractButton* button, int code);
    // A code outside the table picks this button (for "any non-zero value").
    void setFallback(QAbstractButton* button);

    // Checks the button of the code; false (and nothing changed) for an unknown code.
    bool display(int code);
    // Code of the checked button, or fallback if none is checked.
    int checkedCode(int fallback = -1) const;
    QAbstractButton* button(int code) const;

signals:
    void codeClicked(int code);

private:
    struct Entry {
        QAbstractButton* button;
        int code;
    };
    QVector<Entry> m_entries;
    QAbstractButton* m_fallback = nullptr;
};
