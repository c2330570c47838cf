#pragma once
#include <QByteArray>
#include <cstdint>

// The link's byte scrambler: XOR with a key byte, then a 3-bit left rotation.
// The key byte is the first RC4 output byte of the link key.
class LinkScrambler {
public:
    // Derives the key byte from the link key held in the settings.
    LinkScrambler();
    explicit LinkScrambler(const QByteArray& key);

    static uint8_t deriveKeyByte(const uint8_t* key, uint16_t length);

    void encrypt(uint8_t& b) const
    {
        const uint8_t x = b ^ m_keyByte;
        b = uint8_t((x << 3) | (x >> 5));
    }
    void decrypt(uint8_t& b) const
    {
        const uint8_t x = uint8_t((b >> 3) | (b << 5));
        b = x ^ m_keyByte;
    }
    void encrypt(QByteArray& data) const;
    void decrypt(QByteArray& data) const;

private:
    uint8_t m_keyByte = 0;
};
