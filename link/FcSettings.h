#pragma once
// Values shared by the tool and the simulated controller, and the settings
// that hold them. Every built-in key is only the default of a setting; keys
// are never written to the log.

#include <QByteArray>
#include <QString>
#include <QVariant>

namespace FcSettings {

// Settings file used for the tool's own settings (INI, user scope).
// Tests redirect it with QSettings::setPath or by setting another value.
QString organization();
QString application();

// The 10-character link key (setting "link/key").
QByteArray linkKey();
void setLinkKey(const QByteArray& key);

// One-byte XOR constant over the data bytes of a downloaded log
// (setting "link/logConstant").
uint8_t logConstant();

// Explicit serial port that replaces the enumeration (command line --port);
// empty when none. Kept for the program run only.
QString explicitPort();
void setExplicitPort(const QString& port);

// Base address of the software server (the program's version file and the
// self-update), setting "server/software"; default http://127.0.0.1:8090.
QString softwareServer();

// Base address of the firmware server (version notes and packages), setting
// "server/firmware"; default http://127.0.0.1:8091.
QString firmwareServer();

// Base address of the registration server, setting "server/registration";
// default http://127.0.0.1:8092.
QString registrationServer();

// PEM text of a trusted public key held in a setting ("firmware/publicKey",
// "update/publicKey"); empty when none is configured.
QByteArray trustedPublicKey(const QString& settingName);

// Plain access to the tool's settings file, for values without a helper of
// their own (tests and the demo set the servers and keys through it).
QVariant value(const QString& name);
void setValue(const QString& name, const QVariant& v);

} // namespace FcSettings

// ---------------------------------------------------------------------------
// Firmware upgrade settings.
// ---------------------------------------------------------------------------
namespace FcSettings {

// The 32-byte firmware decryption key of a firmware type: setting
// "firmware/keyType1" for type 1 and "firmware/keyOther" for every other
// type, each 64 hexadecimal digits; the built-in key when the setting is
// absent or malformed. Never logged.
QByteArray firmwareKey(int fctype);
// Stores the key of that type's group (32 bytes); an empty key removes the
// setting so the built-in key applies again.
void setFirmwareKey(int fctype, const QByteArray& key);

} // namespace FcSettings
