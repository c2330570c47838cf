// The tools page's identity band and the parameter file end to end: the
// central widget connects through a real link worker to the simulated
// controller on a pseudo-terminal. One connection serves every case; the
// factory restore comes last.

#include <QtTest>

#include "FcNotice.h"
#include "FcPaths.h"
#include "FcSettings.h"
#include "FcSimulator.h"
#include "BaseWidget.h"
#include "E2eTestUtil.h"
#include "InitWidget.h"
#include "LinkProtocol.h"
#include "ToolWidget.h"
#include "WorkerThread.h"
#include "ui_ToolWidget.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QtEndian>
#include <cstring>

using namespace LinkProtocol;

namespace {
// One parameter write as the simulator received it, decoded by paramSets: the parameter name, its
// value as a float and the type byte.
struct ParamSet {
    QString name;
    float value;
    int type;
};

// Reads a fixed-width name field: the text stops at the first zero byte, or takes the whole array
// when there is none, and bytes map one to one through Latin-1, so "RTL_ALT\0\0…" gives "RTL_ALT".
QString cString(const QByteArray& b)
{
    const int z = b.indexOf('\0');
    return QString::fromLatin1(z < 0 ? b : b.left(z));
}

// Collects every MSG_PARAM_SET frame from index `from` onward, in arrival order. Each case passes
// the received count taken before its click, so earlier writes are not counted.
QList<ParamSet> paramSets(const QList<SimReceivedFrame>& frames, int from = 0)
{
    QList<ParamSet> out;
    for (int i = from; i < frames.size(); ++i) {
        const SimReceivedFrame& f = frames.at(i);
        if (f.msgId != MSG_PARAM_SET)
            continue;
        // The value is copied bit for bit from the little-endian word at byte 0 instead of being
        // converted, so a float sent as 40.5 reads back as 40.5.
        float v;
        const quint32 raw = qFromLittleEndian<quint32>(reinterpret_cast<const uchar*>(f.payload.constData()));
        std::memcpy(&v, &raw, sizeof v);
        // The name is read from bytes 6 to 21 and the type from byte 22, so this expects at least
        // 23 payload bytes in each frame.
        out.append({cString(f.payload.mid(6, 16)), v, int(uint8_t(f.payload.at(22)))});
    }
    return out;
}

// Counts frames of one message id from index `from` on. The bool comparison adds 1 per match.
int countOf(const QList<SimReceivedFrame>& frames, int msgId, int from = 0)
{
    int n = 0;
    for (int i = from; i < frames.size(); ++i)
        n += frames.at(i).msgId == msgId;
    return n;
}

// Pads text with zero bytes up to the 32 bytes of a stored drone information field. "Zt7-Pro"
// becomes its 7 bytes plus 25 zeros. The text is expected to be at most 32 bytes long.
QByteArray field32(const QByteArray& text)
{
    QByteArray f = text;
    f.append(QByteArray(32 - f.size(), '\0'));
    return f;
}

// Encodes text in GBK, the form in which the drone information fields are stored and compared.
QByteArray gbk(const QString& s) { return QTextCodec::codecForName("GBK")->fromUnicode(s); }
} // namespace

// Runs in declaration order over one live connection. Later cases lean on earlier ones: the sweep
// count needs the first case to see every frame since start, and the bad-file rows are built from
// the file that the import case exported.
class TstE2eIdentity : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    // Must stay first: it counts every read request received since the link came up.
    void lostSweepAnswersAreAskedAgain();
    void identityIsShown();
    void droneInformationRoundTrip();
    void droneInformationRefused_data();
    void droneInformationRefused();
    void shownFieldEndsAtTheFirstZeroByte();
    void appArmingPermission();
    void importBringsBackTheExportedValues();
    void badFileSendsNothing_data();
    void badFileSendsNothing();
    void importTakesBackEveryExport();
    void factoryRestoreOnlyOnOk();

private:
    // Gives an empty string when no notice was raised, so comparisons fail with a readable value
    // instead of crashing.
    QString lastNotice() const { return m_notices.isEmpty() ? QString() : m_notices.last().text; }
    // The one parameter file that export writes and import reads; the bad-file cases write over it
    // directly.
    QString xmlFile() const { return FcPaths::map(QStringLiteral("C://pram//zeriza9//version_104.xml")); }
    ToolWidget* tools() const { return m_w->toolPage(); }

    QTemporaryDir m_settingsDir;
    QTemporaryDir m_home;
    FcSimulator m_sim;
    InitWidget* m_w = nullptr;
    // Every notice raised through the hook, in order; init clears it before each case.
    QList<FcNotice::Record> m_notices;
    // The answer the hook gives to every notice, question or not; only the factory restore case
    // sets Ok.
    FcNotice::Answer m_answer = FcNotice::Answer::No;
};

