// The link worker end to end: the worker runs in its own thread as in the
// tool and talks to the simulated controller over a pseudo-terminal. One
// connection serves most cases; the link-loss cases run side by side, each
// with a controller of its own.

#include <QElapsedTimer>
#include <QPointer>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>
#include <atomic>
#include <fcntl.h>
#include <unistd.h>
#include <memory>

#include "FcSettings.h"
#include "FcSimulator.h"
#include "LinkProtocol.h"
#include "SimTermios.h"
#include "WorkerThread.h"

using namespace LinkProtocol;

namespace {

// Returns the text up to the first NUL byte, read as Latin-1; with no NUL the whole array counts,
// so a 16-byte name field filled to the end gives all 16 characters.
QString cString(const QByteArray& bytes)
{
    const int z = bytes.indexOf('\0');
    return QString::fromLatin1(z < 0 ? bytes : bytes.left(z));
}

// Reads four bytes at ofs as a little-endian IEEE float. The caller must make sure bytes ofs to
// ofs+3 exist in p.
float f32At(const QByteArray& p, int ofs)
{
    // The bytes are first assembled into an integer, lowest byte first, so the result does not
    // depend on the host's byte order.
    uint32_t u = 0;
    for (int i = 0; i < 4; ++i)
        u |= uint32_t(uint8_t(p[ofs + i])) << (8 * i);
    float f;
    // memcpy reinterprets the bit pattern as a float without breaking the aliasing rules that a
    // pointer cast would.
    std::memcpy(&f, &u, 4);
    return f;
}
// Little-endian unsigned 16-bit read. Bytes FF FF give 65535, never -1, so callers that need a
// signed value cast the result, as the sweep check does with qint16 to get -1.
int u16At(const QByteArray& p, int ofs) { return uint8_t(p[ofs]) | (uint8_t(p[ofs + 1]) << 8); }

// The fields of one parameter-write frame as the tests decode them; type stays -1 and the name
// empty until decodeParamSet fills them.
struct ParamSet {
    QString name;
    int type = -1;
    float value = 0;
    QByteArray rawId;
};
// Decodes a parameter-write payload. The value is a float at offset 0, bytes 4 and 5 hold the
// targets (checked by the setters case), the 16-byte name field starts at 6, and the type byte is
// at 22.
ParamSet decodeParamSet(const SimReceivedFrame& f)
{
    ParamSet s;
    s.value = f32At(f.payload, 0);
    // The raw field is kept beside the cut name so the cases can check the NUL padding and the
    // 16-character names that have no terminator.
    s.rawId = f.payload.mid(6, 16);
    s.name = cString(s.rawId);
    s.type = uint8_t(f.payload[22]);
    return s;
}

// A decoded command frame. The -1 defaults stand out if a field was never filled.
struct Command {
    int command = -1;
    float p[7] = {};
    int targetSystem = -1, targetComponent = -1, confirmation = -1;
};
// Decodes a 33-byte command payload: seven floats at offsets 0 to 27, the command as u16 at 28,
// then the target system, target component and confirmation bytes at 30, 31 and 32.
Command decodeCommand(const SimReceivedFrame& f)
{
    Command c;
    for (int i = 0; i < 7; ++i)
        c.p[i] = f32At(f.payload, 4 * i);
    c.command = u16At(f.payload, 28);
    c.targetSystem = uint8_t(f.payload[30]);
    c.targetComponent = uint8_t(f.payload[31]);
    c.confirmation = uint8_t(f.payload[32]);
    return c;
}

// Returns the simulator's received frames from index mark on, kept only if their msgId matches.
// The default -1 keeps every type, and a mark at or past the end gives an empty list.
QList<SimReceivedFrame> framesFrom(const FcSimulator& sim, int mark, int msgId = -1)
{
    QList<SimReceivedFrame> out;
    const QList<SimReceivedFrame> all = sim.received();
    for (int i = mark; i < all.size(); ++i)
        if (msgId < 0 || all[i].msgId == msgId)
            out.append(all[i]);
    return out;
}

// Counts the frames of msgId from mark on in the list it is given; the bool comparison adds 0 or
// 1. It is used inside waitFor predicates on the list the simulator passes in.
int countOf(const QList<SimReceivedFrame>& frames, int mark, int msgId)
{
    int n = 0;
    for (int i = mark; i < frames.size(); ++i)
        n += frames[i].msgId == msgId;
    return n;
}

// Calls a worker slot by name in the worker's thread, with int/float args.
void invokeSlot(WorkerThread* w, const char* slot, const QVariantList& args)
{
    // A default QGenericArgument carries nothing, so with fewer than two args the empty ones let
    // invokeMethod match a slot that has fewer parameters, as setImuChecked does with none.
    QGenericArgument a[2];
    // Q_ARG keeps a pointer to its value, so the values live in these arrays, which outlive the
    // invokeMethod call. Arguments past the second are ignored.
    int iv[2];
    float fv[2];
    for (int i = 0; i < args.size() && i < 2; ++i) {
        // Only variants of type float become float arguments; every other variant is passed as
        // int. So {2.5f} calls a float slot, while {3, 1} calls a slot taking two ints.
        if (args[i].userType() == QMetaType::Float) {
            fv[i] = args[i].toFloat();
            a[i] = Q_ARG(float, fv[i]);
        } else {
            iv[i] = args[i].toInt();
            a[i] = Q_ARG(int, iv[i]);
        }
    }
    // The call is queued, so the slot runs later in the worker's thread. invokeMethod returns
    // false when no slot matches the name and argument types, and the case then fails here.
    QVERIFY(QMetaObject::invokeMethod(w, slot, Qt::QueuedConnection, a[0], a[1]));
}

// Posts a functor to run in the worker's thread. Calls queued to the same object run in the order
// they were posted, so a mix of inWorker and invokeSlot calls reaches the controller in source
// order.
template <class F> void inWorker(WorkerThread* w, F f) { QMetaObject::invokeMethod(w, f, Qt::QueuedConnection); }

// A QSignalSpy records in the thread that emits, and the worker emits in its
// own thread. The spies therefore watch a relay object of this thread, to
// which the worker's signals are forwarded queued, as the tool's GUI gets them.
struct Relay : WorkerThread {
    // Forwards the worker signal of that normalised signature to the relay.
    bool forward(WorkerThread* worker, const QByteArray& signature)
    {
        // The "2" prefix is the code Qt's SIGNAL macro adds, so the same string names the worker's
        // signal and the relay's inherited one. A signal-to-signal connection re-emits it, and
        // queuing makes the re-emission happen in the relay's own thread.
        const QByteArray sig = "2" + signature;
        return QObject::connect(worker, sig.constData(), this, sig.constData(), Qt::QueuedConnection);
    }
};

// One worker with the spies the cases look at.
struct Link {
    // Made by WorkerThread::create in start(). It is never deleted here directly:
    // deleteObjAndNewNext is emitted, and the code then waits for the destroyed flag.
    WorkerThread* worker = nullptr;
    // Set in the worker's own thread as it is destroyed (a QPointer may not
    // be read from here while another thread deletes its object).
    std::shared_ptr<std::atomic<bool>> gone = std::make_shared<std::atomic<bool>>(false);
    // Lives in the test thread and re-emits the forwarded worker signals there, so the spies below
    // record them.
    Relay relay;
    // Created only in start(), after the relay has been connected. They hold every emission since
    // then for the cases to inspect.
    std::unique_ptr<QSignalSpy> connected, lost, params, syType, status;
    // Started in start(); lastHeartbeatMs and lostMs are measured from it, so gaps between them
    // are in milliseconds of this link's life.
    QElapsedTimer clock;
    // Overwritten on each syType emission, so after heartbeats stop it holds the time of the last
    // one; -1 if none came.
    qint64 lastHeartbeatMs = -1;
    // Only the first loss is kept; later ones do not move it. -1 means no loss yet.
    qint64 lostMs = -1;
    QStringList order; // "connect" and "heartbeat", as they arrived
    // The context object for the lambdas in start(). It lives in the test thread, so those lambdas
    // run queued in this thread. Disconnecting by ctx removes exactly them, and because ctx is
    // declared last it is destroyed first, before the members they use.
    QObject ctx;

