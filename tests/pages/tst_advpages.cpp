// The advanced-settings container, its seven pages and the channel monitor,
// standalone: what each widget shows and what each control sends, read at
// the container's relayed signals.

#include "AdvWidget.h"
#include "CardIdList.h"
#include "FcNotice.h"
#include "FcPaths.h"
#include "PageStyle.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMetaMethod>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <vector>

namespace {
// Blue marks a value the controller reported. Red marks an entry that was refused, and also a sent
// entry that the controller has not yet echoed (see editReturnAndUnchanged).
const QColor kValue(0, 85, 255);
const QColor kError(255, 0, 0);

template <class T = QWidget>
T* child(QObject* root, const QString& name)
{
    // findChild searches all descendants by object name. A missing name stops the whole run
    // through qFatal, so a renamed widget fails loudly instead of as a null dereference inside a
    // test.
    T* w = root->findChild<T*>(name);
    if (!w)
        qFatal("no child %s", qPrintable(name));
    return w;
}

// The pages show their state through the palette's active Text colour, and this helper reads
// exactly that colour.
QColor textColor(QWidget* w) { return w->palette().color(QPalette::Active, QPalette::Text); }

// Every relay signal of the container, recorded as "name(arg, arg)".
class Sent {
public:
    explicit Sent(AdvWidget* w)
    {
        const QMetaObject* mo = w->metaObject();
        // Starting at methodOffset skips signals that AdvWidget inherits, such as destroyed. Only
        // the container's own relay signals are spied on, one spy per signal, stored at the same
        // position in m_names and m_spies.
        for (int i = mo->methodOffset(); i < mo->methodCount(); ++i) {
            const QMetaMethod m = mo->method(i);
            if (m.methodType() != QMetaMethod::Signal)
                continue;
            m_names.push_back(QString::fromLatin1(m.name()));
            m_spies.push_back(std::make_unique<QSignalSpy>(w, m));
        }
    }
    // One control is worked at a time, so each call lists one kind.
    QStringList all() const
    {
        QStringList out;
        // The output is grouped by signal declaration order, not by emission order. That is why
        // only one control may be worked between reads.
        for (size_t k = 0; k < m_spies.size(); ++k)
            for (const QList<QVariant>& args : *m_spies[k]) {
                QStringList a;
                for (const QVariant& v : args)
                    a << QString::number(v.toDouble(), 'g', 7);
                out << QStringLiteral("%1(%2)").arg(m_names[k], a.join(QStringLiteral(", ")));
            }
        return out;
    }
    QStringList take()
    {
        // Clearing every spy after reading lets each step of a sequence see only the signals that
        // step produced.
        const QStringList out = all();
        for (auto& s : m_spies)
            s->clear();
        return out;
    }

private:
    std::vector<QString> m_names;
    std::vector<std::unique_ptr<QSignalSpy>> m_spies;
};

QWidget* page(AdvWidget& w, const QString& name)
{
    // Pages are matched by class name against the container's seven page members, so the tables
    // refer to a page by its class name.
    for (QWidget* p : {static_cast<QWidget*>(w.m_gainDlg), static_cast<QWidget*>(w.m_protectDlg),
                       static_cast<QWidget*>(w.m_pumpDlg), static_cast<QWidget*>(w.m_liquidDlg),
                       static_cast<QWidget*>(w.m_plantDlg), static_cast<QWidget*>(w.m_fenceDlg),
                       static_cast<QWidget*>(w.m_expandDlg)})
        if (p->metaObject()->className() == name)
            return p;
    qFatal("no page %s", qPrintable(name));
    // qFatal does not return. This line only gives the function a return on every path.
    return nullptr;
}

// Types into the edit and finishes as leaving the edit would.
void enter(QLineEdit* e, const QString& text)
{
    // setText emits no editingFinished, so the signal is emitted by hand. That lets the test run
    // without focus or keyboard events.
    e->setText(text);
    emit e->editingFinished();
}

bool sameImage(const QLabel* label, const char* resource)
{
    const QPixmap pix = label->pixmap(Qt::ReturnByValue);
    // QPixmap has no equality, so both sides are compared as images, pixel by pixel. A label with
    // no pixmap never matches.
    return !pix.isNull() && pix.toImage() == QPixmap(QLatin1String(resource)).toImage();
}
using PageCall = std::function<void(AdvWidget&)>;
using PageIntCall = std::function<void(AdvWidget&, int)>;
} // namespace
// These registrations let rows carry a lambda that is run against a fresh container.
Q_DECLARE_METATYPE(PageCall)
Q_DECLARE_METATYPE(PageIntCall)

class TestAdvPages : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void edits_data();
    void edits();
    void editReturnAndUnchanged();
    void clicks_data();
    void clicks();
    void displays_data();
    void displays();
    void unknownCodesLeaveButtons();
    void performanceSlider();
    void alarmVoltageOrder();
    void calibrationColour();
    void fenceMask_data();
    void fenceMask();
    void channelRows_data();
    void channelRows();
    void monitor();
    void radarsAndModules();
    void cardIdFile();
    void cardIdFileWithZeroBytes();
    void cardIdButton();
};

void TestAdvPages::initTestCase()
{
    // Every notice is answered Ok at once, so no modal box stops the run. cardIdButton swaps in
    // its own hook and puts this one back at the end.
    FcNotice::setHook([](const FcNotice::Record&) { return FcNotice::Answer::Ok; });
}

// ---------------------------------------------------------------- edits

