// Link benchmark: the time from port open to the last of the 67 parameter
// values against the simulated controller, beside the floor the link's own
// pacing sets, and the receive path's throughput over scrambled frames.
//
// Usage: bench_link [runs] [MiB]   (default 3 runs of the read sweep, 16 MiB
// through the parser; 0 runs measures the parser alone, for example under
// valgrind --tool=callgrind, where instruction counts are steadier than
// wall time on a loaded machine)

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPointer>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cstdio>

#include "FcSettings.h"
#include "FcSimulator.h"
#include "LinkProtocol.h"
#include "LinkScrambler.h"
#include "WorkerThread.h"

using namespace LinkProtocol;

namespace {

// main multiplies this by kFramePauseMs to get the pacing floor, 74 × 20 = 1480 ms, and subtracts
// that floor from the median sweep time to report the overhead.
constexpr int kSweepFrames = 74; // 67 reads, CUSTOM_211, 5 stream requests, drone-information request
constexpr int kFramePauseMs = 20;
// main divides this by the parser's measured bytes per second. A parser at 50 MiB/s (52,428,800
// B/s) gives about 0.095 % of one core.
constexpr double kFullStreamBytesPerSecond = 50000.0; // 500000 baud, 10 bits per byte

// One port open against a fresh simulator; returns ms to the 67th distinct
// sweep value, or -1 on time-out.
qint64 sweepOnce(qint64* connectMs)
{
    // A fresh simulator for each call, so every run starts from port open with no state left over
    // from an earlier run.
    FcSimulator sim;
    if (!sim.start()) {
        std::printf("simulator failed to start\n");
        return -1;
    }
    // The worker finds the simulator through this port path, and the path is cleared again before
    // a normal return.
    FcSettings::setExplicitPort(sim.portPath());

    const QStringList sweep = WorkerThread::paramReadSweep();
    // Building a set means duplicate names in the sweep list count once. The run is complete when
    // seen holds every distinct name.
    const QSet<QString> wanted(sweep.begin(), sweep.end());
    QSet<QString> seen;
    // If the time-out quits the loop first, this stays -1, and the caller reads that as a failed
    // run.
    qint64 lastValueMs = -1;
    *connectMs = -1;

    QElapsedTimer clock;
    clock.start();
    WorkerThread* worker = WorkerThread::create();
    // The QPointer becomes null once the worker object is destroyed, which is how the shutdown
    // wait below notices that it has gone.
    QPointer<WorkerThread> guard(worker);
    QEventLoop loop;
    // ctx is the receiver of both connections and is destroyed before the locals the lambdas
    // capture, so the lambdas never run against dead locals.
    QObject ctx;
    QObject::connect(worker, &WorkerThread::setParam, &ctx, [&](const QString& name, const QVariant&) {
        if (wanted.contains(name))
            seen.insert(name);
        // The lastValueMs check makes the time stamp and the quit happen once. Later setParam
        // signals change nothing.
        if (seen.size() == wanted.size() && lastValueMs < 0) {
            lastValueMs = clock.elapsed();
            loop.quit();
        }
    });
    // Only recorded. connectMs stays -1 if the signal never comes.
    QObject::connect(worker, &WorkerThread::signal_connectIsSuccess, &ctx,
                     [&](bool) { *connectMs = clock.elapsed(); });
    // A ten-second bound on the whole sweep.
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();

    // After the request, events are processed for up to 3 s until the worker object is gone,
    // before the simulator is destroyed on return.
    emit worker->deleteObjAndNewNext();
    QElapsedTimer wait;
    wait.start();
    while (guard && wait.elapsed() < 3000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    FcSettings::setExplicitPort(QString());
    return lastValueMs;
}

// Holds the fastest of the three parser rounds: its MiB per second and its frame count.
struct ParserResult {
    double mbPerSecond = 0;
    qint64 frames = 0;
};

ParserResult parserThroughput(int mebibytes)
{
    // A telemetry mix as the controller streams it.
    QList<QByteArray> plain;
    // Nine frames with fixed payload sizes and sequence numbers 0 to 8, joined into one block.
    plain << buildFrame(MSG_HEARTBEAT, 1, 1, 0, QByteArray(9, '\x03'))
          << buildFrame(MSG_SYS_STATUS, 1, 1, 1, QByteArray(31, '\x21'))
          << buildFrame(MSG_RAW_IMU, 1, 1, 2, QByteArray(26, '\xEB'))
          << buildFrame(MSG_SCALED_IMU2, 1, 1, 3, QByteArray(22, '\x10'))
          << buildFrame(MSG_GPS_RAW_INT, 1, 1, 4, QByteArray(30, '\x07'))
          << buildFrame(MSG_RC_CHANNELS, 1, 1, 5, QByteArray(42, '\x05'))
          << buildFrame(MSG_PARAM_VALUE, 1, 1, 6, QByteArray(25, 'A'))
          << buildFrame(MSG_STATUSTEXT, 1, 1, 7, QByteArray(51, 'c'))
          << buildFrame(MSG_DRONE_INFO, 1, 1, 8, QByteArray(160, '\0'));
    LinkScrambler sc;
    QByteArray block;
    for (const QByteArray& f : plain)
        block += f;
    // The block is scrambled once and then appended whole until the wire is at least the requested
    // size, so the wire holds only whole blocks.
    sc.encrypt(block);
    QByteArray wire;
    while (wire.size() < mebibytes * 1024 * 1024)
        wire += block;
    const qint64 framesPerBlock = plain.size();

    ParserResult best;
    // Three rounds, keeping the best, to damp scheduling noise.
    for (int round = 0; round < 3; ++round) {
        FrameParser parser;
        qint64 frames = 0;
        uint32_t sink = 0;
        QElapsedTimer t;
        t.start();
        // As the worker reads: unscramble what one read brought, then parse it.
        constexpr int kRead = 4096;
        // Reads of 4096 bytes cut across frame boundaries, so the frame-count check also shows
        // whether a frame split between two reads is still found.
        for (int at = 0; at < wire.size(); at += kRead) {
            QByteArray read = wire.mid(at, kRead);
            sc.decrypt(read);
            parser.feed(reinterpret_cast<const uint8_t*>(read.constData()), size_t(read.size()),
                        [&](const LinkFrame& f) {
                            ++frames;
                            // The sum is read in the check below, which gives the callback an
                            // effect that is observed.
                            sink += f.msgId;
                            return true;
                        });
        }
        // Clamped to 1 ns, so the rate never divides by zero.
        const qint64 ns = std::max<qint64>(t.nsecsElapsed(), 1);
        // Bytes over 1048576, divided by seconds. For example, 16 MiB in 0.2 s gives 80.
        const double mbs = double(wire.size()) / (1024.0 * 1024.0) / (double(ns) / 1e9);
        // Expects 9 frames for each whole block on the wire.
        if (frames != framesPerBlock * (wire.size() / block.size()) || sink == 0xFFFFFFFFu)
            std::printf("parser lost frames: %lld\n", static_cast<long long>(frames));
        if (mbs > best.mbPerSecond) {
            best.mbPerSecond = mbs;
            best.frames = frames;
        }
    }
    return best;
}

} // namespace

int main(int argc, char** argv)
{
    // Debug output is turned off only when the user has set no logging rules.
    if (qEnvironmentVariableIsEmpty("QT_LOGGING_RULES"))
        qputenv("QT_LOGGING_RULES", "*.debug=false");
    QCoreApplication app(argc, argv);
    QTemporaryDir settingsDir;
    // Settings go to a temporary directory, so the user's own settings stay out of the runs.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());

    // Negative run counts become 0, which skips the sweep. The size is at least 1 MiB.
    const int runs = argc > 1 ? std::max(0, QByteArray(argv[1]).toInt()) : 3;
    const int mebibytes = argc > 2 ? std::max(1, QByteArray(argv[2]).toInt()) : 16;
    const int floorMs = kSweepFrames * kFramePauseMs;

    if (runs > 0)
        std::printf("read sweep against the simulated controller (%d runs)\n", runs);
    // Only runs that succeed enter times.
    QList<qint64> times;
    for (int r = 0; r < runs; ++r) {
        qint64 connectMs = -1;
        const qint64 ms = sweepOnce(&connectMs);
        if (ms < 0) {
            std::printf("run %d: not all 67 values arrived within 10 s\n", r + 1);
            continue;
        }
        times << ms;
        std::printf("run %d: last of 67 values %lld ms after port open, connect success at %lld ms\n",
                    r + 1, static_cast<long long>(ms), static_cast<long long>(connectMs));
    }
    if (!times.isEmpty()) {
        std::sort(times.begin(), times.end());
        // After sorting, the middle element is taken: index 1 of 3 runs, and the upper middle,
        // index 2, of 4 runs.
        const qint64 median = times.at(times.size() / 2);
        std::printf("sweep median: %lld ms; pacing floor: %d frames x %d ms = %d ms; overhead %lld ms\n",
                    static_cast<long long>(median), kSweepFrames, kFramePauseMs, floorMs,
                    static_cast<long long>(median - floorMs));
    }

    const ParserResult p = parserThroughput(mebibytes);
    // Converts MiB per second back to bytes per second for the core-share figure.
    const double bytesPerSecond = p.mbPerSecond * 1024.0 * 1024.0;
    std::printf("parser (unscramble + parse): %.1f MB/s over scrambled telemetry frames\n", p.mbPerSecond);
    std::printf("full 500000-baud stream (%.0f bytes/s): %.4f %% of one core\n", kFullStreamBytesPerSecond,
                100.0 * kFullStreamBytesPerSecond / bytesPerSecond);
    // Exits with 1 if any sweep run timed out. With 0 runs, the exit code is always 0.
    return times.size() == runs ? 0 : 1;
}