void TstE2eIdentity::initTestCase()
{
    // Settings and data go to temporary folders, so the run neither reads nor changes the user's
    // own.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settingsDir.path());
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_home.path()));
    // Notices are recorded instead of shown, and the hook returns m_answer, so a question is
    // answered at once and no dialog blocks the test.
    FcNotice::setHook([this](const FcNotice::Record& r) {
        m_notices.append(r);
        return m_answer;
    });
    // Two answers of the read sweep get lost once on the line.
    m_sim.setUnansweredOnce({QStringLiteral("RTL_ALT"), QStringLiteral("CH9_OPT")});
    QVERIFY(m_sim.start());
    m_w = new InitWidget;
    QVERIFY(E2e::connectToSim(m_w, m_sim));
    // Without a connection, clicking to the tools page is pointless; stopping here keeps the first
    // failure as the reported one.
    if (QTest::currentTestFailed())
        return;
    QTest::mouseClick(m_w->findChild<QPushButton*>(QStringLiteral("pushButton_toolView")), Qt::LeftButton);
    // The page index that the tools button switches to; every case reaches the page through
    // tools().
    QTRY_COMPARE(m_w->currentPage(), 4);
}

void TstE2eIdentity::cleanupTestCase()
{
    E2e::tearDown(m_w, m_sim);
}

void TstE2eIdentity::init()
{
    // Each case starts with no notices and with No as the answer to any question.
    m_notices.clear();
    m_answer = FcNotice::Answer::No;
}

void TstE2eIdentity::lostSweepAnswersAreAskedAgain()
{
    // The 6 s wait covers the sweep plus the repeated requests for the two answers the simulator
    // dropped.
    QTRY_VERIFY_WITH_TIMEOUT(m_w->cachedValue(QStringLiteral("RTL_ALT")).toInt() == 1500
                                 && m_w->cachedValue(QStringLiteral("CH9_OPT")).toInt() == 31,
                             6000);
    QStringList reads;
    // Name field of a read request begins at byte 4.
    for (const SimReceivedFrame& f : m_sim.received())
        if (f.msgId == MSG_PARAM_REQUEST_READ)
            reads << cString(f.payload.mid(4, 16));
    // Each lost answer is asked for exactly twice, while a name that was answered, such as
    // FWVERSION, is asked for only once.
    QCOMPARE(reads.count(QStringLiteral("RTL_ALT")), 2);
    QCOMPARE(reads.count(QStringLiteral("CH9_OPT")), 2);
    QCOMPARE(reads.count(QStringLiteral("FWVERSION")), 1);
    // 67 names in the sweep, FWVERSION included, each asked once, plus the two repeats, gives 69.
    // This matches the 66 names left after mid(1) drops FWVERSION.
    QCOMPARE(reads.size(), 67 + 2);
}

void TstE2eIdentity::identityIsShown()
{
    Ui::ToolWidget* ui = tools()->ui;
    // The identity arrives after connecting, hence the retrying compare on the first two edits.
    QTRY_COMPARE(ui->lineEdit_serial_v->text(), QStringLiteral("003400213438510B33393735"));
    QTRY_COMPARE(ui->lineEdit_drone_man_v->text(), QStringLiteral("Zeriza Agri"));
    QCOMPARE(ui->lineEdit_drone_mode_v->text(), QStringLiteral("Zt7"));
    QCOMPARE(ui->lineEdit_drone_number_v->text(), QStringLiteral("ZT7-2019-000123"));
    QVERIFY(ui->radioButton_open->isChecked());
}

