// The telemetry fan-out: the flight-mode channel only when ch5 > 0, status
// texts of severity 3 only, the live channel bars by the cached function
// code, the duplicate-channel answer and the stick-calibration handover.

#include <QtTest>

#include "AdvWidget.h"
#include "BaseWidget.h"
#include "Base_rcDlg.h"
#include "InitWidget.h"
#include "PageStyle.h"
#include "ShellTestUtil.h"
#include "ToolWidget.h"
#include "ui_ToolWidget.h"

#include <QTableWidget>

using ShellTest::changes;
using ShellTest::snapshot;

class TstShellFanout : public QObject {
    Q_OBJECT
private slots:
    void flightModeChannelOnlyWhenCh5Positive();
    void sensorHealthInArgumentOrder();
    void statusTextsBySeverity_data();
    void statusTextsBySeverity();
    void liveChannelBarByFunctionCode_data();
    void liveChannelBarByFunctionCode();
    void duplicateChannelAnswer_data();
    void duplicateChannelAnswer();
    void monitorTextsByChannelName();
    void monitorTextOfEachFunctionCode_data();
    void monitorTextOfEachFunctionCode();
    void radioLossBadgesByRcStatus();
    void stickCalibrationHandover();
    void cellularBoxCardId();
    void logEntriesToTheToolsPage_data();
    void logEntriesToTheToolsPage();
};

void TstShellFanout::flightModeChannelOnlyWhenCh5Positive()
{
    InitWidget w;
    // Sets a positive ch5 first, so the radio page has a flight mode to keep.
    w.displayRc1to8Value(1500, 1500, 1100, 1500, 1100, 1000, 1000, 1000);
    auto before = snapshot(&w);
    w.displayRc1to8Value(1500, 1500, 1100, 1500, 0, 1000, 1000, 1000);
    // Only the monitor's CH5 row follows; the radio page keeps its mode.
    QCOMPARE(changes(before, snapshot(&w)),
             QStringList({"AdvWidget/horizontalSlider_ch5=980", "AdvWidget/label_v_ch5=0"}));
    before = snapshot(&w);
    w.displayRc1to8Value(1500, 1500, 1100, 1500, 1900, 1000, 1000, 1000);
    const QStringList shown = changes(before, snapshot(&w));
    // Once ch5 is positive again, at least one widget on the radio page must change.
    QVERIFY2(shown.filter(QStringLiteral("Base_rcDlg/")).size() > 0, qPrintable(shown.join(' ')));
    QVERIFY(shown.contains(QStringLiteral("AdvWidget/label_v_ch5=1900")));
}

// The twelve health codes reach the sensors page in their order: codes
// chosen so that every label shows a text of its own.
void TstShellFanout::sensorHealthInArgumentOrder()
{
    InitWidget w;
    const auto before = snapshot(&w);
    // The expected list is sorted by changes(), so it follows widget names, not argument order.
    w.displayFcSta(0, 1, 2, 0, 1, 3, 1, 2, 4, 0, 1, 5);
    QCOMPARE(changes(before, snapshot(&w)),
             QStringList({"Base_sensorDlg/label_baro1_sta_v=(故障)", "Base_sensorDlg/label_baro2_sta_v=(正常)",
                          "Base_sensorDlg/label_com1_sta_v=(尚未连接)", "Base_sensorDlg/label_com2_sta_v=(正常)",
                          "Base_sensorDlg/label_com3_sta_v=(异常)",
                          "Base_sensorDlg/label_gps1_sta_v_2=(no fix)", "Base_sensorDlg/label_gps2_sta_v_2=(信号差)",
                          "Base_sensorDlg/label_gps3_sta_v_2=(信号好)", "Base_sensorDlg/label_imu1_sta_v=(故障)",
                          "Base_sensorDlg/label_imu2_sta_v=(正常)", "Base_sensorDlg/label_imu3_sta_v=(需校准)", "Base_sensorDlg/label_rtk_sta_v_2=(高精度)"}));
}

void TstShellFanout::statusTextsBySeverity_data()
{
    QTest::addColumn<int>("severity");
    QTest::addColumn<bool>("shown");
    // Only severity 3 reaches a page; 2, 4 and 6 must leave every widget unchanged.
    QTest::newRow("3") << 3 << true;
    QTest::newRow("6") << 6 << false;
    QTest::newRow("2") << 2 << false;
    QTest::newRow("4") << 4 << false;
}

