// Flight logs end to end: the application's central widget connects through
// a real link worker to the simulated controller on a pseudo-terminal; each
// case works the tools page's log band as a user would (refresh, click a
// row, download) and checks the file on disk, what the page shows and what
// the controller received.

#include <QtTest>

#include "FcConstants.h"
#include "FcNotice.h"
#include "FcPaths.h"
#include "FcSettings.h"
#include "FcSimulator.h"
#include "InitWidget.h"
#include "LinkProtocol.h"
#include "ToolWidget.h"
#include "WorkerThread.h"
#include "ui_ToolWidget.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <cstring>

using namespace LinkProtocol;

namespace {
const QString kDone = QStringLiteral("下载完成");
const QString kDownloading = QStringLiteral("正在下载");
constexpr uint32_t kTime = 1600000000u; // 2020-09-13 12:26:40 UTC

uint32_t u32At(const QByteArray& p, int at)
{
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i)
        v |= uint32_t(uint8_t(p[at + i])) << (8 * i);
    return v;
}
float f32At(const QByteArray& p, int at)
{
    const uint32_t u = u32At(p, at);
    float f;
    std::memcpy(&f, &u, 4);
    return f;
}

struct Range {
    uint32_t ofs, count;
    bool operator==(const Range& o) const { return ofs == o.ofs && count == o.count; }
};
QList<Range> dataRequests(const QList<SimReceivedFrame>& frames, int from)
{
    QList<Range> out;
    for (int i = from; i < frames.size(); ++i)
        if (frames[i].msgId == MSG_LOG_REQUEST_DATA)
            out.append({u32At(frames[i].payload, 0), u32At(frames[i].payload, 4)});
    return out;
}
int countFrom(const QList<SimReceivedFrame>& frames, int from, int msgId)
{
    int n = 0;
    for (int i = from; i < frames.size(); ++i)
        n += frames[i].msgId == msgId;
    return n;
}
// The rate commands (COMMAND_LONG 241 with param1 2) received since `from`.
QList<float> rateCommands(const QList<SimReceivedFrame>& frames, int from)
{
    QList<float> out;
    for (int i = from; i < frames.size(); ++i)
        if (frames[i].msgId == MSG_COMMAND_LONG && f32At(frames[i].payload, 0) == 2.0f)
            out.append(f32At(frames[i].payload, 8));
    return out;
}
} // namespace

Q_DECLARE_METATYPE(SimLogFaults)
Q_DECLARE_METATYPE(Range)

class TstE2eLogs : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void nothingSelectedAsksForRefresh();
    void tableRows_data();
    void tableRows();
    void listWithoutAnswer();
    void downloads_data();
    void downloads();
    void progressOf600Bytes();
    void otherLogConstantOnBothEnds();
    void logThatCannotBeCompletedFails();
    void silenceMidDownloadLeavesWorkingLink();
    void pulledCable();
    void unwritableLogFolder();

private:
    ToolWidget* page() const { return m_w->toolPage(); }
    QTableWidget* table() const { return page()->ui->tableWidget; }
    QString status() const { return page()->ui->label_download->text(); }
    bool bandEnabled() const
    {
        return page()->ui->pushButton_fresh->isEnabled() && page()->ui->pushButton_download->isEnabled() &&
               table()->isEnabled();
    }
    // Sets the controller's logs and refreshes the table until it shows them.
    void offer(const QList<SimLog>& logs);
    void clickRow(int row);
    // Clicks download and waits until the band is idle again.
    void download(int row, int timeoutMs = 15000);
    QString fileOf(const SimLog& log) const;
    void expectLinkWorks();
    void expectBothEndsAtLinkRate();

    QTemporaryDir m_settingsDir;
    QTemporaryDir m_dataDir;
    FcSimulator m_sim;
    InitWidget* m_w = nullptr;
    QList<FcNotice::Record> m_notices;
    QList<int> m_progress;
    int m_writeValue = 1;
};

