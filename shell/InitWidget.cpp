// Central widget: pages, navigation, link state and the wiring of each new
// link worker.

#include "InitWidget.h"

#include "AdvWidget.h"
#include "BaseWidget.h"
#include "ConnectProgress.h"
#include "FcNotice.h"
#include "OverviewWidget.h"
#include "ToolWidget.h"
#include "WorkerThread.h"
#include "ui_InitWidget.h"

#include <QDebug>
#include <QEvent>
#include <QPainter>
#include <QPointer>
#include <QThread>
#include <QTimer>

InitWidget::InitWidget(QWidget* parent) : QWidget(parent)
{
    m_minFwVersion = 190404;
    ui = new Ui::InitWidget;
    m_xmlPath = QStringLiteral("C://pram//zeriza9//version_104.xml");
    m_connected = false;
    // Gives each parameter of the read sweep but FWVERSION one cache slot. The slot is a float
    // only when its route says Slot::Float, so a name with no route caches as an int. A name
    // listed twice overwrites its slot with the same default.
    for (const QString& name : WorkerThread::paramReadSweep()) {
        if (name == QLatin1String("FWVERSION"))
            continue;
        auto it = routes().constFind(name);
        CacheSlot slot;
        slot.isFloat = it != routes().constEnd() && it->slot == Slot::Float;
        m_cache.insert(name, slot);
    }
    // setupUi must come before initPages, which reads the menu buttons and the stacked widget from
    // ui.
    ui->setupUi(this);
    initPages();
    connectPageSignals();
}

InitWidget::~InitWidget()
{
    // The worker's port is closed and its threads waited for while the pages and ui still exist;
    // ui goes afterwards.
    stopLink();
    delete ui;
}

int InitWidget::currentPage() const { return ui->stackedWidget->currentIndex(); }

void InitWidget::initPages()
{
    // Each entry pairs a menu button with its stack index and image base name; index 0 of the
    // stack is the connect page, so the four menu entries map to indices 1 to 4.
    m_nav[0] = {ui->pushButton_overView, 1, QStringLiteral("overView")};
    m_nav[1] = {ui->pushButton_baseView, 2, QStringLiteral("base")};
    m_nav[2] = {ui->pushButton_advView, 3, QStringLiteral("adv")};
    m_nav[3] = {ui->pushButton_toolView, 4, QStringLiteral("tool")};
    initNavButtons();
    installNavEventFilters();

    // The pages are made without a parent; addWidget below puts each into the stacked widget,
    // which then owns it.
    m_connectPage = new ConnectProgress;
    m_overviewPage = new OverviewWidget;
    m_basePage = new BaseWidget;
    m_advPage = new AdvWidget;
    m_toolPage = new ToolWidget;

    connect(m_toolPage, &ToolWidget::signal_pramExport, this, &InitWidget::writePramToXml);
    connect(m_toolPage, &ToolWidget::signal_pramImport, this, &InitWidget::readPramFromXml);

    m_analyzeThread = nullptr;

    // The order of these calls fixes the stack indices that m_nav uses: connect 0, overview 1,
    // base 2, adv 3, tool 4.
    ui->stackedWidget->addWidget(m_connectPage);
    ui->stackedWidget->addWidget(m_overviewPage);
    ui->stackedWidget->addWidget(m_basePage);
    ui->stackedWidget->addWidget(m_advPage);
    ui->stackedWidget->addWidget(m_toolPage);
    ui->stackedWidget->setCurrentIndex(0);

    // Dim text is white at alpha 150 and bright text white at 255; every button starts dim and
    // with the forbidden cursor until a link succeeds.
    m_navDimPalette.setBrush(QPalette::All, QPalette::ButtonText, QBrush(QColor(255, 255, 255, 150)));
    m_navBrightPalette.setBrush(QPalette::All, QPalette::ButtonText, QBrush(QColor(255, 255, 255, 255)));
    for (const NavButton& n : m_nav)
        n.button->setPalette(m_navDimPalette);
    setNavCursorForbidden();
}

