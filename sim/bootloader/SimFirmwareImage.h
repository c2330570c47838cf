#pragma once
// Firmware packages as the maker's build would publish them: images
// encrypted with AES-256 (ECB, whole blocks) under a firmware type's key.
// Used by the tests and by the demo's firmware generator; the tool itself
// only decrypts.

#include <QByteArray>

namespace SimFirmwareImage {

// ECB encryption of whole blocks (plain.size() must be a multiple of 16).
QByteArray encryptEcb(const QByteArray& plain, const QByteArray& key);
// A firmware package of the two images, each encrypted with the key.
QByteArray package(const QByteArray& plain1, const QByteArray& plain2, const QByteArray& key);
// Repeatable pseudo-random bytes.
QByteArray randomBytes(int n, quint32 seed);

} // namespace SimFirmwareImage
