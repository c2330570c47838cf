// fcsim: serves a simulated flight controller on a pseudo-terminal until
// SIGINT or SIGTERM. Prints "PORT /dev/pts/N" once the port is ready.
#include "FcSimulator.h"
#include "SimBootloader.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <cstdio>
#include <sys/socket.h>
#include <unistd.h>

namespace {
// Socket pair for signals: the handler writes to element 0, and the event loop watches element 1.
int g_signalFds[2] = {-1, -1};

void onSignal(int)
{
    // Writes one byte with plain write, a call that may be used inside a signal handler; its
    // result is ignored.
    const char c = 1;
    const ssize_t r = ::write(g_signalFds[0], &c, 1);
    (void)r;
}
} // namespace

int main(int argc, char** argv)
{
    // Signals first: a stop request during start-up must not kill the process.
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, g_signalFds) != 0) {
        std::fprintf(stderr, "fcsim: cannot set up signal handling\n");
        return 1;
    }
    struct sigaction sa {};
    sa.sa_handler = onSignal;
    sigemptyset(&sa.sa_mask);
    // SA_RESTART resumes system calls that the signal interrupts, instead of letting them fail
    // with EINTR.
    sa.sa_flags = SA_RESTART;
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGTERM, &sa, nullptr);

    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("fcsim"));

    QCommandLineParser cli;
    cli.setApplicationDescription(QStringLiteral("Simulated flight controller on a pseudo-terminal."));
    cli.addHelpOption();
    QCommandLineOption noHeartbeat(QStringLiteral("no-heartbeat"), QStringLiteral("Send no heartbeats."));
    QCommandLineOption autopilot(QStringLiteral("autopilot"),
                                 QStringLiteral("Autopilot byte of the heartbeat (default 100)."),
                                 QStringLiteral("n"), QStringLiteral("100"));
    QCommandLineOption split(QStringLiteral("split-frames"), QStringLiteral("Write each frame in pieces."));
    QCommandLineOption garbage(QStringLiteral("garbage"), QStringLiteral("Send junk bytes between frames."));
    QCommandLineOption noTelemetry(QStringLiteral("no-telemetry"), QStringLiteral("Answer but stream nothing."));
    QCommandLineOption paced(QStringLiteral("paced"),
                             QStringLiteral("Carry bytes no faster than the line rate (rate / 10 bytes/s)."));
    QCommandLineOption turnaround(QStringLiteral("turnaround-us"),
                                  QStringLiteral("With --paced: answer each request this many microseconds late."),
                                  QStringLiteral("us"), QStringLiteral("0"));
    QCommandLineOption logsOpt(QStringLiteral("logs"),
                               QStringLiteral("Logs offered, as id:size[:time],... (content a fixed pattern)."),
                               QStringLiteral("list"));
    QCommandLineOption keyOpt(QStringLiteral("key"),
                              QStringLiteral("Link key the controller scrambles with (default: the built-in key)."),
                              QStringLiteral("key"));
    QCommandLineOption plainFields(QStringLiteral("plain-fields"),
                                   QStringLiteral("Fill the fields the tool does not read plainly (log id, count 248, "
                                                  "stored type and position, zeros) instead of varying them."));
    cli.addOptions({noHeartbeat, autopilot, split, garbage, noTelemetry, paced, turnaround, logsOpt});
    cli.addOption(keyOpt);
    cli.addOption(plainFields);
    cli.process(app);

    // Any byte arriving makes the loop quit. A byte written before exec stays in the socket, so
    // the notifier fires once the loop runs.
    QSocketNotifier signalNotifier(g_signalFds[1], QSocketNotifier::Read);
    QObject::connect(&signalNotifier, &QSocketNotifier::activated, &app, &QCoreApplication::quit);

    FcSimulator sim;
    // A firmware upgrade from the tool lands in this bootloader.
    SimBootloader bootloader;
    // The bootloader gets a 2 MiB flash before it is attached to the simulator.
    bootloader.setFlashSize(2 * 1024 * 1024);
    sim.setBootloader(&bootloader);
    bool ok = false;
    const int ap = cli.value(autopilot).toInt(&ok);
    // Rejects non-numbers and values outside one byte, before the value is narrowed to uint8_t.
    if (!ok || ap < 0 || ap > 255) {
        std::fprintf(stderr, "fcsim: --autopilot takes a number from 0 to 255\n");
        return 2;
    }
    sim.setAutopilot(uint8_t(ap));
    if (cli.isSet(keyOpt)) {
        const QByteArray key = cli.value(keyOpt).toLatin1();
        // An empty key and keys longer than 255 characters are rejected; the key text is taken as
        // Latin-1 bytes.
        if (key.isEmpty() || key.size() > 255) {
            std::fprintf(stderr, "fcsim: --key takes 1 to 255 characters\n");
            return 2;
        }
        sim.setLinkKey(key);
    }
    sim.setHeartbeatEnabled(!cli.isSet(noHeartbeat));
    sim.setSplitFrames(cli.isSet(split));
    sim.setGarbageBetweenFrames(cli.isSet(garbage));
    sim.setTelemetryEnabled(!cli.isSet(noTelemetry));
    sim.setVariedUnreadFields(!cli.isSet(plainFields));
    const int turnaroundUs = cli.value(turnaround).toInt(&ok);
    // Allows up to one second of delay; the value matters only together with --paced.
    if (!ok || turnaroundUs < 0 || turnaroundUs > 1000000) {
        std::fprintf(stderr, "fcsim: --turnaround-us takes a number from 0 to 1000000\n");
        return 2;
    }
    sim.setLinePaced(cli.isSet(paced), turnaroundUs);
    if (cli.isSet(logsOpt)) {
        QList<SimLog> logs;
        // For example, "3:1024,7:2048:1600000000" offers log 3 of 1024 bytes at the default time
        // and log 7 of 2048 bytes at time 1600000000. Empty items between commas are skipped.
        const QStringList items = cli.value(logsOpt).split(QLatin1Char(','), Qt::SkipEmptyParts);
        for (const QString& item : items) {
            const QStringList f = item.split(QLatin1Char(':'));
            bool okId = false, okSize = false, okTime = true;
            const uint id = f.value(0).toUInt(&okId);
            const qulonglong size = f.value(1).toULongLong(&okSize);
            const uint time = f.size() > 2 ? f.at(2).toUInt(&okTime) : 1577836800u;
            // Each item needs two or three fields; an id above 65535, a size above 256 MiB or an
            // unparsable time stops the program with code 2.
            if (f.size() < 2 || f.size() > 3 || !okId || id > 0xFFFF || !okSize ||
                size > 256ull * 1024 * 1024 || !okTime) {
                std::fprintf(stderr, "fcsim: --logs takes id:size[:time],... (id up to 65535, size up to 256 MiB)\n");
                return 2;
            }
            logs.append(FcSimulator::patternLog(uint16_t(id), uint32_t(size), time));
        }
        sim.setLogs(logs);
    }
    if (!sim.start()) {
        std::fprintf(stderr, "fcsim: cannot open a pseudo-terminal\n");
        return 1;
    }
    // Printed only after start succeeds, so a reader can open the port at once; the flush matters
    // when stdout is a pipe.
    std::printf("PORT %s\n", qPrintable(sim.portPath()));
    std::fflush(stdout);

    const int rc = app.exec();
    // The simulator is stopped after the event loop returns, whether that was from a signal or
    // from quit.
    sim.stop();
    return rc;
}
