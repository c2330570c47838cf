/*
 * Finds the link's serial port and wraps a QSerialPort for it. open() sets 8N1 with the stored
 * baud rate, writes return only after the bytes have left within a time bound, and readExactly()
 * and drainInput() give synchronous reads to a protocol thread. write, close and an open port's
 * baud change all call flush(). flush() waits on Qt's buffer and then, on Unix, on the kernel
 * queue and the transmitter of a real adapter.
 */
#include "SerialPort.h"

#include "FcSettings.h"

#include <QElapsedTimer>
#include <QSerialPortInfo>
#include <QThread>
#include <atomic>

#ifdef Q_OS_UNIX
#include <sys/ioctl.h>
#include <termios.h>
#endif

namespace {
std::atomic<int> g_refusedBaud{0};

// QSerialPort::portName() drops the "/dev/" of a path.
bool isPseudoTerminal(const QString& name)
{
    return name.startsWith(QLatin1String("/dev/pts/")) || name.startsWith(QLatin1String("pts/"));
}
} // namespace

QList<SerialPortEntry> SerialEnumerator::getPorts()
{
    QList<SerialPortEntry> ports;
    const QString explicitPort = FcSettings::explicitPort();
    if (!explicitPort.isEmpty()) {
        // The explicit port's friendly name holds "USB", so pickLinkPort() chooses it.
        ports.append({explicitPort, QStringLiteral("USB serial port (%1)").arg(explicitPort)});
        return ports;
    }
    const auto infos = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo& info : infos) {
        // The friendly name falls back from description to manufacturer to the bare port name,
        // giving for example "USB Serial (ttyUSB0)" or just "ttyS0".
        QString friendly = info.description();
        if (friendly.isEmpty())
            friendly = info.manufacturer();
        friendly = friendly.isEmpty() ? info.portName()
                                      : QStringLiteral("%1 (%2)").arg(friendly, info.portName());
        ports.append({info.portName(), friendly});
    }
    return ports;
}

QString SerialEnumerator::pickLinkPort(const QList<SerialPortEntry>& ports)
{
    for (const SerialPortEntry& entry : ports) {
        if (!entry.portName.isEmpty() && entry.friendName.contains(QLatin1String("USB"), Qt::CaseSensitive))
            return entry.portName;
    }
    return QString();
}

SerialPort::SerialPort(const QString& name, QObject* parent) : QObject(parent)
{
    m_port.setPortName(name);
    // A size of 0 leaves QSerialPort's read buffer unbounded.
    m_port.setReadBufferSize(0);
    // QSerialPort's readyRead is re-emitted as this object's own signal.
    connect(&m_port, &QSerialPort::readyRead, this, &SerialPort::readyRead);
}

SerialPort::~SerialPort() { close(); }

QString SerialPort::portName() const { return m_port.portName(); }

void SerialPort::refuseBaudRateForTests(int baud) { g_refusedBaud.store(baud); }

bool SerialPort::applyBaudRate(int baud)
{
    if (baud == g_refusedBaud.load()) {
        m_error = QStringLiteral("baud rate %1 is not supported by the device").arg(baud);
        return false;
    }
    if (!m_port.setBaudRate(baud)) {
        m_error = m_port.errorString();
        return false;
    }
    return true;
}

bool SerialPort::open(QIODevice::OpenMode mode)
{
    // An open port is left as it is, and its settings are not applied again.
    if (m_port.isOpen())
        return true;
    m_error.clear();
    if (!m_port.open(mode)) {
        m_error = m_port.errorString();
        return false;
    }
    bool ok = applyBaudRate(m_baud);
    // Every setter still runs after a failure, but only the first failure's message is kept.
    const auto check = [this, &ok](bool set) {
        if (ok && !set) {
            m_error = m_port.errorString();
            ok = false;
        }
    };
    check(m_port.setDataBits(QSerialPort::Data8));
    check(m_port.setParity(QSerialPort::NoParity));
    check(m_port.setStopBits(QSerialPort::OneStop));
    check(m_port.setFlowControl(QSerialPort::NoFlowControl));
    if (!ok) {
        // A port that opened but could not be configured is closed again, so a failed open()
        // always leaves it closed.
        m_port.close();
        return false;
    }
    return true;
}

void SerialPort::close()
{
    if (!m_port.isOpen())
        return;
    flush();
    m_port.close();
}

