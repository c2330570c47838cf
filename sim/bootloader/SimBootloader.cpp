/*
 * Runs a byte-driven bootloader state machine over both flash areas, guarded by one mutex. onBytes
 * feeds each byte through handleByte and idleByte, which gather a command and its arguments.
 * commandComplete then logs the command, lets answerOrFault apply the configured misbehaviour, and
 * carries the command out on the flash, address and pending ciphertext of the current target.
 * Replies are gathered into a buffer and sent only after the mutex is released. program decrypts
 * only whole AES blocks and keeps the rest pending until GET_CRC settles it.
 */
#include "SimBootloader.h"

#include "Aes256.h"
#include "BootloaderProtocol.h"
#include "FcConstants.h"
#include "FirmwareCrc.h"

#include <QElapsedTimer>
#include <QMutexLocker>
#include <QThread>

using namespace Bootloader;

namespace {
// Little-endian: 0x12345678 is appended as 78 56 34 12.
void putLe32(QByteArray& out, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.append(char((v >> (8 * i)) & 0xFF));
}
} // namespace

SimBootloader::SimBootloader()
    : m_keyType1(FcConstants::defaultFirmwareKey(1)), m_keyOther(FcConstants::defaultFirmwareKey(0))
{
    // Fills both flash areas with kNotErased; until this runs, they are empty arrays.
    setFlashSize(m_flashSize);
}

// Takes effect at the next enter(), which copies the chosen key into m_key.
void SimBootloader::setFirmwareKeys(const QByteArray& type1, const QByteArray& other)
{
    QMutexLocker lock(&m_mutex);
    m_keyType1 = type1;
    m_keyOther = other;
}

SimBootloader::~SimBootloader()
{
    // Overwrites the key bytes before the arrays are freed.
    m_key.fill('\0');
    m_keyType1.fill('\0');
    m_keyOther.fill('\0');
}

// Picks the key from m_keyType if it is set, otherwise from fctype; type 1 uses m_keyType1 and
// every other type uses m_keyOther. Resets the parser and the target to 1, but keeps the flashes,
// addresses, pending bytes, counters and command list. The pty rate callback is ignored.
void SimBootloader::enter(int fctype, std::function<void(const QByteArray&)> send,
                          std::function<int()> /*ptyBaud*/)
{
    QMutexLocker lock(&m_mutex);
    const int keyType = m_keyType >= 0 ? m_keyType : fctype;
    const QByteArray key = keyType == 1 ? m_keyType1 : m_keyOther;
    m_send = std::move(send);
    m_fctype = fctype;
    ++m_enterCount;
    m_key = key;
    m_state = State::Idle;
    m_target = 1;
}

void SimBootloader::onBytes(const QByteArray& data, bool lineRateMatches)
{
    QByteArray out;
    std::function<void(const QByteArray&)> send;
    {
        QMutexLocker lock(&m_mutex);
        if (!lineRateMatches) {
            // A UART at another rate sees noise: nothing of it is a command.
            m_wrongRateBytes += data.size();
            // The whole chunk is dropped, together with any command half parsed. Lost token bytes
            // are not counted as stray.
            m_state = State::Idle;
            m_tokenBuf.clear();
            return;
        }
        for (char c : data)
            handleByte(uint8_t(c), out);
        // send is copied so that it can be called after the lock is released; a line-paced sender
        // may sleep, and it must not hold up observers while it does.
        send = m_send;
    }
    if (!out.isEmpty() && send)
        send(out);
}