void TstShellFanout::statusTextsBySeverity()
{
    QFETCH(int, severity);
    QFETCH(bool, shown);
    InitWidget w;
    const auto before = snapshot(&w);
    w.displayFcStatus(QStringLiteral("accel-done"), severity);
    const QStringList shownNow = changes(before, snapshot(&w));
    if (shown)
        QVERIFY2(shownNow.contains(QStringLiteral("Base_sensorDlg/label_imu_des=校准成功")), qPrintable(shownNow.join(' ')));
    else
        QCOMPARE(shownNow, QStringList());
}

void TstShellFanout::liveChannelBarByFunctionCode_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QStringList>("page");
    QTest::newRow("4 return") << 4 << QStringList({"Adv_protect/horizontalSlider_return=1800", "Adv_protect/label_return_v=1800"});
    QTest::newRow("29 AB record") << 29 << QStringList({"Adv_plant/horizontalSlider_abRecord=1800", "Adv_plant/label_abRecord_v=1800"});
    QTest::newRow("30 AB execute") << 30 << QStringList({"Adv_plant/horizontalSlider_abExe=1800", "Adv_plant/label_abExe_v=1800"});
    QTest::newRow("31 pump") << 31 << QStringList({"Adv_pump/horizontalSlider_pumpControl=1800", "Adv_pump/label_pump_control_v=1800"});
    // Codes 16, 33 and 0 have no live bar on a function page, so only the monitor row moves.
    QTest::newRow("16 route work") << 16 << QStringList();
    QTest::newRow("33 gps speed") << 33 << QStringList();
    QTest::newRow("0 none") << 0 << QStringList();
}

void TstShellFanout::liveChannelBarByFunctionCode()
{
    QFETCH(int, code);
    QFETCH(QStringList, page);
    // Channel 7 (first block) and channel 12 (second block) carry the code.
    for (int ch : {7, 12}) {
        InitWidget w;
        // The CHn_OPT parameter caches the function code for that channel before any values
        // arrive.
        w.allParameterDate(QStringLiteral("CH%1_OPT").arg(ch), QVariant(float(code)));
        const auto before = snapshot(&w);
        if (ch == 7)
            w.displayRc1to8Value(1500, 1500, 1500, 1500, 1100, 1000, 1800, 1000);
        else
            w.displayRc9to16Value(1000, 1000, 1000, 1800, 1000, 1000, 1000, 1000);
        QStringList expected = page;
        expected << QStringLiteral("AdvWidget/horizontalSlider_ch%1=1800").arg(ch)
                 << QStringLiteral("AdvWidget/label_v_ch%1=1800").arg(ch);
        // changes() returns a sorted list, so the expectation is sorted the same way.
        expected.sort();
        // Only entries ending in "=1800" are kept. Other changes caused by the 1000, 1100 and 1500
        // values in the same block are left out.
        QStringList got = changes(before, snapshot(&w)).filter(QRegularExpression(QStringLiteral("=1800$")));
        QCOMPARE(got, expected);
    }
}

void TstShellFanout::duplicateChannelAnswer_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("previousIndex");
    QTest::addColumn<QStringList>("combo");
    QTest::newRow("31 back to none") << 31 << 0 << QStringList({"Adv_pump/comboBox_pumpControl=0"});
    QTest::newRow("4 back to CH8") << 4 << 3 << QStringList({"Adv_protect/comboBox_return=3"});
    QTest::newRow("29 back to CH7") << 29 << 2 << QStringList({"Adv_plant/comboBox_abRecord=2"});
    QTest::newRow("30 back to CH12") << 30 << 7 << QStringList({"Adv_plant/comboBox_abExe=7"});
    QTest::newRow("33 no combo") << 33 << 2 << QStringList();
}

void TstShellFanout::duplicateChannelAnswer()
{
    QFETCH(int, code);
    QFETCH(int, previousIndex);
    QFETCH(QStringList, combo);
    // Created before the widget, so every notice is recorded and answered No without any dialog.
    ShellTest::NoticeRecorder notices;
    InitWidget w;
    w.allParameterDate(QStringLiteral("CH9_OPT"), QVariant(31.0f)); // pump on CH9 (index 4)
    w.allParameterDate(QStringLiteral("CH10_OPT"), QVariant(4.0f)); // return on CH10 (index 5)
    const auto before = snapshot(&w);
    // Puts the combo that owns the code back to previousIndex. Code 33 has no combo on these
    // pages, so nothing changes for it.
    w.rcConfigRepeatWarn(code, previousIndex);
    QCOMPARE(changes(before, snapshot(&w)), combo);
    // The box put back is marked as refused.
    for (const QString& c : combo) {
        // Turns "Form/object=state" back into the object name: the text after '/', then the text
        // before '='.
        auto* box = w.findChild<QComboBox*>(c.section(QLatin1Char('/'), 1).section(QLatin1Char('='), 0, 0));
        QVERIFY(box);
        QVERIFY(PageStyle::isRefused(box));
    }
    // Exactly one notice is raised for every code, including 33, which changes no combo.
    QCOMPARE(notices.records.size(), 1);
    QCOMPARE(notices.records.first().title, QStringLiteral("通道重复"));
    QCOMPARE(notices.records.first().text, QStringLiteral("请在通道监测界面查看通道使用的情况再进行设置"));
}

