/*
 * Each tab pairs a label, its underline frame and a page index of the stack. add() installs the
 * row as an event filter on the label, and the filter turns Enter, Leave and presses into palette
 * changes and select(). select() switches the stack, repaints every tab as idle through reset(),
 * then marks the chosen tab and emits tabSelected().
 */
#include "TabRow.h"

#include "PageStyle.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QStackedWidget>

TabRow::TabRow(QStackedWidget* stack, QObject* parent) : QObject(parent), m_stack(stack) {}

QPalette TabRow::idlePalette()
{
    return PageStyle::paletteWith(QPalette::WindowText, PageStyle::captionColor());
}

QPalette TabRow::hoverPalette()
{
    return PageStyle::paletteWith(QPalette::WindowText, PageStyle::hoverTabColor());
}

QPalette TabRow::selectedPalette()
{
    return PageStyle::paletteWith(QPalette::WindowText, PageStyle::accentColor());
}

int TabRow::add(QLabel* label, QFrame* underline, int pageIndex)
{
    m_tabs.push_back({label, underline, pageIndex});
    label->installEventFilter(this);
    label->setPalette(idlePalette());
    underline->setStyleSheet(PageStyle::tabLineIdle());
    return m_tabs.size() - 1;
}

void TabRow::reset()
{
    m_selected = -1;
    for (const Tab& t : m_tabs) {
        t.label->setPalette(idlePalette());
        t.underline->setStyleSheet(PageStyle::tabLineIdle());
    }
}

void TabRow::select(int tab)
{
    // A tab index out of range is ignored: the stack, the marks and the signal all stay untouched.
    if (tab < 0 || tab >= m_tabs.size())
        return;
    m_stack->setCurrentIndex(m_tabs[tab].pageIndex);
    reset();
    m_selected = tab;
    m_tabs[tab].label->setPalette(selectedPalette());
    m_tabs[tab].underline->setStyleSheet(PageStyle::tabLineSelected());
    emit tabSelected(tab);
}

bool TabRow::eventFilter(QObject* watched, QEvent* event)
{
    for (int i = 0; i < m_tabs.size(); ++i) {
        // The selected tab is skipped, so hovering keeps its accent palette and pressing it does
        // nothing. Every event still reaches the label, because the base eventFilter() returns
        // false.
        if (m_tabs[i].label != watched || i == m_selected)
            continue;
        switch (event->type()) {
        case QEvent::Enter:
            m_tabs[i].label->setPalette(hoverPalette());
            break;
        case QEvent::Leave:
            m_tabs[i].label->setPalette(idlePalette());
            break;
        case QEvent::MouseButtonPress:
            select(i);
            break;
        default:
            break;
        }
        break;
    }
    return QObject::eventFilter(watched, event);
}
