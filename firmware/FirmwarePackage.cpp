/*
 * Reads and writes the two-image firmware package. split checks both big-endian length fields
 * against the package size before copying either image, and join writes the same layout back.
 * Lengths are always written and read high byte first.
 */
#include "FirmwarePackage.h"

namespace {
// Precondition: four bytes must exist at ofs, because no bound is checked here.
uint32_t readBe32(const QByteArray& data, qint64 ofs)
{
    const auto* p = reinterpret_cast<const uint8_t*>(data.constData()) + ofs;
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

void appendBe32(QByteArray& out, uint32_t v)
{
    out.append(char(v >> 24));
    out.append(char(v >> 16));
    out.append(char(v >> 8));
    out.append(char(v));
}
} // namespace

FirmwarePackage FirmwarePackage::split(const QByteArray& package)
{
    FirmwarePackage p;
    const qint64 size = package.size();
    if (size < 8)
        return p;
    const qint64 total = size - 8;
    p.length1 = readBe32(package, 0);
    if (qint64(p.length1) > total)
        return p;
    // The check above keeps this field inside the buffer: L1 <= size - 8 puts it at offset 4 + L1,
    // at most size - 4.
    p.length2 = readBe32(package, 4 + qint64(p.length1));
    // 64-bit sum: lengths that only add up by 32-bit wrap-around are refused.
    if (qint64(p.length1) + qint64(p.length2) != total)
        return p;
    // Both lengths now fit in the package, so each mid copies exactly L1 and L2 bytes.
    p.image1 = package.mid(4, int(p.length1));
    p.image2 = package.mid(8 + int(p.length1), int(p.length2));
    p.wellFormed = true;
    return p;
}

QByteArray FirmwarePackage::join(const QByteArray& image1, const QByteArray& image2)
{
    QByteArray out;
    out.reserve(8 + image1.size() + image2.size());
    appendBe32(out, uint32_t(image1.size()));
    out.append(image1);
    appendBe32(out, uint32_t(image2.size()));
    out.append(image2);
    return out;
}
