// Central widget: the parameter router with its cache, and the telemetry
// fan-out with the channel feeds.

#include "InitWidget.h"

#include "AdvWidget.h"
#include "BaseWidget.h"
#include "Base_configDlg.h"
#include "Base_frameDlg.h"
#include "Base_installDlg.h"
#include "Base_motorDlg.h"
#include "Base_rcDlg.h"
#include "Base_sensorDlg.h"
#include "ChannelFunctionRow.h"
#include "FcNotice.h"
#include "OverviewWidget.h"
#include "ToolWidget.h"
#include "ui_InitWidget.h"

#include <QDebug>
#include <QPointer>
#include <cmath>

namespace {
// Shorthands used by the route lambdas. allParameterDate() calls routable() first, so no lambda
// runs on a value that fails to convert to a finite number.
inline int asInt(const QVariant& v) { return v.toInt(); }
inline float asFloat(const QVariant& v) { return v.toFloat(); }
} // namespace

// A value the route can read: finite, and within the int range wherever the
// route or its cache slot makes an int of it.
bool InitWidget::routable(const Route& route, const QVariant& value)
{
    bool ok = false;
    const double v = value.toDouble(&ok);
    // NaN and infinity convert without error but cannot be shown or cast to int, so they are
    // refused here as well.
    if (!ok || !std::isfinite(v))
        return false;
    // The int range check applies unless both the conversion and the slot are float. FRAME
    // (Int/Int), GAIN_BASIC_YAW (Int/IntPart), GAIN_CONTROL_RP (Int/Float) and WPNAV_ENABLE_U
    // (IntPart/Float) are all checked. Only Float/Float rows such as FENCE_RADIUS skip the check.
    const bool toInt = route.conv != Conv::Float || route.slot == Slot::Int || route.slot == Slot::IntPart;
    // Both bounds are inclusive and match the 32-bit int limits. For example, 3e9 is refused for
    // FRAME but accepted for FENCE_RADIUS, where it stays a float. The check keeps the later
    // float-to-int casts in the lambdas and the cache within range.
    return !toInt || (v >= -2147483648.0 && v <= 2147483647.0);
}

