#pragma once
// What the pages accept for each parameter they edit, and which codes their
// buttons, boxes and sliders show: the one table of those limits. The numeric
// edits take their ranges from here, and an imported parameter file is
// checked against the same table before anything of it is written to the
// controller, so a file holds what an entry accepts or a control shows.
//
// Ranges are stated in the unit the page shows. The controller stores some
// parameters in tenths or hundredths of that unit; `scale` converts
// (stored = shown x scale), so 15 m of return altitude is 1500 stored.
//
// The airframe pair SHAPE/FRAME is checked against the frame table of the
// frame page (FrameTypes), the one home of the known pairs.

#include "NumericEntry.h"

#include <QString>
#include <QVector>
#include <limits>

namespace ParamLimits {

using Range = NumericEntry::Range;

// ---- ranges of the numeric edits, in the shown unit ------------------------

// Installation page: IMU position, cm.
constexpr Range kImuPosition{-200, 200};
// Expansion page: RTK antenna position in cm and its angle in degrees.
constexpr Range kRtkAntennaPosition{-200, 200};
constexpr Range kRtkAntennaAngle{-180, 180};
// Radio page: throttle dead zone in percent (stored in tenths).
constexpr Range kThrottleDeadZone{1, 10};
// Flight-limits page: speeds in m/s, tilt in degrees (stored in hundredths).
constexpr Range kClimbSpeed{0, 10, true, false};
constexpr Range kDescentSpeed{0, 5, true, false};
constexpr Range kHorizontalSpeed{2, 10};
constexpr Range kTiltAngle{10, 30};
// Power page: the six basic gains.
constexpr Range kBasicGain{1, 200};
// Control-gains page: nine gains 0..300, the vertical one from 1, the
// attitude sensitivity 0..10.
constexpr Range kControlGain{0, 300};
constexpr Range kVerticalControlGain{1, 300};
constexpr Range kSensitivityGain{0, 10};
// Protection page: the two alarm voltages have no range of their own (the
// first level may not lie below the second, see orders()); the measured
// voltage of a calibration in volts; return altitude in m and landing speed
// in m/s (stored in hundredths).
constexpr Range kAlarmVoltage{-std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};
constexpr Range kVoltageCalibration{10, 60};
constexpr Range kReturnAltitude{0, 100, true, true};
constexpr Range kLandingSpeed{0.1, 2, false, true};
// AB-line page: swath in m, speed in m/s (stored in hundredths).
constexpr Range kAbSwath{2, 20};
constexpr Range kAbSpeed{2, 10};
// Geofence page: altitude and radius in m.
constexpr Range kFenceAltitude{10, 1000};
constexpr Range kFenceRadius{20, 10000};

// ---- the parameters ----------------------------------------------------

// Codes shown for every whole number are taken up to 2^24 either way (and
// a value shown cut to such a code, within the same range): the link
// carries them as 32-bit floats, which hold every whole number up to there
// and not all beyond.
constexpr double kLargestWholeCode = 16777216;
constexpr Range kCodeRange{-kLargestWholeCode, kLargestWholeCode};

struct Limit {
    QString parameter;
    double scale;        // stored value = shown value x scale
    QString unit;        // of the shown value; empty for plain numbers and codes
    Range range;         // accepted shown values; used when codes is empty
    QVector<int> codes;  // the codes the page shows, when it shows them from a table
    bool whole = false;  // a code the page shows for every whole number in range
};

// The limit of a parameter (exact, case-sensitive name), or nullptr for a
// parameter that no table here covers (SHAPE and FRAME among them).
const Limit* find(const QString& parameter);

// The value as the page shows it.
double shownValue(const Limit& limit, double stored);

// True when the stored value is one the page accepts or shows as a state of
// the controller: a code of its table, a whole number in range for a page
// that shows every such code (a mask, an on/off with "any other value is
// on"), or a shown value inside the range of its entry.
bool accepts(const Limit& limit, double stored);

// Pairs of parameters whose values the page keeps in order: the first may
// not lie below the second.
struct Order {
    QString notBelow;
    QString other;
};
const QVector<Order>& orders();

} // namespace ParamLimits
