#pragma once
// The program's fixed file locations.
//
// The Windows build keeps its files in fixed folders on drive C: (parameter
// export, flight logs, card-ID list). On Windows those paths are used as they
// stand. Elsewhere the drive is replaced by the user's data folder,
// QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
// (normally ~/.local/share, or $XDG_DATA_HOME when set), and the rest of the
// path is kept: "C://pram//zeriza9//version_104.xml" becomes
// "<data folder>/pram/zeriza9/version_104.xml". Doubled separators become one.
// Tests redirect the folder with XDG_DATA_HOME or
// QStandardPaths::setTestModeEnabled(true).

#include <QString>

namespace FcPaths {

// Parameter export file and the two folders the export creates.
inline QString paramExportFile() { return QStringLiteral("C://pram//zeriza9//version_104.xml"); }
inline QString paramExportTopDir() { return QStringLiteral("C://pram"); }
inline QString paramExportDir() { return QStringLiteral("C://pram//zeriza9"); }
// Folder of the downloaded flight logs (file names are appended to it).
inline QString logDir() { return QStringLiteral("C://newLogFile//"); }
// Card-ID list of the cellular box and its folder.
inline QString cardIdFile() { return QStringLiteral("C://dataTxt//data.txt"); }
inline QString cardIdDir() { return QStringLiteral("C://dataTxt"); }

// The folder that takes the place of drive C: off Windows (empty on Windows).
QString dataRoot();

// Maps a fixed "C://..." path to the path used on this system. On Windows
// the path is returned unchanged. Elsewhere a leading drive ("C:") is
// replaced by dataRoot(); "/" and "\" separators, single or repeated, become
// single "/"; "." and ".." segments are dropped so the result stays inside
// dataRoot(); a trailing separator is kept. A path without a drive only gets
// its separators cleaned.
QString map(const QString& windowsPath);

// Creates the mapped folder and any missing parents. True when the folder
// exists afterwards.
bool ensureDir(const QString& windowsDirPath);

// The mapped path as notices show it to the user: single separators in the
// system's own form and no trailing separator (C:\pram\zeriza9 on
// Windows, /home/ann/.local/share/pram/zeriza9 elsewhere).
QString shown(const QString& windowsPath);

} // namespace FcPaths
