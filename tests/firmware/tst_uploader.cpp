// The bootloader client against the simulated bootloader over a
// pseudo-terminal the test opens.

#include <QScopeGuard>
#include <QtTest>

#include "BootloaderProtocol.h"
#include "FcConstants.h"
#include "FcSettings.h"
#include "FirmwareCrc.h"
#include "FwTestUtil.h"
#include "PtyBootloaderPeer.h"
#include "SerialPort.h"
#include "SimBootloader.h"
#include "Uploader.h"
#include "UploaderPort.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>
#include <memory>

using namespace Bootloader;
using FwTest::imageCommands;
using Setup = std::function<void(SimBootloader&)>;
// Lets a setup function be a column of the data tables, so each row can change the simulated
// bootloader before the port is connected.
Q_DECLARE_METATYPE(Setup)

namespace {

// Flash size given to each simulated bootloader; the expected flash contents pad every image with
// 0xFF up to this many bytes.
constexpr uint32_t kFlash = 4096;

// The bootloader's view arrives a moment after the client returns.
bool sawCommands(const SimBootloader& boot, const QStringList& expected)
{
    // Waits up to 1000 ms until at least as many commands have arrived as are expected.
    boot.waitFor([&](const QStringList& c) { return c.size() >= expected.size(); }, 1000);
    // The extra 20 ms lets a command sent beyond the expected ones arrive too, so it makes the
    // comparison fail instead of slipping past.
    QTest::qWait(20);
    return boot.commands() == expected;
}

// Usable only inside TestUploader members, since it reads m_boot; on failure it prints the
// commands the bootloader saw, separated by spaces.
#define COMPARE_COMMANDS(expected) \
    QVERIFY2(sawCommands(*m_boot, expected), qPrintable(m_boot->commands().join(QLatin1Char(' '))))

// The first argument of each progress signal, in the order emitted.
QList<int> progress(const QSignalSpy& spy)
{
    QList<int> v;
    for (const auto& args : spy)
        v << args.at(0).toInt();
    return v;
}

} // namespace

class TestUploader : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void flashesBothImages();
    void keyFollowsFirmwareType_data();
    void keyFollowsFirmwareType();
    void emptyImage();
    void syncSucceedsOnLateAttempt_data();
    void syncSucceedsOnLateAttempt();
    void failures_data();
    void failures();
    void freshObjectWithOtherTarget();
    void noisyLineEndsUpload();
    void noOrClosedPort();
    void waitsAreTheProtocolDeadlines();

private:
    // Enters the bootloader for fctype and opens the tool's side at the
    // bootloader's rate.
    void connectPeer(int fctype);

    // Holds the test keys for the whole run; the other members are rebuilt for each test function
    // and data row.
    QTemporaryDir m_dir;
    std::unique_ptr<SimBootloader> m_boot;
    std::unique_ptr<PtyBootloaderPeer> m_peer;
    std::unique_ptr<SerialPort> m_port;
};

void TestUploader::initTestCase()
{
    QVERIFY(m_dir.isValid());
    FwTest::useTestKeys(m_dir.path());
}

void TestUploader::init()
{
    // A fresh bootloader per test and row, so commands, counters and flash start clean; data rows
    // change it through their setup before connectPeer starts the peer.
    m_boot = std::make_unique<SimBootloader>();
    FwTest::giveTestKeys(*m_boot);
    m_boot->setFlashSize(kFlash);
}

void TestUploader::cleanup()
{
    // Port first, then peer, then bootloader: the peer holds a plain pointer to m_boot, so the
    // bootloader must outlive it.
    m_port.reset();
    m_peer.reset();
    m_boot.reset();
}

void TestUploader::connectPeer(int fctype)
{
    m_peer = std::make_unique<PtyBootloaderPeer>(m_boot.get(), fctype);
    QVERIFY(m_peer->start());
    m_port = std::make_unique<SerialPort>(m_peer->slavePath());
    // The rate is set before opening; flashesBothImages checks that the bootloader saw no bytes at
    // a wrong rate.
    m_port->setBaudRate(FcConstants::kBootloaderBaud);
    QVERIFY(m_port->open(QIODevice::ReadWrite));
}

