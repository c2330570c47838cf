#include "CardIdList.h"

#include "FcPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

namespace CardIdList {

QString path() { return FcPaths::map(FcPaths::cardIdFile()); }

bool isValidId(const QString& id)
{
    for (const QChar c : id) {
        if (c == QLatin1Char(',') || c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator)
            return false;
    }
    return true;
}

Outcome add(const QString& id, const QString& filePath)
{
    if (id.isEmpty())
        return {Result::Empty, {}};
    if (!isValidId(id))
        return {Result::Refused, {}};

    const QFileInfo info(filePath);
    if (!QDir().mkpath(info.absolutePath()))
        return {Result::WriteFailed, QStringLiteral("mkdir %1").arg(info.absolutePath())};

    QByteArray content;
    QFile existing(filePath);
    if (existing.exists()) {
        if (!existing.open(QIODevice::ReadOnly))
            return {Result::WriteFailed, existing.errorString()};
        content = existing.readAll();
        if (existing.error() != QFileDevice::NoError)
            return {Result::WriteFailed, existing.errorString()};
        existing.close();
    }

    // One entry a line: the ID and a comma (CR LF or LF line ends).
    const QStringList lines = QString::fromUtf8(content).split(QLatin1Char('\n'));
    for (QString line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.endsWith(QLatin1Char(',')))
            line.chop(1);
        if (line == id)
            return {Result::AlreadyPresent, {}};
    }

    QSaveFile out(filePath);
    if (!out.open(QIODevice::WriteOnly))
        return {Result::WriteFailed, out.errorString()};
    out.write(content);
    // Text mode for the new entry only: its line end is the platform's.
    out.setTextModeEnabled(true);
    if (!content.isEmpty() && !content.endsWith('\n'))
        out.write("\n"); // a last line without its line end gets one first
    out.write(id.toUtf8() + ",\n");
    if (!out.commit())
        return {Result::WriteFailed, out.errorString()};
    return {Result::Added, {}};
}

} // namespace CardIdList