void TstE2eLogs::initTestCase()
{
    qputenv("XDG_DATA_HOME", m_dataDir.path().toLocal8Bit());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settingsDir.path());
    FcNotice::setHook([this](const FcNotice::Record& r) {
        m_notices.append(r);
        return FcNotice::Answer::No;
    });
    QVERIFY(m_sim.start());
    FcSettings::setExplicitPort(m_sim.portPath());
    m_w = new InitWidget;
    m_w->resize(1100, 690);
    m_w->show();
    QVERIFY(QTest::qWaitForWindowActive(m_w));
    QTest::mouseClick(m_w->findChild<QPushButton*>(QStringLiteral("pushButton_connect")), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(m_w->isConnected(), 6000);
    connect(m_w->currentWorker(), &WorkerThread::signal_logProgress, this, [this](int p) { m_progress << p; });
    QTest::mouseClick(m_w->findChild<QPushButton*>(QStringLiteral("pushButton_toolView")), Qt::LeftButton);
    QTRY_COMPARE(m_w->currentPage(), 4);
}

void TstE2eLogs::cleanupTestCase()
{
    QVERIFY2(m_notices.isEmpty(), qPrintable(m_notices.value(0).text));
    if (m_w)
        m_w->stopLink();
    delete m_w;
    m_w = nullptr;
    m_sim.stop();
    FcNotice::setHook({});
    FcSettings::setExplicitPort(QString());
}

