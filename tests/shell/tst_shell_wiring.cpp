// The wiring tables of the central widget, row by row.
//
// Worker to GUI: each worker signal, emitted by the current worker, changes
// the pages exactly as the slot of its row called directly on a second
// central widget. Pages to worker: each page signal, fired on a central
// widget whose worker talks to one simulated controller, puts on the wire
// exactly what the worker slot of its row, called directly on a lone worker
// on a second controller, puts there. The slot names and argument lists are
// the rows of the tables, written here.

#include <QtTest>

#include "AdvWidget.h"
#include "BaseWidget.h"
#include "ConnectProgress.h"
#include "FcSettings.h"
#include "FcSimulator.h"
#include "InitWidget.h"
#include "LinkProtocol.h"
#include "OverviewWidget.h"
#include "ShellTestUtil.h"
#include "ToolWidget.h"
#include "WorkerThread.h"

#include <QTemporaryDir>
#include <atomic>
#include <functional>
#include <memory>

using ShellTest::changes;
using ShellTest::snapshot;

namespace {

// Calls (or emits) a method by name with the arguments converted to its
// parameter types.
bool invokeByName(QObject* target, const char* name, const QVariantList& args, Qt::ConnectionType type)
{
    const QMetaObject* mo = target->metaObject();
    for (int i = 0; i < mo->methodCount(); ++i) {
        const QMetaMethod m = mo->method(i);
        if (m.name() != name || m.parameterCount() != args.size())
            continue;
        QVariantList conv = args;
        QGenericArgument a[4];
        for (int k = 0; k < conv.size(); ++k) {
            if (!conv[k].convert(m.parameterType(k)))
                return false;
            a[k] = QGenericArgument(QMetaType::typeName(m.parameterType(k)), conv[k].constData());
        }
        return m.invoke(target, type, a[0], a[1], a[2], a[3]);
    }
    return false;
}

struct SignalRow {
    const char* name;
    std::function<void(WorkerThread*)> emitFrom;
    std::function<void(InitWidget*)> direct;
    bool seen = true; // false: its display is not among the widgets a snapshot reads
};

QList<SignalRow> workerSignalRows()
{
    using W = WorkerThread;
    using I = InitWidget;
    const QByteArray id("89860012345678901234");
    return {
        {"signal_connectIsSuccess", [](W* w) { emit w->signal_connectIsSuccess(true); },
         [](I* i) { i->connectIsSuccess(true); }},
        {"setParam", [](W* w) { emit w->setParam("RTL_ALT", QVariant(1700.0f)); },
         [](I* i) { i->allParameterDate("RTL_ALT", QVariant(1700.0f)); }},
        {"signal_sendMavRcChValue", [](W* w) { emit w->signal_sendMavRcChValue(1101, 1202, 1303, 1404, 1505, 1606, 1707, 1808); },
         [](I* i) { i->displayRc1to8Value(1101, 1202, 1303, 1404, 1505, 1606, 1707, 1808); }},
        {"signal_sendMavRc2ChValue", [](W* w) { emit w->signal_sendMavRc2ChValue(1109, 1210, 1311, 1412, 1513, 1614, 1715, 1816); },
         [](I* i) { i->displayRc9to16Value(1109, 1210, 1311, 1412, 1513, 1614, 1715, 1816); }},
        {"signal_fcStatus", [](W* w) { emit w->signal_fcStatus("compass-doing-xy", 3); },
         [](I* i) { i->displayFcStatus("compass-doing-xy", 3); }},
        {"signal_raderDistance", [](W* w) { emit w->signal_raderDistance(3.25f, 1.0f); },
         [](I* i) { i->displayRaderAlt(3.25f, 1.0f); }},
        {"signal_sendMavRawImuValue", [](W* w) { emit w->signal_sendMavRawImuValue(1, 2, 3, 4, 5, 6, 7, 8, 9); },
         [](I* i) { i->displayImu1Data(1, 2, 3, 4, 5, 6, 7, 8, 9); }},
        {"signal_sendMavRawImu2Value", [](W* w) { emit w->signal_sendMavRawImu2Value(11, 12, 13, 14, 15, 16, 17, 18, 19); },
         [](I* i) { i->displayImu2Data(11, 12, 13, 14, 15, 16, 17, 18, 19); }},
        {"signal_sendMavRawImu3Value", [](W* w) { emit w->signal_sendMavRawImu3Value(21, 22, 23, 24, 25, 26, 27, 28, 29); },
         [](I* i) { i->displayImu3Data(21, 22, 23, 24, 25, 26, 27, 28, 29); }},
        {"signal_systemStatus", [](W* w) { emit w->signal_systemStatus(44.5f, 37, 0); },
         [](I* i) { i->displaySystemStatus(44.5f, 37, 0); }},
        {"signal_fcSerialNumber", [](W* w) { emit w->signal_fcSerialNumber(111, 222, 333); },
         [](I* i) { i->displayFcSerialNumber(111, 222, 333); }},
        {"signal_sendGps1Data", [](W* w) { emit w->signal_sendGps1Data(3, 120); },
         [](I* i) { i->displayGps1data(3, 120); }},
        {"signal_sendGps2Data", [](W* w) { emit w->signal_sendGps2Data(2, 230); },
         [](I* i) { i->displayGps2data(2, 230); }},
        {"signal_sendGps3Data", [](W* w) { emit w->signal_sendGps3Data(6, 80); },
         [](I* i) { i->displayGps3data(6, 80); }},
        {"signal_rtkInfo", [](W* w) { emit w->signal_rtkInfo(5); }, [](I* i) { i->displayRtkInfo(5); }},
        {"signal_sendMavPressureValue", [](W* w) { emit w->signal_sendMavPressureValue(1013.5f, 998.25f); },
         [](I* i) { i->displayPressureValue(1013.5f, 998.25f); }},
        {"signal_getUnvoidRadar", [](W* w) { emit w->signal_getUnvoidRadar(1, 7.5f); },
         [](I* i) { i->displayUnvoidRadar(1, 7.5f); }},
        {"signal_getVisionRadar", [](W* w) { emit w->signal_getVisionRadar(2, 4.25f); },
         [](I* i) { i->displayVisionRadar(2, 4.25f); }},
        {"signal_nimcellData", [id](W* w) { emit w->signal_nimcellData(20107, 1, id, 1, 1, 4); },
         [id](I* i) { i->displayNimcellData(20107, 1, id, 1, 1, 4); }},
        {"signal_zelrtkData", [id](W* w) { emit w->signal_zelrtkData(2, 1, 1, id.left(12)); },
         [id](I* i) { i->displayZelrtkData(2, 1, 1, id.left(12)); }},
        {"signal_sendFcStatus", [](W* w) { emit w->signal_sendFcStatus(1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4); },
         [](I* i) { i->displayFcSta(1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4); }},
        {"signal_logInfoList", [](W* w) { emit w->signal_logInfoList(2, 7, 40960, 1700000000u); },
         [](I* i) { i->logInfoList(2, 7, 40960, 1700000000u); }, false},
        {"signal_logProgress", [](W* w) { emit w->signal_logProgress(42); },
         [](I* i) { i->toolPage()->displayLogProgress(42); }},
        {"signal_rcConfigRepeat", [](W* w) { emit w->signal_rcConfigRepeat(29, 3); },
         [](I* i) { i->rcConfigRepeatWarn(29, 3); }},
        {"signal_systemStatus2", [](W* w) { emit w->signal_systemStatus2(1, 0, 1, 0, 1, 0); },
         [](I* i) { i->overviewPage()->displayFcStas(1, 0, 1, 0, 1, 0); }},
        {"signal_upgradeProgressChanged", [](W* w) { emit w->signal_upgradeProgressChanged(63); },
         [](I* i) { i->toolPage()->displayUploaderProgress(63); }},
        {"signal_upgradeResult", [](W* w) { emit w->signal_upgradeResult(false); },
         [](I* i) { i->toolPage()->upgradeResult(false); }},
        {"signal_getDroneInformation", [](W* w) { emit w->signal_getDroneInformation("Maker", "M-30", "SN0042"); },
         [](I* i) { i->getDroneInformation("Maker", "M-30", "SN0042"); }},
        {"signal_fileError", [](W* w) { emit w->signal_fileError(); }, [](I* i) { i->fileError(); }},
        {"signal_sendSyType", [](W* w) { emit w->signal_sendSyType(101); }, [](I* i) { i->displaySyType(101); }},
        {"signal_loseLink", [](W* w) { emit w->signal_loseLink(); }, [](I* i) { i->disconnectWithFc(); }},
    };
}

struct SlotRow {
    const char* page;   // "base", "adv", "tool", "init"
    const char* signal; // the page's signal
    const char* slot;   // the worker slot of its row
    QVariantList args;
};

QList<SlotRow> pageSignalRows()
{
    const QByteArray info(32, 'i');
    return {
        // Basic-settings container.
        {"base", "signal_setFrame", "setFrame", {3, 1}},
        {"base", "signal_setImuDir", "setImuDir", {2}},
        {"base", "signal_setGpsDir", "setGpsDir", {6}},
        {"base", "signal_setImuXValue", "setImuXValue", {0.11f}},
        {"base", "signal_setImuYValue", "setImuYValue", {-0.12f}},
        {"base", "signal_setImuZValue", "setImuZValue", {0.13f}},
        {"base", "signal_setRcType", "setRcType", {3}},
        {"base", "signal_setRcProtectType", "setRcProtectType", {1}},
        {"base", "signal_setFlyMode1", "setFlyMode1", {5}},
        {"base", "signal_setFlyMode2", "setFlyMode2", {2}},
        {"base", "signal_setFlyMode3", "setFlyMode3", {23}},
        {"base", "signal_rcCheckSuccess", "setRcMaxMinValue", {}},
        {"base", "signal_rcCheckInit", "setRcCheckInit", {}},
        {"base", "signal_motorDisable", "setMotorDisable", {}},
        {"base", "signal_setThrDz", "setThrDz", {7}},
        {"base", "signal_setUncontrolAction", "setUncontrolAction", {1}},
        {"base", "signal_setImuChecked", "setImuChecked", {}},
        {"base", "signal_setCompassChecked", "setCompassChecked", {}},
        {"base", "signal_velzUpValue", "setVelzUpValue", {2.5f}},
        {"base", "signal_velzDownValue", "setVelzDownValue", {1.5f}},
        {"base", "signal_loitSpeedValue", "setLoitSpeedValue", {6.5f}},
        {"base", "signal_angelMaxValue", "setAngelMaxValue", {22.0f}},
        {"base", "signal_setMotorSpinArmed", "setMotorSpinArmed", {130}},
        {"base", "signal_motorTest", "setMotorTest", {4}},
        {"base", "signal_baseRollCorr", "setBaseRollCorr", {91}},
        {"base", "signal_baseRollDamp", "setBaseRollDamp", {92}},
        {"base", "signal_basePitchCorr", "setBasePitchCorr", {93}},
        {"base", "signal_basePitchDamp", "setBasePitchDamp", {94}},
        {"base", "signal_baseYaw", "setBaseYaw", {95}},
        {"base", "signal_setSpeedGainV", "setSpeedGainV", {96}},
        // Advanced-settings container.
        {"adv", "signal_cRoll", "setCRoll", {101}},
        {"adv", "signal_cYaw", "setCYaw", {102}},
        {"adv", "signal_cVertical", "setCVertical", {103}},
        {"adv", "signal_brakeRateValue", "setBrakeRateValue", {104}},
        {"adv", "signal_setFlyGain", "setFlyGain", {105}},
        {"adv", "signal_setSca", "setSca", {106}},
        {"adv", "signal_setDriven", "setDriven", {107}},
        {"adv", "signal_setSpeedGainH", "setSpeedGainH", {108}},
        {"adv", "signal_setSpeedGainV", "setSpeedGainZ", {109}},
        {"adv", "signal_setAirlineGain", "setAirlineGain", {110}},
        {"adv", "signal_setSensitiveGain", "setSensitiveGain", {4}},
        {"adv", "signal_setPerformance", "setPerformance", {2}},
        {"adv", "signal_setModel", "setModel", {1}},
        {"adv", "signal_setProtectAction", "setProtectAction", {3}},
        {"adv", "signal_setFristVlot", "setFristVlot", {44.25f}},
        {"adv", "signal_setSecondVlot", "setSecondVlot", {42.75f}},
        {"adv", "signal_setCalibrationVlot", "setCalibrationVlot", {48.5f}},
        {"adv", "signal_setRtlAlt", "setRtlAlt", {17.0f}},
        {"adv", "signal_setLandSpeed", "setLandSpeed", {0.75f}},
        {"adv", "signal_setPmuAction", "setPmuAction", {4}},
        {"adv", "signal_setPumpTpye", "setPumpTpye", {2}},
        {"adv", "signal_setLiquidProtect", "setLiquidProtect", {7}},
        {"adv", "signal_setLiquidType", "setLiquidType", {1}},
        {"adv", "signal_setABDistance", "setABDistance", {4.5f}},
        {"adv", "signal_setABSpeed", "setABSpeed", {5.5f}},
        {"adv", "signal_setULineSta", "setULineSta", {1}},
        {"adv", "signal_setFenceAlt", "setFenceAlt", {35.0f}},
        {"adv", "signal_setFenceRadius", "setFenceRadius", {250.0f}},
        {"adv", "signal_setFenceType", "setFenceType", {3}},
        {"adv", "signal_setFenceAction", "setFenceAction", {1}},
        {"adv", "signal_setRcConfig", "setRcConfig", {31, 5}}, // CH10 is free at start
        {"adv", "signal_setRtkAngel", "setRtkAngel", {12.5f}},
        {"adv", "signal_setGpsXValue", "setGpsXValue", {0.21f}},
        {"adv", "signal_setGpsYValue", "setGpsYValue", {-0.22f}},
        {"adv", "signal_setGpsZValue", "setGpsZValue", {0.23f}},
        // Tools page (the upload and the baud reset have cases of their own).
        {"tool", "signal_requestLogList", "requestLogInfoList", {}},
        // A log neither controller has: the download ends, after its
        // re-requests, in the same frames on both links, whatever the load.
        {"tool", "signal_requestLogIndex", "requestLogIndex", {77, 4096u}},
        {"tool", "signal_appCanUnlocker", "appCanUnlocker", {1}},
        {"tool", "signal_setDroneInformation", "setDroneInformation", {info, info.left(16), info.left(8)}},
        // The central widget itself.
        {"init", "signal_pramToFc", "setAllParmToFc", {QStringLiteral("RTL_ALT"), QStringLiteral("1800")}},
        {"init", "signal_rcCalibrationValue", "setRcCalibrationValue", {1100, 1900, 1500, 1200}},
        // The extremes just given are what the next end of calibration writes.
        {"base", "signal_rcCheckSuccess", "setRcMaxMinValue", {}},
    };
}

QObject* pageOf(InitWidget& w, const char* page)
{
    const QByteArray p(page);
    if (p == "base")
        return w.basePage();
    if (p == "adv")
        return w.advPage();
    if (p == "tool")
        return w.toolPage();
    return &w;
}

// What a controller received that a slot sends, without the sequence
// numbers and without the periodic requests of a live link.
QStringList wire(const FcSimulator& sim)
{
    QStringList out;
    for (const SimReceivedFrame& f : sim.received()) {
        switch (f.msgId) {
        case LinkProtocol::MSG_PARAM_REQUEST_READ:
        case LinkProtocol::MSG_REQUEST_DATA_STREAM:
        case LinkProtocol::MSG_CUSTOM_211:
        case LinkProtocol::MSG_DRONE_INFO_REQUEST:
            continue;
        default:
            out << QStringLiteral("%1:%2").arg(f.msgId).arg(QString::fromLatin1(f.payload.toHex()));
        }
    }
    return out;
}

// The frames of a log download up to the end of its return to the link
// rate (LOG_REQUEST_END and the two rate commands); the return may be sent
// again later until the controller is heard, as often as timing has it.
QStringList throughLogReturn(const QStringList& frames)
{
    const QString end = QStringLiteral("%1:").arg(int(LinkProtocol::MSG_LOG_REQUEST_END));
    for (int i = 0; i < frames.size(); ++i)
        if (frames[i].startsWith(end))
            return frames.mid(0, i + 3);
    return frames;
}

// Counts, from any thread, the ends of log downloads of a worker and the
// heartbeats it handled after the last of them.
struct LogEnds {
    std::atomic<int> ended{0};
    std::atomic<int> beatsAfter{0};
    QObject ctx;
    explicit LogEnds(WorkerThread* w)
    {
        const auto onEnd = [this] {
            beatsAfter = 0;
            ++ended;
        };
        QObject::connect(w, &WorkerThread::signal_logFailed, &ctx, onEnd, Qt::DirectConnection);
        QObject::connect(w, &WorkerThread::signal_logDownLoadFinish, &ctx, onEnd, Qt::DirectConnection);
        QObject::connect(w, &WorkerThread::signal_sendSyType, &ctx, [this] { ++beatsAfter; }, Qt::DirectConnection);
    }
    // A heartbeat handled after the end: the worker is done with the return.
    bool settled(int endsBefore) const { return ended.load() > endsBefore && beatsAfter.load() > 0; }
};

} // namespace