void TestAdvPages::edits_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("sent"); // empty: nothing, red text
    // Each const char* is turned into a QString column value by the QTest operator<< overload for
    // C strings.
    const auto row = [](const char* tag, const char* p, const char* e, const char* t, const char* s) {
        QTest::newRow(tag) << p << e << t << s;
    };
    // Gains: whole numbers; 0..300, GAIN_CONTROL_THR from 1, GAIN_SEN_ATT to 10.
    row("roll 300", "adv_gain", "lineEdit_roll_c", "300", "signal_cRoll(300)");
    row("roll 0", "adv_gain", "lineEdit_roll_c", "0", "signal_cRoll(0)");
    row("roll 301", "adv_gain", "lineEdit_roll_c", "301", "");
    row("roll -1", "adv_gain", "lineEdit_roll_c", "-1", "");
    row("roll empty", "adv_gain", "lineEdit_roll_c", "", "");
    row("roll abc", "adv_gain", "lineEdit_roll_c", "abc", "");
    row("roll 12.5", "adv_gain", "lineEdit_roll_c", "12.5", "");
    row("roll nan", "adv_gain", "lineEdit_roll_c", "nan", "");
    row("roll inf", "adv_gain", "lineEdit_roll_c", "inf", "");
    row("yaw 150", "adv_gain", "lineEdit_yaw_c", "150", "signal_cYaw(150)");
    // Roll accepts 0 but vertical refuses it, so vertical is the edit whose lower bound is 1.
    row("vertical 0", "adv_gain", "lineEdit_vertical_c", "0", "");
    row("vertical 1", "adv_gain", "lineEdit_vertical_c", "1", "signal_cVertical(1)");
    row("route", "adv_gain", "lineEdit_airLine", "120", "signal_setAirlineGain(120)");
    row("brake", "adv_gain", "lineEdit_brake", "130", "signal_brakeRateValue(130)");
    row("take-off", "adv_gain", "lineEdit_fly", "140", "signal_setFlyGain(140)");
    row("manoeuvre", "adv_gain", "lineEdit_driven", "160", "signal_setDriven(160)");
    row("coordination", "adv_gain", "lineEdit_harmonize", "170", "signal_setSca(170)");
    row("speed h 300", "adv_gain", "lineEdit_speedGain_h", "300", "signal_setSpeedGainH(300)");
    row("speed z 250", "adv_gain", "lineEdit_speedGain_z", "250", "signal_setSpeedGainV(250)");
    row("speed z 301", "adv_gain", "lineEdit_speedGain_z", "301", "");
    row("attitude 10", "adv_gain", "lineEdit_sensitive", "10", "signal_setSensitiveGain(10)");
    // Attitude accepts 10 and refuses 11, so this edit has the upper bound of 10.
    row("attitude 11", "adv_gain", "lineEdit_sensitive", "11", "");
    // Protection: calibration 10..60 closed; altitude (0, 100) open; landing 0.1 <= v < 2.
    row("calibration 10", "Adv_protect", "lineEdit_calibration", "10", "signal_setCalibrationVlot(10)");
    row("calibration 60", "Adv_protect", "lineEdit_calibration", "60", "signal_setCalibrationVlot(60)");
    row("calibration 9.99", "Adv_protect", "lineEdit_calibration", "9.99", "");
    row("calibration 60.01", "Adv_protect", "lineEdit_calibration", "60.01", "");
    row("calibration nan", "Adv_protect", "lineEdit_calibration", "nan", "");
    row("calibration empty", "Adv_protect", "lineEdit_calibration", "", "");
    // Both ends of the open range are refused while 0.01 and 99.99 pass. The edit works in metres,
    // while displayRtlAlt takes centimetres (1500 becomes 15.00 in displays_data).
    row("return alt 0", "Adv_protect", "lineEdit_alt", "0", "");
    row("return alt 100", "Adv_protect", "lineEdit_alt", "100", "");
    row("return alt 0.01", "Adv_protect", "lineEdit_alt", "0.01", "signal_setRtlAlt(0.01)");
    row("return alt 99.99", "Adv_protect", "lineEdit_alt", "99.99", "signal_setRtlAlt(99.99)");
    row("return alt inf", "Adv_protect", "lineEdit_alt", "inf", "");
    // 0.1 passes and 2 is refused, so the upper end is open. displayLandSpeed takes cm/s, so 50
    // shows as 0.50.
    row("landing 0.1", "Adv_protect", "lineEdit_speed", "0.1", "signal_setLandSpeed(0.1)");
    row("landing 0.09", "Adv_protect", "lineEdit_speed", "0.09", "");
    row("landing 2", "Adv_protect", "lineEdit_speed", "2", "");
    row("landing 1.99", "Adv_protect", "lineEdit_speed", "1.99", "signal_setLandSpeed(1.99)");
    row("landing nan", "Adv_protect", "lineEdit_speed", "nan", "");
    // AB line: swath 2..20, speed 2..10, closed.
    row("swath 2", "Adv_plant", "lineEdit_abDistance", "2", "signal_setABDistance(2)");
    row("swath 20", "Adv_plant", "lineEdit_abDistance", "20", "signal_setABDistance(20)");
    // Unlike the gains, the AB edits accept fractions, so 2.5 is sent as it is.
    row("swath 2.5", "Adv_plant", "lineEdit_abDistance", "2.5", "signal_setABDistance(2.5)");
    row("swath 1.99", "Adv_plant", "lineEdit_abDistance", "1.99", "");
    row("swath 20.01", "Adv_plant", "lineEdit_abDistance", "20.01", "");
    row("swath empty", "Adv_plant", "lineEdit_abDistance", "", "");
    row("swath abc", "Adv_plant", "lineEdit_abDistance", "abc", "");
    row("swath nan", "Adv_plant", "lineEdit_abDistance", "nan", "");
    row("ab speed 10", "Adv_plant", "lineEdit_abSpeed", "10", "signal_setABSpeed(10)");
    row("ab speed 10.5", "Adv_plant", "lineEdit_abSpeed", "10.5", "");
    row("ab speed 1", "Adv_plant", "lineEdit_abSpeed", "1", "");
    // Geofence: altitude 10..1000, radius 20..10000, closed, metres unscaled.
    row("fence alt 10", "Adv_fence", "lineEdit_alt", "10", "signal_setFenceAlt(10)");
    row("fence alt 1000", "Adv_fence", "lineEdit_alt", "1000", "signal_setFenceAlt(1000)");
    row("fence alt 9.99", "Adv_fence", "lineEdit_alt", "9.99", "");
    row("fence alt 1001", "Adv_fence", "lineEdit_alt", "1001", "");
    // 0 lies under the lower bound of 10 and is refused like 9.99.
    row("fence alt 0", "Adv_fence", "lineEdit_alt", "0", "");
    row("fence alt empty", "Adv_fence", "lineEdit_alt", "", "");
    row("fence alt nan", "Adv_fence", "lineEdit_alt", "nan", "");
    row("radius 20", "Adv_fence", "lineEdit_radius", "20", "signal_setFenceRadius(20)");
    row("radius 10000", "Adv_fence", "lineEdit_radius", "10000", "signal_setFenceRadius(10000)");
    row("radius 19.9", "Adv_fence", "lineEdit_radius", "19.9", "");
    row("radius 10001", "Adv_fence", "lineEdit_radius", "10001", "");
    // RTK antenna: offsets -200..200 cm, angle -180..180 degrees.
    row("gps x 200", "Adv_expand", "lineEdit_gps_x", "200", "signal_setGpsXValue(200)");
    row("gps x -200", "Adv_expand", "lineEdit_gps_x", "-200", "signal_setGpsXValue(-200)");
    row("gps x 200.1", "Adv_expand", "lineEdit_gps_x", "200.1", "");
    row("gps x abc", "Adv_expand", "lineEdit_gps_x", "abc", "");
    row("gps x empty", "Adv_expand", "lineEdit_gps_x", "", "");
    // The full value is sent, although displayGpsYValue shows this number with one decimal, as
    // 12.3.
    row("gps y 12.345", "Adv_expand", "lineEdit_gps_y", "12.345", "signal_setGpsYValue(12.345)");
    row("gps z -5", "Adv_expand", "lineEdit_gps_z", "-5", "signal_setGpsZValue(-5)");
    row("angle -180", "Adv_expand", "lineEdit_rtkAngel_v", "-180", "signal_setRtkAngel(-180)");
    row("angle 180", "Adv_expand", "lineEdit_rtkAngel_v", "180", "signal_setRtkAngel(180)");
    row("angle 180.5", "Adv_expand", "lineEdit_rtkAngel_v", "180.5", "");
    row("angle nan", "Adv_expand", "lineEdit_rtkAngel_v", "nan", "");
    row("angle inf", "Adv_expand", "lineEdit_rtkAngel_v", "inf", "");
}