    // Runs when a case fails before discard(), or when discard() itself fails, since its timeout
    // leaves worker set.
    ~Link()
    {
        // A failed case still releases its worker and port.
        if (!worker)
            return;
        // Emitted from the test thread. The loop below waits for this to end in the worker's
        // destruction.
        emit worker->deleteObjAndNewNext();
        QElapsedTimer t;
        t.start();
        // The wait is bounded at 5 s, so the destructor returns even if the worker never goes.
        // processEvents lets queued signals of this thread keep arriving meanwhile.
        while (!gone->load() && t.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }

    // The order of steps matters: the clock starts first so that every time is taken from the
    // start. The relay is connected before the spies exist, which loses nothing, because queued
    // emissions reach the relay only once this thread's event loop runs.
    void start()
    {
        clock.start();
        worker = WorkerThread::create();
        // A functor with no context object runs directly in the emitting thread, which is the
        // worker's thread as it is destroyed, hence the atomic. The shared_ptr is captured by
        // value, so the flag outlives this Link if the worker goes only after the destructor's
        // wait has timed out.
        QObject::connect(worker, &QObject::destroyed, [g = gone] { g->store(true); });
        // The signatures must be written in Qt's normalised form for the string-based connect in
        // forward to find them.
        for (const char* sig : {"signal_connectIsSuccess(bool)", "signal_loseLink()", "setParam(QString,QVariant)",
                                "signal_sendSyType(int)", "signal_fcStatus(QString,int)"})
            QVERIFY(relay.forward(worker, sig));
        connected.reset(new QSignalSpy(&relay, &WorkerThread::signal_connectIsSuccess));
        lost.reset(new QSignalSpy(&relay, &WorkerThread::signal_loseLink));
        params.reset(new QSignalSpy(&relay, &WorkerThread::setParam));
        syType.reset(new QSignalSpy(&relay, &WorkerThread::signal_sendSyType));
        status.reset(new QSignalSpy(&relay, &WorkerThread::signal_fcStatus));
        // Each syType emission is taken as one received heartbeat. Heartbeat entries stop once
        // order holds four entries, so order keeps only the start, for example connect, heartbeat,
        // heartbeat, heartbeat.
        QObject::connect(worker, &WorkerThread::signal_sendSyType, &ctx, [this](int) {
            lastHeartbeatMs = clock.elapsed();
            if (order.size() < 4)
                order << QStringLiteral("heartbeat");
        });
        // Connect entries are not capped. noStraySweep and the loss cases expect only one anyway.
        QObject::connect(worker, &WorkerThread::signal_connectIsSuccess, &ctx,
                         [this](bool) { order << QStringLiteral("connect"); });
        QObject::connect(worker, &WorkerThread::signal_loseLink, &ctx, [this] {
            if (lostMs < 0)
                lostMs = clock.elapsed();
        });
    }
    // Releases the worker inside a case, so that a failure to release fails that case. The lambdas
    // are detached first, so nothing writes to this Link while the worker goes. worker is cleared
    // only after success, so the destructor does nothing afterwards.
    void discard()
    {
        if (!worker)
            return;
        QObject::disconnect(worker, nullptr, &ctx, nullptr);
        emit worker->deleteObjAndNewNext();
        QTRY_VERIFY_WITH_TIMEOUT(gone->load(), 5000);
        worker = nullptr;
    }
    // A linear scan over every setParam emission recorded so far; argument 0 is the name.
    bool paramSeen(const QString& name) const
    {
        for (const QList<QVariant>& args : *params)
            if (args.at(0).toString() == name)
                return true;
        return false;
    }
    // Returns the value of the last emission for name. For a name never seen it returns an invalid
    // QVariant, whose toFloat() is 0.
    QVariant lastParam(const QString& name) const
    {
        QVariant v;
        for (const QList<QVariant>& args : *params)
            if (args.at(0).toString() == name)
                v = args.at(1);
        return v;
    }
};

// Starts a simulator and a worker on it; waits until the worker has opened
// the port (the first frame arrives), so the next one can take another port.
bool startPair(FcSimulator& sim, Link& link)
{
    // Fails at once if the simulator cannot open its pseudo-terminal.
    if (!sim.start())
        return false;
    // Set before link.start() so the new worker opens this simulator's port. The setting stays in
    // place afterwards, which is why the callers point it back at the main simulator.
    FcSettings::setExplicitPort(sim.portPath());
    link.start();
    // Any frame at all shows that the port is open; the wait gives up after 3 s.
    return sim.waitFor([](const QList<SimReceivedFrame>& r) { return !r.isEmpty(); }, 3000);
}

} // namespace

// Qt Test runs the private slots in declaration order, and the cases build on one another: the
// main link and simulator are shared, and m_sweepsExpected grows in restoreResweeps and is checked
// in noStraySweep. Members are destroyed in reverse order, so m_link releases its worker before
// m_sim goes.
class TstLinkWorker : public QObject {
    Q_OBJECT
    QTemporaryDir m_settingsDir;
    // The one controller of the shared connection. It records every frame the worker sends, in
    // order, with its receive time.
    FcSimulator m_sim;
    Link m_link;
    // The number of full parameter sweeps the main link should have sent: one at open, plus one
    // after the restore.
    int m_sweepsExpected = 1;

    // The index the next received frame will get; cases take it before acting and read only the
    // frames after it.
    int mark() const { return m_sim.received().size(); }
    // Waits until `count` frames of msgId arrived after mark.
    bool waitCount(int mark, int msgId, int count, int timeoutMs = 3000)
    {
        // Default timeout 3 s. The predicate sees the whole list, so frames from before mark never
        // count.
        return m_sim.waitFor([=](const QList<SimReceivedFrame>& r) { return countOf(r, mark, msgId) >= count; },
                             timeoutMs);
    }

private slots:
    // Runs once, before every case.
    void initTestCase()
    {
        QVERIFY(m_settingsDir.isValid());
        // Redirects user-scope INI settings to the temporary directory before any worker reads or
        // writes settings.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settingsDir.path());
        // The queued signals with uint8_t, uint16_t and uint32_t arguments, such as
        // signal_rtkInfo(uint8_t), and Q_ARG(uint32_t, ...) can only be queued when these type
        // names are registered.
        qRegisterMetaType<uint8_t>("uint8_t");
        qRegisterMetaType<uint16_t>("uint16_t");
        qRegisterMetaType<uint32_t>("uint32_t");
        QVERIFY(startPair(m_sim, m_link));
        // The success signal may already have reached the spy while startPair was waiting, and
        // wait() only catches a new emission, hence the count check.
        QVERIFY(m_link.connected->wait(6000) || m_link.connected->count() == 1);
        QCOMPARE(m_link.connected->first().at(0).toBool(), true);
    }

    // Releases the shared worker inside a case, then clears the port override so that it does not
    // point at a pseudo-terminal that is going away.
    void cleanupTestCase()
    {
        m_link.discard();
        FcSettings::setExplicitPort(QString());
    }

    // Opening the port: 67 reads by name in order (system 0, component 1),
    // CUSTOM_211, the five stream requests, the drone-information request.
    void openSweepAndRequests()
    {
        // The expected sweep is the worker's own static list; only its size and ends are pinned
        // here.
        const QStringList sweep = WorkerThread::paramReadSweep();
        QCOMPARE(sweep.size(), 67);
        QCOMPARE(sweep.first(), QStringLiteral("FWVERSION"));
        QCOMPARE(sweep.last(), QStringLiteral("REG_ENABLE"));
        // Waiting from index 0 for the drone-information request, the last frame of the open
        // sequence, means all 74 frames are in.
        QVERIFY(waitCount(0, MSG_DRONE_INFO_REQUEST, 1));

        const QList<SimReceivedFrame> r = m_sim.received();
        // The 74 frames are 67 reads, CUSTOM_211, 5 stream requests and the drone-information
        // request.
        QVERIFY(r.size() >= 74);
        for (int i = 0; i < 67; ++i) {
            const SimReceivedFrame& f = r[i];
            QCOMPARE(int(f.msgId), int(MSG_PARAM_REQUEST_READ));
            QCOMPARE(int(f.sysId), 0);
            QCOMPARE(int(f.compId), 1);
            QCOMPARE(f.payload.size(), 20);
            // An index of 0xFFFF, read as signed -1, together with the name in bytes 4 to 19, is
            // what makes the read go by name.
            QCOMPARE(qint16(u16At(f.payload, 0)), qint16(-1));
            QCOMPARE(int(uint8_t(f.payload[2])), 1);
            QCOMPARE(int(uint8_t(f.payload[3])), 1);
            QCOMPARE(cString(f.payload.mid(4, 16)), sweep[i]);
        }
        QCOMPARE(int(r[67].msgId), int(MSG_CUSTOM_211));
        QCOMPARE(r[67].payload, QByteArray(1, '\1'));
        // Pairs of {stream id, rate}. In each payload the rate is u16 at 0, the targets are at
        // bytes 2 and 3, the stream id is at 4 and the start flag is at 5.
        const int streams[5][2] = {{1, 5}, {2, 2}, {3, 2}, {13, 1}, {14, 2}};
        for (int k = 0; k < 5; ++k) {
            const SimReceivedFrame& f = r[68 + k];
            QCOMPARE(int(f.msgId), int(MSG_REQUEST_DATA_STREAM));
            QCOMPARE(u16At(f.payload, 0), streams[k][1]);
            QCOMPARE(int(uint8_t(f.payload[2])), 1);
            QCOMPARE(int(uint8_t(f.payload[3])), 0);
            QCOMPARE(int(uint8_t(f.payload[4])), streams[k][0]);
            QCOMPARE(int(uint8_t(f.payload[5])), 1);
        }
        QCOMPARE(int(r[73].msgId), int(MSG_DRONE_INFO_REQUEST));
        // Two bytes, 1 then 0.
        QCOMPARE(r[73].payload, QByteArray::fromHex("0100"));
        // The frames after the sweep carry system 1, component 1, unlike the reads, which carry 0
        // and 1.
        for (int i = 67; i < 74; ++i) {
            QCOMPARE(int(r[i].sysId), 1);
            QCOMPARE(int(r[i].compId), 1);
        }
        // One counter across message types; frames paced 20 ms apart.
        for (int i = 1; i < 74; ++i)
            QCOMPARE(int(r[i].seq), (r[i - 1].seq + 1) & 0xFF);
        // (Times are taken where the controller handles the bytes, so single
        // gaps jitter; the whole sweep shows the pacing.)
        QVERIFY2(r[66].msecs - r[0].msecs >= 66 * 20 - 100, qPrintable(QString::number(r[66].msecs - r[0].msecs)));

        // Every value comes back as setParam, FWVERSION as the controller holds it.
        QTRY_VERIFY_WITH_TIMEOUT(std::all_of(sweep.begin(), sweep.end(), [&](const QString& n) { return m_link.paramSeen(n); }), 3000);
        // The value must arrive as a float, not as another numeric type that merely converts.
        QCOMPARE(m_link.lastParam("FWVERSION").userType(), int(QMetaType::Float));
        QCOMPARE(m_link.lastParam("FWVERSION").toFloat(), m_sim.param("FWVERSION"));

        // Connect success once, also after further heartbeats.
        QTRY_VERIFY_WITH_TIMEOUT(m_link.syType->count() >= 2, 3000);
        QCOMPARE(m_link.connected->count(), 1);
        // The syType value comes from byte 5 of the heartbeat, as the HEARTBEAT row of the
        // telemetry table shows.
        QCOMPARE(m_link.syType->last().at(0).toInt(), 100);
        // The first heartbeat reports success before its autopilot byte.
        QCOMPARE(m_link.order.mid(0, 3),
                 QStringList({QStringLiteral("connect"), QStringLiteral("heartbeat"), QStringLiteral("heartbeat")}));
    }

