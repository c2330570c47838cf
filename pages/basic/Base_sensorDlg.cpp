/*
 * Fills the sensors page from telemetry and runs its two calibration dialogues. Raw IMU triples
 * are shown scaled by 0.001, each with the integer length of its vector. GNSS, RTK, pressure and
 * sensor-health codes become text through lookup tables. Level calibration counts down on a
 * one-second timer before it emits its request. Compass calibration emits at once and disables its
 * button until a single-shot hold timer, or a final status keyword, enables it again. Progress of
 * both arrives as status text, which is matched against an ordered keyword list.
 */
#include "Base_sensorDlg.h"
#include "ui_base_sensordlg.h"

#include "CodeTextTable.h"
#include "PageStyle.h"

#include <QTimer>
#include <cmath>
#include <cstdint>

namespace {
constexpr const char* kContext = "Base_sensorDlg";
// Seconds shown before the level request is sent. m_imuCountdown is put back to this value after
// each run, so it must match that member's initial value of 2.
constexpr int kImuCountdownStart = 2;
// One countdown step per second, so the label reads 2S, 1S, 0S and the request goes out about two
// seconds after the click.
constexpr int kImuTickMs = 1000;

using T = StatusTone;
// SensorHealthCode, one column per kind of sensor.
const CodeTextTable kImuHealth(kContext, {{0, QT_TRANSLATE_NOOP("Base_sensorDlg", "(故障)"), T::Fault},
                                          {1, QT_TRANSLATE_NOOP("Base_sensorDlg", "(正常)"), T::Normal},
                                          {2, QT_TRANSLATE_NOOP("Base_sensorDlg", "(需校准)"), T::Normal}});
// Compass health adds code 3 to the codes of the IMU table. Codes 0 and 3 carry the fault tone,
// while 1 and 2 keep the normal one.
const CodeTextTable kCompassHealth(kContext, {{0, QT_TRANSLATE_NOOP("Base_sensorDlg", "(尚未连接)"), T::Fault},
                                              {1, QT_TRANSLATE_NOOP("Base_sensorDlg", "(正常)"), T::Normal},
                                              {2, QT_TRANSLATE_NOOP("Base_sensorDlg", "(需校准)"), T::Normal},
                                              {3, QT_TRANSLATE_NOOP("Base_sensorDlg", "(异常)"), T::Fault}});
// Codes 0 to 2 carry the fault tone and 3 to 5 the normal one. displayFcSta also applies this
// table to the RTK health label.
const CodeTextTable kGnssHealth(kContext, {{0, QT_TRANSLATE_NOOP("Base_sensorDlg", "(尚未连接)"), T::Fault},
                                           {1, QT_TRANSLATE_NOOP("Base_sensorDlg", "(no fix)"), T::Fault},
                                           {2, QT_TRANSLATE_NOOP("Base_sensorDlg", "(信号差)"), T::Fault},
                                           {3, QT_TRANSLATE_NOOP("Base_sensorDlg", "(正常)"), T::Normal},
                                           {4, QT_TRANSLATE_NOOP("Base_sensorDlg", "(信号好)"), T::Normal},
                                           {5, QT_TRANSLATE_NOOP("Base_sensorDlg", "(高精度)"), T::Normal}});
const CodeTextTable kBaroHealth(kContext, {{0, QT_TRANSLATE_NOOP("Base_sensorDlg", "(故障)"), T::Fault},
                                           {1, QT_TRANSLATE_NOOP("Base_sensorDlg", "(正常)"), T::Normal}});

// Fix texts, shown untranslated.
const CodeTextTable kGnssFix(nullptr, {{0, "N/A"}, {2, "2D"}, {3, "3D"}}, "No Fix");
// Codes 0 and 1 share one text; codes outside 0..5 fall to the trailing argument.
const CodeTextTable kRtkFix(nullptr, {{0, "No Fix"}, {1, "No Fix"}, {2, "2D fix"}, {3, "3D fix"},
                                      {4, "DGPS fix"}, {5, "RTK Fix"}},
                            "N/A");

// Scales a raw reading by 0.001 and prints three decimals: 1234 becomes "1.234" and -50 becomes
// "-0.050".
QString milli(long long v) { return QString::number(double(v) * 0.001, 'f', 3); }

// Integer part of the length of (x, y, z); the squares of 16-bit components
// need more than 31 bits, so the sum is formed in 64 bits.
long long magnitude(int x, int y, int z)
{
    // Example: 32767 on all three axes gives a sum of about 3.22e9, which is past the int range.
    const long long sum = (long long)x * x + (long long)y * y + (long long)z * z;
    // The double estimate is corrected by the two loops so that m*m <= sum < (m+1)*(m+1). For
    // (3000, 4000, 0) the sum is 25000000 and m stays 5000.
    long long m = (long long)std::sqrt(double(sum));
    while (m * m > sum) // guard against the rounding of sqrt
        --m;
    while ((m + 1) * (m + 1) <= sum)
        ++m;
    return m;
}
} // namespace

