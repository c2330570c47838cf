/*
 * Drives the overview page. Status codes and parameter codes become words through lookup tables,
 * numeric parameters and voltages are printed directly, and module presence is shown as an ok or
 * not-ok picture. The frame text needs two setters to store SHAPE and FRAME before displayFrame
 * looks the pair up. Most value labels are watched by an event filter, which turns a mouse press
 * into a signal naming the page that edits that value.
 */
#include "OverviewWidget.h"
#include "ui_overviewwidget.h"

#include "CodeTextTable.h"
#include "FrameTypes.h"
#include "PageStyle.h"

#include <QEvent>
#include <QPixmap>

namespace {
constexpr const char* kContext = "OverviewWidget";
using T = StatusTone;

// Status words of the flight-controller status report, one table per code.
const CodeTextTable kRcStatus(kContext, {{0, QT_TRANSLATE_NOOP("OverviewWidget", "尚未连接"), T::Fault}, {1, QT_TRANSLATE_NOOP("OverviewWidget", "正常"), T::Normal},
                                         {2, QT_TRANSLATE_NOOP("OverviewWidget", "尚未校准"), T::Fault}, {3, QT_TRANSLATE_NOOP("OverviewWidget", "失控"), T::Fault}});
// IMU codes 0, 2 and 3 all carry the fault tone; only 1 is normal.
const CodeTextTable kImuStatus(kContext, {{0, QT_TRANSLATE_NOOP("OverviewWidget", "故障"), T::Fault}, {1, QT_TRANSLATE_NOOP("OverviewWidget", "正常"), T::Normal},
                                          {2, QT_TRANSLATE_NOOP("OverviewWidget", "尚未校准"), T::Fault}, {3, QT_TRANSLATE_NOOP("OverviewWidget", "震动过大"), T::Fault}});
// Only codes 0 and 2 carry the fault tone; codes 3 to 5 count as normal.
const CodeTextTable kGpsStatus(kContext, {{0, QT_TRANSLATE_NOOP("OverviewWidget", "尚未连接"), T::Fault}, {1, QT_TRANSLATE_NOOP("OverviewWidget", "正常"), T::Normal},
                                          {2, QT_TRANSLATE_NOOP("OverviewWidget", "信号很差"), T::Fault}, {3, QT_TRANSLATE_NOOP("OverviewWidget", "信号一般般"), T::Normal},
                                          {4, QT_TRANSLATE_NOOP("OverviewWidget", "信号很好"), T::Normal}, {5, QT_TRANSLATE_NOOP("OverviewWidget", "RTK定位"), T::Normal}});
const CodeTextTable kCompassStatus(kContext, {{0, QT_TRANSLATE_NOOP("OverviewWidget", "尚未连接"), T::Fault}, {1, QT_TRANSLATE_NOOP("OverviewWidget", "正常"), T::Normal},
                                              {2, QT_TRANSLATE_NOOP("OverviewWidget", "尚未校准"), T::Fault}, {3, QT_TRANSLATE_NOOP("OverviewWidget", "受到干扰"), T::Fault}});
// Air pressure has only codes 0 and 1.
const CodeTextTable kAirPressStatus(kContext, {{0, QT_TRANSLATE_NOOP("OverviewWidget", "故障"), T::Fault}, {1, QT_TRANSLATE_NOOP("OverviewWidget", "正常"), T::Normal}});
// Voltage status: only code 1 has the normal tone.
const CodeTextTable kVlotStatus(kContext, {{0, QT_TRANSLATE_NOOP("OverviewWidget", "尚未设置"), T::Fault}, {1, QT_TRANSLATE_NOOP("OverviewWidget", "正常"), T::Normal},
                                           {2, QT_TRANSLATE_NOOP("OverviewWidget", "报警"), T::Fault}, {3, QT_TRANSLATE_NOOP("OverviewWidget", "故障"), T::Fault}});

// Parameter codes.
const CodeTextTable kDirection(kContext, {{0, QT_TRANSLATE_NOOP("OverviewWidget", "向前")}, {2, QT_TRANSLATE_NOOP("OverviewWidget", "向右")}, {4, QT_TRANSLATE_NOOP("OverviewWidget", "向后")}, {6, QT_TRANSLATE_NOOP("OverviewWidget", "向左")}});
// With a null context, PPM and SBUS are shown untranslated. Only codes 2 and 3 are listed.
const CodeTextTable kRcType(nullptr, {{2, "PPM"}, {3, "SBUS"}});
// Lists codes 1, 3, 4 and 5 only; code 2 has no entry.
const CodeTextTable kRcProtect(kContext, {{1, QT_TRANSLATE_NOOP("OverviewWidget", "自动返航")}, {3, QT_TRANSLATE_NOOP("OverviewWidget", "自动降落")},
                                          {4, QT_TRANSLATE_NOOP("OverviewWidget", "自动悬停")}, {5, QT_TRANSLATE_NOOP("OverviewWidget", "悬停降落")}});
// Protection action codes are sparse: 0, 1, 3, 4, 6 and 8.
const CodeTextTable kProtectAction(kContext, {{0, QT_TRANSLATE_NOOP("OverviewWidget", "关闭")}, {1, QT_TRANSLATE_NOOP("OverviewWidget", "降落")}, {3, QT_TRANSLATE_NOOP("OverviewWidget", "关泵+返航")},
                                              {4, QT_TRANSLATE_NOOP("OverviewWidget", "关泵")}, {6, QT_TRANSLATE_NOOP("OverviewWidget", "关泵+悬停")}, {8, QT_TRANSLATE_NOOP("OverviewWidget", "悬停降落")}});
const CodeTextTable kLiquidType(kContext, {{0, QT_TRANSLATE_NOOP("OverviewWidget", "尚未使用")}, {1, QT_TRANSLATE_NOOP("OverviewWidget", "百分比型")},
                                           {2, QT_TRANSLATE_NOOP("OverviewWidget", "开关型")}, {3, QT_TRANSLATE_NOOP("OverviewWidget", "流速计")}});

// Any nonzero reading counts as present; each caller reduces its value to this bool.
void showModule(QLabel* label, bool present)
{
    label->setPixmap(QPixmap(present ? QStringLiteral(":/images/is_ok.png")
                                     : QStringLiteral(":/images/not_ok.png")));
}
} // namespace

