// Connect and loss end to end: the central widget, a real link worker and
// the simulated controller on a pseudo-terminal.

#include <QtTest>

#include "AdvWidget.h"
#include "ConnectProgress.h"
#include "FcSettings.h"
#include "FcSimulator.h"
#include "InitWidget.h"
#include "QRoundProgressBar.h"
#include "ShellTestUtil.h"
#include "WorkerThread.h"
#include "ui_ConnectProgress.h"
#include "ui_InitWidget.h"

#include <QPointer>
#include <QTemporaryDir>
#include <QThread>
#include <atomic>

namespace {
const QString kFailure = QStringLiteral("连接失败,请检查设备后重新连接");
const QString kLowFirmware = QStringLiteral("当前飞控固件版本过低，请升级到最新版本，以免影响正常使用");

void pressConnect(InitWidget& w)
{
    QTRY_VERIFY(w.connectPage()->ui->pushButton_connect->isVisible());
    QTest::mouseClick(w.connectPage()->ui->pushButton_connect, Qt::LeftButton);
}

int paramSetsFor(const FcSimulator& sim, const QByteArray& name)
{
    int n = 0;
    for (const SimReceivedFrame& f : sim.received())
        if (f.msgId == 23 && f.payload.size() >= 22 && f.payload.mid(6, 16).startsWith(name)
            && (name.size() == 16 || f.payload.at(6 + name.size()) == '\0'))
            ++n;
    return n;
}
} // namespace

class TstShellLink : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void connectShowsOverviewAfterFirstHeartbeat();
    void noAnswerEndsWithFailureAndOnePortClose_data();
    void noAnswerEndsWithFailureAndOnePortClose();
    void lostLinkReturnsToConnectPage();
    void secondConnectReplacesTheWorker_data();
    void secondConnectReplacesTheWorker();
    void busyOldWorkerIsCutOff();
    void queuedReportsOfAReplacedWorkerAreIgnored();
    void failedWindowCancelsADeferredStart();
    void workerStopsWithTheProgram_data();
    void workerStopsWithTheProgram();

private:
    QTemporaryDir m_settingsDir;
    FcSimulator* m_sim = nullptr;
    ShellTest::NoticeRecorder* m_notices = nullptr;
};

void TstShellLink::initTestCase()
{
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settingsDir.path());
}

void TstShellLink::init()
{
    m_notices = new ShellTest::NoticeRecorder;
    m_sim = new FcSimulator;
    QVERIFY(m_sim->start());
    FcSettings::setExplicitPort(m_sim->portPath());
}

void TstShellLink::cleanup()
{
    delete m_sim;
    m_sim = nullptr;
    delete m_notices;
    m_notices = nullptr;
}

void TstShellLink::connectShowsOverviewAfterFirstHeartbeat()
{
    m_sim->setAutopilot(101);
    InitWidget w;
    w.show();
    QSignalSpy closes(w.connectPage(), &ConnectProgress::signal_closePort);

    // Before any link the menu ignores clicks.
    QTest::mouseClick(w.form()->pushButton_advView, Qt::LeftButton);
    QCOMPARE(w.currentPage(), 0);
    QVERIFY(w.currentWorker() == nullptr);

    pressConnect(w);
    ConnectProgress* page = w.connectPage();
    QVERIFY(!page->ui->pushButton_connect->isVisible());
    QCOMPARE(page->ui->label_hint->text(), QStringLiteral("正在请求数据..."));
    QTRY_VERIFY(page->tick() > 0);
    QCOMPARE(page->m_roundBar->value(), double(page->tick()));

    QTRY_VERIFY_WITH_TIMEOUT(w.isConnected(), 6000);
    QCOMPARE(w.currentPage(), 1);
    QCOMPARE(ShellTest::pixmapName(w.form()->label_connect_sta_v), QStringLiteral("is_ok"));
    QTRY_COMPARE(w.form()->label_fc_version_v->text(), QStringLiteral("190520"));
    QTRY_COMPARE(w.form()->label_fc_type_v->text(), QStringLiteral("Zt7Pro"));
    QTest::mouseClick(w.form()->pushButton_advView, Qt::LeftButton);
    QCOMPARE(w.currentPage(), 3);

    // The window runs to its end and returns to rest without a port close.
    QTRY_COMPARE_WITH_TIMEOUT(page->tick(), 0, 5000);
    QVERIFY(page->ui->label_hint->isHidden());
    QCOMPARE(closes.count(), 0);
    QVERIFY(w.isConnected());
}

