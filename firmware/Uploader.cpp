/*
 * Serial bootloader client. upload() sends the update token twice, syncs with retries, erases,
 * writes the image in acknowledged PROG_MULTI frames, and compares the CRC the bootloader reports
 * with one computed here over the decrypted image. Only after that does it pause and reboot. Each
 * step returns 0 or a negative result code, and the first non-zero code ends the sequence. m_file
 * carries the current image from upload() to decryptFile(), and m_progressOffset carries image 1's
 * length into image 2's progress. SerialUploaderPort adapts the SerialPort and treats a null port
 * as closed.
 */
#include "Uploader.h"

#include "Aes256.h"
#include "FcConstants.h"
#include "FcSettings.h"
#include "FirmwareCrc.h"
#include "FirmwarePackage.h"
#include "SerialPort.h"

#include <QThread>
#include <QtDebug>

#include <cerrno>

using namespace Bootloader;

// A null port counts as closed, and writing to it returns -1.
bool SerialUploaderPort::isOpen() const { return m_port && m_port->isOpen(); }

qint64 SerialUploaderPort::write(const QByteArray& data) { return m_port ? m_port->write(data) : -1; }

QByteArray SerialUploaderPort::readExactly(int n, int timeoutMs)
{
    // The adapter waits on a monotonic clock.
    return m_port ? m_port->readExactly(n, timeoutMs) : QByteArray();
}

void SerialUploaderPort::drainInput(int timeoutMs)
{
    if (m_port)
        m_port->drainInput(timeoutMs);
}

// Negative pauses become zero.
void SerialUploaderPort::pause(int ms) { QThread::msleep(static_cast<unsigned long>(qMax(ms, 0))); }

// m_serial is declared before m_port, so it is built first and m_port can take its pointer; the
// parent argument is ignored.
Uploader::Uploader(SerialPort* port, int fctype, QObject* /*parent*/)
    : QObject(nullptr), m_serial(std::make_unique<SerialUploaderPort>(port)), m_port(m_serial.get()),
      m_fctype(fctype)
{
}

Uploader::Uploader(UploaderPort& port, int fctype, QObject* /*parent*/)
    : QObject(nullptr), m_port(&port), m_fctype(fctype)
{
}

Uploader::~Uploader() = default;

bool Uploader::portUsable() const { return m_port->isOpen(); }

int Uploader::recvByte(uint8_t* out, int timeoutMs)
{
    if (!portUsable())
        return ResultNoPort;
    // A negative timeout is clamped to zero.
    const QByteArray b = m_port->readExactly(1, qMax(timeoutMs, 0));
    // Any short read, including an empty one, is reported as a timeout.
    if (b.size() != 1)
        return ResultTimeout;
    *out = uint8_t(b[0]);
    return ResultOk;
}

int Uploader::recvBytes(uint8_t* out, int count)
{
    for (int i = 0; i < count; ++i) {
        // Each byte gets its own kDataByteMs deadline, so four bytes may wait up to four times
        // that long; bytes read before a failure stay in out.
        const int r = recvByte(out + i, kDataByteMs);
        if (r != 0)
            return r;
    }
    return ResultOk;
}

int Uploader::send(uint8_t byte)
{
    const char c = char(byte);
    return send(&c, 1);
}

int Uploader::send(const char* data, int length)
{
    if (!portUsable())
        return ResultNoPort;
    // The adapter pushes the bytes out before it returns.
    const qint64 n = m_port->write(QByteArray(data, length));
    // A partial write is reported as -EIO.
    return n == length ? 0 : -EIO;
}

int Uploader::getSync(int timeoutMs)
{
    uint8_t first = 0;
    uint8_t second = 0;
    int r = recvByte(&first, timeoutMs);
    if (r != 0)
        return r;
    r = recvByte(&second, timeoutMs);
    if (r != 0)
        return r;
    // Both bytes are always read before the pair is judged, so a wrong first byte does not leave
    // the second one unread.
    return (first == INSYNC && second == OK) ? ResultOk : ResultBadReply;
}

int Uploader::sync()
{
    if (!portUsable())
        return ResultNoPort;
    // Stale input (replies nobody read, noise): bounded in time so a line
    // that never goes quiet cannot hold the client here.
    m_port->drainInput(FcConstants::kBootloaderDrainBoundMs);
    // The results of these sends are not checked; a write that failed shows up as a failed
    // getSync.
    for (int i = 0; i < kSyncZeroBytes; ++i)
        send(uint8_t(0x00));
    send(GET_SYNC);
    send(EOC);
    return getSync(kSyncReplyMs);
}

int Uploader::erase()
{
    send(CHIP_ERASE);
    send(EOC);
    // Erasing gets its own reply deadline, kEraseReplyMs.
    return getSync(kEraseReplyMs);
}

int Uploader::getInfo(uint8_t param, uint32_t* value)
{
    send(GET_DEVICE);
    send(param);
    send(EOC);
    uint8_t b[4];
    const int r = recvBytes(b, 4);
    if (r != 0)
        return r;
    *value = uint32_t(b[0]) | (uint32_t(b[1]) << 8) | (uint32_t(b[2]) << 16) |
             (uint32_t(b[3]) << 24);
    return getSync(kSyncReplyMs);
}