bool SerialPort::isOpen() const { return m_port.isOpen(); }

bool SerialPort::setBaudRate(int baud)
{
    // The rate is stored even when applying it fails, so the next open() tries it again.
    m_baud = baud;
    if (!m_port.isOpen())
        return true;
    // Whatever was written at the old rate must leave first.
    flush();
    return applyBaudRate(baud);
}

int SerialPort::baudRate() const { return m_baud; }

qint64 SerialPort::write(const QByteArray& data)
{
    if (!m_port.isOpen())
        return -1;
    const qint64 n = m_port.write(data);
    if (n < 0)
        return n;
    // The flush result is not part of the return: n counts the bytes handed to QSerialPort.
    flush();
    return n;
}

bool SerialPort::flush(int timeoutMs)
{
    if (!m_port.isOpen())
        return false;
    // One timer bounds all the waiting stages together, so the whole call waits about timeoutMs at
    // most.
    QElapsedTimer timer;
    timer.start();
    while (m_port.bytesToWrite() > 0) {
        if (timer.elapsed() >= timeoutMs)
            return false;
        // QSerialPort::flush() returns false when it wrote nothing; the short sleep keeps the loop
        // from spinning.
        if (!m_port.flush())
            QThread::usleep(500);
    }
#ifdef Q_OS_UNIX
    // On a real adapter, wait until the kernel has sent its buffer too, but
    // within the same bound: a device that stops taking bytes must not hold
    // the link thread for good (tcdrain would wait without limit, so it is
    // not used). A pseudo-terminal would wait for the peer instead, so it is
    // skipped.
    const int fd = m_port.handle();
    if (!isPseudoTerminal(m_port.portName()) && fd >= 0) {
        int pending = 0;
        // A failing ioctl ends the wait as if the queue were empty.
        while (::ioctl(fd, TIOCOUTQ, &pending) == 0 && pending > 0) {
            if (timer.elapsed() >= timeoutMs)
                return false;
            QThread::usleep(500);
        }
#ifdef TIOCSERGETLSR
        // Then the adapter's own transmitter, still within the bound (a
        // driver without this request has nothing more to report).
        unsigned int lsr = 0;
        while (::ioctl(fd, TIOCSERGETLSR, &lsr) == 0 && !(lsr & TIOCSER_TEMT)) {
            if (timer.elapsed() >= timeoutMs)
                return false;
            QThread::usleep(200);
        }
#endif
    }
#endif
    return true;
}

qint64 SerialPort::bytesAvailable() const { return m_port.bytesAvailable(); }

QByteArray SerialPort::readAll() { return m_port.readAll(); }

QByteArray SerialPort::read(qint64 maxSize) { return m_port.read(maxSize); }

QByteArray SerialPort::readExactly(int n, int timeoutMs)
{
    QByteArray out;
    if (!m_port.isOpen() || n <= 0)
        return out;
    QElapsedTimer timer;
    timer.start();
    while (out.size() < n) {
        out += m_port.read(n - out.size());
        if (out.size() >= n)
            break;
        const qint64 left = timeoutMs - timer.elapsed();
        if (left <= 0)
            break;
        // Waiting in slices of at most 50 ms keeps the deadline checked. With timeoutMs 120 the
        // slices are about 50, 50 and 20.
        const int slice = int(qMin<qint64>(left, 50));
        if (!m_port.waitForReadyRead(slice) && m_port.error() != QSerialPort::NoError &&
            m_port.error() != QSerialPort::TimeoutError) {
            // A broken port answers at once; wait out the slice instead of
            // spinning until the deadline.
            QThread::msleep(static_cast<unsigned long>(slice));
        }
    }
    return out;
}

void SerialPort::drainInput(int timeoutMs)
{
    if (!m_port.isOpen())
        return;
    QElapsedTimer timer;
    timer.start();
    // Bytes already buffered are dropped at once. The loop then ends at the first 20 ms without
    // input or at the deadline, so a line that keeps sending is drained for the whole timeoutMs.
    m_port.readAll();
    while (timer.elapsed() < timeoutMs) {
        const qint64 left = timeoutMs - timer.elapsed();
        if (!m_port.waitForReadyRead(int(qMin<qint64>(left, 20))))
            break; // quiet line
        m_port.readAll();
    }
}
