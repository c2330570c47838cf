#pragma once
// Pieces shared by the two firmware callers (the tools page and the upgrade
// dialog): the version notes shown without loading anything they refer to
// (images, style sheets, local files) and without following their links,
// and the user texts of a package download that failed its check.

#include <QString>

#include "SignedDownload.h"

class QTextBrowser;

namespace FirmwareUi {

// The setting that holds the trusted key of firmware packages.
inline QString keySetting() { return QStringLiteral("firmware/publicKey"); }

// Once, when the caller's form is set up.
void prepareNotes(QTextBrowser* browser);
// Shows the notes: text that looks like rich text as rich text, any other
// text as plain text (an empty text empties the browser).
void showNotes(QTextBrowser* browser, const QString& text);

// Why a downloaded package was refused (not verified, too large, no key),
// for an information box. Empty for the errors of the network itself and for
// a cancelled download, which the callers report their own way.
QString refusalText(SignedDownload::Error error);

} // namespace FirmwareUi
