#include "FuzzLinkCommon.h"

#include "BoundedRequest.h"
#include "FcNotice.h"
#include "FcSettings.h"
#include "FuzzExit.h"
#include "InitWidget.h"
#include "WorkerThread.h"

#include <QApplication>
#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QSettings>
#include <QTemporaryDir>
#include <QWidget>
#include <cstdlib>

namespace FuzzLink {

namespace {

// Where the rig's settings put every server: a scheme no network access
// manager knows, so a request a page starts (the firmware check after a low
// firmware version, say) fails at once without a socket, a lookup or a
// thread of its own, as a refused connection would fail it.
const QString kNoServer = QStringLiteral("fuzz-offline://no-server");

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
        for (const char* server : {"server/firmware", "server/software", "server/registration"})
            FcSettings::setValue(QString::fromLatin1(server), kNoServer);
        // The program must read them, or its built-in addresses are reached.
        if (FcSettings::firmwareServer() != kNoServer || FcSettings::softwareServer() != kNoServer
            || FcSettings::registrationServer() != kNoServer)
            std::abort();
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

Rig* g_rig = nullptr;
bool g_tornDown = false;

// What deleteLater() and the queued results of the steps before left.
void flushPosted()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// At exit, before the leak check: the pages' requests, the widgets, the
// worker with its thread and last the application (and with it the
// threads Qt keeps for the whole application) are gone.
void tearDown()
{
    Rig* r = g_rig;
    g_rig = nullptr;
    g_tornDown = true;
    if (!r)
        return;
    // Every request still running ends as cancelled; its page takes the
    // failure as it takes any other (and may delete requests meanwhile).
    QList<QPointer<BoundedRequest>> requests;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        for (BoundedRequest* request : top->findChildren<BoundedRequest*>())
            requests.append(request);
    }
    for (const QPointer<BoundedRequest>& request : qAsConst(requests)) {
        if (request && request->isRunning())
            request->abort();
    }
    flushPosted();
    // Its destructor stops the link: the port closed and the worker's
    // thread ended and waited for; the worker is deleted in that thread as
    // it finishes, the thread's own object here by the flush below.
    delete r->widget;
    r->widget = nullptr;
    r->link = nullptr;
    // Whatever window a page made on its own.
    for (;;) {
        QWidget* orphan = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (!top->parentWidget()) {
                orphan = top;
                break;
            }
        }
        if (!orphan)
            break;
        delete orphan;
    }
    flushPosted();
    delete r->app;
    r->app = nullptr;
    delete r; // and with it the settings folder
}

Rig& rig()
{
    if (!g_rig) {
        if (g_tornDown)
            std::abort(); // nothing may start the rig again while the process ends
        FuzzExit::atExit(tearDown);
        g_rig = new Rig;
    }
    return *g_rig;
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