// Label pointers for one IMU: value[3*vec+axis] holds the axes, with vec 0 for acc, 1 for gyro and
// 2 for mag, and magnitude[vec] holds the length of each vector.
struct Base_sensorDlg::ImuLabels {
    QLabel* value[9]; // acc x y z, gyro x y z, mag x y z
    QLabel* magnitude[3];
};

// healthLabels() is used twice: in initTimers, to give those labels the normal palette, and below,
// to keep the value style sheet off them so their colour stays with the palette.
Base_sensorDlg::Base_sensorDlg(QWidget* parent) : QWidget(parent), ui(new Ui::Base_sensorDlg)
{
    ui->setupUi(this);
    initTimers();
    connectTimers();

    PageStyle::apply(PageStyle::titleLabel(),
                     {ui->label_acc1, ui->label_acc2, ui->label_acc1_2, ui->label_angel1,
                      ui->label_angel2, ui->label_angel1_2, ui->label_compass1, ui->label_compass2,
                      ui->label_compass2_2, ui->label_compass1_2, ui->label_compass1_3,
                      ui->label_compass1_6, ui->label_compass1_5, ui->label_compass1_4,
                      ui->label_compass1_7});
    PageStyle::apply(PageStyle::captionLabel(),
                     {ui->label_acc1_x, ui->label_acc1_y, ui->label_acc1_z, ui->label_angel1_x,
                      ui->label_angel1_y, ui->label_angel1_z, ui->label_compass1_x,
                      ui->label_compass1_y, ui->label_compass1_z, ui->label_acc2_x, ui->label_acc2_y,
                      ui->label_acc2_z, ui->label_angel2_x, ui->label_angel2_y, ui->label_angel2_z,
                      ui->label_compass2_x, ui->label_compass2_y, ui->label_compass2_z,
                      ui->label_acc1_x_2, ui->label_acc1_y_2, ui->label_acc1_z_2,
                      ui->label_angel1_x_2, ui->label_angel1_y_2, ui->label_angel1_z_2,
                      ui->label_compass2_x_2, ui->label_compass2_y_2, ui->label_compass2_z_2,
                      ui->label_acc1_mode, ui->label_acc2_mode, ui->label_acc1_mode_2,
                      ui->label_angel1_mode, ui->label_angel2_mode, ui->label_angel1_mode_2,
                      ui->label_compass1_mode, ui->label_compass2_mode, ui->label_compass2_mode_2,
                      ui->label_compass1_y_2, ui->label_compass1_y_3, ui->label_compass1_y_8,
                      ui->label_compass1_y_9, ui->label_compass1_z_2, ui->label_compass1_z_3,
                      ui->label_compass1_z_4, ui->label_compass1_y_5, ui->label_compass1_y_4,
                      ui->label_compass1_y_7, ui->label_compass1_y_6});
    // Value labels carry the value colour; the health labels take theirs from the palette.
    const QList<QLabel*> health = healthLabels();
    for (QLabel* l : findChildren<QLabel*>())
        if (l->objectName().endsWith(QLatin1String("_v")) && !health.contains(l))
            l->setStyleSheet(PageStyle::valueLabel());
    PageStyle::apply(PageStyle::noteLabel(), {ui->label_imu_des, ui->label_compass_des, ui->label_imu_time});
    PageStyle::apply(PageStyle::outlineButton(), {ui->pushButton_imu, ui->pushButton_compass_simple});
    // Any frame whose object name starts with "line" is styled as a separator.
    for (QFrame* f : findChildren<QFrame*>())
        if (f->objectName().startsWith(QLatin1String("line")))
            f->setStyleSheet(PageStyle::separator());
}

