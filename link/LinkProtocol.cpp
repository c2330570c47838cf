#include "LinkProtocol.h"

#include <algorithm>
#include <atomic>

namespace LinkProtocol {

namespace {
const uint8_t kCrcExtra[256] = {
#include "CrcExtraTable.inc"
};

std::atomic<uint8_t> g_sequence{0};
} // namespace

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

uint16_t crc16(const uint8_t* data, int length, uint16_t crc)
{
    for (int i = 0; i < length; ++i)
        crc = crcAccumulate(data[i], crc);
    return crc;
}

uint8_t crcExtra(uint8_t msgId) { return kCrcExtra[msgId]; }

uint8_t nextSequence() { return g_sequence.fetch_add(1, std::memory_order_relaxed); }
uint8_t peekSequence() { return g_sequence.load(std::memory_order_relaxed); }
void resetSequenceForTests(uint8_t value) { g_sequence.store(value); }

QByteArray buildFrame(uint8_t msgId, uint8_t sysId, uint8_t compId, uint8_t seq,
                      const QByteArray& payload)
{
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

void FrameParser::reset()
{
    m_window.clear();
    m_base = 0;
    m_candidates.clear();
    m_ready.clear();
    m_readyIndex = 0;
}

bool FrameParser::Candidate::plausible() const
{
    return got < kHeaderLength || payloadLength(msgId) == int(length);
}

void FrameParser::step(Candidate& c, uint8_t b)
{
    const int k = c.got++; // offset of b in the candidate frame
    if (k == 1) {
        c.length = b;
        c.crc = crcAccumulate(b, 0xFFFF);
    } else if (k < kHeaderLength) {
        c.crc = crcAccumulate(b, c.crc);
        if (k == kHeaderLength - 1)
            c.msgId = b;
    } else if (k < kHeaderLength + c.length) {
        c.crc = crcAccumulate(b, c.crc);
    } else if (k == kHeaderLength + c.length) {
        if (b != uint8_t(c.crc & 0xFF))
            c.dead = true;
    } else if (b != uint8_t(c.crc >> 8)) {
        c.dead = true;
    } else {
        c.valid = true;
    }
    // The extra closes the checksum once the payload is in.
    if (!c.dead && k == kHeaderLength - 1 + c.length)
        c.crc = crcAccumulate(crcExtra(c.msgId), c.crc);
}

LinkFrame FrameParser::frameAt(const Candidate& c) const
{
    LinkFrame f;
    const uint8_t* p = m_window.data() + (c.start - m_base);
    f.length = p[1];
    f.sequence = p[2];
    f.systemId = p[3];
    f.componentId = p[4];
    f.msgId = p[5];
    std::memcpy(f.payload, p + kHeaderLength, f.length);
    f.checksum = c.crc;
    return f;
}

void FrameParser::settle()
{
    for (;;) {
        m_candidates.erase(std::remove_if(m_candidates.begin(), m_candidates.end(),
                                          [](const Candidate& c) { return c.dead; }),
                           m_candidates.end());
        auto v = std::find_if(m_candidates.begin(), m_candidates.end(),
                              [](const Candidate& c) { return c.valid; });
        if (v == m_candidates.end())
            return;
        // An earlier, open and well-formed candidate has the first claim.
        if (std::any_of(m_candidates.begin(), v, [](const Candidate& c) { return c.plausible(); }))
            return;
        m_ready.push_back(frameAt(*v));
        // Everything that started before the accepted frame's end overlaps it.
        const qint64 end = v->start + v->length + kFrameOverhead;
        m_candidates.erase(m_candidates.begin(),
                           std::find_if(m_candidates.begin(), m_candidates.end(),
                                        [end](const Candidate& c) { return c.start >= end; }));
    }
}

bool FrameParser::feed(uint8_t b)
{
    m_ready.clear();
    m_readyIndex = 0;
    const qint64 pos = m_base + qint64(m_window.size());
    m_window.push_back(b);
    for (Candidate& c : m_candidates) {
        if (!c.valid)
            step(c, b);
    }
    if (b == kStartByte) {
        Candidate c;
        c.start = pos;
        m_candidates.push_back(c);
    }
    settle();
    // Keep only the bytes the open candidates still need.
    if (m_candidates.empty()) {
        m_window.clear();
        m_base = pos + 1;
    } else if (m_candidates.front().start - m_base > 1024) {
        const qint64 drop = m_candidates.front().start - m_base;
        m_window.erase(m_window.begin(), m_window.begin() + drop);
        m_base += drop;
    }
    return !m_ready.empty();
}

bool FrameParser::next()
{
    if (m_readyIndex + 1 >= m_ready.size())
        return false;
    ++m_readyIndex;
    return true;
}

} // namespace LinkProtocol
