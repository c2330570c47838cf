/*
 * Test-side helpers for firmware flashing: two fixed test keys, stored in the tool's settings and
 * in the simulated bootloader so both sides use the same pair, thin wrappers over the simulated
 * image's encryption and packaging, and the command list one flashed image should leave in the
 * bootloader's record.
 */
#include "FwTestUtil.h"

#include "FcSettings.h"
#include "SimBootloader.h"
#include "SimFirmwareImage.h"

#include <QSettings>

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

void giveTestKeys(SimBootloader& boot) { boot.setFirmwareKeys(testKeyType1(), testKeyOther()); }

QByteArray encryptEcb(const QByteArray& plain, const QByteArray& key)
{
    return SimFirmwareImage::encryptEcb(plain, key);
}

QByteArray randomBytes(int n, quint32 seed) { return SimFirmwareImage::randomBytes(n, seed); }

QByteArray package(const QByteArray& plain1, const QByteArray& plain2, const QByteArray& key)
{
    return SimFirmwareImage::package(plain1, plain2, key);
}

// For target 1, frames 2 and the default one sync, this gives token407, token407, sync, erase,
// prog 128, prog 128, device 4, eoc, crc, reboot; any other target uses token405 instead.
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