void TstE2eIdentity::droneInformationRoundTrip()
{
    Ui::ToolWidget* ui = tools()->ui;
    // Non-ASCII text for the manufacturer and the number, so the page's GBK encoding is exercised;
    // the model stays ASCII.
    const QString man = QStringLiteral("农飞科技"), model = QStringLiteral("Zt7-Pro"), number = QStringLiteral("编号-0042");
    ui->lineEdit_drone_man_v->setText(man);
    ui->lineEdit_drone_mode_v->setText(model);
    ui->lineEdit_drone_number_v->setText(number);
    // Frames up to here belong to earlier cases; counts below start from this mark.
    const int mark = m_sim.received().size();
    QTest::mouseClick(ui->pushButton_add, Qt::LeftButton);
    // The page reads the information back after writing it. Waiting for that request shows that
    // the write has already gone out.
    QVERIFY(m_sim.waitFor([mark](const QList<SimReceivedFrame>& r) { return countOf(r, MSG_DRONE_INFO_REQUEST, mark) >= 1; },
                          3000));
    QCOMPARE(countOf(m_sim.received(), MSG_DRONE_INFO_SET, mark), 1);
    // The manufacturer is stored as encoded bytes padded to 32, not as text.
    QCOMPARE(m_sim.droneManufacturer(), field32(QByteArray("\xc5\xa9\xb7\xc9\xbf\xc6\xbc\xbc")));
    QCOMPARE(m_sim.droneModel(), field32("Zt7-Pro"));
    QCOMPARE(m_sim.droneNumber(), field32(gbk(number)));
    // The controller's answer fills the edits again; clear them to see it.
    ui->lineEdit_drone_man_v->clear();
    ui->lineEdit_drone_mode_v->clear();
    ui->lineEdit_drone_number_v->clear();
    // The frame is the three 32-byte fields as the simulator stored them followed by 64 zero
    // bytes, 160 bytes in all; the page must decode them back to the strings typed.
    m_sim.sendFrame(MSG_DRONE_INFO,
                    m_sim.droneManufacturer() + m_sim.droneModel() + m_sim.droneNumber() + QByteArray(64, '\0'));
    QTRY_COMPARE(ui->lineEdit_drone_man_v->text(), man);
    QCOMPARE(ui->lineEdit_drone_mode_v->text(), model);
    QCOMPARE(ui->lineEdit_drone_number_v->text(), number);
    // A write that is accepted raises no notice at all.
    QVERIFY(m_notices.isEmpty());
}

void TstE2eIdentity::droneInformationRefused_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("man");
    QTest::addColumn<QString>("notice");
    // The first four rows fail the manufacturer check on firmware 190520. The last row fails the
    // firmware check with a valid name.
    QTest::newRow("empty field") << 190520 << QString() << QStringLiteral("不能为空");
    // 33 ASCII letters are 33 bytes, one over the 32-byte field.
    QTest::newRow("33 bytes") << 190520 << QString(33, QLatin1Char('M'))
                              << QStringLiteral("厂商名称过长（33字节，最多32字节），飞控信息未写入");
    // 17 characters of two GBK bytes each come to 34 bytes, the count the notice must give.
    QTest::newRow("17 Chinese characters") << 190520 << QString(17, QChar(0x519C))
                                           << QStringLiteral("厂商名称过长（34字节，最多32字节），飞控信息未写入");
    // The middle character has no GBK form, so the text cannot be stored even though it is short.
    QTest::newRow("no GBK form") << 190520 << QStringLiteral("A\u263AB")
                                 << QStringLiteral("厂商名称含有飞控无法保存的字符，飞控信息未写入");
    QTest::newRow("firmware 180426") << 180426 << QStringLiteral("Zeriza")
                                     << QStringLiteral("当前飞控版本过低，请升级固件");
}

void TstE2eIdentity::droneInformationRefused()
{
    QFETCH(int, version);
    QFETCH(QString, man);
    QFETCH(QString, notice);
    Ui::ToolWidget* ui = tools()->ui;
    // Whatever the simulator holds now must survive a refused write unchanged.
    const QByteArray before = m_sim.droneManufacturer();
    // The page checks the firmware version it was last given before it writes, so each row sets
    // its own.
    tools()->displayFcVersion(version);
    ui->lineEdit_drone_man_v->setText(man);
    ui->lineEdit_drone_mode_v->setText(QStringLiteral("Zt7"));
    ui->lineEdit_drone_number_v->setText(QStringLiteral("N1"));
    const int mark = m_sim.received().size();
    QTest::mouseClick(ui->pushButton_add, Qt::LeftButton);
    // Restored right after the click so that later cases and rows see the supported version again.
    tools()->displayFcVersion(190520);
    // The refusal notice is raised synchronously inside the click, so it is already recorded here.
    QCOMPARE(m_notices.size(), 1);
    QCOMPARE(lastNotice(), notice);
    // Gives any frame that was sent anyway time to reach the simulator before the zero count is
    // taken.
    QTest::qWait(150);
    QCOMPARE(countOf(m_sim.received(), MSG_DRONE_INFO_SET, mark), 0);
    QCOMPARE(m_sim.droneManufacturer(), before);
}

