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
struct ParamSet {
    QString name;
    float value;
    int type;
};

QString cString(const QByteArray& b)
{
    const int z = b.indexOf('\0');
    return QString::fromLatin1(z < 0 ? b : b.left(z));
}

QList<ParamSet> paramSets(const QList<SimReceivedFrame>& frames, int from = 0)
{
    QList<ParamSet> out;
    for (int i = from; i < frames.size(); ++i) {
        const SimReceivedFrame& f = frames.at(i);
        if (f.msgId != MSG_PARAM_SET)
            continue;
        float v;
        const quint32 raw = qFromLittleEndian<quint32>(reinterpret_cast<const uchar*>(f.payload.constData()));
        std::memcpy(&v, &raw, sizeof v);
        out.append({cString(f.payload.mid(6, 16)), v, int(uint8_t(f.payload.at(22)))});
    }
    return out;
}

int countOf(const QList<SimReceivedFrame>& frames, int msgId, int from = 0)
{
    int n = 0;
    for (int i = from; i < frames.size(); ++i)
        n += frames.at(i).msgId == msgId;
    return n;
}

QByteArray field32(const QByteArray& text)
{
    QByteArray f = text;
    f.append(QByteArray(32 - f.size(), '\0'));
    return f;
}

QByteArray gbk(const QString& s) { return QTextCodec::codecForName("GBK")->fromUnicode(s); }
} // namespace

class TstE2eIdentity : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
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
    void factoryRestoreOnlyOnOk();

private:
    QString lastNotice() const { return m_notices.isEmpty() ? QString() : m_notices.last().text; }
    QString xmlFile() const { return FcPaths::map(QStringLiteral("C://pram//zeriza9//version_104.xml")); }
    ToolWidget* tools() const { return m_w->toolPage(); }

    QTemporaryDir m_settingsDir;
    QTemporaryDir m_home;
    FcSimulator m_sim;
    InitWidget* m_w = nullptr;
    QList<FcNotice::Record> m_notices;
    FcNotice::Answer m_answer = FcNotice::Answer::No;
};

void TstE2eIdentity::initTestCase()
{
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settingsDir.path());
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_home.path()));
    FcNotice::setHook([this](const FcNotice::Record& r) {
        m_notices.append(r);
        return m_answer;
    });
    // Two answers of the read sweep get lost once on the line.
    m_sim.setUnansweredOnce({QStringLiteral("RTL_ALT"), QStringLiteral("CH9_OPT")});
    QVERIFY(m_sim.start());
    m_w = new InitWidget;
    QVERIFY(E2e::connectToSim(m_w, m_sim));
    if (QTest::currentTestFailed())
        return;
    QTest::mouseClick(m_w->findChild<QPushButton*>(QStringLiteral("pushButton_toolView")), Qt::LeftButton);
    QTRY_COMPARE(m_w->currentPage(), 4);
}

void TstE2eIdentity::cleanupTestCase()
{
    E2e::tearDown(m_w, m_sim);
}

void TstE2eIdentity::init()
{
    m_notices.clear();
    m_answer = FcNotice::Answer::No;
}

void TstE2eIdentity::lostSweepAnswersAreAskedAgain()
{
    QTRY_VERIFY_WITH_TIMEOUT(m_w->cachedValue(QStringLiteral("RTL_ALT")).toInt() == 1500
                                 && m_w->cachedValue(QStringLiteral("CH9_OPT")).toInt() == 31,
                             6000);
    QStringList reads;
    for (const SimReceivedFrame& f : m_sim.received())
        if (f.msgId == MSG_PARAM_REQUEST_READ)
            reads << cString(f.payload.mid(4, 16));
    QCOMPARE(reads.count(QStringLiteral("RTL_ALT")), 2);
    QCOMPARE(reads.count(QStringLiteral("CH9_OPT")), 2);
    QCOMPARE(reads.count(QStringLiteral("FWVERSION")), 1);
    QCOMPARE(reads.size(), 67 + 2);
}

void TstE2eIdentity::identityIsShown()
{
    Ui::ToolWidget* ui = tools()->ui;
    QTRY_COMPARE(ui->lineEdit_serial_v->text(), QStringLiteral("003400213438510B33393735"));
    QTRY_COMPARE(ui->lineEdit_drone_man_v->text(), QStringLiteral("Zeriza Agri"));
    QCOMPARE(ui->lineEdit_drone_mode_v->text(), QStringLiteral("Zt7"));
    QCOMPARE(ui->lineEdit_drone_number_v->text(), QStringLiteral("ZT7-2019-000123"));
    QVERIFY(ui->radioButton_open->isChecked());
}

