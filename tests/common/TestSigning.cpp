/*
 * Creates Ed25519 key pairs as PEM text and signs data with them through OpenSSL's EVP interface.
 * The private PEM from makeKey is the input to sign. signPackage and signInstaller put a fixed
 * first line and a kind word before the path or version and the file bytes, so the two kinds of
 * message differ even for identical inputs.
 */
#include "TestSigning.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <memory>

namespace TestSigning {
namespace {
QByteArray bioText(BIO* b)
{
    char* p = nullptr;
    const long n = BIO_get_mem_data(b, &p);
    // Memory BIO data is not NUL-terminated, so it is copied by its length.
    return QByteArray(p, int(n));
}
} // namespace

KeyPair makeKey()
{
    KeyPair kp;
    EVP_PKEY* key = nullptr;
    std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> ctx(EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr),
                                                                    &EVP_PKEY_CTX_free);
    // On any failure, the returned pair has both PEM strings empty.
    if (!ctx || EVP_PKEY_keygen_init(ctx.get()) != 1 || EVP_PKEY_keygen(ctx.get(), &key) != 1)
        return kp;
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> k(key, &EVP_PKEY_free);
    std::unique_ptr<BIO, decltype(&BIO_free)> pub(BIO_new(BIO_s_mem()), &BIO_free);
    std::unique_ptr<BIO, decltype(&BIO_free)> priv(BIO_new(BIO_s_mem()), &BIO_free);
    PEM_write_bio_PUBKEY(pub.get(), k.get());
    // The private key is written without a cipher or passphrase, so sign can read it back with no
    // callback.
    PEM_write_bio_PrivateKey(priv.get(), k.get(), nullptr, nullptr, 0, nullptr, nullptr);
    kp.publicPem = bioText(pub.get());
    kp.privatePem = bioText(priv.get());
    return kp;
}

QByteArray sign(const QByteArray& data, const QByteArray& privatePem)
{
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new_mem_buf(privatePem.constData(), privatePem.size()),
                                                  &BIO_free);
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
        PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr), &EVP_PKEY_free);
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    // Ed25519 takes no separate digest, so the digest argument is null and signing is done in one
    // EVP_DigestSign call.
    if (!key || !ctx || EVP_DigestSignInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1)
        return QByteArray();
    // Ed25519 signatures are 64 bytes; len comes back with the size actually written.
    QByteArray sig(64, '\0');
    size_t len = size_t(sig.size());
    if (EVP_DigestSign(ctx.get(), reinterpret_cast<unsigned char*>(sig.data()), &len,
                       reinterpret_cast<const unsigned char*>(data.constData()), size_t(data.size()))
        != 1)
        return QByteArray();
    sig.resize(int(len));
    return sig;
}

QByteArray signPackage(const QByteArray& path, const QByteArray& file, const QByteArray& privatePem)
{
    // The signed message is "fcconfig-signature-v1", "package " plus the path, and then the raw
    // file bytes, joined by newlines.
    return sign("fcconfig-signature-v1\npackage " + path + '\n' + file, privatePem);
}

QByteArray signInstaller(const QByteArray& version, const QByteArray& file, const QByteArray& privatePem)
{
    return sign("fcconfig-signature-v1\ninstaller " + version + '\n' + file, privatePem);
}

} // namespace TestSigning
