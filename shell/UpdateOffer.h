#pragma once
// The program's own version and the comparison with the version text that
// the software server reports.

#include <QString>
#include <QUrl>
#include <QVector>

namespace UpdateOffer {

// The program's version as dotted numbers, and its number form (104).
QString ownVersion();
int ownVersionNumber();

// Paths on the software server: the version file, the change log of the
// newest version and its installer (whose signature is the installer's
// path followed by ".sig").
QString versionFilePath();
QString changeLogPath();
QString installerPath();
// A path's address on the configured software server.
QUrl softwareUrl(const QString& path);
// The version file's address on the configured software server.
QUrl versionFileUrl();

// A version text such as "V1.0.5" (an optional upper-case V, then dotted
// decimal numbers, surrounding white space ignored) as its numbers; empty
// when the text is no version.
QVector<int> parseVersion(const QString& text);

// True when the server's text names a version newer than ownVersion():
// the dotted numbers are compared one by one, missing ones count as 0.
bool isNewer(const QString& serverText, const QString& own = ownVersion());

} // namespace UpdateOffer