// One row per parameter of the read sweep: the value's conversion, the cache
// slot, and the page displays in their order.
const QHash<QString, InitWidget::Route>& InitWidget::routes()
{
    using W = InitWidget;
    // The lambda runs once, on the first call to routes(); after that every call returns the same
    // table. C++ function-local static initialisation makes that first build happen exactly once.
    static const QHash<QString, Route> table = [] {
        QHash<QString, Route> t;
        // QHash::insert replaces any earlier row with the same key, so a name added twice keeps
        // only its last conversion, slot and display calls.
        auto add = [&t](const char* name, Conv conv, Slot slot, std::function<void(W*, const QVariant&)> f) {
            t.insert(QLatin1String(name), Route{conv, slot, std::move(f)});
        };
        // Slot::None means the value goes to its displays and the firmware check but no cache
        // field is written. If the cache holds a FWVERSION entry, the name is still marked as
        // arrived.
        add("FWVERSION", Conv::Int, Slot::None, [](W* w, const QVariant& v) {
            w->ui->label_fc_version_v->setText(QString::number(asInt(v)));
            w->m_toolPage->displayFcVersion(asInt(v));
            w->checkFirmwareVersion(asInt(v));
        });
        // An Int/Int row: the displays and the cache slot both receive value.toInt().
        add("FRAME", Conv::Int, Slot::Int, [](W* w, const QVariant& v) {
            w->m_basePage->m_frameDlg->setFrameValue(asInt(v));
            w->m_overviewPage->setFrameValue(asInt(v));
        });
        add("SHAPE", Conv::Int, Slot::Int, [](W* w, const QVariant& v) {
            w->m_basePage->m_frameDlg->setShapeValue(asInt(v));
            w->m_overviewPage->setShapeValue(asInt(v));
            // The shape is set before displayFrame() is called on each page, so the redraw uses
            // the FRAME value stored earlier together with this new shape.
            w->m_basePage->m_frameDlg->displayFrame();
            w->m_overviewPage->displayFrame();
        });
        add("NAV_IMU_ORIENT", Conv::Int, Slot::Int, [](W* w, const QVariant& v) {
            w->m_basePage->m_installDlg->displayImuDir(asInt(v));
            w->m_overviewPage->displayImuDir(asInt(v));
        });
        add("NAV_IMU_POS_X", Conv::Float, Slot::Float,
            [](W* w, const QVariant& v) { w->m_basePage->m_installDlg->displayImuXValue(asFloat(v)); });
        add("NAV_IMU_POS_Y", Conv::Float, Slot::Float,
            [](W* w, const QVariant& v) { w->m_basePage->m_installDlg->displayImuYValue(asFloat(v)); });
        add("NAV_IMU_POS_Z", Conv::Float, Slot::Float,
            [](W* w, const QVariant& v) { w->m_basePage->m_installDlg->displayImuZValue(asFloat(v)); });
        add("NAV_COMP_ORIENT", Conv::Int, Slot::Int, [](W* w, const QVariant& v) {
            w->m_basePage->m_installDlg->displayGpsDir(asInt(v));
            w->m_overviewPage->displayGpsDir(asInt(v));
        });
        add("NAV_GPS3_POS_X", Conv::Float, Slot::Float,
            [](W* w, const QVariant& v) { w->m_advPage->m_expandDlg->displayGpsXValue(asFloat(v)); });
        add("NAV_GPS3_POS_Y", Conv::Float, Slot::Float,
            [](W* w, const QVariant& v) { w->m_advPage->m_expandDlg->displayGpsYValue(asFloat(v)); });
        add("NAV_GPS3_POS_Z", Conv::Float, Slot::Float,
            [](W* w, const QVariant& v) { w->m_advPage->m_expandDlg->displayGpsZValue(asFloat(v)); });
        add("RC_TYPE", Conv::Int, Slot::Int, [](W* w, const QVariant& v) {
            w->m_overviewPage->displayRcType(asInt(v));
            w->m_basePage->m_rcDlg->displayRcType(asInt(v));
        });
        add("FS_THR_ENABLE", Conv::Int, Slot::Int, [](W* w, const QVariant& v) {
            w->m_overviewPage->displayRcProtectType(asInt(v));
            w->m_basePage->m_rcDlg->displayRcProtectType(asInt(v));
        });
        // FLTMODE1, FLTMODE3 and FLTMODE5 feed the dialog's first, second and third mode displays
        // in that order.
        add("FLTMODE1", Conv::Int, Slot::Int,
            [](W* w, const QVariant& v) { w->m_basePage->m_rcDlg->displayFlyMode1(asInt(v)); });
        add("FLTMODE3", Conv::Int, Slot::Int,
            [](W* w, const QVariant& v) { w->m_basePage->m_rcDlg->displayFlyMode2(asInt(v)); });
        add("FLTMODE5", Conv::Int, Slot::Int,
            [](W* w, const QVariant& v) { w->m_basePage->m_rcDlg->displayFlyMode3(asInt(v)); });
        add("THR_DZ", Conv::Int, Slot::Int,
            [](W* w, const QVariant& v) { w->m_basePage->m_rcDlg->displayThrDz(asInt(v)); });
        add("RC_FS_CONTINUE", Conv::Int, Slot::Int,
            [](W* w, const QVariant& v) { w->m_basePage->m_rcDlg->displayUncontrolAction(asInt(v)); });
        add("GAIN_BASIC_R_PI", Conv::Int, Slot::Int, [](W* w, const QVariant& v) {
            w->m_overviewPage->displayBaseRollCorr(asInt(v));
            w->m_basePage->m_motorDlg->displayBaseRollCorr(asInt(v));
        });
        add("GAIN_BASIC_R_D", Conv::Int, Slot::Int,
            [](W* w, const QVariant& v) { w->m_basePage->m_motorDlg->displayBaseRollDamp(asInt(v)); });
        add("GAIN_BASIC_P_PI", Conv::Int, Slot::Int, [](W* w, const QVariant& v) {
            w->m_overviewPage->displayBasePitchCorr(asInt(v));
            w->m_basePage->m_motorDlg->displayBasePitchCorr(asInt(v));
        });
        add("GAIN_BASIC_P_D", Conv::Int, Slot::Int,
            [](W* w, const QVariant& v) { w->m_basePage->m_motorDlg->displayBasePitchDamp(asInt(v)); });
        // IntPart slot: the displays receive asInt(v), while the cache stores
        // int(value.toFloat()). The cached value is therefore the float truncated toward zero, so
        // 7.9 is cached as 7.
        add("GAIN_BASIC_YAW", Conv::Int, Slot::IntPart, [](W* w, const QVariant& v) {
            w->m_overviewPage->displayBaseYaw(asInt(v));
            w->m_basePage->m_motorDlg->displayBaseYaw(asInt(v));
        });
        add("GAIN_BASIC_THR", Conv::Int, Slot::IntPart, [](W* w, const QVariant& v) {
            w->m_basePage->m_motorDlg->displaySpeedGainV(asInt(v));
            w->m_overviewPage->displaySpeedGainV(asInt(v));
        });
        // The three GAIN_CONTROL rows convert to int for display but cache into the float field.
        // cachedInt() on these names truncates that float back to an int.
        add("GAIN_CONTROL_RP", Conv::Int, Slot::Float, [](W* w, const QVariant& v) {
            w->m_overviewPage->displayCRoll(asInt(v));
            w->m_advPage->m_gainDlg->displayCRoll(asInt(v));
        });
        add("GAIN_CONTROL_YAW", Conv::Int, Slot::Float, [](W* w, const QVariant& v) {
            w->m_overviewPage->displayCYaw(asInt(v));
            w->m_advPage->m_gainDlg->displayCYaw(asInt(v));
        });
        add("GAIN_CONTROL_THR", Conv::Int, Slot::Float, [](W* w, const QVariant& v) {
            w->m_overviewPage->displayCVertical(asInt(v));
            w->m_advPage->m_gainDlg->displayCVertical(asInt(v));
        });
        add("GAIN_CONTROL_WP", Conv::Int, Slot::IntPart, [](W* w, const QVariant& v) {
            w->m_advPage->m_gainDlg->displayAirlineGain(asInt(v));
            w->m_overviewPage->displayAirlineGain(asInt(v));
        });
        add("GAIN_CONTROL_SCA", Conv::Int, Slot::Int,
            [](W* w, const QVariant& v) { w->m_advPage->m_gainDlg->displaySca(asInt(v)); });
        add("GAIN_CONTROL_MOV", Conv::Int, Slot::Int,
            [](W* w, const QVariant& v) { w->m_advPage->m_gainDlg->displayDriven(asInt(v)); });
        add("PILOT_VELZ_UP", Conv::Float, Slot::Float,
            [](W* w, const QVariant& v) { w->m_basePage->m_configDlg->displayVelzUpValue(asFloat(v)); });
        add("PILOT_VELZ_DOWN", Conv::Float, Slot::Float,
            [](W* w, const QVariant& v) { w->m_basePage->m_configDlg->displayVelzDownValue(asFloat(v)); });
        add("WPNAV_LOIT_SPEED", Conv::Float, Slot::Float,
            [](W* w, const QVariant& v) { w->m_basePage->m_configDlg->displayLoitSpeedValue(asFloat(v)); });
        add("ANGLE_MAX", Conv::Float, Slot::Float,
            [](W* w, const QVariant& v) { w->m_basePage->m_configDlg->displayAngelMaxValue(asFloat(v)); });
        add("MOT_SPIN_ARMED", Conv::Int, Slot::Int,
            [](W* w, const QVariant& v) { w->m_basePage->m_motorDlg->displayMotorSpinArmed(asInt(v)); });
        add("GAIN_CONTROL_BRA", Conv::Int, Slot::Int,
            [](W* w, const QVariant& v) { w->m_advPage->m_gainDlg->displayBrakeRateValue(asInt(v)); });
        add("GAIN_VEL_XY", Conv::Int, Slot::Int,
            [](W* w, const QVariant& v) { w->m_advPage->m_gainDlg->displaySpeedGainH(asInt(v)); });
        add("GAIN_VEL_Z", Conv::Int, Slot::Int,
            [](W* w, const QVariant& v) { w->m_advPage->m_gainDlg->displaySpeedGainZ(asInt(v)); });
        add("GAIN_SEN_ATT", Conv::Int, Slot::Int,
            [](W* w, const QVariant& v) { w->m_advPage->m_gainDlg->displaySensitiveGain(asInt(v)); });
        add("GAIN_PERFORMANCE", Conv::Int, Slot::Int,
            [](W* w, const QVariant& v) { w->m_advPage->m_gainDlg->displayPerformance(asInt(v)); });
        add("NAV_IMU_SOURCE", Conv::Int, Slot::Int,
            [](W* w, const QVariant& v) { w->m_advPage->m_gainDlg->displayModel(asInt(v)); });
        add("FS_BATT_WARNING", Conv::Float, Slot::Float, [](W* w, const QVariant& v) {
            w->m_advPage->m_protectDlg->displayFristVlot(asFloat(v));
            w->m_overviewPage->displayFristVlot(asFloat(v));
        });
        add("FS_BATT_VOLTAGE", Conv::Float, Slot::Float, [](W* w, const QVariant& v) {
            w->m_advPage->m_protectDlg->displaySecondVlot(asFloat(v));
            w->m_overviewPage->displaySecondVlot(asFloat(v));
        });
        add("FS_BATT_ENABLE", Conv::Int, Slot::Int, [](W* w, const QVariant& v) {
            w->m_advPage->m_protectDlg->displayProtectAction(asInt(v));
            w->m_overviewPage->displayProtectAction(asInt(v));
        });
        add("FS_PMU_ENABLE", Conv::Int, Slot::Int,
            [](W* w, const QVariant& v) { w->m_advPage->m_protectDlg->displayPmuAction(asInt(v)); });
        add("RTL_ALT", Conv::Int, Slot::Int,
            [](W* w, const QVariant& v) { w->m_advPage->m_protectDlg->displayRtlAlt(asInt(v)); });
        add("LAND_SPEED", Conv::Float, Slot::Float,
            [](W* w, const QVariant& v) { w->m_advPage->m_protectDlg->displayLandSpeed(asFloat(v)); });
        add("SPRAY_PUMP_TYPE", Conv::Int, Slot::Int,
            [](W* w, const QVariant& v) { w->m_advPage->m_pumpDlg->displayPumpType(asInt(v)); });
        add("LIQUID_TYPE", Conv::Int, Slot::Int, [](W* w, const QVariant& v) {
            w->m_advPage->m_liquidDlg->displayLiquidType(asInt(v));
            w->m_overviewPage->displayLiquidType(asInt(v));
        });
        add("FS_LIQ_ENABLE", Conv::Int, Slot::Int,
            [](W* w, const QVariant& v) { w->m_advPage->m_liquidDlg->displayLiquidProtect(asInt(v)); });
        add("ABPOINT_DIS", Conv::Int, Slot::Int,
            [](W* w, const QVariant& v) { w->m_advPage->m_plantDlg->displayABDistance(asInt(v)); });
        add("ABPOINT_SPEED", Conv::Int, Slot::Int,
            [](W* w, const QVariant& v) { w->m_advPage->m_plantDlg->displayABSpeed(asInt(v)); });
        // IntPart conversion: the lambda truncates the float itself, so 1.9 shows as 1 and -0.5
        // shows as 0. routable() has already range-checked the value because the conversion is not
        // Float.
        add("WPNAV_ENABLE_U", Conv::IntPart, Slot::Float,
            [](W* w, const QVariant& v) { w->m_advPage->m_plantDlg->displayULineSta(int(asFloat(v))); });
        add("FENCE_TYPE", Conv::Int, Slot::Int,
            [](W* w, const QVariant& v) { w->m_advPage->m_fenceDlg->displayFenceType(asInt(v)); });
        add("FENCE_ALT_MAX", Conv::Float, Slot::Float,
            [](W* w, const QVariant& v) { w->m_advPage->m_fenceDlg->displayFenceAlt(asFloat(v)); });
        add("FENCE_RADIUS", Conv::Float, Slot::Float,
            [](W* w, const QVariant& v) { w->m_advPage->m_fenceDlg->displayFenceRadius(asFloat(v)); });
        add("FENCE_ACTION", Conv::Int, Slot::Int,
            [](W* w, const QVariant& v) { w->m_advPage->m_fenceDlg->displayFenceAction(asInt(v)); });
        add("RTK_ANTI_DEG", Conv::Float, Slot::Float,
            [](W* w, const QVariant& v) { w->m_advPage->m_expandDlg->displayRtkAngelValue(asFloat(v)); });
        // The array index is n - 1, so entry 0 (CH6_OPT) belongs to n = 1 and entry 6 (CH12_OPT)
        // belongs to n = 7.
        static const char* const kChannelOptions[7] = {"CH6_OPT", "CH7_OPT", "CH8_OPT", "CH9_OPT",
                                                       "CH10_OPT", "CH11_OPT", "CH12_OPT"};
        for (int n = 1; n <= 7; ++n) {
            // Each lambda captures its own n. For CH8_OPT, n is 3: the selection index passed on
            // is 3 and the channel name is "ch" + (3 + 5), that is "ch8". showAuxChannelFunction()
            // only accepts names from ch6 to ch12, which is why the loop stops at 7.
            add(kChannelOptions[n - 1], Conv::Int, Slot::Int, [n](W* w, const QVariant& v) {
                w->setAuxChannelSelection(asInt(v), n);
                w->showAuxChannelFunction(asInt(v), QStringLiteral("ch%1").arg(n + 5));
            });
        }
        add("REG_ENABLE", Conv::Int, Slot::Int,
            [](W* w, const QVariant& v) { w->m_toolPage->displayAppCanUnlocker(asInt(v)); });
        add("GAIN_CONTROL_TKO", Conv::Int, Slot::Int,
            [](W* w, const QVariant& v) { w->m_advPage->m_gainDlg->displayFlyGain(asInt(v)); });
        return t;
    }();
    return table;
}