void TstE2eIdentity::shownFieldEndsAtTheFirstZeroByte()
{
    // Manufacturer "AB\0CD" padded to 32 bytes, a model of 32 zero bytes, number "N7", then the 64
    // trailing zero bytes.
    m_sim.sendFrame(MSG_DRONE_INFO, field32(QByteArray("AB\0CD", 5)) + QByteArray(32, '\0') + field32("N7")
                                        + QByteArray(64, '\0'));
    // Only the bytes before the first zero are shown; "CD" after it is dropped.
    QTRY_COMPARE(tools()->ui->lineEdit_drone_man_v->text(), QStringLiteral("AB"));
    QCOMPARE(tools()->ui->lineEdit_drone_mode_v->text(), QString()); // 32 zero bytes: empty, so not sent back
    QCOMPARE(tools()->ui->lineEdit_drone_number_v->text(), QStringLiteral("N7"));
    const int mark = m_sim.received().size();
    QTest::mouseClick(tools()->ui->pushButton_add, Qt::LeftButton);
    // With the model empty, the page refuses the write with the empty-field notice and sends
    // nothing.
    QCOMPARE(lastNotice(), QStringLiteral("不能为空"));
    QTest::qWait(100);
    QCOMPARE(countOf(m_sim.received(), MSG_DRONE_INFO_SET, mark), 0);
}

void TstE2eIdentity::appArmingPermission()
{
    Ui::ToolWidget* ui = tools()->ui;
    const struct {
        QRadioButton* button;
        float value;
    } clicks[] = {{ui->radioButton_close, 0.0f}, {ui->radioButton_open, 1.0f}};
    for (const auto& c : clicks) {
        const int mark = m_sim.received().size();
        // The click lands 10 pixels from the left edge at mid-height, which keeps it inside the
        // button whatever its width.
        QTest::mouseClick(c.button, Qt::LeftButton, Qt::NoModifier, QPoint(10, c.button->height() / 2));
        QVERIFY(m_sim.waitFor([mark](const QList<SimReceivedFrame>& r) { return !paramSets(r, mark).isEmpty(); }, 3000));
        const QList<ParamSet> sets = paramSets(m_sim.received(), mark);
        // One click must give exactly one write; the cached value then follows the controller's
        // echo.
        QCOMPARE(sets.size(), 1);
        QCOMPARE(sets.at(0).name, QStringLiteral("REG_ENABLE"));
        QCOMPARE(sets.at(0).value, c.value);
        QCOMPARE(sets.at(0).type, 6);
        QTRY_COMPARE(m_w->cachedValue(QStringLiteral("REG_ENABLE")).toInt(), int(c.value));
        QVERIFY(c.button->isChecked());
    }
}

void TstE2eIdentity::importBringsBackTheExportedValues()
{
    QTest::mouseClick(tools()->ui->pushButton_export, Qt::LeftButton);
    // Both notices end with the file's path in native separators after a newline.
    const QString where = QStringLiteral("\n文件：") + QDir::toNativeSeparators(xmlFile());
    QCOMPARE(lastNotice(), QStringLiteral("数据导出成功") + where);
    QVERIFY(QFile::exists(xmlFile()));

    // Values are taken from the simulator at export time, so the import can be checked against
    // what the file should hold.
    const QStringList sweep = WorkerThread::paramReadSweep().mid(1); // not FWVERSION
    QHash<QString, float> exported;
    for (const QString& name : sweep)
        exported.insert(name, m_sim.param(name));
    // Another hand changes the controller meanwhile.
    m_sim.setParam(QStringLiteral("ANGLE_MAX"), 3000);
    m_sim.setParam(QStringLiteral("FS_BATT_WARNING"), 40.5f);
    m_sim.setParam(QStringLiteral("CH10_OPT"), 16);
    m_sim.setParam(QStringLiteral("NAV_GPS3_POS_Z"), 0.5f);
    m_sim.setParam(QStringLiteral("FLTMODE4"), 9);

    const int mark = m_sim.received().size();
    m_notices.clear();
    QTest::mouseClick(tools()->ui->pushButton_import, Qt::LeftButton);
    // The import reports completion once, right away, while the writes go out afterwards.
    QCOMPARE(m_notices.size(), 1);
    QCOMPARE(lastNotice(), QStringLiteral("数据导入完成") + where);
    // 69 writes: the 66 swept names plus FLTMODE2, FLTMODE4 and FLTMODE6, which are not read but
    // are written from the file.
    QVERIFY(m_sim.waitFor([mark](const QList<SimReceivedFrame>& r) { return paramSets(r, mark).size() >= 69; }, 5000));
    const QList<ParamSet> sets = paramSets(m_sim.received(), mark);
    QCOMPARE(sets.size(), 69);
    QCOMPARE(sets.first().name, QStringLiteral("FRAME"));
    // The writes go out in a fixed order; these three positions pin it at the start, at index 13
    // and at the end.
    QCOMPARE(sets.at(13).name, QStringLiteral("FLTMODE2"));
    QCOMPARE(sets.last().name, QStringLiteral("GAIN_CONTROL_TKO"));
    for (const ParamSet& s : sets)
        QCOMPARE(s.type, 9);

    for (const QString& name : sweep) {
        const float want = exported.value(name);
        // A relative tolerance, with a floor of 1 on the scale: an expected 2500 allows 2.5, an
        // expected 0.5 allows 0.001.
        QVERIFY2(qAbs(m_sim.param(name) - want) <= 1e-3f * qMax(1.0f, qAbs(want)),
                 qPrintable(QStringLiteral("%1 %2 %3").arg(name).arg(m_sim.param(name)).arg(want)));
    }
    // FLTMODE4 was set to 9 above, yet the import writes it with FLTMODE3's exported value, so it
    // does not come from its own entry.
    QCOMPARE(m_sim.param(QStringLiteral("FLTMODE4")), exported.value(QStringLiteral("FLTMODE3")));
    // The controller's echoes reach the pages.
    QTRY_COMPARE(m_w->cachedValue(QStringLiteral("ANGLE_MAX")).toFloat(), 2500.0f);
    QTRY_COMPARE(m_w->basePage()->findChild<QLineEdit*>(QStringLiteral("lineEdit_maxAngel"))->text(),
                 QStringLiteral("25.00"));
}

