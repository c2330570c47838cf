// The firmware upload on the link's port, end to end: the link worker in its
// own thread, the simulated controller on a pseudo-terminal, and the
// simulated bootloader it hands the port to after the entry frame.

#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <atomic>
#include <memory>

#include "BootloaderProtocol.h"
#include "FcConstants.h"
#include "FcSettings.h"
#include "FcSimulator.h"
#include "FirmwarePackage.h"
#include "FwTestUtil.h"
#include "SerialPort.h"
#include "SimBootloader.h"
#include "WorkerThread.h"

using namespace Bootloader;
using FwTest::imageCommands;
using Setup = std::function<void(SimBootloader&)>;
Q_DECLARE_METATYPE(Setup)

namespace {

constexpr uint32_t kFlash = 2048;

// Waits until the spy holds at least n signals (some may have come already).
bool waitCount(QSignalSpy& spy, int n, int timeoutMs)
{
    QElapsedTimer t;
    t.start();
    while (spy.count() < n && t.elapsed() < timeoutMs)
        spy.wait(int(qMax<qint64>(1, qMin<qint64>(200, timeoutMs - t.elapsed()))));
    return spy.count() >= n;
}

// A simulated controller with its bootloader and a link worker on it. The
// bootloader outlives the controller that points at it.
struct Rig {
    SimBootloader boot;
    FcSimulator sim;
    WorkerThread* worker = nullptr;
    // Set in the worker's own thread as it is destroyed (a QPointer may not
    // be read from here while another thread deletes its object).
    std::shared_ptr<std::atomic<bool>> gone = std::make_shared<std::atomic<bool>>(false);
    std::unique_ptr<QSignalSpy> connected, heartbeat, progress, result, fileError, lost;

    Rig()
    {
        FwTest::giveTestKeys(boot);
        boot.setFlashSize(kFlash);
    }
    ~Rig()
    {
        if (!worker)
            return;
        emit worker->deleteObjAndNewNext();
        QElapsedTimer t;
        t.start();
        while (!gone->load() && t.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }

    bool start()
    {
        sim.setBootloader(&boot);
        if (!sim.start())
            return false;
        FcSettings::setExplicitPort(sim.portPath());
        worker = WorkerThread::create();
        QObject::connect(worker, &QObject::destroyed, [g = gone] { g->store(true); });
        connected.reset(new QSignalSpy(worker, &WorkerThread::signal_connectIsSuccess));
        heartbeat.reset(new QSignalSpy(worker, &WorkerThread::signal_sendSyType));
        progress.reset(new QSignalSpy(worker, &WorkerThread::signal_upgradeProgressChanged));
        result.reset(new QSignalSpy(worker, &WorkerThread::signal_upgradeResult));
        fileError.reset(new QSignalSpy(worker, &WorkerThread::signal_fileError));
        lost.reset(new QSignalSpy(worker, &WorkerThread::signal_loseLink));
        // The link is up once the first heartbeat has been handled.
        return waitCount(*connected, 1, 8000) && connected->first().at(0).toBool();
    }

    void upload(const QByteArray& package, int fctype)
    {
        QMetaObject::invokeMethod(worker, "firmwareUpload", Qt::QueuedConnection,
                                  Q_ARG(QByteArray, package), Q_ARG(int, fctype));
    }

    QList<int> percents() const
    {
        QList<int> v;
        for (const auto& args : *progress)
            v << args.at(0).toInt();
        return v;
    }
};

// The bootloader's view arrives a moment after the worker reports.
bool sawCommands(const SimBootloader& boot, const QStringList& expected)
{
    boot.waitFor([&](const QStringList& c) { return c.size() >= expected.size(); }, 1000);
    QTest::qWait(20);
    return boot.commands() == expected;
}

#define COMPARE_COMMANDS(boot, expected) \
    QVERIFY2(sawCommands(boot, expected), qPrintable((boot).commands().join(QLatin1Char(' '))))

} // namespace

class TestFwUpload : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    void initTestCase();
    void cleanupTestCase();
    void entryFrames();
    void goodFlash();
    void lateSync();
    void image1FailsImage2NotTried_data();
    void image1FailsImage2NotTried();
    void image2Fails();
    void fileErrorKeepsLink();
    void closedPortFailsCleanly();
    void refusedBootloaderRateFailsCleanly();
};

