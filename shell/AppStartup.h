#pragma once
// Steps of the program's start-up that tests run on their own.

#include <QString>
#include <QStringList>

namespace AppStartup {

// File of the language setting, relative to the working directory.
QString languageConfigFile();

// The stored language code ("EN", "KR", "JP", "ZH"; anything else means
// Chinese); empty when there is no file or no key. Writes nothing.
QString readStoredLanguage();

// The compiled-in catalogue for a stored code (exact, case-sensitive).
QString catalogueForLanguage(const QString& code);

// Registers the type names of the link worker's queued signals.
void registerLinkTypes();

// Handles the command line: "--port <path>" sets the explicit serial port,
// "--connect" asks for a connect as soon as the window is up (as if the
// connect button had been pressed). Returns false (with a message on stderr)
// for an unusable command line.
bool applyCommandLine(const QStringList& arguments);

// Whether the command line asked for a connect at start.
bool connectAtStart();

} // namespace AppStartup
