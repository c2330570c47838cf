#pragma once
// CRC-32 of a flashed image as the bootloader client and the bootloader
// compute it: the reflected IEEE 802.3 table (polynomial 0xEDB88320), start
// value 0 and no final inversion.

#include <QByteArray>
#include <cstdint>

uint32_t fwCrc32(uint32_t crc, const uint8_t* data, qint64 length);
inline uint32_t fwCrc32(uint32_t crc, const QByteArray& data)
{
    return fwCrc32(crc, reinterpret_cast<const uint8_t*>(data.constData()), data.size());
}

// CRC of the first imageLength bytes of plain (bytes at or beyond its end
// count as 0), followed by 0xFF bytes in 4-byte steps while fewer than
// flashSize bytes have been taken.
uint32_t fwImageCrc(const QByteArray& plain, qint64 imageLength, uint32_t flashSize);