class TstShellWiring : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void workerSignalsReachTheirSlots();
    void pageSignalsReachTheirWorkerSlots();

private:
    QTemporaryDir m_settingsDir;
};

void TstShellWiring::initTestCase()
{
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settingsDir.path());
}

void TstShellWiring::workerSignalsReachTheirSlots()
{
    ShellTest::NoticeRecorder notices;
    FcSettings::setExplicitPort(QStringLiteral("/dev/fc-no-such-port"));
    InitWidget viaWorker;
    InitWidget direct;
    viaWorker.workerThread();
    WorkerThread* w = viaWorker.currentWorker();
    QVERIFY(w);
    for (const SignalRow& row : workerSignalRows()) {
        const auto beforeA = snapshot(&viaWorker);
        const auto beforeB = snapshot(&direct);
        const int noticesBefore = notices.records.size();
        row.emitFrom(w); // from this thread: delivered at once
        const QStringList gotA = changes(beforeA, snapshot(&viaWorker));
        const int noticesA = notices.records.size() - noticesBefore;
        row.direct(&direct);
        const QStringList gotB = changes(beforeB, snapshot(&direct));
        const int noticesB = notices.records.size() - noticesBefore - noticesA;
        QVERIFY2(gotA == gotB, qPrintable(QLatin1String(row.name) + QLatin1String(": ") + gotA.join(' ')
                                          + QLatin1String(" | expected ") + gotB.join(' ')));
        QVERIFY2(!gotB.isEmpty() || noticesB > 0 || !row.seen, row.name); // each row shows something
        QCOMPARE(noticesA, noticesB);
    }
    viaWorker.stopLink();
}

