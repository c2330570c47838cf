#pragma once
// Serves a bootloader handler on the master side of a pseudo-terminal pair,
// so that a port opened on the slave side talks to it directly, without the
// simulated controller in between.

#include <QByteArray>
#include <QString>
#include <atomic>
#include <thread>

class SimBootloaderHandler;

// The master side of a pty pair fed to a bootloader handler. The handler is
// entered at start(); bytes are delivered with lineRateMatches telling
// whether the port runs at the bootloader's rate.
class PtyBootloaderPeer {
public:
    PtyBootloaderPeer(SimBootloaderHandler* handler, int fctype);
    ~PtyBootloaderPeer();
    bool start();
    void stop();
    QString slavePath() const { return m_slavePath; }

private:
    void run();

    SimBootloaderHandler* m_handler;
    int m_fctype;
    int m_master = -1;
    int m_slave = -1;
    QString m_slavePath;
    std::atomic<bool> m_running{false};
    std::thread m_thread;
};