void TstShellFanout::monitorTextsByChannelName()
{
    InitWidget w;
    auto before = snapshot(&w);
    // A lower-case "ch8" with code 34 sets the monitor text to "-".
    w.showAuxChannelFunction(34, QStringLiteral("ch8"));
    QCOMPARE(changes(before, snapshot(&w)), QStringList({"AdvWidget/label_a_ch8=-"}));
    before = snapshot(&w);
    w.showAuxChannelFunction(31, QStringLiteral("CH8"));
    w.showAuxChannelFunction(31, QStringLiteral("ch13"));
    // Neither the upper-case "CH8" nor "ch13" changes any widget.
    QCOMPARE(changes(before, snapshot(&w)), QStringList());
}

// The monitor's text of every channel function code, row by row; any other
// value, 0 included, reads "-".
void TstShellFanout::monitorTextOfEachFunctionCode_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    const struct {
        int code;
        const char* text;
    } rows[] = {
        {4, "返航"},     {16, "航线作业"}, {29, "AB记录"},   {30, "AB执行"}, {31, "水泵控制"},
        {32, "水泵模式"}, {33, "Gps速度"}, {35, "左右横移"}, {36, "地形跟随"}, {37, "OUT1"},
        {38, "OUT2"},    {0, "-"},       {5, "-"},        {34, "-"},      {39, "-"},
    };
    for (const auto& r : rows)
        QTest::addRow("%d", r.code) << r.code << QString::fromUtf8(r.text);
}

void TstShellFanout::monitorTextOfEachFunctionCode()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    InitWidget w;
    // Sets a different known text first. Code 4 reads "返航" and anything else uses 4, so every row,
    // the "-" rows included, produces exactly one visible change.
    w.showAuxChannelFunction(code == 4 ? 16 : 4, QStringLiteral("ch9")); // something else first
    const auto before = snapshot(&w);
    w.showAuxChannelFunction(code, QStringLiteral("ch9"));
    QCOMPARE(changes(before, snapshot(&w)), QStringList({QStringLiteral("AdvWidget/label_a_ch9=") + text}));
}

void TstShellFanout::radioLossBadgesByRcStatus()
{
    InitWidget w;
    QMap<int, QStringList> rcPage;
    // Each status is applied in turn on the same widget, and the two badge style sheets of the rc
    // page are recorded. Statuses 1 and 2 must look alike, 0, 3 and 7 must look alike, and the two
    // groups must differ.
    for (int rcStas : {1, 2, 0, 3, 7}) {
        w.displaySystemStatus(49.5f, 40, rcStas);
        QStringList badges;
        for (const char* name : {"label_fcontorl", "label_scontorl"})
            badges << w.basePage()->m_rcDlg->findChild<QLabel*>(QLatin1String(name))->styleSheet();
        rcPage[rcStas] = badges;
    }
    QCOMPARE(rcPage[1], rcPage[2]);
    QCOMPARE(rcPage[0], rcPage[3]);
    QCOMPARE(rcPage[0], rcPage[7]);
    QVERIFY(rcPage[1] != rcPage[0]);
    const auto all = snapshot(&w);
    // These values come from the last call, status 7. The voltage 49.5 shows with two decimals and
    // the liquid level with " %".
    QCOMPARE(all.value(QStringLiteral("Adv_protect/label_currentVlot_v")), QStringLiteral("49.50"));
    QCOMPARE(all.value(QStringLiteral("Adv_liquid/label_currentLiquid_v")), QStringLiteral("40 %"));
}

