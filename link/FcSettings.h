#pragma once
// Values shared by the tool and the simulated controller, and the settings
// that hold them. Every built-in key is only the default of a setting; keys
// are never written to the log.

#include <QByteArray>
#include <QString>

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

// Explicit serial port that replaces the enumeration (command line --port,
// or setting "link/port"); empty when none.
QString explicitPort();
void setExplicitPort(const QString& port);

} // namespace FcSettings
