#pragma once
// Pieces shared by the two firmware callers (the tools page and the upgrade
// dialog): the version notes shown without loading anything they refer to
// (images, style sheets, local files) and without following their links,
// and the user texts of a request that failed or a package download that
// failed its check.

#include <QString>

#include "BoundedRequest.h"
#include "SignedDownload.h"

class QLabel;
class QLineEdit;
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

// The version-notes request of an entry, a child of owner, started; null,
// after the notice "密码不能为空", when the entry has no address.
BoundedRequest* requestNotes(QWidget* owner, int index, const QString& code);

// The verdict on a finished notes request. failed: the request brought no
// reply (errorText names the notes and says why). errorPage: the reply is
// not the notes (the server's error page, a status other than success, a
// reply past the bound), not shown, and the upgrade button is disabled.
// Otherwise text is shown (empty when no server answered at all).
struct NotesVerdict {
    bool failed = false;
    QString errorText;
    bool errorPage = false;
    QString text;
};
NotesVerdict notesVerdict(const BoundedRequest& request);

// A failed request told to the technician (owner as parent).
void tellFailure(QWidget* owner, const QString& text);

// The signed download of an entry's package, a child of owner, not started
// yet; it carries its own firmware type code and is bound to the entry's
// package path. Null, after the notice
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

// The package path (as requested) a prepared download is bound to.
QByteArray packagePath(const QObject* download);

// How a package download ended that brought no verified package.
enum class Failure { Network, Refused, Aborted };
// Network: the notice with errorText (what failed and why) has been shown.
// Refused: the notice with refusalText() has been shown (owner as parent).
Failure failure(QWidget* owner, const QObject* download, SignedDownload::Error error, const QString& errorText);

// Why a downloaded package of that path was refused (not verified, too
// large, no key), for an information box. Empty for the errors of the
// network itself and for a cancelled download, which the callers report
// their own way.
QString refusalText(SignedDownload::Error error, const QByteArray& path = QByteArray());

} // namespace FirmwareUi
