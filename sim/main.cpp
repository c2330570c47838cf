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
int g_signalFds[2] = {-1, -1};

void onSignal(int)
{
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
    cli.addOptions({noHeartbeat, autopilot, split, garbage, noTelemetry});
    cli.process(app);

    QSocketNotifier signalNotifier(g_signalFds[1], QSocketNotifier::Read);
    QObject::connect(&signalNotifier, &QSocketNotifier::activated, &app, &QCoreApplication::quit);

    FcSimulator sim;
    // A firmware upgrade from the tool lands in this bootloader.
    SimBootloader bootloader;
    bootloader.setFlashSize(2 * 1024 * 1024);
    sim.setBootloader(&bootloader);
    bool ok = false;
    const int ap = cli.value(autopilot).toInt(&ok);
    if (!ok || ap < 0 || ap > 255) {
        std::fprintf(stderr, "fcsim: --autopilot takes a number from 0 to 255\n");
        return 2;
    }
    sim.setAutopilot(uint8_t(ap));
    sim.setHeartbeatEnabled(!cli.isSet(noHeartbeat));
    sim.setSplitFrames(cli.isSet(split));
    sim.setGarbageBetweenFrames(cli.isSet(garbage));
    sim.setTelemetryEnabled(!cli.isSet(noTelemetry));
    if (!sim.start()) {
        std::fprintf(stderr, "fcsim: cannot open a pseudo-terminal\n");
        return 1;
    }
    std::printf("PORT %s\n", qPrintable(sim.portPath()));
    std::fflush(stdout);

    const int rc = app.exec();
    sim.stop();
    return rc;
}
