#pragma once
// What the bootloader client needs of its port: write, wait for reply bytes
// within a deadline, drop stale input, and pause between steps. The program
// always runs the client on its serial adapter (SerialUploaderPort); another
// implementation can answer from elsewhere, for example from prepared bytes
// that run out at once instead of after the client's real deadlines.

#include <QByteArray>

class SerialPort;

class UploaderPort {
public:
    virtual ~UploaderPort() = default;

    virtual bool isOpen() const = 0;
    // Writes the bytes and pushes them out before returning; the number of
    // bytes taken, or -1.
    virtual qint64 write(const QByteArray& data) = 0;
    // Waits up to timeoutMs for exactly n bytes; returns what arrived
    // (fewer when the deadline passed first).
    virtual QByteArray readExactly(int n, int timeoutMs) = 0;
    // Discards pending input, for at most timeoutMs.
    virtual void drainInput(int timeoutMs) = 0;
    // The client's fixed pause between two steps.
    virtual void pause(int ms) = 0;
};

// The serial adapter, with real deadlines and real pauses.
class SerialUploaderPort : public UploaderPort {
public:
    explicit SerialUploaderPort(SerialPort* port) : m_port(port) {}

    bool isOpen() const override;
    qint64 write(const QByteArray& data) override;
    QByteArray readExactly(int n, int timeoutMs) override;
    void drainInput(int timeoutMs) override;
    void pause(int ms) override;

private:
    SerialPort* m_port = nullptr;
};
