#pragma once
// Ed25519 keys and signatures made on the fly for tests of signed downloads.

#include <QByteArray>

namespace TestSigning {

struct KeyPair {
    QByteArray publicPem;
    QByteArray privatePem;
};

KeyPair makeKey();
// A signature over exactly these bytes.
QByteArray sign(const QByteArray& data, const QByteArray& privatePem);
// Signatures as the publisher makes them: over the header that names what
// the file is for ("fcconfig-signature-v1", then "package <path>" or
// "installer <version>", each line ended by a line feed), then the file.
QByteArray signPackage(const QByteArray& path, const QByteArray& file, const QByteArray& privatePem);
QByteArray signInstaller(const QByteArray& version, const QByteArray& file, const QByteArray& privatePem);

} // namespace TestSigning