void TstE2eLogs::offer(const QList<SimLog>& logs)
{
    m_sim.setLogs(logs);
    m_sim.setLogFaults({});
    QTest::mouseClick(page()->ui->pushButton_fresh, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(table()->item(logs.size() - 1, 0) != nullptr, 3000);
}

void TstE2eLogs::clickRow(int row)
{
    QTableWidget* t = table();
    t->scrollToItem(t->item(row, 0) ? t->item(row, 0) : t->item(0, 0));
    const QRect r = t->visualRect(t->model()->index(row, 0));
    QTest::mouseClick(t->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
}

void TstE2eLogs::download(int row, int timeoutMs)
{
    clickRow(row);
    m_progress.clear();
    QTest::mouseClick(page()->ui->pushButton_download, Qt::LeftButton);
    QCOMPARE(status(), kDownloading);
    QVERIFY(!bandEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(bandEnabled(), timeoutMs);
}

QString TstE2eLogs::fileOf(const SimLog& log) const
{
    const QString when = QDateTime::fromSecsSinceEpoch(log.timeUtc).toString(QStringLiteral("yyyy-MM-dd hh：mm：ss"));
    return m_dataDir.path() + QStringLiteral("/newLogFile/") + when + QStringLiteral("__") +
           QString::number(log.id) + QStringLiteral(".bin");
}

// A parameter write after the download reaches the controller.
void TstE2eLogs::expectLinkWorks()
{
    const int m = m_sim.received().size();
    ++m_writeValue;
    QMetaObject::invokeMethod(m_w->currentWorker(), "setRcType", Qt::QueuedConnection, Q_ARG(int, m_writeValue % 3));
    QVERIFY(m_sim.waitFor([m](const QList<SimReceivedFrame>& r) { return countFrom(r, m, MSG_PARAM_SET) >= 1; },
                          5000));
    QTRY_COMPARE_WITH_TIMEOUT(m_sim.param(QStringLiteral("RC_TYPE")), float(m_writeValue % 3), 2000);
    QVERIFY(m_w->isConnected());
}

void TstE2eLogs::expectBothEndsAtLinkRate()
{
    QTRY_COMPARE_WITH_TIMEOUT(m_sim.controllerBaud(), 57600, 2000);
    QCOMPARE(m_sim.toolBaud(), 57600);
}

// Download before any log was chosen: nothing is asked for.
void TstE2eLogs::nothingSelectedAsksForRefresh()
{
    const int m = m_sim.received().size();
    QTest::mouseClick(page()->ui->pushButton_download, Qt::LeftButton);
    QCOMPARE(status(), QStringLiteral("请先刷新"));
    QTest::qWait(100);
    QCOMPARE(countFrom(m_sim.received(), m, MSG_LOG_REQUEST_DATA), 0);
    QVERIFY(bandEnabled());
}

void TstE2eLogs::tableRows_data()
{
    QTest::addColumn<QList<int>>("ids");
    QTest::addColumn<int>("rows");
    QTest::newRow("one log") << QList<int>{7} << 5;
    QTest::newRow("four logs") << QList<int>{1, 2, 3, 4} << 5;
    QTest::newRow("six logs") << QList<int>{1, 2, 3, 4, 5, 6} << 6;
    QTest::newRow("six logs from id 0") << QList<int>{0, 1, 2, 3, 4, 5} << 6;
}

void TstE2eLogs::tableRows()
{
    QFETCH(QList<int>, ids);
    QFETCH(int, rows);
    QList<SimLog> logs;
    for (int i = 0; i < ids.size(); ++i)
        logs << FcSimulator::patternLog(uint16_t(ids[i]), uint32_t(100 + i), kTime + uint32_t(i));
    offer(logs);
    QTRY_COMPARE(table()->rowCount(), rows);
    for (int r = 0; r < rows; ++r) {
        if (r >= ids.size()) {
            QVERIFY(!table()->item(r, 0));
            continue;
        }
        QCOMPARE(table()->item(r, 0)->text(), QString::number(ids[r]));
        QCOMPARE(table()->item(r, 1)->text(), QString::number(100 + r));
        QCOMPARE(table()->item(r, 2)->text(),
                 QDateTime::fromSecsSinceEpoch(kTime + uint32_t(r)).toString(QStringLiteral("yyyy-MM-dd hh：mm：ss")));
    }
    QVERIFY(bandEnabled());
}

// A list request nobody answers ends with a failure after a bounded silence;
// a controller without logs says so with one entry of 0 logs.
void TstE2eLogs::listWithoutAnswer()
{
    SimLogFaults f;
    f.listSilent = true;
    m_sim.setLogFaults(f);
    QTest::mouseClick(page()->ui->pushButton_fresh, Qt::LeftButton);
    QCOMPARE(status(), QString());
    QTRY_VERIFY_WITH_TIMEOUT(!status().isEmpty(), 5000);
    QVERIFY2(status().startsWith(QStringLiteral("刷新失败")), qPrintable(status()));
    QVERIFY(bandEnabled());
    QTest::qWait(3500); // the watchdog runs again, and heartbeats keep the link
    expectLinkWorks();

    m_sim.setLogFaults({});
    m_sim.setLogs({});
    QTest::mouseClick(page()->ui->pushButton_fresh, Qt::LeftButton);
    QTest::qWait(2500);
    QCOMPARE(status(), QString());
    QVERIFY(!table()->item(0, 0));
}

void TstE2eLogs::downloads_data()
{
    QTest::addColumn<uint32_t>("size");
    QTest::addColumn<SimLogFaults>("faults");
    QTest::addColumn<QList<Range>>("reRequests"); // data requests after the first

    const SimLogFaults none;
    QTest::newRow("0 bytes") << 0u << none << QList<Range>{};
    QTest::newRow("1 byte") << 1u << none << QList<Range>{};
    QTest::newRow("248 bytes") << 248u << none << QList<Range>{};
    QTest::newRow("249 bytes") << 249u << none << QList<Range>{};
    QTest::newRow("600 bytes") << 600u << none << QList<Range>{};
    QTest::newRow("1 MiB") << 1048576u << none << QList<Range>{};

    SimLogFaults f;
    f.dropOnce = {248};
    QTest::newRow("dropped chunk") << 5000u << f << QList<Range>{{248, 248}};
    f = {};
    f.dropOnce = {4960}; // the last chunk (40 bytes)
    QTest::newRow("dropped last chunk") << 5000u << f << QList<Range>{{4960, 40}};
    f = {};
    f.swapWithNext = {496};
    QTest::newRow("reordered pair") << 5000u << f << QList<Range>{};
    f = {};
    f.swapWithNext = {4712}; // the last chunk overtakes the one before it
    QTest::newRow("reordered last pair") << 5000u << f << QList<Range>{};
    f = {};
    f.repeat = {744};
    f.corruptOnce = {1240};
    QTest::newRow("repeated chunk, bad checksum") << 5000u << f << QList<Range>{{1240, 248}};
    f = {};
    f.strayBefore = {992};
    QTest::newRow("stale chunk at the same offset, chunk past the end") << 5000u << f << QList<Range>{};
}

// Each log is written byte for byte as the controller holds it; missing
// ranges are asked for again with their offset and count; both ends return
// to the link rate and the link works afterwards.
void TstE2eLogs::downloads()
{
    QFETCH(uint32_t, size);
    QFETCH(SimLogFaults, faults);
    QFETCH(QList<Range>, reRequests);
    const SimLog log = FcSimulator::patternLog(0, size, kTime + size);
    const SimLog other = FcSimulator::patternLog(9, 300, kTime);
    offer({other, log});
    m_sim.setLogFaults(faults);
    QFile::remove(fileOf(log));
    const int m = m_sim.received().size();
    download(1, 30000);
    QCOMPARE(status(), kDone);

    QFile file(fileOf(log));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(fileOf(log)));
    const QByteArray got = file.readAll();
    QCOMPARE(got.size(), log.data.size());
    QVERIFY(got == log.data);
    QCOMPARE(page()->ui->label_selectIndex->text(), QStringLiteral("0."));
    QCOMPARE(page()->ui->progressBar_log->value(), 100);

    const QList<SimReceivedFrame> r = m_sim.received();
    const QList<Range> requests = dataRequests(r, m);
    QVERIFY(!requests.isEmpty());
    QCOMPARE(requests.first(), (Range{0, 0xFFFFFFFFu}));
    QCOMPARE(requests.mid(1), reRequests);
    // Up to the log rate, back with the end frame, then the page's reset.
    QTRY_VERIFY_WITH_TIMEOUT(rateCommands(m_sim.received(), m).size() == 6, 3000);
    QCOMPARE(rateCommands(m_sim.received(), m),
             (QList<float>{500000, 500000, 57600, 57600, 57600, 57600}));
    QCOMPARE(countFrom(r, m, MSG_LOG_REQUEST_END), 1);
    expectBothEndsAtLinkRate();
    QVERIFY(m_sim.waitFor([m](const QList<SimReceivedFrame>& f) { return countFrom(f, m, MSG_CUSTOM_211) >= 1; },
                          4000));
    expectLinkWorks();
}

// 600 bytes in chunks at 0, 248 and 496: progress 0, 41, 82, then 100.
void TstE2eLogs::progressOf600Bytes()
{
    const SimLog log = FcSimulator::patternLog(3, 600, kTime);
    offer({log});
    download(0);
    QCOMPARE(status(), kDone);
    QTRY_COMPARE(m_progress, (QList<int>{0, 41, 82, 100}));
}

// A controller whose log constant is not the built-in one, and the tool set
// to the same constant: the file holds the log as the controller keeps it.
void TstE2eLogs::otherLogConstantOnBothEnds()
{
    FcSettings::setValue(QStringLiteral("link/logConstant"), 0xC3);
    m_sim.setLogConstant(0xC3);
    const SimLog log = FcSimulator::patternLog(4, 700, kTime + 4);
    offer({log});
    QFile::remove(fileOf(log));
    download(0);
    FcSettings::setValue(QStringLiteral("link/logConstant"), QVariant());
    m_sim.setLogConstant(FcConstants::kDefaultLogConstant);
    QCOMPARE(status(), kDone);
    QFile file(fileOf(log));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(fileOf(log)));
    QVERIFY(file.readAll() == log.data);
}

// A chunk the controller never sends: the log is reported as failed after a
// bounded number of requests for it, and no file is left under its name.
void TstE2eLogs::logThatCannotBeCompletedFails()
{
    const SimLog log = FcSimulator::patternLog(4, 5000, kTime + 4);
    offer({log});
    SimLogFaults f;
    f.dropAlways = {496};
    m_sim.setLogFaults(f);
    QFile::remove(fileOf(log));
    const int m = m_sim.received().size();
    download(0, 20000);
    QVERIFY2(status().startsWith(QStringLiteral("下载失败")), qPrintable(status()));
    QVERIFY(status() != kDone);
    QVERIFY(!QFile::exists(fileOf(log)));
    QVERIFY(!m_progress.isEmpty() && m_progress.last() > 50); // it came far
    QCOMPARE(page()->ui->progressBar_log->value(), 0);       // and the bar says nothing was kept
    const QList<Range> requests = dataRequests(m_sim.received(), m);
    QVERIFY2(requests.size() >= 2 && requests.size() <= 8, qPrintable(QString::number(requests.size())));
    for (const Range& r : requests.mid(1))
        QCOMPARE(r, (Range{496, 248}));
    QVERIFY(!m_progress.contains(100));
    expectBothEndsAtLinkRate();
    // No more requests once it has given up.
    const int after = dataRequests(m_sim.received(), m).size();
    QTest::qWait(2000);
    QCOMPARE(dataRequests(m_sim.received(), m).size(), after);
    expectLinkWorks();
}

// The controller stops sending and answering mid-download.
void TstE2eLogs::silenceMidDownloadLeavesWorkingLink()
{
    const SimLog log = FcSimulator::patternLog(5, 5000, kTime + 5);
    offer({log});
    SimLogFaults f;
    f.silentAfter = 6;
    m_sim.setLogFaults(f);
    QFile::remove(fileOf(log));
    download(0, 20000);
    QVERIFY2(status().startsWith(QStringLiteral("下载失败")), qPrintable(status()));
    QVERIFY(!QFile::exists(fileOf(log)));
    QVERIFY(!m_progress.isEmpty() && m_progress.last() > 0);
    QCOMPARE(page()->ui->progressBar_log->value(), 0);
    m_sim.setLogFaults({});
    expectBothEndsAtLinkRate();
    QTest::qWait(3500); // the watchdog runs again, and heartbeats keep the link
    expectLinkWorks();
    // The page works too: the same log downloads now.
    download(0);
    QCOMPARE(status(), kDone);
    QFile file(fileOf(log));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll() == log.data);
}