// Entry point for one parameter from the read sweep. Empty names, names without a route, and
// values that fail routable() all return before any display call or cache write. Values that pass
// go first to the displays and then to the cache.
void InitWidget::allParameterDate(QString parmName, QVariant value)
{
    if (parmName.isEmpty())
        return;
    const auto it = routes().constFind(parmName);
    if (it == routes().constEnd())
        return;
    // A refused value leaves both the pages and the cache exactly as the last good value set them,
    // and a warning is written to the log.
    if (!routable(*it, value)) {
        qWarning().noquote() << "parameter" << parmName << "=" << value.toString()
                             << "cannot be shown; display and cache left as they were";
        return;
    }
    // The displays run even for a parameter that has no cache entry, such as any name m_cache was
    // not prepared with.
    it->calls(this, value);
    // find() never adds entries, so only names already present in m_cache are stored and marked as
    // arrived; the set of cached names is fixed outside this method.
    auto slot = m_cache.find(parmName);
    if (slot == m_cache.end())
        return;
    // A name enters m_arrivedOnLink only after it has passed routable() and has a cache entry.
    // Inserting the same name again leaves the set unchanged.
    m_arrivedOnLink.insert(parmName);
    switch (it->slot) {
    // The slot is chosen by the route, not by the cache entry's isFloat flag. cachedValue() and
    // cachedInt() read the field named by isFloat, so the route's slot must write that same field.
    case Slot::Int: slot->i = value.toInt(); break;
    case Slot::IntPart: slot->i = int(value.toFloat()); break;
    case Slot::Float: slot->f = value.toFloat(); break;
    case Slot::None: break;
    }
}

