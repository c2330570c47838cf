// Known answers of the link's framing and scrambler, and the receive parser
// fed with scrambled wire bytes the way the worker feeds it.

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include "FcConstants.h"
#include "FcSettings.h"
#include "LinkProtocol.h"
#include "LinkScrambler.h"
#include "SerialPort.h"

using namespace LinkProtocol;

namespace {

// Tests the link's frame builder, CRC extras, byte scrambler and receive parser against known
// answers and against a separately written reference. Frames are built as plain bytes with
// buildFrame, scrambled whole with LinkScrambler::encrypt, then unscrambled and fed to
// FrameParser. Feeding happens either one byte at a time through feed, frame and next, or in reads
// through the callback form, as WireReader does. PlainParser restates the acceptance rule
// candidate by candidate, and roughStream feeds it and the parser the same damaged streams, so
// their accepted frames and accepting positions can be compared. initTestCase points INI user
// settings at a temporary directory before any test touches the link key.
QByteArray hex(const char* text) { return QByteArray::fromHex(QByteArray(text).replace(' ', "")); }

// A tiny RC4, written apart from the link's own code, for its first byte.
uint8_t rc4FirstByte(const QByteArray& key)
{
    // Key scheduling: s starts as the identity permutation, and each step swaps s[i] with an index
    // mixed from the key, which repeats every key.size() bytes.
    uint8_t s[256];
    for (int i = 0; i < 256; ++i)
        s[i] = uint8_t(i);
    int j = 0;
    for (int i = 0; i < 256; ++i) {
        j = (j + s[i] + uint8_t(key[i % key.size()])) & 0xFF;
        std::swap(s[i], s[j]);
    }
    // A single step of output generation gives the first keystream byte, the only byte needed to
    // compare with deriveKeyByte.
    int a = 0, b = 0;
    a = (a + 1) & 0xFF;
    b = (b + s[a]) & 0xFF;
    std::swap(s[a], s[b]);
    return s[(s[a] + s[b]) & 0xFF];
}

// Takes plain by value, so the caller's bytes stay plain while encrypt works in place on the copy.
QByteArray scrambled(QByteArray plain, const LinkScrambler& sc)
{
    sc.encrypt(plain);
    return plain;
}

// Feeds wire bytes through unscrambling and the parser, as the worker does.
struct WireReader {
    // Holds a reference, so the scrambler must outlive the reader.
    explicit WireReader(const LinkScrambler& s) : sc(s) {}
    const LinkScrambler& sc;
    FrameParser parser;
    QList<LinkFrame> frames;
    // Each call is one read: it is unscrambled as a whole and must be consumed in full, since the
    // callback never asks the parser to stop.
    void feed(QByteArray wire)
    {
        sc.decrypt(wire);
        const size_t fed = parser.feed(reinterpret_cast<const uint8_t*>(wire.constData()), size_t(wire.size()),
                                       [this](const LinkFrame& f) {
                                           frames.append(f);
                                           return true;
                                       });
        QCOMPARE(fed, size_t(wire.size()));
    }
};

// Builds a frame as buildFrame does, then rewrites its checksum using a chosen extra. The checksum
// covers the five header bytes after the start byte and the payload, then the extra. For a 16-byte
// payload that covers 21 bytes, and the low and high checksum bytes land at offsets 22 and 23, the
// last two of the 24-byte frame.
QByteArray frameWithExtra(uint8_t msgId, const QByteArray& payload, uint8_t extra)
{
    QByteArray f = buildFrame(msgId, 1, 1, 7, payload);
    uint8_t* p = reinterpret_cast<uint8_t*>(f.data());
    uint16_t crc = crc16(p + 1, 5 + payload.size());
    crc = crcAccumulate(extra, crc);
    p[6 + payload.size()] = uint8_t(crc & 0xFF);
    p[7 + payload.size()] = uint8_t(crc >> 8);
    return f;
}

// The acceptance rule written out plainly, every open candidate taking every
// byte: the parser must accept exactly what this accepts, at the same byte.
struct PlainParser {
    // One possible frame beginning at a start byte in the stream. start is its stream position,
    // and bytes holds everything it has taken so far, starting with that start byte.
    struct Candidate {
        qint64 start = 0;
        QByteArray bytes;
        bool valid = false;
        bool dead = false;
        // The length byte, or -1 while only the start byte is held.
        int length() const { return bytes.size() > 1 ? uint8_t(bytes[1]) : -1; }
        // Still a possible frame while it holds fewer than six bytes, because its id is not yet
        // known. After that, its length byte must equal payloadLength of its id, so a negative
        // payloadLength never matches.
        bool plausible() const
        {
            return bytes.size() < 6 || payloadLength(uint8_t(bytes[5])) == length();
        }
    };
    std::vector<Candidate> open;
    // Stream position of the next byte, used as the start of any candidate opened at it.
    qint64 pos = 0;

