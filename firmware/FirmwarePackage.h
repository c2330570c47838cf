#pragma once
// A firmware package: big-endian 32-bit length L1, image 1, big-endian
// 32-bit length L2, image 2, exactly 8 + L1 + L2 bytes.

#include <QByteArray>
#include <cstdint>

struct FirmwarePackage {
    uint32_t length1 = 0; // as read; 0 when the package is too short
    uint32_t length2 = 0;
    QByteArray image1;
    QByteArray image2;
    bool wellFormed = false;

    // Splits the package. It is well formed only when it has at least 8
    // bytes, L1 does not point past its end, and L1 + L2 (computed without
    // wrap-around) equals its size less 8; otherwise the images stay empty.
    static FirmwarePackage split(const QByteArray& package);

    // Builds a package from two images (for tests and tools).
    static QByteArray join(const QByteArray& image1, const QByteArray& image2);
};