void TestFwUpload::initTestCase()
{
    QVERIFY(m_dir.isValid());
    FwTest::useTestKeys(m_dir.path());
    qRegisterMetaType<uint8_t>("uint8_t");
    qRegisterMetaType<uint16_t>("uint16_t");
    qRegisterMetaType<uint32_t>("uint32_t");
}

void TestFwUpload::cleanupTestCase() { FcSettings::setExplicitPort(QString()); }

namespace {
// The frame a scrambled 41-byte string carries under a key, if any.
bool decodeFrame(QByteArray wire, const QByteArray& key, LinkProtocol::LinkFrame* out)
{
    LinkScrambler(key).decrypt(wire);
    LinkProtocol::FrameParser parser;
    bool accepted = false;
    for (char c : wire)
        accepted = parser.feed(uint8_t(c));
    if (accepted)
        *out = parser.frame();
    return accepted;
}
} // namespace

void TestFwUpload::entryFrames()
{
    // One COMMAND_LONG 246 (reboot into the bootloader: param1 3) per group,
    // scrambled with the key it is given; shared by 1 and 4, and by 8 and
    // 10; none for 3 or outside 0..10. The upgrade dialog's two frames ask
    // for any firmware (param2 -1).
    const int group[11] = {0, 1, 2, -1, 1, 3, 4, 5, 6, 7, 6};
    const QByteArray other("Ab3defghij");
    const auto keyByte = [](const QByteArray& k) {
        return LinkScrambler::deriveKeyByte(reinterpret_cast<const uint8_t*>(k.constData()), uint16_t(k.size()));
    };
    QVERIFY(keyByte(other) != keyByte(FcConstants::defaultLinkKey()));
    for (const QByteArray& key : {FcConstants::defaultLinkKey(), other}) {
        const LinkScrambler scrambler(key);
        QSet<QByteArray> distinct;
        for (int t = 0; t <= 10; ++t) {
            const QByteArray f = FcConstants::bootloaderEntryFrame(t, scrambler);
            if (group[t] < 0) {
                QVERIFY(f.isEmpty());
                continue;
            }
            QCOMPARE(f.size(), 41);
            distinct.insert(f);
            LinkProtocol::LinkFrame fr;
            QVERIFY(decodeFrame(f, key, &fr));
            QCOMPARE(int(fr.msgId), int(LinkProtocol::MSG_COMMAND_LONG));
            QCOMPARE(int(fr.u16(28)), 246);
            QCOMPARE(fr.f32(0), 3.0f);
            QCOMPARE(fr.f32(4), float(group[t]));
            QCOMPARE(int(fr.u8(30)), 1);
            QCOMPARE(int(fr.u8(31)), 1);
        }
        QCOMPARE(distinct.size(), 8);
        QCOMPARE(FcConstants::bootloaderEntryFrame(4, scrambler), FcConstants::bootloaderEntryFrame(1, scrambler));
        QCOMPARE(FcConstants::bootloaderEntryFrame(10, scrambler), FcConstants::bootloaderEntryFrame(8, scrambler));
        QVERIFY(FcConstants::bootloaderEntryFrame(-1, scrambler).isEmpty());
        QVERIFY(FcConstants::bootloaderEntryFrame(11, scrambler).isEmpty());
        for (int i = 0; i < 2; ++i) {
            const QByteArray f = FcConstants::upgradePrepFrame(i, scrambler);
            QCOMPARE(f.size(), 41);
            LinkProtocol::LinkFrame fr;
            QVERIFY(decodeFrame(f, key, &fr));
            QCOMPARE(int(fr.sequence), i);
            QCOMPARE(int(fr.msgId), int(LinkProtocol::MSG_COMMAND_LONG));
            QCOMPARE(int(fr.u16(28)), 246);
            QCOMPARE(fr.f32(0), 3.0f);
            QCOMPARE(fr.f32(4), -1.0f);
        }
        QVERIFY(FcConstants::upgradePrepFrame(2, scrambler).isEmpty());
    }
    // Under another key the same frame is other bytes on the wire.
    QVERIFY(FcConstants::bootloaderEntryFrame(0, LinkScrambler(other)) !=
            FcConstants::bootloaderEntryFrame(0, LinkScrambler(FcConstants::defaultLinkKey())));
}

