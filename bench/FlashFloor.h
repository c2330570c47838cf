#pragma once
// What the flash benchmarks share: the test images and the line-time floor
// of flashing them through the bootloader protocol at its rate.

#include <QByteArray>
#include <QRandomGenerator>

#include "BootloaderProtocol.h"
#include "FcConstants.h"

namespace {

constexpr int kImageBytes = 512 * 1024;
constexpr uint32_t kFlashBytes = 1024 * 1024;

inline QByteArray randomImage(int n, quint32 seed)
{
    // Any whole blocks are valid ciphertext; the check only needs the
    // bootloader and the client to decrypt them alike.
    QRandomGenerator gen(seed);
    QByteArray b(n, '\0');
    for (int i = 0; i < n; i += 4) {
        const quint32 v = gen.generate();
        for (int k = 0; k < 4 && i + k < n; ++k)
            b[i + k] = char(v >> (8 * k));
    }
    return b;
}

// Bytes on the line for one image, both directions, as the exchange
// carries them (every reply is waited for, so the two directions add up).
inline qint64 lineBytes(int imageBytes)
{
    using namespace Bootloader;
    const int frames = (imageBytes + kProgMultiMax - 1) / kProgMultiMax;
    qint64 toBl = 2 * updateToken(1).size();      // update command text, twice
    toBl += kSyncZeroBytes + 2;                   // sync
    toBl += 2;                                    // erase
    toBl += imageBytes + 3LL * frames;            // program frames
    toBl += 3 + 1 + 2 + 2;                        // device info, lone EOC, CRC, reboot
    qint64 fromBl = 2 + 2 + 2LL * frames;         // sync, erase, program replies
    fromBl += 4 + 2 + 4 + 2 + 2;                  // device info, CRC, reboot replies
    return toBl + fromBl;
}

// The floor of flashing both images: their bytes at the bootloader's rate
// (8N1) plus the client's fixed pauses, in ms.
inline double flashFloorMs(int image1Bytes, int image2Bytes)
{
    using namespace Bootloader;
    const qint64 bytes = lineBytes(image1Bytes) + lineBytes(image2Bytes);
    return bytes * 10.0 * 1000.0 / FcConstants::kBootloaderBaud + 2.0 * (2 * kTokenPauseMs + kRebootPauseMs);
}

} // namespace