// Installs the click filters and palettes, then styles the form: group boxes first, then the
// listed value labels, then every other label as a caption except the two sensitivity headings,
// and finally lines as separators.
OverviewWidget::OverviewWidget(QWidget* parent) : QWidget(parent), ui(new Ui::OverviewWidget)
{
    ui->setupUi(this);
    installEventFilters();
    initPalettes();

    for (QGroupBox* g : {ui->groupBox_state, ui->groupBox_frame, ui->groupBox_rc,
                         ui->groupBox_sensitivity, ui->groupBox_voltage, ui->groupBox_expand}) {
        PageStyle::applyGroupBoxPalette(g);
        g->setStyleSheet(PageStyle::overviewGroupBox());
    }
    PageStyle::apply(PageStyle::valueLabel(),
                     {ui->label_frame_v, ui->label_imu_dir_v, ui->label_gps_dir_v, ui->label_rc_type_v,
                      ui->label_outOfControl_v, ui->label_vol_frist_v, ui->label_vol_second_v,
                      ui->label_vol_current_v, ui->label_vol_protect_v, ui->label_liquid_v,
                      ui->label_base_roll_v, ui->label_base_pitch_v, ui->label_base_yaw_v,
                      ui->label_b_vertical_v, ui->label_c_roll_v, ui->label_c_yaw_v,
                      ui->label_c_vertical_v, ui->label_c_airplane_v});
    // Any label whose name does not end in _v gets the caption style, so a new value label must
    // keep that suffix to avoid it.
    for (QLabel* l : findChildren<QLabel*>()) {
        const QString n = l->objectName();
        if (!n.endsWith(QLatin1String("_v")) && l != ui->label_sensitivity_base
            && l != ui->label_contorl_sensitivity)
            l->setStyleSheet(PageStyle::captionLabel());
    }
    for (QFrame* f : findChildren<QFrame*>())
        if (f->objectName().startsWith(QLatin1String("line")))
            f->setStyleSheet(PageStyle::separator());
}