void TstE2eIdentity::badFileSendsNothing_data()
{
    // The exported file left by the import case is the base that every broken variant starts from.
    QFile f(xmlFile());
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray good = f.readAll();
    // Replaces every occurrence in a copy of the file, so a tag name followed by '>' changes in
    // both the opening and the closing tag.
    const auto swapped = [&good](const char* from, const char* to) {
        QByteArray b = good;
        return b.replace(from, to);
    };
    QTest::addColumn<QByteArray>("content"); // "-" for no file, "/" for a folder in its place
    QTest::addColumn<QString>("notice");     // the start of the one notice
    QTest::newRow("no file") << QByteArray("-") << QStringLiteral("请先导出数据");
    QTest::newRow("unreadable") << QByteArray("/") << QStringLiteral("参数文件无法读取，未导入任何参数");
    QTest::newRow("empty") << QByteArray() << QStringLiteral("参数文件有误");
    QTest::newRow("truncated") << good.left(good.size() / 2) << QStringLiteral("参数文件有误");
    QTest::newRow("not XML") << QByteArray("FRAME=1\nSHAPE=3\n") << QStringLiteral("参数文件有误");
    QTest::newRow("other root") << swapped("DATA>", "PARAMS>") << QStringLiteral("参数文件有误");
    QTest::newRow("unknown element") << swapped("CH12>", "CH13>") << QStringLiteral("参数文件有误");
    QTest::newRow("capital F") << swapped("frist电压>", "Frist电压>") << QStringLiteral("参数文件有误");
    // Puts a second CH6 entry before CH12, so one element appears twice.
    QTest::newRow("repeated element") << swapped("<CH12>", "<CH6>325.25000</CH6>\n    <CH12>")
                                      << QStringLiteral("参数文件有误");
    // The removed text must match the line exactly, indentation and newline included.
    QTest::newRow("missing element") << swapped("    <CH12>318.25000</CH12>\n", "") << QStringLiteral("参数文件有误");
    // Read as 0, the letters would decode to -181.857 cm, a position the page accepts.
    QTest::newRow("letters") << swapped("<IMU_X>318.33750<", "<IMU_X>abc<")
                             << QStringLiteral("参数文件有误，未导入任何参数：\n第6行：元素 <IMU_X> 的值“abc”不是数字");
    QTest::newRow("empty text") << swapped("<CH12>318.25000<", "<CH12><") << QStringLiteral("参数文件有误");
    QTest::newRow("infinite") << swapped("<CH12>318.25000<", "<CH12>inf<") << QStringLiteral("参数文件有误");
    QTest::newRow("too large for a float") << swapped("<CH12>318.25000<", "<CH12>1e40<")
                                           << QStringLiteral("参数文件有误");
    // Well-formed, but values that the pages would refuse: return altitude
    // -1000 m (RTL_ALT -100000 cm), FRAME 99.
    QTest::newRow("return altitude -1000 m") << swapped("<返航高度>2943.25000<", "<返航高度>-174681.75000<")
                                             << QStringLiteral("参数文件有误，未导入任何参数：\n<返航高度> (RTL_ALT)");
    QTest::newRow("FRAME 99") << swapped("<结构1>320.00000<", "<结构1>491.50000<")
                              << QStringLiteral("参数文件有误，未导入任何参数：\n<结构2> (SHAPE) 的值 1 与 <结构1> (FRAME) 的值 99");
    QTest::newRow("element inside a value") << swapped("<CH12>318.25000<", "<CH12><x/>318.25000<")
                                            << QStringLiteral("参数文件有误");
}

