// The firmware catalogue as tables: every entry's two addresses and type
// code, the extraction code's prefix rule and its encoding, and the test
// that tells the firmware server's error page from version notes.

#include <QtTest>

#include "FirmwareCatalogue.h"

namespace {
// Drives FirmwareCatalogue's static functions through QtTest data tables, all against the fixed
// base kBase. In each row of addresses_data, an entry index and an extraction code must give,
// through notesUrl, packageUrl and firmwareType, exactly the encoded addresses and type code in
// that row. prefixRule checks prefixType on its own and checks that entry 3 takes its type from
// it. notesVerdict feeds raw server bodies to readNotes and checks the error-page flag and the
// text it returns. The slots share no state beyond kBase.
const QString kBase = QStringLiteral("http://127.0.0.1:8091");
}

class TstFwCatalogue : public QObject {
    Q_OBJECT
private slots:
    void addresses_data();
    void addresses();
    void prefixRule_data();
    void prefixRule();
    void notesVerdict_data();
    void notesVerdict();
};

void TstFwCatalogue::addresses_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("notes");   // as sent on the wire; empty: no address
    QTest::addColumn<QString>("package");
    QTest::addColumn<int>("fctype");
    // Entries 0, 1, 2 and 4 have fixed addresses and take no code. Entry 4 points at the same
    // notes and package as entry 0 but keeps its own type code 4.
    QTest::newRow("0 Hx9 V2") << 0 << QString() << "http://127.0.0.1:8091/fc/version.txt"
                              << "http://127.0.0.1:8091/fc/Hx9v2_210218.firmware" << 0;
    QTest::newRow("1 Wq4") << 1 << QString() << "http://127.0.0.1:8091/fc/Wq4.txt"
                           << "http://127.0.0.1:8091/fc/Wq4.firmware" << 1;
    QTest::newRow("2 Hd2") << 2 << QString() << "http://127.0.0.1:8091/fc/hd2.txt"
                           << "http://127.0.0.1:8091/fc/Hd2_210302.firmware" << 2;
    QTest::newRow("4 V1 to V2") << 4 << QString() << "http://127.0.0.1:8091/fc/version.txt"
                                << "http://127.0.0.1:8091/fc/Hx9v2_210218.firmware" << 4;
    // Entry 3 builds both addresses from the code, under /fc/tiquma/, and takes its type from the
    // code's prefix. Bz6 gives 10, while a lone space gives 0 and goes out as %20.
    QTest::newRow("3 code") << 3 << "Bz6-a_b~9" << "http://127.0.0.1:8091/fc/tiquma/Bz6-a_b~9.txt"
                            << "http://127.0.0.1:8091/fc/tiquma/Bz6-a_b~9.firmware" << 10;
    QTest::newRow("3 one space") << 3 << " " << "http://127.0.0.1:8091/fc/tiquma/%20.txt"
                                 << "http://127.0.0.1:8091/fc/tiquma/%20.firmware" << 0;
    // No code reaches another path or a query: one encoded segment.
    QTest::newRow("3 path escape") << 3 << "../..\\etc/x?y#z%"
                                   << "http://127.0.0.1:8091/fc/tiquma/..%2F..%5Cetc%2Fx%3Fy%23z%25.txt"
                                   << "http://127.0.0.1:8091/fc/tiquma/..%2F..%5Cetc%2Fx%3Fy%23z%25.firmware"
                                   << 0;
    // Dots are not encoded, so the code .. followed by .txt gives three dots in a row. That is one
    // ordinary segment, not a parent-directory step.
    QTest::newRow("3 dots only") << 3 << ".." << "http://127.0.0.1:8091/fc/tiquma/...txt"
                                 << "http://127.0.0.1:8091/fc/tiquma/...firmware" << 0;
    // Non-Latin characters go out as percent-encoded UTF-8 bytes, and the leading Wq4 still gives
    // type 1.
    QTest::newRow("3 not latin") << 3 << "Wq4密码" << "http://127.0.0.1:8091/fc/tiquma/Wq4%E5%AF%86%E7%A0%81.txt"
                                 << "http://127.0.0.1:8091/fc/tiquma/Wq4%E5%AF%86%E7%A0%81.firmware" << 1;
    // Entry 3 without a code has no address at all and type 0.
    QTest::newRow("3 empty code") << 3 << QString() << QString() << QString() << 0;
    // Indexes outside the table give empty addresses and type -1, even when a code is given.
    QTest::newRow("outside -1") << -1 << QString() << QString() << QString() << -1;
    QTest::newRow("outside 5") << 5 << "Wq4" << QString() << QString() << -1;
}

