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

// ---------------------------------------------------------------------------
// Flight-log transfer: chunk layout, the frame that ends a download, and the
// bounds of the list and of the download.
// ---------------------------------------------------------------------------

#include <QByteArray>

namespace FcConstants {

// Data bytes carried by one LOG_DATA chunk (payload: ofs u32, id u16,
// count u8, then the data).
constexpr int kLogChunkData = 248;
constexpr int kLogChunkDataOffset = 7;

// The first frame of the return from the log rate: LOG_REQUEST_END
// (message 122, target system 1, component 1). The controller stops sending
// log data on it; the two rate commands for 57600 follow.
inline QByteArray logDownloadEndPayload() { return QByteArray("\x01\x01", 2); }

// A list request with no entry for this long ends as failed; so does one
// that stops before it has delivered as many entries as it announced.
constexpr int kLogListSilenceMs = 2000;
// Wait for the first chunk after a data request.
constexpr int kLogFirstChunkMs = 1500;
// A pause in the chunk stream this long ends a pass; missing ranges are then
// asked for again.
constexpr int kLogGapMs = 300;
// Requests in a row that bring no new byte before the download is given up.
constexpr int kLogRetryLimit = 3;
// After a failed download: while no heartbeat arrives at the link rate, the
// return to it is sent again at the log rate this often, a few times (the
// controller may have missed it on a pulled cable).
constexpr int kLogRecoverPeriodMs = 1200;
constexpr int kLogRecoverAttempts = 4;
// Largest log the tool takes (a log this size takes about 1.5 h at the log
// rate); a bigger announced size is refused before anything is switched.
constexpr uint32_t kLogMaxBytes = 256u * 1024u * 1024u;

// Why a list request or a download ended without a result.
enum LogFailure : int {
    LogListNoAnswer = 1,      // no entry at all
    LogListIncomplete = 2,    // fewer entries than announced
    LogDownloadNoAnswer = 3,  // not one chunk of the log
    LogDownloadIncomplete = 4, // ranges still missing after the retries
    LogDownloadLinkLost = 5,  // the port went away during the download
    LogDownloadTooLarge = 6,  // size beyond kLogMaxBytes
};

} // namespace FcConstants

// ---------------------------------------------------------------------------
// Firmware upgrade: bootloader entry frames, decryption key defaults and the
// bounds of the bootloader exchange.
// ---------------------------------------------------------------------------

#include "LinkProtocol.h"
#include "LinkScrambler.h"