void InitWidget::connectPageSignals()
{
    OverviewWidget* o = m_overviewPage;
    connect(o, &OverviewWidget::jumpTobaseFrameDlg, this, &InitWidget::jumpToBase_frameDlg);
    connect(o, &OverviewWidget::jumpTobaseInstallDlg, this, &InitWidget::jumpToBase_installDlg);
    connect(o, &OverviewWidget::jumpTobaseRcDlg, this, &InitWidget::jumpToBase_rcDlg);
    connect(o, &OverviewWidget::jumpTobaseSensorDlg, this, &InitWidget::jumpToBase_sensorDlg);
    connect(o, &OverviewWidget::jumpTobaseMotorDlg, this, &InitWidget::jumpToBase_motorDlg);
    connect(o, &OverviewWidget::jumpToAdvGainDlg, this, &InitWidget::jumpToAdv_gainDlg);
    connect(o, &OverviewWidget::jumpToAdvProtectDlg, this, &InitWidget::jumpToAdv_protectDlg);
    connect(o, &OverviewWidget::jumpToAdvPumpDlg, this, &InitWidget::jumpToAdv_pumpDlg);
    connect(o, &OverviewWidget::jumpToAdvLiquidDlg, this, &InitWidget::jumpToAdv_liquidDlg);
    connect(o, &OverviewWidget::jumpToAdvExpandDlg, this, &InitWidget::jumpToAdv_expandDlg);
    connect(o, &OverviewWidget::jumpToAdvExpandDlgRadar, this, &InitWidget::jumpToAdv_expandDlgRadar);
    // A click on connect makes a new link request, and the failure at the end of the connect
    // window gives that request up.
    connect(m_connectPage, &ConnectProgress::connectToUavSignal, this, &InitWidget::workerThread);
    connect(m_connectPage, &ConnectProgress::signal_closePort, this, &InitWidget::connectWindowFailed);
}

// ---- navigation ----------------------------------------------------------

void InitWidget::setNavImage(int nav, const char* suffix)
{
    // Builds the image from the base name and a suffix: base name "adv" with "_clicked" gives
    // :/images/adv_clicked.png.
    m_nav[nav].button->setStyleSheet(QStringLiteral("QPushButton{border-image: url(:/images/%1%2.png);}")
                                         .arg(m_nav[nav].image, QLatin1String(suffix)));
}

void InitWidget::initNavButtons()
{
    ui->pushButton_logo->setStyleSheet(QStringLiteral("QPushButton{border-image: url(:/images/logo.png);}"));
    for (int i = 0; i < 4; ++i)
        setNavImage(i, "");
}

void InitWidget::installNavEventFilters()
{
    for (const NavButton& n : m_nav)
        n.button->installEventFilter(this);
}

void InitWidget::resetNavButtons()
{
    // Unmarks all four buttons and restores the plain image and dim text, so that navigate can
    // light exactly one.
    for (int i = 0; i < 4; ++i) {
        m_navSelected[i] = false;
        setNavImage(i, "");
        m_nav[i].button->setPalette(m_navDimPalette);
    }
}

void InitWidget::setNavCursorForbidden()
{
    for (const NavButton& n : m_nav)
        n.button->setCursor(Qt::ForbiddenCursor);
}

void InitWidget::setNavCursorArrow()
{
    for (const NavButton& n : m_nav)
        n.button->setCursor(Qt::ArrowCursor);
}

void InitWidget::navigate(int nav)
{
    // Without a link a menu click does nothing; the forbidden cursor set in initPages shows this.
    if (!m_connected)
        return;
    // The page switches first; then all buttons are reset before this one is marked, so the
    // selected button keeps the clicked image and bright text, and eventFilter leaves it alone on
    // hover.
    ui->stackedWidget->setCurrentIndex(m_nav[nav].stackIndex);
    resetNavButtons();
    m_navSelected[nav] = true;
    setNavImage(nav, "_clicked");
    m_nav[nav].button->setPalette(m_navBrightPalette);
}

void InitWidget::on_pushButton_overView_clicked() { navigate(0); }
void InitWidget::on_pushButton_baseView_clicked() { navigate(1); }
void InitWidget::on_pushButton_advView_clicked() { navigate(2); }
void InitWidget::on_pushButton_toolView_clicked() { navigate(3); }

bool InitWidget::eventFilter(QObject* watched, QEvent* event)
{
    // Hover applies only to unselected menu buttons: Enter shows the _enter image with bright
    // text, Leave restores the plain image and dim text. The event is never consumed; it always
    // goes on to the base class.
    for (int i = 0; i < 4; ++i) {
        if (watched != m_nav[i].button || m_navSelected[i])
            continue;
        if (event->type() == QEvent::Enter) {
            setNavImage(i, "_enter");
            m_nav[i].button->setPalette(m_navBrightPalette);
        } else if (event->type() == QEvent::Leave) {
            setNavImage(i, "");
            m_nav[i].button->setPalette(m_navDimPalette);
        }
    }
    return QWidget::eventFilter(watched, event);
}

