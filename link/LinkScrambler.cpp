/*
 * Derives a single key byte from the link key and scrambles or unscrambles bytes and buffers with
 * it. decrypt undoes encrypt byte by byte: rotate back, then XOR.
 */
#include "LinkScrambler.h"

#include "FcSettings.h"

#include <cstring>
#include <utility>

LinkScrambler::LinkScrambler() : LinkScrambler(FcSettings::linkKey()) {}

// The length is clamped to 65535 because deriveKeyByte takes a 16-bit length.
LinkScrambler::LinkScrambler(const QByteArray& key)
{
    m_keyByte = deriveKeyByte(reinterpret_cast<const uint8_t*>(key.constData()),
                              uint16_t(qMin(key.size(), 0xFFFF)));
}

uint8_t LinkScrambler::deriveKeyByte(const uint8_t* key, uint16_t length)
{
    uint8_t s[256];
    for (int i = 0; i < 256; ++i)
        s[i] = uint8_t(i);
    // An empty key skips the mixing and avoids a modulo by zero.
    if (length > 0) {
        uint8_t j = 0;
        for (int i = 0; i < 256; ++i) {
            j = uint8_t(j + s[i] + key[i % length]);
            std::swap(s[i], s[j]);
        }
    }
    // First output step of the keystream, with fresh indices.
    const uint8_t i = 1;
    const uint8_t j = s[1];
    std::swap(s[i], s[j]);
    return s[uint8_t(s[i] + s[j])];
}

void LinkScrambler::encrypt(QByteArray& data) const
{
    for (char& c : data) {
        uint8_t b = uint8_t(c);
        encrypt(b);
        c = char(b);
    }
}

void LinkScrambler::decrypt(QByteArray& data) const
{
    // Eight bytes a step: each byte rotated right by 3 within itself, then
    // the key byte in every lane.
    auto* p = reinterpret_cast<uint8_t*>(data.data());
    const int n = data.size();
    const uint64_t key = 0x0101010101010101ull * m_keyByte;
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        uint64_t x;
        std::memcpy(&x, p + i, 8);
        // Per lane, the masks 0x1F and 0xE0 drop bits that crossed into a neighbouring byte, so
        // the result equals decrypt(uint8_t&) on each byte. Example: 0x08 becomes 0x01 before the
        // XOR.
        x = (((x >> 3) & 0x1F1F1F1F1F1F1F1Full) | ((x << 5) & 0xE0E0E0E0E0E0E0E0ull)) ^ key;
        std::memcpy(p + i, &x, 8);
    }
    for (; i < n; ++i)
        decrypt(p[i]);
}