// An unknown name gives an invalid QVariant. A known name gives either a float or an int QVariant,
// depending on the entry's isFloat flag.
QVariant InitWidget::cachedValue(const QString& name) const
{
    const auto it = m_cache.constFind(name);
    if (it == m_cache.constEnd())
        return {};
    return it->isFloat ? QVariant(it->f) : QVariant(it->i);
}

// An unknown name gives 0, and a float entry is truncated toward zero. The RC feeds use this to
// look up the CHn_OPT function code, and 0 matches no case in showAuxChannelValue(), so that
// channel's value is dropped.
int InitWidget::cachedInt(const QString& name) const
{
    const auto it = m_cache.constFind(name);
    if (it == m_cache.constEnd())
        return 0;
    return it->isFloat ? int(it->f) : it->i;
}

// Only a version below m_minFwVersion leads to a notice. An equal version counts as current.
void InitWidget::checkFirmwareVersion(int version)
{
    if (version >= m_minFwVersion)
        return;
    // One notice at a time: a restore or a quick reconnect reads the version
    // again while the first notice may still be open.
    if (m_fwNoticeOpen)
        return;
    // The flag is raised before the asynchronous notice opens, so a second low version read
    // arriving while it is open returns at the check above.
    m_fwNoticeOpen = true;
    // The notice can outlive this widget. The QPointer turns null when the widget is destroyed,
    // and the callback then touches nothing.
    QPointer<InitWidget> self(this);
    FcNotice::informationAsync(this, tr("通知"), tr("当前飞控固件版本过低，请升级到最新版本，以免影响正常使用"), [self] {
        if (!self)
            return;
        // Clearing the flag on close lets a later low version read, for example after
        // reconnecting, show the notice again.
        self->m_fwNoticeOpen = false;
        // Only if the link is (still) up when the user closes the notice.
        self->jumpToToolFirmwareCheck();
    });
}