Base_sensorDlg::~Base_sensorDlg() { delete ui; }

// Both timers are children of the page and are deleted with it. The compass timer is single-shot
// because it only re-enables the button once per click.
void Base_sensorDlg::initTimers()
{
    m_imuTimer = new QTimer(this);
    m_compassTimer = new QTimer(this);
    m_compassTimer->setSingleShot(true);
    m_normalPalette = PageStyle::normalStatusPalette();
    m_errorPalette = PageStyle::faultStatusPalette();
    for (QLabel* l : healthLabels())
        l->setPalette(m_normalPalette);
}

// The IMU timer repeats until onTimeImuChecked stops it. The compass timer fires once per start.
void Base_sensorDlg::connectTimers()
{
    connect(m_imuTimer, &QTimer::timeout, this, &Base_sensorDlg::onTimeImuChecked);
    connect(m_compassTimer, &QTimer::timeout, this, &Base_sensorDlg::onTimeCompassBtnEnable);
}

// Twelve health labels in the order of displayFcSta's arguments. The constructor and initTimers
// both rely on this list.
QList<QLabel*> Base_sensorDlg::healthLabels() const
{
    return {ui->label_imu1_sta_v,   ui->label_imu2_sta_v,   ui->label_imu3_sta_v,
            ui->label_com1_sta_v,   ui->label_com2_sta_v,   ui->label_com3_sta_v,
            ui->label_gps1_sta_v_2, ui->label_gps2_sta_v_2, ui->label_gps3_sta_v_2,
            ui->label_baro1_sta_v,  ui->label_baro2_sta_v,  ui->label_rtk_sta_v_2};
}

// Takes effect from the next compass click, because the hold time is read only when the timer
// starts.
void Base_sensorDlg::setCompassButtonHoldMs(int ms) { m_compassHoldMs = ms; }

// --- telemetry

void Base_sensorDlg::showImu(const ImuLabels& labels, const int (&v)[9])
{
    // Example: acc (3000, 4000, 0) shows "3.000", "4.000" and "0.000", and its magnitude label
    // shows "5.000".
    for (int vec = 0; vec < 3; ++vec) {
        const int* c = v + 3 * vec;
        for (int axis = 0; axis < 3; ++axis)
            labels.value[3 * vec + axis]->setText(milli(c[axis]));
        labels.magnitude[vec]->setText(milli(magnitude(c[0], c[1], c[2])));
    }
}

void Base_sensorDlg::displayImu1Data(int xacc, int yacc, int zacc, int xgyro, int ygyro, int zgyro,
                                     int xmag, int ymag, int zmag)
{
    const ImuLabels l = {{ui->label_acc1_x_v, ui->label_acc1_y_v, ui->label_acc1_z_v,
                          ui->label_angel1_x_v, ui->label_angel1_y_v, ui->label_angel1_z_v,
                          ui->label_compass1_x_v, ui->label_compass1_y_v, ui->label_compass1_z_v},
                         {ui->label_acc1_mode_v, ui->label_angel1_mode_v, ui->label_compass1_mode_v}};
    // The nine arguments enter the array in acc, gyro, mag order, which matches the label order
    // built above.
    showImu(l, {xacc, yacc, zacc, xgyro, ygyro, zgyro, xmag, ymag, zmag});
}

void Base_sensorDlg::displayImu2Data(int xacc, int yacc, int zacc, int xgyro, int ygyro, int zgyro,
                                     int xmag, int ymag, int zmag)
{
    const ImuLabels l = {{ui->label_acc2_x_v, ui->label_acc2_y_v, ui->label_acc2_z_v,
                          ui->label_angel2_x_v, ui->label_angel2_y_v, ui->label_angel2_z_v,
                          ui->label_compass2_x_v, ui->label_compass2_y_v, ui->label_compass2_z_v},
                         {ui->label_acc2_mode_v, ui->label_angel2_mode_v, ui->label_compass2_mode_v}};
    showImu(l, {xacc, yacc, zacc, xgyro, ygyro, zgyro, xmag, ymag, zmag});
}

