#include "SignatureCheck.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <memory>

namespace SignatureCheck {

Result verify(const QByteArray& data, const QByteArray& signature, const QByteArray& publicKeyPem)
{
    if (publicKeyPem.trimmed().isEmpty())
        return Result::NoKey;

    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new_mem_buf(publicKeyPem.constData(), publicKeyPem.size()),
                                                  &BIO_free);
    if (!bio)
        return Result::BadKey;
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr),
                                                            &EVP_PKEY_free);
    if (!key || EVP_PKEY_id(key.get()) != EVP_PKEY_ED25519)
        return Result::BadKey;
    if (signature.size() != 64)
        return Result::BadSignature;

    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    if (!ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1)
        return Result::BadKey;
    const int r = EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char*>(signature.constData()),
                                   size_t(signature.size()), reinterpret_cast<const unsigned char*>(data.constData()),
                                   size_t(data.size()));
    return r == 1 ? Result::Ok : Result::BadSignature;
}

} // namespace SignatureCheck
