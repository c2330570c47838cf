#pragma once
// Ed25519 detached signatures over downloaded files (firmware packages and
// the program's installer), checked against a trusted public key.

#include <QByteArray>

namespace SignatureCheck {

enum class Result { Ok, NoKey, BadKey, BadSignature };

// Checks a detached signature (64 raw bytes) over the whole of data against
// a PEM public key.
Result verify(const QByteArray& data, const QByteArray& signature, const QByteArray& publicKeyPem);

} // namespace SignatureCheck