void TestAdvPages::edits()
{
    QFETCH(QString, page);
    QFETCH(QString, edit);
    QFETCH(QString, text);
    QFETCH(QString, sent);
    // A fresh container per row, so no reference value or colour carries over from an earlier row.
    AdvWidget w;
    Sent s(&w);
    auto* e = child<QLineEdit>(::page(w, page), edit);
    enter(e, text);
    QCOMPARE(s.all(), sent.isEmpty() ? QStringList() : QStringList{sent});
    // With nothing received yet, a refused text is left as typed. Contrast editReturnAndUnchanged,
    // where a received value replaces a refused entry.
    QCOMPARE(e->text(), text); // the text stays as typed
    // On a fresh page an accepted entry is not red, because no earlier refusal left the edit red.
    QCOMPARE(textColor(e) == kError, sent.isEmpty());
}

void TestAdvPages::editReturnAndUnchanged()
{
    AdvWidget w;
    Sent s(&w);
    auto* e = child<QLineEdit>(w.m_fenceDlg, "lineEdit_radius");
    w.m_fenceDlg->displayFenceRadius(300.0f);
    // A received radius shows with two decimals in blue, and it becomes the text that later
    // entries are compared against.
    QCOMPARE(e->text(), QString("300.00"));
    QCOMPARE(textColor(e), kValue);
    // Leaving the shown value unchanged sends nothing; Return sends it again.
    emit e->editingFinished();
    QCOMPARE(s.take(), QStringList());
    // Return followed by editingFinished re-sends the unchanged 300. Sent prints 300 because the
    // value passes through double with 'g' formatting.
    emit e->returnPressed();
    emit e->editingFinished();
    QCOMPARE(s.take(), QStringList{"signal_setFenceRadius(300)"});
    // A refused entry shows the controller's value in red; the valid entry
    // that follows is sent and stays red until the controller's echo.
    enter(e, "5");
    // "5" is under the lower bound of 20, so it is refused. The edit returns to the last received
    // 300.00 and turns red.
    QCOMPARE(e->text(), QString("300.00"));
    QCOMPARE(textColor(e), kError);
    enter(e, "450");
    QCOMPARE(s.take(), QStringList{"signal_setFenceRadius(450)"});
    // A sent value stays red until displayFenceRadius reports it back, which turns it blue.
    QCOMPARE(textColor(e), kError);
    w.m_fenceDlg->displayFenceRadius(450.0f);
    QCOMPARE(e->text(), QString("450.00"));
    QCOMPARE(textColor(e), kValue);
}

// ---------------------------------------------------------------- clicks

void TestAdvPages::clicks_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("sent");
    const auto row = [](const char* p, const char* b, const char* s) {
        // The row tag is page/button, since the same button names recur on the protection and
        // liquid pages.
        QTest::newRow(QByteArray(p).append('/').append(b).constData()) << p << b << s;
    };
    row("adv_gain", "radioButton_model_motion", "signal_setModel(0)");
    row("adv_gain", "radioButton_model_balan", "signal_setModel(1)");
    row("adv_gain", "radioButton_model_anti", "signal_setModel(2)");
    // The expected codes are protocol values, not button order. For example, close pump sends 4
    // and close pump and return sends 3.
    row("Adv_protect", "radioButton_pump_none", "signal_setProtectAction(0)");
    row("Adv_protect", "radioButton_closePump", "signal_setProtectAction(4)");
    row("Adv_protect", "radioButton_closePumpAndReturn", "signal_setProtectAction(3)");
    row("Adv_protect", "radioButton_closePumpAndStop", "signal_setProtectAction(6)");
    row("Adv_protect", "radioButton_closePumpAndLand", "signal_setProtectAction(8)");
    row("Adv_protect", "radioButton_closePumpAndLand2", "signal_setProtectAction(1)");
    row("Adv_protect", "radioButton_pmu_close", "signal_setPmuAction(0)");
    row("Adv_protect", "radioButton_pmu_land", "signal_setPmuAction(1)");
    row("Adv_protect", "radioButton_pmu_return", "signal_setPmuAction(2)");
    row("Adv_protect", "radioButton_pmu_stop", "signal_setPmuAction(3)");
    row("Adv_protect", "radioButton_pmu_stopAndland", "signal_setPmuAction(4)");
    row("Adv_pump", "radioButton_simple_pump", "signal_setPumpTpye(1)");
    row("Adv_pump", "radioButton_double_pump", "signal_setPumpTpye(2)");
    row("Adv_liquid", "radioButton_no", "signal_setLiquidType(0)");
    row("Adv_liquid", "radioButton_switch", "signal_setLiquidType(2)");
    row("Adv_liquid", "radioButton_pump_none", "signal_setLiquidProtect(0)");
    row("Adv_liquid", "radioButton_closePump", "signal_setLiquidProtect(1)");
    row("Adv_liquid", "radioButton_closePumpAndReturn", "signal_setLiquidProtect(3)");
    row("Adv_liquid", "radioButton_closePumpAndStop", "signal_setLiquidProtect(5)");
    row("Adv_liquid", "radioButton_closePumpLandAfterStop", "signal_setLiquidProtect(7)");
    // The U-line buttons send 1 for open and 0 for close, the reverse of their order on the page.
    row("Adv_plant", "radioButton_open", "signal_setULineSta(1)");
    row("Adv_plant", "radioButton_close", "signal_setULineSta(0)");
    row("Adv_fence", "radioButton_trigger_return", "signal_setFenceAction(1)");
    row("Adv_fence", "radioButton_trigger_limit", "signal_setFenceAction(3)");
}

void TestAdvPages::clicks()
{
    QFETCH(QString, page);
    QFETCH(QString, button);
    QFETCH(QString, sent);
    AdvWidget w;
    Sent s(&w);
    auto* b = child<QAbstractButton>(::page(w, page), button);
    b->click();
    QVERIFY(b->isChecked());
    // The second click leaves the radio checked and must send the same value again, so a repeated
    // choice is not suppressed.
    b->click(); // the checked button sends again
    QCOMPARE(s.all(), (QStringList{sent, sent}));
}

// ---------------------------------------------------------------- displays

