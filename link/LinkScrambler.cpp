#include "LinkScrambler.h"

#include "FcSettings.h"

#include <utility>

LinkScrambler::LinkScrambler() : LinkScrambler(FcSettings::linkKey()) {}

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
    for (char& c : data) {
        uint8_t b = uint8_t(c);
        decrypt(b);
        c = char(b);
    }
}