    // Each setter: the names, type codes and scaled values the controller got.
    void setters_data()
    {
        // One row per worker setter: its slot name, its arguments, the parameter names it must
        // write in order, the type byte, and the values as the controller receives them.
        QTest::addColumn<QByteArray>("slot");
        QTest::addColumn<QVariantList>("args");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("type");
        QTest::addColumn<QList<float>>("values");

        // Each row is tagged with its slot name, so a failure names the setter.
        auto row = [](const char* slot, QVariantList args, QStringList names, int type, QList<float> values) {
            QTest::newRow(slot) << QByteArray(slot) << args << names << type << values;
        };
        // The arguments reach the names in reverse order: (3, 1) writes FRAME = 1 and SHAPE = 3.
        row("setFrame", {3, 1}, {"FRAME", "SHAPE"}, 6, {1, 3});
        // One argument writes two parameters with the same value.
        row("setFlyMode1", {2}, {"FLTMODE1", "FLTMODE2"}, 6, {2, 2});
        row("setFlyMode2", {5}, {"FLTMODE3", "FLTMODE4"}, 6, {5, 5});
        row("setFlyMode3", {6}, {"FLTMODE5", "FLTMODE6"}, 6, {6, 6});
        // Rows with int arguments expect type 6 and rows with float arguments expect type 9. Some
        // values are scaled: 5 becomes 50 here, and 2.5 becomes 250 in the next row.
        row("setThrDz", {5}, {"THR_DZ"}, 6, {50});
        row("setVelzUpValue", {2.5f}, {"PILOT_VELZ_UP"}, 9, {250});
        row("setVelzDownValue", {1.5f}, {"PILOT_VELZ_DOWN"}, 9, {150});
        row("setLoitSpeedValue", {7.25f}, {"WPNAV_LOIT_SPEED"}, 9, {725});
        row("setAngelMaxValue", {25.0f}, {"ANGLE_MAX"}, 9, {2500});
        row("setRtlAlt", {15.5f}, {"RTL_ALT"}, 9, {1550});
        // The expected value is the float product rather than the literal 80, because the returned
        // value is later compared with an exact ==, which needs the same rounding.
        row("setLandSpeed", {0.8f}, {"LAND_SPEED"}, 9, {0.8f * 100.0f});
        row("setABDistance", {4.5f}, {"ABPOINT_DIS"}, 9, {450});
        row("setABSpeed", {3.0f}, {"ABPOINT_SPEED"}, 9, {300});
        // Not every float setter scales: the fence altitude, the fence radius, the battery
        // voltages and the offsets pass through unchanged.
        row("setFenceAlt", {20.0f}, {"FENCE_ALT_MAX"}, 9, {20});
        row("setFenceRadius", {150.0f}, {"FENCE_RADIUS"}, 9, {150});
        row("setFristVlot", {44.4f}, {"FS_BATT_WARNING"}, 9, {44.4f});
        row("setSecondVlot", {42.0f}, {"FS_BATT_VOLTAGE"}, 9, {42});
        row("setRtkAngel", {-90.0f}, {"RTK_ANTI_DEG"}, 9, {-90});
        row("setImuXValue", {-1.5f}, {"NAV_IMU_POS_X"}, 9, {-1.5f});
        row("setImuYValue", {2.0f}, {"NAV_IMU_POS_Y"}, 9, {2});
        row("setImuZValue", {3.0f}, {"NAV_IMU_POS_Z"}, 9, {3});
        row("setGpsXValue", {10.0f}, {"NAV_GPS3_POS_X"}, 9, {10});
        row("setGpsYValue", {-12.0f}, {"NAV_GPS3_POS_Y"}, 9, {-12});
        row("setGpsZValue", {30.0f}, {"NAV_GPS3_POS_Z"}, 9, {30});
        row("setImuDir", {4}, {"NAV_IMU_ORIENT"}, 6, {4});
        row("setGpsDir", {6}, {"NAV_COMP_ORIENT"}, 6, {6});
        row("setRcType", {1}, {"RC_TYPE"}, 6, {1});
        row("setRcProtectType", {2}, {"FS_THR_ENABLE"}, 6, {2});
        row("setUncontrolAction", {1}, {"RC_FS_CONTINUE"}, 6, {1});
        row("setBaseRollCorr", {80}, {"GAIN_BASIC_R_PI"}, 6, {80});
        row("setBaseRollDamp", {81}, {"GAIN_BASIC_R_D"}, 6, {81});
        row("setBasePitchCorr", {82}, {"GAIN_BASIC_P_PI"}, 6, {82});
        row("setBasePitchDamp", {83}, {"GAIN_BASIC_P_D"}, 6, {83});
        row("setBaseYaw", {84}, {"GAIN_BASIC_YAW"}, 6, {84});
        row("setSpeedGainV", {85}, {"GAIN_BASIC_THR"}, 6, {85});
        row("setMotorSpinArmed", {12}, {"MOT_SPIN_ARMED"}, 6, {12});
        row("setCRoll", {90}, {"GAIN_CONTROL_RP"}, 6, {90});
        row("setCYaw", {91}, {"GAIN_CONTROL_YAW"}, 6, {91});
        row("setCVertical", {92}, {"GAIN_CONTROL_THR"}, 6, {92});
        row("setBrakeRateValue", {93}, {"GAIN_CONTROL_BRA"}, 6, {93});
        row("setSca", {94}, {"GAIN_CONTROL_SCA"}, 6, {94});
        row("setDriven", {95}, {"GAIN_CONTROL_MOV"}, 6, {95});
        row("setSpeedGainH", {96}, {"GAIN_VEL_XY"}, 6, {96});
        row("setSpeedGainZ", {97}, {"GAIN_VEL_Z"}, 6, {97});
        row("setAirlineGain", {98}, {"GAIN_CONTROL_WP"}, 6, {98});
        row("setSensitiveGain", {99}, {"GAIN_SEN_ATT"}, 6, {99});
        row("setFlyGain", {70}, {"GAIN_CONTROL_TKO"}, 6, {70});
        row("setPerformance", {2}, {"GAIN_PERFORMANCE"}, 6, {2});
        row("setModel", {1}, {"NAV_IMU_SOURCE"}, 6, {1});
        row("setProtectAction", {2}, {"FS_BATT_ENABLE"}, 6, {2});
        row("setPumpTpye", {1}, {"SPRAY_PUMP_TYPE"}, 6, {1});
        row("setPmuAction", {1}, {"FS_PMU_ENABLE"}, 6, {1});
        row("setLiquidType", {2}, {"LIQUID_TYPE"}, 6, {2});
        row("setLiquidProtect", {1}, {"FS_LIQ_ENABLE"}, 6, {1});
        row("setULineSta", {1}, {"WPNAV_ENABLE_U"}, 6, {1});
        row("setFenceType", {3}, {"FENCE_TYPE"}, 6, {3});
        row("setFenceAction", {1}, {"FENCE_ACTION"}, 6, {1});
        row("appCanUnlocker", {1}, {"REG_ENABLE"}, 6, {1});
    }
    // Per row: call the slot in the worker's thread, check each write frame, then wait for the
    // controller's echo.
    void setters()
    {
        QFETCH(QByteArray, slot);
        QFETCH(QVariantList, args);
        QFETCH(QStringList, names);
        QFETCH(int, type);
        QFETCH(QList<float>, values);

        const int m = mark();
        invokeSlot(m_link.worker, slot.constData(), args);
        // Waits for as many write frames as the row names; the size check after it catches an
        // extra frame only if it has already arrived.
        QVERIFY(waitCount(m, MSG_PARAM_SET, names.size()));
        const QList<SimReceivedFrame> sets = framesFrom(m_sim, m, MSG_PARAM_SET);
        QCOMPARE(sets.size(), names.size());
        for (int i = 0; i < names.size(); ++i) {
            const ParamSet s = decodeParamSet(sets[i]);
            QCOMPARE(int(sets[i].sysId), 0);
            QCOMPARE(int(sets[i].compId), 1);
            // The write targets, bytes 4 and 5, are 1 and 1, while the frame header carries system
            // 0, component 1.
            QCOMPARE(int(uint8_t(sets[i].payload[4])), 1);
            QCOMPARE(int(uint8_t(sets[i].payload[5])), 1);
            QCOMPARE(s.name, names[i]);
            QCOMPARE(s.type, type);
            QCOMPARE(s.value, values[i]);
            // A 16-character name fills the field with no NUL; a shorter one is padded with NULs
            // to 16 bytes, so FRAME with 5 characters is followed by 11 NULs.
            if (s.name.size() == 16)
                QVERIFY(!s.rawId.contains('\0'));
            else
                QCOMPARE(s.rawId.mid(s.name.size()), QByteArray(16 - s.name.size(), '\0'));
        }
        // The controller's answer returns as setParam.
        QTRY_VERIFY_WITH_TIMEOUT(m_link.lastParam(names.last()).toFloat() == values.last(), 2000);
    }