void TestAdvPages::displays_data()
{
    // A name such as Adv_fence/lineEdit_alt picks the page first. lineEdit_alt exists on both the
    // protection and fence pages, so a bare name searched from the container would be ambiguous.
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<PageCall>("call");
    using F = PageCall;
    const auto row = [](const char* tag, const char* widget, const char* shown, F f) {
        QTest::newRow(tag) << widget << shown << f;
    };
    row("gain 150", "lineEdit_roll_c", "150", [](AdvWidget& w) { w.m_gainDlg->displayCRoll(150); });
    row("gain z", "lineEdit_speedGain_z", "90", [](AdvWidget& w) { w.m_gainDlg->displaySpeedGainZ(90); });
    // Voltages show with two decimals, so 22.2f becomes 22.20 and 49.834f becomes 49.83.
    row("first alarm 22.2 V", "lineEdit_fristVlot", "22.20", [](AdvWidget& w) { w.m_protectDlg->displayFristVlot(22.2f); });
    row("second alarm", "lineEdit_secondVlot", "21.00", [](AdvWidget& w) { w.m_protectDlg->displaySecondVlot(21.0f); });
    row("battery", "label_currentVlot_v", "49.83", [](AdvWidget& w) { w.m_protectDlg->displayCurrentVlot(49.834f); });
    row("return alt 1500 cm", "Adv_protect/lineEdit_alt", "15.00", [](AdvWidget& w) { w.m_protectDlg->displayRtlAlt(1500); });
    row("landing 50 cm/s", "lineEdit_speed", "0.50", [](AdvWidget& w) { w.m_protectDlg->displayLandSpeed(50.0f); });
    row("liquid 45", "label_currentLiquid_v", "45 %", [](AdvWidget& w) { w.m_liquidDlg->displayLiquidValue(45); });
    // A negative liquid level is shown as it arrives, with no clamping.
    row("liquid -1", "label_currentLiquid_v", "-1 %", [](AdvWidget& w) { w.m_liquidDlg->displayLiquidValue(-1); });
    row("swath 1234 cm", "lineEdit_abDistance", "12.34", [](AdvWidget& w) { w.m_plantDlg->displayABDistance(1234); });
    row("ab speed 500", "lineEdit_abSpeed", "5.00", [](AdvWidget& w) { w.m_plantDlg->displayABSpeed(500); });
    // AB speed arrives in hundredths, so 7 shows as 0.07 and 500 as 5.00.
    row("ab speed 7", "lineEdit_abSpeed", "0.07", [](AdvWidget& w) { w.m_plantDlg->displayABSpeed(7); });
    row("fence alt 120", "Adv_fence/lineEdit_alt", "120.00", [](AdvWidget& w) { w.m_fenceDlg->displayFenceAlt(120.0f); });
    row("fence radius 35.5", "lineEdit_radius", "35.50", [](AdvWidget& w) { w.m_fenceDlg->displayFenceRadius(35.5f); });
    row("rtk angle 90", "lineEdit_rtkAngel_v", "90.00", [](AdvWidget& w) { w.m_expandDlg->displayRtkAngelValue(90.0f); });
    // GPS offsets show one decimal, unlike the two used for the other edits.
    row("gps z -5", "lineEdit_gps_z", "-5.0", [](AdvWidget& w) { w.m_expandDlg->displayGpsZValue(-5.0f); });
    row("gps y 12.345", "lineEdit_gps_y", "12.3", [](AdvWidget& w) { w.m_expandDlg->displayGpsYValue(12.345f); });
    row("terrain 3.5 m", "label_rader_alt_v", "3.50", [](AdvWidget& w) { w.m_expandDlg->displayRadarAlt(3.5f); });
    row("vision", "label_viewRader_dis_v", "12.25", [](AdvWidget& w) { w.m_expandDlg->displayVisionRadar(1, 12.25f); });
    row("avoidance", "label_unvoidRader_dis_v", "8.00", [](AdvWidget& w) { w.m_expandDlg->displayUnvoidRadar(1, 8.0f); });
}

void TestAdvPages::displays()
{
    QFETCH(QString, widget);
    QFETCH(QString, shown);
    QFETCH(PageCall, call);
    AdvWidget w;
    Sent s(&w);
    call(w);
    const QStringList parts = widget.split('/');
    // With a page prefix the search starts at that page; without one it starts at the container.
    QObject* root = parts.size() == 2 ? static_cast<QObject*>(page(w, parts[0])) : &w;
    QWidget* target = child(root, parts.last());
    if (auto* e = qobject_cast<QLineEdit*>(target)) {
        QCOMPARE(e->text(), shown);
        QCOMPARE(textColor(e), kValue);
    } else {
        QCOMPARE(qobject_cast<QLabel*>(target)->text(), shown);
    }
    // A value pushed from the controller must never be relayed back as a write.
    QCOMPARE(s.all(), QStringList()); // nothing written back
}

void TestAdvPages::unknownCodesLeaveButtons()
{
    AdvWidget w;
    Sent s(&w);
    const auto checked = [](QWidget* p) {
        QStringList names;
        for (QRadioButton* r : p->findChildren<QRadioButton*>())
            if (r->isChecked())
                names << r->objectName();
        names.sort();
        return names.join(' ');
    };
    w.m_gainDlg->displayModel(1);
    // 3 is not a model code, so the balance button chosen by 1 stays checked.
    w.m_gainDlg->displayModel(3);
    QCOMPARE(checked(w.m_gainDlg), QString("radioButton_model_balan"));
    w.m_protectDlg->displayProtectAction(6);
    w.m_protectDlg->displayPmuAction(3);
    // Protection action codes are 0, 1, 3, 4, 6 and 8, so none of these values changes the checked
    // button.
    for (int code : {2, 5, 7, -1})
        w.m_protectDlg->displayProtectAction(code);
    w.m_protectDlg->displayPmuAction(5);
    QCOMPARE(checked(w.m_protectDlg), QString("radioButton_closePumpAndStop radioButton_pmu_stop"));
    w.m_pumpDlg->displayPumpType(2);
    w.m_pumpDlg->displayPumpType(0);
    w.m_pumpDlg->displayPumpType(3);
    QCOMPARE(checked(w.m_pumpDlg), QString("radioButton_double_pump"));
    w.m_liquidDlg->displayLiquidType(2);
    w.m_liquidDlg->displayLiquidProtect(5);
    // The liquid type knows 0 and 2, and the liquid protection knows 0, 1, 3, 5 and 7. Each
    // unknown value here is ignored.
    for (int code : {1, 3})
        w.m_liquidDlg->displayLiquidType(code);
    for (int code : {2, 4, 6, 8})
        w.m_liquidDlg->displayLiquidProtect(code);
    QCOMPARE(checked(w.m_liquidDlg), QString("radioButton_closePumpAndStop radioButton_switch"));
    w.m_fenceDlg->displayFenceAction(3);
    // 2 is not a fence action code (the buttons send 1 and 3), so trigger_limit stays checked.
    w.m_fenceDlg->displayFenceAction(2);
    // Mask 2 has bit 1 set and bit 0 clear, so the distance fence is shown on and the altitude
    // fence off.
    w.m_fenceDlg->displayFenceType(2); // every mask is shown: see fenceMask
    QCOMPARE(checked(w.m_fenceDlg), QString("radioButton_alt_close radioButton_dis_open radioButton_trigger_limit"));
    // WPNAV_ENABLE_U: 0 is off, any other value on.
    w.m_plantDlg->displayULineSta(2);
    QCOMPARE(checked(w.m_plantDlg), QString("radioButton_open"));
    w.m_plantDlg->displayULineSta(0);
    QCOMPARE(checked(w.m_plantDlg), QString("radioButton_close"));
    QCOMPARE(s.all(), QStringList());
}