OverviewWidget::~OverviewWidget() { delete ui; }

// Only labels registered here react to clicks. A label added to eventFilter's lists must also be
// added here, or its press never reaches the filter.
void OverviewWidget::installEventFilters()
{
    for (QLabel* l : {ui->label_frame_v, ui->label_rc_stus_v, ui->label_rc_type_v,
                      ui->label_outOfControl_v, ui->label_imu_dir_v, ui->label_gps_dir_v,
                      ui->label_imu_v, ui->label_airPressure_v, ui->label_compass1_v,
                      ui->label_gps1_v, ui->label_base_roll_v, ui->label_base_pitch_v,
                      ui->label_base_yaw_v, ui->label_b_vertical_v, ui->label_c_roll_v,
                      ui->label_c_yaw_v, ui->label_c_vertical_v, ui->label_c_airplane_v,
                      ui->label_vol_frist_v, ui->label_vol_second_v, ui->label_vol_current_v,
                      ui->label_vol_protect_v, ui->label_liquid_v, ui->label_radar_sta_v,
                      ui->label_viewRadar_sta_v, ui->label_nimcell_v, ui->label_zelrtk_v,
                      ui->label_vlot_v})
        l->installEventFilter(this);
}

// At start, the five status labels are put on the normal palette.
void OverviewWidget::initPalettes()
{
    m_errorPalette = PageStyle::faultStatusPalette();
    m_normalPalette = PageStyle::normalStatusPalette();
    // The voltage word keeps the default colour until its first report.
    for (QLabel* l : {ui->label_imu_v, ui->label_airPressure_v, ui->label_compass1_v,
                      ui->label_gps1_v, ui->label_rc_stus_v})
        l->setPalette(m_normalPalette);
}

// Six status codes, each shown through its own table; the voltage word is label_vlot_v.
void OverviewWidget::displayFcStas(int rcStas, int imuStas, int gpsStas, int compassStas,
                                   int airPressStas, int vlotStas)
{
    kRcStatus.applyTo(ui->label_rc_stus_v, rcStas);
    kImuStatus.applyTo(ui->label_imu_v, imuStas);
    kGpsStatus.applyTo(ui->label_gps1_v, gpsStas);
    kCompassStatus.applyTo(ui->label_compass1_v, compassStas);
    kAirPressStatus.applyTo(ui->label_airPressure_v, airPressStas);
    kVlotStatus.applyTo(ui->label_vlot_v, vlotStas);
}

// These setters only store their value. The page text changes when displayFrame runs, so both
// should be set before it is called.
void OverviewWidget::setFrameValue(int value) { m_frame = value; }
void OverviewWidget::setShapeValue(int value) { m_shape = value; }

void OverviewWidget::displayFrame()
{
    // A pair without a frame type is said so, never left showing the frame
    // of an earlier controller.
    const int index = FrameTypes::indexOf(m_shape, m_frame);
    // Example: SHAPE 4 with FRAME 10 finds index 5 and shows Y3. SHAPE 4 with FRAME 1 is not
    // listed and shows the unknown text.
    ui->label_frame_v->setText(index >= 0 ? QString::fromLatin1(FrameTypes::at(index).label) : tr("未知"));
}

void OverviewWidget::displayImuDir(int value) { kDirection.applyTo(ui->label_imu_dir_v, value); }
void OverviewWidget::displayGpsDir(int value) { kDirection.applyTo(ui->label_gps_dir_v, value); }
void OverviewWidget::displayRcType(int value) { kRcType.applyTo(ui->label_rc_type_v, value); }
void OverviewWidget::displayRcProtectType(int value) { kRcProtect.applyTo(ui->label_outOfControl_v, value); }