void Base_sensorDlg::displayImu3Data(int xacc, int yacc, int zacc, int xgyro, int ygyro, int zgyro,
                                     int xmag, int ymag, int zmag)
{
    const ImuLabels l = {{ui->label_acc3_x_v, ui->label_acc3_y_v, ui->label_acc3_z_v,
                          ui->label_angel3_x_v, ui->label_angel3_y_v, ui->label_angel3_z_v,
                          ui->label_compass3_x_v, ui->label_compass3_y_v, ui->label_compass3_z_v},
                         {ui->label_acc3_mode_v, ui->label_angel3_mode_v, ui->label_compass3_mode_v}};
    showImu(l, {xacc, yacc, zacc, xgyro, ygyro, zgyro, xmag, ymag, zmag});
}

// eph 0 and 65535 both show N/A. Any other value is divided by 100, so 150 shows "1.50".
void Base_sensorDlg::showGps(QLabel* fixLabel, QLabel* accuracyLabel, int fix, int eph)
{
    if (eph == 65535 || eph == 0)
        accuracyLabel->setText(QStringLiteral("N/A"));
    else
        accuracyLabel->setText(QString::number(eph * 0.01, 'f', 2));
    // The fix table has texts for codes 0, 2 and 3 only; other codes, such as 1, fall to its
    // trailing argument.
    kGnssFix.applyTo(fixLabel, fix);
}

void Base_sensorDlg::displayGps1data(int fix, int eph) { showGps(ui->label_gps1_sta_v, ui->label_gps1_accuracy_v, fix, eph); }
void Base_sensorDlg::displayGps2data(int fix, int eph) { showGps(ui->label_gps2_sta_v, ui->label_gps2_accuracy_v, fix, eph); }
void Base_sensorDlg::displayGps3data(int fix, int eph) { showGps(ui->label_gps3_sta_v, ui->label_gps3_accuracy_v, fix, eph); }

// The fix arrives as an unsigned byte. In the RTK table, codes 0 and 1 share one text.
void Base_sensorDlg::displayRtkInfo(uint8_t fix) { kRtkFix.applyTo(ui->label_rtk_sta_v, fix); }

// Each value is scaled by 0.1 and printed with three decimals: 10132.5 becomes "1013.250".
void Base_sensorDlg::displayPressureValue(float first, float second)
{
    ui->label_airpass1_v->setText(QString::number(first * 0.1, 'f', 3));
    ui->label_airpass2_v->setText(QString::number(second * 0.1, 'f', 3));
}

// Each code goes through the table for its kind of sensor; the RTK health code uses the GNSS
// table.
void Base_sensorDlg::displayFcSta(uint8_t imu1, uint8_t imu2, uint8_t imu3, uint8_t com1,
                                  uint8_t com2, uint8_t com3, uint8_t gps1, uint8_t gps2,
                                  uint8_t gps3, uint8_t baro1, uint8_t baro2, uint8_t rtk)
{
    kImuHealth.applyTo(ui->label_imu1_sta_v, imu1);
    kImuHealth.applyTo(ui->label_imu2_sta_v, imu2);
    kImuHealth.applyTo(ui->label_imu3_sta_v, imu3);
    kCompassHealth.applyTo(ui->label_com1_sta_v, com1);
    kCompassHealth.applyTo(ui->label_com2_sta_v, com2);
    kCompassHealth.applyTo(ui->label_com3_sta_v, com3);
    kGnssHealth.applyTo(ui->label_gps1_sta_v_2, gps1);
    kGnssHealth.applyTo(ui->label_gps2_sta_v_2, gps2);
    kGnssHealth.applyTo(ui->label_gps3_sta_v_2, gps3);
    kBaroHealth.applyTo(ui->label_baro1_sta_v, baro1);
    kBaroHealth.applyTo(ui->label_baro2_sta_v, baro2);
    kGnssHealth.applyTo(ui->label_rtk_sta_v_2, rtk);
}

