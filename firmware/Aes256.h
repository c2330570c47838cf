#pragma once
// AES-256 decryption of whole firmware images: ECB, block after block, no
// padding, done by OpenSSL's cipher. Only the decryption direction is part
// of the tool.

#include <QByteArray>

constexpr int kAesKeyBytes = 32;
constexpr int kAesBlockBytes = 16;

// Decrypts every whole 16-byte block of data with a 32-byte key. A trailing
// partial block cannot be decrypted and is left out of the result (the
// firmware images are whole blocks). An empty result for a key that is not
// 32 bytes long, or when the cipher cannot be run.
QByteArray aesDecryptEcb(const QByteArray& data, const QByteArray& key);
