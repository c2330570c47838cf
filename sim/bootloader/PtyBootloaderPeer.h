#pragma once
// Serves a bootloader handler on the master side of a pseudo-terminal pair,
// so that a port opened on the slave side talks to it directly, without the
// simulated controller in between.

#include <QByteArray>
#include <QString>
#include <atomic>
#include <cstdint>
#include <thread>

class SimBootloaderHandler;

// The master side of a pty pair fed to a bootloader handler. The handler is
// entered at start(); bytes are delivered with lineRateMatches telling
// whether the port runs at the bootloader's rate.
class PtyBootloaderPeer {
public:
    PtyBootloaderPeer(SimBootloaderHandler* handler, int fctype);
    ~PtyBootloaderPeer();
    // Line-paced mode (set before start): bytes travel each way no faster
    // than the bootloader's rate carries them (rate / 10 bytes per second),
    // and every batch of received bytes is answered a fixed turnaround later.
    void setLinePaced(bool on, int turnaroundUs = 0);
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
    bool m_paced = false;
    int m_turnaroundUs = 0;
    int64_t m_txLineFreeNs = 0; // used in the peer's thread only
    std::thread m_thread;
};