void SimBootloader::handleByte(uint8_t b, QByteArray& out)
{
    switch (m_state) {
    case State::Idle:
        idleByte(b);
        return;
    case State::Token: {
        const QByteArray t1 = updateToken(1);
        const QByteArray t2 = updateToken(2);
        m_tokenBuf.append(char(b));
        // While the buffer is still a prefix of either text, the state stays Token and more bytes
        // are awaited.
        const bool p1 = t1.startsWith(m_tokenBuf);
        const bool p2 = t2.startsWith(m_tokenBuf);
        if (m_tokenBuf == t1 || m_tokenBuf == t2) {
            // When both texts match, t1 is checked first and wins.
            m_target = (m_tokenBuf == t1) ? 1 : 2;
            m_commands << (m_target == 1 ? QStringLiteral("token407") : QStringLiteral("token405"));
            m_tokenBuf.clear();
            m_state = State::Idle;
        } else if (!p1 && !p2) {
            // Not an update command text: the bytes taken so far were noise,
            // the last one is looked at afresh.
            m_strayBytes += m_tokenBuf.size() - 1;
            // Example: a buffer of three bytes that fits neither text counts two stray bytes. The
            // third byte goes back through idleByte.
            m_tokenBuf.clear();
            m_state = State::Idle;
            idleByte(b);
        }
        return;
    }
    case State::DeviceParam:
        m_param = b;
        m_state = State::ExpectEoc;
        return;
    case State::ProgCount:
        m_progCount = b;
        m_progData.clear();
        // A count of zero skips the data and waits for EOC directly.
        m_state = m_progCount > 0 ? State::ProgData : State::ExpectEoc;
        return;
    case State::ProgData:
        m_progData.append(char(b));
        if (m_progData.size() >= m_progCount)
            m_state = State::ExpectEoc;
        return;
    case State::ExpectEoc:
        // Any byte other than EOC aborts the command. bad() then re-reads that byte as a possible
        // command start.
        if (b != EOC) {
            bad(b, out);
            return;
        }
        m_state = State::Idle;
        commandComplete(out);
        return;
    }
}

// Only bytes that start a command, a lone EOC, a sync zero, or the first byte of updateToken(1)
// change state or the log; every other byte is counted as stray.
void SimBootloader::idleByte(uint8_t b)
{
    switch (b) {
    case GET_SYNC:
    case CHIP_ERASE:
    case GET_CRC:
    case REBOOT:
        m_cmd = b;
        m_state = State::ExpectEoc;
        return;
    case GET_DEVICE:
        m_cmd = b;
        m_state = State::DeviceParam;
        return;
    case PROG_MULTI:
        m_cmd = b;
        m_state = State::ProgCount;
        return;
    case EOC:
        m_commands << QStringLiteral("eoc");
        return;
    case 0x00:
        ++m_zeroBytes;
        return;
    default:
        if (b == uint8_t(updateToken(1).at(0))) {
            m_tokenBuf = QByteArray(1, char(b));
            m_state = State::Token;
            return;
        }
        ++m_strayBytes;
        return;
    }
}

void SimBootloader::bad(uint8_t b, QByteArray& out)
{
    // Logs the aborted command byte as two hex digits, e.g. 0x0b gives "bad 0b". In silent mode
    // not even INVALID is sent.
    m_commands << QStringLiteral("bad %1").arg(int(m_cmd), 2, 16, QLatin1Char('0'));
    m_state = State::Idle;
    if (!m_silent) {
        out.append(char(INSYNC));
        out.append(char(INVALID));
    }
    // The byte that broke the command may start the next one.
    idleByte(b);
}

bool SimBootloader::answerOrFault(uint8_t cmd, QByteArray& out)
{
    // The occurrence is counted before any fault is checked, so ignored and failed commands also
    // count. Once m_silent is set it stays set, and every later command of any kind goes
    // unanswered. Example: with setSilentFrom(GET_CRC, 2), the first CRC is answered and nothing
    // after the second CRC is.
    const int occurrence = ++m_occurrence[cmd];
    if (m_silentOccurrence > 0 && cmd == m_silentCmd && occurrence >= m_silentOccurrence)
        m_silent = true;
    if (m_silent)
        return false;
    if (cmd == GET_SYNC && m_ignoreSync > 0) {
        --m_ignoreSync;
        return false;
    }
    // A negative count fails forever without being decremented; a positive one counts down to 0,
    // after which the command runs normally.
    if (m_failTimes != 0 && cmd == m_failCmd) {
        if (m_failTimes > 0)
            --m_failTimes;
        out.append(char(INSYNC));
        out.append(char(m_failReply));
        return false;
    }
    return true;
}

