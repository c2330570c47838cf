// How the link worker reads LOG_DATA chunks, with the chunks handed to its
// decoder in this thread (no port: the frames it writes go nowhere). A chunk
// that ends before the log's end carries 248 data bytes whatever its count
// says; only the chunk that reaches the end is cut at its count (at most 248
// and at most what remains); the chunk's log id is not looked at.

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <vector>

#include "FcConstants.h"
#include "FcSettings.h"
#include "LinkProtocol.h"
#include "WorkerThread.h"

using namespace LinkProtocol;

namespace {

constexpr int kChunk = 248;

// Byte k of a test log: no period of 248 or 256, so a misplaced chunk shows.
char logByte(uint32_t k) { return char((k * 131u + (k >> 8) * 7u + (k >> 16) * 3u) & 0xFFu); }

QByteArray testLog(uint32_t size)
{
    QByteArray log(int(size), '\0');
    char* d = log.data();
    for (uint32_t k = 0; k < size; ++k)
        d[k] = logByte(k);
    return log;
}

// One chunk as a controller sends it: 248 data bytes of the log from ofs on
// (as many as there are), the rest of the data area 0xEE; id and count as given.
struct Chunk {
    uint32_t ofs;
    uint16_t id;
    uint8_t count;
};

void fillChunk(LinkFrame& f, const QByteArray& log, const Chunk& c, uint8_t constant)
{
    f.msgId = MSG_LOG_DATA;
    f.length = 255;
    f.payload[0] = uint8_t(c.ofs);
    f.payload[1] = uint8_t(c.ofs >> 8);
    f.payload[2] = uint8_t(c.ofs >> 16);
    f.payload[3] = uint8_t(c.ofs >> 24);
    f.payload[4] = uint8_t(c.id);
    f.payload[5] = uint8_t(c.id >> 8);
    f.payload[6] = c.count;
    const int have = qBound(0, log.size() - int(c.ofs), kChunk);
    const char* src = log.constData() + c.ofs;
    for (int i = 0; i < kChunk; ++i)
        f.payload[7 + i] = i < have ? uint8_t(uint8_t(src[i]) ^ constant) : uint8_t(0xEE);
}

// A worker downloading one log, with what it reports.
struct Download {
    WorkerThread worker;
    std::vector<int> progress;
    QList<QByteArray> finished;
    QList<int> failed;
    LinkFrame frame;
    uint8_t constant = FcSettings::logConstant();

    Download(int id, uint32_t size)
    {
        QObject::connect(&worker, &WorkerThread::signal_logProgress, [this](int p) { progress.push_back(p); });
        QObject::connect(&worker, &WorkerThread::signal_logDownLoadFinish,
                         [this](const QByteArray& log) { finished << log; });
        QObject::connect(&worker, &WorkerThread::signal_logFailed, [this](int r) { failed << r; });
        worker.requestLogIndex(id, size);
    }
    void feed(const QByteArray& log, const Chunk& c)
    {
        fillChunk(frame, log, c, constant);
        worker.handleMessage(frame);
    }
};

} // namespace

Q_DECLARE_METATYPE(QList<Chunk>)

