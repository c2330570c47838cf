// Line benchmark on the paced line: what a real USB-serial line would carry.
//
// 1. Flight-log download of 1 MiB and 8 MiB logs from the simulated
//    controller through the link worker, from the request to the hand-over
//    of the whole log (both rate switches and their pauses included), as a
//    data rate beside its floor: 248 data bytes per 263-byte frame at
//    500000 baud (8N1) = 47,148 B/s.
// 2. Firmware flash of a 1 MiB package (two 512 KiB images) through the
//    bootloader client into the simulated bootloader at 460800 baud, beside
//    the line time of its frames and replies plus the client's fixed pauses.
//
// Usage: bench_log [--turnaround-us N] [--skip-8mib] [--skip-logs]
//   N: the simulated peers' fixed turnaround per request (default 0).

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include "FcConstants.h"
#include "FcSettings.h"
#include "FcSimulator.h"
#include "PtyBootloaderPeer.h"
#include "SerialPort.h"
#include "SimBootloader.h"
#include "Uploader.h"
#include "WorkerThread.h"

#include "FlashFloor.h"

namespace {

constexpr double kLogFloor = double(FcConstants::kLogChunkData) * FcConstants::kLogBaud / 10.0 /
                             (255 + 8); // 47,148 B/s

// Spins the event loop until done() or the time-out.
template <class F> bool spin(F done, int timeoutMs)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

struct LogRun {
    bool ok = false;
    double totalMs = 0;  // request to hand-over
    double streamMs = 0; // first to last chunk
};

LogRun downloadOnce(WorkerThread* worker, const SimLog& log)
{
    LogRun run;
    QObject ctx;
    QByteArray got;
    bool finished = false, failed = false;
    QElapsedTimer t;
    qint64 firstChunk = -1, lastChunk = -1;
    QObject::connect(worker, &WorkerThread::signal_logProgress, &ctx, [&](int p) {
        const qint64 now = t.nsecsElapsed();
        if (firstChunk < 0)
            firstChunk = now;
        if (p < 100)
            lastChunk = now;
    });
    QObject::connect(worker, &WorkerThread::signal_logDownLoadFinish, &ctx, [&](const QByteArray& b) {
        got = b;
        finished = true;
    });
    QObject::connect(worker, &WorkerThread::signal_logFailed, &ctx, [&](int) { failed = true; });
    t.start();
    QMetaObject::invokeMethod(worker, "requestLogIndex", Qt::QueuedConnection, Q_ARG(int, log.id),
                              Q_ARG(uint32_t, uint32_t(log.data.size())));
    const int bound = int(log.data.size() / kLogFloor * 1000 * 2) + 20000;
    spin([&] { return finished || failed; }, bound);
    run.totalMs = t.nsecsElapsed() / 1e6;
    run.streamMs = (lastChunk - firstChunk) / 1e6;
    run.ok = finished && got == log.data;
    return run;
}

bool benchLogs(QTextStream& out, int turnaroundUs, bool with8)
{
    FcSimulator sim;
    sim.setLinePaced(true, turnaroundUs);
    QList<SimLog> logs{FcSimulator::patternLog(1, 1u << 20, 1577836800u)};
    if (with8)
        logs << FcSimulator::patternLog(2, 8u << 20, 1577836800u);
    sim.setLogs(logs);
    if (!sim.start()) {
        out << "cannot open a pseudo-terminal\n";
        return false;
    }
    FcSettings::setExplicitPort(sim.portPath());
    qRegisterMetaType<uint32_t>("uint32_t");
    WorkerThread* worker = WorkerThread::create();
    bool connected = false;
    QObject ctx;
    QObject::connect(worker, &WorkerThread::signal_connectIsSuccess, &ctx, [&](bool) { connected = true; });
    if (!spin([&] { return connected; }, 10000)) {
        out << "the worker did not connect\n";
        return false;
    }
    // Let the read sweep's answers pass.
    QElapsedTimer settle;
    settle.start();
    spin([&] { return settle.elapsed() > 1500; }, 3000);

    bool allOk = true;
    for (const SimLog& log : logs) {
        const LogRun r = downloadOnce(worker, log);
        const double rate = log.data.size() / (r.totalMs / 1000.0);
        const double streamRate = log.data.size() / (r.streamMs / 1000.0);
        out << QStringLiteral("log %1 MiB: %2 ms, %3 B/s = %4 % of the floor %5 B/s "
                              "(chunk stream alone %6 B/s = %7 %), %8\n")
                   .arg(log.data.size() >> 20)
                   .arg(r.totalMs, 0, 'f', 0)
                   .arg(rate, 0, 'f', 0)
                   .arg(100.0 * rate / kLogFloor, 0, 'f', 1)
                   .arg(kLogFloor, 0, 'f', 0)
                   .arg(streamRate, 0, 'f', 0)
                   .arg(100.0 * streamRate / kLogFloor, 0, 'f', 1)
                   .arg(r.ok ? QStringLiteral("byte-exact") : QStringLiteral("FAILED"));
        out.flush();
        allOk = allOk && r.ok;
    }
    emit worker->deleteObjAndNewNext();
    QElapsedTimer t;
    t.start();
    spin([&] { return t.elapsed() > 300; }, 1000);
    FcSettings::setExplicitPort(QString());
    return allOk;
}

bool benchFlash(QTextStream& out, int turnaroundUs)
{
    const int fctype = 2;
    const QByteArray image1 = randomImage(kImageBytes, 1);
    const QByteArray image2 = randomImage(kImageBytes, 2);
    const double floorMs = flashFloorMs(image1.size(), image2.size());

    SimBootloader boot;
    boot.setFlashSize(kFlashBytes);
    PtyBootloaderPeer peer(&boot, fctype);
    peer.setLinePaced(true, turnaroundUs);
    if (!peer.start()) {
        out << "cannot open a pseudo-terminal\n";
        return false;
    }
    SerialPort port(peer.slavePath());
    port.setBaudRate(FcConstants::kBootloaderBaud);
    if (!port.open(QIODevice::ReadWrite)) {
        out << "cannot open " << peer.slavePath() << "\n";
        return false;
    }
    Uploader uploader(&port, fctype, nullptr);
    QElapsedTimer t;
    t.start();
    const int total = image1.size() + image2.size();
    const int r1 = uploader.upload(image1, 1, total);
    const int r2 = r1 == 0 ? uploader.upload(image2, 2, total) : r1;
    const double ms = t.nsecsElapsed() / 1e6;
    out << QStringLiteral("flash 1 MiB at %1 baud: %2 ms = %3 x the floor %4 ms, result %5 %6\n")
               .arg(FcConstants::kBootloaderBaud)
               .arg(ms, 0, 'f', 0)
               .arg(ms / floorMs, 0, 'f', 3)
               .arg(floorMs, 0, 'f', 0)
               .arg(r1)
               .arg(r2);
    return r1 == 0 && r2 == 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    int turnaroundUs = 0;
    bool with8 = true;
    bool logs = true;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--turnaround-us") && i + 1 < args.size())
            turnaroundUs = qMax(0, args[++i].toInt());
        else if (args[i] == QLatin1String("--skip-8mib"))
            with8 = false;
        else if (args[i] == QLatin1String("--skip-logs"))
            logs = false;
    }
    // Keep the user's settings out of it: the built-in keys apply.
    QTemporaryDir dir;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());
    out << QStringLiteral("paced line, turnaround %1 us per request\n").arg(turnaroundUs);
    out.flush();
    const bool logsOk = !logs || benchLogs(out, turnaroundUs, with8);
    const bool flashOk = benchFlash(out, turnaroundUs);
    return logsOk && flashOk ? 0 : 2;
}
