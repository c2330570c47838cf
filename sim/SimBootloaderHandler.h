#pragma once
// Hook through which the simulated controller hands its port to a simulated
// bootloader once it has received a bootloader entry frame.

#include <QByteArray>
#include <functional>

class SimBootloaderHandler {
public:
    virtual ~SimBootloaderHandler() = default;
    // Called once when the controller enters its bootloader; fctype is the
    // firmware type whose entry frame was received. `send` writes raw bytes
    // to the tool (no framing, no scrambling); `ptyBaud` reads the tool's
    // current line rate.
    virtual void enter(int fctype, std::function<void(const QByteArray&)> send,
                       std::function<int()> ptyBaud) = 0;
    // Raw bytes from the tool, in order, while in bootloader mode. Bytes sent
    // while the tool's line rate differs from the bootloader's rate are
    // delivered with lineRateMatches = false (a real UART would see garbage).
    virtual void onBytes(const QByteArray& data, bool lineRateMatches) = 0;
};