int Uploader::program(QByteArray image, int target, int total)
{
    const int n = image.size();
    if (n <= 0)
        return ResultOk;
    int sent = 0;
    QByteArray frame;
    // A frame is opcode, count, data and EOC; the count fits in one byte as char(count).
    frame.reserve(kProgMultiMax + 3);
    while (sent < n) {
        // Every frame except possibly the last carries kProgMultiMax bytes; the last carries what
        // remains.
        const int count = qMin(kProgMultiMax, n - sent);
        frame.clear();
        frame.append(char(PROG_MULTI));
        frame.append(char(count));
        frame.append(image.constData() + sent, count);
        frame.append(char(EOC));
        send(frame.constData(), frame.size());
        sent += count;
        const int r = getSync(kSyncReplyMs);
        if (r != 0)
            return r;
        // Image 2 adds image 1's length, which upload() stored in m_progressOffset. With lengths
        // 600 and 400 (total 1000), 200 bytes into image 2 gives (200+600)*100/1000 = 80. A
        // non-positive total gives 100.
        const double done = (target == 1) ? double(sent) : double(sent) + m_progressOffset;
        const int percent = total > 0 ? int(done * 100.0 / total) : 100;
        emit signal_upgradeProgressChanged(percent);
    }
    return ResultOk;
}

QByteArray Uploader::decryptFile()
{
    QByteArray key = FcSettings::firmwareKey(m_fctype);
    qDebug() << "m_file.length() " << m_file.size();
    const QByteArray result = aesDecryptEcb(m_file, key);
    // The key's bytes are overwritten as soon as decryption is done.
    key.fill('\0');
    qDebug() << "file " << result.size();
    return result;
}

int Uploader::verify(int imageLength)
{
    uint32_t flashSize = 0;
    const int info = getInfo(INFO_FLASH_SIZE, &flashSize);
    // This EOC is sent after the info query whatever its result.
    send(EOC);
    if (info != 0)
        return info;
    // An implausible flash size is refused before any decryption or CRC work.
    if (flashSize > FcConstants::kBootloaderMaxFlashSize) {
        qWarning() << "flash size " << flashSize << " beyond any flash of this controller";
        return ResultFlashSizeAbsurd;
    }
    const QByteArray plain = decryptFile();
    if (imageLength > 0)
        qDebug() << "last " << ((imageLength - 1) / 4) * 4;
    // The local CRC depends on the image length and the flash size the bootloader reported.
    const uint32_t sum = fwImageCrc(plain, imageLength, flashSize);

    send(GET_CRC);
    send(EOC);
    uint8_t b[4];
    const int r = recvBytes(b, 4);
    if (r != 0)
        return r;
    const uint32_t crc = uint32_t(b[0]) | (uint32_t(b[1]) << 8) | (uint32_t(b[2]) << 16) |
                         (uint32_t(b[3]) << 24);
    qDebug() << "sum = " << sum << " crc = " << crc;
    return sum == crc ? ResultOk : ResultCrcMismatch;
}

int Uploader::reboot()
{
    // No reply is awaited, so reboot always reports success.
    send(REBOOT);
    send(EOC);
    return ResultOk;
}

int Uploader::upload(QByteArray image, int target, int total)
{
    if (!portUsable()) {
        qWarning() << "bootloader upload without an open port";
        return ResultNoPort;
    }
    const int imageLength = image.size();
    // Kept so that verify() can decrypt the same image.
    m_file = image;
    // Only image 1 sets the offset; image 2 reuses it, which holds because uploadPackage sends
    // image 1 first.
    if (target == 1)
        m_progressOffset = imageLength;

    const QByteArray token = updateToken(target);
    m_port->write(token);
    m_port->pause(kTokenPauseMs);
    m_port->write(token);
    m_port->pause(kTokenPauseMs);

    int r = 0;
    int failed = 0;
    // Up to kSyncAttempts tries. ResultNoPort stops at once because retrying cannot help;
    // otherwise r keeps the last failure's code.
    for (int attempt = 0; attempt < kSyncAttempts; ++attempt) {
        r = sync();
        if (r == 0)
            break;
        ++failed;
        if (r == ResultNoPort)
            return r;
    }
    if (r != 0)
        return r;
    qDebug() << "sync-----> " << 0 << failed;

    r = erase();
    if (r != 0)
        return r;
    qDebug() << "erase... ";

    qDebug() << "program... ";
    r = program(image, target, total);
    if (r != 0)
        return r;

    r = verify(imageLength);
    if (r != 0)
        return r;

    m_port->pause(kRebootPauseMs);
    reboot();
    return ResultOk;
}

bool Uploader::uploadPackage(const FirmwarePackage& package)
{
    // Summed as quint64 before the conversion to int.
    const int total = int(quint64(package.length1) + package.length2);
    const int r1 = upload(package.image1, 1, total);
    if (r1 != 0) {
        qDebug() << "image 1 failed " << r1;
        return false;
    }
    // Reached only when image 1 succeeded.
    const int r2 = upload(package.image2, 2, total);
    if (r2 != 0)
        qDebug() << "image 2 failed " << r2;
    return r2 == 0;
}