    // Value types and names the setter table does not reach.
    void sendParamTypesAndNames()
    {
        // Nine calls produce five frames. The string, byte-array and double values are refused
        // with the critical message, and the empty name sends nothing, as the fourth frame being
        // the 17-character name shows.
        WorkerThread* w = m_link.worker;
        const int m = mark();
        // ignoreMessage must be registered before the worker prints, so this comes before the
        // calls are queued.
        for (int i = 0; i < 3; ++i)
            QTest::ignoreMessage(QtCriticalMsg, "ABORTED PARAM SEND, NO VALID QVARIANT TYPE");
        inWorker(w, [w] {
            // A uint above the int range, 4000000000, goes out as type 5 and arrives as the float
            // 4.0e9.
            w->sendParam(1, QStringLiteral("FS_BATT_MAH"), QVariant(uint(4000000000u)));
            // A QChar goes out as type 2. 'A' carries its code, 65, while the wide character below
            // arrives as 0.
            w->sendParam(1, QStringLiteral("TYPE_CHAR"), QVariant(QChar('A')));
            w->sendParam(1, QStringLiteral("TYPE_WIDE"), QVariant(QChar(0x4E2D)));
            w->sendParam(1, QStringLiteral("NOT_SENT_STR"), QVariant(QStringLiteral("1")));
            w->sendParam(1, QStringLiteral("NOT_SENT_BA"), QVariant(QByteArray("1")));
            w->sendParam(1, QStringLiteral("NOT_SENT_DBL"), QVariant(1.0));
            w->sendParam(1, QString(), QVariant(1));
            // A 17-character name is cut to its first 16 characters, with no terminator.
            w->sendParam(1, QStringLiteral("ABCDEFGHIJKLMNOPQ"), QVariant(7));
            w->sendParam(1, QStringLiteral("COMPASS_CAL_TYPE"), QVariant(0));
        });
        QVERIFY(waitCount(m, MSG_PARAM_SET, 5));
        // The short wait gives any extra frame time to arrive before the count is checked.
        QTest::qWait(100); // nothing else follows
        const QList<SimReceivedFrame> sets = framesFrom(m_sim, m, MSG_PARAM_SET);
        QCOMPARE(sets.size(), 5);
        ParamSet s = decodeParamSet(sets[0]);
        QCOMPARE(s.name, QStringLiteral("FS_BATT_MAH"));
        QCOMPARE(s.type, 5);
        QCOMPARE(s.value, 4.0e9f);
        s = decodeParamSet(sets[1]);
        QCOMPARE(s.type, 2);
        QCOMPARE(s.value, 65.0f);
        s = decodeParamSet(sets[2]);
        QCOMPARE(s.type, 2);
        QCOMPARE(s.value, 0.0f);
        s = decodeParamSet(sets[3]);
        QCOMPARE(s.rawId, QByteArray("ABCDEFGHIJKLMNOP"));
        QCOMPARE(s.type, 6);
        QCOMPARE(s.value, 7.0f);
        s = decodeParamSet(sets[4]);
        // A name of exactly 16 characters fills the field.
        QCOMPARE(s.rawId, QByteArray("COMPASS_CAL_TYPE"));
    }

