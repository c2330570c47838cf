#pragma once
// Ed25519 detached signatures over downloaded files (firmware packages and
// the program's installer), checked against a trusted public key.
//
// A signature covers a short header that says what the file is for,
// followed by the file itself:
//
//   "fcconfig-signature-v1\n"
//   "package <path>\n"       a firmware package: the catalogue entry's
//                            package path on the firmware server, as
//                            requested (percent-encoded), e.g.
//                            /fc/Hx9v2_210218.firmware
//   "installer <version>\n"  the program's installer: the version text the
//                            software server announced, without surrounding
//                            white space, e.g. V1.0.5
//   <the file's bytes>
//
// So a correctly signed file of another entry, another customer or an older
// version does not verify where it does not belong.

#include <QByteArray>

namespace SignatureCheck {

enum class Result { Ok, NoKey, BadKey, BadSignature };

// What a signed file is for.
enum class Purpose { Package, Installer };
struct Binding {
    Purpose purpose = Purpose::Package;
    // The package path or the announced version: printable ASCII (spaces
    // allowed), not empty.
    QByteArray subject;
};

// The subject can be put in the header (see Binding).
bool validSubject(const QByteArray& subject);
// The exact bytes the signature covers; empty for an invalid subject.
QByteArray signedMessage(const Binding& binding, const QByteArray& file);

// Checks a detached signature (64 raw bytes) over the file bound to what it
// is for. BadSignature also for an invalid subject.
Result verifyFile(const Binding& binding, const QByteArray& file, const QByteArray& signature,
                  const QByteArray& publicKeyPem);

// Checks a detached signature over exactly these bytes. BadKey for a PEM
// that is no Ed25519 public key, and for the small-order points (the
// identity, 32 zero bytes and the other encodings of points of order 1, 2,
// 4 or 8), for which one fixed signature verifies any data.
Result verify(const QByteArray& data, const QByteArray& signature, const QByteArray& publicKeyPem);

// The key check alone, as at the start of a download: Ok, NoKey or BadKey.
Result checkKey(const QByteArray& publicKeyPem);

} // namespace SignatureCheck
