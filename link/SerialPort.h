#pragma once
// Thin adapter over QSerialPort with the operations the link uses:
// enumeration with port and friendly names, 8N1 without flow control,
// event-driven reads, and writes that reach the wire before returning.

#include <QList>
#include <QObject>
#include <QSerialPort>
#include <QString>

struct SerialPortEntry {
    QString portName;
    QString friendName;
};

class SerialEnumerator {
public:
    // The explicit port (FcSettings::explicitPort) when one is set, named
    // as a USB adapter; otherwise the system's serial ports.
    static QList<SerialPortEntry> getPorts();
    // The link's port among them: the first with a name whose friendly name
    // holds "USB" (case-sensitive); empty when there is none.
    static QString pickLinkPort(const QList<SerialPortEntry>& ports);
};

class SerialPort : public QObject {
    Q_OBJECT
public:
    explicit SerialPort(const QString& name, QObject* parent = nullptr);
    ~SerialPort() override;

    QString portName() const;
    // Opens with the set baud rate, 8N1 and no flow control; fails (the port
    // left closed, errorString() telling why) when any of them cannot be set.
    bool open(QIODevice::OpenMode mode = QIODevice::ReadWrite);
    void close();
    bool isOpen() const;
    bool setBaudRate(int baud); // applied at once to an open port
    int baudRate() const;
    // Why the last open() or setBaudRate() failed.
    QString errorString() const { return m_error; }

    // Test hook: every port refuses this baud rate as a device would that
    // cannot run it (0: none refused).
    static void refuseBaudRateForTests(int baud);

    // Writes the bytes and pushes them to the device before returning
    // (bounded wait). Returns the number of bytes written, or -1.
    qint64 write(const QByteArray& data);
    // Pushes out anything still queued (bounded wait); true when empty.
    bool flush(int timeoutMs = 1000);

    qint64 bytesAvailable() const;
    QByteArray readAll();
    QByteArray read(qint64 maxSize);
    // Blocking read for callers that run a synchronous protocol in their own
    // thread: waits up to timeoutMs (monotonic) for exactly n bytes; returns
    // what it got (possibly fewer on time-out).
    QByteArray readExactly(int n, int timeoutMs);
    // Discards pending input for at most timeoutMs.
    void drainInput(int timeoutMs);

    QSerialPort* device() { return &m_port; }

signals:
    void readyRead();

private:
    bool applyBaudRate(int baud);

    QSerialPort m_port;
    int m_baud = 57600;
    QString m_error;
};
