#pragma once
// Layout of an input of the bootloader-client fuzz target, shared with the
// seed generator: byte 0 picks the firmware type, bytes 1 and 2 the number
// of 16-byte blocks of image 1 and image 2, and everything after them is
// what the bootloader answers, byte by byte, in the order the client reads.

#include "UploaderPort.h"

#include <QByteArray>
#include <QVector>
#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace FuzzBootloader {

constexpr size_t kHeaderBytes = 3;
constexpr int kFirmwareTypes = 11; // 0 to 10
constexpr int kMaxBlocks = 24;     // 384 bytes: three program frames

inline int firmwareType(uint8_t b) { return b % kFirmwareTypes; }
inline int imageBytes(uint8_t b) { return 16 * (b % (kMaxBlocks + 1)); }

// The images themselves are fixed by their target and length, so that a
// seed can carry the CRC the client will compute for them.
inline QByteArray image(int target, int length)
{
    QByteArray img(length, '\0');
    for (int i = 0; i < length; ++i)
        img[i] = char((i * 29 + target * 101 + (i >> 4)) & 0xFF);
    return img;
}

// A port whose bootloader answers with the given bytes, in order, and then
// with nothing at once; the client's pauses take no time. Every write is
// kept, one entry each.
class ReplyPort : public UploaderPort {
public:
    ReplyPort(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}

    bool isOpen() const override { return true; }
    qint64 write(const QByteArray& data) override
    {
        writes.append(data);
        return data.size();
    }
    QByteArray readExactly(int n, int) override
    {
        const size_t take = std::min(size_t(std::max(n, 0)), m_size - m_pos);
        const QByteArray out(reinterpret_cast<const char*>(m_data + m_pos), int(take));
        m_pos += take;
        return out;
    }
    void drainInput(int) override {}
    void pause(int) override {}

    QVector<QByteArray> writes;

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_pos = 0;
};

} // namespace FuzzBootloader
