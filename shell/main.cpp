// Program entry: screen scaling, fonts, language, translator, type names,
// main window.

#include "AppStartup.h"
#include "ConnectProgress.h"
#include "InitWidget.h"
#include "MainWindow.h"

#include <QApplication>
#include <QTimer>
#include <QTranslator>

int main(int argc, char** argv)
{
    AppStartup::enableHighDpiScaling();
    QApplication app(argc, argv);
    AppStartup::installFonts();
    if (!AppStartup::applyCommandLine(app.arguments()))
        return 2;

    const QString language = AppStartup::readStoredLanguage();
    QTranslator translator;
    translator.load(AppStartup::catalogueForLanguage(language));
    app.installTranslator(&translator);

    AppStartup::registerLinkTypes();

    int rc = 0;
    {
        MainWindow window;
        window.setWindowFlags(Qt::FramelessWindowHint);
        window.show();
        if (AppStartup::connectAtStart()) {
            ConnectProgress* page = window.initWidget()->connectPage();
            QTimer::singleShot(0, page, &ConnectProgress::connectToUav);
        }
        rc = app.exec();
        // The window (and with it the link worker) goes before the translator.
    }
    return rc;
}