class TstLogChunks : public QObject {
    Q_OBJECT
    QTemporaryDir m_settingsDir;

private slots:
    void initTestCase()
    {
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settingsDir.path());
    }

    // Each row: the announced size, the chunks in arrival order, the log
    // handed over (its length; content is the test log's first bytes) or
    // -1 when it is not complete after these chunks.
    void chunks_data()
    {
        QTest::addColumn<uint32_t>("size");
        QTest::addColumn<QList<Chunk>>("chunks");
        QTest::addColumn<int>("handedOver");
        QTest::addColumn<QList<int>>("progress");

        QTest::newRow("id 0, count 0 in full chunks") << 600u << QList<Chunk>{{0, 0, 0}, {248, 0, 0}, {496, 0, 104}}
                                                      << 600 << QList<int>{0, 41, 82, 100};
        QTest::newRow("the log's own id, any count in full chunks") << 600u << QList<Chunk>{{0, 7, 255}, {248, 7, 1}, {496, 7, 104}}
                                                  << 600 << QList<int>{0, 41, 82, 100};
        QTest::newRow("last count beyond what remains") << 600u << QList<Chunk>{{0, 0, 0}, {248, 0, 0}, {496, 0, 200}}
                                                        << 600 << QList<int>{0, 41, 82, 100};
        QTest::newRow("last count beyond 248") << 248u << QList<Chunk>{{0, 0, 255}} << 248 << QList<int>{0, 100};
        QTest::newRow("248 bytes: the first chunk is the last") << 248u << QList<Chunk>{{0, 0, 248}} << 248
                                                                << QList<int>{0, 100};
        QTest::newRow("249 bytes") << 249u << QList<Chunk>{{0, 0, 17}, {248, 0, 1}} << 249 << QList<int>{0, 99, 100};
        QTest::newRow("last chunk short of the end") << 600u << QList<Chunk>{{0, 0, 0}, {248, 0, 0}, {496, 0, 50}}
                                                     << -1 << QList<int>{0, 41, 82};
        QTest::newRow("out of order, past the end ignored")
            << 600u << QList<Chunk>{{496, 0, 104}, {1000, 0, 248}, {0, 0, 0}, {248, 0, 0}} << 600
            << QList<int>{0, 17, 58, 100};
    }

    void chunks()
    {
        QFETCH(uint32_t, size);
        QFETCH(QList<Chunk>, chunks);
        QFETCH(int, handedOver);
        QFETCH(QList<int>, progress);
        const QByteArray log = testLog(size);
        Download d(7, size);
        for (const Chunk& c : chunks)
            d.feed(log, c);
        QCOMPARE(QList<int>(d.progress.begin(), d.progress.end()), progress);
        QVERIFY(d.failed.isEmpty());
        if (handedOver < 0) {
            QVERIFY(d.finished.isEmpty());
            return;
        }
        QCOMPARE(d.finished.size(), 1);
        QCOMPARE(d.finished.first().size(), handedOver);
        QVERIFY(d.finished.first() == log.left(handedOver));
    }

    // A log of 100 000 000 bytes in 403 226 chunks (id 0, count 0 in all but
    // the last): percentages rise from 0 through every value to 99, never
    // back and never wrapped, then 100 once; the whole log is handed over.
    void progressOfA100MbLog()
    {
        const uint32_t size = 100000000u;
        const QByteArray log = testLog(size);
        Download d(12, size);
        uint32_t ofs = 0;
        for (; ofs + kChunk < size; ofs += kChunk)
            d.feed(log, {ofs, 0, 0});
        QCOMPARE(ofs, 99999800u);
        d.feed(log, {ofs, 0, uint8_t(size - ofs)});

        const std::vector<int>& p = d.progress;
        QCOMPARE(p.size(), size_t(403226 + 1));
        QCOMPARE(p.front(), 0);
        QCOMPARE(p.back(), 100);
        QCOMPARE(p[p.size() - 2], 99);
        std::vector<bool> seen(101, false);
        for (size_t i = 0; i < p.size(); ++i) {
            QVERIFY2(p[i] >= 0 && p[i] <= 100, qPrintable(QString::number(p[i])));
            if (i > 0)
                QVERIFY2(p[i] >= p[i - 1], qPrintable(QStringLiteral("%1 after %2").arg(p[i]).arg(p[i - 1])));
            if (i + 1 < p.size())
                QVERIFY(p[i] < 100);
            seen[size_t(p[i])] = true;
        }
        for (int v = 0; v <= 100; ++v)
            QVERIFY2(seen[size_t(v)], qPrintable(QString::number(v)));
        QCOMPARE(d.finished.size(), 1);
        QCOMPARE(d.finished.first().size(), int(size));
        QVERIFY(d.finished.first() == log);
    }
};

QTEST_GUILESS_MAIN(TstLogChunks)
#include "tst_logchunks.moc"