void TestFwUpload::goodFlash()
{
    Rig rig;
    QVERIFY(rig.start());
    const QByteArray plain1 = FwTest::randomBytes(256, 21);
    const QByteArray plain2 = FwTest::randomBytes(768, 22);
    const QByteArray key = FwTest::testKeyOther();
    rig.upload(FwTest::package(plain1, plain2, key), 2);

    QVERIFY(waitCount(*rig.result, 1, 20000));
    QCOMPARE(rig.result->count(), 1);
    QCOMPARE(rig.result->first().at(0).toBool(), true);
    QCOMPARE(rig.percents(), (QList<int>{12, 25, 37, 50, 62, 75, 87, 100}));
    QVERIFY(rig.sim.inBootloader());
    QCOMPARE(rig.sim.bootloaderType(), 2);
    QCOMPARE(rig.boot.enteredType(), 2);
    COMPARE_COMMANDS(rig.boot, imageCommands(1, 2) + imageCommands(2, 6));
    // Everything after the entry frame came at the bootloader's rate.
    QCOMPARE(rig.boot.wrongRateBytes(), 0);
    QCOMPARE(rig.boot.flash(1), plain1 + QByteArray(int(kFlash) - 256, char(0xFF)));
    QCOMPARE(rig.boot.flash(2), plain2 + QByteArray(int(kFlash) - 768, char(0xFF)));
    QCOMPARE(rig.fileError->count(), 0);
}

void TestFwUpload::lateSync()
{
    Rig rig;
    rig.boot.setFailCommand(GET_SYNC, INVALID, 4);
    QVERIFY(rig.start());
    const QByteArray plain1 = FwTest::randomBytes(128, 23);
    const QByteArray plain2 = FwTest::randomBytes(128, 24);
    const QByteArray key = FwTest::testKeyOther();
    rig.upload(FwTest::package(plain1, plain2, key), 4);
    QVERIFY(waitCount(*rig.result, 1, 20000));
    QCOMPARE(rig.result->first().at(0).toBool(), true);
    QCOMPARE(rig.boot.enteredType(), 4);
    COMPARE_COMMANDS(rig.boot, imageCommands(1, 1, 5) + imageCommands(2, 1));
    QCOMPARE(rig.boot.flash(2).left(128), plain2);
}

void TestFwUpload::image1FailsImage2NotTried_data()
{
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QString>("lastCommand");
    QTest::newRow("erase failed")
        << Setup([](SimBootloader& b) { b.setFailCommand(CHIP_ERASE, FAILED); }) << "erase";
    QTest::newRow("wrong crc") << Setup([](SimBootloader& b) { b.setWrongCrc(true); }) << "crc";
    QTest::newRow("absurd flash size")
        << Setup([](SimBootloader& b) { b.setReportedFlashSize(0xFFFFFFFCu); }) << "eoc";
}

void TestFwUpload::image1FailsImage2NotTried()
{
    QFETCH(Setup, setup);
    QFETCH(QString, lastCommand);
    Rig rig;
    setup(rig.boot);
    QVERIFY(rig.start());
    const QByteArray key = FwTest::testKeyOther();
    rig.upload(FwTest::package(FwTest::randomBytes(128, 25), FwTest::randomBytes(128, 26), key), 0);
    QVERIFY(waitCount(*rig.result, 1, 20000));
    QTest::qWait(300);
    QCOMPARE(rig.result->count(), 1);
    QCOMPARE(rig.result->first().at(0).toBool(), false);
    const QStringList c = rig.boot.commands();
    QCOMPARE(c.last(), lastCommand);
    QVERIFY(!c.contains(QStringLiteral("token405")));
    QVERIFY(!c.contains(QStringLiteral("reboot")));
}