void InitWidget::jumpToBase_frameDlg()
{
    // The jump goes through the menu slot, so without a link the page stays put, yet the base page
    // still selects its frame sub-page.
    on_pushButton_baseView_clicked();
    m_basePage->showFramePage();
}

void InitWidget::jumpToBase_installDlg()
{
    on_pushButton_baseView_clicked();
    m_basePage->showInstallPage();
}

void InitWidget::jumpToBase_rcDlg()
{
    on_pushButton_baseView_clicked();
    m_basePage->showRcPage();
}

void InitWidget::jumpToBase_sensorDlg()
{
    on_pushButton_baseView_clicked();
    m_basePage->showSensorPage();
}

void InitWidget::jumpToBase_motorDlg()
{
    on_pushButton_baseView_clicked();
    m_basePage->showMotorPage();
}

void InitWidget::jumpToAdv_gainDlg()
{
    on_pushButton_advView_clicked();
    m_advPage->showGainPage();
}

void InitWidget::jumpToAdv_protectDlg()
{
    on_pushButton_advView_clicked();
    m_advPage->showProtectPage();
}

void InitWidget::jumpToAdv_pumpDlg()
{
    on_pushButton_advView_clicked();
    m_advPage->showPumpPage();
}

void InitWidget::jumpToAdv_liquidDlg()
{
    on_pushButton_advView_clicked();
    m_advPage->showLiquidPage();
}

void InitWidget::jumpToAdv_expandDlg()
{
    on_pushButton_advView_clicked();
    m_advPage->showExpandPage();
}

void InitWidget::jumpToAdv_expandDlgRadar(int index)
{
    on_pushButton_advView_clicked();
    m_advPage->showExpandPage();
    // Index 0 opens the laser radar page; any other value opens the view radar page.
    if (index == 0)
        m_advPage->m_expandDlg->showLaserRadarPage();
    else
        m_advPage->m_expandDlg->showViewRadarPage();
}

void InitWidget::jumpToToolFirmwareCheck()
{
    // Unlike the other jumps, this one does nothing without a link, so the firmware check is never
    // pressed on the tools page.
    if (!m_connected)
        return;
    on_pushButton_toolView_clicked();
    m_toolPage->on_pushButton_check_clicked();
}

// ---- link state ----------------------------------------------------------

void InitWidget::connectIsSuccess(bool value)
{
    // A failure only records the state: menu, cursors and page stay as they are. A success opens
    // the overview, gives the menu the arrow cursor and shows the ok icon. The connect page is
    // told in both cases, and it judges the result at the end of its window.
    m_connected = value;
    if (value) {
        on_pushButton_overView_clicked();
        setNavCursorArrow();
        ui->label_connect_sta_v->setPixmap(QPixmap(QStringLiteral(":/images/is_ok.png")));
    }
    m_connectPage->setConnected(value);
}

void InitWidget::disconnectWithFc()
{
    setNavCursorForbidden();
    ui->label_connect_sta_v->setPixmap(QPixmap(QStringLiteral(":/images/not_ok.png")));
    ui->label_fc_version_v->setText(QString());
    m_connected = false;
    // Forgetting which parameters arrived means a later export writes nothing received on this
    // link.
    m_arrivedOnLink.clear();
    m_connectPage->setConnected(false);
    // Back on the connect page, whose hint then says the link was lost.
    ui->stackedWidget->setCurrentIndex(0);
    // The technician is told, and no page of the menu stays lit.
    m_connectPage->showLinkLost();
    resetNavButtons();
    // Extremes gathered on this link must never be written on another one.
    m_basePage->cancelStickCalibration();
    // Nor a firmware package downloaded for it flashed over another one.
    m_toolPage->linkLost();
}

void InitWidget::displaySyType(int value)
{
    // Only 100 and 101 name a type; any other value shows N/A.
    if (value == 100)
        ui->label_fc_type_v->setText(tr("Zt7"));
    else if (value == 101)
        ui->label_fc_type_v->setText(tr("Zt7Pro"));
    else
        ui->label_fc_type_v->setText(tr("N/A"));
}

void InitWidget::fileError() { FcNotice::information(this, tr("提示"), tr("文件格式出错")); }

void InitWidget::paintEvent(QPaintEvent*)
{
    // Fills the whole widget white, with no outline.
    QPainter p(this);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255));
    p.drawRect(rect());
}

// ---- worker --------------------------------------------------------------