void TestAdvPages::performanceSlider()
{
    AdvWidget w;
    Sent s(&w);
    auto* slider = child<QSlider>(w.m_gainDlg, "horizontalSlider");
    const struct {
        int at, sent;
    } releases[] = {{0, 1}, {4, 3}, {2, 2}, {1, 1}, {3, 3}};
    for (const auto& r : releases) {
        slider->setValue(r.at);
        emit slider->sliderReleased();
        QCOMPARE(slider->value(), r.sent);
        QCOMPARE(s.take(), QStringList{QStringLiteral("signal_setPerformance(%1)").arg(r.sent)});
    }
    // A received value is shown within 0..4 and not sent; moving without
    // the handle sends nothing either.
    w.m_gainDlg->displayPerformance(4);
    QCOMPARE(slider->value(), 4);
    // After 4, a received 7 leaves the slider at 4.
    w.m_gainDlg->displayPerformance(7);
    QCOMPARE(slider->value(), 4);
    // Moving the slider without the release signal sends nothing, so the value goes out only on
    // release.
    slider->setValue(2);
    QCOMPARE(s.take(), QStringList());
}

void TestAdvPages::alarmVoltageOrder()
{
    AdvWidget w;
    Sent s(&w);
    Adv_protect* p = w.m_protectDlg;
    auto* first = child<QLineEdit>(p, "lineEdit_fristVlot");
    auto* second = child<QLineEdit>(p, "lineEdit_secondVlot");
    // Nothing received: the references are 0.
    enter(second, "1");
    QCOMPARE(s.take(), QStringList());
    QCOMPARE(textColor(second), kError);

    p->displayFristVlot(20.0f);
    const struct {
        QLineEdit* edit;
        const char* text;
        const char* sent; // empty: refused
    } steps[] = {
        {second, "19.99", "signal_setSecondVlot(19.99)"},
        {second, "20", "signal_setSecondVlot(20)"}, // equal passes
        {second, "20.01", ""},
        // The refused 20.01 is no reference: the second level stays 20.
        {first, "20", "signal_setFristVlot(20)"},
        {first, "19.5", ""},
        {first, "nan", ""},
        {first, "inf", ""},
        // The first level is still the accepted 20.
        {second, "15", "signal_setSecondVlot(15)"},
        {first, "15", "signal_setFristVlot(15)"},
        {second, "15.5", ""},
        {second, "", ""},
        {second, "abc", ""},
    };
    for (const auto& st : steps) {
        enter(st.edit, st.text);
        // The step's text serves as the failure message to identify the step. An empty sent string
        // means the step was refused and the edit must turn red.
        QVERIFY2(s.take() == (*st.sent ? QStringList{st.sent} : QStringList()), st.text);
        if (!*st.sent)
            QCOMPARE(textColor(st.edit), kError);
    }
    // Only accepted entries became references: first 20 then 15, and second 20 then 15. The
    // refused 20.01, 19.5 and 15.5 are absent.
    QCOMPARE(p->fristVlot(), 15.0f);
    QCOMPARE(p->secondVlot(), 15.0f);
    // A received value becomes the reference and turns the edit blue.
    p->displaySecondVlot(10.0f);
    QCOMPARE(textColor(second), kValue);
    // 12 passes because the received 10 is now the second level, while the earlier 15 is not.
    enter(first, "12");
    QCOMPARE(s.take(), QStringList{"signal_setFristVlot(12)"});
}

void TestAdvPages::calibrationColour()
{
    AdvWidget w;
    Sent s(&w);
    auto* e = child<QLineEdit>(w.m_protectDlg, "lineEdit_calibration");
    // 9.99 lies under the closed lower bound of 10.
    enter(e, "9.99");
    QCOMPARE(textColor(e), kError);
    enter(e, "48.5"); // a command: blue again at once
    QCOMPARE(textColor(e), kValue);
    QCOMPARE(s.take(), QStringList{"signal_setCalibrationVlot(48.5)"});
}

// ---------------------------------------------------------------- geofence

void TestAdvPages::fenceMask_data()
{
    QTest::addColumn<QList<int>>("received"); // FENCE_TYPE values, in order
    QTest::addColumn<QString>("shown");       // the fence buttons checked after them
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QStringList>("sent");
    // Bit 0 of FENCE_TYPE is the altitude fence and bit 1 the distance fence: mask 1 shows
    // altitude on, mask 2 distance on.
    const QString alt0 = "radioButton_alt_close", alt1 = "radioButton_alt_open";
    const QString dis0 = "radioButton_dis_close", dis1 = "radioButton_dis_open";
    // A click sets or clears one bit in the last mask the page knows. So mask 2 with altitude on
    // sends 3, and mask 3 with distance off sends 1.
    const auto m = [](int v) { return QStringLiteral("signal_setFenceType(%1)").arg(v); };
    const QString none, bothOff = alt0 + " " + dis0, bothOn = alt1 + " " + dis1;
    QTest::newRow("nothing received") << QList<int>{} << none << QStringList{alt0, alt1, dis0, dis1} << QStringList();
    QTest::newRow("0 alt on") << QList<int>{0} << bothOff << QStringList{alt1} << QStringList{m(1)};
    QTest::newRow("0 dis on") << QList<int>{0} << bothOff << QStringList{dis1} << QStringList{m(2)};
    QTest::newRow("0 alt off") << QList<int>{0} << bothOff << QStringList{alt0} << QStringList{m(0)};
    QTest::newRow("2 alt on") << QList<int>{2} << alt0 + " " + dis1 << QStringList{alt1} << QStringList{m(3)};
    QTest::newRow("2 alt off") << QList<int>{2} << alt0 + " " + dis1 << QStringList{alt0} << QStringList{m(2)};
    QTest::newRow("3 alt off") << QList<int>{3} << bothOn << QStringList{alt0} << QStringList{m(2)};
    QTest::newRow("3 dis off") << QList<int>{3} << bothOn << QStringList{dis0} << QStringList{m(1)};
    QTest::newRow("1 dis on") << QList<int>{1} << alt1 + " " + dis0 << QStringList{dis1} << QStringList{m(3)};
    // The second click works on the 3 that the first click sent, not on the received 2: clearing
    // bit 1 of 3 gives 1.
    QTest::newRow("two quick clicks") << QList<int>{2} << alt0 + " " + dis1 << QStringList{alt1, dis0}
                                      << QStringList{m(3), m(1)};
    // Bits the page has no button for are kept; the two it has are shown,
    // also when a mask outside 0..3 follows another controller's mask.
    QTest::newRow("7: other bits kept, alt off") << QList<int>{7} << bothOn << QStringList{alt0} << QStringList{m(6)};
    QTest::newRow("5: other bits kept, dis off") << QList<int>{5} << alt1 + " " + dis0 << QStringList{dis0}
                                                 << QStringList{m(5)};
    // Mask 4 shows both fences off but keeps bit 2, so distance on sends 4 | 2 = 6.
    QTest::newRow("3 then 4: both shown off") << QList<int>{3, 4} << bothOff << QStringList{dis1} << QStringList{m(6)};
    QTest::newRow("3 then 4: alt on") << QList<int>{3, 4} << bothOff << QStringList{alt1} << QStringList{m(5)};
    // A negative value is no mask: nothing shown, a click sends nothing.
    QTest::newRow("3 then -1") << QList<int>{3, -1} << none << QStringList{alt0, alt1, dis0, dis1} << QStringList();
    QTest::newRow("-1 then 2") << QList<int>{-1, 2} << alt0 + " " + dis1 << QStringList{alt1} << QStringList{m(3)};
}

