#include "ParamLimits.h"

#include "ChannelFunctionRow.h"

#include <QHash>
#include <cmath>

namespace ParamLimits {

namespace {

Limit ranged(const char* name, double scale, const char* unit, Range range)
{
    return {QString::fromLatin1(name), scale, QString::fromUtf8(unit), range, {}};
}

Limit coded(const char* name, QVector<int> codes)
{
    return {QString::fromLatin1(name), 1, QString(), Range{0, 0}, std::move(codes)};
}

// A code shown for every whole number in the range.
Limit wholeCodes(const char* name, Range range)
{
    return {QString::fromLatin1(name), 1, QString(), range, {}, true};
}

const QHash<QString, Limit>& table()
{
    static const QHash<QString, Limit> limits = [] {
        // Direction of the IMU and of the GNSS antenna: forward, right, back, left.
        const QVector<int> directions{0, 2, 4, 6};
        // RC_TYPE: PPM, SBUS.
        const QVector<int> rcTypes{2, 3};
        // Flight modes of the three switch positions: ATT, manual operation,
        // AB execute (each position has two parameters).
        const QVector<int> flyModes{2, 5, 23};
        // Functions a channel CH6..CH12 can carry (0: none).
        QVector<int> channelFunctions{0};
        for (const ChannelFunctionRow::Function& f : ChannelFunctionRow::functions())
            channelFunctions << f.code;

        const QVector<Limit> rows = {
            // installation page
            coded("NAV_IMU_ORIENT", directions),
            ranged("NAV_IMU_POS_X", 1, "cm", kImuPosition),
            ranged("NAV_IMU_POS_Y", 1, "cm", kImuPosition),
            ranged("NAV_IMU_POS_Z", 1, "cm", kImuPosition),
            coded("NAV_COMP_ORIENT", directions),
            // expansion page
            ranged("NAV_GPS3_POS_X", 1, "cm", kRtkAntennaPosition),
            ranged("NAV_GPS3_POS_Y", 1, "cm", kRtkAntennaPosition),
            ranged("NAV_GPS3_POS_Z", 1, "cm", kRtkAntennaPosition),
            ranged("RTK_ANTI_DEG", 1, "°", kRtkAntennaAngle),
            // radio page
            coded("RC_TYPE", rcTypes),
            coded("FS_THR_ENABLE", {1, 3, 4, 5}),
            coded("FLTMODE1", flyModes),
            coded("FLTMODE2", flyModes),
            coded("FLTMODE3", flyModes),
            coded("FLTMODE4", flyModes),
            coded("FLTMODE5", flyModes),
            coded("FLTMODE6", flyModes),
            ranged("THR_DZ", 10, "%", kThrottleDeadZone),
            wholeCodes("RC_FS_CONTINUE", kCodeRange), // 0 off, any other value on
            // flight-limits page
            ranged("PILOT_VELZ_UP", 100, "m/s", kClimbSpeed),
            ranged("PILOT_VELZ_DOWN", 100, "m/s", kDescentSpeed),
            ranged("WPNAV_LOIT_SPEED", 100, "m/s", kHorizontalSpeed),
            ranged("ANGLE_MAX", 100, "°", kTiltAngle),
            // power page
            coded("MOT_SPIN_ARMED", {0, 70, 100, 130, 150}),
            ranged("GAIN_BASIC_R_PI", 1, "", kBasicGain),
            ranged("GAIN_BASIC_R_D", 1, "", kBasicGain),
            ranged("GAIN_BASIC_P_PI", 1, "", kBasicGain),
            ranged("GAIN_BASIC_P_D", 1, "", kBasicGain),
            ranged("GAIN_BASIC_YAW", 1, "", kBasicGain),
            ranged("GAIN_BASIC_THR", 1, "", kBasicGain),
            // control-gains page (the performance slider shows 0..4, sends 1..3)
            ranged("GAIN_CONTROL_RP", 1, "", kControlGain),
            ranged("GAIN_CONTROL_YAW", 1, "", kControlGain),
            ranged("GAIN_CONTROL_THR", 1, "", kVerticalControlGain),
            ranged("GAIN_CONTROL_WP", 1, "", kControlGain),
            ranged("GAIN_CONTROL_BRA", 1, "", kControlGain),
            ranged("GAIN_CONTROL_TKO", 1, "", kControlGain),
            ranged("GAIN_CONTROL_MOV", 1, "", kControlGain),
            ranged("GAIN_CONTROL_SCA", 1, "", kControlGain),
            ranged("GAIN_VEL_XY", 1, "", kControlGain),
            ranged("GAIN_VEL_Z", 1, "", kControlGain),
            ranged("GAIN_SEN_ATT", 1, "", kSensitivityGain),
            coded("GAIN_PERFORMANCE", {0, 1, 2, 3, 4}),
            coded("NAV_IMU_SOURCE", {0, 1, 2}),
            // protection page
            ranged("FS_BATT_WARNING", 1, "V", kAlarmVoltage),
            ranged("FS_BATT_VOLTAGE", 1, "V", kAlarmVoltage),
            coded("FS_BATT_ENABLE", {0, 1, 3, 4, 6, 8}),
            coded("FS_PMU_ENABLE", {0, 1, 2, 3, 4}),
            ranged("RTL_ALT", 100, "m", kReturnAltitude),
            ranged("LAND_SPEED", 100, "m/s", kLandingSpeed),
            // pump and liquid-level pages
            coded("SPRAY_PUMP_TYPE", {1, 2}),
            coded("LIQUID_TYPE", {0, 2}),
            coded("FS_LIQ_ENABLE", {0, 1, 3, 5, 7}),
            // AB-line page
            ranged("ABPOINT_DIS", 100, "m", kAbSwath),
            ranged("ABPOINT_SPEED", 100, "m/s", kAbSpeed),
            // the U-turn: a float cut to a whole number, 0 off, any other on
            ranged("WPNAV_ENABLE_U", 1, "", kCodeRange),
            // geofence page
            // the fence mask: bits 0 and 1 shown, the others kept
            wholeCodes("FENCE_TYPE", Range{0, kLargestWholeCode}),
            ranged("FENCE_ALT_MAX", 1, "m", kFenceAltitude),
            ranged("FENCE_RADIUS", 1, "m", kFenceRadius),
            coded("FENCE_ACTION", {1, 3}),
            // channel functions
            coded("CH6_OPT", channelFunctions),
            coded("CH7_OPT", channelFunctions),
            coded("CH8_OPT", channelFunctions),
            coded("CH9_OPT", channelFunctions),
            coded("CH10_OPT", channelFunctions),
            coded("CH11_OPT", channelFunctions),
            coded("CH12_OPT", channelFunctions),
            // tools page: app-arming permission, 1 on, any other value off
            wholeCodes("REG_ENABLE", kCodeRange),
        };
        QHash<QString, Limit> byName;
        for (const Limit& l : rows)
            byName.insert(l.parameter, l);
        return byName;
    }();
    return limits;
}

} // namespace

const Limit* find(const QString& parameter)
{
    const auto it = table().constFind(parameter);
    return it == table().constEnd() ? nullptr : &*it;
}

double shownValue(const Limit& limit, double stored) { return stored / limit.scale; }

bool accepts(const Limit& limit, double stored)
{
    if (!std::isfinite(stored))
        return false;
    if (!limit.codes.isEmpty()) {
        if (std::trunc(stored) != stored || std::fabs(stored) > 1e9)
            return false;
        return limit.codes.contains(int(stored));
    }
    if (limit.whole && std::trunc(stored) != stored)
        return false;
    return limit.range.contains(shownValue(limit, stored));
}

const QVector<Order>& orders()
{
    // First-level alarm voltage not below the second-level one.
    static const QVector<Order> pairs{{QStringLiteral("FS_BATT_WARNING"), QStringLiteral("FS_BATT_VOLTAGE")}};
    return pairs;
}

} // namespace ParamLimits
