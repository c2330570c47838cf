#pragma once
// Line-rate helpers for the simulated controller's pseudo-terminal.

namespace SimTermios {

// The output rate set on the tty behind fd (termios2 aware, so custom rates
// set with BOTHER are read too); 0 when it cannot be read.
int lineRate(int fd);

// Puts the tty behind fd into raw 8N1 mode without flow control at the
// given rate; false on failure.
bool makeRaw(int fd, int baud);

// Discards what was written to the master end and not yet read by the
// slave's user.
void discardToSlave(int masterFd);

} // namespace SimTermios
