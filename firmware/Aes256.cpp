/*
 * Decrypts with OpenSSL's EVP cipher in AES-256-ECB with padding turned off, over the longest
 * prefix of the data that is made of whole 16-byte blocks. A key of the wrong length, input
 * shorter than one block, a cipher that cannot be set up or a failed decryption each give an empty
 * array.
 */
#include "Aes256.h"

#include <QtDebug>

#include <openssl/evp.h>

#include <memory>

QByteArray aesDecryptEcb(const QByteArray& data, const QByteArray& key)
{
    QByteArray result;
    if (key.size() != kAesKeyBytes)
        return result;
    // Drops a trailing partial block. For example, 100 bytes give 96 decrypted bytes, and the last
    // 4 are left out.
    const int whole = data.size() - data.size() % kAesBlockBytes;
    if (whole == 0)
        return result;
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(),
                                                                       &EVP_CIPHER_CTX_free);
    const auto* k = reinterpret_cast<const unsigned char*>(key.constData());
    // With padding off, the final call adds no bytes, so written + last must equal exactly the
    // whole-block length.
    if (!ctx || EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_ecb(), nullptr, k, nullptr) != 1 ||
        EVP_CIPHER_CTX_set_padding(ctx.get(), 0) != 1) {
        qWarning() << "AES-256 decryption could not be set up";
        return result;
    }
    result.resize(whole);
    auto* out = reinterpret_cast<unsigned char*>(result.data());
    int written = 0;
    int last = 0;
    if (EVP_DecryptUpdate(ctx.get(), out, &written,
                          reinterpret_cast<const unsigned char*>(data.constData()), whole) != 1 ||
        EVP_DecryptFinal_ex(ctx.get(), out + written, &last) != 1 || written + last != whole) {
        qWarning() << "AES-256 decryption failed";
        // The partial plaintext is zeroed before it is thrown away, and an empty array is returned
        // instead.
        result.fill('\0');
        return QByteArray();
    }
    return result;
}
