#pragma once
// Values of this link that the controller's firmware shares with the tool.
// The tool reads the keys through FcSettings (these are only defaults); the
// simulated controller uses the same values.

#include <QByteArray>
#include <cstdint>

namespace FcConstants {

// Default of the 10-character link key (setting "link/key").
inline QByteArray defaultLinkKey() { return QByteArrayLiteral("kQzRmTw7Vb"); }

// Default one-byte XOR constant of downloaded log data (setting "link/logConstant").
constexpr uint8_t kDefaultLogConstant = 0x5A;

// Link baud rates.
constexpr int kLinkBaud = 57600;
constexpr int kLogBaud = 500000;
constexpr int kBootloaderBaud = 460800;

} // namespace FcConstants
