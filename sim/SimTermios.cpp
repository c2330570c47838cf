// Kept in its own file: the kernel's termios2 definitions clash with the C
// library's <termios.h>.
#include "SimTermios.h"

#include <asm/ioctls.h>
#include <asm/termbits.h>

// Declared here by hand rather than taken from a C library header, so that this file includes only
// the kernel's termios definitions.
extern "C" int ioctl(int fd, unsigned long request, ...);

namespace SimTermios {

namespace {

// Pairs a kernel Bxxx speed code with its rate in bits per second.
struct RateCode {
    unsigned code;
    int rate;
};

// Read in both directions: codeFor maps rate to code, and lineRate maps code to rate.
const RateCode kRates[] = {
    {B0, 0},           {B50, 50},         {B75, 75},         {B110, 110},
    {B134, 134},       {B150, 150},       {B200, 200},       {B300, 300},
    {B600, 600},       {B1200, 1200},     {B1800, 1800},     {B2400, 2400},
    {B4800, 4800},     {B9600, 9600},     {B19200, 19200},   {B38400, 38400},
    {B57600, 57600},   {B115200, 115200}, {B230400, 230400}, {B460800, 460800},
    {B500000, 500000}, {B576000, 576000}, {B921600, 921600}, {B1000000, 1000000},
    {B1152000, 1152000}, {B1500000, 1500000}, {B2000000, 2000000},
};

// Linear search by rate, e.g. 115200 gives B115200; a rate not in the table, such as 250000, gives
// BOTHER, which makes the kernel use the numeric speeds instead.
unsigned codeFor(int baud)
{
    for (const RateCode& r : kRates)
        if (r.rate == baud)
            return r.code;
    return BOTHER;
}

} // namespace

int lineRate(int fd)
{
    struct termios2 t {};
    if (ioctl(fd, TCGETS2, &t) != 0)
        return 0;
    // CBAUD masks the output speed code; with BOTHER the rate is in c_ospeed itself.
    const unsigned code = t.c_cflag & CBAUD;
    if (code == BOTHER)
        return int(t.c_ospeed);
    for (const RateCode& r : kRates)
        if (r.code == code)
            return r.rate;
    return int(t.c_ospeed);
}

bool makeRaw(int fd, int baud)
{
    struct termios2 t {};
    if (ioctl(fd, TCGETS2, &t) != 0)
        return false;
    // cfmakeraw's settings
    t.c_iflag &= ~(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON | IXOFF | IXANY);
    t.c_oflag &= ~OPOST;
    t.c_lflag &= ~(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
    // Both the output code and its input copy shifted by IBSHIFT are cleared, so the old codes
    // cannot be ORed into the new ones.
    t.c_cflag &= ~(CSIZE | PARENB | CSTOPB | CRTSCTS | CBAUD | (CBAUD << IBSHIFT));
    t.c_cflag |= CS8 | CREAD | CLOCAL;
    const unsigned code = codeFor(baud);
    // The same code goes into the output and input fields; with BOTHER the kernel reads the
    // numeric speeds set below.
    t.c_cflag |= code | (code << IBSHIFT);
    t.c_ispeed = unsigned(baud);
    t.c_ospeed = unsigned(baud);
    // A read blocks until at least one byte is there, with no inter-byte timer.
    t.c_cc[VMIN] = 1;
    t.c_cc[VTIME] = 0;
    return ioctl(fd, TCSETS2, &t) == 0;
}

void discardToSlave(int masterFd)
{
    // On a pty master an output flush empties the slave's input.
    ioctl(masterFd, TCFLSH, TCOFLUSH);
}

} // namespace SimTermios