// These corrections and gains are shown as plain integers with no scaling.
void OverviewWidget::displayBaseRollCorr(int value) { ui->label_base_roll_v->setNum(value); }
void OverviewWidget::displayBasePitchCorr(int value) { ui->label_base_pitch_v->setNum(value); }
void OverviewWidget::displayBaseYaw(int value) { ui->label_base_yaw_v->setNum(value); }
void OverviewWidget::displaySpeedGainV(int value) { ui->label_b_vertical_v->setNum(value); }
void OverviewWidget::displayCRoll(int value) { ui->label_c_roll_v->setNum(value); }
void OverviewWidget::displayCYaw(int value) { ui->label_c_yaw_v->setNum(value); }
void OverviewWidget::displayCVertical(int value) { ui->label_c_vertical_v->setNum(value); }
void OverviewWidget::displayAirlineGain(int value) { ui->label_c_airplane_v->setNum(value); }

// Voltages show two decimals: 24.6 becomes "24.60".
void OverviewWidget::displayFristVlot(float value)
{
    ui->label_vol_frist_v->setText(QString::number(value, 'f', 2));
}

void OverviewWidget::displaySecondVlot(float value)
{
    ui->label_vol_second_v->setText(QString::number(value, 'f', 2));
}

void OverviewWidget::displayCurrentVlot(float value)
{
    ui->label_vol_current_v->setText(QString::number(value, 'f', 2));
}

void OverviewWidget::displayProtectAction(int value) { kProtectAction.applyTo(ui->label_vol_protect_v, value); }
void OverviewWidget::displayLiquidType(int value) { kLiquidType.applyTo(ui->label_liquid_v, value); }

// The radar reading is a float; only exactly 0.0 shows not-ok.
void OverviewWidget::displayRadarState(float value) { showModule(ui->label_radar_sta_v, value != 0.0f); }
void OverviewWidget::displayVisionRadarState(int value) { showModule(ui->label_viewRadar_sta_v, value != 0); }
void OverviewWidget::displayNimcellState(int value) { showModule(ui->label_nimcell_v, value != 0); }
void OverviewWidget::displayZelrtkState(int value) { showModule(ui->label_zelrtk_v, value != 0); }

// Routes a press on a watched label to the jump signal of the page that edits it. The chains are
// tested in order, and each label appears in one list only.
bool OverviewWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        // True when watched is one of the listed labels, by plain pointer comparison.
        auto is = [watched](std::initializer_list<QObject*> labels) {
            for (QObject* l : labels)
                if (l == watched)
                    return true;
            return false;
        };
        if (is({ui->label_frame_v}))
            emit jumpTobaseFrameDlg();
        else if (is({ui->label_rc_stus_v, ui->label_rc_type_v, ui->label_outOfControl_v}))
            emit jumpTobaseRcDlg();
        else if (is({ui->label_imu_dir_v, ui->label_gps_dir_v}))
            emit jumpTobaseInstallDlg();
        else if (is({ui->label_imu_v, ui->label_airPressure_v, ui->label_compass1_v, ui->label_gps1_v}))
            emit jumpTobaseSensorDlg();
        else if (is({ui->label_base_roll_v, ui->label_base_pitch_v, ui->label_base_yaw_v,
                     ui->label_b_vertical_v}))
            emit jumpTobaseMotorDlg();
        else if (is({ui->label_c_roll_v, ui->label_c_yaw_v, ui->label_c_vertical_v,
                     ui->label_c_airplane_v}))
            emit jumpToAdvGainDlg();
        else if (is({ui->label_vol_frist_v, ui->label_vol_second_v, ui->label_vol_current_v,
                     ui->label_vol_protect_v, ui->label_vlot_v}))
            emit jumpToAdvProtectDlg();
        else if (is({ui->label_liquid_v}))
            emit jumpToAdvLiquidDlg();
        else if (is({ui->label_radar_sta_v, ui->label_viewRadar_sta_v, ui->label_nimcell_v,
                     ui->label_zelrtk_v})) {
            // The expand page is requested first. The two radar labels then also send a tab index,
            // 0 for radar and 1 for vision radar; the other two labels send none.
            emit jumpToAdvExpandDlg();
            if (watched == ui->label_radar_sta_v)
                emit jumpToAdvExpandDlgRadar(0);
            else if (watched == ui->label_viewRadar_sta_v)
                emit jumpToAdvExpandDlgRadar(1);
        }
    }
    // The press is not consumed here: the base class's result is returned, so the label still
    // receives the event as usual.
    return QWidget::eventFilter(watched, event);
}
