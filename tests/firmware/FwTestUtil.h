#pragma once
// Helpers of the firmware tests: test keys and AES-256 encryption through
// OpenSSL (the tool itself only decrypts).

#include <QByteArray>
#include <QString>
#include <QStringList>

class SimBootloader;

namespace FwTest {

QByteArray testKeyType1();
QByteArray testKeyOther();
// Points the settings at a temporary folder and stores the two test keys.
void useTestKeys(const QString& settingsDir);
// Gives the simulated bootloader the same two test keys.
void giveTestKeys(SimBootloader& boot);

// ECB encryption of whole blocks (data.size() must be a multiple of 16).
QByteArray encryptEcb(const QByteArray& plain, const QByteArray& key);
QByteArray randomBytes(int n, quint32 seed);
// A firmware package of the two images, each encrypted with the key.
QByteArray package(const QByteArray& plain1, const QByteArray& plain2, const QByteArray& key);

// The commands the simulated bootloader records for one flashed image of
// `frames` programming frames, with `syncs` sync requests before the erase.
QStringList imageCommands(int target, int frames, int syncs = 1);

} // namespace FwTest
