// Every text of the sources and forms has a finished translation in each
// catalogue. The texts are collected afresh with lupdate, so a text added to
// a page without running tools/update-translations.sh is caught as well.
// Each missing entry is named (catalogue, context, text).

#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// One message of a catalogue; it counts as finished only when its translation has no type
// attribute and is not empty.
struct Entry {
    QString context;
    QString source;
    QString translation;
    bool finished = false;
};

using Catalogue = QHash<QString, Entry>; // key: context, source, comment

// The unit separator 0x1f keeps the parts apart, so context "ab" with source "c" does not collide
// with context "a" and source "bc"; the comment is part of the key, so disambiguated copies of a
// text count separately.
QString keyOf(const QString& context, const QString& source, const QString& comment)
{
    return context + QChar(0x1f) + source + QChar(0x1f) + comment;
}

bool readCatalogue(const QString& path, Catalogue* out, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return false;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Entry entry;
    QString comment;
    bool keep = true;
    // Each context's name element comes before its messages, so a message takes the last name
    // read.
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == QLatin1String("name")) {
                context = xml.readElementText();
            } else if (name == QLatin1String("message")) {
                // A new message resets entry, comment and keep, so nothing carries over from the
                // previous one.
                entry = Entry{context, {}, {}, false};
                comment.clear();
                keep = true;
            } else if (name == QLatin1String("source")) {
                entry.source = xml.readElementText();
            } else if (name == QLatin1String("comment")) {
                comment = xml.readElementText();
            } else if (name == QLatin1String("translation")) {
                const QString type = xml.attributes().value(QLatin1String("type")).toString();
                // Vanished and obsolete entries are dropped; a message with no translation element
                // is kept.
                keep = type != QLatin1String("vanished") && type != QLatin1String("obsolete");
                // An "unfinished" type, as lupdate writes in the fresh file, leaves finished
                // false; only the keys and sources of that file are used.
                entry.finished = type.isEmpty();
                entry.translation = xml.readElementText();
                entry.finished = entry.finished && !entry.translation.isEmpty();
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message") && keep) {
            // QHash::insert replaces, so a later message with the same key wins.
            out->insert(keyOf(entry.context, entry.source, comment), entry);
        }
    }
    // On a parse error, the entries read so far stay in out.
    if (xml.hasError()) {
        *error = xml.errorString();
        return false;
    }
    return true;
}

// A text that reads the same in every language: no Chinese character
// (units, acronyms, "N/A") or a style sheet. Its entry may be missing.
bool neutral(const QString& text)
{
    // Ranges: CJK ideographs, compatibility ideographs, full-width forms and CJK punctuation.
    static const QRegularExpression han(QStringLiteral("[\\x{3400}-\\x{9fff}\\x{f900}-\\x{faff}\\x{ff01}-\\x{ff5e}\\x{3000}-\\x{303f}]"));
    static const QRegularExpression styleSheet(QStringLiteral("^\\s*(Q[A-Za-z]+[#:{ ]|[a-z-]+\\s*:\\s*[a-z0-9(#])"));
    // A text with such characters still counts as neutral when it starts like a style sheet and
    // has a semicolon, e.g. "QLabel { color: red; }".
    return !han.match(text).hasMatch() || (styleSheet.match(text).hasMatch() && text.contains(QLatin1Char(';')));
}

// The %1..%99 markers of a text, in order of number.
QStringList markers(const QString& text)
{
    static const QRegularExpression re(QStringLiteral("%(\\d+)"));
    QStringList found;
    auto it = re.globalMatch(text);
    while (it.hasNext())
        found << it.next().captured(0);
    // Sorting makes the order in the text irrelevant, while repeats still count: "%1 %1" differs
    // from "%1".
    found.sort();
    return found;
}

} // namespace

class TstCatalogues : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void complete_data();
    void complete();

private:
    QTemporaryDir m_dir;
    Catalogue m_texts;
};

void TstCatalogues::initTestCase()
{
    QVERIFY(m_dir.isValid());
    const QString fresh = m_dir.filePath(QStringLiteral("texts.ts"));
    QProcess lupdate;
    // Runs from the source tree so the list file given by @language/sources.lst is found, and
    // writes the collected texts into the temporary folder.
    lupdate.setWorkingDirectory(QStringLiteral(FC_SOURCE_DIR));
    lupdate.start(QStringLiteral(FC_LUPDATE),
                  {QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                   QStringLiteral("@language/sources.lst"), QStringLiteral("-ts"), fresh});
    // Gives lupdate up to 60 seconds.
    QVERIFY2(lupdate.waitForFinished(60000), "lupdate did not finish");
    QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0,
             lupdate.readAllStandardError().constData());
    QString error;
    QVERIFY2(readCatalogue(fresh, &m_texts, &error), qPrintable(error));
    // The program has user texts; an empty list means lupdate looked in the wrong place.
    QVERIFY(m_texts.size() > 100);
}

void TstCatalogues::complete_data()
{
    QTest::addColumn<QString>("file");
    // One row per catalogue file in language/.
    for (const char* name : {"zh_CN", "en", "jp", "kr"})
        QTest::newRow(name) << QStringLiteral(FC_SOURCE_DIR "/language/%1.ts").arg(QLatin1String(name));
}

void TstCatalogues::complete()
{
    QFETCH(QString, file);
    Catalogue catalogue;
    QString error;
    QVERIFY2(readCatalogue(file, &catalogue, &error), qPrintable(file + QLatin1String(": ") + error));

    QStringList faults;
    // Only texts found in the sources are checked; catalogue entries that the sources no longer
    // use are not looked at.
    for (auto it = m_texts.cbegin(); it != m_texts.cend(); ++it) {
        const Entry& text = it.value();
        const QString where = text.context + QLatin1String(": \"") + text.source + QLatin1Char('"');
        const auto found = catalogue.constFind(it.key());
        // A neutral text may be absent or unfinished; any other text must be present and finished,
        // with the same markers and outer spaces.
        if (found == catalogue.cend() && neutral(text.source))
            continue;
        if (found == catalogue.cend()) {
            faults << QLatin1String("missing      ") + where;
            continue;
        }
        const Entry& entry = found.value();
        if (!entry.finished && neutral(text.source))
            continue;
        if (!entry.finished) {
            faults << QLatin1String("unfinished   ") + where;
            continue;
        }
        // A translation that drops, adds or repeats a marker differently from its source is
        // reported.
        if (markers(entry.translation) != markers(text.source))
            faults << QLatin1String("markers      ") + where;
        // Texts that are joined to others keep their outer spaces.
        if (text.source.startsWith(QLatin1Char(' ')) != entry.translation.startsWith(QLatin1Char(' '))
            || text.source.endsWith(QLatin1Char(' ')) != entry.translation.endsWith(QLatin1Char(' ')))
            faults << QLatin1String("outer spaces ") + where;
    }
    // Sorting groups the warnings by kind, then by context.
    faults.sort();
    for (const QString& fault : qAsConst(faults))
        qWarning("%s: %s", qPrintable(QFileInfo(file).fileName()), qPrintable(fault));
    QVERIFY2(faults.isEmpty(),
             qPrintable(QStringLiteral("%1 entries to mend in %2; run tools/update-translations.sh, "
                                       "then translate what it lists")
                            .arg(faults.size())
                            .arg(QFileInfo(file).fileName())));
}

QTEST_GUILESS_MAIN(TstCatalogues)
#include "tst_catalogues.moc"