// ---- channel feeds -------------------------------------------------------

QString InitWidget::channelFunctionText(int code) { return ChannelFunctionRow::functionName(code); }

// Maps a channel function code to the dialog that shows which channel carries it; codes with no
// case here are ignored. With refused set, the refuse variant is called instead of the display
// variant, using the same channel index.
void InitWidget::setAuxChannelSelection(int code, int index, bool refused)
{
    Adv_protect* protect = m_advPage->m_protectDlg;
    Adv_plant* plant = m_advPage->m_plantDlg;
    Adv_pump* pump = m_advPage->m_pumpDlg;
    switch (code) {
    case Adv_protect::kReturnCode:
        refused ? protect->refuseReturnChannel(index) : protect->displayReturnChannel(index);
        break;
    case Adv_plant::kABRecordCode:
        refused ? plant->refuseABRecordChannel(index) : plant->displayABRecordChannel(index);
        break;
    case Adv_plant::kABExeCode:
        refused ? plant->refuseABExeChannel(index) : plant->displayABExeChannel(index);
        break;
    case Adv_pump::kPumpControlCode:
        refused ? pump->refusePumpControlChannel(index) : pump->displayPumpControlChannel(index);
        break;
    default:
        break;
    }
}

// Routes a live channel value by the function code assigned to that channel. Only the four codes
// listed reach a dialog; any other code, including 0, is dropped.
void InitWidget::showAuxChannelValue(int code, int value)
{
    switch (code) {
    case 4: m_advPage->m_protectDlg->displayReturnChannelValue(value); break;
    case 29: m_advPage->m_plantDlg->displayABRecordChannelValue(value); break;
    case 30: m_advPage->m_plantDlg->displayABExeChannelValue(value); break;
    case 31: m_advPage->m_pumpDlg->displayPumpControlChannelValue(value); break;
    default: break;
    }
}