    void commands()
    {
        // Four commands, queued in order to the same worker, so they must arrive in this order.
        WorkerThread* w = m_link.worker;
        int m = mark();
        invokeSlot(w, "setMotorTest", {3});
        invokeSlot(w, "setCalibrationVlot", {24.6f});
        invokeSlot(w, "setMotorDisable", {});
        inWorker(w, [w] { w->sendSetFcBaud(2, 57600); });
        QVERIFY(waitCount(m, MSG_COMMAND_LONG, 4));
        QList<SimReceivedFrame> cmds = framesFrom(m_sim, m, MSG_COMMAND_LONG);
        struct Expect {
            int command;
            float p[7];
        } expected[4] = {{209, {3, 1, 1200, 50, 0, 0, 0}},
                         {241, {0, 0, 0, 0, 0, 3, 24.6f}},
                         {241, {0, 0, 0, 0, 0, 4, 0}},
                         {241, {2, 2, 57600, 0, 0, 0, 0}}};
        for (int i = 0; i < 4; ++i) {
            const Command c = decodeCommand(cmds[i]);
            QCOMPARE(c.command, expected[i].command);
            for (int k = 0; k < 7; ++k)
                QCOMPARE(c.p[k], expected[i].p[k]);
            QCOMPARE(c.targetSystem, 1);
            QCOMPARE(c.targetComponent, 1);
            QCOMPARE(c.confirmation, 0);
            QCOMPARE(int(cmds[i].sysId), 1);
            QCOMPARE(int(cmds[i].compId), 1);
            // 33 bytes, the extent decodeCommand reads.
            QCOMPARE(cmds[i].payload.size(), 33);
        }

        // All streams off (rate 0, start_stop 0, target component 0), then on again.
        m = mark();
        inWorker(w, [w] {
            w->stopAllStreams();
            w->requestAllStreams();
        });
        // Ten frames: the five stream ids with rate 0 and flag 0, then the same ids with their
        // rates and flag 1.
        QVERIFY(waitCount(m, MSG_REQUEST_DATA_STREAM, 10));
        const QList<SimReceivedFrame> streams = framesFrom(m_sim, m, MSG_REQUEST_DATA_STREAM);
        const int streamIds[5] = {1, 2, 3, 13, 14}, rates[5] = {5, 2, 2, 1, 2};
        for (int i = 0; i < 10; ++i) {
            const QByteArray& sp = streams[i].payload;
            // For example, i = 7 checks rate rates[2] = 2 on stream streamIds[2] = 3, with flag 1.
            const int rate = i < 5 ? 0 : rates[i - 5];
            QCOMPARE(u16At(sp, 0), rate);
            QCOMPARE(int(uint8_t(sp[2])), 1);
            QCOMPARE(int(uint8_t(sp[3])), 0);
            QCOMPARE(int(uint8_t(sp[4])), streamIds[i % 5]);
            QCOMPARE(int(uint8_t(sp[5])), rate != 0 ? 1 : 0);
        }
        // The simulator has applied the last request for stream 1, the one with rate 5.
        QTRY_COMPARE_WITH_TIMEOUT(m_sim.streamRate(1), 5, 1000);

        // Level calibration: INS_CAL_TYPE, then the command; the texts return.
        m = mark();
        const int statusBefore = m_link.status->count();
        // Shortens the simulator's steps between calibration texts, so the status texts come
        // within the wait below.
        m_sim.setCalibrationStepMs(50);
        invokeSlot(w, "setImuChecked", {});
        QVERIFY(waitCount(m, MSG_COMMAND_LONG, 1));
        // The frames are read unfiltered: the parameter write must come first and the command
        // second.
        QList<SimReceivedFrame> r = framesFrom(m_sim, m);
        QCOMPARE(int(r[0].msgId), int(MSG_PARAM_SET));
        QCOMPARE(decodeParamSet(r[0]).name, QStringLiteral("INS_CAL_TYPE"));
        QCOMPARE(decodeParamSet(r[0]).value, 1.0f);
        QCOMPARE(decodeCommand(r[1]).p[4], 1.0f);
        // At least two status texts arrive; the last, "accel-done" with severity 3, ends the level
        // calibration.
        QTRY_VERIFY_WITH_TIMEOUT(m_link.status->count() >= statusBefore + 2, 3000);
        QCOMPARE(m_link.status->last().at(0).toString(), QStringLiteral("accel-done"));
        QCOMPARE(m_link.status->last().at(1).toInt(), 3);

        // Stick calibration: extremes kept by the worker, written as RC1..RC4.
        m = mark();
        // Two samples of the four sticks are queued between the init and the write-out, all in
        // order on the worker.
        invokeSlot(w, "setRcCheckInit", {});
        inWorker(w, [w] {
            w->setRcCalibrationValue(1500, 1900, 1100, 1500);
            w->setRcCalibrationValue(1000, 2000, 1200, 1600);
        });
        invokeSlot(w, "setRcMaxMinValue", {});
        QVERIFY(waitCount(m, MSG_PARAM_SET, 12));
        const QList<SimReceivedFrame> rc = framesFrom(m_sim, m, MSG_PARAM_SET);
        // The expected extremes are those of 1500 together with both samples: channel 3 saw 1100
        // and 1200 but has max 1500, and channel 2 saw 1900 and 2000 but has min 1500. The trims
        // equal the last sample.
        const int maxv[4] = {1500, 2000, 1500, 1600}, minv[4] = {1000, 1500, 1100, 1500},
                  trim[4] = {1000, 2000, 1200, 1600};
        for (int k = 0; k < 4; ++k) {
            const int v[3] = {maxv[k], minv[k], trim[k]};
            const char* suffix[3] = {"MAX", "MIN", "TRIM"};
            for (int j = 0; j < 3; ++j) {
                // Per channel there are three frames in the order MAX, MIN, TRIM, so channel k
                // starts at frame 3k.
                const ParamSet s = decodeParamSet(rc[3 * k + j]);
                QCOMPARE(s.name, QStringLiteral("RC%1_%2").arg(k + 1).arg(suffix[j]));
                QCOMPARE(s.type, 6);
                QCOMPARE(s.value, float(v[j]));
            }
        }

        // Drone information: fields cut or padded to 32 bytes, the rest zero,
        // then the request ~70 ms later; the controller's answer comes back.
        m = mark();
        // A relay of its own, because Link does not forward this signal; it goes away with the
        // case.
        Relay infoRelay;
        QVERIFY(infoRelay.forward(w, "signal_getDroneInformation(QByteArray,QByteArray,QByteArray)"));
        QSignalSpy info(&infoRelay, &WorkerThread::signal_getDroneInformation);
        // 40 bytes, so the cut to 32 shows.
        const QByteArray man = QByteArray("M").repeated(40);
        inWorker(w, [w, man] { w->setDroneInformation(man, QByteArray(), QByteArray("SN-0001")); });
        QVERIFY(waitCount(m, MSG_DRONE_INFO_REQUEST, 1));
        r = framesFrom(m_sim, m);
        QCOMPARE(r.size(), 2);
        QCOMPARE(int(r[0].msgId), int(MSG_DRONE_INFO_SET));
        // Five fields of 32 bytes: the three given (40 M's cut to 32, an empty field as 32 NULs,
        // "SN-0001" plus 25 NULs) and 64 bytes of zeros.
        QCOMPARE(r[0].payload.size(), 160);
        QCOMPARE(r[0].payload.mid(0, 32), man.left(32));
        QCOMPARE(r[0].payload.mid(32, 32), QByteArray(32, '\0'));
        QCOMPARE(r[0].payload.mid(64, 32), QByteArray("SN-0001") + QByteArray(25, '\0'));
        QCOMPARE(r[0].payload.mid(96), QByteArray(64, '\0'));
        // The check allows 45 ms where about 70 are expected, since times are taken where the
        // simulator handles the bytes.
        QVERIFY(r[1].msecs - r[0].msecs >= 45);
        QVERIFY(info.wait(2000));
        // Only the first and third fields of the controller's answer are checked against what was
        // set.
        QCOMPARE(info.last().at(0).toByteArray(), man.left(32));
        QCOMPARE(info.last().at(2).toByteArray(), QByteArray("SN-0001") + QByteArray(25, '\0'));
    }

