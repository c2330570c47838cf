#include "FirmwareCatalogue.h"

namespace FirmwareCatalogue {

namespace {

struct Entry {
    const char* notes;   // path of the version notes
    const char* package; // path of the firmware package
    int fctype;
};

// Index = position in the firmware choice of both callers. The custom entry
// builds its paths from the code.
const Entry kEntries[kEntryCount] = {
    {"/fc/version.txt", "/fc/Hx9v2_210218.firmware", 0},
    {"/fc/Wq4.txt", "/fc/Wq4.firmware", 1},
    {"/fc/hd2.txt", "/fc/Hd2_210302.firmware", 2},
    {nullptr, nullptr, 0},
    {"/fc/version.txt", "/fc/Hx9v2_210218.firmware", 4},
};

const char kCustomFolder[] = "/fc/tiquma/";

struct Prefix {
    const char* text;
    int fctype;
};
// Tested in this order; none is the beginning of another.
const Prefix kPrefixes[] = {
    {"Wq4", 1}, {"Hd2", 2}, {"Rv5", 4}, {"Tm8", 5}, {"Zo7", 6},
    {"Sx4", 7}, {"Fy8", 8}, {"Jt2", 9}, {"Bz6", 10},
};

bool inCatalogue(int index) { return index >= 0 && index < kEntryCount; }

QByteArray customPath(const QString& code, const char* suffix)
{
    if (code.isEmpty())
        return QByteArray();
    return QByteArray(kCustomFolder) + encodedCode(code) + suffix;
}

QUrl withBase(const QString& baseAddress, const QByteArray& path)
{
    if (path.isEmpty())
        return QUrl();
    // The path is already encoded: the base joins it unchanged.
    return QUrl::fromEncoded(baseAddress.toUtf8() + path, QUrl::TolerantMode);
}

} // namespace

QByteArray encodedCode(const QString& code)
{
    // "." stays as typed: URLs always carry it unencoded, and the segment
    // ends in ".txt" or ".firmware", so it is never "." or "..".
    return QUrl::toPercentEncoding(code);
}

QByteArray notesPath(int index, const QString& code)
{
    if (!inCatalogue(index))
        return QByteArray();
    if (index == kCustomEntry)
        return customPath(code, ".txt");
    return QByteArray(kEntries[index].notes);
}

QByteArray packagePath(int index, const QString& code)
{
    if (!inCatalogue(index))
        return QByteArray();
    if (index == kCustomEntry)
        return customPath(code, ".firmware");
    return QByteArray(kEntries[index].package);
}

QUrl notesUrl(const QString& baseAddress, int index, const QString& code)
{
    return withBase(baseAddress, notesPath(index, code));
}

QUrl packageUrl(const QString& baseAddress, int index, const QString& code)
{
    return withBase(baseAddress, packagePath(index, code));
}

int prefixType(const QString& code)
{
    int fctype = 0;
    for (const Prefix& p : kPrefixes)
        if (code.startsWith(QLatin1String(p.text), Qt::CaseSensitive))
            fctype = p.fctype;
    return fctype;
}

int firmwareType(int index, const QString& code)
{
    if (!inCatalogue(index))
        return -1;
    if (index == kCustomEntry)
        return prefixType(code);
    return kEntries[index].fctype;
}

Notes readNotes(const QByteArray& body)
{
    const int nul = body.indexOf('\0');
    Notes n;
    n.text = QString::fromLocal8Bit(nul >= 0 ? body.left(nul) : body);
    n.errorPage = n.text.contains(QLatin1String("nginx"), Qt::CaseSensitive);
    if (n.errorPage)
        n.text.clear();
    return n;
}

} // namespace FirmwareCatalogue