void TestAdvPages::fenceMask()
{
    QFETCH(QList<int>, received);
    QFETCH(QString, shown);
    QFETCH(QStringList, clicks);
    QFETCH(QStringList, sent);
    AdvWidget w;
    Sent s(&w);
    const auto fenceButtons = [&] {
        QList<QRadioButton*> out;
        // The trigger buttons choose the fence action, not the mask, so they are left out of the
        // mask checks.
        for (QRadioButton* r : w.m_fenceDlg->findChildren<QRadioButton*>())
            if (!r->objectName().contains("trigger"))
                out << r;
        return out;
    };
    const auto checked = [&] {
        QStringList names;
        for (QRadioButton* r : fenceButtons())
            if (r->isChecked())
                names << r->objectName();
        names.sort();
        return names.join(' ');
    };
    for (int v : received)
        w.m_fenceDlg->displayFenceType(v);
    QCOMPARE(checked(), shown);
    QStringList got;
    for (const QString& b : clicks) {
        child<QAbstractButton>(w.m_fenceDlg, b)->click();
        got += s.take();
    }
    QCOMPARE(got, sent);
    for (QRadioButton* r : fenceButtons()) {
        // A click that sends nothing shows nothing either, and is marked.
        QCOMPARE(PageStyle::isRefused(r), sent.isEmpty());
        if (sent.isEmpty())
            QVERIFY(!r->isChecked());
    }
    if (sent.isEmpty()) { // the next received mask ends the mark
        // Any valid received mask, here 1, removes the refused mark from every fence button.
        w.m_fenceDlg->displayFenceType(1);
        for (QRadioButton* r : fenceButtons())
            QVERIFY(!PageStyle::isRefused(r));
    }
}

// ---------------------------------------------------------------- channels

void TestAdvPages::channelRows_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("combo");
    QTest::addColumn<QString>("bar");
    QTest::addColumn<QString>("value");
    QTest::addColumn<PageIntCall>("setIndex");
    QTest::addColumn<PageIntCall>("setValue");
    using F = PageIntCall;
    // The code column holds the function's RC code (4 return, 29 AB record, 30 AB execute, 31
    // pump), the same codes RcConfig::decide works with.
    QTest::newRow("return") << "Adv_protect" << 4 << "comboBox_return" << "horizontalSlider_return" << "label_return_v"
                            << F([](AdvWidget& w, int i) { w.m_protectDlg->displayReturnChannel(i); })
                            << F([](AdvWidget& w, int v) { w.m_protectDlg->displayReturnChannelValue(v); });
    QTest::newRow("AB record") << "Adv_plant" << 29 << "comboBox_abRecord" << "horizontalSlider_abRecord"
                               << "label_abRecord_v"
                               << F([](AdvWidget& w, int i) { w.m_plantDlg->displayABRecordChannel(i); })
                               << F([](AdvWidget& w, int v) { w.m_plantDlg->displayABRecordChannelValue(v); });
    QTest::newRow("AB execute") << "Adv_plant" << 30 << "comboBox_abExe" << "horizontalSlider_abExe" << "label_abExe_v"
                                << F([](AdvWidget& w, int i) { w.m_plantDlg->displayABExeChannel(i); })
                                << F([](AdvWidget& w, int v) { w.m_plantDlg->displayABExeChannelValue(v); });
    QTest::newRow("pump control") << "Adv_pump" << 31 << "comboBox_pumpControl" << "horizontalSlider_pumpControl"
                                  << "label_pump_control_v"
                                  << F([](AdvWidget& w, int i) { w.m_pumpDlg->displayPumpControlChannel(i); })
                                  << F([](AdvWidget& w, int v) { w.m_pumpDlg->displayPumpControlChannelValue(v); });
}

void TestAdvPages::channelRows()
{
    QFETCH(QString, page);
    QFETCH(int, code);
    QFETCH(QString, combo);
    QFETCH(QString, bar);
    QFETCH(QString, value);
    QFETCH(PageIntCall, setIndex);
    QFETCH(PageIntCall, setValue);
    AdvWidget w;
    Sent s(&w);
    QWidget* p = ::page(w, page);
    auto* c = child<QComboBox>(p, combo);
    auto* b = child<QSlider>(p, bar);
    auto* l = child<QLabel>(p, value);
    QStringList items;
    for (int i = 0; i < c->count(); ++i)
        items << c->itemText(i);
    // Combo index i stands for CH(i + 5), and index 0 is the blank no-channel entry, matching the
    // target indexes of RcConfig.
    QCOMPARE(items, (QStringList{"", "CH6", "CH7", "CH8", "CH9", "CH10", "CH11", "CH12"}));
    QCOMPARE(c->currentIndex(), 0);
    // Before any value arrives, the bar is disabled and the label reads N/A.
    QVERIFY(!b->isEnabled());
    QCOMPARE(l->text(), QString("N/A"));

    // Controller to page: nothing sent.
    setIndex(w, 3);
    QCOMPARE(c->currentText(), QString("CH8"));
    setValue(w, 2100);
    QCOMPARE(l->text(), QString("2100"));
    // The label shows the raw pulse, while the bar is held to 980..2000: 2100 puts it at 2000 and
    // 900 at 980.
    QCOMPARE(b->value(), 2000);
    setValue(w, 900);
    QCOMPARE(l->text(), QString("900"));
    QCOMPARE(b->value(), 980);
    setValue(w, 1500);
    QCOMPARE(s.take(), QStringList());

    // The user's choice is sent; no channel also resets the live value.
    c->setCurrentIndex(2);
    emit c->activated(2);
    QCOMPARE(s.take(), QStringList{QStringLiteral("signal_setRcConfig(%1, 2)").arg(code)});
    // Picking a channel keeps the last live value, 1500.
    QCOMPARE(l->text(), QString("1500"));
    c->setCurrentIndex(0);
    emit c->activated(0);
    QCOMPARE(s.take(), QStringList{QStringLiteral("signal_setRcConfig(%1, 0)").arg(code)});
    QCOMPARE(l->text(), QString("N/A"));
    // Choosing no channel sets the label back to N/A and the bar to its lowest value, 980.
    QCOMPARE(b->value(), 980);
}

