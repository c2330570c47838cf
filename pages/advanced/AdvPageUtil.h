#pragma once
// Small helpers shared by the advanced pages.

#include <QAbstractButton>
#include <QColor>
#include <QComboBox>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QSlider>
#include <QString>
#include <QWidget>

namespace AdvPageUtil {

// Palette of a shown value (blue text) and of a rejected edit (red text).
inline QPalette valuePalette(const QPalette& base)
{
    QPalette p(base);
    p.setBrush(QPalette::All, QPalette::Text, QBrush(QColor(0, 85, 255)));
    return p;
}

inline QPalette errorPalette(const QPalette& base)
{
    QPalette p(base);
    p.setBrush(QPalette::All, QPalette::Text, QBrush(QColor(255, 0, 0)));
    return p;
}

inline void showState(QLabel* label, bool ok)
{
    label->setPixmap(QPixmap(ok ? QStringLiteral(":/images/is_ok.png") : QStringLiteral(":/images/not_ok.png")));
}

// The editing side of these pages is not built yet: the choice widgets show
// the controller's values but take no input (the pages say so in a note).
inline void makeChoicesDisplayOnly(QWidget* page)
{
    for (QAbstractButton* b : page->findChildren<QAbstractButton*>()) {
        if (!b->objectName().startsWith(QLatin1String("radioButton_")))
            continue;
        b->setAttribute(Qt::WA_TransparentForMouseEvents);
        b->setFocusPolicy(Qt::NoFocus);
    }
    for (QComboBox* c : page->findChildren<QComboBox*>()) {
        c->setAttribute(Qt::WA_TransparentForMouseEvents);
        c->setFocusPolicy(Qt::NoFocus);
    }
    for (QSlider* s : page->findChildren<QSlider*>()) {
        s->setAttribute(Qt::WA_TransparentForMouseEvents);
        s->setFocusPolicy(Qt::NoFocus);
    }
}

// The channel combo boxes: an empty item, then CH6 to CH12 (item index =
// channel index).
inline void fillChannelCombo(QComboBox* combo)
{
    combo->addItem(QString());
    for (int ch = 6; ch <= 12; ++ch)
        combo->addItem(QStringLiteral("CH%1").arg(ch));
}

inline void showChannelValue(QSlider* slider, QLabel* label, int value)
{
    slider->setValue(value);
    label->setText(QString::number(value));
}

} // namespace AdvPageUtil