namespace FcConstants {

// Largest flash area a bootloader of this controller class may report; a
// larger value is taken for a fault of the bootloader (the biggest parts of
// the family have 2 MiB).
constexpr uint32_t kBootloaderMaxFlashSize = 16u * 1024u * 1024u;
// Longest time spent discarding stale input before a sync attempt.
constexpr int kBootloaderDrainBoundMs = 250;

// Group of preparatory frames a firmware type uses: 0..7 for frames A..H,
// -1 for none (type 3 and values outside 0..10).
inline int bootloaderEntryGroup(int fctype)
{
    switch (fctype) {
    case 0: return 0;          // A
    case 1: case 4: return 1;  // B
    case 2: return 2;          // C
    case 5: return 3;          // D
    case 6: return 4;          // E
    case 7: return 5;          // F
    case 8: case 10: return 6; // G
    case 9: return 7;          // H
    default: return -1;
    }
}

// What the controller's firmware reads in a bootloader request: a
// COMMAND_LONG PREFLIGHT_REBOOT_SHUTDOWN (246) to system 1, component 1,
// with param1 = 3 (reboot into the bootloader) and param2 = the frame group
// of the firmware type (0..7), or -1 for "whatever the firmware".
constexpr float kBootloaderRebootParam = 3.0f;
constexpr float kBootloaderAnyFirmware = -1.0f;

// Plain (unscrambled) 41-byte bootloader request for a frame group (0..7) or
// for any firmware (kBootloaderAnyFirmware), from system 1, component 1,
// with the given sequence number.
inline QByteArray bootloaderRequestPlainFrame(float group, uint8_t sequence)
{
    QByteArray payload(33, '\0');
    LinkProtocol::putF32(payload, 0, kBootloaderRebootParam); // param1
    LinkProtocol::putF32(payload, 4, group);                  // param2
    LinkProtocol::putU16(payload, 28, LinkProtocol::CMD_PREFLIGHT_REBOOT_SHUTDOWN);
    payload[30] = 1; // target system
    payload[31] = 1; // target component
    payload[32] = 0; // confirmation
    return LinkProtocol::buildFrame(LinkProtocol::MSG_COMMAND_LONG, 1, 1, sequence, payload);
}

// The 41-byte preparatory frame of a firmware type, exactly as it goes on the
// wire (written raw, not through the frame writer): the bootloader request of
// the type's frame group, sequence 0, scrambled with the key the link uses
// (the caller's scrambler). Empty for types without a frame.
inline QByteArray bootloaderEntryFrame(int fctype, const LinkScrambler& scrambler)
{
    const int g = bootloaderEntryGroup(fctype);
    if (g < 0)
        return QByteArray();
    QByteArray frame = bootloaderRequestPlainFrame(float(g), 0);
    scrambler.encrypt(frame);
    return frame;
}

// The two 41-byte preparatory frames that the upgrade dialog's thread
// writes at the link's rate before it reopens the port at the bootloader's
// rate, the same for every firmware type (the dialog does not know what the
// controller runs): the bootloader request for any firmware, the first with
// sequence 0, the second (sequence 1) the same request again for a
// controller that missed the first while its port was waking up; scrambled
// with the caller's scrambler (the link key in use). `index` is 0 or 1;
// anything else gives an empty array.
inline QByteArray upgradePrepFrame(int index, const LinkScrambler& scrambler)
{
    if (index != 0 && index != 1)
        return QByteArray();
    QByteArray frame = bootloaderRequestPlainFrame(kBootloaderAnyFirmware, uint8_t(index));
    scrambler.encrypt(frame);
    return frame;
}
// Pause between the two preparatory frames, and after reopening the port at
// the bootloader's rate.
constexpr int kUpgradePrepPauseMs = 500;
constexpr int kUpgradeReopenPauseMs = 100;

// Default firmware decryption keys (settings "firmware/keyType1" for type 1
// and "firmware/keyOther" for every other type). Each is put together byte by
// byte when it is needed; callers wipe the copy after use.
inline uint8_t defaultFirmwareKeyByte(bool type1, int i)
{
    if (type1) {
        switch (i) {
        case 0: return 0xB4;
        case 1: return 0xCE;
        case 2: return 0xCF;
        case 3: return 0xE7;
        case 4: return 0xB4;
        case 5: return 0x03;
        case 6: return 0x91;
        case 7: return 0x9C;
        case 8: return 0x6B;
        case 9: return 0x54;
        case 10: return 0x7D;
        case 11: return 0xB2;
        case 12: return 0xF1;
        case 13: return 0x2C;
        case 14: return 0x28;
        case 15: return 0xE7;
        case 16: return 0x3E;
        case 17: return 0x45;
        case 18: return 0xA5;
        case 19: return 0x35;
        case 20: return 0xF3;
        case 21: return 0x6B;
        case 22: return 0xEE;
        case 23: return 0x3B;
        case 24: return 0x18;
        case 25: return 0x6B;
        case 26: return 0xD9;
        case 27: return 0x74;
        case 28: return 0x2F;
        case 29: return 0xB9;
        case 30: return 0xD2;
        case 31: return 0xF3;
        default: return 0;
        }
    }
    switch (i) {
    case 0: return 0x49;
    case 1: return 0x54;
    case 2: return 0x4B;
    case 3: return 0x87;
    case 4: return 0xC6;
    case 5: return 0xCC;
    case 6: return 0x58;
    case 7: return 0x8D;
    case 8: return 0xB9;
    case 9: return 0xDE;
    case 10: return 0x02;
    case 11: return 0x59;
    case 12: return 0xF1;
    case 13: return 0x6B;
    case 14: return 0x2D;
    case 15: return 0x00;
    case 16: return 0xCD;
    case 17: return 0x34;
    case 18: return 0xDD;
    case 19: return 0xEC;
    case 20: return 0xF8;
    case 21: return 0x98;
    case 22: return 0x58;
    case 23: return 0x06;
    case 24: return 0xF7;
    case 25: return 0xFD;
    case 26: return 0x06;
    case 27: return 0xEF;
    case 28: return 0x77;
    case 29: return 0x29;
    case 30: return 0x8D;
    case 31: return 0xD9;
    default: return 0;
    }
}

inline QByteArray defaultFirmwareKey(int fctype)
{
    QByteArray key(32, '\0');
    for (int i = 0; i < 32; ++i)
        key[i] = char(defaultFirmwareKeyByte(fctype == 1, i));
    return key;
}

} // namespace FcConstants

// ---------------------------------------------------------------------------
// Self-update: bounds of the downloads from the software server.
// ---------------------------------------------------------------------------
namespace FcConstants {

// Largest installer the self-update accepts (the published one is about
// 10 MB); a larger download is cut off and refused.
constexpr qint64 kMaxInstallerBytes = 256ll * 1024 * 1024;

} // namespace FcConstants

// ---------------------------------------------------------------------------
// Every request to the firmware, registration and software servers.
// ---------------------------------------------------------------------------
namespace FcConstants {

// Largest text reply (version notes, registration answer, program version,
// change log); the transfer is aborted past it.
constexpr qint64 kMaxTextReplyBytes = 64 * 1024;
// A request that makes no progress this long fails (the registration has a
// shorter bound of its own).
constexpr int kRequestStallTimeoutMs = 30000;

} // namespace FcConstants

// ---------------------------------------------------------------------------
// Parameter file, read sweep and registration: values of this tool's own.
// ---------------------------------------------------------------------------
namespace FcConstants {

// Value encoding of the parameter file: encoded = value * kXmlScale +
// kXmlOffset, written with five decimals. The offset has an exact float form,
// so the text written for 0 reads back as exactly 0.
constexpr double kXmlScale = 1.75;
constexpr double kXmlOffset = 318.25;
// The value an encoded number stands for, in double precision: rounded once
// to a float it gives back exactly the float the text was written from.
constexpr double xmlDecoded(double encoded) { return (encoded - kXmlOffset) / kXmlScale; }
// Largest parameter file an import reads (a complete file is about 3 KiB).
constexpr qint64 kParamXmlMaxBytes = 256 * 1024;

// Read sweep: a name still unanswered this long after the sweep (or after
// the previous second ask) is asked for again, at most kSweepRetryRounds times.
constexpr int kSweepRetryDelayMs = 2500;
constexpr int kSweepRetryRounds = 2;

// Longest wait for the registration server's answer.
constexpr int kRegistrationTimeoutMs = 10000;

} // namespace FcConstants