// --- calibrations

void Base_sensorDlg::displayFcStatus(QString text)
{
    // Nothing stops the search and changes nothing. The level effects hide the countdown and show
    // a result. CompassStep changes only the prompt. CompassEnd also re-enables the compass button
    // before its hold timer fires.
    enum class Effect { Nothing, LevelDone, LevelFailed, CompassStep, CompassEnd };
    struct Keyword {
        const char* key;
        Effect effect;
        const char* prompt;
    };
    // Tested in this order; the first keyword found decides.
    static const Keyword keywords[] = {
        {"Place", Effect::Nothing, nullptr},
        {"accel-done", Effect::LevelDone, QT_TR_NOOP("校准成功")},
        {"FAILED", Effect::LevelFailed, QT_TR_NOOP("校准失败")},
        {"compass-doing-xy", Effect::CompassStep, QT_TR_NOOP("请将飞行器水平并朝机头方向顺时针旋转")},
        {"compass-xy-error", Effect::CompassEnd, QT_TR_NOOP("校准XY轴失败请重新校准")},
        {"compass-doing-z", Effect::CompassStep, QT_TR_NOOP("请将飞行器机头朝下然后缓慢顺时针旋转")},
        {"compass-z-error", Effect::CompassEnd, QT_TR_NOOP("校准Z轴失败请重新校准")},
        {"compass-done-good", Effect::CompassEnd, QT_TR_NOOP("罗盘校准成功")},
        {"compass-done-bad", Effect::CompassEnd, QT_TR_NOOP("罗盘校准失败")},
    };
    // The first match returns. A text holding "Place" therefore never changes the page, even if it
    // also holds a later keyword. Matching is case-sensitive.
    for (const Keyword& k : keywords) {
        if (!text.contains(QLatin1String(k.key), Qt::CaseSensitive))
            continue;
        switch (k.effect) {
        case Effect::Nothing:
            break;
        case Effect::LevelDone:
        case Effect::LevelFailed:
            ui->label_imu_time->hide();
            ui->label_imu_des->setText(tr(k.prompt));
            break;
        case Effect::CompassStep:
            ui->label_compass_des->setText(tr(k.prompt));
            break;
        case Effect::CompassEnd:
            ui->label_compass_des->setText(tr(k.prompt));
            ui->pushButton_compass_simple->setEnabled(true);
            break;
        }
        // At most one effect is applied per text; a text with no keyword changes nothing.
        return;
    }
}

// Starts the level countdown. The request itself is sent by onTimeImuChecked when the count
// reaches zero.
void Base_sensorDlg::on_pushButton_imu_clicked()
{
    ui->label_imu_time->show();
    ui->label_imu_time->setText(QStringLiteral("%1S").arg(m_imuCountdown));
    ui->label_imu_des->setText(tr("请把飞控正面朝上水平放置"));
    m_imuTimer->start(kImuTickMs);
}

// Each tick lowers the count and shows it. Starting from 2, the first tick shows 1S. The second
// tick shows 0S, stops the timer, puts the count back to 2 and emits signal_setImuChecked.
void Base_sensorDlg::onTimeImuChecked()
{
    --m_imuCountdown;
    ui->label_imu_time->setText(QStringLiteral("%1S").arg(m_imuCountdown));
    if (m_imuCountdown <= 0) {
        m_imuCountdown = kImuCountdownStart;
        m_imuTimer->stop();
        emit signal_setImuChecked();
    }
}

// Timeout of the hold timer. A CompassEnd keyword may already have enabled the button, in which
// case this changes nothing visible.
void Base_sensorDlg::onTimeCompassBtnEnable() { ui->pushButton_compass_simple->setEnabled(true); }

// Sends the compass request at once. The button stays disabled for m_compassHoldMs (20000 by
// default) unless a final status keyword ends the wait sooner.
void Base_sensorDlg::on_pushButton_compass_simple_clicked()
{
    ui->label_compass_des->setText(tr("请将飞行器水平并朝机头方向顺时针旋转"));
    ui->pushButton_compass_simple->setEnabled(false);
    emit signal_setCompassChecked();
    m_compassTimer->start(m_compassHoldMs);
}
