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

// Scales the whole window with the screen. The forms place and size their
// controls in fixed pixels, drawn for 96 DPI, while the fonts follow the
// screen's logical DPI: on a screen at 125 % (120 DPI) or 150 % (144 DPI)
// the texts would outgrow their places ("Englisl", cut titles, the menu's
// icons running into their texts). Turns on Qt's high-DPI scaling with the
// screen's exact factor (1.25 is not rounded to 1, nor 1.5 to 2), so that
// every form grows with its fonts and is laid out at the 96 DPI it was drawn
// for; on a 96-DPI screen the factor is 1 and nothing changes. Called once,
// before the application object is made (Qt reads both only then).
void enableHighDpiScaling();

// The font family the program draws every text in: the forms and style
// sheets name Windows families ("微软雅黑", "宋体", ...) that Linux
// machines do not have, so each is mapped onto this one, which the set-up
// installs (fonts-wqy-microhei).
QString textFontFamily();

// The families the forms and style sheets name, all drawn in
// textFontFamily().
QStringList mappedFontFamilies();

// Maps mappedFontFamilies() onto textFontFamily() for this program alone
// (Qt's font substitution; the user's font settings stay as they are) and
// makes the program's default font that family at 9 pt, the size the forms
// were drawn for, so that the window looks the same whatever the desktop
// or the platform plugin would choose. Called once, after the application
// object exists and before the first widget.
void installFonts();

// Handles the command line: "--port <path>" sets the explicit serial port,
// "--connect" asks for a connect as soon as the window is up (as if the
// connect button had been pressed). Returns false (with a message on stderr)
// for an unusable command line.
bool applyCommandLine(const QStringList& arguments);

// Whether the command line asked for a connect at start.
bool connectAtStart();

} // namespace AppStartup