void TestFwUpload::image2Fails()
{
    Rig rig;
    // Image 1 takes one program frame; image 2's first goes unanswered.
    rig.boot.setSilentFrom(PROG_MULTI, 2);
    QVERIFY(rig.start());
    const QByteArray key = FwTest::testKeyOther();
    rig.upload(FwTest::package(FwTest::randomBytes(128, 27), FwTest::randomBytes(256, 28), key), 7);
    QVERIFY(waitCount(*rig.result, 1, 20000));
    QTest::qWait(300);
    QCOMPARE(rig.result->count(), 1);
    QCOMPARE(rig.result->first().at(0).toBool(), false);
    QCOMPARE(rig.percents(), (QList<int>{33}));
    const QStringList expected =
        imageCommands(1, 1) + QStringList{"token405", "token405", "sync", "erase", "prog 128"};
    COMPARE_COMMANDS(rig.boot, expected);
}

void TestFwUpload::fileErrorKeepsLink()
{
    Rig rig;
    QVERIFY(rig.start());
    const QByteArray good = FirmwarePackage::join(QByteArray(16, 'a'), QByteArray(16, 'b'));
    rig.upload(good + 'x', 2);
    QVERIFY(waitCount(*rig.fileError, 1, 15000));
    // The parser still runs: further heartbeats are handled, nothing went to
    // the controller's bootloader, and no result follows.
    const int beats = rig.heartbeat->count();
    QTRY_VERIFY_WITH_TIMEOUT(rig.heartbeat->count() > beats, 5000);
    QVERIFY(!rig.sim.inBootloader());
    QVERIFY(rig.boot.commands().isEmpty());
    QCOMPARE(rig.result->count(), 0);
    QCOMPARE(rig.lost->count(), 0);

    // The link is still good for an upload.
    const QByteArray key = FwTest::testKeyOther();
    const QByteArray plain = FwTest::randomBytes(128, 29);
    rig.upload(FwTest::package(plain, QByteArray(), key), 2);
    QVERIFY(waitCount(*rig.result, 1, 20000));
    QCOMPARE(rig.result->first().at(0).toBool(), true);
    QCOMPARE(rig.boot.flash(1).left(128), plain);
}

void TestFwUpload::closedPortFailsCleanly()
{
    // A port that does not open: the upload fails at once, without a crash.
    FcSettings::setExplicitPort(QStringLiteral("/dev/no-such-fc-port"));
    WorkerThread* worker = WorkerThread::create();
    std::atomic<bool> gone{false};
    QObject::connect(worker, &QObject::destroyed, [&gone] { gone = true; });
    QSignalSpy result(worker, &WorkerThread::signal_upgradeResult);
    QSignalSpy fileError(worker, &WorkerThread::signal_fileError);
    const QByteArray package = FirmwarePackage::join(QByteArray(16, 'a'), QByteArray());
    QMetaObject::invokeMethod(worker, "firmwareUpload", Qt::QueuedConnection,
                              Q_ARG(QByteArray, package), Q_ARG(int, 2));
    QVERIFY(waitCount(result, 1, 10000));
    QCOMPARE(result.first().at(0).toBool(), false);
    QCOMPARE(fileError.count(), 0);
    emit worker->deleteObjAndNewNext();
    QTRY_VERIFY_WITH_TIMEOUT(gone.load(), 5000);
}

void TestFwUpload::refusedBootloaderRateFailsCleanly()
{
    // The port opens for the link but cannot run the bootloader's rate: the
    // reopen fails with the port's reason, and so does the upload.
    Rig rig;
    QVERIFY(rig.start());
    SerialPort::refuseBaudRateForTests(460800);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(
        QStringLiteral("^could not reopen the port for the bootloader: baud rate 460800 is not supported")));
    const QByteArray key = FwTest::testKeyOther();
    rig.upload(FwTest::package(FwTest::randomBytes(128, 5), QByteArray(), key), 2);
    const bool done = waitCount(*rig.result, 1, 10000);
    SerialPort::refuseBaudRateForTests(0);
    QVERIFY(done);
    QCOMPARE(rig.result->first().at(0).toBool(), false);
    QCOMPARE(rig.progress->count(), 0);
    QTest::qWait(300);
    QVERIFY(rig.boot.commands().isEmpty());
}

QTEST_GUILESS_MAIN(TestFwUpload)
#include "tst_fwupload.moc"