void TstE2eIdentity::badFileSendsNothing()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, notice);
    // A folder or file left by an earlier row is removed first. Each removal simply fails when
    // there is nothing of that kind.
    const QString path = xmlFile();
    QFile::remove(path);
    QDir().rmdir(path);
    if (content == "/") {
        QVERIFY(QDir().mkdir(path));
    } else if (content != "-") {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    // Counts hand-offs of parsed values to the worker; a bad file must be refused before any
    // hand-off.
    QSignalSpy handed(m_w, &InitWidget::signal_pramToFc);
    const int mark = m_sim.received().size();
    QTest::mouseClick(tools()->ui->pushButton_import, Qt::LeftButton);
    // Removes a folder made for the unreadable row so that it does not block the next rows or
    // cases.
    QDir().rmdir(path);
    QCOMPARE(m_notices.size(), 1);
    // Only the start of the notice is fixed; for example, the letters row also names the offending
    // element and value.
    QVERIFY2(lastNotice().startsWith(notice), qPrintable(lastNotice()));
    QCOMPARE(handed.count(), 0);
    QTest::qWait(100);
    // Waits 100 ms before checking that no write reached the controller.
    QCOMPARE(paramSets(m_sim.received(), mark).size(), 0);
}

// The controller holds, round after round, each code that a page's buttons,
// boxes, slider or mask show and, for each entry, the accepted values
// nearest both ends of its range (stored units: cm, cm/s, centidegrees,
// tenths of a percent); every export of it is taken back whole by the
// import, each value exactly.
void TstE2eIdentity::importTakesBackEveryExport()
{
    using Values = QVector<float>;
    // Each round takes value round % size from every entry. With RC_FS_CONTINUE's six values,
    // round 7 takes index 1, the value 1.
    const QList<QPair<const char*, Values>> held = {
        {"NAV_IMU_ORIENT", {0, 2, 4, 6}}, {"NAV_COMP_ORIENT", {0, 2, 4, 6}},
        {"NAV_IMU_POS_X", {-200, 200}}, {"NAV_IMU_POS_Y", {200, -200}}, {"NAV_IMU_POS_Z", {-200, 200}},
        {"NAV_GPS3_POS_X", {-200, 200}}, {"NAV_GPS3_POS_Y", {200, -200}}, {"NAV_GPS3_POS_Z", {-200, 200}},
        {"RTK_ANTI_DEG", {-180, 180}},
        {"RC_TYPE", {2, 3}}, {"FS_THR_ENABLE", {1, 3, 4, 5}},
        {"FLTMODE1", {2, 5, 23}}, {"FLTMODE3", {5, 23, 2}}, {"FLTMODE5", {23, 2, 5}},
        {"THR_DZ", {10, 100}},
        // 0 off, any other value on
        {"RC_FS_CONTINUE", {0, 1, 2, -1, 16777216, -16777216}},
        {"PILOT_VELZ_UP", {1, 1000}}, {"PILOT_VELZ_DOWN", {1, 500}}, {"WPNAV_LOIT_SPEED", {200, 1000}},
        {"ANGLE_MAX", {1000, 3000}},
        {"MOT_SPIN_ARMED", {0, 70, 100, 130, 150}},
        {"GAIN_BASIC_R_PI", {1, 200}}, {"GAIN_BASIC_R_D", {200, 1}}, {"GAIN_BASIC_P_PI", {1, 200}},
        {"GAIN_BASIC_P_D", {200, 1}}, {"GAIN_BASIC_YAW", {1, 200}}, {"GAIN_BASIC_THR", {200, 1}},
        {"GAIN_CONTROL_RP", {0, 300}}, {"GAIN_CONTROL_YAW", {300, 0}}, {"GAIN_CONTROL_THR", {1, 300}},
        {"GAIN_CONTROL_WP", {0, 300}}, {"GAIN_CONTROL_BRA", {300, 0}}, {"GAIN_CONTROL_TKO", {0, 300}},
        {"GAIN_CONTROL_MOV", {300, 0}}, {"GAIN_CONTROL_SCA", {0, 300}}, {"GAIN_VEL_XY", {300, 0}},
        {"GAIN_VEL_Z", {0, 300}}, {"GAIN_SEN_ATT", {0, 10}},
        // the slider shows 0 to 4
        {"GAIN_PERFORMANCE", {0, 1, 2, 3, 4}}, {"NAV_IMU_SOURCE", {0, 1, 2}},
        {"FS_BATT_ENABLE", {0, 1, 3, 4, 6, 8}}, {"FS_PMU_ENABLE", {0, 1, 2, 3, 4}},
        {"RTL_ALT", {1, 9999}}, {"LAND_SPEED", {10, 199}},
        {"SPRAY_PUMP_TYPE", {1, 2}}, {"LIQUID_TYPE", {0, 2}}, {"FS_LIQ_ENABLE", {0, 1, 3, 5, 7}},
        {"ABPOINT_DIS", {200, 2000}}, {"ABPOINT_SPEED", {200, 1000}},
        // cut to a whole number: 0 off, any other on
        {"WPNAV_ENABLE_U", {0, 1, 0.7f, -2, 16777216}},
        // bits 0 and 1 shown, the others kept
        {"FENCE_TYPE", {0, 1, 2, 3, 4, 5, 6, 7, 16777216}},
        {"FENCE_ALT_MAX", {10, 1000}}, {"FENCE_RADIUS", {20, 10000}}, {"FENCE_ACTION", {1, 3}},
        // 1 on, any other value off
        {"REG_ENABLE", {0, 1, 2, -1}},
    };
    // The nine airframes (SHAPE, FRAME) and alarm voltages with the first
    // level not below the second.
    const QVector<QPair<float, float>> frames = {{1, 1}, {1, 0}, {3, 1}, {3, 0}, {4, 0},
                                                 {4, 10}, {5, 1}, {5, 0}, {5, 2}};
    // Cycled with round % 3, so the nine rounds use each pair three times.
    const QVector<QPair<float, float>> alarms = {{44.4f, 42}, {42, 42}, {25.2f, 22.2f}};
    // No function, then every function a channel can carry.
    const Values functions = {0, 4, 16, 29, 30, 31, 32, 33, 35, 36, 37, 38};

    // The sweep's first name is FWVERSION, which is dropped here, leaving 66 names.
    const QStringList sweep = WorkerThread::paramReadSweep().mid(1); // not FWVERSION
    QHash<QString, float> before;
    for (const QString& name : sweep)
        before.insert(name, m_sim.param(name));
    // The three copies are restored by setParam alone at the end, since the tool never reads them
    // back.
    QHash<QString, float> copies; // written by the tool only, never read
    for (const char* copy : {"FLTMODE2", "FLTMODE4", "FLTMODE6"})
        copies.insert(QLatin1String(copy), m_sim.param(QLatin1String(copy)));
    // Sets each value, makes the simulator report it, and waits up to 5 s until the main widget's
    // cache holds exactly that value. It gives false on timeout.
    const auto hold = [this](const QHash<QString, float>& values) {
        for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
            m_sim.setParam(it.key(), it.value());
            m_sim.reportParam(it.key());
        }
        return QTest::qWaitFor(
            [this, &values] {
                // An exact comparison: a cached value that differs only by rounding still counts
                // as not shown.
                for (auto it = values.constBegin(); it != values.constEnd(); ++it)
                    if (m_w->cachedValue(it.key()).toDouble() != double(it.value()))
                        return false;
                return true;
            },
            5000);
    };

    // One round per airframe pair, nine in all.
    for (int round = 0; round < frames.size(); ++round) {
        QHash<QString, float> values;
        for (const auto& h : held)
            values.insert(QLatin1String(h.first), h.second.at(round % h.second.size()));
        values.insert(QStringLiteral("SHAPE"), frames.at(round).first);
        values.insert(QStringLiteral("FRAME"), frames.at(round).second);
        values.insert(QStringLiteral("FS_BATT_WARNING"), alarms.at(round % alarms.size()).first);
        values.insert(QStringLiteral("FS_BATT_VOLTAGE"), alarms.at(round % alarms.size()).second);
        // Channels 6 to 12 get functions (round * 7 + ch - 6) % 12. In round 1 channel 6 gets
        // index 7 (33), and in round 0 channel 12 gets index 6 (32).
        for (int ch = 6; ch <= 12; ++ch)
            values.insert(QStringLiteral("CH%1_OPT").arg(ch), functions.at((round * 7 + ch - 6) % functions.size()));
        // Checks that the held set, the airframe, alarm and channel entries together cover every
        // swept name, 66 of them.
        QCOMPARE(values.size(), sweep.size());
        QVERIFY2(hold(values), qPrintable(QStringLiteral("round %1 not shown").arg(round)));

        m_notices.clear();
        QTest::mouseClick(tools()->ui->pushButton_export, Qt::LeftButton);
        QVERIFY2(lastNotice().startsWith(QStringLiteral("数据导出成功")), qPrintable(lastNotice()));
        // The controller changes meanwhile: every value must come from the file.
        for (const QString& name : sweep + QStringList{"FLTMODE2", "FLTMODE4", "FLTMODE6"})
            m_sim.setParam(name, -12345);

        const int mark = m_sim.received().size();
        m_notices.clear();
        QTest::mouseClick(tools()->ui->pushButton_import, Qt::LeftButton);
        QVERIFY2(lastNotice().startsWith(QStringLiteral("数据导入完成")),
                 qPrintable(QStringLiteral("round %1: %2").arg(round).arg(lastNotice())));
        QVERIFY(m_sim.waitFor([mark](const QList<SimReceivedFrame>& r) { return paramSets(r, mark).size() >= 69; },
                              5000));
        QCOMPARE(paramSets(m_sim.received(), mark).size(), 69);
        // Exact equality: every value must survive export and import without rounding.
        for (const QString& name : sweep)
            QVERIFY2(m_sim.param(name) == values.value(name),
                     qPrintable(QStringLiteral("round %1: %2 written as %3, held %4")
                                    .arg(round).arg(name).arg(double(m_sim.param(name)), 0, 'g', 9)
                                    .arg(double(values.value(name)), 0, 'g', 9)));
        // Each even flight mode is written with the odd one before it, not from a value of its
        // own.
        QCOMPARE(m_sim.param(QStringLiteral("FLTMODE2")), values.value(QStringLiteral("FLTMODE1")));
        QCOMPARE(m_sim.param(QStringLiteral("FLTMODE4")), values.value(QStringLiteral("FLTMODE3")));
        QCOMPARE(m_sim.param(QStringLiteral("FLTMODE6")), values.value(QStringLiteral("FLTMODE5")));
    }
    // Puts the controller back as it was before this case, for factoryRestoreOnlyOnOk.
    QVERIFY(hold(before));
    for (const char* copy : {"FLTMODE2", "FLTMODE4", "FLTMODE6"})
        m_sim.setParam(QLatin1String(copy), copies.value(QLatin1String(copy)));
}