void TstShellFanout::stickCalibrationHandover()
{
    InitWidget w;
    QSignalSpy toWorker(&w, &InitWidget::signal_rcCalibrationValue);
    Base_rcDlg* rc = w.basePage()->m_rcDlg;
    w.displayRc1to8Value(1500, 1900, 1100, 1500, 1100, 0, 0, 0);
    // Without a calibration in progress, incoming blocks never reach the worker.
    QCOMPARE(toWorker.count(), 0); // no calibration: nothing to the worker

    rc->onclicBtnRcCheck(); // first click: arrays 1500, 1500, 0
    w.displayRc1to8Value(1500, 1900, 1100, 1500, 1100, 0, 0, 0);
    QCOMPARE(toWorker.count(), 1);
    // The signal carries the first four channel values of the block.
    QCOMPARE(toWorker.first(), QVariantList({1500, 1900, 1100, 1500}));
    const int trim[4] = {1500, 1900, 1100, 1500};
    const int max[4] = {1500, 1900, 1500, 1500};
    const int min[4] = {1500, 1500, 1100, 1500};
    // After one block, trim holds the block's values, max holds the larger of 1500 and the value,
    // and min the smaller. Channel 2 at 1900 gives max 1900 and min 1500; channel 3 at 1100 gives
    // max 1500 and min 1100.
    for (int k = 0; k < 4; ++k) {
        QCOMPARE(rc->m_rcTrim[k], trim[k]);
        QCOMPARE(rc->m_rcMax[k], max[k]);
        QCOMPARE(rc->m_rcMin[k], min[k]);
    }
    // A lost link ends the calibration: later blocks go nowhere.
    w.disconnectWithFc();
    w.displayRc1to8Value(1500, 2000, 1000, 1500, 1100, 0, 0, 0);
    QCOMPARE(toWorker.count(), 1);
}

void TstShellFanout::cellularBoxCardId()
{
    InitWidget w;
    // The id's bytes up to the first zero byte, read as UTF-8.
    w.displayNimcellData(7, 1, QByteArray("8986\xE5\x8D\xA1\0\x41\0", 9), 1, 0, 40);
    const auto shown = snapshot(&w);
    // The part before '|' drops the text colour that stateOf appends for line edits. The bytes
    // after the first zero do not appear in the expected id.
    QCOMPARE(shown.value(QStringLiteral("Adv_expand/lineEdit_nimcell_id_v")).section(QLatin1Char('|'), 0, 0),
             QStringLiteral("8986卡"));
    QCOMPARE(shown.value(QStringLiteral("Adv_expand/horizontalSlider_signal")), QStringLiteral("31"));
    QCOMPARE(shown.value(QStringLiteral("Adv_expand/label_nimcell_db")), QStringLiteral("40"));
}

void TstShellFanout::logEntriesToTheToolsPage_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QList<int>>("ids");
    QTest::addColumn<QStringList>("rows"); // column 0 of each table row, "" for none
    // With no logs the table keeps 20 rows, all without a first-column item. The null strings
    // match the empty strings read from those rows.
    QTest::newRow("no logs") << 0 << QList<int>({0}) << QStringList(QVector<QString>(20).toList());
    // Three logs still leave a table of five rows, the last two empty.
    QTest::newRow("three logs") << 3 << QList<int>({1, 2, 3}) << QStringList({"1", "2", "3", "", ""});
    QTest::newRow("six logs") << 6 << QList<int>({1, 2, 3, 4, 5, 6}) << QStringList({"1", "2", "3", "4", "5", "6"});
    // One row per log whatever the ids: ids from 0, and a repeated id.
    QTest::newRow("six logs from id 0") << 6 << QList<int>({0, 1, 2, 3, 4, 5})
                                        << QStringList({"0", "1", "2", "3", "4", "5"});
    QTest::newRow("five logs, one id low") << 5 << QList<int>({1, 1, 3, 4, 5})
                                         << QStringList({"1", "1", "3", "4", "5"});
}

void TstShellFanout::logEntriesToTheToolsPage()
{
    QFETCH(int, number);
    QFETCH(QList<int>, ids);
    QFETCH(QStringList, rows);
    InitWidget w;
    for (int id : ids)
        w.logInfoList(uint16_t(number), uint16_t(id), uint32_t(1000 + id), 1600000000u);
    QTableWidget* table = w.toolPage()->ui->tableWidget;
    QStringList shown;
    for (int r = 0; r < table->rowCount(); ++r)
        shown << (table->item(r, 0) ? table->item(r, 0)->text() : QString());
    QCOMPARE(shown, rows);
    for (int r = 0; r < table->rowCount(); ++r)
        if (table->item(r, 0))
            QCOMPARE(table->item(r, 1)->text(), QString::number(1000 + rows[r].toInt()));
}

QTEST_MAIN(TstShellFanout)
#include "tst_shell_fanout.moc"