void TestAdvPages::monitor()
{
    AdvWidget w;
    w.resize(910, 660);
    // Visibility is checked on a shown, exposed window, since isVisible is false for every child
    // of a hidden widget.
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QWidget* panel = child(&w, "widget_rc");
    QVERIFY(!panel->isVisible());
    // Every page with a monitor button opens it; a tab selection closes it.
    for (QWidget* p : {static_cast<QWidget*>(w.m_protectDlg), static_cast<QWidget*>(w.m_pumpDlg),
                       static_cast<QWidget*>(w.m_plantDlg), static_cast<QWidget*>(w.m_expandDlg)}) {
        child<QPushButton>(p, "pushButton_monitor")->click();
        QVERIFY(panel->isVisible());
        // Switching to the gain page hides the monitor, so each page's button is tried from a
        // closed panel.
        w.showGainPage();
        QVERIFY(!panel->isVisible());
    }
    w.m_pumpDlg->findChild<QPushButton*>("pushButton_monitor")->click();
    QVERIFY(panel->isVisible());

    // CH6 and CH7 test both ends of the 980..2000 bar range, as with the channel rows.
    w.displayRc1to8Value(1100, 1200, 1300, 1400, 1500, 900, 2100, 1800);
    // Only the first four values reach CH9 to CH12. CH13 to CH16 keep N/A with their bars at 0.
    w.displayRc9to16Value(1901, 1902, 1903, 1904, 1905, 1906, 1907, 1908);
    const struct {
        int ch;
        const char* shown;
        int bar;
    } rows[] = {{1, "1100", 1100}, {5, "1500", 1500}, {6, "900", 980}, {7, "2100", 2000}, {8, "1800", 1800},
                {9, "1901", 1901}, {12, "1904", 1904}, {13, "N/A", 0}, {16, "N/A", 0}};
    for (const auto& r : rows) {
        QCOMPARE(child<QLabel>(&w, QStringLiteral("label_v_ch%1").arg(r.ch))->text(), QString(r.shown));
        QCOMPARE(child<QSlider>(&w, QStringLiteral("horizontalSlider_ch%1").arg(r.ch))->value(), r.bar);
    }
    // CH5 carries a fixed function label, and channels without one show "-".
    QCOMPARE(child<QLabel>(&w, "label_a_ch5")->text(), QString("飞行模式"));
    QCOMPARE(child<QLabel>(&w, "label_a_ch1")->text(), QString("-"));
    w.displayCh9Action("水泵控制");
    QCOMPARE(child<QLabel>(&w, "label_a_ch9")->text(), QString("水泵控制"));

    // A drag on a monitor bar does not move it.
    auto* bar = child<QSlider>(&w, "horizontalSlider_ch3");
    QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(5, bar->height() / 2));
    QTest::mouseMove(bar, QPoint(bar->width() - 5, bar->height() / 2));
    QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(bar->width() - 5, bar->height() / 2));
    // The drag runs across nearly the full width, yet the bar keeps the received 1300, so monitor
    // bars are display only.
    QCOMPARE(bar->value(), 1300);

    child<QPushButton>(&w, "pushButton_close")->click();
    QVERIFY(!panel->isVisible());
}

// ---------------------------------------------------------------- expansion page

void TestAdvPages::radarsAndModules()
{
    AdvWidget w;
    Adv_expand* e = w.m_expandDlg;
    // isVisibleTo is checked relative to the page, because the container is never shown in this
    // test.
    auto* stack = child<QStackedWidget>(e, "stackedWidget");
    const struct {
        const char* button;
        int tab;
    } tabs[] = {{"pushButton_avoidanceRadar", 2}, {"pushButton_viewRadar", 1}, {"pushButton_laserRadar", 0}};
    Sent s(&w);
    for (const auto& t : tabs) {
        child<QPushButton>(e, t.button)->click();
        QCOMPARE(stack->currentIndex(), t.tab);
        QCOMPARE(child(e, "label_laserRadar")->isVisibleTo(e), t.tab == 0);
        QCOMPARE(child(e, "label_viewRadar")->isVisibleTo(e), t.tab == 1);
        QCOMPARE(child(e, "label_avoidanceRadar")->isVisibleTo(e), t.tab == 2);
    }
    QCOMPARE(s.all(), QStringList());

    auto* terrain = child<QLabel>(e, "label_radar_sta_v");
    QVERIFY(sameImage(terrain, ":/images/not_ok.png"));
    for (float v : {-0.5f, 12.0f}) {
        // Resetting to 0 before each value makes every check start from not_ok. Both a negative
        // and a positive reading count as a working radar.
        e->displayRadarState(0.0f);
        e->displayRadarState(v);
        QVERIFY(sameImage(terrain, ":/images/is_ok.png"));
    }
    e->displayRadarState(0.0f);
    QVERIFY(sameImage(terrain, ":/images/not_ok.png"));

    // Cellular box.
    auto* edit = child<QLineEdit>(e, "lineEdit_nimcell_id_v");
    auto* bar = child<QSlider>(e, "horizontalSlider_signal");
    auto* db = child<QLabel>(e, "label_nimcell_db");
    QByteArray id("89860012345678901234");
    e->displayNimcellData(305, 1, id, 1, 0, 25);
    QCOMPARE(child<QLabel>(e, "label_nimcell_version")->text(), QString("305"));
    QCOMPARE(db->text(), QString("25"));
    QCOMPARE(bar->value(), 25);
    QCOMPARE(edit->text(), QString("89860012345678901234"));
    QVERIFY(sameImage(child<QLabel>(e, "label_sim_sta"), ":/images/is_ok.png"));
    QVERIFY(sameImage(child<QLabel>(e, "label_sim_network_sta"), ":/images/not_ok.png"));
    const struct {
        int signal;
        int bar;
    } signals_[] = {{5, 10}, {99, 31}, {10, 10}, {31, 31}};
    for (const auto& g : signals_) {
        e->displayNimcellData(305, 1, id, 1, 1, uint8_t(g.signal));
        QCOMPARE(db->text(), QString::number(g.signal));
        QCOMPARE(bar->value(), g.bar);
    }
    QByteArray shortId = id;
    // A zero byte ends the shown ID, so only the first seven characters, 8986001, appear.
    shortId[7] = '\0';
    e->displayNimcellData(305, 1, shortId, 1, 1, 20);
    QCOMPARE(edit->text(), QString("8986001"));
    edit->setText("typed");
    // A 0 in the second argument shows the module as down: the typed ID stays, the signal reads
    // N/A, and the bar drops to 10.
    e->displayNimcellData(305, 0, id, 1, 1, 20);
    QCOMPARE(edit->text(), QString("typed"));
    QCOMPARE(db->text(), QString("N/A"));
    QCOMPARE(bar->value(), 10);
    QVERIFY(sameImage(child<QLabel>(e, "label_nimcell_sta_v"), ":/images/not_ok.png"));
    // Once the second argument is 1 again, the received ID replaces the typed text.
    e->displayNimcellData(305, 1, id, 1, 1, 20);
    QCOMPARE(edit->text(), QString("89860012345678901234"));

    auto* rtk = child<QLabel>(e, "label_zelrtk_sta_v");
    e->displayZelrtkData(0, 2, 0, QByteArray(13, 'x'));
    QVERIFY(sameImage(rtk, ":/images/is_ok.png"));
    e->displayZelrtkData(1, 0, 1, QByteArray(13, 'x'));
    QVERIFY(sameImage(rtk, ":/images/not_ok.png"));
}

