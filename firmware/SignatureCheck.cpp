/*
 * Verifies Ed25519 signatures with OpenSSL. readKey parses the PEM, demands an Ed25519 key of 32
 * raw bytes and refuses small-order encodings; verify then runs a one-shot EVP_DigestVerify over
 * the data. verifyFile first builds the signed message from the fixed header, the purpose word,
 * the subject and the file, so bytes signed for another subject do not verify. checkKey shares
 * readKey, so a key judged at the start of a download is judged the same way at the end.
 */
#include "SignatureCheck.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <cstring>
#include <memory>

namespace SignatureCheck {
namespace {

using KeyPtr = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;

// The y coordinates (little-endian, sign bit cleared) of the Ed25519 points
// of small order, canonical or not: 0 (order 4), 1 (the identity), the two
// of order 8, p - 1 (order 2), p (= 0) and p + 1 (= 1). A key whose
// encoding is one of them, with either sign bit, is refused.
const unsigned char kSmallOrderY[][32] = {
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
     0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},
    {0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
     0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},
    {0x26, 0xe8, 0x95, 0x8f, 0xc2, 0xb2, 0x27, 0xb0, 0x45, 0xc3, 0xf4, 0x89, 0xf2, 0xef, 0x98, 0xf0,
     0xd5, 0xdf, 0xac, 0x05, 0xd3, 0xc6, 0x33, 0x39, 0xb1, 0x38, 0x02, 0x88, 0x6d, 0x53, 0xfc, 0x05},
    {0xc7, 0x17, 0x6a, 0x70, 0x3d, 0x4d, 0xd8, 0x4f, 0xba, 0x3c, 0x0b, 0x76, 0x0d, 0x10, 0x67, 0x0f,
     0x2a, 0x20, 0x53, 0xfa, 0x2c, 0x39, 0xcc, 0xc6, 0x4e, 0xc7, 0xfd, 0x77, 0x92, 0xac, 0x03, 0x7a},
    {0xec, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff,
     0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x7f},
    {0xed, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff,
     0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x7f},
    {0xee, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff,
     0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x7f},
};

bool smallOrder(const unsigned char raw[32])
{
    unsigned char y[32];
    std::memcpy(y, raw, 32);
    // Clearing the sign bit in the last byte makes both signs of each listed y value match.
    y[31] &= 0x7f;
    for (const auto& bad : kSmallOrderY)
        if (std::memcmp(y, bad, 32) == 0)
            return true;
    return false;
}

// The trusted key, or null with the reason.
KeyPtr readKey(const QByteArray& publicKeyPem, Result* why)
{
    KeyPtr none(nullptr, &EVP_PKEY_free);
    // A PEM that is empty or only white space counts as no key rather than a bad one, so the
    // caller can ask for a key to be configured.
    if (publicKeyPem.trimmed().isEmpty()) {
        *why = Result::NoKey;
        return none;
    }
    *why = Result::BadKey;
    // The memory BIO reads publicKeyPem's buffer in place and is freed when this function returns.
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new_mem_buf(publicKeyPem.constData(), publicKeyPem.size()),
                                                  &BIO_free);
    if (!bio)
        return none;
    KeyPtr key(PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr), &EVP_PKEY_free);
    // A PEM that parses as another key type is refused here.
    if (!key || EVP_PKEY_id(key.get()) != EVP_PKEY_ED25519)
        return none;
    unsigned char raw[32];
    size_t rawLen = sizeof raw;
    // rawLen goes in as the buffer size and comes back as the key length; anything but 32 bytes is
    // refused.
    if (EVP_PKEY_get_raw_public_key(key.get(), raw, &rawLen) != 1 || rawLen != sizeof raw || smallOrder(raw))
        return none;
    *why = Result::Ok;
    return key;
}

const char kHeader[] = "fcconfig-signature-v1\n";

} // namespace

// Only printable ASCII is allowed. A newline would let subject "a\nb" with file "c" give the same
// bytes as subject "a" with file "b\nc".
bool validSubject(const QByteArray& subject)
{
    if (subject.isEmpty())
        return false;
    for (const char c : subject)
        if (uchar(c) < 0x20 || uchar(c) > 0x7e)
            return false;
    return true;
}

QByteArray signedMessage(const Binding& binding, const QByteArray& file)
{
    if (!validSubject(binding.subject))
        return QByteArray();
    QByteArray m;
    // 12 covers the longer purpose word "installer " (10 bytes) plus the newline. sizeof kHeader
    // also counts the terminating zero, which is not appended.
    m.reserve(int(sizeof kHeader) + binding.subject.size() + 12 + file.size());
    m += kHeader;
    m += binding.purpose == Purpose::Package ? "package " : "installer ";
    m += binding.subject;
    m += '\n';
    m += file;
    return m;
}

Result checkKey(const QByteArray& publicKeyPem)
{
    // readKey sets why on every path, so this BadKey is only a default.
    Result why = Result::BadKey;
    readKey(publicKeyPem, &why);
    return why;
}

Result verify(const QByteArray& data, const QByteArray& signature, const QByteArray& publicKeyPem)
{
    Result why = Result::BadKey;
    const KeyPtr key = readKey(publicKeyPem, &why);
    if (!key)
        return why;
    // Ed25519 signatures are exactly 64 bytes; any other length is BadSignature without a call
    // into OpenSSL.
    if (signature.size() != 64)
        return Result::BadSignature;

    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    // Ed25519 uses no separate digest, so the digest argument is null and the whole message goes
    // through one EVP_DigestVerify call.
    if (!ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1)
        return Result::BadKey;
    const int r = EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char*>(signature.constData()),
                                   size_t(signature.size()), reinterpret_cast<const unsigned char*>(data.constData()),
                                   size_t(data.size()));
    // Every result other than 1, errors included, counts as a bad signature.
    return r == 1 ? Result::Ok : Result::BadSignature;
}

Result verifyFile(const Binding& binding, const QByteArray& file, const QByteArray& signature,
                  const QByteArray& publicKeyPem)
{
    // The key is judged first, so NoKey or BadKey is reported ahead of an invalid subject. verify
    // then parses the key a second time.
    const Result key = checkKey(publicKeyPem);
    if (key != Result::Ok)
        return key;
    // Checked here because signedMessage returns an empty array for an invalid subject, which
    // verify would otherwise check as a zero-byte message.
    if (!validSubject(binding.subject))
        return Result::BadSignature;
    return verify(signedMessage(binding, file), signature, publicKeyPem);
}

} // namespace SignatureCheck
