// The channel-function mapping: the worker's decision, row by row.

#include "WorkerThreadRc.h"

#include <QtTest>
#include <algorithm>
#include <array>

using Cache = std::array<int, RcConfig::kChannels>;
using Writes = QVector<RcConfig::Write>;
// Registering both row types lets the data table below carry them as columns and lets QFETCH read
// them back.
Q_DECLARE_METATYPE(Cache)
Q_DECLARE_METATYPE(Writes)

namespace {
// Gives RcConfig::decide a plain int array copied from the row, so whatever decide does to its
// buffer, the row's own cache stays as the table wrote it.
RcConfig::Plan decide(const Cache& c, int code, int index)
{
    int cache[RcConfig::kChannels];
    std::copy(c.begin(), c.end(), cache);
    return RcConfig::decide(cache, code, index);
}
} // namespace

class TestRcConfig : public QObject {
    Q_OBJECT
private slots:
    void decision_data();
    void decision();
    void paramNames();
    void twoQuickMoves();
};

void TestRcConfig::decision_data()
{
    // Cache position k stands for channel index k + 1, so a row cache of {4, 0, ...} holds
    // function code 4 on CH6, which is index 1 in the writes and in the target index.
    QTest::addColumn<Cache>("cache"); // CH6 .. CH12
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("index");
    // Index 0 asks to remove the function, and indexes 1 to 7 are CH6 to CH12. When a move is
    // planned, the new place is written before the old place is cleared, as in {1, 4} then {2, 0}.
    QTest::addColumn<Writes>("writes"); // (channel index, code), in order
    QTest::addColumn<bool>("refused");
    // Expected only when the plan is refused, and then it is the index where the function already
    // sits. decision() compares it only in that case.
    QTest::addColumn<int>("previous");
    QTest::newRow("move to a free channel") << Cache{0, 4, 0, 0, 0, 0, 0} << 4 << 1 << Writes{{1, 4}, {2, 0}} << false << 2;
    QTest::newRow("removal") << Cache{4, 0, 0, 0, 0, 0, 0} << 4 << 0 << Writes{{1, 0}} << false << 1;
    QTest::newRow("removal of nothing") << Cache{0, 0, 31, 0, 0, 0, 0} << 4 << 0 << Writes{} << false << 0;
    QTest::newRow("taken, function nowhere") << Cache{0, 0, 31, 0, 0, 0, 0} << 4 << 3 << Writes{} << true << 0;
    // CH11 holds code 29, so moving function 4 there is refused. The previous index is 1 because
    // code 4 sits on CH6.
    QTest::newRow("taken, function on CH6") << Cache{4, 0, 0, 0, 0, 29, 0} << 4 << 6 << Writes{} << true << 1;
    QTest::newRow("move to CH10") << Cache{4, 0, 0, 0, 0, 0, 0} << 4 << 5 << Writes{{5, 4}, {1, 0}} << false << 1;
    QTest::newRow("first place, CH12") << Cache{0, 0, 0, 0, 0, 0, 0} << 31 << 7 << Writes{{7, 31}} << false << 0;
    QTest::newRow("same channel") << Cache{4, 0, 0, 0, 0, 0, 0} << 4 << 1 << Writes{} << false << 1;
    // Code 4 is on CH7 and CH9. Only the lower one, index 2, is taken as its place and cleared,
    // and CH9 is left as it is.
    QTest::newRow("twice set: lower counts") << Cache{0, 4, 0, 4, 0, 0, 0} << 4 << 0 << Writes{{2, 0}} << false << 2;
    QTest::newRow("negative code is free") << Cache{-1, 0, 0, 0, 0, 0, 0} << 30 << 1 << Writes{{1, 30}} << false << 0;
    // Targets outside 1..7 give neither writes nor a refusal. Because the row is not refused, its
    // previous value is never checked.
    QTest::newRow("index 8") << Cache{4, 0, 0, 0, 0, 0, 0} << 4 << 8 << Writes{} << false << 1;
    QTest::newRow("index -1") << Cache{4, 0, 0, 0, 0, 0, 0} << 4 << -1 << Writes{} << false << 1;
    // Every target channel alike.
    for (int i = 1; i <= 7; ++i)
        QTest::addRow("free CH%d", i + 5) << Cache{0, 0, 0, 0, 0, 0, 0} << 29 << i << Writes{{i, 29}} << false << 0;
    for (int i = 1; i <= 7; ++i)
        QTest::addRow("taken CH%d", i + 5) << Cache{16, 16, 16, 16, 16, 16, 16} << 29 << i << Writes{} << true << 0;
}

void TestRcConfig::decision()
{
    QFETCH(Cache, cache);
    QFETCH(int, code);
    QFETCH(int, index);
    QFETCH(Writes, writes);
    QFETCH(bool, refused);
    QFETCH(int, previous);
    const RcConfig::Plan plan = decide(cache, code, index);
    QCOMPARE(plan.writes, writes);
    QCOMPARE(plan.refused, refused);
    if (refused)
        QCOMPARE(plan.previousIndex, previous);
}

void TestRcConfig::paramNames()
{
    // Target index i names the parameter CH(i + 5)_OPT, so index 1 is CH6_OPT.
    const char* names[] = {"CH6_OPT", "CH7_OPT", "CH8_OPT", "CH9_OPT", "CH10_OPT", "CH11_OPT", "CH12_OPT"};
    for (int i = 1; i <= 7; ++i)
        QCOMPARE(RcConfig::paramName(i), QString(names[i - 1]));
}

// Two requests before the controller has answered: the second is judged on
// the places the first made, not on the controller's last report.
void TestRcConfig::twoQuickMoves()
{
    int cache[RcConfig::kChannels] = {4, 0, 0, 0, 0, 0, 0};
    RcConfig::Plan first = RcConfig::decide(cache, 4, 5); // return moves CH6 -> CH10
    // The planned writes are folded into the local cache, so the next decide sees CH10 holding
    // code 4 and CH6 free, even though no report has arrived.
    RcConfig::applyWrites(cache, first);
    const int expected[RcConfig::kChannels] = {0, 0, 0, 0, 4, 0, 0};
    QVERIFY(std::equal(std::begin(cache), std::end(cache), std::begin(expected)));
    // AB record onto CH10 now is refused: it carries the return function.
    const RcConfig::Plan second = RcConfig::decide(cache, 29, 5);
    QVERIFY(second.refused);
    QVERIFY(second.writes.isEmpty());
    // Moving the return function back writes CH6 and frees CH10.
    const RcConfig::Plan back = RcConfig::decide(cache, 4, 1);
    QCOMPARE(back.writes, (Writes{{1, 4}, {5, 0}}));
}

QTEST_MAIN(TestRcConfig)
#include "tst_rcconfig.moc"
