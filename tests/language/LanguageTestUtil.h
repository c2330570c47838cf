#pragma once
// Helpers of the language tests: the four stored codes, a catalogue
// installed for the lifetime of an object, settings kept away from the
// user's own, and the widgets that show a text.

#include <QAbstractButton>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QList>
#include <QSettings>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTranslator>
#include <QWidget>

#include "AppStartup.h"
#include "FcSettings.h"

namespace LanguageTest {

// The codes the language box stores, Chinese first.
inline QStringList codes()
{
    return {QStringLiteral("ZH"), QStringLiteral("EN"), QStringLiteral("JP"), QStringLiteral("KR")};
}

// Installs the catalogue of a stored code, as the start-up does.
class CatalogueScope {
public:
    explicit CatalogueScope(const QString& code)
    {
        loaded = m_translator.load(AppStartup::catalogueForLanguage(code));
        QCoreApplication::installTranslator(&m_translator);
    }
    ~CatalogueScope() { QCoreApplication::removeTranslator(&m_translator); }
    bool loaded = false;

private:
    QTranslator m_translator;
};

// Program settings in a folder of the test's own; no software server answers.
inline void isolateSettings(const QTemporaryDir& dir)
{
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());
    QSettings(QSettings::IniFormat, QSettings::UserScope, FcSettings::organization(), FcSettings::application())
        .setValue(QStringLiteral("server/software"), QStringLiteral("http://127.0.0.1:9"));
}

// Shows a page that sits in stacked widgets (the pages of the main window
// and of the two settings containers).
inline void reveal(QWidget* page)
{
    for (QWidget* w = page; w; w = w->parentWidget())
        if (auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget()))
            stack->setCurrentWidget(w);
}

// The text a label, button or group box shows (empty for anything else).
inline QString shownText(const QWidget* w)
{
    if (auto* l = qobject_cast<const QLabel*>(w))
        return l->text();
    if (auto* b = qobject_cast<const QAbstractButton*>(w))
        return b->text();
    if (auto* g = qobject_cast<const QGroupBox*>(w))
        return g->title();
    return QString();
}

// The labels and buttons under root that show exactly this text.
inline QList<QWidget*> showing(QWidget* root, const QString& text)
{
    QList<QWidget*> found;
    for (QWidget* w : root->findChildren<QWidget*>())
        if (shownText(w) == text)
            found << w;
    return found;
}

} // namespace LanguageTest