    // Every received message as its typed signal, values and units.
    void telemetry_data()
    {
        // One row per received message: its id, a payload built by hand, the worker signal it must
        // produce, and that signal's arguments.
        QTest::addColumn<int>("msgId");
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<QByteArray>("signal");
        QTest::addColumn<QVariantList>("expected");

        // p(n) gives n zero bytes, so every field not set below decodes as zero.
        auto p = [](int n) { return QByteArray(n, '\0'); };
        QByteArray b;

        b = p(31);
        // 12600 in the u16 at 14 comes out as 12.6, a thousandth. Byte 30 = 0xFF comes out as -1,
        // so it is read as signed.
        putU16(b, 14, 12600);
        b[30] = char(-1);
        putU16(b, 18, 2);
        QTest::newRow("SYS_STATUS") << 1 << b << QByteArray("signal_systemStatus(float,int,int)")
                                    << QVariantList{12.6f, -1, 2};

        b = p(30);
        putU16(b, 20, 150);
        b[28] = 3;
        // The signal puts byte 28 (3) before the u16 at 20 (150).
        QTest::newRow("GPS_RAW_INT") << 24 << b << QByteArray("signal_sendGps1Data(int,int)") << QVariantList{3, 150};

        b = p(26);
        // The first field, 0xFFFF, must come out as -1, so this message's fields are read as
        // signed 16-bit; for k = 1..8 the fields hold k*100 - 500, from -400 to 300.
        putU16(b, 8, 0xFFFF);
        for (int k = 1; k < 9; ++k)
            putI16(b, 8 + 2 * k, int16_t(k * 100 - 500));
        QTest::newRow("RAW_IMU") << 27 << b << QByteArray("signal_sendMavRawImuValue(int,int,int,int,int,int,int,int,int)")
                                 << QVariantList{-1, -400, -300, -200, -100, 0, 100, 200, 300};

        b = p(14);
        putF32(b, 4, 1013.25f);
        putF32(b, 8, -0.5f);
        QTest::newRow("SCALED_PRESSURE") << 29 << b << QByteArray("signal_sendMavPressureValue(float,float)")
                                         << QVariantList{1013.25f, -0.5f};

        b = p(42);
        for (int k = 0; k < 16; ++k)
            putU16(b, 4 + 2 * k, uint16_t(1000 + k));
        // Channel 1 at 65535 must stay 65535, so channel values are read as unsigned, unlike the
        // IMU fields.
        putU16(b, 4, 65535);
        QTest::newRow("RC_CHANNELS 1-8") << 65 << b << QByteArray("signal_sendMavRcChValue(int,int,int,int,int,int,int,int)")
                                         << QVariantList{65535, 1001, 1002, 1003, 1004, 1005, 1006, 1007};
        // The same payload again: the second signal carries channels 9 to 16, 1008 to 1015.
        QTest::newRow("RC_CHANNELS 9-16") << 65 << b << QByteArray("signal_sendMavRc2ChValue(int,int,int,int,int,int,int,int)")
                                          << QVariantList{1008, 1009, 1010, 1011, 1012, 1013, 1014, 1015};

        b = p(22);
        for (int k = 0; k < 9; ++k)
            putI16(b, 4 + 2 * k, int16_t(-k - 1));
        QTest::newRow("SCALED_IMU2") << 116 << b << QByteArray("signal_sendMavRawImu2Value(int,int,int,int,int,int,int,int,int)")
                                     << QVariantList{-1, -2, -3, -4, -5, -6, -7, -8, -9};
        // IMU3 uses the same layout as SCALED_IMU2, nine signed fields from offset 4.
        QTest::newRow("IMU3_RAW") << 233 << b << QByteArray("signal_sendMavRawImu3Value(int,int,int,int,int,int,int,int,int)")
                                  << QVariantList{-1, -2, -3, -4, -5, -6, -7, -8, -9};

        b = p(35);
        putU16(b, 24, 321);
        b[32] = 4;
        QTest::newRow("GPS2_RAW") << 124 << b << QByteArray("signal_sendGps2Data(int,int)") << QVariantList{4, 321};
        QTest::newRow("GPS3_RAW") << 234 << b << QByteArray("signal_sendGps3Data(int,int)") << QVariantList{4, 321};
        // Each row has kept its own copy of b, so changing byte 32 now affects only the RTK row,
        // whose signal reads just that byte.
        b[32] = 6;
        QTest::newRow("RTK_GPS_RAW") << 235 << b << QByteArray("signal_rtkInfo(uint8_t)") << QVariantList{6};

        b = p(8);
        putF32(b, 0, 3.75f);
        putF32(b, 4, 1.0f);
        QTest::newRow("RANGEFINDER") << 173 << b << QByteArray("signal_raderDistance(float,float)") << QVariantList{3.75f, 1.0f};

        // The u32 at 0, a byte at 4, then a 20-byte field from 5 to 24 that keeps its NULs ("8986"
        // plus 16), then the bytes at 25, 26 and 27.
        b = p(28);
        putU32(b, 0, 0x01020304);
        b[4] = 1;
        b.replace(5, 4, "8986");
        b[25] = 1;
        b[26] = 0;
        b[27] = 23;
        QTest::newRow("NIMCELL_STATUS") << 202 << b
                                        << QByteArray("signal_nimcellData(uint32_t,uint8_t,QByteArray,uint8_t,uint8_t,uint8_t)")
                                        << QVariantList{0x01020304, 1, QByteArray("8986") + QByteArray(16, '\0'), 1, 0, 23};

        b = p(17);
        // 40000 is above the signed 16-bit range, so it must pass as unsigned; the text field runs
        // 13 bytes from offset 4.
        putU16(b, 0, 40000);
        b[2] = 1;
        b[3] = 1;
        b.replace(4, 3, "RTK");
        QTest::newRow("ZELRTK_STATUS") << 203 << b
                                       << QByteArray("signal_zelrtkData(uint16_t,uint8_t,uint8_t,QByteArray)")
                                       << QVariantList{40000, 1, 1, QByteArray("RTK") + QByteArray(10, '\0')};

        b = QByteArray::fromHex("000102030405");
        QTest::newRow("FC_STAS") << 206 << b << QByteArray("signal_systemStatus2(int,int,int,int,int,int)")
                                 << QVariantList{0, 1, 2, 3, 4, 5};

        b = p(12);
        putU32(b, 0, 0xDEADBEEF);
        putU32(b, 4, 2);
        putU32(b, 8, 3);
        // Cast to int, the expected value holds the same 32 bits as the signal's int argument, so
        // the long-long comparison matches the negative number.
        QTest::newRow("FC_SERIAL_NUMBER") << 212 << b << QByteArray("signal_fcSerialNumber(int,int,int)")
                                          << QVariantList{int(0xDEADBEEF), 2, 3};

        b = p(5);
        putF32(b, 0, 12.5f);
        b[4] = 2;
        QTest::newRow("UNVOID_RADAR") << 217 << b << QByteArray("signal_getUnvoidRadar(int,float)") << QVariantList{2, 12.5f};
        // 200 must come out as 200, not as a negative byte.
        b[4] = char(200);
        QTest::newRow("VISION_RADAR") << 218 << b << QByteArray("signal_getVisionRadar(int,float)") << QVariantList{200, 12.5f};

        b = p(160);
        b.replace(0, 2, "AB");
        b.replace(32, 32, QByteArray("X").repeated(32));
        b.replace(64, 3, "123");
        QTest::newRow("DRONE_INFO") << 221 << b << QByteArray("signal_getDroneInformation(QByteArray,QByteArray,QByteArray)")
                                    << QVariantList{QByteArray("AB") + QByteArray(30, '\0'), QByteArray("X").repeated(32),
                                                    QByteArray("123") + QByteArray(29, '\0')};

        // Bytes 1 to 12 at offsets 0 to 11; the signal takes them in another order. For example,
        // its fourth argument is 10, the byte at offset 9.
        b = QByteArray::fromHex("0102030405060708090A0B0C");
        QTest::newRow("FC_SENSOR_STATUS reordered") << 236 << b
            << QByteArray("signal_sendFcStatus(uint8_t,uint8_t,uint8_t,uint8_t,uint8_t,uint8_t,uint8_t,uint8_t,uint8_t,uint8_t,uint8_t,uint8_t)")
            << QVariantList{1, 2, 3, 10, 11, 12, 6, 7, 8, 4, 5, 9};

        // A severity byte then 50 characters with no NUL: the whole 50 must arrive.
        b = QByteArray(1, '\x04') + QByteArray("Z").repeated(50);
        QTest::newRow("STATUSTEXT without NUL") << 253 << b << QByteArray("signal_fcStatus(QString,int)")
                                                << QVariantList{QString(50, 'Z'), 4};
        // A frame shorter than the text field still decodes.
        b = QByteArray(1, '\x06') + QByteArray("short");
        QTest::newRow("STATUSTEXT short frame") << 253 << b << QByteArray("signal_fcStatus(QString,int)")
                                                << QVariantList{QStringLiteral("short"), 6};

        b = p(25);
        putF32(b, 0, 6.9f);
        // In the incoming value frame the name starts at offset 8, not at 6 as in the outgoing
        // write.
        b.replace(8, 7, "CH7_OPT");
        QTest::newRow("PARAM_VALUE CH7_OPT") << 22 << b << QByteArray("setParam(QString,QVariant)")
                                             << QVariantList{QStringLiteral("CH7_OPT"), 6.9f};
        b = p(25);
        putF32(b, 0, -3.0f);
        b.replace(8, 16, "ABCDEFGHIJKLMNOP");
        QTest::newRow("PARAM_VALUE 16-char name") << 22 << b << QByteArray("setParam(QString,QVariant)")
                                                  << QVariantList{QStringLiteral("ABCDEFGHIJKLMNOP"), -3.0f};

        b = p(9);
        // Byte 5 of the heartbeat becomes syType.
        b[5] = char(101);
        QTest::newRow("HEARTBEAT autopilot") << 0 << b << QByteArray("signal_sendSyType(int)") << QVariantList{101};
    }
    void telemetry()
    {
        QFETCH(int, msgId);
        QFETCH(QByteArray, payload);
        QFETCH(QByteArray, signal);
        QFETCH(QVariantList, expected);

        // Stops the simulator's periodic telemetry, so less of its own traffic reaches the spy.
        m_sim.setTelemetryEnabled(false);
        // indexOfSignal needs the normalised signature, so a mistyped row fails here with its
        // name.
        const int index = m_link.worker->metaObject()->indexOfSignal(signal.constData());
        QVERIFY2(index >= 0, signal.constData());
        // A relay per row, since each row spies on a different signal; it is disconnected when it
        // goes at the end of the case.
        Relay relay;
        QVERIFY(relay.forward(m_link.worker, signal));
        QSignalSpy spy(&relay, QByteArray("2" + signal).constData());
        QVERIFY(spy.isValid());
        // A marker frame with values no other source sends tells us the
        // decoded emission apart from the simulator's own traffic.
        m_sim.sendFrame(uint8_t(msgId), payload);
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                // Passes as soon as any recorded emission matches every argument. Each argument is
                // compared according to the expected value's type: bytes, text, float (a string
                // argument never counts as a float) or integer as long long.
                for (const QList<QVariant>& args : spy) {
                    bool same = args.size() == expected.size();
                    for (int i = 0; same && i < args.size(); ++i) {
                        const QVariant& e = expected[i];
                        if (e.userType() == QMetaType::QByteArray)
                            same = args[i].toByteArray() == e.toByteArray();
                        else if (e.userType() == QMetaType::QString)
                            same = args[i].toString() == e.toString();
                        else if (e.userType() == QMetaType::Float)
                            same = args[i].userType() != QMetaType::QString && args[i].toFloat() == e.toFloat();
                        else
                            same = args[i].toLongLong() == e.toLongLong();
                    }
                    if (same)
                        return true;
                }
                return false;
            }(),
            2000);
        // The value of setParam must be a float, not merely convert to the right number.
        if (signal.startsWith("setParam"))
            QCOMPARE(spy.last().at(1).userType(), int(QMetaType::Float));
    }

    // Garbage between frames and frames split across reads lose nothing;
    // frames with a bad checksum are dropped and the next good one counts.
    void hostileLine()
    {
        // Telemetry stays on, so the markers travel among real frames, garbage and split reads.
        m_sim.setTelemetryEnabled(true);
        m_sim.setGarbageBetweenFrames(true);
        m_sim.setSplitFrames(true);
        const int before = m_link.status->count();
        for (int i = 0; i < 10; ++i)
            m_sim.sendFrame(MSG_STATUSTEXT, QByteArray(1, '\6') + QByteArray("marker-") + QByteArray::number(i));
        // Collects only the marker texts received since before, in arrival order.
        auto markers = [&] {
            QStringList out;
            for (int i = before; i < m_link.status->count(); ++i) {
                const QString t = m_link.status->at(i).at(0).toString();
                if (t.startsWith(QLatin1String("marker-")))
                    out << t;
            }
            return out;
        };
        QTRY_COMPARE_WITH_TIMEOUT(markers().size(), 10, 3000);
        // They must also arrive in the order sent.
        for (int i = 0; i < 10; ++i)
            QCOMPARE(markers().at(i), QStringLiteral("marker-%1").arg(i));

        // A dropped frame whose last byte happens to read as a start byte
        // may take the next frame with it (the link resynchronises only on a
        // failed comparison), so the good frame is offered up to three times.
        m_sim.setTelemetryEnabled(false);
        // Telemetry is off, so no other frame is in flight around the corrupted one.
        m_sim.setCorruptChecksums(true);
        m_sim.sendFrame(MSG_STATUSTEXT, QByteArray(1, '\6') + QByteArray("marker-bad"));
        QTest::qWait(200);
        m_sim.setCorruptChecksums(false);
        // Sends the good frame again only while it is still missing, at most three times, 300 ms
        // apart.
        for (int attempt = 0; attempt < 3 && markers().size() == 10; ++attempt) {
            m_sim.sendFrame(MSG_STATUSTEXT, QByteArray(1, '\6') + QByteArray("marker-good"));
            QTest::qWait(300);
        }
        // Exactly one more marker: the corrupted frame never arrives, and the good one only once.
        QCOMPARE(markers().size(), 11);
        QCOMPARE(markers().last(), QStringLiteral("marker-good"));
        // The simulator is put back to a clean line for the following cases.
        m_sim.setTelemetryEnabled(true);
        m_sim.setGarbageBetweenFrames(false);
        m_sim.setSplitFrames(false);
        QCOMPARE(m_link.lost->count(), 0);
    }

    // Factory restore: its two frames at once, the streams and the whole
    // sweep again 5 s later, once.
    void restoreResweeps()
    {
        // A name the simulator never answers, for the whole case.
        m_sim.setTelemetryEnabled(true);
        // A name the controller leaves unanswered holds nothing up.
        m_sim.setUnansweredNames({QStringLiteral("RTL_ALT")});
        const int paramsBefore = m_link.params->count();
        const int m = mark();
        QElapsedTimer t;
        t.start();
        // Expects two frames: the write SYSID_SW_MREV = 1, then command 246 with parameter 1 = 1.
        invokeSlot(m_link.worker, "setRestore", {});
        QVERIFY(waitCount(m, MSG_COMMAND_LONG, 1));
        QList<SimReceivedFrame> r = framesFrom(m_sim, m);
        QCOMPARE(decodeParamSet(r[0]).name, QStringLiteral("SYSID_SW_MREV"));
        QCOMPARE(decodeParamSet(r[0]).value, 1.0f);
        QCOMPARE(decodeCommand(r[1]).command, 246);
        QCOMPARE(decodeCommand(r[1]).p[0], 1.0f);
        const qint64 sentAt = r[1].msecs;

        // Up to 9 s for CUSTOM_211, which comes at the end of the re-sync.
        QVERIFY(waitCount(m, MSG_CUSTOM_211, 1, 9000));
        // The sweep is counted as soon as it is seen, so noStraySweep expects it even if a later
        // check here fails.
        ++m_sweepsExpected;
        r = framesFrom(m_sim, m);
        // At least 75 frames: 2 restore frames, 5 stream requests, 67 reads and CUSTOM_211. After
        // a restore the streams come before the reads and CUSTOM_211 after them, unlike at open.
        QVERIFY(r.size() >= 2 + 5 + 67 + 1);
        QCOMPARE(int(r[2].msgId), int(MSG_REQUEST_DATA_STREAM));
        const qint64 delay = r[2].msecs - sentAt;
        // The re-sync starts between 4.8 and 6.5 s after the restore command, around the 5 s given
        // in the comment above the case.
        QVERIFY2(delay >= 4800 && delay <= 6500, qPrintable(QString::number(delay)));
        for (int k = 0; k < 5; ++k)
            QCOMPARE(int(r[2 + k].msgId), int(MSG_REQUEST_DATA_STREAM));
        const QStringList sweep = WorkerThread::paramReadSweep();
        for (int i = 0; i < 67; ++i)
            QCOMPARE(cString(r[7 + i].payload.mid(4, 16)), sweep[i]);
        QCOMPARE(int(r[74].msgId), int(MSG_CUSTOM_211));
        // The restored values reach the tool, and the link stayed up.
        QSet<QString> answered;
        // Gathers the sweep names answered since the restore, until REG_ENABLE, the last name of
        // the sweep, has come back.
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                for (int i = paramsBefore; i < m_link.params->count(); ++i)
                    if (sweep.contains(m_link.params->at(i).at(0).toString()))
                        answered.insert(m_link.params->at(i).at(0).toString());
                return answered.contains(QStringLiteral("REG_ENABLE"));
            }(),
            3000);
        // 66 names, all but the unanswered RTL_ALT.
        QCOMPARE(answered.size(), 66);
        QVERIFY(!answered.contains(QStringLiteral("RTL_ALT")));
        m_sim.setUnansweredNames({});
        QCOMPARE(m_link.lost->count(), 0);
    }

    // Both ends back at 57600: two baud commands at the old rate, 1.5 s of
    // silence, then CUSTOM_211, the streams and the drone-information request.
    void resetBaudrate()
    {
        const int m = mark();
        invokeSlot(m_link.worker, "resetBaudrate", {});
        QVERIFY(waitCount(m, MSG_DRONE_INFO_REQUEST, 1, 5000));
        const QList<SimReceivedFrame> r = framesFrom(m_sim, m);
        // Nine frames: two baud commands, CUSTOM_211, five stream requests and the
        // drone-information request; no sweep follows a baud reset.
        QCOMPARE(r.size(), 2 + 1 + 5 + 1);
        for (int i = 0; i < 2; ++i) {
            const Command c = decodeCommand(r[i]);
            QCOMPARE(c.command, 241);
            QCOMPARE(c.p[0], 2.0f);
            // The two commands differ only in parameter 2: 0 in the first, 2 in the second.
            QCOMPARE(c.p[1], i == 0 ? 0.0f : 2.0f);
            QCOMPARE(c.p[2], 57600.0f);
        }
        // At least 1.4 s between the second command and CUSTOM_211.
        QVERIFY(r[2].msecs - r[1].msecs >= 1400);
        QCOMPARE(int(r[2].msgId), int(MSG_CUSTOM_211));
        for (int k = 0; k < 5; ++k)
            QCOMPARE(int(r[3 + k].msgId), int(MSG_REQUEST_DATA_STREAM));
        QCOMPARE(int(r[8].msgId), int(MSG_DRONE_INFO_REQUEST));
        QCOMPARE(m_sim.controllerBaud(), 57600);
        QCOMPARE(m_sim.toolBaud(), 57600);
    }

    // From another rate: both ends at 115200 first (the controller by its
    // command, the tool's port as a technician's other program left it);
    // the reset puts both back at 57600 and the link answers again.
    void resetBaudrateFromAnotherRate()
    {
        WorkerThread* w = m_link.worker;
        // Moves only the controller to 115200, through its own command.
        inWorker(w, [w] { w->sendSetFcBaud(2, 115200); });
        QTRY_COMPARE_WITH_TIMEOUT(m_sim.controllerBaud(), 115200, 3000);
        // The test opens the port itself and sets it to 115200, as another program would, then
        // closes it; toolBaud must then report 115200.
        const int fd = ::open(m_sim.portPath().toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        QVERIFY(fd >= 0);
        const bool raw = SimTermios::makeRaw(fd, 115200);
        ::close(fd);
        QVERIFY(raw);
        QCOMPARE(m_sim.toolBaud(), 115200);
        const int m = mark();
        invokeSlot(w, "resetBaudrate", {});
        QVERIFY(waitCount(m, MSG_DRONE_INFO_REQUEST, 1, 5000));
        const QList<SimReceivedFrame> r = framesFrom(m_sim, m);
        QVERIFY(r.size() >= 2);
        // Only the first frame's rate is checked, 57600 in parameter 3.
        QCOMPARE(decodeCommand(r[0]).p[2], 57600.0f);
        QCOMPARE(m_sim.controllerBaud(), 57600);
        QCOMPARE(m_sim.toolBaud(), 57600);
        // Heard again at the common rate.
        const int beats = m_link.syType->count();
        // A new heartbeat after the reset shows both ends hear each other at 57600.
        QTRY_VERIFY_WITH_TIMEOUT(m_link.syType->count() > beats, 3000);
    }

    // The link's faults side by side, each with its own controller:
    // heartbeats stop; a compass calibration that never ends; one whose
    // ending text re-arms the watchdog at once; the port closed right at
    // connect success. Meanwhile the main link, with heartbeats every
    // second, stays up.
    void linkLoss()
    {
        // The links are declared after the simulators, so they are destroyed first and release
        // their workers while the simulators still run.
        FcSimulator simB, simC, simD, simE;
        Link lB, lC, lD, lE;
        // Each startPair points the port setting at its own simulator, so the workers get B, C, D
        // and E in turn.
        QVERIFY(startPair(simB, lB));
        QVERIFY(startPair(simC, lC));
        QVERIFY(startPair(simD, lD));
        QVERIFY(startPair(simE, lE));
        // Points the port setting back at the main simulator for the cases that follow.
        FcSettings::setExplicitPort(m_sim.portPath());
        QTRY_VERIFY_WITH_TIMEOUT(lB.connected->count() == 1 && lC.connected->count() == 1 &&
                                     lD.connected->count() == 1 && lE.connected->count() == 1,
                                 6000);
        // The main link's losses so far, compared at the end.
        const int mainLost = m_link.lost->count();

        // D: the connect window closes the port as the first heartbeat lands.
        invokeSlot(lD.worker, "closePort", {});
        // B: heartbeats stop.
        simB.setHeartbeatEnabled(false);
        // C: a silent compass calibration, and no heartbeat either.
        const int bound = 2000;
        // The bound is changed through a static setter: 2000 ms before C's calibration starts,
        // then back to the full bound before E's.
        WorkerThread::setCompassCalibrationBoundMs(bound);
        simC.setCalibrationOutcome(FcSimulator::CalOutcome::Silent);
        const int mC = simC.received().size();
        invokeSlot(lC.worker, "setCompassChecked", {});
        // Heartbeats stop only after C's command has arrived, so the calibration starts on a live
        // link.
        QVERIFY(simC.waitFor([=](const QList<SimReceivedFrame>& r) { return countOf(r, mC, MSG_COMMAND_LONG) >= 1; }, 2000));
        simC.setHeartbeatEnabled(false);
        // Taken once C's heartbeats are off; C's loss is measured from here.
        const qint64 compassAt = lC.clock.elapsed();
        // E: a compass calibration that ends well, with the full bound; its
        // ending text (severity 3) restarts the watchdog, so the loss of
        // heartbeats shows 3 to 6 s after that text.
        WorkerThread::setCompassCalibrationBoundMs(WorkerThread::kCompassCalibrationBoundMs);
        simE.setCalibrationStepMs(50);
        qint64 endedAt = -1;
        // Records only the first ending text; the lambda runs in the test thread through lE.ctx.
        QObject::connect(lE.worker, &WorkerThread::signal_fcStatus, &lE.ctx, [&](const QString& text, int) {
            if (endedAt < 0 && text.contains(QLatin1String("compass-done-good")))
                endedAt = lE.clock.elapsed();
        });
        const int mE = simE.received().size();
        invokeSlot(lE.worker, "setCompassChecked", {});
        QVERIFY(simE.waitFor([=](const QList<SimReceivedFrame>& r) { return countOf(r, mE, MSG_COMMAND_LONG) >= 1; }, 2000));
        simE.setHeartbeatEnabled(false);
        // D must be lost within 1 s of its port being closed.
        QTRY_COMPARE_WITH_TIMEOUT(lD.lost->count(), 1, 1000);

        // Up to 12 s: 8 s, plus the 2 s bound, plus 2 s of slack.
        QTRY_VERIFY_WITH_TIMEOUT(lB.lost->count() == 1 && lC.lost->count() == 1 && lE.lost->count() == 1,
                                 8000 + bound + 2000);

        // B: lost 3 to 6 s after its last heartbeat, and the port is closed:
        // a write afterwards reaches nobody.
        const qint64 gapB = lB.lostMs - lB.lastHeartbeatMs;
        // 2900 to 6500 ms allows for jitter around the 3 to 6 s window.
        QVERIFY2(gapB >= 2900 && gapB <= 6500, qPrintable(QString::number(gapB)));
        const int mB = simB.received().size();
        // Any frame after the loss would show in simB's list, so an unchanged count after 300 ms
        // shows the port is closed.
        invokeSlot(lB.worker, "setRcType", {2});
        QTest::qWait(300);
        QCOMPARE(simB.received().size(), mB);

        // C: the watchdog stayed off for the bound, then ran again.
        const QList<SimReceivedFrame> rc = framesFrom(simC, mC);
        // C's frames: the write COMPASS_CAL_TYPE, then the command with 1 in parameter 2.
        QCOMPARE(decodeParamSet(rc[0]).name, QStringLiteral("COMPASS_CAL_TYPE"));
        QCOMPARE(decodeCommand(rc[1]).p[1], 1.0f);
        const qint64 gapC = lC.lostMs - compassAt;
        // The window is shifted by the bound: 4700 to 8500 ms with a bound of 2000.
        QVERIFY2(gapC >= bound + 2700 && gapC <= bound + 6500, qPrintable(QString::number(gapC)));

        // E: lost 3 to 6 s after its ending text, far inside the bound.
        QVERIFY(endedAt >= 0);
        const qint64 gapE = lE.lostMs - endedAt;
        QVERIFY2(gapE >= 2900 && gapE <= 6500, qPrintable(QString::number(gapE)));

        // Every loss once; the main link never.
        QTest::qWait(500);
        QCOMPARE(lB.lost->count(), 1);
        QCOMPARE(lC.lost->count(), 1);
        QCOMPARE(lD.lost->count(), 1);
        QCOMPARE(lE.lost->count(), 1);
        // D was not reconnected after its loss.
        QCOMPARE(lD.connected->count(), 1);
        QCOMPARE(m_link.lost->count(), mainLost);

        // Each link is released inside the case, so a failure to release fails it.
        lB.discard();
        lC.discard();
        lD.discard();
        lE.discard();
    }

    // A name of the sweep left unanswered once, and a log download begun
    // right after the sweep, before the second ask is due: the ask waits
    // while the port runs at the log rate and is made once both ends are
    // back at the link rate, so the value still arrives.
    void unansweredNameAskedAgainAfterLogRate()
    {
        // A simulator and worker of this case's own, with RTL_ALT unanswered on the first ask
        // only.
        FcSimulator sim;
        Link link;
        sim.setUnansweredOnce({QStringLiteral("RTL_ALT")});
        SimLogFaults silent;
        // silentAfter = 0 makes the simulator send no log chunk.
        silent.silentAfter = 0; // no chunk: the download ends as failed after its retries, seconds later
        sim.setLogFaults(silent);
        QVERIFY(startPair(sim, link));
        // Points the port setting back at the main simulator.
        FcSettings::setExplicitPort(m_sim.portPath());
        // Queued behind the port's open, so it runs as soon as the sweep is done.
        QVERIFY(QMetaObject::invokeMethod(link.worker, "requestLogIndex", Qt::QueuedConnection, Q_ARG(int, 2),
                                          Q_ARG(uint32_t, 5000u)));
        // Up to 20 s for the end-of-download frame.
        QVERIFY(sim.waitFor([](const QList<SimReceivedFrame>& r) { return countOf(r, 0, MSG_LOG_REQUEST_END) >= 1; },
                            20000));
        // Up to 10 s more for RTL_ALT's value to reach the tool.
        QTRY_VERIFY_WITH_TIMEOUT(link.paramSeen(QStringLiteral("RTL_ALT")), 10000);

        const QList<SimReceivedFrame> r = sim.received();
        // The position of every read of RTL_ALT in the frame list.
        QList<int> asks; // positions of the reads of RTL_ALT
        int firstData = -1, end = -1;
        for (int i = 0; i < r.size(); ++i) {
            if (r[i].msgId == MSG_PARAM_REQUEST_READ && cString(r[i].payload.mid(4, 16)) == QLatin1String("RTL_ALT"))
                asks << i;
            if (r[i].msgId == MSG_LOG_REQUEST_DATA && firstData < 0)
                firstData = i;
            if (r[i].msgId == MSG_LOG_REQUEST_END && end < 0)
                end = i;
        }
        // Exactly two reads: the one in the sweep, and the one asked again.
        QCOMPARE(asks.size(), 2);
        // The first read was made before the download's first data request.
        QVERIFY(asks[0] < firstData);
        // The second read came only after the download's first end frame.
        QVERIFY2(asks[1] > end, qPrintable(QStringLiteral("second ask at %1, return at %2").arg(asks[1]).arg(end)));
        // The download and the second read cost no reconnect and no loss.
        QCOMPARE(link.connected->count(), 1);
        QCOMPARE(link.lost->count(), 0);
        link.discard();
    }

    // The re-sync after a restore ran once: no stray sweep since. Only the
    // name left unanswered (RTL_ALT) was asked again, at most twice a sweep.
    void noStraySweep()
    {
        // Every read by name the main simulator received over the whole run.
        QStringList reads;
        for (const SimReceivedFrame& f : m_sim.received())
            if (f.msgId == MSG_PARAM_REQUEST_READ)
                reads << cString(f.payload.mid(4, 16));
        // FWVERSION opens each sweep, so it is read once per sweep: twice here, at open and after
        // the restore.
        QCOMPARE(reads.count(QStringLiteral("FWVERSION")), m_sweepsExpected);
        // All reads except RTL_ALT are sweep reads, 66 per sweep, so 132 with two sweeps.
        QCOMPARE(reads.size() - reads.count(QStringLiteral("RTL_ALT")), 66 * m_sweepsExpected);
        // With two sweeps, at most 6 reads of RTL_ALT in all.
        QVERIFY(reads.count(QStringLiteral("RTL_ALT")) <= 3 * m_sweepsExpected);
        // The shared link connected only once over the whole run.
        QCOMPARE(m_link.connected->count(), 1);
    }
};

// Runs the cases with a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TstLinkWorker)
#include "tst_linkworker.moc"