    QList<QByteArray> feed(uint8_t b)
    {
        // Every open candidate that is not yet valid takes the byte. A frame with payload length n
        // is n + 8 bytes. At n + 7 bytes the candidate checks the low checksum byte at index n +
        // 6; with the next byte it checks the high one at n + 7 and becomes valid or dead. For a
        // 9-byte payload these are the 16th and 17th bytes.
        for (Candidate& c : open) {
            if (c.valid)
                continue;
            c.bytes.append(char(b));
            const int n = c.length();
            if (n < 0 || c.bytes.size() < n + 7)
                continue;
            const auto* p = reinterpret_cast<const uint8_t*>(c.bytes.constData());
            const uint16_t crc = crcAccumulate(crcExtra(p[5]), crc16(p + 1, 5 + n));
            if (c.bytes.size() == n + 7)
                c.dead = p[n + 6] != uint8_t(crc & 0xFF);
            else
                (p[n + 7] == uint8_t(crc >> 8) ? c.valid : c.dead) = true;
        }
        // Opened after the loop, so the start byte is not appended a second time to the candidate
        // it begins.
        if (b == kStartByte)
            open.push_back(Candidate{pos, QByteArray(1, char(b))});
        ++pos;
        QList<QByteArray> accepted;
        // Accepts valid candidates in start order, but waits while any earlier candidate is still
        // plausible, since that one might yet complete and come first. Accepting drops every
        // candidate that starts before the accepted frame's end, so bytes inside an accepted frame
        // never open a frame of their own. The loop repeats because that drop can unblock a later
        // valid candidate.
        for (;;) {
            open.erase(std::remove_if(open.begin(), open.end(), [](const Candidate& c) { return c.dead; }),
                       open.end());
            auto v = std::find_if(open.begin(), open.end(), [](const Candidate& c) { return c.valid; });
            if (v == open.end() || std::any_of(open.begin(), v, [](const Candidate& c) { return c.plausible(); }))
                return accepted;
            accepted.append(v->bytes);
            // End position of the accepted frame; candidates starting there or later survive.
            const qint64 end = v->start + v->bytes.size();
            open.erase(open.begin(), std::find_if(open.begin(), open.end(),
                                                  [end](const Candidate& c) { return c.start >= end; }));
        }
    }
};

// A stream of what a line can carry: good frames of many lengths, frames
// whose length is not their id's, payloads full of start bytes or holding
// whole frames, stray and flipped bytes, cut frames and noise.
QByteArray roughStream(quint32 seed, int size)
{
    // Seeded, so each seed gives the same stream on every run, and the reference and the parser
    // see identical bytes.
    QRandomGenerator rng(seed);
    const uint8_t ids[] = {MSG_HEARTBEAT, MSG_SYS_STATUS, MSG_PARAM_VALUE, MSG_RAW_IMU, MSG_LOG_DATA,
                           MSG_STATUSTEXT, MSG_DRONE_INFO, MSG_FC_SENSOR_STATUS, 190, 0xEB};
    QByteArray out;
    while (out.size() < size) {
        const uint8_t id = ids[rng.bounded(int(sizeof ids))];
        // Ids whose payloadLength is negative get a random length from 0 to 255.
        int n = payloadLength(id) >= 0 ? payloadLength(id) : int(rng.bounded(256));
        if (rng.bounded(5) == 0)
            n = int(rng.bounded(256)); // a length that is not the id's
        QByteArray payload(n, '\0');
        // Payload fill 0 gives all start bytes, 1 gives bytes from 0xE9 to 0xEC, and 2 and 3 give
        // random bytes.
        const int fill = int(rng.bounded(4));
        for (int i = 0; i < n; ++i)
            payload[i] = fill == 0 ? char(kStartByte) : char(rng.bounded(fill == 1 ? 4 : 256) + (fill == 1 ? 0xE9 : 0));
        // In about a third of payloads over 20 bytes, a whole 17-byte heartbeat frame is copied in
        // at a random offset that keeps it inside the payload.
        if (n > 20 && rng.bounded(3) == 0) {
            const QByteArray inner = buildFrame(MSG_HEARTBEAT, 1, 1, uint8_t(rng.bounded(256)), QByteArray(9, '\3'));
            payload.replace(int(rng.bounded(n - inner.size() + 1)), inner.size(), inner);
        }
        QByteArray f = buildFrame(id, 1, 1, uint8_t(rng.bounded(256)), payload.left(n));
        // Cases 0 to 3 damage the frame, and the other four of the eight leave it intact.
        switch (rng.bounded(8)) {
        case 0: f[int(rng.bounded(f.size()))] = char(rng.bounded(256)); break; // a byte changed
        case 1: f.insert(int(rng.bounded(f.size())), char(kStartByte)); break;  // a stray start byte
        case 2: f.truncate(int(rng.bounded(f.size()))); break;                  // a cut frame
        case 3: f.prepend(QByteArray(int(rng.bounded(6)), char(rng.bounded(256)))); break;
        default: break;
        }
        out += f;
    }
    return out;
}

} // namespace