void TestUploader::flashesBothImages()
{
    connectPeer(2);
    const QByteArray plain1 = FwTest::randomBytes(256, 1);
    const QByteArray plain2 = FwTest::randomBytes(768, 2);
    const QByteArray key = FwTest::testKeyOther();
    Uploader up(m_port.get(), 2, nullptr);
    QSignalSpy spy(&up, &Uploader::signal_upgradeProgressChanged);

    // Progress runs over the 1024-byte total of both images in 128-byte frames and is truncated:
    // 128/1024 gives 12, 256/1024 gives 25.
    QCOMPARE(up.upload(FwTest::encryptEcb(plain1, key), 1, 1024), 0);
    QCOMPARE(progress(spy), (QList<int>{12, 25}));
    spy.clear();
    // The same object carries on from its offset of 256: 384/1024 gives 37, 640 gives 62, 896
    // gives 87, 1024 gives 100.
    QCOMPARE(up.upload(FwTest::encryptEcb(plain2, key), 2, 1024), 0);
    QCOMPARE(progress(spy), (QList<int>{37, 50, 62, 75, 87, 100}));

    COMPARE_COMMANDS(imageCommands(1, 2) + imageCommands(2, 6));
    // One sync per upload, each sending kSyncZeroBytes zero bytes.
    QCOMPARE(m_boot->zeroBytes(), 2 * kSyncZeroBytes);
    QCOMPARE(m_boot->wrongRateBytes(), 0);
    // The bootloader stores the decrypted image; the rest of the erased flash reads 0xFF.
    QCOMPARE(m_boot->flash(1), plain1 + QByteArray(int(kFlash) - 256, char(0xFF)));
    QCOMPARE(m_boot->flash(2), plain2 + QByteArray(int(kFlash) - 768, char(0xFF)));
}

void TestUploader::keyFollowsFirmwareType_data()
{
    QTest::addColumn<int>("fctype");
    QTest::addColumn<bool>("withType1Key");
    QTest::addColumn<int>("result");
    // Only type 1 pairs with the type-1 key; types 0, 2 and 10 all expect the other key, so a
    // mismatch either way fails the client's CRC check.
    QTest::newRow("type 1, its key") << 1 << true << 0;
    QTest::newRow("type 1, other key") << 1 << false << int(ResultCrcMismatch);
    QTest::newRow("type 0, other key") << 0 << false << 0;
    QTest::newRow("type 10, other key") << 10 << false << 0;
    QTest::newRow("type 2, type-1 key") << 2 << true << int(ResultCrcMismatch);
}

void TestUploader::keyFollowsFirmwareType()
{
    QFETCH(int, fctype);
    QFETCH(bool, withType1Key);
    QFETCH(int, result);
    // The bootloader decrypts with the key the package was made with; the
    // client checks with the key of the firmware type.
    m_boot->setKeyType(withType1Key ? 1 : 0);
    connectPeer(fctype);
    const QByteArray plain = FwTest::randomBytes(320, 5);
    const QByteArray cipher =
        FwTest::encryptEcb(plain, withType1Key ? FwTest::testKeyType1() : FwTest::testKeyOther());
    Uploader up(m_port.get(), fctype, nullptr);
    QCOMPARE(up.upload(cipher, 1, cipher.size()), result);
    // The flash holds the plain image even on a mismatch, since the bootloader decrypted with the
    // package's key; only the client's check failed.
    QCOMPARE(m_boot->flash(1).left(320), plain);
    if (result == 0)
        QVERIFY(m_boot->waitFor([](const QStringList& c) { return c.contains("reboot"); }, 1000));
    QTest::qWait(20);
    // A reboot is sent only after a passing CRC check.
    QCOMPARE(m_boot->commands().contains(QStringLiteral("reboot")), result == 0);
}

void TestUploader::emptyImage()
{
    connectPeer(0);
    Uploader up(m_port.get(), 0, nullptr);
    QSignalSpy spy(&up, &Uploader::signal_upgradeProgressChanged);
    // A zero total gives no progress signals at all.
    QCOMPARE(up.upload(QByteArray(), 1, 0), 0);
    QCOMPARE(spy.count(), 0);
    COMPARE_COMMANDS(imageCommands(1, 0));
    // All 0xFF rather than kNotErased shows the erase still ran for an empty image.
    QCOMPARE(m_boot->flash(1), QByteArray(int(kFlash), char(0xFF)));
}

