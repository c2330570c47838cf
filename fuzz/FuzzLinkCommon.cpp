#include "FuzzLinkCommon.h"

#include "FcNotice.h"
#include "FcSettings.h"
#include "InitWidget.h"
#include "WorkerThread.h"

#include <QApplication>
#include <QMetaObject>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdlib>

namespace FuzzLink {

namespace {
struct Rig {
    QTemporaryDir settings;
    QApplication* app = nullptr;
    InitWidget* widget = nullptr;
    WorkerThread* link = nullptr;

    Rig()
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_LOGGING_RULES", "*.debug=false;*.warning=false");
        static int argc = 1;
        static char name[] = "fuzz";
        static char* argv[] = {name, nullptr};
        app = new QApplication(argc, argv);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
        FcNotice::setHook([](const FcNotice::Record&) { return FcNotice::Answer::No; });
        // A worker without a port: what it would send is dropped.
        FcSettings::setExplicitPort(QStringLiteral("/dev/fuzz-no-such-port"));
        widget = new InitWidget;
        widget->workerThread();
        link = widget->currentWorker();
        if (!link)
            std::abort();
        // Its thread has looked for the port and is idle from here on.
        QMetaObject::invokeMethod(link, [] {}, Qt::BlockingQueuedConnection);
    }
};

Rig& rig()
{
    static Rig* r = new Rig; // lives to the end of the process
    return *r;
}
} // namespace

InitWidget& centralWidget() { return *rig().widget; }
WorkerThread& worker() { return *rig().link; }

void deliver(const LinkProtocol::LinkFrame& frame)
{
    worker().handleMessage(frame);
    QCoreApplication::processEvents();
}

} // namespace FuzzLink