void SimBootloader::commandComplete(QByteArray& out)
{
    const uint8_t cmd = m_cmd;
    switch (cmd) {
    case GET_SYNC:
        m_commands << QStringLiteral("sync");
        break;
    case GET_DEVICE:
        m_commands << QStringLiteral("device %1").arg(int(m_param));
        break;
    case CHIP_ERASE:
        m_commands << QStringLiteral("erase");
        break;
    case PROG_MULTI:
        m_commands << QStringLiteral("prog %1").arg(m_progCount);
        break;
    case GET_CRC:
        m_commands << QStringLiteral("crc");
        break;
    case REBOOT:
        m_commands << QStringLiteral("reboot");
        break;
    default:
        // Not reached for bytes that idleByte accepted as commands.
        return;
    }
    if (!answerOrFault(cmd, out))
        return;

    switch (cmd) {
    case GET_SYNC:
        break;
    case GET_DEVICE: {
        uint32_t value = 0;
        switch (m_param) {
        case 1: value = 5; break;  // bootloader revision
        case 2: value = 9; break;  // board id
        case 3: value = 0; break;  // board revision
        case INFO_FLASH_SIZE:
            value = m_reportedFlashSize ? m_reportedFlashSize : m_flashSize;
            break;
        // An unknown parameter gets INSYNC INVALID with no value bytes.
        default:
            out.append(char(INSYNC));
            out.append(char(INVALID));
            return;
        }
        putLe32(out, value);
        break;
    }
    case CHIP_ERASE:
        // Only the current target's area is erased; its address returns to 0 and pending
        // ciphertext is dropped.
        targetFlash().fill(char(0xFF));
        targetAddress() = 0;
        targetPending().clear();
        break;
    case PROG_MULTI:
        // The address already counts the pending bytes, and 64 bits keep the sum from overflowing.
        // Example: address 65520 plus 32 bytes exceeds 65536, so the reply is FAILED and nothing
        // is stored.
        if (qint64(targetAddress()) + m_progData.size() > qint64(m_flashSize)) {
            out.append(char(INSYNC));
            out.append(char(FAILED));
            return;
        }
        program(m_progData);
        break;
    case GET_CRC: {
        settlePartialBlock();
        uint32_t crc = flashCrc(targetFlash());
        // Flips the lowest bit, so the reported value never equals the real CRC.
        if (m_wrongCrc)
            crc ^= 0x00000001u;
        putLe32(out, crc);
        break;
    }
    case REBOOT:
        break;
    }
    // Every command carried out ends with INSYNC OK, after any value bytes.
    out.append(char(INSYNC));
    out.append(char(OK));
}

void SimBootloader::program(const QByteArray& cipher)
{
    QByteArray& pending = targetPending();
    QByteArray& flash = targetFlash();
    int& address = targetAddress();
    // Bytes already taken but not yet decrypted start at plainStart.
    const int plainStart = address - pending.size();
    pending.append(cipher);
    address += cipher.size();
    // With 16-byte AES blocks: 5 bytes pending at address 100 (plainStart 95), then 40 more
    // arrive. pending becomes 45 and address becomes 140. 32 bytes decrypt into flash 95–126, and
    // 13 stay pending from 127.
    const int whole = (pending.size() / kAesBlockBytes) * kAesBlockBytes;
    if (whole > 0) {
        const QByteArray plain = aesDecryptEcb(pending.left(whole), m_key);
        flash.replace(plainStart, plain.size(), plain);
        pending.remove(0, whole);
    }
}

void SimBootloader::settlePartialBlock()
{
    // A trailing part of a block cannot be decrypted; it reads as zeros.
    QByteArray& pending = targetPending();
    if (pending.isEmpty())
        return;
    // The address is not moved, so bytes programmed later start a fresh block right after the
    // zeros.
    const int start = targetAddress() - pending.size();
    targetFlash().replace(start, pending.size(), QByteArray(pending.size(), '\0'));
    pending.clear();
}

