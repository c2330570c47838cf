/*
 * Keeps a list of buttons, each with the stem of its pictures, and swaps each button's
 * border-image style sheet as the mouse enters, leaves or presses it. add() installs the group as
 * an event filter on the button, so eventFilter() sees that button's events first but never
 * consumes them. m_selected is shared by select(), reset() and the filter: hover pictures are
 * skipped for the selected button so that its clicked picture stays.
 */
#include "PictureButtonGroup.h"

#include "PageStyle.h"

#include <QEvent>
#include <QPushButton>

PictureButtonGroup::PictureButtonGroup(QObject* parent) : QObject(parent) {}

QString PictureButtonGroup::normalSheet(const QString& stem)
{
    return PageStyle::pictureButton(QStringLiteral(":/images/%1.png").arg(stem));
}

QString PictureButtonGroup::enterSheet(const QString& stem)
{
    return PageStyle::pictureButton(QStringLiteral(":/images/%1_enter.png").arg(stem));
}

QString PictureButtonGroup::clickedSheet(const QString& stem)
{
    return PageStyle::pictureButton(QStringLiteral(":/images/%1_clicked.png").arg(stem));
}

int PictureButtonGroup::add(QPushButton* button, const QString& stem)
{
    m_entries.push_back({button, stem});
    // The text is cleared so that only the style sheet's picture shows.
    button->setText(QString());
    button->setStyleSheet(normalSheet(stem));
    button->installEventFilter(this);
    // The index is the position in m_entries, and entries are never removed, so it stays valid.
    return m_entries.size() - 1;
}

QPushButton* PictureButtonGroup::button(int index) const
{
    return index >= 0 && index < m_entries.size() ? m_entries[index].button : nullptr;
}

void PictureButtonGroup::reset()
{
    m_selected = -1;
    for (const Entry& e : m_entries)
        e.button->setStyleSheet(normalSheet(e.stem));
}

void PictureButtonGroup::select(int index)
{
    // Resetting first returns the previously selected button to its normal picture, so an
    // out-of-range index leaves every button unselected.
    reset();
    if (index < 0 || index >= m_entries.size())
        return;
    m_selected = index;
    m_entries[index].button->setStyleSheet(clickedSheet(m_entries[index].stem));
}

bool PictureButtonGroup::eventFilter(QObject* watched, QEvent* event)
{
    for (int i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].button != watched)
            continue;
        switch (event->type()) {
        case QEvent::Enter:
            if (i != m_selected)
                m_entries[i].button->setStyleSheet(enterSheet(m_entries[i].stem));
            break;
        case QEvent::Leave:
            if (i != m_selected)
                m_entries[i].button->setStyleSheet(normalSheet(m_entries[i].stem));
            break;
        // A press on the button that is already selected still reselects it and emits pressed(),
        // so a page can send the same value again.
        case QEvent::MouseButtonPress:
            select(i);
            emit pressed(i);
            break;
        default:
            break;
        }
        break;
    }
    return QObject::eventFilter(watched, event);
}
