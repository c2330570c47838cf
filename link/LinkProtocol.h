#pragma once
// Framing of the controller link: MAVLink v1 layout with start byte 0xEB,
// X.25 checksum seeded with a per-message extra, one sequence counter for
// the whole program run, and a byte-wise receive parser.

#include <QByteArray>
#include <cstdint>
#include <cstring>
#include <vector>

namespace LinkProtocol {

constexpr uint8_t kStartByte = 0xEB;
constexpr int kHeaderLength = 6;   // start, len, seq, sys, comp, msgid
constexpr int kFrameOverhead = 8;  // header + 2 checksum bytes
constexpr int kMaxPayload = 255;

// Message ids used on the link.
enum MsgId : uint8_t {
    MSG_HEARTBEAT = 0,
    MSG_SYS_STATUS = 1,
    MSG_PARAM_REQUEST_READ = 20,
    MSG_PARAM_VALUE = 22,
    MSG_PARAM_SET = 23,
    MSG_GPS_RAW_INT = 24,
    MSG_RAW_IMU = 27,
    MSG_SCALED_PRESSURE = 29,
    MSG_RC_CHANNELS = 65,
    MSG_REQUEST_DATA_STREAM = 66,
    MSG_COMMAND_LONG = 76,
    MSG_SCALED_IMU2 = 116,
    MSG_LOG_REQUEST_LIST = 117,
    MSG_LOG_ENTRY = 118,
    MSG_LOG_REQUEST_DATA = 119,
    MSG_LOG_DATA = 120,
    MSG_LOG_REQUEST_END = 122,
    MSG_GPS2_RAW = 124,
    MSG_RANGEFINDER = 173,
    MSG_NIMCELL_STATUS = 202,
    MSG_ZELRTK_STATUS = 203,
    MSG_FC_STAS = 206,
    MSG_CUSTOM_211 = 211,
    MSG_FC_SERIAL_NUMBER = 212,
    MSG_UNVOID_RADAR = 217,
    MSG_VISION_RADAR = 218,
    MSG_DRONE_INFO_SET = 219,
    MSG_DRONE_INFO_REQUEST = 220,
    MSG_DRONE_INFO = 221,
    MSG_IMU3_RAW = 233,
    MSG_GPS3_RAW = 234,
    MSG_RTK_GPS_RAW = 235,
    MSG_FC_SENSOR_STATUS = 236,
    MSG_STATUSTEXT = 253,
};

// COMMAND_LONG command numbers the link uses.
enum MavCommand : uint16_t {
    CMD_DO_MOTOR_TEST = 209,
    CMD_PREFLIGHT_CALIBRATION = 241,
    CMD_PREFLIGHT_REBOOT_SHUTDOWN = 246,
};

// Payload lengths of the messages this system builds or that the simulated
// controller sends (published layouts, and the link's own ones).
int payloadLength(uint8_t msgId);

// CRC-16/MCRF4XX (X.25) accumulation.
uint16_t crcAccumulate(uint8_t b, uint16_t crc);
uint16_t crc16(const uint8_t* data, int length, uint16_t crc = 0xFFFF);
uint8_t crcExtra(uint8_t msgId);

// One accepted frame. The payload area beyond `length` is always zero, so a
// decoder reading past a short payload reads zeros, never an earlier frame.
struct LinkFrame {
    uint8_t length = 0;
    uint8_t sequence = 0;
    uint8_t systemId = 0;
    uint8_t componentId = 0;
    uint8_t msgId = 0;
    uint8_t payload[kMaxPayload + 2] = {};
    uint16_t checksum = 0;

    // Little-endian field readers at payload offsets.
    uint8_t u8(int ofs) const { return payload[ofs]; }
    int8_t i8(int ofs) const { return static_cast<int8_t>(payload[ofs]); }
    uint16_t u16(int ofs) const { return uint16_t(payload[ofs] | (payload[ofs + 1] << 8)); }
    int16_t i16(int ofs) const { return static_cast<int16_t>(u16(ofs)); }
    uint32_t u32(int ofs) const
    {
        return uint32_t(payload[ofs]) | (uint32_t(payload[ofs + 1]) << 8) |
               (uint32_t(payload[ofs + 2]) << 16) | (uint32_t(payload[ofs + 3]) << 24);
    }
    float f32(int ofs) const
    {
        uint32_t v = u32(ofs);
        float f;
        std::memcpy(&f, &v, 4);
        return f;
    }
    QByteArray bytes(int ofs, int n) const
    {
        return QByteArray(reinterpret_cast<const char*>(payload + ofs), n);
    }
    QByteArray payloadBytes() const { return bytes(0, length); }
};

// The one transmit sequence counter of the program run: returns the current
// value and increments it atomically (255 wraps to 0).
uint8_t nextSequence();
// Test hook: the value the next frame will carry.
uint8_t peekSequence();
void resetSequenceForTests(uint8_t value = 0);

// Builds a plain (unscrambled) frame with an explicit sequence number.
QByteArray buildFrame(uint8_t msgId, uint8_t sysId, uint8_t compId, uint8_t seq,
                      const QByteArray& payload);
// Builds a plain frame carrying the next value of the program's counter.
QByteArray buildFrame(uint8_t msgId, uint8_t sysId, uint8_t compId, const QByteArray& payload);

// Little-endian payload writers.
void putU16(QByteArray& p, int ofs, uint16_t v);
void putU32(QByteArray& p, int ofs, uint32_t v);
void putF32(QByteArray& p, int ofs, float v);
void putI16(QByteArray& p, int ofs, int16_t v);

// Byte-wise receive parser over plain (unscrambled) bytes.
//
// Every start byte opens a candidate frame, also one inside another
// candidate, so a stray start byte or a corrupted length byte costs only the
// frame it touches: the frames after it are found as they complete, not after
// the false start has run its length out. A frame that passes its checksum is
// accepted unless an earlier candidate that overlaps it is still open and
// looks well-formed (its length byte is the known length of its id); it then
// waits for that one to fail, or is dropped as data of it when it passes.
//
// A candidate is looked at only at its length byte and its two checksum
// bytes; its checksum is computed then, over the bytes kept in a ring, so
// the bytes between cost a store and a comparison.
class FrameParser {
public:
    FrameParser();