void TstShellLink::noAnswerEndsWithFailureAndOnePortClose_data()
{
    QTest::addColumn<bool>("portExists");
    QTest::newRow("controller silent") << true;
    QTest::newRow("no serial port") << false;
}

void TstShellLink::noAnswerEndsWithFailureAndOnePortClose()
{
    QFETCH(bool, portExists);
    m_sim->setHeartbeatEnabled(false);
    if (!portExists)
        FcSettings::setExplicitPort(QStringLiteral("/dev/fc-no-such-port"));
    InitWidget w;
    w.show();
    QSignalSpy closes(w.connectPage(), &ConnectProgress::signal_closePort);
    pressConnect(w);
    QTRY_COMPARE_WITH_TIMEOUT(closes.count(), 1, 6000);
    ConnectProgress* page = w.connectPage();
    QCOMPARE(page->ui->label_hint->text(), kFailure);
    QVERIFY(page->ui->label_hint->isVisible());
    QVERIFY(page->ui->pushButton_connect->isVisible());
    QVERIFY(!page->m_roundBar->isVisible());
    QCOMPARE(w.currentPage(), 0);
    // The port is closed: nothing more reaches the controller.
    QTest::qWait(300);
    const int frames = m_sim->received().size();
    QTest::qWait(700);
    QCOMPARE(m_sim->received().size(), frames);
    QCOMPARE(closes.count(), 1);
}