void TestAdvPages::cardIdFile()
{
    QTemporaryDir dir;
    const QString file = dir.filePath("dataTxt/data.txt");
    using R = CardIdList::Result;
    const auto content = [&] {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
    };
#ifdef Q_OS_WIN
    const QByteArray eol("\r\n");
#else
    const QByteArray eol("\n");
#endif
#ifndef Q_OS_WIN
    // Off Windows the fixed path lies under the user's data folder.
    QCOMPARE(CardIdList::path(), QDir(FcPaths::dataRoot()).filePath("dataTxt/data.txt"));
#endif
    QCOMPARE(CardIdList::add("", file).result, R::Empty);
    // A leading byte-order mark is dropped when the file is read back, so
    // such an ID would be added again on every press.
    QCOMPARE(CardIdList::add(QChar(0xFEFF) + QString("8986001234"), file).result, R::Refused);
    QCOMPARE(content(), QByteArray("<none>"));
    // Each ID goes on its own line as the ID, a comma and the platform line end (CR LF on
    // Windows).
    QCOMPARE(CardIdList::add("8986001234", file).result, R::Added); // makes the folder
    QCOMPARE(content(), "8986001234," + eol);
    QCOMPARE(CardIdList::add("8986001234", file).result, R::AlreadyPresent);
    // A part of an ID in the list is another ID.
    QCOMPARE(CardIdList::add("89860", file).result, R::Added);
    QCOMPARE(CardIdList::add("卡号Ä", file).result, R::Added);
    // Non-ASCII IDs are written as UTF-8 and still match on the next add.
    QCOMPARE(content(), "8986001234," + eol + "89860," + eol + QString("卡号Ä,").toUtf8() + eol);
    QCOMPARE(CardIdList::add("卡号Ä", file).result, R::AlreadyPresent);
    // Commas, line ends, tabs and other control characters are refused, since they would break the
    // comma-and-line layout of the file.
    for (const char* bad : {"a,b", "a\nb", "a\rb", "a\tb", "a\x01"})
        QCOMPARE(CardIdList::add(QString::fromLatin1(bad), file).result, R::Refused);
    QCOMPARE(CardIdList::add(QChar(0xFEFF) + QString("89860"), file).result, R::Refused);
    // Half a UTF-16 pair has no form in the file: refused like the others;
    // a whole pair is an ordinary character.
    for (const QString& half : {QString(QChar(0xD83D)) + "1234", "1234" + QString(QChar(0xDE00)),
                                QString(QChar(0xDE00)) + QChar(0xD83D)})
        QCOMPARE(CardIdList::add(half, file).result, R::Refused);
    const QString pair = QStringLiteral("89\U0001F600");
    QCOMPARE(CardIdList::add(pair, file).result, R::Added);
    QCOMPARE(CardIdList::add(pair, file).result, R::AlreadyPresent);
    const QByteArray before = content();
    // A folder that cannot be made: reported, nothing changed.
    const CardIdList::Outcome o = CardIdList::add("123", file + "/sub/data.txt");
    QCOMPARE(o.result, R::WriteFailed);
    QVERIFY(!o.error.isEmpty());
    QCOMPARE(content(), before);
}

// Zero bytes in the list (another program, a hand edit, padding left by a
// power loss) hide nothing from the duplicate check and stay in the file.
void TestAdvPages::cardIdFileWithZeroBytes()
{
    QTemporaryDir dir;
    const QString file = dir.filePath("data.txt");
    // The explicit length keeps the zero bytes, which a plain C string would cut at. 9 covers
    // 8986001 with its comma and newline, and 19 covers 8986002's line plus 89, a zero byte, and
    // 86003's line.
    const QByteArray padded = QByteArray("8986001,\n", 9) + QByteArray(4, '\0') + QByteArray("8986002,\n89\0" "86003,\n", 19);
    {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(padded);
    }
    using R = CardIdList::Result;
    // 8986003 is still found, although a zero byte splits it in the file, so zero bytes are
    // skipped when comparing.
    for (const char* known : {"8986001", "8986002", "8986003"})
        QCOMPARE(CardIdList::add(QString::fromLatin1(known), file).result, R::AlreadyPresent);
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // Every add found its ID, so nothing was appended and the zero bytes were not cleaned out.
    QCOMPARE(f.readAll(), padded);
}

void TestAdvPages::cardIdButton()
{
    QTemporaryDir dir;
    QList<FcNotice::Record> notices;
    // The hook collects notices by reference to this test's local list. It has to be replaced
    // before the test returns, as the last line does.
    FcNotice::setHook([&](const FcNotice::Record& r) {
        notices << r;
        return FcNotice::Answer::Ok;
    });
    AdvWidget w;
    Adv_expand* e = w.m_expandDlg;
    // The note names the file actually used.
    QVERIFY(child<QLabel>(e, "label_49")->text().contains(QDir::toNativeSeparators(CardIdList::path())));
    e->setCardIdPath(dir.filePath("dataTxt/data.txt"));
    QVERIFY(child<QLabel>(e, "label_49")->text().contains(QDir::toNativeSeparators(dir.filePath("dataTxt/data.txt"))));
    auto* edit = child<QLineEdit>(e, "lineEdit_nimcell_id_v");
    auto* button = child<QPushButton>(e, "pushButton_toTxt");
    const auto texts = [&] {
        QStringList t;
        for (const auto& r : notices)
            t << r.title + ":" + r.text;
        notices.clear();
        return t;
    };
    // An empty edit gives no notice, not even a refusal.
    button->click(); // empty: nothing at all
    QCOMPARE(texts(), QStringList());
    edit->setText("8986");
    button->click();
    // Success shows as the 提示 title with the 录入成功 text, and a second press of the same ID reports
    // that it already exists.
    QCOMPARE(texts(), QStringList{"提示:录入成功"});
    button->click();
    QCOMPARE(texts(), QStringList{"提示:该ID已经存在"});
    edit->setText("89,86");
    button->click();
    QStringList t = texts();
    // A refused ID raises exactly one notice, and it is not the success text.
    QCOMPARE(t.size(), 1);
    QVERIFY(!t[0].contains("录入成功"));
    // A write that fails is reported, never as success.
    QFile blocker(dir.filePath("blocked"));
    // A plain file named blocked stands where the folder should go, so the add cannot create
    // blocked/.
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    e->setCardIdPath(dir.filePath("blocked/data.txt"));
    edit->setText("8987");
    button->click();
    t = texts();
    QCOMPARE(t.size(), 1);
    QVERIFY(!t[0].contains("录入成功"));
    // The failure notice names the path it could not write.
    QVERIFY(t[0].contains(QDir::toNativeSeparators(dir.filePath("blocked/data.txt"))));
    // The default hook goes back in place, so later tests do not write into the list this function
    // owned.
    FcNotice::setHook([](const FcNotice::Record&) { return FcNotice::Answer::Ok; });
}

QTEST_MAIN(TestAdvPages)
#include "tst_advpages.moc"
