// The simulated controller's parameter table as it leaves the factory, in
// the controller's stored units (speeds in cm/s, distances in cm, angles in
// centidegrees, the throttle dead zone in tenths of a percent).
#include "FcSimulator.h"
#include "SimEngine.h"

#include <QPair>

QList<QPair<QString, float>> FcSimulator::defaultParams()
{
    static const QList<QPair<QString, float>> table = {
        // Read at every connect, in the tool's order.
        {"FWVERSION", 190520},
        {"FRAME", 1}, // x4: SHAPE 1, FRAME 1
        {"SHAPE", 1},
        {"NAV_IMU_ORIENT", 0},
        {"NAV_IMU_POS_X", 0.05f},
        {"NAV_IMU_POS_Y", 0.0f},
        {"NAV_IMU_POS_Z", -0.02f},
        {"NAV_COMP_ORIENT", 0},
        {"NAV_GPS3_POS_X", 0.12f},
        {"NAV_GPS3_POS_Y", 0.0f},
        {"NAV_GPS3_POS_Z", -0.25f},
        {"RC_TYPE", 2},        // PPM
        {"FS_THR_ENABLE", 1},  // return home
        {"FLTMODE1", 2},       // ATT
        {"FLTMODE3", 5},       // manual operation
        {"FLTMODE5", 23},      // AB execute
        {"THR_DZ", 50},        // 5 %
        {"RC_FS_CONTINUE", 0},
        {"PILOT_VELZ_UP", 300},     // 3 m/s
        {"PILOT_VELZ_DOWN", 200},   // 2 m/s
        {"WPNAV_LOIT_SPEED", 700},  // 7 m/s
        {"ANGLE_MAX", 2500},        // 25 degrees
        {"GAIN_BASIC_R_PI", 100},
        {"GAIN_BASIC_R_D", 100},
        {"GAIN_BASIC_P_PI", 100},
        {"GAIN_BASIC_P_D", 100},
        {"GAIN_BASIC_YAW", 100},
        {"GAIN_BASIC_THR", 100},
        {"MOT_SPIN_ARMED", 100}, // slow
        {"GAIN_CONTROL_SCA", 100},
        {"GAIN_CONTROL_RP", 100},
        {"GAIN_CONTROL_YAW", 100},
        {"GAIN_CONTROL_THR", 100},
        {"GAIN_CONTROL_TKO", 100},
        {"GAIN_CONTROL_BRA", 100},
        {"GAIN_CONTROL_MOV", 100},
        {"GAIN_CONTROL_WP", 100},
        {"GAIN_VEL_XY", 100},
        {"GAIN_VEL_Z", 100},
        {"GAIN_SEN_ATT", 5},
        {"GAIN_PERFORMANCE", 2},
        {"NAV_IMU_SOURCE", 0},
        {"FS_BATT_WARNING", 44.4f}, // volts
        {"FS_BATT_VOLTAGE", 42.0f},
        {"FS_BATT_ENABLE", 3},      // pump off and return
        {"RTL_ALT", 1500},          // 15 m
        {"LAND_SPEED", 50},         // 0.5 m/s
        {"FS_PMU_ENABLE", 1},
        {"SPRAY_PUMP_TYPE", 1},
        {"LIQUID_TYPE", 2},
        {"FS_LIQ_ENABLE", 1},
        {"ABPOINT_DIS", 400},       // 4 m swath
        {"ABPOINT_SPEED", 500},     // 5 m/s
        {"WPNAV_ENABLE_U", 0},
        {"FENCE_TYPE", 3},
        {"FENCE_ALT_MAX", 30.0f},   // m
        {"FENCE_RADIUS", 300.0f},   // m
        {"FENCE_ACTION", 1},
        {"RTK_ANTI_DEG", 0.0f},
        {"CH6_OPT", 4},   // return home
        {"CH7_OPT", 29},  // AB record
        {"CH8_OPT", 30},  // AB execute
        {"CH9_OPT", 31},  // pump control
        {"CH10_OPT", 0},
        {"CH11_OPT", 0},
        {"CH12_OPT", 0},
        {"REG_ENABLE", 1},
        // Written by the tool, never read at connect.
        {"FLTMODE2", 2},
        {"FLTMODE4", 5},
        {"FLTMODE6", 23},
        {"RC1_MAX", 1900}, {"RC1_MIN", 1100}, {"RC1_TRIM", 1500},
        {"RC2_MAX", 1900}, {"RC2_MIN", 1100}, {"RC2_TRIM", 1500},
        {"RC3_MAX", 1900}, {"RC3_MIN", 1100}, {"RC3_TRIM", 1100},
        {"RC4_MAX", 1900}, {"RC4_MIN", 1100}, {"RC4_TRIM", 1500},
        {"INS_CAL_TYPE", 0},
        {"COMPASS_CAL_TYPE", 0},
        {"SYSID_SW_MREV", 0},
    };
    return table;
}

void SimEngine::sendParamValue(const QString& name)
{
    float value;
    int index;
    int count;
    uint8_t type;
    bool varied;
    {
        QMutexLocker l(&m_s->mutex);
        if (m_s->unanswered.contains(name) || !m_s->params.contains(name))
            return;
        value = m_s->params.value(name);
        index = m_s->paramOrder.indexOf(name);
        count = m_s->paramOrder.size();
        type = m_s->paramTypes.value(name, 9);
        varied = m_s->variedUnread;
    }
    const QByteArray id = name.toLatin1().left(16);
    QByteArray p(25, '\0');
    putF32(p, 0, value);
    if (varied) {
        // The tool reads only the value and the name up to its first 0: the
        // type code says anything but REAL32 although the value is a float,
        // the count is that of a larger table and the index runs backwards.
        static const uint8_t kTypes[] = {1, 2, 3, 4, 5, 6, 7, 8, 10};
        const int pos = index < 0 ? 0 : index;
        type = kTypes[pos % int(sizeof kTypes)];
        putU16(p, 4, uint16_t(count + 300));
        putU16(p, 6, uint16_t(count + 299 - pos));
        QByteArray field(16, '\0');
        if (id.size() < 16)
            fillNoise(field, id.size() + 1, uint32_t(pos));
        field.replace(0, id.size(), id);
        p.replace(8, 16, field);
    } else {
        putU16(p, 4, uint16_t(count));
        putU16(p, 6, uint16_t(index < 0 ? 0xFFFF : index));
        p.replace(8, 16, fixedField(id, 16));
    }
    p[24] = char(type);
    sendLinkFrame(MSG_PARAM_VALUE, p);
}