class TstLinkFraming : public QObject {
    Q_OBJECT
    QTemporaryDir m_settingsDir;

private slots:
    void initTestCase()
    {
        // Redirecting INI user-scope settings keeps scramblerTakesKeyFromSettings from writing to
        // the real settings location.
        QVERIFY(m_settingsDir.isValid());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settingsDir.path());
    }

    // The link's port from the enumeration: "USB" in the friendly name,
    // case-sensitive, the first match, entries without a name skipped.
    void linkPortSelection_data()
    {
        QTest::addColumn<QStringList>("entries"); // "port|friendly name"
        QTest::addColumn<QString>("chosen");
        QTest::newRow("nothing enumerated") << QStringList() << QString();
        QTest::newRow("no USB adapter") << QStringList{"ttyS0|Serial (ttyS0)", "ttyS1|ttyS1"} << QString();
        QTest::newRow("lower-case usb is not taken")
            << QStringList{"ttyACM0|usb serial (ttyACM0)", "ttyUSB9|Usb adapter"} << QString();
        QTest::newRow("first match") << QStringList{"ttyS0|Serial", "ttyUSB0|CP2102 USB to UART (ttyUSB0)",
                                                    "ttyUSB1|FT232R USB UART (ttyUSB1)"}
                                     << "ttyUSB0";
        QTest::newRow("empty port name skipped")
            << QStringList{"|USB phantom", "ttyUSB3|USB Serial (ttyUSB3)"} << "ttyUSB3";
        QTest::newRow("USB anywhere in the name") << QStringList{"COM7|Silicon Labs CP210x USB"} << "COM7";
    }
    void linkPortSelection()
    {
        QFETCH(QStringList, entries);
        QFETCH(QString, chosen);
        QList<SerialPortEntry> ports;
        for (const QString& e : entries)
            ports.append({e.section(QLatin1Char('|'), 0, 0), e.section(QLatin1Char('|'), 1)});
        QCOMPARE(SerialEnumerator::pickLinkPort(ports), chosen);
    }

    void crcCheckValue()
    {
        const QByteArray text("123456789");
        // The usual nine-digit check string; its result pins the polynomial, initial value and bit
        // order of crc16.
        QCOMPARE(crc16(reinterpret_cast<const uint8_t*>(text.constData()), text.size()), uint16_t(0x6F91));
    }

    void knownFrames_data()
    {
        QTest::addColumn<int>("msgId");
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<QByteArray>("expected");
        // A frame is start byte, length, sequence, system id, component id, message id, payload,
        // then the low and high checksum bytes. Every row uses sequence 0 and ids 1, 1.
        QTest::newRow("CUSTOM_211") << int(MSG_CUSTOM_211) << hex("01") << hex("EB 01 00 01 01 D3 01 8D B0");
        QTest::newRow("DRONE_INFO_REQUEST") << int(MSG_DRONE_INFO_REQUEST) << hex("01 00")
                                            << hex("EB 02 00 01 01 DC 01 00 10 0E");
        QTest::newRow("REQUEST_DATA_STREAM") << int(MSG_REQUEST_DATA_STREAM) << hex("05 00 01 00 01 01")
                                             << hex("EB 06 00 01 01 42 05 00 01 00 01 01 E6 FD");
    }
    void knownFrames()
    {
        QFETCH(int, msgId);
        QFETCH(QByteArray, payload);
        QFETCH(QByteArray, expected);
        // Compared as spaced hex, so a mismatch prints readable bytes.
        QCOMPARE(buildFrame(uint8_t(msgId), 1, 1, 0, payload).toHex(' '), expected.toHex(' '));
    }

    void crcExtrasOfTheLink()
    {
        // Spot checks: LOG_DATA gets the link's own extra, and an id with no message gets 0.
        QCOMPARE(crcExtra(MSG_LOG_DATA), uint8_t(24));
        QCOMPARE(crcExtra(MSG_PARAM_SET), uint8_t(168));
        QCOMPARE(crcExtra(MSG_FC_SENSOR_STATUS), uint8_t(242));
        QCOMPARE(crcExtra(MSG_STATUSTEXT), uint8_t(83));
        QCOMPARE(crcExtra(190), uint8_t(0));
    }

    // The whole table against the published extras, the link's own ids and
    // its redefined LOG_DATA taken from the link's description.
    void crcExtrasMatchThePublishedTable()
    {
        // FC_CRC_EXTRAS_TSV is a path fixed at build time. Each line holds a tab-separated id and
        // extra, and blank and '#' lines are skipped.
        QFile file(QStringLiteral(FC_CRC_EXTRAS_TSV));
        QVERIFY2(file.open(QIODevice::ReadOnly | QIODevice::Text), FC_CRC_EXTRAS_TSV);
        QMap<int, int> expected;
        // Every id starts at 0, so ids absent from the file are expected to have no extra.
        for (int id = 0; id < 256; ++id)
            expected[id] = 0; // no published message
        int rows = 0;
        while (!file.atEnd()) {
            const QByteArray line = file.readLine().trimmed();
            if (line.isEmpty() || line.startsWith('#'))
                continue;
            const QList<QByteArray> cols = line.split('\t');
            QCOMPARE(cols.size(), 2);
            bool okId = false, okExtra = false;
            const int id = cols[0].toInt(&okId);
            const int extra = cols[1].toInt(&okExtra);
            QVERIFY(okId && okExtra && id >= 0 && id < 256 && extra >= 0 && extra < 256);
            expected[id] = extra;
            ++rows;
        }
        // Guards against an empty or truncated file, which would otherwise only test the zeros.
        QVERIFY(rows > 100);
        // The maker's own ids, and LOG_DATA in its own layout.
        const QList<QPair<int, int>> own = {
            {200, 242}, {201, 173}, {202, 22},  {203, 61},  {204, 156}, {205, 170}, {206, 215},
            {207, 154}, {208, 85},  {209, 239}, {211, 3},   {212, 251}, {213, 134}, {214, 22},
            {215, 95},  {216, 182}, {217, 144}, {218, 13},  {219, 92},  {220, 81},  {221, 197},
            {222, 89},  {223, 105}, {224, 35},  {232, 8},   {233, 46},  {234, 120}, {235, 27},
            {236, 242}, {240, 200}, {120, 24}};
        // The link's own values replace or add to the file's values, LOG_DATA at id 120 included.
        for (const auto& p : own)
            expected[p.first] = p.second;
        // Ids that must still be 0 after the overrides, including gaps between the link's own ids.
        for (int id : {182, 190, 199, 210, 225, 231, 237, 239, 241, 247, 255})
            QCOMPARE(expected[id], 0);
        // Checks all 256 ids, naming each id whose extra differs.
        for (int id = 0; id < 256; ++id)
            QVERIFY2(int(crcExtra(uint8_t(id))) == expected[id],
                     qPrintable(QStringLiteral("id %1: %2, expected %3").arg(id).arg(crcExtra(uint8_t(id))).arg(expected[id])));
        // The ids the link sends and decodes, as its description lists them.
        const QList<QPair<int, int>> used = {
            {MSG_HEARTBEAT, 50},         {MSG_SYS_STATUS, 124},      {MSG_PARAM_REQUEST_READ, 214},
            {MSG_PARAM_VALUE, 220},      {MSG_PARAM_SET, 168},       {MSG_GPS_RAW_INT, 24},
            {MSG_RAW_IMU, 144},          {MSG_SCALED_PRESSURE, 115}, {MSG_RC_CHANNELS, 118},
            {MSG_REQUEST_DATA_STREAM, 148}, {MSG_COMMAND_LONG, 152}, {MSG_SCALED_IMU2, 76},
            {MSG_LOG_REQUEST_LIST, 128}, {MSG_LOG_ENTRY, 56},        {MSG_LOG_REQUEST_DATA, 116},
            {MSG_LOG_DATA, 24},          {MSG_GPS2_RAW, 87},         {MSG_RANGEFINDER, 83},
            {MSG_STATUSTEXT, 83},        {MSG_NIMCELL_STATUS, 22},   {MSG_ZELRTK_STATUS, 61},
            {MSG_FC_STAS, 215},          {MSG_CUSTOM_211, 3},        {MSG_FC_SERIAL_NUMBER, 251},
            {MSG_UNVOID_RADAR, 144},     {MSG_VISION_RADAR, 13},     {MSG_DRONE_INFO_SET, 92},
            {MSG_DRONE_INFO_REQUEST, 81}, {MSG_DRONE_INFO, 197},     {MSG_IMU3_RAW, 46},
            {MSG_GPS3_RAW, 120},         {MSG_RTK_GPS_RAW, 27},      {MSG_FC_SENSOR_STATUS, 242}};
        // The named constants are checked separately, so a wrong constant value fails here even
        // where the table matches.
        for (const auto& p : used)
            QCOMPARE(int(crcExtra(uint8_t(p.first))), p.second);
    }

    void keyDerivationMatchesRc4()
    {
        // Includes a one-byte key, for which the key index i % key.size() is 0 at every step.
        const QList<QByteArray> keys = {FcConstants::defaultLinkKey(), QByteArray("Ab3defghij"),
                                        QByteArray("zzzzzzzzz9"), QByteArray("K")};
        for (const QByteArray& key : keys) {
            const uint8_t derived =
                LinkScrambler::deriveKeyByte(reinterpret_cast<const uint8_t*>(key.constData()), uint16_t(key.size()));
            QCOMPARE(derived, rc4FirstByte(key));
            // The scrambler made from the key applies exactly that byte.
            LinkScrambler sc(key);
            // Encrypting XORs the byte with the derived byte and rotates the result left by three
            // bits. For example, with derived 0x00 and v 0x21, x is 0x21 and the result is 0x09.
            for (int v = 0; v < 256; ++v) {
                uint8_t b = uint8_t(v);
                sc.encrypt(b);
                const uint8_t x = uint8_t(v) ^ derived;
                QCOMPARE(b, uint8_t((x << 3) | (x >> 5)));
            }
        }
    }

    void scramblerRoundTripAnyKeyByte()
    {
        // 256 single-byte keys reach many key bytes; every value returns.
        QSet<int> keyBytes;
        // Each single-byte key gives a scrambler, and all 256 values must come back unchanged
        // through encrypt then decrypt.
        for (int k = 0; k < 256; ++k) {
            const QByteArray key(1, char(k));
            keyBytes.insert(rc4FirstByte(key));
            LinkScrambler sc(key);
            for (int v = 0; v < 256; ++v) {
                uint8_t b = uint8_t(v);
                sc.encrypt(b);
                sc.decrypt(b);
                QCOMPARE(int(b), v);
            }
            // Whole reads, of a length that is no multiple of eight, too.
            QByteArray all;
            for (int v = 0; v < 261; ++v)
                all.append(char(v));
            QByteArray wire = all;
            sc.encrypt(wire);
            // Array encryption must equal single-byte encryption at every position, so scrambling
            // does not depend on where a byte sits in a read.
            for (int i = 0; i < wire.size(); ++i) {
                uint8_t b = uint8_t(all[i]);
                sc.encrypt(b);
                QCOMPARE(uint8_t(wire[i]), b);
            }
            sc.decrypt(wire);
            QCOMPARE(wire, all);
        }
        // Shows that the single-byte keys reach more than 100 distinct key bytes.
        QVERIFY(keyBytes.size() > 100);
    }

    void scramblerTakesKeyFromSettings()
    {
        const QByteArray other("Xy4abcdefg");
        FcSettings::setLinkKey(other);
        QCOMPARE(FcSettings::linkKey(), other);
        uint8_t a = 0x42, b = 0x42;
        // A default-constructed scrambler takes its key from FcSettings, so it must match one
        // built from the stored key.
        LinkScrambler().encrypt(a);
        LinkScrambler(other).encrypt(b);
        QCOMPARE(a, b);
        // An empty stored key reads back as the default key.
        FcSettings::setLinkKey(QByteArray());
        QCOMPARE(FcSettings::linkKey(), FcConstants::defaultLinkKey());
    }

    void sequenceCounterWraps()
    {
        // The four-argument buildFrame takes its sequence from the shared counter. Starting at
        // 254, three frames get 254, 255 and 0, and the counter is left at 1.
        resetSequenceForTests(254);
        const QByteArray a = buildFrame(MSG_PARAM_SET, 0, 1, QByteArray(23, '\0'));
        const QByteArray b = buildFrame(MSG_COMMAND_LONG, 1, 1, QByteArray(33, '\0'));
        const QByteArray c = buildFrame(MSG_CUSTOM_211, 1, 1, QByteArray(1, '\1'));
        QCOMPARE(uint8_t(a[2]), uint8_t(254));
        QCOMPARE(uint8_t(b[2]), uint8_t(255));
        QCOMPARE(uint8_t(c[2]), uint8_t(0));
        QCOMPARE(peekSequence(), uint8_t(1));
    }

    // The parser over scrambled wire bytes: each row is a byte stream and the
    // message ids of the frames it must yield.
    void parser_data()
    {
        QTest::addColumn<QByteArray>("plainStream");
        QTest::addColumn<QList<int>>("expectedIds");

        // The heartbeat (id 0) has a 9-byte payload and is 17 bytes long; the status frame (id 1)
        // has a 31-byte payload.
        const QByteArray hb = buildFrame(MSG_HEARTBEAT, 1, 1, 3, hex("000000000203510403"));
        const QByteArray sys = buildFrame(MSG_SYS_STATUS, 1, 1, 4, QByteArray(31, '\x11'));

        QTest::newRow("garbage around frames")
            << (hex("00 FF 13 02") + hb + hex("77 01 00") + sys + hex("77")) << QList<int>{0, 1};

        QByteArray withEb(31, char(0xEB));
        // Every byte after the start, header fields included, has the start byte's value, and the
        // parser must not restart at any of them.
        QTest::newRow("0xEB inside payload")
            << buildFrame(MSG_SYS_STATUS, 0xEB, 0xEB, 0xEB, withEb) << QList<int>{1};

        QByteArray bad = sys;
        // Flipping the last checksum bit kills the status frame, while the heartbeat after it is
        // still found.
        bad[bad.size() - 1] = char(bad[bad.size() - 1] ^ 0x01);
        QTest::newRow("bad checksum then good frame") << (bad + hb) << QList<int>{0};

        // First checksum byte corrupted into 0xEB (it is not 0xEB in this
        // frame): that byte is taken as the start of the next frame, which
        // follows it directly.
        QByteArray corrupted = sys;
        corrupted.chop(2);
        corrupted.append(char(0xEB));
        QTest::newRow("checksum byte corrupted into 0xEB")
            << (corrupted + hb.mid(1)) << QList<int>{0};

        // Id 190 has extra 0, so its frame is checked with 0 and accepted at its own length.
        QTest::newRow("unknown id passes the checksum test")
            << (buildFrame(190, 1, 1, 1, hex("0102")) + buildFrame(30, 1, 1, 2, QByteArray(28, '\0')) + hb)
            << QList<int>{190, 30, 0};

        QByteArray logPayload(16, '\x5A');
        // Only the second frame, checksummed with extra 24, is accepted; the first uses 134.
        QTest::newRow("LOG_DATA with the published extra is rejected")
            << (frameWithExtra(MSG_LOG_DATA, logPayload, 134) + frameWithExtra(MSG_LOG_DATA, logPayload, 24))
            << QList<int>{120};

        // An empty payload gives an 8-byte frame, which is accepted before the heartbeat that
        // follows it.
        QTest::newRow("zero-length payload") << buildFrame(MSG_HEARTBEAT, 1, 1, 9, QByteArray()) + hb
                                             << QList<int>{0, 0};
    }
    void parser()
    {
        QFETCH(QByteArray, plainStream);
        QFETCH(QList<int>, expectedIds);
        LinkScrambler sc;
        const QByteArray wire = scrambled(plainStream, sc);

        // Whole, and split at every position into two reads.
        for (int split = 0; split <= wire.size(); split += (split < 20 ? 1 : 7)) {
            WireReader r(sc);
            r.feed(wire.left(split));
            r.feed(wire.mid(split));
            QList<int> ids;
            for (const LinkFrame& f : r.frames)
                ids.append(f.msgId);
            QCOMPARE(ids, expectedIds);
        }
    }

    // Only heartbeats flowing (before the streams start): one stray start
    // byte, or a length byte corrupted upwards, costs at most the frame it
    // touches, and every other heartbeat is accepted on its own last byte.
    void resyncAfterFalseStart_data()
    {
        QTest::addColumn<int>("frameIndex"); // heartbeat touched
        QTest::addColumn<int>("offset");     // byte of it (-1: a stray byte before it)
        QTest::addColumn<int>("value");      // byte written there
        // Offset -1 prepends the byte. Offsets 0, 3, 8, 14 and 16 overwrite heartbeat 2's start
        // byte, system id, two payload bytes and its high checksum byte.
        for (int ofs : {-1, 0, 3, 8, 14, 16})
            QTest::addRow("stray 0xEB at %d", ofs) << 2 << ofs << 0xEB;
        // A larger length makes heartbeat 2 claim the bytes of the heartbeats after it; 10 is one
        // more than a heartbeat's payload.
        QTest::newRow("length byte 255") << 2 << 1 << 255;
        QTest::newRow("length byte 200") << 2 << 1 << 200;
        QTest::newRow("length byte 10") << 2 << 1 << 10;
        // Offset 5 is the message id, so heartbeat 2 claims to be LOG_DATA at a heartbeat's
        // length.
        QTest::newRow("message id of a long frame") << 2 << 5 << int(MSG_LOG_DATA);
    }
    void resyncAfterFalseStart()
    {
        QFETCH(int, frameIndex);
        QFETCH(int, offset);
        QFETCH(int, value);
        const int count = 30;
        QByteArray plain;
        QList<int> lastByte; // stream position of each heartbeat's last byte
        // Heartbeat i carries sequence i, so an accepted frame's sequence identifies the heartbeat
        // and the position where it must end.
        for (int i = 0; i < count; ++i) {
            QByteArray hb = buildFrame(MSG_HEARTBEAT, 1, 1, uint8_t(i), hex("000000000203510403"));
            if (i == frameIndex) {
                if (offset < 0)
                    hb.prepend(char(value));
                else
                    hb[offset] = char(value);
            }
            plain += hb;
            lastByte.append(plain.size() - 1);
        }
        LinkScrambler sc;
        const QByteArray wire = scrambled(plain, sc);
        FrameParser parser;
        QList<int> seen;
        // Byte by byte: feed returns true when the byte completes at least one frame, and next
        // moves on to any further frame that byte completed.
        for (int pos = 0; pos < wire.size(); ++pos) {
            uint8_t b = uint8_t(wire[pos]);
            sc.decrypt(b);
            if (!parser.feed(b))
                continue;
            do {
                const int seq = parser.frame().sequence;
                QCOMPARE(int(parser.frame().msgId), int(MSG_HEARTBEAT));
                QCOMPARE(pos, lastByte.at(seq));
                seen.append(seq);
            } while (parser.next());
        }
        QList<int> expected;
        for (int i = 0; i < count; ++i) {
            if (i != frameIndex)
                expected.append(i);
        }
        seen.removeAll(frameIndex); // a stray byte before it leaves it whole
        QCOMPARE(seen, expected);
    }

    // Long rough streams, fed in reads of any size: every frame the plain rule
    // accepts, at the byte it accepts it, and nothing else.
    void parserMatchesThePlainRule()
    {
        // Six seeds, each giving a 40000-byte stream.
        for (quint32 seed = 1; seed <= 6; ++seed) {
            const QByteArray plain = roughStream(seed, 40000);
            QList<QPair<int, QByteArray>> expected;
            PlainParser reference;
            for (int i = 0; i < plain.size(); ++i) {
                for (const QByteArray& f : reference.feed(uint8_t(plain[i])))
                    expected.append({i, f});
            }
            // Ensures the stream yields enough accepted frames for the comparison to mean
            // something.
            QVERIFY2(expected.size() > 300, qPrintable(QString::number(expected.size())));

            // One byte at a time, and in reads of any length.
            LinkScrambler sc;
            const QByteArray wire = scrambled(plain, sc);
            QList<QPair<int, QByteArray>> seen;
            QList<QByteArray> seenInReads;
            FrameParser parser;
            for (int i = 0; i < wire.size(); ++i) {
                uint8_t b = uint8_t(wire[i]);
                sc.decrypt(b);
                if (!parser.feed(b))
                    continue;
                do {
                    const LinkFrame& f = parser.frame();
                    // Frames are compared by rebuilding their bytes from the decoded fields, which
                    // also checks that the fields and payload came through intact.
                    seen.append({i, buildFrame(f.msgId, f.systemId, f.componentId, f.sequence, f.payloadBytes())});
                } while (parser.next());
            }
            // Read lengths from 1 to 699, drawn from a generator with the same seed so that a
            // failure repeats.
            QRandomGenerator rng(seed);
            FrameParser inReads;
            for (int at = 0; at < wire.size();) {
                QByteArray read = wire.mid(at, int(rng.bounded(1, 700)));
                at += read.size();
                sc.decrypt(read);
                inReads.feed(reinterpret_cast<const uint8_t*>(read.constData()), size_t(read.size()),
                             [&](const LinkFrame& f) {
                                 seenInReads.append(buildFrame(f.msgId, f.systemId, f.componentId,
                                                               f.sequence, f.payloadBytes()));
                                 return true;
                             });
            }
            // Reports the first differing frame, with both positions and both byte strings, before
            // the counts are compared.
            for (int k = 0; k < qMin(seen.size(), expected.size()); ++k) {
                if (seen[k] != expected[k])
                    QFAIL(qPrintable(QStringLiteral("seed %1, frame %2: at byte %3 got %4, expected at byte %5 %6")
                                         .arg(seed).arg(k).arg(seen[k].first)
                                         .arg(QString::fromLatin1(seen[k].second.toHex(' ')))
                                         .arg(expected[k].first)
                                         .arg(QString::fromLatin1(expected[k].second.toHex(' ')))));
            }
            QCOMPARE(seen.size(), expected.size());
            // Reads give no positions, so only the frames and their order are compared.
            QCOMPARE(seenInReads.size(), expected.size());
            for (int k = 0; k < expected.size(); ++k)
                QCOMPARE(seenInReads[k], expected[k].second);
        }
    }

    // The reader can stop after any frame: the bytes after it are not fed.
    void readStopsAfterAFrame()
    {
        const QByteArray a = buildFrame(MSG_HEARTBEAT, 1, 1, 1, QByteArray(9, '\1'));
        const QByteArray b = buildFrame(MSG_HEARTBEAT, 1, 1, 2, QByteArray(9, '\2'));
        const QByteArray both = a + b;
        FrameParser parser;
        QList<int> seqs;
        const auto* p = reinterpret_cast<const uint8_t*>(both.constData());
        // Returning false stops the feed after the first frame, and the result is the number of
        // bytes consumed, exactly the first frame's length.
        QCOMPARE(parser.feed(p, size_t(both.size()), [&](const LinkFrame& f) {
            seqs.append(f.sequence);
            return false;
        }), size_t(a.size()));
        QCOMPARE(seqs, QList<int>{1});
        // The rest, fed later, completes the second frame on its own.
        QCOMPARE(parser.feed(p + a.size(), size_t(b.size()), [&](const LinkFrame& f) {
            seqs.append(f.sequence);
            return true;
        }), size_t(b.size()));
        QCOMPARE(seqs, (QList<int>{1, 2}));
    }

    // A long frame that holds start bytes and short frames in its payload is
    // accepted whole; its payload yields no frame of its own.
    void framesInsidePayloadAreData()
    {
        const QByteArray hb = buildFrame(MSG_HEARTBEAT, 1, 1, 9, hex("000000000203510403"));
        QByteArray log(255, '\x5A');
        // A heartbeat every 20 bytes (17 plus 3 filler), as many as fit in 255.
        for (int at = 0; at + hb.size() <= log.size(); at += hb.size() + 3)
            log.replace(at, hb.size(), hb);
        // Only the outer LOG_DATA frame and the heartbeat after it may appear.
        const QByteArray plain = buildFrame(MSG_LOG_DATA, 1, 1, 1, log) + hb;
        LinkScrambler sc;
        WireReader r(sc);
        r.feed(scrambled(plain, sc));
        QCOMPARE(r.frames.size(), 2);
        QCOMPARE(int(r.frames.at(0).msgId), int(MSG_LOG_DATA));
        QCOMPARE(r.frames.at(0).payloadBytes(), log);
        QCOMPARE(int(r.frames.at(1).msgId), int(MSG_HEARTBEAT));
    }

    void frameFieldsArePassedThrough()
    {
        LinkScrambler sc;
        WireReader r(sc);
        // System and component ids differ from the usual 1, 1 and from each other, so a swap of
        // them would show.
        r.feed(scrambled(buildFrame(MSG_PARAM_VALUE, 42, 190, 77, hex("0000C842 0100 0200 4142")), sc));
        QCOMPARE(r.frames.size(), 1);
        const LinkFrame& f = r.frames.first();
        QCOMPARE(int(f.length), 10);
        QCOMPARE(int(f.sequence), 77);
        QCOMPARE(int(f.systemId), 42);
        QCOMPARE(int(f.componentId), 190);
        // f32 reads four payload bytes at the given offset; the first four here must give 100.0f.
        QCOMPARE(f.f32(0), 100.0f);
        QCOMPARE(f.payloadBytes(), hex("0000C842 0100 0200 4142"));
    }

    void shortFrameReadsZerosPastItsLength()
    {
        LinkScrambler sc;
        WireReader r(sc);
        // A long frame comes first, so any of its bytes left in the frame buffer would show up
        // past the short frame's length.
        r.feed(scrambled(buildFrame(MSG_STATUSTEXT, 1, 1, 1, QByteArray(51, 'x')), sc));
        r.feed(scrambled(buildFrame(MSG_STATUSTEXT, 1, 1, 2, hex("03 41 42")), sc));
        QCOMPARE(r.frames.size(), 2);
        const LinkFrame& f = r.frames.at(1);
        QCOMPARE(int(f.u8(0)), 3);
        QCOMPARE(f.bytes(1, 2), QByteArray("AB"));
        // Reads beyond the 3-byte length, up to kMaxPayload, return zeros.
        QCOMPARE(f.bytes(3, kMaxPayload - 3), QByteArray(kMaxPayload - 3, '\0'));
    }
};

QTEST_GUILESS_MAIN(TstLinkFraming)
#include "tst_linkframing.moc"