void TstShellLink::lostLinkReturnsToConnectPage()
{
    InitWidget w;
    w.show();
    pressConnect(w);
    QTRY_VERIFY_WITH_TIMEOUT(w.isConnected(), 6000);
    QTRY_VERIFY(!w.form()->label_fc_version_v->text().isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(w.connectPage()->tick(), 0, 5000);
    QTest::mouseClick(w.form()->pushButton_toolView, Qt::LeftButton);
    QVERIFY(w.connectPage()->ui->label_hint->isHidden());

    m_sim->setHeartbeatEnabled(false);
    QTRY_VERIFY_WITH_TIMEOUT(!w.isConnected(), 8000);
    QCOMPARE(w.currentPage(), 0);
    // The connect page says what happened, and the menu shows no page lit.
    QVERIFY(w.connectPage()->ui->label_hint->isVisible());
    QCOMPARE(w.connectPage()->ui->label_hint->text(), QStringLiteral("与飞控的连接已断开"));
    QVERIFY(!w.form()->pushButton_toolView->styleSheet().contains(QLatin1String("tool_clicked")));
    QVERIFY(w.form()->label_fc_version_v->text().isEmpty());
    QCOMPARE(ShellTest::pixmapName(w.form()->label_connect_sta_v), QStringLiteral("not_ok"));
    QVERIFY(!w.connectPage()->isConnected());
    QTest::mouseClick(w.form()->pushButton_overView, Qt::LeftButton);
    QCOMPARE(w.currentPage(), 0);

    // A new attempt without an answer fails again with its port close.
    QSignalSpy closes(w.connectPage(), &ConnectProgress::signal_closePort);
    pressConnect(w);
    QTRY_COMPARE_WITH_TIMEOUT(closes.count(), 1, 6000);
    QCOMPARE(w.connectPage()->ui->label_hint->text(), kFailure);
}

void TstShellLink::secondConnectReplacesTheWorker_data()
{
    QTest::addColumn<int>("requests");
    QTest::newRow("one request") << 1;
    QTest::newRow("two requests at once") << 2;
}

void TstShellLink::secondConnectReplacesTheWorker()
{
    QFETCH(int, requests);
    m_sim->setParam(QStringLiteral("FWVERSION"), 190403);
    InitWidget w;
    w.show();
    pressConnect(w);
    QTRY_VERIFY_WITH_TIMEOUT(w.isConnected(), 6000);
    QTRY_COMPARE(m_notices->count(kLowFirmware), 1);
    QTRY_COMPARE_WITH_TIMEOUT(w.connectPage()->tick(), 0, 5000);

    WorkerThread* first = w.currentWorker();
    QThread* firstThread = first->thread();
    QVERIFY(firstThread != QThread::currentThread());
    std::atomic<QThread*> destroyedIn{nullptr};
    connect(first, &QObject::destroyed, first, [&destroyedIn] { destroyedIn = QThread::currentThread(); },
            Qt::DirectConnection);

    // The overview is shown while connected; the connect page's press is
    // what the central widget answers, so ask it directly.
    m_notices->records.clear();
    m_sim->clearReceived();
    for (int i = 0; i < requests; ++i)
        emit w.connectPage()->connectToUavSignal();
    // No new worker while the old one may still hold the port.
    QVERIFY(w.currentWorker() == nullptr);
    // (Not compared with the first worker's address: the new one may reuse it.)
    QTRY_VERIFY_WITH_TIMEOUT(w.currentWorker() != nullptr, 5000);
    // The old worker released the port before the new one was made.
    QVERIFY(destroyedIn.load() != nullptr);
    QCOMPARE(destroyedIn.load(), firstThread);

    // The new worker reads the set once: the low version is reported once.
    QTRY_VERIFY_WITH_TIMEOUT(m_sim->received().size() > 60, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(m_notices->count(kLowFirmware), 1, 5000);
    QTest::qWait(1500);
    QCOMPARE(m_notices->count(kLowFirmware), 1);

    // Each relay reaches the new worker once, to the slot of its meaning.
    const float basicThr = m_sim->param(QStringLiteral("GAIN_BASIC_THR"));
    emit w.advPage()->signal_cRoll(55);
    emit w.advPage()->signal_setSpeedGainV(77);
    QTRY_COMPARE_WITH_TIMEOUT(m_sim->param(QStringLiteral("GAIN_CONTROL_RP")), 55.0f, 3000);
    QTRY_COMPARE_WITH_TIMEOUT(m_sim->param(QStringLiteral("GAIN_VEL_Z")), 77.0f, 3000);
    QTest::qWait(300);
    QCOMPARE(paramSetsFor(*m_sim, "GAIN_CONTROL_RP"), 1);
    QCOMPARE(paramSetsFor(*m_sim, "GAIN_VEL_Z"), 1);
    QCOMPARE(m_sim->param(QStringLiteral("GAIN_BASIC_THR")), basicThr);
}

void TstShellLink::busyOldWorkerIsCutOff()
{
    InitWidget w;
    w.workerThread();
    WorkerThread* first = w.currentWorker();
    QVERIFY(first);
    std::atomic<bool> firstGone{false};
    connect(first, &QObject::destroyed, first, [&firstGone] { firstGone = true; }, Qt::DirectConnection);
    // The first worker's thread is busy past the bound, then reports a value.
    QMetaObject::invokeMethod(first, [first] {
        QThread::msleep(3300);
        emit first->setParam(QStringLiteral("FWVERSION"), QVariant(1.0f));
    }, Qt::QueuedConnection);
    w.workerThread();
    // After the bound the next worker is made anyway ...
    QTRY_VERIFY_WITH_TIMEOUT(w.currentWorker() != nullptr, 5000);
    QVERIFY(!firstGone);
    // ... and what the discarded one still reports reaches nothing.
    QTRY_VERIFY_WITH_TIMEOUT(firstGone, 3000);
    QTest::qWait(100);
    QCOMPARE(w.form()->label_fc_version_v->text(), QString());
}

void TstShellLink::queuedReportsOfAReplacedWorkerAreIgnored()
{
    FcSettings::setExplicitPort(QStringLiteral("/dev/fc-no-such-port"));
    InitWidget w;
    w.workerThread();
    WorkerThread* first = w.currentWorker();
    QVERIFY(first);
    // Emitted in the worker's thread just before it is replaced: the calls
    // are already queued for the GUI when the disconnect happens.
    QMetaObject::invokeMethod(first, [first] {
        emit first->signal_connectIsSuccess(true);
        emit first->setParam(QStringLiteral("FWVERSION"), QVariant(1.0f));
        emit first->signal_loseLink();
    }, Qt::BlockingQueuedConnection);
    w.workerThread();
    const auto before = ShellTest::snapshot(&w);
    QTest::qWait(200);
    QVERIFY(!w.isConnected());
    QCOMPARE(ShellTest::changes(before, ShellTest::snapshot(&w)), QStringList());
    QCOMPARE(m_notices->count(kLowFirmware), 0);
    QTRY_VERIFY_WITH_TIMEOUT(w.currentWorker() != nullptr, 5000);
}

void TstShellLink::failedWindowCancelsADeferredStart()
{
    // The first worker finds no port, and its thread is busy past the
    // window, so the next worker's start is still deferred when it ends (the
    // window is driven to its end at once: its timer and the start's bound
    // are both three seconds).
    FcSettings::setExplicitPort(QStringLiteral("/dev/fc-no-such-port"));
    InitWidget w;
    w.show();
    w.workerThread();
    WorkerThread* first = w.currentWorker();
    QVERIFY(first);
    QMetaObject::invokeMethod(first, [] {}, Qt::BlockingQueuedConnection); // it has looked for its port
    QMetaObject::invokeMethod(first, [] { QThread::msleep(4000); }, Qt::QueuedConnection);
    FcSettings::setExplicitPort(m_sim->portPath());
    QSignalSpy closes(w.connectPage(), &ConnectProgress::signal_closePort);
    pressConnect(w);
    QVERIFY(w.currentWorker() == nullptr);
    while (closes.count() == 0)
        w.connectPage()->setProgressBarValue();
    QCOMPARE(w.connectPage()->ui->label_hint->text(), kFailure);
    // No success after the failure text, and nothing more on the wire.
    QTest::qWait(6000); // past the start's bound and a link's first heartbeat
    QVERIFY(!w.isConnected());
    QCOMPARE(w.currentPage(), 0);
    QCOMPARE(w.connectPage()->ui->label_hint->text(), kFailure);
    const int frames = m_sim->received().size();
    QTest::qWait(800);
    QCOMPARE(m_sim->received().size(), frames);
    // A new press still connects.
    pressConnect(w);
    QTRY_VERIFY_WITH_TIMEOUT(w.isConnected(), 6000);
}

void TstShellLink::workerStopsWithTheProgram_data()
{
    QTest::addColumn<bool>("replacing"); // a connect request is being answered
    QTest::addColumn<bool>("viaStopLink"); // else the central widget goes
    QTest::newRow("link up, program ends") << false << false;
    QTest::newRow("replacing the worker, program ends") << true << false;
    QTest::newRow("replacing the worker, link stopped") << true << true;
}

void TstShellLink::workerStopsWithTheProgram()
{
    QFETCH(bool, replacing);
    QFETCH(bool, viaStopLink);
    QPointer<QThread> thread;
    {
        InitWidget w;
        w.show();
        pressConnect(w);
        QTRY_VERIFY_WITH_TIMEOUT(w.isConnected(), 6000);
        thread = w.currentWorker()->thread();
        QVERIFY(thread->isRunning());
        if (replacing) {
            // The old worker is on its way out; the new one waits for it.
            emit w.connectPage()->connectToUavSignal();
            QVERIFY(w.currentWorker() == nullptr);
        }
        if (viaStopLink) {
            w.stopLink();
            // Checked before any event is handled: the stop itself ended it.
            QVERIFY(!thread || thread->isFinished());
            // A start that was waiting for the old worker makes nothing now.
            QTest::qWait(500);
            QVERIFY(w.currentWorker() == nullptr);
        }
    }
    // Checked before any event is handled: the end itself stopped the thread.
    QVERIFY(!thread || thread->isFinished());
    QTest::qWait(300);
    const int frames = m_sim->received().size();
    QTest::qWait(1200);
    QCOMPARE(m_sim->received().size(), frames);
}

QTEST_MAIN(TstShellLink)
#include "tst_shell_link.moc"
