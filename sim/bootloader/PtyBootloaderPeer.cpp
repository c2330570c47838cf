#include "PtyBootloaderPeer.h"

#include "FcConstants.h"
#include "SimBootloaderHandler.h"

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

PtyBootloaderPeer::PtyBootloaderPeer(SimBootloaderHandler* handler, int fctype)
    : m_handler(handler), m_fctype(fctype)
{
}

PtyBootloaderPeer::~PtyBootloaderPeer() { stop(); }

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
        [master](const QByteArray& bytes) {
            const char* p = bytes.constData();
            qint64 left = bytes.size();
            while (left > 0) {
                const ssize_t n = ::write(master, p, size_t(left));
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
    char buf[4096];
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
