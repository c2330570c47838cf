/*
 * Builds the server addresses and compares version texts: parseVersion turns a text into numbers,
 * and isNewer compares two such lists.
 */
#include "UpdateOffer.h"

#include "FcSettings.h"

#include <QStringList>
#include <algorithm>

namespace UpdateOffer {

QString ownVersion() { return QStringLiteral("1.0.4"); }

int ownVersionNumber() { return 104; }

QString versionFilePath() { return QStringLiteral("/downloads/firmware/hx9/software/plotwise2/version.txt"); }

QString changeLogPath() { return QStringLiteral("/downloads/firmware/hx9/software/plotwise2/changelog.txt"); }

QString installerPath() { return QStringLiteral("/downloads/firmware/hx9/software/plotwise2/Plotwise_hx9.exe"); }

QUrl softwareUrl(const QString& path)
{
    QString base = FcSettings::softwareServer();
    // Trailing slashes are dropped because every path starts with one, so a base ending in "/"
    // still gives a single slash.
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return QUrl(base + path);
}

QUrl versionFileUrl() { return softwareUrl(versionFilePath()); }

QVector<int> parseVersion(const QString& text)
{
    QString t = text.trimmed();
    if (t.startsWith(QLatin1Char('V')))
        t.remove(0, 1);
    // The caps keep each part within six digits, so toInt cannot overflow. An empty part, as in
    // "1..2", or any non-digit makes the whole text invalid.
    if (t.isEmpty() || t.size() > 64)
        return {};
    QVector<int> parts;
    for (const QString& part : t.split(QLatin1Char('.'))) {
        if (part.isEmpty() || part.size() > 6)
            return {};
        for (QChar c : part)
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return {};
        parts.append(part.toInt());
    }
    return parts;
}

bool isNewer(const QString& serverText, const QString& own)
{
    const QVector<int> server = parseVersion(serverText);
    const QVector<int> mine = parseVersion(own);
    // An unreadable text on either side never counts as newer. "1.0.5" against "1.0.4" first
    // differs at the third number and gives true; "1.0" against "1.0.0" is equal and gives false.
    if (server.isEmpty() || mine.isEmpty())
        return false;
    const int n = std::max(server.size(), mine.size());
    for (int i = 0; i < n; ++i) {
        const int a = i < server.size() ? server[i] : 0;
        const int b = i < mine.size() ? mine[i] : 0;
        if (a != b)
            return a > b;
    }
    return false;
}

} // namespace UpdateOffer