// The cable is pulled mid-download: put back soon, the download completes;
// put back late, it fails, and the controller is brought back to the link
// rate once the cable is in again.
void TstE2eLogs::pulledCable()
{
    const SimLog log = FcSimulator::patternLog(6, 1048576, kTime + 6);
    offer({log});
    QFile::remove(fileOf(log));
    for (int pass = 0; pass < 2; ++pass) {
        const int cutMs = pass == 0 ? 1000 : -1;
        bool cut = false;
        QMetaObject::Connection c =
            connect(m_w->currentWorker(), &WorkerThread::signal_logProgress, this, [&](int p) {
                if (!cut && p >= 10) {
                    cut = true;
                    m_sim.setLineCut(true);
                    if (cutMs > 0)
                        QTimer::singleShot(cutMs, this, [this] { m_sim.setLineCut(false); });
                }
            });
        clickRow(0);
        QTest::mouseClick(page()->ui->pushButton_download, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(bandEnabled(), 20000);
        disconnect(c);
        QVERIFY(cut);
        if (pass == 0) {
            QCOMPARE(status(), kDone);
            QFile file(fileOf(log));
            QVERIFY(file.open(QIODevice::ReadOnly));
            QVERIFY(file.readAll() == log.data);
            QFile::remove(fileOf(log));
        } else {
            QVERIFY2(status().startsWith(QStringLiteral("下载失败")), qPrintable(status()));
            QVERIFY(!QFile::exists(fileOf(log)));
            QCOMPARE(page()->ui->progressBar_log->value(), 0);
            QCOMPARE(m_sim.controllerBaud(), 500000); // it heard nothing of the return
            m_sim.setLineCut(false);
        }
        expectBothEndsAtLinkRate();
        expectLinkWorks();
    }
}

// The log folder cannot be made: the failure is shown, the rate reset still
// runs, and the link works.
void TstE2eLogs::unwritableLogFolder()
{
    const SimLog log = FcSimulator::patternLog(8, 600, kTime + 8);
    offer({log});
    const QString folder = m_dataDir.path() + QStringLiteral("/newLogFile");
    QVERIFY(QDir(folder).removeRecursively());
    {
        QFile blocker(folder); // a file where the folder should be
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    }
    const int m = m_sim.received().size();
    download(0);
    QVERIFY2(status().startsWith(QStringLiteral("保存失败")), qPrintable(status()));
    QCOMPARE(page()->ui->progressBar_log->value(), 0);
    QVERIFY(m_sim.waitFor([m](const QList<SimReceivedFrame>& f) { return countFrom(f, m, MSG_CUSTOM_211) >= 1; },
                          4000));
    QCOMPARE(rateCommands(m_sim.received(), m).size(), 6);
    QVERIFY(QFile::remove(folder));
    expectBothEndsAtLinkRate();
    expectLinkWorks();
}

QTEST_MAIN(TstE2eLogs)
#include "tst_e2e_logs.moc"