// The name is compared exactly. Any name other than ch6 to ch12 returns with nothing shown,
// although the function text has already been looked up.
void InitWidget::showAuxChannelFunction(int code, const QString& channelName)
{
    const QString text = channelFunctionText(code);
    AdvWidget* a = m_advPage;
    if (channelName == QLatin1String("ch6"))
        a->displayCh6Action(text);
    else if (channelName == QLatin1String("ch7"))
        a->displayCh7Action(text);
    else if (channelName == QLatin1String("ch8"))
        a->displayCh8Action(text);
    else if (channelName == QLatin1String("ch9"))
        a->displayCh9Action(text);
    else if (channelName == QLatin1String("ch10"))
        a->displayCh10Action(text);
    else if (channelName == QLatin1String("ch11"))
        a->displayCh11Action(text);
    else if (channelName == QLatin1String("ch12"))
        a->displayCh12Action(text);
}

// ---- telemetry fan-out ---------------------------------------------------

void InitWidget::displayRc1to8Value(int ch1, int ch2, int ch3, int ch4, int ch5, int ch6, int ch7, int ch8)
{
    // Channels 1 to 4 always reach the RC dialog; channel 5 only does when it is positive, so 0 or
    // a negative value leaves its last display as it was.
    Base_rcDlg* rc = m_basePage->m_rcDlg;
    rc->displayRc1to4Value(ch1, ch2, ch3, ch4);
    if (ch5 > 0)
        rc->displayRc5Value(ch5);
    // Each of channels 6 to 8 is shown on the dialog of the function its CHn_OPT parameter last
    // assigned. Until that parameter has been cached, the lookup falls back as cachedInt()
    // describes.
    showAuxChannelValue(cachedInt(QStringLiteral("CH6_OPT")), ch6);
    showAuxChannelValue(cachedInt(QStringLiteral("CH7_OPT")), ch7);
    showAuxChannelValue(cachedInt(QStringLiteral("CH8_OPT")), ch8);
    m_advPage->displayRc1to8Value(ch1, ch2, ch3, ch4, ch5, ch6, ch7, ch8);
    // The calibration signal is emitted only for the samples that addCalibrationSample() accepts,
    // and this happens after all displays of the frame have been updated.
    if (rc->addCalibrationSample(ch1, ch2, ch3, ch4))
        emit signal_rcCalibrationValue(ch1, ch2, ch3, ch4);
}

