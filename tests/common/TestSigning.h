#pragma once
// Ed25519 keys and signatures made on the fly for tests of signed downloads.

#include <QByteArray>

namespace TestSigning {

struct KeyPair {
    QByteArray publicPem;
    QByteArray privatePem;
};

KeyPair makeKey();
QByteArray sign(const QByteArray& data, const QByteArray& privatePem);

} // namespace TestSigning
