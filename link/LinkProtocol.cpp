#include "LinkProtocol.h"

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
    m_state = Idle;
    m_crc = 0xFFFF;
    m_index = 0;
}

void FrameParser::restartOn(uint8_t b)
{
    if (b == kStartByte) {
        m_state = GotStart;
        m_crc = 0xFFFF;
    } else {
        m_state = Idle;
    }
}

bool FrameParser::feed(uint8_t b)
{
    switch (m_state) {
    case Idle:
        if (b == kStartByte) {
            m_state = GotStart;
            m_crc = 0xFFFF;
        }
        return false;
    case GotStart:
        // A new frame starts: clear the payload area so that fields past a
        // short payload read as zero.
        std::memset(m_frame.payload, 0, sizeof(m_frame.payload));
        m_frame.length = b;
        m_index = 0;
        m_crc = crcAccumulate(b, 0xFFFF);
        m_state = GotLength;
        return false;
    case GotLength:
        m_frame.sequence = b;
        m_crc = crcAccumulate(b, m_crc);
        m_state = GotSeq;
        return false;
    case GotSeq:
        m_frame.systemId = b;
        m_crc = crcAccumulate(b, m_crc);
        m_state = GotSys;
        return false;
    case GotSys:
        m_frame.componentId = b;
        m_crc = crcAccumulate(b, m_crc);
        m_state = GotComp;
        return false;
    case GotComp:
        m_frame.msgId = b;
        m_crc = crcAccumulate(b, m_crc);
        m_state = m_frame.length == 0 ? GotPayload : GotMsgId;
        if (m_state == GotPayload)
            m_crc = crcAccumulate(crcExtra(m_frame.msgId), m_crc);
        return false;
    case GotMsgId:
        m_frame.payload[m_index++] = b;
        m_crc = crcAccumulate(b, m_crc);
        if (m_index >= m_frame.length) {
            m_crc = crcAccumulate(crcExtra(m_frame.msgId), m_crc);
            m_state = GotPayload;
        }
        return false;
    case GotPayload:
        if (b == uint8_t(m_crc & 0xFF)) {
            m_state = GotCrc1;
        } else {
            restartOn(b);
        }
        return false;
    case GotCrc1:
        if (b == uint8_t(m_crc >> 8)) {
            m_frame.checksum = m_crc;
            m_state = Idle;
            return true;
        }
        restartOn(b);
        return false;
    }
    return false;
}

} // namespace LinkProtocol