// Channels 9 to 12 go through their CHn_OPT function codes like channels 6 to 8. Channels 13 to 16
// reach only the advanced page.
void InitWidget::displayRc9to16Value(int ch9, int ch10, int ch11, int ch12, int ch13, int ch14, int ch15, int ch16)
{
    showAuxChannelValue(cachedInt(QStringLiteral("CH9_OPT")), ch9);
    showAuxChannelValue(cachedInt(QStringLiteral("CH10_OPT")), ch10);
    showAuxChannelValue(cachedInt(QStringLiteral("CH11_OPT")), ch11);
    showAuxChannelValue(cachedInt(QStringLiteral("CH12_OPT")), ch12);
    m_advPage->displayRc9to16Value(ch9, ch10, ch11, ch12, ch13, ch14, ch15, ch16);
}

void InitWidget::displayFcStatus(QString stas, int severity)
{
    // Only messages with severity 3 are shown in the sensor dialog; all other severities are
    // dropped here.
    if (severity == 3)
        m_basePage->m_sensorDlg->displayFcStatus(stas);
}

// The radar state goes to both the overview and the expand dialog, but the altitude goes only to
// the expand dialog.
void InitWidget::displayRaderAlt(float value, float sta)
{
    m_overviewPage->displayRadarState(sta);
    m_advPage->m_expandDlg->displayRadarState(sta);
    m_advPage->m_expandDlg->displayRadarAlt(value);
}

void InitWidget::displayImu1Data(int xacc, int yacc, int zacc, int xgyro, int ygyro, int zgyro, int xmag, int ymag, int zmag)
{
    m_basePage->m_sensorDlg->displayImu1Data(xacc, yacc, zacc, xgyro, ygyro, zgyro, xmag, ymag, zmag);
}

void InitWidget::displayImu2Data(int xacc, int yacc, int zacc, int xgyro, int ygyro, int zgyro, int xmag, int ymag, int zmag)
{
    m_basePage->m_sensorDlg->displayImu2Data(xacc, yacc, zacc, xgyro, ygyro, zgyro, xmag, ymag, zmag);
}

void InitWidget::displayImu3Data(int xacc, int yacc, int zacc, int xgyro, int ygyro, int zgyro, int xmag, int ymag, int zmag)
{
    m_basePage->m_sensorDlg->displayImu3Data(xacc, yacc, zacc, xgyro, ygyro, zgyro, xmag, ymag, zmag);
}

