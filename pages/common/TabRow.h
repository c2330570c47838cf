#pragma once
// The tab row of a settings container: text labels over a stacked widget,
// each with an underline. The selected tab is drawn in the accent colour,
// idle tabs grey, an idle tab under the mouse blue; a press on an idle tab
// shows its page. Events are never consumed.

#include <QObject>
#include <QPalette>
#include <QVector>

class QFrame;
class QLabel;
class QStackedWidget;

class TabRow : public QObject {
    Q_OBJECT
public:
    explicit TabRow(QStackedWidget* stack, QObject* parent = nullptr);

    // Adds a tab for the stack's page at pageIndex; returns the tab's index.
    int add(QLabel* label, QFrame* underline, int pageIndex);

    // Shows the tab's page and marks the tab (also when it is already shown).
    void select(int tab);
    // Every tab idle.
    void reset();

    int selected() const { return m_selected; }
    int count() const { return m_tabs.size(); }

    static QPalette idlePalette();
    static QPalette hoverPalette();
    static QPalette selectedPalette();

signals:
    void tabSelected(int tab);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Tab {
        QLabel* label;
        QFrame* underline;
        int pageIndex;
    };
    QStackedWidget* m_stack;
    QVector<Tab> m_tabs;
    int m_selected = -1;
};