void TestUploader::syncSucceedsOnLateAttempt_data()
{
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<int>("syncs");
    // Four refused syncs and then a good one make five attempts, the count that the "no sync at
    // all" row exhausts.
    QTest::newRow("four refusals, fifth good")
        << Setup([](SimBootloader& b) { b.setFailCommand(GET_SYNC, INVALID, 4); }) << 5;
    QTest::newRow("one unanswered, second good")
        << Setup([](SimBootloader& b) { b.setIgnoreSync(1); }) << 2;
}

void TestUploader::syncSucceedsOnLateAttempt()
{
    QFETCH(Setup, setup);
    QFETCH(int, syncs);
    setup(*m_boot);
    connectPeer(2);
    const QByteArray plain = FwTest::randomBytes(128, 7);
    Uploader up(m_port.get(), 2, nullptr);
    QCOMPARE(up.upload(FwTest::encryptEcb(plain, FwTest::testKeyOther()), 1, 128), 0);
    COMPARE_COMMANDS(imageCommands(1, 1, syncs));
    // Every attempt, refused or unanswered, sends its own run of zero bytes.
    QCOMPARE(m_boot->zeroBytes(), syncs * kSyncZeroBytes);
    QCOMPARE(m_boot->flash(1).left(128), plain);
}

void TestUploader::failures_data()
{
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<int>("imageLength");
    QTest::addColumn<int>("result");
    // The commands the bootloader saw, the failing one last: nothing
    // follows a failure.
    QTest::addColumn<QStringList>("commands");

    // Every upload that gets past sync sends these four commands first.
    const QStringList head{"token407", "token407", "sync", "erase"};
    QTest::newRow("erase failed")
        << Setup([](SimBootloader& b) { b.setFailCommand(CHIP_ERASE, FAILED); }) << 256
        << int(ResultBadReply) << head;
    QTest::newRow("program invalid")
        << Setup([](SimBootloader& b) { b.setFailCommand(PROG_MULTI, INVALID); }) << 256
        << int(ResultBadReply) << head + QStringList{"prog 128"};
    // A 128-byte flash takes the first frame and refuses the second.
    QTest::newRow("image beyond the flash")
        << Setup([](SimBootloader& b) { b.setFlashSize(128); }) << 256 << int(ResultBadReply)
        << head + QStringList{"prog 128", "prog 128"};
    // Three frames; the bootloader stops answering at the second program command, so the third is
    // never sent.
    QTest::newRow("silent while programming")
        << Setup([](SimBootloader& b) { b.setSilentFrom(PROG_MULTI, 2); }) << 384
        << int(ResultTimeout) << head + QStringList{"prog 128", "prog 128"};
    // The flash size is read (device 4) and EOC sent before the CRC is asked for; a wrong CRC ends
    // the upload before any reboot.
    QTest::newRow("wrong crc, no reboot")
        << Setup([](SimBootloader& b) { b.setWrongCrc(true); }) << 128 << int(ResultCrcMismatch)
        << head + QStringList{"prog 128", "device 4", "eoc", "crc"};
    // The reported size is rejected before the CRC is asked for.
    QTest::newRow("absurd flash size")
        << Setup([](SimBootloader& b) { b.setReportedFlashSize(0xFFFFFFF0u); }) << 128
        << int(ResultFlashSizeAbsurd) << head + QStringList{"prog 128", "device 4", "eoc"};
    // One past kBootloaderMaxFlashSize is already rejected.
    QTest::newRow("flash size just beyond the bound")
        << Setup([](SimBootloader& b) {
               b.setReportedFlashSize(FcConstants::kBootloaderMaxFlashSize + 1);
           })
        << 128 << int(ResultFlashSizeAbsurd) << head + QStringList{"prog 128", "device 4", "eoc"};
    // The lone EOC still follows a flash-size read that failed.
    QTest::newRow("flash size unanswered")
        << Setup([](SimBootloader& b) { b.setSilentFrom(GET_DEVICE); }) << 128
        << int(ResultTimeout) << head + QStringList{"prog 128", "device 4", "eoc"};
    // Five ignored syncs use up every attempt, so no erase follows.
    QTest::newRow("no sync at all")
        << Setup([](SimBootloader& b) { b.setIgnoreSync(5); }) << 128 << int(ResultTimeout)
        << QStringList{"token407", "token407", "sync", "sync", "sync", "sync", "sync"};
}

