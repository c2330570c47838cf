#include "FwTestUtil.h"

#include "FcSettings.h"
#include "FirmwarePackage.h"

#include <QRandomGenerator>
#include <QSettings>

#include <openssl/evp.h>

namespace FwTest {

QByteArray testKeyType1()
{
    return QByteArray::fromHex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f");
}

QByteArray testKeyOther()
{
    return QByteArray::fromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
}

void useTestKeys(const QString& settingsDir)
{
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir);
    FcSettings::setFirmwareKey(1, testKeyType1());
    FcSettings::setFirmwareKey(0, testKeyOther());
}

QByteArray encryptEcb(const QByteArray& plain, const QByteArray& key)
{
    QByteArray out(plain.size() + 16, '\0');
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    int n1 = 0;
    int n2 = 0;
    EVP_EncryptInit_ex(ctx, EVP_aes_256_ecb(), nullptr,
                       reinterpret_cast<const unsigned char*>(key.constData()), nullptr);
    EVP_CIPHER_CTX_set_padding(ctx, 0);
    EVP_EncryptUpdate(ctx, reinterpret_cast<unsigned char*>(out.data()), &n1,
                      reinterpret_cast<const unsigned char*>(plain.constData()), plain.size());
    EVP_EncryptFinal_ex(ctx, reinterpret_cast<unsigned char*>(out.data()) + n1, &n2);
    EVP_CIPHER_CTX_free(ctx);
    out.resize(n1 + n2);
    return out;
}

QByteArray randomBytes(int n, quint32 seed)
{
    QRandomGenerator gen(seed);
    QByteArray out(n, '\0');
    for (int i = 0; i < n; ++i)
        out[i] = char(gen.bounded(256));
    return out;
}

QByteArray package(const QByteArray& plain1, const QByteArray& plain2, const QByteArray& key)
{
    return FirmwarePackage::join(encryptEcb(plain1, key), encryptEcb(plain2, key));
}

QStringList imageCommands(int target, int frames, int syncs)
{
    const QString token = target == 1 ? QStringLiteral("token407") : QStringLiteral("token405");
    QStringList c{token, token};
    for (int i = 0; i < syncs; ++i)
        c << QStringLiteral("sync");
    c << QStringLiteral("erase");
    for (int i = 0; i < frames; ++i)
        c << QStringLiteral("prog 128");
    c << QStringLiteral("device 4") << QStringLiteral("eoc") << QStringLiteral("crc")
      << QStringLiteral("reboot");
    return c;
}

} // namespace FwTest
