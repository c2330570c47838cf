/*
 * Builds link frames and finds them again in a received byte stream. buildFrame lays out the
 * header and payload, then appends an X.25 checksum finished with the id's extra byte. FrameParser
 * keeps each received byte in a 512-byte ring addressed by absolute stream position, plus a list
 * of candidate frames ordered by start. event() moves candidates on at their length and checksum
 * bytes, settle() decides which passed candidates become frames, and accept() copies those into a
 * ready list that is reused from byte to byte.
 */
#include "LinkProtocol.h"

#include <algorithm>
#include <array>
#include <atomic>

namespace LinkProtocol {

namespace {
// Indexed directly by message id, so each of the 256 possible ids has an entry, known or not.
const uint8_t kCrcExtra[256] = {
#include "CrcExtraTable.inc"
};

std::atomic<uint8_t> g_sequence{0};

// Tables of the same checksum: accumulating byte b into crc is
// (crc >> 8) ^ T[0][(crc ^ b) & 0xFF], and T[k][i] is the effect of byte i
// followed by k zero bytes, so four bytes can be taken in one step.
using CrcTables = std::array<std::array<uint16_t, 256>, 4>;
constexpr CrcTables makeCrcTables()
{
    CrcTables t{};
    for (int i = 0; i < 256; ++i) {
        uint8_t x = uint8_t(i);
        x = uint8_t(x ^ (x << 4));
        t[0][size_t(i)] = uint16_t((uint16_t(x) << 8) ^ (uint16_t(x) << 3) ^ (x >> 4));
    }
    for (size_t k = 1; k < 4; ++k) {
        for (size_t i = 0; i < 256; ++i)
            t[k][i] = uint16_t((t[k - 1][i] >> 8) ^ t[0][t[k - 1][i] & 0xFF]);
    }
    return t;
}
constexpr CrcTables kCrc = makeCrcTables();

// After four bytes every bit of the old 16-bit crc has been shifted out, so the new crc is the XOR
// of each byte's effect followed by the zero bytes after it. The old crc enters only through the
// first two bytes, hence x. For length 6, one four-byte step runs and then two single steps; a
// length of 0 or less returns crc unchanged.
uint16_t crcTable(const uint8_t* data, int length, uint16_t crc)
{
    int i = 0;
    for (; i + 4 <= length; i += 4) {
        const uint16_t x = uint16_t(crc ^ (data[i] | (data[i + 1] << 8)));
        crc = uint16_t(kCrc[3][x & 0xFF] ^ kCrc[2][x >> 8] ^ kCrc[1][data[i + 2]] ^ kCrc[0][data[i + 3]]);
    }
    for (; i < length; ++i)
        crc = uint16_t((crc >> 8) ^ kCrc[0][(crc ^ data[i]) & 0xFF]);
    return crc;
}
} // namespace

// Gives the fixed payload size per id. The -1 for an unknown id can never equal a length byte (0
// to 255), so FrameParser::plausible treats such a candidate as not well-formed once its id has
// arrived.
int payloadLength(uint8_t msgId)
{
    switch (msgId) {
    case MSG_HEARTBEAT: return 9;
    case MSG_SYS_STATUS: return 31;
    case MSG_PARAM_REQUEST_READ: return 20;
    case MSG_PARAM_VALUE: return 25;
    case MSG_PARAM_SET: return 23;
    case MSG_GPS_RAW_INT: return 30;
    case MSG_RAW_IMU: return 26;
    case MSG_SCALED_PRESSURE: return 14;
    case MSG_RC_CHANNELS: return 42;
    case MSG_REQUEST_DATA_STREAM: return 6;
    case MSG_COMMAND_LONG: return 33;
    case MSG_SCALED_IMU2: return 22;
    case MSG_LOG_REQUEST_LIST: return 6;
    case MSG_LOG_ENTRY: return 14;
    case MSG_LOG_REQUEST_DATA: return 12;
    case MSG_LOG_DATA: return 255;
    case MSG_LOG_REQUEST_END: return 2;
    case MSG_GPS2_RAW: return 35;
    case MSG_RANGEFINDER: return 8;
    case MSG_NIMCELL_STATUS: return 28;
    case MSG_ZELRTK_STATUS: return 17;
    case MSG_FC_STAS: return 6;
    case MSG_CUSTOM_211: return 1;
    case MSG_FC_SERIAL_NUMBER: return 12;
    case MSG_UNVOID_RADAR: return 5;
    case MSG_VISION_RADAR: return 5;
    case MSG_DRONE_INFO_SET: return 160;
    case MSG_DRONE_INFO_REQUEST: return 2;
    case MSG_DRONE_INFO: return 160;
    case MSG_IMU3_RAW: return 22;
    case MSG_GPS3_RAW: return 35;
    case MSG_RTK_GPS_RAW: return 35;
    case MSG_FC_SENSOR_STATUS: return 12;
    case MSG_STATUSTEXT: return 51;
    default: return -1;
    }
}

uint16_t crcAccumulate(uint8_t b, uint16_t crc)
{
    uint8_t t = b ^ uint8_t(crc & 0xFF);
    t = uint8_t(t ^ (t << 4));
    return uint16_t((crc >> 8) ^ (uint16_t(t) << 8) ^ (uint16_t(t) << 3) ^ (t >> 4));
}

uint16_t crc16(const uint8_t* data, int length, uint16_t crc) { return crcTable(data, length, crc); }

uint8_t crcExtra(uint8_t msgId) { return kCrcExtra[msgId]; }

uint8_t nextSequence() { return g_sequence.fetch_add(1, std::memory_order_relaxed); }
uint8_t peekSequence() { return g_sequence.load(std::memory_order_relaxed); }
void resetSequenceForTests(uint8_t value) { g_sequence.store(value); }

QByteArray buildFrame(uint8_t msgId, uint8_t sysId, uint8_t compId, uint8_t seq,
                      const QByteArray& payload)
{
    // A payload longer than kMaxPayload is cut to 255 bytes, and the length byte is the actual
    // size rather than payloadLength(msgId). Example: a 9-byte heartbeat payload gives a 17-byte
    // frame with its checksum at offsets 15 and 16.
    const int n = qMin(payload.size(), kMaxPayload);
    QByteArray f(n + kFrameOverhead, '\0');
    uint8_t* p = reinterpret_cast<uint8_t*>(f.data());
    p[0] = kStartByte;
    p[1] = uint8_t(n);
    p[2] = seq;
    p[3] = sysId;
    p[4] = compId;
    p[5] = msgId;
    std::memcpy(p + kHeaderLength, payload.constData(), size_t(n));
    // The checksum skips the start byte: it covers the five header bytes after it and the payload,
    // then folds in the extra byte. It is sent low byte first.
    uint16_t crc = crc16(p + 1, 5 + n);
    crc = crcAccumulate(crcExtra(msgId), crc);
    p[kHeaderLength + n] = uint8_t(crc & 0xFF);
    p[kHeaderLength + n + 1] = uint8_t(crc >> 8);
    return f;
}

QByteArray buildFrame(uint8_t msgId, uint8_t sysId, uint8_t compId, const QByteArray& payload)
{
    return buildFrame(msgId, sysId, compId, nextSequence(), payload);
}

void putU16(QByteArray& p, int ofs, uint16_t v)
{
    p[ofs] = char(v & 0xFF);
    p[ofs + 1] = char(v >> 8);
}

void putI16(QByteArray& p, int ofs, int16_t v) { putU16(p, ofs, uint16_t(v)); }

void putU32(QByteArray& p, int ofs, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        p[ofs + i] = char((v >> (8 * i)) & 0xFF);
}

void putF32(QByteArray& p, int ofs, float v)
{
    uint32_t u;
    std::memcpy(&u, &v, 4);
    putU32(p, ofs, u);
}

// Four ready slots are allocated up front, so a byte that completes up to four frames adds no
// allocation; accept() doubles the list beyond that.
FrameParser::FrameParser()
{
    m_candidates.reserve(64);
    m_ready.resize(4);
}

void FrameParser::reset()
{
    m_pos = 0;
    m_nextEvent = kNever;
    m_nextChecksum = kNever;
    m_lengthAt = kNever;
    m_candidates.clear();
    m_readyCount = 0;
    m_readyIndex = 0;
}

// Example: a candidate started at 100 is plausible through position 104. From 105, where its id
// byte lies, it stays plausible only while its length byte equals payloadLength of that id.
bool FrameParser::plausible(const Candidate& c, uint64_t pos) const
{
    // Until its id has arrived a candidate may still be anything.
    if (pos - c.start < uint64_t(kHeaderLength - 1))
        return true;
    return payloadLength(at(c.start + 5)) == int(c.length);
}

uint16_t FrameParser::checksumOf(const Candidate& c) const
{
    // Length, sequence, system, component, id and payload, then the extra.
    uint16_t crc = 0xFFFF;
    const uint64_t first = c.start + 1;
    const uint64_t end = c.start + kHeaderLength + c.length;
    // split is the next multiple of 512 above first. Example: start 508 and length 9 give first
    // 509, end 523 and split 512, so 3 bytes are read from ring[509] and 11 from ring[0].
    const uint64_t split = (first | kRingMask) + 1; // where the ring wraps
    if (end <= split) {
        crc = crcTable(m_ring + (first & kRingMask), int(end - first), crc);
    } else {
        crc = crcTable(m_ring + (first & kRingMask), int(split - first), crc);
        crc = crcTable(m_ring, int(end - split), crc);
    }
    return crcAccumulate(crcExtra(at(c.start + 5)), crc);
}

// Runs only for a Valid candidate, so c.crc is the checksum that matched. The payload is copied in
// up to two pieces around the ring wrap, and the rest of the 257-byte payload area is zeroed.
void FrameParser::accept(const Candidate& c)
{
    if (m_readyCount == m_ready.size())
        m_ready.resize(m_ready.size() * 2);
    LinkFrame& f = m_ready[m_readyCount++];
    f.length = c.length;
    f.sequence = at(c.start + 2);
    f.systemId = at(c.start + 3);
    f.componentId = at(c.start + 4);
    f.msgId = at(c.start + 5);
    const uint64_t first = c.start + kHeaderLength;
    const int head = int(qMin<uint64_t>(c.length, kRingSize - (first & kRingMask)));
    std::memcpy(f.payload, m_ring + (first & kRingMask), size_t(head));
    std::memcpy(f.payload + head, m_ring, size_t(c.length - head));
    std::memset(f.payload + c.length, 0, sizeof(f.payload) - c.length);
    f.checksum = c.crc;
}

void FrameParser::settle(uint64_t pos)
{
    for (;;) {
        m_candidates.erase(std::remove_if(m_candidates.begin(), m_candidates.end(),
                                          [](const Candidate& c) { return c.stage == Stage::Dead; }),
                           m_candidates.end());
        auto v = std::find_if(m_candidates.begin(), m_candidates.end(),
                              [](const Candidate& c) { return c.stage == Stage::Valid; });
        if (v == m_candidates.end())
            return;
        // An earlier, open and well-formed candidate has the first claim.
        if (std::any_of(m_candidates.begin(), v, [&](const Candidate& c) { return plausible(c, pos); }))
            return;
        accept(*v);
        // Everything that started before the accepted frame's end overlaps it.
        const uint64_t end = v->start + v->length + kFrameOverhead;
        m_candidates.erase(m_candidates.begin(),
                           std::find_if(v, m_candidates.end(),
                                        [end](const Candidate& c) { return c.start >= end; }));
    }
}

// Candidates still waiting for their length byte are left out, because m_lengthAt tracks that one;
// Valid and Dead candidates wait for nothing (kNever).
uint64_t FrameParser::nextChecksumEvent() const
{
    uint64_t next = kNever;
    for (const Candidate& c : m_candidates) {
        if (c.stage != Stage::Length && c.next < next)
            next = c.next;
    }
    return next;
}

bool FrameParser::event(uint8_t b, uint64_t pos)
{
    m_readyIndex = 0;
    // The candidate opened by the byte before takes its length.
    if (pos == m_lengthAt) {
        Candidate& c = m_candidates.back();
        c.length = b;
        // Example: start 100 and length 9 put the checksum bytes at 115 and 116.
        c.next = c.start + kHeaderLength + b;
        c.stage = Stage::ChecksumLow;
        m_nextChecksum = qMin(m_nextChecksum, c.next);
        m_lengthAt = kNever;
    }
    bool decided = false; // a candidate passed or failed its checksum
    if (pos == m_nextChecksum) {
        for (Candidate& c : m_candidates) {
            if (c.next != pos)
                continue;
            if (c.stage == Stage::ChecksumLow) {
                c.crc = checksumOf(c);
                if (b == uint8_t(c.crc & 0xFF)) {
                    c.next = pos + 1;
                    c.stage = Stage::ChecksumHigh;
                } else {
                    c.next = kNever;
                    c.stage = Stage::Dead;
                    decided = true;
                }
            } else if (c.stage == Stage::ChecksumHigh) {
                c.next = kNever;
                c.stage = b == uint8_t(c.crc >> 8) ? Stage::Valid : Stage::Dead;
                decided = true;
            }
        }
    }
    // Opening after the checksum step lets one byte both close an earlier candidate and start a
    // new one. A start byte that arrived where a length was due was already taken as that length
    // above.
    if (b == kStartByte) {
        Candidate c;
        c.start = pos;
        c.next = pos + 1;
        m_candidates.push_back(c);
        m_lengthAt = pos + 1;
    }
    if (decided) {
        settle(pos);
        // The frame accepted may have taken the candidate just opened.
        if (m_lengthAt != kNever && (m_candidates.empty() || m_candidates.back().start != pos))
            m_lengthAt = kNever;
    }
    if (pos == m_nextChecksum || decided)
        m_nextChecksum = nextChecksumEvent();
    // feed() skips event() for every byte before this position that is not a start byte.
    m_nextEvent = qMin(m_nextChecksum, m_lengthAt);
    return m_readyCount > 0;
}

// Steps through the frames one byte completed; frame() reads m_ready[m_readyIndex], which event()
// resets to 0.
bool FrameParser::next()
{
    if (m_readyIndex + 1 >= m_readyCount)
        return false;
    ++m_readyIndex;
    return true;
}

} // namespace LinkProtocol