void TestUploader::failures()
{
    QFETCH(Setup, setup);
    QFETCH(int, imageLength);
    QFETCH(int, result);
    QFETCH(QStringList, commands);
    setup(*m_boot);
    connectPeer(2);
    const QByteArray plain = FwTest::randomBytes(imageLength, 11);
    Uploader up(m_port.get(), 2, nullptr);
    // The image is the whole upload, so imageLength is also the total.
    QCOMPARE(up.upload(FwTest::encryptEcb(plain, FwTest::testKeyOther()), 1, imageLength), result);
    // Nothing more may be sent after the failure.
    QTest::qWait(50);
    COMPARE_COMMANDS(commands);
}

void TestUploader::freshObjectWithOtherTarget()
{
    // A fresh object has no offset: the progress of target 3 (as target 2)
    // starts from 0.
    connectPeer(2);
    const QByteArray plain = FwTest::randomBytes(256, 13);
    Uploader up(m_port.get(), 2, nullptr);
    QSignalSpy spy(&up, &Uploader::signal_upgradeProgressChanged);
    QCOMPARE(up.upload(FwTest::encryptEcb(plain, FwTest::testKeyOther()), 3, 512), 0);
    // 128/512 gives 25 and 256/512 gives 50.
    QCOMPARE(progress(spy), (QList<int>{25, 50}));
    COMPARE_COMMANDS(imageCommands(2, 2));
    QCOMPARE(m_boot->flash(2).left(256), plain);
    // Target 3 wrote slot 2; slot 1 was never erased.
    QCOMPARE(m_boot->flash(1), QByteArray(int(kFlash), SimBootloader::kNotErased));
}