void InitWidget::workerThread()
{
    // A new request first undoes what the stick calibration gathered for the earlier worker.
    m_basePage->cancelStickCalibration();
    // Whatever the tools page still did for an earlier worker ends here.
    m_toolPage->linkReleased();
    m_arrivedOnLink.clear();
    // Each call gets a new request number; m_pendingRequest keeps it so the destroyed handler of a
    // replaced worker can start it.
    const int request = ++m_linkRequest;
    m_pendingRequest = request;
    // An existing worker is retired: the generation moves so its queued reports are dropped, its
    // thread is kept for stopLink to wait for, and its connections in both directions are cut.
    if (m_analyzeThread != nullptr) {
        qDebug() << "m_analyzeThread != NULL";
        WorkerThread* old = m_analyzeThread;
        ++m_workerGeneration;
        ++m_retiringWorkers;
        // Drops entries whose thread was already destroyed before this thread is added.
        m_retiringThreads.removeAll(QPointer<QThread>());
        m_retiringThreads.append(QPointer<QThread>(old->thread()));
        // A discarded worker takes and gives nothing more, even if its thread
        // is too busy to go at once and the next worker is made meanwhile.
        disconnect(old, nullptr, this, nullptr);
        disconnect(old, nullptr, m_overviewPage, nullptr);
        disconnect(old, nullptr, m_toolPage, nullptr);
        for (QObject* page : {static_cast<QObject*>(m_connectPage), static_cast<QObject*>(m_basePage),
                              static_cast<QObject*>(m_advPage), static_cast<QObject*>(m_toolPage),
                              static_cast<QObject*>(this)})
            disconnect(page, nullptr, old, nullptr);
        // The old worker still holds the port until it is destroyed in its
        // thread; the new worker opens the same port, so it is made only
        // after that (or after a bound, should the old thread be stuck).
        connect(old, &QObject::destroyed, this, [this] {
            // Runs queued in this thread as each replaced worker is destroyed; once the last one
            // is gone the pending request starts. startWorker ignores it if a newer request exists
            // or a worker has already been made.
            --m_retiringWorkers;
            if (m_retiringWorkers == 0)
                startWorker(m_pendingRequest);
        }, Qt::QueuedConnection);
        // Only the old worker hears this signal now, since every connection from this object to
        // earlier workers was cut when they were retired.
        connect(this, &InitWidget::deleteObjAndNewNext, old, &WorkerThread::deleteObjAndNewNext);
        // The old worker deletes itself in its own thread; touching it from
        // here after this emit would race with that deletion.
        emit deleteObjAndNewNext();
        m_analyzeThread = nullptr;
    }
    // While any replaced worker is still alive the start waits, bounded by kOldLinkBoundMs (3000
    // ms) so a stuck old thread cannot block a reconnect. Whichever of timer and destroyed handler
    // comes first makes the worker; the later one finds m_analyzeThread set and returns.
    if (m_retiringWorkers > 0) {
        QTimer::singleShot(kOldLinkBoundMs, this, [this, request] { startWorker(request); });
        return;
    }
    startWorker(request);
}

void InitWidget::startWorker(int request)
{
    // Only the latest request makes a worker, and only once.
    if (request != m_linkRequest || m_analyzeThread != nullptr)
        return;
    qDebug() << "workThread-------------> main " << QThread::currentThreadId();
    // The generation moves before wiring, so connectCurrent captures the new value and anything
    // still queued from earlier workers is dropped.
    ++m_workerGeneration;
    m_analyzeThread = WorkerThread::create();
    wireWorker(m_analyzeThread);
}

void InitWidget::connectWindowFailed()
{
    // The connect page has said "连接失败": a start still waiting for a
    // replaced worker makes nothing now, and the current worker (its port is
    // being closed) can no longer report a success or anything else.
    ++m_linkRequest;
    // Zero never equals m_linkRequest once it has been incremented, so a destroyed handler passing
    // it makes no worker.
    m_pendingRequest = 0;
    ++m_workerGeneration;
    // The tools page stops what it still did for this worker.
    m_toolPage->linkReleased();
}

