/*
 * Builds test firmware. Each image is encrypted with AES-256 in ECB mode through OpenSSL without
 * padding, the two encrypted images are joined by FirmwarePackage::join, and seeded random bytes
 * give repeatable content.
 */
#include "SimFirmwareImage.h"

#include "FirmwarePackage.h"

#include <QRandomGenerator>

#include <openssl/evp.h>

namespace SimFirmwareImage {

QByteArray encryptEcb(const QByteArray& plain, const QByteArray& key)
{
    // One spare block of room for whatever the final call writes. The buffer is then trimmed to
    // the bytes actually produced.
    QByteArray out(plain.size() + 16, '\0');
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    int n1 = 0;
    int n2 = 0;
    EVP_EncryptInit_ex(ctx, EVP_aes_256_ecb(), nullptr,
                       reinterpret_cast<const unsigned char*>(key.constData()), nullptr);
    // Without padding, the output is exactly as long as the input.
    EVP_CIPHER_CTX_set_padding(ctx, 0);
    EVP_EncryptUpdate(ctx, reinterpret_cast<unsigned char*>(out.data()), &n1,
                      reinterpret_cast<const unsigned char*>(plain.constData()), plain.size());
    EVP_EncryptFinal_ex(ctx, reinterpret_cast<unsigned char*>(out.data()) + n1, &n2);
    EVP_CIPHER_CTX_free(ctx);
    out.resize(n1 + n2);
    return out;
}

QByteArray package(const QByteArray& plain1, const QByteArray& plain2, const QByteArray& key)
{
    return FirmwarePackage::join(encryptEcb(plain1, key), encryptEcb(plain2, key));
}

QByteArray randomBytes(int n, quint32 seed)
{
    // The same seed always yields the same bytes; bounded(256) gives values from 0 to 255.
    QRandomGenerator gen(seed);
    QByteArray out(n, '\0');
    for (int i = 0; i < n; ++i)
        out[i] = char(gen.bounded(256));
    return out;
}

} // namespace SimFirmwareImage