namespace {
// A line that never goes quiet: noise every millisecond, no bootloader.
class NoisyLine : public SimBootloaderHandler {
public:
    // Stops the thread before the members go, so send is never called from a destroyed object.
    ~NoisyLine() override { stop(); }
    // Ignores the firmware type and the third function; from entry on it sends eight 0x55 bytes
    // about every millisecond until stop.
    void enter(int, std::function<void(const QByteArray&)> send, std::function<int()>) override
    {
        m_running = true;
        m_thread = std::thread([this, send] {
            while (m_running) {
                send(QByteArray(8, char(0x55)));
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        });
    }
    // Never answers what the client sends.
    void onBytes(const QByteArray&, bool) override {}
    void stop()
    {
        // The thread checks the flag each round; join waits for its last send to finish.
        m_running = false;
        if (m_thread.joinable())
            m_thread.join();
    }

private:
    // Atomic because the test thread writes it while the sender thread reads it.
    std::atomic<bool> m_running{false};
    std::thread m_thread;
};
} // namespace

void TestUploader::noisyLineEndsUpload()
{
    // The stale-input drain before each sync is bounded in time, so a line
    // that never goes quiet ends the upload with a bad reply.
    NoisyLine noise;
    PtyBootloaderPeer peer(&noise, 2);
    QVERIFY(peer.start());
    // noise is declared before peer and so would be destroyed after it; this guard stops the
    // sender thread first, while peer is still whole.
    const auto stopNoise = qScopeGuard([&] { noise.stop(); }); // before the peer closes
    SerialPort port(peer.slavePath());
    port.setBaudRate(FcConstants::kBootloaderBaud);
    QVERIFY(port.open(QIODevice::ReadWrite));
    Uploader up(&port, 2, nullptr);
    QElapsedTimer t;
    t.start();
    QCOMPARE(up.upload(QByteArray(16, 'x'), 1, 16), int(ResultBadReply));
    // Each attempt may spend up to the drain bound plus 500 ms of slack; a drain that waited for
    // quiet would not finish on this line.
    QVERIFY(t.elapsed() < kSyncAttempts * (FcConstants::kBootloaderDrainBoundMs + 500));
}

void TestUploader::noOrClosedPort()
{
    // A null port and a port never opened both end with ResultNoPort.
    Uploader none(nullptr, 2, nullptr);
    QCOMPARE(none.upload(QByteArray(16, 'x'), 1, 16), int(ResultNoPort));
    // This port is never opened.
    SerialPort closed(QStringLiteral("/dev/null-no-such-port"));
    Uploader onClosed(&closed, 2, nullptr);
    QCOMPARE(onClosed.upload(QByteArray(16, 'x'), 1, 16), int(ResultNoPort));
}

namespace {
// A port that answers from prepared bytes at once and notes every wait the
// client asks of it.
class NotingPort : public UploaderPort {
public:
    explicit NotingPort(const QByteArray& replies) : m_replies(replies) {}
    bool isOpen() const override { return true; }
    // Writes are accepted whole and discarded.
    qint64 write(const QByteArray& data) override { return data.size(); }
    // Hands out up to n queued bytes and notes the deadline; once the queue runs dry it returns
    // fewer or none, which the client meets as a timeout.
    QByteArray readExactly(int n, int timeoutMs) override
    {
        waits << QStringLiteral("read %1").arg(timeoutMs);
        const QByteArray out = m_replies.left(n);
        m_replies.remove(0, out.size());
        return out;
    }
    // Notes only that a drain happened, not its bound.
    void drainInput(int) override { waits << QStringLiteral("drain"); }
    void pause(int ms) override { waits << QStringLiteral("pause %1").arg(ms); }
    QStringList waits;

private:
    QByteArray m_replies;
};
} // namespace

void TestUploader::waitsAreTheProtocolDeadlines()
{
    // One image of one program frame on a port of another kind: the client
    // still asks for its own deadlines and pauses, in milliseconds: 1000 for
    // a status reply, 30000 for the erase's, 5000 for each data byte, 50
    // after each update command text and 20 before the reboot.
    const QByteArray plain = FwTest::randomBytes(128, 17);
    const QByteArray cipher = FwTest::encryptEcb(plain, FwTest::testKeyOther());
    // The two-byte status reply the bootloader gives a command.
    const QByteArray ok = QByteArray::fromHex("1210");
    // Read low byte first: 0x00001000, which is 4096.
    const QByteArray flashSize = QByteArray::fromHex("00100000"); // 4096
    QByteArray crc(4, '\0');
    // The CRC the client compares against, over the 128-byte image and the 4096-byte flash size
    // reported above, stored low byte first like the size.
    const quint32 sum = fwImageCrc(plain, 128, 4096);
    for (int i = 0; i < 4; ++i)
        crc[i] = char(sum >> (8 * i));
    // One reply per exchange in order: sync, erase, program, flash size then its status, CRC; 16
    // bytes in all, matching the sixteen reads expected.
    NotingPort port(ok + ok + ok + flashSize + ok + crc);
    Uploader up(port, 2);
    QCOMPARE(up.upload(cipher, 1, 128), 0);
    // Each status reply is read a byte at a time: two reads of 1000 for sync, two of 30000 for the
    // erase, two of 1000 for the program frame.
    QStringList expected{"pause 50", "pause 50", "drain", "read 1000", "read 1000", "read 30000", "read 30000",
                         "read 1000", "read 1000"};
    // Four single-byte reads of 5000 for the flash size, then its status.
    expected << "read 5000" << "read 5000" << "read 5000" << "read 5000" << "read 1000" << "read 1000";
    // Four more single-byte reads for the CRC, then the pause before the reboot.
    expected << "read 5000" << "read 5000" << "read 5000" << "read 5000" << "pause 20";
    QCOMPARE(port.waits, expected);

    // Nothing answers: five sync attempts, each waiting its full second for
    // the first reply byte, and the upload ends with the receive timeout.
    NotingPort silent{QByteArray()};
    Uploader none(silent, 2);
    QCOMPARE(none.upload(cipher, 1, 128), int(ResultTimeout));
    // Each attempt drains, then gives up after the first empty read, so no attempt reads a second
    // status byte.
    QCOMPARE(silent.waits.count(QStringLiteral("read 1000")), 5);
    QCOMPARE(silent.waits.count(QStringLiteral("drain")), 5);
}

// A Qt core application without a GUI is enough for the signal spies and qWait.
QTEST_GUILESS_MAIN(TestUploader)
#include "tst_uploader.moc"