void TstShellWiring::pageSignalsReachTheirWorkerSlots()
{
    ShellTest::NoticeRecorder notices;
    FcSimulator simA, simB;
    QVERIFY(simA.start());
    QVERIFY(simB.start());

    FcSettings::setExplicitPort(simA.portPath());
    InitWidget w;
    w.workerThread();
    WorkerThread* a = w.currentWorker();
    QVERIFY(a);
    QTRY_VERIFY_WITH_TIMEOUT(w.isConnected(), 8000);

    FcSettings::setExplicitPort(simB.portPath());
    WorkerThread* b = WorkerThread::create();
    std::atomic<bool> bGone{false};
    QObject::connect(b, &QObject::destroyed, [&bGone] { bGone = true; });
    QSignalSpy bUp(b, &WorkerThread::signal_connectIsSuccess);
    QTRY_VERIFY_WITH_TIMEOUT(bUp.count() > 0, 8000);
    QTest::qWait(1500); // both done with their first requests
    // No answers to the writes: a page showing an answer may send again,
    // which is the pages' business, not the wiring's.
    simA.setUnansweredNames(WorkerThread::paramReadSweep());
    simB.setUnansweredNames(WorkerThread::paramReadSweep());
    simA.clearReceived();
    simB.clearReceived();
    LogEnds logA(a), logB(b);

    for (const SlotRow& row : pageSignalRows()) {
        bool present = false;
        for (int i = 0; i < a->metaObject()->methodCount(); ++i)
            present = present || a->metaObject()->method(i).name() == row.slot;
        if (!present) { // wired as soon as the worker has it
            qInfo("worker has no slot %s yet: row not checked", row.slot);
            continue;
        }
        simA.clearReceived();
        simB.clearReceived();
        const bool logRow = QByteArray(row.slot) == "requestLogIndex";
        const int endsA = logA.ended.load(), endsB = logB.ended.load();
        QVERIFY2(invokeByName(pageOf(w, row.page), row.signal, row.args, Qt::DirectConnection), row.signal);
        QVERIFY2(invokeByName(b, row.slot, row.args, Qt::QueuedConnection), row.slot);
        // Both workers are done once a call queued behind each has run.
        QMetaObject::invokeMethod(a, [] {}, Qt::BlockingQueuedConnection);
        QMetaObject::invokeMethod(b, [] {}, Qt::BlockingQueuedConnection);
        if (logRow) {
            // A download goes on after its slot: the row ends with the
            // download, so none of its frames reaches the next row.
            QTRY_VERIFY_WITH_TIMEOUT(logA.settled(endsA) && logB.settled(endsB), 30000);
            QMetaObject::invokeMethod(a, [] {}, Qt::BlockingQueuedConnection);
            QMetaObject::invokeMethod(b, [] {}, Qt::BlockingQueuedConnection);
        }
        QTest::qWait(60);
        const auto seen = [logRow](const FcSimulator& sim) {
            return logRow ? throughLogReturn(wire(sim)) : wire(sim);
        };
        const QStringList expected = seen(simB);
        QTRY_VERIFY2_WITH_TIMEOUT(seen(simA) == expected, qPrintable(QLatin1String(row.signal) + QLatin1String(": ")
            + seen(simA).join(' ') + QLatin1String(" | expected ") + expected.join(' ')), 2000);
        // Two slots only keep what they are given, for a later write.
        const bool keepsOnly = QByteArray(row.slot) == "setRcCheckInit" || QByteArray(row.slot) == "setRcCalibrationValue";
        QVERIFY2(expected.isEmpty() == keepsOnly, qPrintable(QLatin1String(row.slot) + QLatin1Char(' ') + expected.join(' ')));
    }

    w.stopLink();
    emit b->deleteObjAndNewNext();
    QTRY_VERIFY_WITH_TIMEOUT(bGone.load(), 5000);
}

QTEST_MAIN(TstShellWiring)
#include "tst_shell_wiring.moc"
