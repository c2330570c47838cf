#include "PtyBootloaderPeer.h"

#include "FcConstants.h"
#include "SimBootloaderHandler.h"

#include <cerrno>
#include <chrono>
#include <thread>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

PtyBootloaderPeer::PtyBootloaderPeer(SimBootloaderHandler* handler, int fctype)
    : m_handler(handler), m_fctype(fctype)
{
}

PtyBootloaderPeer::~PtyBootloaderPeer() { stop(); }

namespace {
int64_t monoNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
// Waits until t on the monotonic clock. Waits as short as the line times of
// a frame (a few ms) are spun through: a sleeping thread wakes a few hundred
// microseconds late on a loaded machine, which would stretch every exchange.
void sleepUntilNs(int64_t t)
{
    constexpr int64_t kSpinNs = 4000000;
    const int64_t wait = t - monoNs();
    if (wait > kSpinNs)
        std::this_thread::sleep_for(std::chrono::nanoseconds(wait - kSpinNs));
    while (monoNs() < t)
        std::this_thread::yield();
}
// Line time of n bytes at the bootloader's rate (8N1).
int64_t lineNs(int64_t n) { return n * 10 * 1000000000LL / FcConstants::kBootloaderBaud; }
constexpr int kPaceSlice = 64;

void writeAll(int fd, const char* p, int64_t left)
{
    while (left > 0) {
        const ssize_t n = ::write(fd, p, size_t(left));
        if (n < 0) {
            if (errno == EINTR || errno == EAGAIN) {
                ::usleep(100);
                continue;
            }
            return;
        }
        p += n;
        left -= n;
    }
}
} // namespace

void PtyBootloaderPeer::setLinePaced(bool on, int turnaroundUs)
{
    m_paced = on;
    m_turnaroundUs = turnaroundUs > 0 ? turnaroundUs : 0;
}

bool PtyBootloaderPeer::start()
{
    m_master = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (m_master < 0 || ::grantpt(m_master) != 0 || ::unlockpt(m_master) != 0)
        return false;
    m_slavePath = QString::fromLocal8Bit(::ptsname(m_master));
    // Held open so the master never sees a hang-up while the tool reopens.
    m_slave = ::open(::ptsname(m_master), O_RDWR | O_NOCTTY);
    if (m_slave < 0)
        return false;
    termios t{};
    ::tcgetattr(m_slave, &t);
    ::cfmakeraw(&t);
    ::tcsetattr(m_slave, TCSANOW, &t);
    const int master = m_master;
    m_handler->enter(
        m_fctype,
        [this, master](const QByteArray& bytes) {
            if (!m_paced) {
                writeAll(master, bytes.constData(), bytes.size());
                return;
            }
            // Called in the peer's thread: each slice leaves once the line
            // would have carried it.
            for (int pos = 0; pos < bytes.size(); pos += kPaceSlice) {
                const int len = qMin(kPaceSlice, bytes.size() - pos);
                const int64_t done = qMax(m_txLineFreeNs, monoNs()) + lineNs(len);
                sleepUntilNs(done);
                writeAll(master, bytes.constData() + pos, len);
                m_txLineFreeNs = done;
            }
        },
        [this] {
            termios t{};
            ::tcgetattr(m_slave, &t);
            return cfgetospeed(&t) == B460800 ? FcConstants::kBootloaderBaud : 0;
        });
    m_running = true;
    m_thread = std::thread([this] { run(); });
    return true;
}

void PtyBootloaderPeer::run()
{
#ifdef PR_SET_TIMERSLACK
    if (m_paced)
        ::prctl(PR_SET_TIMERSLACK, 1UL, 0, 0, 0); // wake when asked, not up to 50 us later
#endif
    char buf[4096];
    int64_t rxLineFree = 0;
    while (m_running) {
        pollfd p{m_master, POLLIN, 0};
        if (::poll(&p, 1, 10) <= 0 || !(p.revents & POLLIN))
            continue;
        const ssize_t n = ::read(m_master, buf, sizeof buf);
        if (n <= 0)
            continue;
        termios t{};
        ::tcgetattr(m_slave, &t);
        const bool matches = cfgetospeed(&t) == B460800;
        if (m_paced) {
            // The last byte arrives a line time after the first; the answer
            // comes a turnaround after that.
            rxLineFree = qMax(rxLineFree, monoNs()) + lineNs(n);
            sleepUntilNs(rxLineFree + int64_t(m_turnaroundUs) * 1000);
        }
        m_handler->onBytes(QByteArray(buf, int(n)), matches);
    }
}

void PtyBootloaderPeer::stop()
{
    m_running = false;
    if (m_thread.joinable())
        m_thread.join();
    if (m_slave >= 0)
        ::close(m_slave);
    if (m_master >= 0)
        ::close(m_master);
    m_slave = m_master = -1;
}
