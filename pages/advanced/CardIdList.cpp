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
    // A byte-order mark at the start of the file is dropped when it is read
    // back: an ID that begins with one would never match its line.
    if (id.startsWith(QChar(0xFEFF)))
        return false;
    for (int i = 0; i < id.size(); ++i) {
        const QChar c = id.at(i);
        if (c == QLatin1Char(',') || c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator)
            return false;
        // Half of a UTF-16 pair alone has no UTF-8 form: it would be
        // written as "?" and never match again.
        if (c.isHighSurrogate() && i + 1 < id.size() && id.at(i + 1).isLowSurrogate()) {
            ++i;
            continue;
        }
        if (c.isSurrogate())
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

    // One entry a line: the ID and a comma (CR LF or LF line ends). Every
    // byte of the file is read, zero bytes too (another program, a hand
    // edit or a file padded after a power loss may leave some); an ID holds
    // none, so they are left out of the comparison.
    const QStringList lines = QString::fromUtf8(content.constData(), content.size()).split(QLatin1Char('\n'));
    for (QString line : lines) {
        line.remove(QChar(0));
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
