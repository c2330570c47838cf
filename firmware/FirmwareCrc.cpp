/*
 * Computes the bootloader's image CRC-32 from a table built at compile time. fwCrc32 folds any
 * buffer into a running value. fwImageCrc feeds it the image bytes, then zero bytes past the
 * buffer's end, then 0xFF filler up to the flash size.
 */
#include "FirmwareCrc.h"

#include <array>

namespace {

constexpr std::array<uint32_t, 256> makeTable()
{
    std::array<uint32_t, 256> t{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t c = i;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? (0xEDB88320u ^ (c >> 1)) : (c >> 1);
        t[i] = c;
    }
    return t;
}

constexpr std::array<uint32_t, 256> kTable = makeTable();

inline uint32_t step(uint32_t crc, uint8_t b)
{
    return kTable[(crc ^ b) & 0xFF] ^ (crc >> 8);
}

} // namespace

uint32_t fwCrc32(uint32_t crc, const uint8_t* data, qint64 length)
{
    for (qint64 i = 0; i < length; ++i)
        crc = step(crc, data[i]);
    return crc;
}

uint32_t fwImageCrc(const QByteArray& plain, qint64 imageLength, uint32_t flashSize)
{
    uint32_t crc = 0;
    // have is clamped to both the buffer and a non-negative length, so a negative imageLength
    // reads nothing. For example, a 10-byte buffer with imageLength 16 takes 10 bytes here and 6
    // zero bytes below.
    const qint64 have = qMin<qint64>(plain.size(), qMax<qint64>(imageLength, 0));
    crc = fwCrc32(crc, reinterpret_cast<const uint8_t*>(plain.constData()), have);
    for (qint64 i = have; i < imageLength; ++i)
        crc = step(crc, 0);
    // 64-bit count: the fill always ends, whatever the flash size.
    for (qint64 count = qMax<qint64>(imageLength, 0); count < qint64(flashSize); count += 4)
        for (int k = 0; k < 4; ++k)
            crc = step(crc, 0xFF);
    return crc;
}