    // Feeds one byte; returns true when it completed an accepted frame, which
    // is then available through frame() until the next feed. One byte may
    // complete more than one frame: next() moves to the following one.
    bool feed(uint8_t b)
    {
        const uint64_t pos = m_pos++;
        m_ring[pos & kRingMask] = b;
        m_readyCount = 0;
        if (pos < m_nextEvent && b != kStartByte)
            return false;
        return event(b, pos);
    }
    bool next();
    const LinkFrame& frame() const { return m_ready[m_readyIndex]; }
    void reset();

    // Feeds n bytes, the same as one feed() each, and hands every accepted
    // frame to onFrame(const LinkFrame&) in order; when that returns false
    // the rest of the bytes is not fed. Returns the number of bytes fed.
    template <class OnFrame>
    size_t feed(const uint8_t* data, size_t n, OnFrame&& onFrame)
    {
        const uint64_t base = m_pos; // stream position of data[0]
        size_t i = 0;
        m_readyCount = 0;
        while (i < n) {
            // Up to the next byte a candidate waits for, a byte only needs
            // keeping unless it opens a candidate.
            const uint64_t toEvent = m_nextEvent - (base + i);
            const size_t stop = toEvent < n - i ? i + size_t(toEvent) : n;
            for (; i < stop; ++i) {
                const uint8_t b = data[i];
                m_ring[(base + i) & kRingMask] = b;
                if (b == kStartByte)
                    break;
            }
            if (i == n)
                break;
            const uint8_t b = data[i];
            m_ring[(base + i) & kRingMask] = b;
            m_pos = base + i + 1;
            ++i;
            if (!event(b, base + i - 1))
                continue;
            do {
                if (!onFrame(frame())) {
                    m_readyCount = 0;
                    return i;
                }
            } while (next());
            m_readyCount = 0;
        }
        m_pos = base + n;
        return n;
    }

private:
    // Every candidate still kept started within the last longest frame (one
    // that passed and waits lies inside an open one), so the ring holds all
    // the bytes any of them still needs.
    static constexpr uint64_t kRingSize = 512;
    static constexpr uint64_t kRingMask = kRingSize - 1;
    static_assert(kRingSize >= kMaxPayload + kFrameOverhead, "ring too small");
    static constexpr uint64_t kNever = ~uint64_t(0);

    enum class Stage : uint8_t { Length, ChecksumLow, ChecksumHigh, Valid, Dead };
    struct Candidate {
        uint64_t start = 0; // stream position of its start byte
        uint64_t next = 0;  // position of the byte it waits for
        uint16_t crc = 0;
        uint8_t length = 0;
        Stage stage = Stage::Length;
    };

    bool event(uint8_t b, uint64_t pos);
    uint64_t nextChecksumEvent() const;
    void settle(uint64_t pos);
    bool plausible(const Candidate& c, uint64_t pos) const;
    uint8_t at(uint64_t pos) const { return m_ring[pos & kRingMask]; }
    uint16_t checksumOf(const Candidate& c) const;
    void accept(const Candidate& c);

    uint8_t m_ring[kRingSize] = {};
    uint64_t m_pos = 0;
    uint64_t m_nextEvent = kNever;    // the earlier of the two below
    uint64_t m_nextChecksum = kNever; // the first checksum byte any candidate waits for
    uint64_t m_lengthAt = kNever;     // the length byte of the candidate opened last
    std::vector<Candidate> m_candidates; // in order of their start
    std::vector<LinkFrame> m_ready;      // the first m_readyCount are this byte's
    size_t m_readyCount = 0;
    size_t m_readyIndex = 0;
};

} // namespace LinkProtocol
