/*
 * Turns the program's fixed drive-C paths into paths for the running system. On Windows they pass
 * through unchanged; elsewhere map() swaps the drive for dataRoot() and rebuilds the path from its
 * non-empty segments. ensureDir() and shown() both go through map(), so they follow the same
 * rules.
 */
#include "FcPaths.h"

#include <QDir>
#include <QStandardPaths>
#include <QStringList>

namespace FcPaths {

QString dataRoot()
{
#ifdef Q_OS_WIN
    return QString();
#else
    QString root = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // An empty writable location falls back to the usual per-user data folder under the home
    // directory.
    if (root.isEmpty())
        root = QDir::homePath() + QStringLiteral("/.local/share");
    return root;
#endif
}

QString map(const QString& windowsPath)
{
#ifdef Q_OS_WIN
    return windowsPath;
#else
    QString s = windowsPath;
    s.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const bool hasDrive = s.size() >= 2 && s.at(1) == QLatin1Char(':') && s.at(0).isLetter()
                          && s.at(0).unicode() < 128;
    if (hasDrive)
        s.remove(0, 2);
    const bool trailing = s.endsWith(QLatin1Char('/'));
    const bool absolute = s.startsWith(QLatin1Char('/'));
    QStringList parts;
    const QStringList raw = s.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString& part : raw) {
        // Dot segments are dropped, not resolved: "a/../b" becomes "a/b".
        if (part == QLatin1String(".") || part == QLatin1String(".."))
            continue;
        parts << part;
    }
    QString out;
    if (hasDrive)
        out = dataRoot();
    else if (absolute)
        out = QString();   // "/" prefix added below
    const QString joined = parts.join(QLatin1Char('/'));
    if (hasDrive || absolute) {
        out += QLatin1Char('/');
        out += joined;
    } else {
        out = joined;
    }
    if (trailing && !joined.isEmpty())
        out += QLatin1Char('/');
    return out;
#endif
}

bool ensureDir(const QString& windowsDirPath)
{
    const QString dir = map(windowsDirPath);
    // An empty input, or one made only of separators and dots without a drive, maps to an empty
    // path and is refused.
    if (dir.isEmpty())
        return false;
    return QDir().mkpath(dir);
}

QString shown(const QString& windowsPath)
{
    // cleanPath removes the trailing separator that map() keeps.
    return QDir::toNativeSeparators(QDir::cleanPath(map(windowsPath)));
}

} // namespace FcPaths