void InitWidget::stopLink(int boundMs)
{
    // No start that is still pending may make a worker after this.
    ++m_linkRequest;
    m_pendingRequest = 0;
    ++m_workerGeneration;
    WorkerThread* worker = m_analyzeThread;
    m_analyzeThread = nullptr;
    QThread* current = nullptr;
    if (worker) {
        // QPointer becomes null once the thread is destroyed, so the queued quit and the wait loop
        // below skip a thread that is already gone.
        QPointer<QThread> thread = worker->thread();
        current = thread.data();
        // In the worker's own order: close the port, then end the thread's
        // loop; the worker is deleted in its thread as that thread finishes
        // (so it is not touched from here once the quit is queued).
        QMetaObject::invokeMethod(worker, "closePort", Qt::QueuedConnection);
        QMetaObject::invokeMethod(
            worker, [thread] {
                if (thread)
                    thread->quit();
            },
            Qt::QueuedConnection);
        // The current thread joins the retiring list so the loop below waits for it too.
        m_retiringThreads.append(thread);
    }
    // A replaced worker's thread is told to quit through this thread's event
    // loop, which does not run here: end those loops directly (a worker not
    // yet deleted goes as its thread finishes).
    for (const QPointer<QThread>& thread : qAsConst(m_retiringThreads)) {
        // A thread already destroyed is skipped, and so is this thread, which cannot wait for
        // itself.
        if (!thread || thread == QThread::currentThread())
            continue;
        // The current worker's thread is not quit from here, so its queued closePort runs before
        // its quit; replaced workers' threads are quit directly.
        if (thread.data() != current)
            thread->quit();
        // Each thread gets at most boundMs (3000 by default), so with two threads the call can
        // block for up to 6000 ms.
        if (!thread->wait(boundMs))
            qWarning() << "link thread did not stop within" << boundMs << "ms";
    }
    // Emptied so that a later call, such as the destructor's after an earlier stop, waits for no
    // thread twice.
    m_retiringThreads.clear();
}

namespace {
// A few worker slots (channel mapping, log transfer, parameter import) come
// with later parts of the link; they are wired as soon as the worker has them.
void connectWhenPresent(QObject* sender, const char* signal, WorkerThread* worker, const char* slot)
{
    // Normalizes the slot, so "setRcConfig(int, int)" becomes "setRcConfig(int,int)", and looks it
    // up in the worker's meta-object; when the worker lacks it, the call logs and makes no
    // connection.
    const QByteArray normalized = QMetaObject::normalizedSignature(slot);
    if (worker->metaObject()->indexOfSlot(normalized.constData()) < 0) {
        qDebug() << "link worker has no slot" << normalized << "yet";
        return;
    }
    // The "1" prefix is the mark Qt's SLOT macro puts on a slot name, so the string form of
    // connect accepts it; the signal comes already in SIGNAL form.
    QObject::connect(sender, signal, worker, QByteArray("1" + normalized).constData());
}

// A worker signal to a GUI slot, delivered only while the generation the
// worker was wired in is still the current one.
template <typename Signal, typename Target, typename Slot>
void connectCurrent(WorkerThread* worker, Signal signal, Target* target, Slot slot, const int* generation)
{
    // The generation at wiring time is captured by value and the live counter by pointer; each
    // delivery compares them and drops the call once the counter has moved.
    const int wiredIn = *generation;
    // With target as context the lambda runs in the target's thread, the one that changes the
    // counter; the arguments pass to the member slot as the signal carries them.
    QObject::connect(worker, signal, target, [target, slot, generation, wiredIn](auto... args) {
        if (*generation == wiredIn)
            (target->*slot)(args...);
    });
}
} // namespace

