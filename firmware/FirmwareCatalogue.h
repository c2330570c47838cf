#pragma once
// The firmware catalogue: the five firmware entries of the firmware server
// (version notes, package and firmware type code of each), the extraction
// code's prefix rule, and the test that tells the server's error page from
// version notes. Shared by the tools page and the upgrade dialog; the
// captions and messages are each caller's own.

#include <QByteArray>
#include <QString>
#include <QUrl>

namespace FirmwareCatalogue {

constexpr int kEntryCount = 5;
// The entry whose files are named by an extraction code.
constexpr int kCustomEntry = 3;

// The extraction code as it goes into an address: one path segment in which
// every character that is not a letter, a digit, "-", ".", "_" or "~" is
// percent-encoded ("/", "\\", "?", "#", "%" and spaces included), so that no
// code can name another path of the server. The segment always ends in the
// entry's suffix, so a code of dots never forms a "." or ".." segment.
QByteArray encodedCode(const QString& code);

// Server paths (percent-encoded) of an entry's version notes and package.
// Empty when the entry has none: an index outside the catalogue, or the
// custom entry with an empty code.
QByteArray notesPath(int index, const QString& code);
QByteArray packagePath(int index, const QString& code);

// The same appended to the firmware server's base address; an empty QUrl
// when there is no address.
QUrl notesUrl(const QString& baseAddress, int index, const QString& code);
QUrl packageUrl(const QString& baseAddress, int index, const QString& code);

// The firmware type code that travels with the entry's package: the entry's
// own, or for the custom entry the prefix rule's (never 3). -1 for an index
// outside the catalogue.
int firmwareType(int index, const QString& code);
// The prefix rule: 1, 2 or 4 to 10 for a code that begins with one of the
// prefixes (case-sensitive), else 0.
int prefixType(const QString& code);

// The verdict on a version-notes reply: the body up to its first zero byte,
// decoded with the local 8-bit encoding; a text holding "nginx" anywhere is
// the server's error page and is not shown.
struct Notes {
    bool errorPage = false;
    QString text;
};
Notes readNotes(const QByteArray& body);

} // namespace FirmwareCatalogue