void TstE2eIdentity::factoryRestoreOnlyOnOk()
{
    // No is answered first, so the restore is sent only once, on the second pass.
    const FcNotice::Answer answers[] = {FcNotice::Answer::No, FcNotice::Answer::Ok};
    for (FcNotice::Answer a : answers) {
        m_answer = a;
        m_notices.clear();
        const int mark = m_sim.received().size();
        QTest::mouseClick(tools()->ui->pushButton_recover, Qt::LeftButton);
        QCOMPARE(m_notices.size(), 1);
        QCOMPARE(m_notices.at(0).title, QStringLiteral("通知"));
        QCOMPARE(m_notices.at(0).text, QStringLiteral("点击OK后飞控将自动恢复出厂设置"));
        // The notice must be a question, since only a question's answer decides the action.
        QVERIFY(m_notices.at(0).question);
        if (a == FcNotice::Answer::No) {
            QTest::qWait(200);
            // After No, nothing at all is sent within 200 ms.
            QCOMPARE(m_sim.received().size() - mark, 0);
            continue;
        }
        // The command frame follows the parameter write, so once it has arrived the write has too.
        QVERIFY(m_sim.waitFor([mark](const QList<SimReceivedFrame>& r) { return countOf(r, MSG_COMMAND_LONG, mark) >= 1; },
                              3000));
        const QList<ParamSet> sets = paramSets(m_sim.received(), mark);
        QCOMPARE(sets.size(), 1);
        // The restore is a write of 1 to SYSID_SW_MREV, and it is the only parameter write sent.
        QCOMPARE(sets.at(0).name, QStringLiteral("SYSID_SW_MREV"));
        QCOMPARE(sets.at(0).value, 1.0f);
    }
}

QTEST_MAIN(TstE2eIdentity)
#include "tst_e2e_identity.moc"