void InitWidget::wireWorker(WorkerThread* w)
{
    // Table B: connect page.
    connect(m_connectPage, &ConnectProgress::signal_closePort, w, &WorkerThread::closePort);

    // Table A: worker to the GUI, heard only while it is the current worker.
    connectCurrent(w, &WorkerThread::signal_connectIsSuccess, this, &InitWidget::connectIsSuccess, &m_workerGeneration);
    // Parameter values reach allParameterDate only from the current worker, so a replaced one
    // cannot refill the cache.
    connectCurrent(w, &WorkerThread::setParam, this, &InitWidget::allParameterDate, &m_workerGeneration);
    connectCurrent(w, &WorkerThread::signal_sendMavRcChValue, this, &InitWidget::displayRc1to8Value, &m_workerGeneration);
    connectCurrent(w, &WorkerThread::signal_sendMavRc2ChValue, this, &InitWidget::displayRc9to16Value, &m_workerGeneration);
    connectCurrent(w, &WorkerThread::signal_fcStatus, this, &InitWidget::displayFcStatus, &m_workerGeneration);
    connectCurrent(w, &WorkerThread::signal_raderDistance, this, &InitWidget::displayRaderAlt, &m_workerGeneration);
    connectCurrent(w, &WorkerThread::signal_sendMavRawImuValue, this, &InitWidget::displayImu1Data, &m_workerGeneration);
    connectCurrent(w, &WorkerThread::signal_sendMavRawImu2Value, this, &InitWidget::displayImu2Data, &m_workerGeneration);
    connectCurrent(w, &WorkerThread::signal_sendMavRawImu3Value, this, &InitWidget::displayImu3Data, &m_workerGeneration);
    connectCurrent(w, &WorkerThread::signal_systemStatus, this, &InitWidget::displaySystemStatus, &m_workerGeneration);
    connectCurrent(w, &WorkerThread::signal_fcSerialNumber, this, &InitWidget::displayFcSerialNumber, &m_workerGeneration);
    connectCurrent(w, &WorkerThread::signal_sendGps1Data, this, &InitWidget::displayGps1data, &m_workerGeneration);
    connectCurrent(w, &WorkerThread::signal_sendGps2Data, this, &InitWidget::displayGps2data, &m_workerGeneration);
    connectCurrent(w, &WorkerThread::signal_sendGps3Data, this, &InitWidget::displayGps3data, &m_workerGeneration);
    connectCurrent(w, &WorkerThread::signal_rtkInfo, this, &InitWidget::displayRtkInfo, &m_workerGeneration);
    connectCurrent(w, &WorkerThread::signal_sendMavPressureValue, this, &InitWidget::displayPressureValue, &m_workerGeneration);
    connectCurrent(w, &WorkerThread::signal_getUnvoidRadar, this, &InitWidget::displayUnvoidRadar, &m_workerGeneration);
    connectCurrent(w, &WorkerThread::signal_getVisionRadar, this, &InitWidget::displayVisionRadar, &m_workerGeneration);
    connectCurrent(w, &WorkerThread::signal_nimcellData, this, &InitWidget::displayNimcellData, &m_workerGeneration);
    connectCurrent(w, &WorkerThread::signal_zelrtkData, this, &InitWidget::displayZelrtkData, &m_workerGeneration);
    connectCurrent(w, &WorkerThread::signal_sendFcStatus, this, &InitWidget::displayFcSta, &m_workerGeneration);
    connectCurrent(w, &WorkerThread::signal_logInfoList, this, &InitWidget::logInfoList, &m_workerGeneration);
    connectCurrent(w, &WorkerThread::signal_logProgress, m_toolPage, &ToolWidget::displayLogProgress, &m_workerGeneration);
    connectCurrent(w, &WorkerThread::signal_logDownLoadFinish, m_toolPage, &ToolWidget::logIsfinishAndWriteToFile, &m_workerGeneration);
    connectCurrent(w, &WorkerThread::signal_logFailed, m_toolPage, &ToolWidget::logTransferFailed, &m_workerGeneration);
    connectCurrent(w, &WorkerThread::signal_rcConfigRepeat, this, &InitWidget::rcConfigRepeatWarn, &m_workerGeneration);
    // A lost link from this worker resets the widget through disconnectWithFc; one from an earlier
    // worker is dropped.
    connectCurrent(w, &WorkerThread::signal_loseLink, this, &InitWidget::disconnectWithFc, &m_workerGeneration);
    connectCurrent(w, &WorkerThread::signal_systemStatus2, m_overviewPage, &OverviewWidget::displayFcStas, &m_workerGeneration);
    connectCurrent(w, &WorkerThread::signal_upgradeProgressChanged, m_toolPage, &ToolWidget::displayUploaderProgress, &m_workerGeneration);
    connectCurrent(w, &WorkerThread::signal_upgradeResult, m_toolPage, &ToolWidget::upgradeResult, &m_workerGeneration);
    connectCurrent(w, &WorkerThread::signal_getDroneInformation, this, &InitWidget::getDroneInformation, &m_workerGeneration);
    // The same file error reaches this widget, which shows a notice, and the tools page, in the
    // order connected.
    connectCurrent(w, &WorkerThread::signal_fileError, this, &InitWidget::fileError, &m_workerGeneration);
    connectCurrent(w, &WorkerThread::signal_fileError, m_toolPage, &ToolWidget::upgradeFileError, &m_workerGeneration);
    connectCurrent(w, &WorkerThread::signal_sendSyType, this, &InitWidget::displaySyType, &m_workerGeneration);

    // Table C: basic-settings container.
    BaseWidget* b = m_basePage;
    // The settings pages connect straight to the worker without a generation check; these links
    // are cut from a worker when workerThread retires it.
    connect(b, &BaseWidget::signal_setFrame, w, &WorkerThread::setFrame);
    connect(b, &BaseWidget::signal_setImuDir, w, &WorkerThread::setImuDir);
    connect(b, &BaseWidget::signal_setGpsDir, w, &WorkerThread::setGpsDir);
    connect(b, &BaseWidget::signal_setImuXValue, w, &WorkerThread::setImuXValue);
    connect(b, &BaseWidget::signal_setImuYValue, w, &WorkerThread::setImuYValue);
    connect(b, &BaseWidget::signal_setImuZValue, w, &WorkerThread::setImuZValue);
    connect(b, &BaseWidget::signal_setRcType, w, &WorkerThread::setRcType);
    connect(b, &BaseWidget::signal_setRcProtectType, w, &WorkerThread::setRcProtectType);
    connect(b, &BaseWidget::signal_setFlyMode1, w, &WorkerThread::setFlyMode1);
    connect(b, &BaseWidget::signal_setFlyMode2, w, &WorkerThread::setFlyMode2);
    connect(b, &BaseWidget::signal_setFlyMode3, w, &WorkerThread::setFlyMode3);
    connect(b, &BaseWidget::signal_rcCheckSuccess, w, &WorkerThread::setRcMaxMinValue);
    connect(b, &BaseWidget::signal_rcCheckInit, w, &WorkerThread::setRcCheckInit);
    connect(b, &BaseWidget::signal_motorDisable, w, &WorkerThread::setMotorDisable);
    connect(b, &BaseWidget::signal_setThrDz, w, &WorkerThread::setThrDz);
    connect(b, &BaseWidget::signal_setUncontrolAction, w, &WorkerThread::setUncontrolAction);
    connect(b, &BaseWidget::signal_setImuChecked, w, &WorkerThread::setImuChecked);
    connect(b, &BaseWidget::signal_setCompassChecked, w, &WorkerThread::setCompassChecked);
    connect(b, &BaseWidget::signal_velzUpValue, w, &WorkerThread::setVelzUpValue);
    connect(b, &BaseWidget::signal_velzDownValue, w, &WorkerThread::setVelzDownValue);
    connect(b, &BaseWidget::signal_loitSpeedValue, w, &WorkerThread::setLoitSpeedValue);
    connect(b, &BaseWidget::signal_angelMaxValue, w, &WorkerThread::setAngelMaxValue);
    connect(b, &BaseWidget::signal_setMotorSpinArmed, w, &WorkerThread::setMotorSpinArmed);
    connect(b, &BaseWidget::signal_motorTest, w, &WorkerThread::setMotorTest);
    connect(b, &BaseWidget::signal_baseRollCorr, w, &WorkerThread::setBaseRollCorr);
    connect(b, &BaseWidget::signal_baseRollDamp, w, &WorkerThread::setBaseRollDamp);
    connect(b, &BaseWidget::signal_basePitchCorr, w, &WorkerThread::setBasePitchCorr);
    connect(b, &BaseWidget::signal_basePitchDamp, w, &WorkerThread::setBasePitchDamp);
    connect(b, &BaseWidget::signal_baseYaw, w, &WorkerThread::setBaseYaw);
    connect(b, &BaseWidget::signal_setSpeedGainV, w, &WorkerThread::setSpeedGainV);

    // Table D: advanced-settings container.
    AdvWidget* a = m_advPage;
    connect(a, &AdvWidget::signal_cRoll, w, &WorkerThread::setCRoll);
    connect(a, &AdvWidget::signal_cYaw, w, &WorkerThread::setCYaw);
    connect(a, &AdvWidget::signal_cVertical, w, &WorkerThread::setCVertical);
    connect(a, &AdvWidget::signal_brakeRateValue, w, &WorkerThread::setBrakeRateValue);
    connect(a, &AdvWidget::signal_setFlyGain, w, &WorkerThread::setFlyGain);
    connect(a, &AdvWidget::signal_setSca, w, &WorkerThread::setSca);
    connect(a, &AdvWidget::signal_setDriven, w, &WorkerThread::setDriven);
    connect(a, &AdvWidget::signal_setSpeedGainH, w, &WorkerThread::setSpeedGainH);
    // Here the advanced page's signal_setSpeedGainV reaches setSpeedGainZ, while the base page's
    // signal of that name reaches setSpeedGainV.
    connect(a, &AdvWidget::signal_setSpeedGainV, w, &WorkerThread::setSpeedGainZ);
    connect(a, &AdvWidget::signal_setAirlineGain, w, &WorkerThread::setAirlineGain);
    connect(a, &AdvWidget::signal_setSensitiveGain, w, &WorkerThread::setSensitiveGain);
    connect(a, &AdvWidget::signal_setPerformance, w, &WorkerThread::setPerformance);
    connect(a, &AdvWidget::signal_setModel, w, &WorkerThread::setModel);
    connect(a, &AdvWidget::signal_setProtectAction, w, &WorkerThread::setProtectAction);
    connect(a, &AdvWidget::signal_setFristVlot, w, &WorkerThread::setFristVlot);
    connect(a, &AdvWidget::signal_setSecondVlot, w, &WorkerThread::setSecondVlot);
    connect(a, &AdvWidget::signal_setCalibrationVlot, w, &WorkerThread::setCalibrationVlot);
    connect(a, &AdvWidget::signal_setRtlAlt, w, &WorkerThread::setRtlAlt);
    connect(a, &AdvWidget::signal_setLandSpeed, w, &WorkerThread::setLandSpeed);
    connect(a, &AdvWidget::signal_setPmuAction, w, &WorkerThread::setPmuAction);
    connect(a, &AdvWidget::signal_setPumpTpye, w, &WorkerThread::setPumpTpye);
    connect(a, &AdvWidget::signal_setLiquidProtect, w, &WorkerThread::setLiquidProtect);
    connect(a, &AdvWidget::signal_setLiquidType, w, &WorkerThread::setLiquidType);
    connect(a, &AdvWidget::signal_setABDistance, w, &WorkerThread::setABDistance);
    connect(a, &AdvWidget::signal_setABSpeed, w, &WorkerThread::setABSpeed);
    connect(a, &AdvWidget::signal_setULineSta, w, &WorkerThread::setULineSta);
    connect(a, &AdvWidget::signal_setFenceAlt, w, &WorkerThread::setFenceAlt);
    connect(a, &AdvWidget::signal_setFenceRadius, w, &WorkerThread::setFenceRadius);
    connect(a, &AdvWidget::signal_setFenceType, w, &WorkerThread::setFenceType);
    connect(a, &AdvWidget::signal_setFenceAction, w, &WorkerThread::setFenceAction);
    // Wired only when the worker declares setRcConfig(int,int); otherwise the channel choice is
    // not sent.
    connectWhenPresent(a, SIGNAL(signal_setRcConfig(int,int)), w, "setRcConfig(int,int)");
    connect(a, &AdvWidget::signal_setRtkAngel, w, &WorkerThread::setRtkAngel);
    connect(a, &AdvWidget::signal_setGpsXValue, w, &WorkerThread::setGpsXValue);
    connect(a, &AdvWidget::signal_setGpsYValue, w, &WorkerThread::setGpsYValue);
    connect(a, &AdvWidget::signal_setGpsZValue, w, &WorkerThread::setGpsZValue);

    // Table E: tools page.
    ToolWidget* t = m_toolPage;
    // The log list and log index requests reach the worker only if it declares those slots.
    connectWhenPresent(t, SIGNAL(signal_requestLogList()), w, "requestLogInfoList()");
    connectWhenPresent(t, SIGNAL(signal_requestLogIndex(int,uint32_t)), w, "requestLogIndex(int,uint32_t)");
    // Restore, firmware upload, unlock, drone information and baud rate reset always go to the
    // current worker.
    connect(t, &ToolWidget::signal_setRestore, w, &WorkerThread::setRestore);
    connect(t, &ToolWidget::signal_sendUploadFile, w, &WorkerThread::firmwareUpload);
    connect(t, &ToolWidget::signal_appCanUnlocker, w, &WorkerThread::appCanUnlocker);
    connect(t, &ToolWidget::signal_setDroneInformation, w, &WorkerThread::setDroneInformation);
    connect(t, &ToolWidget::signal_resetBaudrate, w, &WorkerThread::resetBaudrate);

    // Table F: this widget.
    connectWhenPresent(this, SIGNAL(signal_pramToFc(QString,QString)), w, "setAllParmToFc(QString,QString)");
    // Parameters are sent to the controller only through the worker's setAllParmToFc, if present,
    // while calibration values always reach it; both are cut with this object's other links on
    // retirement.
    connect(this, &InitWidget::signal_rcCalibrationValue, w, &WorkerThread::setRcCalibrationValue);
}