// Each GPS feed passes fix and eph unchanged to the sensor dialog entry for the same receiver
// number.
void InitWidget::displayGps1data(int fix, int eph) { m_basePage->m_sensorDlg->displayGps1data(fix, eph); }
void InitWidget::displayGps2data(int fix, int eph) { m_basePage->m_sensorDlg->displayGps2data(fix, eph); }
void InitWidget::displayGps3data(int fix, int eph) { m_basePage->m_sensorDlg->displayGps3data(fix, eph); }
void InitWidget::displayRtkInfo(uint8_t value) { m_basePage->m_sensorDlg->displayRtkInfo(value); }

void InitWidget::displayPressureValue(float first, float second)
{
    m_basePage->m_sensorDlg->displayPressureValue(first, second);
}

void InitWidget::displayFcSta(uint8_t imu1, uint8_t imu2, uint8_t imu3, uint8_t com1, uint8_t com2, uint8_t com3,
                              uint8_t gps1, uint8_t gps2, uint8_t gps3, uint8_t baro1, uint8_t baro2, uint8_t rtk)
{
    m_basePage->m_sensorDlg->displayFcSta(imu1, imu2, imu3, com1, com2, com3, gps1, gps2, gps3, baro1, baro2, rtk);
}

void InitWidget::displaySystemStatus(float vlot, int liquidValue, int rcStas)
{
    m_overviewPage->displayCurrentVlot(vlot);
    m_advPage->m_protectDlg->displayCurrentVlot(vlot);
    m_advPage->m_liquidDlg->displayLiquidValue(liquidValue);
    // rcStas values 1 and 2 show the failsafe as inactive. Every other value, including 0 and any
    // unexpected code, shows it as active.
    if (rcStas == 1 || rcStas == 2)
        m_basePage->m_rcDlg->displayFailsafeInactive();
    else
        m_basePage->m_rcDlg->displayFailsafeActive();
}

void InitWidget::displayFcSerialNumber(int ser1, int ser2, int ser3)
{
    m_toolPage->displayFcSerialNumber(ser1, ser2, ser3);
}

void InitWidget::logInfoList(uint16_t number, uint16_t id, uint32_t size, uint32_t time)
{
    m_toolPage->addLogInfo(number, id, size, time);
}

void InitWidget::rcConfigRepeatWarn(int actionValue, int previousIndex)
{
    // Logs the function code and the index it is sent back to, for tracing repeated channel
    // assignments.
    qDebug() << actionValue << "previousIndex " << previousIndex;
    // The page's box goes back to the channel that carries the function,
    // marked as refused.
    setAuxChannelSelection(actionValue, previousIndex, true);
    // The advanced page is told about the repeat only after the dialog's box has been set back and
    // marked as refused.
    m_advPage->rcConfigRepeatWarn();
}

void InitWidget::displayNimcellData(uint32_t version, uint8_t connected, QByteArray id, uint8_t sim_atived,
                                    uint8_t internet, uint8_t signal)
{
    // The expand dialog receives every field, while the overview receives only the connected flag
    // as its state.
    m_advPage->m_expandDlg->displayNimcellData(version, connected, id, sim_atived, internet, signal);
    m_overviewPage->displayNimcellState(connected);
}

void InitWidget::displayZelrtkData(uint16_t account_status, uint8_t connected, uint8_t account_set, QByteArray id)
{
    // As with the Nimcell data, the overview shows only the connected flag and the expand dialog
    // keeps the account fields and id.
    m_advPage->m_expandDlg->displayZelrtkData(account_status, connected, account_set, id);
    m_overviewPage->displayZelrtkState(connected);
}

void InitWidget::getDroneInformation(QByteArray manufacturer, QByteArray model, QByteArray number)
{
    m_toolPage->displayDroneInformation(manufacturer, model, number);
}

// The obstacle radar reading goes only to the expand dialog. The vision radar below also reports
// its state to the overview.
void InitWidget::displayUnvoidRadar(int sta, float dis) { m_advPage->m_expandDlg->displayUnvoidRadar(sta, dis); }

void InitWidget::displayVisionRadar(int sta, float dis)
{
    m_advPage->m_expandDlg->displayVisionRadar(sta, dis);
    // The overview receives only the state; the distance is shown in the expand dialog alone.
    m_overviewPage->displayVisionRadarState(sta);
}