void TstE2eIdentity::droneInformationRoundTrip()
{
    Ui::ToolWidget* ui = tools()->ui;
    const QString man = QStringLiteral("农飞科技"), model = QStringLiteral("Zt7-Pro"), number = QStringLiteral("编号-0042");
    ui->lineEdit_drone_man_v->setText(man);
    ui->lineEdit_drone_mode_v->setText(model);
    ui->lineEdit_drone_number_v->setText(number);
    const int mark = m_sim.received().size();
    QTest::mouseClick(ui->pushButton_add, Qt::LeftButton);
    QVERIFY(m_sim.waitFor([mark](const QList<SimReceivedFrame>& r) { return countOf(r, MSG_DRONE_INFO_REQUEST, mark) >= 1; },
                          3000));
    QCOMPARE(countOf(m_sim.received(), MSG_DRONE_INFO_SET, mark), 1);
    QCOMPARE(m_sim.droneManufacturer(), field32(QByteArray("\xc5\xa9\xb7\xc9\xbf\xc6\xbc\xbc")));
    QCOMPARE(m_sim.droneModel(), field32("Zt7-Pro"));
    QCOMPARE(m_sim.droneNumber(), field32(gbk(number)));
    // The controller's answer fills the edits again; clear them to see it.
    ui->lineEdit_drone_man_v->clear();
    ui->lineEdit_drone_mode_v->clear();
    ui->lineEdit_drone_number_v->clear();
    m_sim.sendFrame(MSG_DRONE_INFO,
                    m_sim.droneManufacturer() + m_sim.droneModel() + m_sim.droneNumber() + QByteArray(64, '\0'));
    QTRY_COMPARE(ui->lineEdit_drone_man_v->text(), man);
    QCOMPARE(ui->lineEdit_drone_mode_v->text(), model);
    QCOMPARE(ui->lineEdit_drone_number_v->text(), number);
    QVERIFY(m_notices.isEmpty());
}

void TstE2eIdentity::droneInformationRefused_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("man");
    QTest::addColumn<QString>("notice");
    QTest::newRow("empty field") << 190520 << QString() << QStringLiteral("不能为空");
    QTest::newRow("33 bytes") << 190520 << QString(33, QLatin1Char('M'))
                              << QStringLiteral("厂商名称过长（33字节，最多32字节），飞控信息未写入");
    QTest::newRow("17 Chinese characters") << 190520 << QString(17, QChar(0x519C))
                                           << QStringLiteral("厂商名称过长（34字节，最多32字节），飞控信息未写入");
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
    const QByteArray before = m_sim.droneManufacturer();
    tools()->displayFcVersion(version);
    ui->lineEdit_drone_man_v->setText(man);
    ui->lineEdit_drone_mode_v->setText(QStringLiteral("Zt7"));
    ui->lineEdit_drone_number_v->setText(QStringLiteral("N1"));
    const int mark = m_sim.received().size();
    QTest::mouseClick(ui->pushButton_add, Qt::LeftButton);
    tools()->displayFcVersion(190520);
    QCOMPARE(m_notices.size(), 1);
    QCOMPARE(lastNotice(), notice);
    QTest::qWait(150);
    QCOMPARE(countOf(m_sim.received(), MSG_DRONE_INFO_SET, mark), 0);
    QCOMPARE(m_sim.droneManufacturer(), before);
}

