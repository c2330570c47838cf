#pragma once
// Command and reply bytes of the serial bootloader (PX4 serial bootloader
// protocol), the update command texts that pick the target, and the result
// codes of the bootloader client. Shared by the client and the simulated
// bootloader.

#include <QByteArray>
#include <cstdint>

namespace Bootloader {

constexpr uint8_t GET_SYNC = 0x21;
constexpr uint8_t GET_DEVICE = 0x22;
constexpr uint8_t INFO_FLASH_SIZE = 4;
constexpr uint8_t CHIP_ERASE = 0x23;
constexpr uint8_t PROG_MULTI = 0x27;
constexpr uint8_t GET_CRC = 0x29;
constexpr uint8_t REBOOT = 0x30;
constexpr uint8_t EOC = 0x20;
constexpr uint8_t INSYNC = 0x12;
constexpr uint8_t OK = 0x10;
constexpr uint8_t FAILED = 0x11;
constexpr uint8_t INVALID = 0x13;

constexpr int kProgMultiMax = 128; // data bytes per program frame
constexpr int kSyncZeroBytes = 134;
constexpr int kSyncAttempts = 5;

// Timeouts of the exchange, in milliseconds.
constexpr int kSyncReplyMs = 1000;
constexpr int kEraseReplyMs = 30000;
constexpr int kDataByteMs = 5000;
constexpr int kTokenPauseMs = 50;
constexpr int kRebootPauseMs = 20;

// Update command text written twice before each image: target 1, and every
// other target.
inline QByteArray updateToken(int target)
{
    return target == 1 ? QByteArrayLiteral("Hx9UPDATE407:USART2")
                       : QByteArrayLiteral("Hx9UPDATE405:USART2");
}

// Result codes of the client's steps and of Uploader::upload.
enum Result : int {
    ResultOk = 0,
    ResultBadReply = -5,       // a status reply other than INSYNC, OK
    ResultCrcMismatch = -22,   // the flashed area's CRC differs
    ResultTimeout = -138,      // no byte before the receive deadline
    ResultNoPort = -19,        // no port, or the port is not open
    ResultFlashSizeAbsurd = -27, // reported flash size beyond any flash of this class
};

} // namespace Bootloader