void TstFwCatalogue::addresses()
{
    QFETCH(int, index);
    QFETCH(QString, code);
    QFETCH(QString, notes);
    QFETCH(QString, package);
    QFETCH(int, fctype);
    const QUrl n = FirmwareCatalogue::notesUrl(kBase, index, code);
    const QUrl p = FirmwareCatalogue::packageUrl(kBase, index, code);
    // toEncoded gives the exact wire form, so any difference in percent-encoding fails the row.
    QCOMPARE(QString::fromLatin1(n.toEncoded()), notes);
    QCOMPARE(QString::fromLatin1(p.toEncoded()), package);
    // An empty expected string must mean an empty URL, not merely one that encodes to nothing.
    QCOMPARE(n.isEmpty(), notes.isEmpty());
    QCOMPARE(FirmwareCatalogue::firmwareType(index, code), fctype);
}

void TstFwCatalogue::prefixRule_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("fctype");
    // Only an exact, case-sensitive prefix at the very start counts. wq4, HD2 and xWq4 give 0, a
    // leading space breaks the match, and Wq is too short. Bz6Wq4 gives 10, from the prefix at its
    // start.
    const QList<QPair<QString, int>> rows = {
        {"Wq4", 1},   {"Wq4x1", 1}, {"Hd2", 2},   {"Hd2abc", 2}, {"Rv5", 4},  {"Tm8", 5},
        {"Zo7", 6},   {"Sx4", 7},   {"Fy8", 8},   {"Jt2", 9},    {"Bz6", 10}, {"Bz6Wq4", 10},
        {"wq4", 0},   {"HD2", 0},   {"xWq4", 0},  {" Wq4", 0},   {"Wq", 0},   {"abc", 0},
        {"3", 0},
    };
    for (const auto& r : rows)
        QTest::newRow(qPrintable(r.first)) << r.first << r.second;
}

void TstFwCatalogue::prefixRule()
{
    QFETCH(QString, code);
    QFETCH(int, fctype);
    QCOMPARE(FirmwareCatalogue::prefixType(code), fctype);
    // For every code, entry 3 must agree with prefixType, which ties firmwareType to the prefix
    // rule.
    QCOMPARE(FirmwareCatalogue::firmwareType(3, code), fctype);
}

void TstFwCatalogue::notesVerdict_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("errorPage");
    QTest::addColumn<QString>("text");
    // Ordinary notes come back unchanged and are not flagged.
    QTest::newRow("notes") << QByteArray("V2 210218: spray fix") << false << "V2 210218: spray fix";
    // Lower-case nginx anywhere in the body marks it as an error page and empties the text. The
    // match is case-sensitive, so NGINX and Nginx pass as notes.
    QTest::newRow("404 page") << QByteArray("<html><center>nginx/1.18.0</center></html>") << true << QString();
    QTest::newRow("nginx anywhere") << QByteArray("notes mention nginx") << true << QString();
    QTest::newRow("other case") << QByteArray("NGINX Nginx") << false << "NGINX Nginx";
    // An empty body is not an error page and gives empty text.
    QTest::newRow("empty body") << QByteArray() << false << QString();
    // The body counts only up to its first zero byte. A nginx after that byte is never seen, and a
    // leading zero gives empty text.
    QTest::newRow("zero byte") << QByteArray("abc\0nginx", 9) << false << "abc";
    QTest::newRow("zero first") << QByteArray("\0abc", 4) << false << QString();
}

void TstFwCatalogue::notesVerdict()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, errorPage);
    QFETCH(QString, text);
    const FirmwareCatalogue::Notes n = FirmwareCatalogue::readNotes(body);
    QCOMPARE(n.errorPage, errorPage);
    QCOMPARE(n.text, text);
}

QTEST_GUILESS_MAIN(TstFwCatalogue)
#include "tst_fwcatalogue.moc"
