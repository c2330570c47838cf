#pragma once
// Pieces shared by the two firmware callers (the tools page and the upgrade
// dialog): the version notes shown without loading anything they refer to
// (images, style sheets, local files) and without following their links,
// and the user texts of a package download that failed its check.

#include <QString>

#include "SignedDownload.h"

class QLabel;
class QLineEdit;
class QNetworkAccessManager;
class QNetworkReply;
class QTextBrowser;
class QWidget;

namespace FirmwareUi {

// The setting that holds the trusted key of firmware packages.
inline QString keySetting() { return QStringLiteral("firmware/publicKey"); }

// Once, when the caller's form is set up.
void prepareNotes(QTextBrowser* browser);
// Shows the notes: text that looks like rich text as rich text, any other
// text as plain text (an empty text empties the browser).
void showNotes(QTextBrowser* browser, const QString& text);

// A change of the chosen entry: the code edit shows only for the custom
// entry (and takes the keyboard focus; its text stays), the note and the
// notes are emptied.
void choiceChanged(int index, QLineEdit* code, QLabel* note, QTextBrowser* notes);

// The version-notes request of an entry through the manager; null, after
// the notice "密码不能为空", when the entry has no address.
QNetworkReply* requestNotes(QNetworkAccessManager* manager, QWidget* owner, int index, const QString& code);

// The signed download of an entry's package, a child of owner, not started
// yet; it carries its own firmware type code. Null, after the notice
// "提取码不能为空", when the entry has no address.
SignedDownload* preparePackage(QWidget* owner, int index, const QString& code);
// Starts it at its address; a download refused at once (no key) has
// finished when this returns.
void startPackage(SignedDownload* download);
// The type code a prepared download carries.
int packageType(const QObject* download);
// For the slot of a finished download (its sender): the type code it
// carries (fallback when the sender is no download), and the download is
// released once control returns to the event loop.
int finishedPackageType(QObject* sender, int fallback);

// How a package download ended that brought no verified package.
enum class Failure { Network, Refused, Aborted };
// Refused: the notice with refusalText() has been shown (owner as parent).
Failure failure(QWidget* owner, SignedDownload::Error error, const QString& errorText);

// Why a downloaded package was refused (not verified, too large, no key),
// for an information box. Empty for the errors of the network itself and for
// a cancelled download, which the callers report their own way.
QString refusalText(SignedDownload::Error error);

} // namespace FirmwareUi