// Target 1 maps to index 0; any other value maps to index 1.
QByteArray& SimBootloader::targetFlash() { return m_flash[m_target == 1 ? 0 : 1]; }
int& SimBootloader::targetAddress() { return m_address[m_target == 1 ? 0 : 1]; }
QByteArray& SimBootloader::targetPending() { return m_pending[m_target == 1 ? 0 : 1]; }

// CRC seeded with 0 over the whole area, including bytes never programmed.
uint32_t SimBootloader::flashCrc(const QByteArray& flash) { return fwCrc32(0, flash); }

// Also resets each target's address and pending bytes. The parser state and the command log are
// kept.
void SimBootloader::setFlashSize(uint32_t bytes)
{
    QMutexLocker lock(&m_mutex);
    m_flashSize = bytes;
    for (int i = 0; i < 2; ++i) {
        m_flash[i] = QByteArray(int(bytes), kNotErased);
        m_address[i] = 0;
        m_pending[i].clear();
    }
}

uint32_t SimBootloader::flashSize() const
{
    QMutexLocker lock(&m_mutex);
    return m_flashSize;
}

void SimBootloader::setKeyType(int fctype)
{
    QMutexLocker lock(&m_mutex);
    m_keyType = fctype;
}

void SimBootloader::setIgnoreSync(int n)
{
    QMutexLocker lock(&m_mutex);
    m_ignoreSync = n;
}

void SimBootloader::setFailCommand(uint8_t command, uint8_t reply, int times)
{
    QMutexLocker lock(&m_mutex);
    m_failCmd = command;
    m_failReply = reply;
    m_failTimes = times;
}

// An occurrence of 0 or less disables this. Occurrences before the call count too, because
// m_occurrence is never reset.
void SimBootloader::setSilentFrom(uint8_t command, int occurrence)
{
    QMutexLocker lock(&m_mutex);
    m_silentCmd = command;
    m_silentOccurrence = occurrence;
}

void SimBootloader::setWrongCrc(bool on)
{
    QMutexLocker lock(&m_mutex);
    m_wrongCrc = on;
}

void SimBootloader::setReportedFlashSize(uint32_t bytes)
{
    QMutexLocker lock(&m_mutex);
    m_reportedFlashSize = bytes;
}

bool SimBootloader::entered() const
{
    QMutexLocker lock(&m_mutex);
    return m_enterCount > 0;
}

int SimBootloader::enteredType() const
{
    QMutexLocker lock(&m_mutex);
    return m_fctype;
}

int SimBootloader::enterCount() const
{
    QMutexLocker lock(&m_mutex);
    return m_enterCount;
}

QStringList SimBootloader::commands() const
{
    QMutexLocker lock(&m_mutex);
    return m_commands;
}

void SimBootloader::clearCommands()
{
    QMutexLocker lock(&m_mutex);
    m_commands.clear();
}

// A copy; pending ciphertext is not settled, so its range still shows the earlier content.
QByteArray SimBootloader::flash(int target) const
{
    QMutexLocker lock(&m_mutex);
    return m_flash[target == 1 ? 0 : 1];
}

int SimBootloader::currentTarget() const
{
    QMutexLocker lock(&m_mutex);
    return m_target;
}

int SimBootloader::zeroBytes() const
{
    QMutexLocker lock(&m_mutex);
    return m_zeroBytes;
}

int SimBootloader::strayBytes() const
{
    QMutexLocker lock(&m_mutex);
    return m_strayBytes;
}

int SimBootloader::wrongRateBytes() const
{
    QMutexLocker lock(&m_mutex);
    return m_wrongRateBytes;
}

// The predicate is checked before the timeout, so a timeout of 0 still checks once. It then polls
// every 5 ms on a fresh copy of the list, without holding the mutex.
bool SimBootloader::waitFor(std::function<bool(const QStringList&)> pred, int timeoutMs) const
{
    QElapsedTimer timer;
    timer.start();
    for (;;) {
        if (pred(commands()))
            return true;
        if (timer.elapsed() >= timeoutMs)
            return false;
        QThread::msleep(5);
    }
}