void TstE2eIdentity::shownFieldEndsAtTheFirstZeroByte()
{
    m_sim.sendFrame(MSG_DRONE_INFO, field32(QByteArray("AB\0CD", 5)) + QByteArray(32, '\0') + field32("N7")
                                        + QByteArray(64, '\0'));
    QTRY_COMPARE(tools()->ui->lineEdit_drone_man_v->text(), QStringLiteral("AB"));
    QCOMPARE(tools()->ui->lineEdit_drone_mode_v->text(), QString()); // 32 zero bytes: empty, so not sent back
    QCOMPARE(tools()->ui->lineEdit_drone_number_v->text(), QStringLiteral("N7"));
    const int mark = m_sim.received().size();
    QTest::mouseClick(tools()->ui->pushButton_add, Qt::LeftButton);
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
        QTest::mouseClick(c.button, Qt::LeftButton, Qt::NoModifier, QPoint(10, c.button->height() / 2));
        QVERIFY(m_sim.waitFor([mark](const QList<SimReceivedFrame>& r) { return !paramSets(r, mark).isEmpty(); }, 3000));
        const QList<ParamSet> sets = paramSets(m_sim.received(), mark);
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
    const QString where = QStringLiteral("\n文件：") + QDir::toNativeSeparators(xmlFile());
    QCOMPARE(lastNotice(), QStringLiteral("数据导出成功") + where);
    QVERIFY(QFile::exists(xmlFile()));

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
    QCOMPARE(m_notices.size(), 1);
    QCOMPARE(lastNotice(), QStringLiteral("数据导入完成") + where);
    QVERIFY(m_sim.waitFor([mark](const QList<SimReceivedFrame>& r) { return paramSets(r, mark).size() >= 69; }, 5000));
    const QList<ParamSet> sets = paramSets(m_sim.received(), mark);
    QCOMPARE(sets.size(), 69);
    QCOMPARE(sets.first().name, QStringLiteral("FRAME"));
    QCOMPARE(sets.at(13).name, QStringLiteral("FLTMODE2"));
    QCOMPARE(sets.last().name, QStringLiteral("GAIN_CONTROL_TKO"));
    for (const ParamSet& s : sets)
        QCOMPARE(s.type, 9);

    for (const QString& name : sweep) {
        const float want = exported.value(name);
        QVERIFY2(qAbs(m_sim.param(name) - want) <= 1e-3f * qMax(1.0f, qAbs(want)),
                 qPrintable(QStringLiteral("%1 %2 %3").arg(name).arg(m_sim.param(name)).arg(want)));
    }
    QCOMPARE(m_sim.param(QStringLiteral("FLTMODE4")), exported.value(QStringLiteral("FLTMODE3")));
    // The controller's echoes reach the pages.
    QTRY_COMPARE(m_w->cachedValue(QStringLiteral("ANGLE_MAX")).toFloat(), 2500.0f);
    QTRY_COMPARE(m_w->basePage()->findChild<QLineEdit*>(QStringLiteral("lineEdit_maxAngel"))->text(),
                 QStringLiteral("25.00"));
}

void TstE2eIdentity::badFileSendsNothing_data()
{
    QFile f(xmlFile());
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray good = f.readAll();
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
    QTest::newRow("repeated element") << swapped("<CH12>", "<CH6>325.25000</CH6>\n    <CH12>")
                                      << QStringLiteral("参数文件有误");
    QTest::newRow("missing element") << swapped("    <CH12>318.25000</CH12>\n", "") << QStringLiteral("参数文件有误");
    QTest::newRow("letters") << swapped("<CH12>318.25000<", "<CH12>abc<") << QStringLiteral("参数文件有误");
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
    QSignalSpy handed(m_w, &InitWidget::signal_pramToFc);
    const int mark = m_sim.received().size();
    QTest::mouseClick(tools()->ui->pushButton_import, Qt::LeftButton);
    QDir().rmdir(path);
    QCOMPARE(m_notices.size(), 1);
    QVERIFY2(lastNotice().startsWith(notice), qPrintable(lastNotice()));
    QCOMPARE(handed.count(), 0);
    QTest::qWait(100);
    QCOMPARE(paramSets(m_sim.received(), mark).size(), 0);
}

void TstE2eIdentity::factoryRestoreOnlyOnOk()
{
    const FcNotice::Answer answers[] = {FcNotice::Answer::No, FcNotice::Answer::Ok};
    for (FcNotice::Answer a : answers) {
        m_answer = a;
        m_notices.clear();
        const int mark = m_sim.received().size();
        QTest::mouseClick(tools()->ui->pushButton_recover, Qt::LeftButton);
        QCOMPARE(m_notices.size(), 1);
        QCOMPARE(m_notices.at(0).title, QStringLiteral("通知"));
        QCOMPARE(m_notices.at(0).text, QStringLiteral("点击OK后飞控将自动恢复出厂设置"));
        QVERIFY(m_notices.at(0).question);
        if (a == FcNotice::Answer::No) {
            QTest::qWait(200);
            QCOMPARE(m_sim.received().size() - mark, 0);
            continue;
        }
        QVERIFY(m_sim.waitFor([mark](const QList<SimReceivedFrame>& r) { return countOf(r, MSG_COMMAND_LONG, mark) >= 1; },
                              3000));
        const QList<ParamSet> sets = paramSets(m_sim.received(), mark);
        QCOMPARE(sets.size(), 1);
        QCOMPARE(sets.at(0).name, QStringLiteral("SYSID_SW_MREV"));
        QCOMPARE(sets.at(0).value, 1.0f);
    }
}

QTEST_MAIN(TstE2eIdentity)
#include "tst_e2e_identity.moc"
