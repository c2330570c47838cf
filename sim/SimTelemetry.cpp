// Heartbeats, the telemetry streams and status texts.
#include "SimEngine.h"

void SimEngine::heartbeatTick()
{
    bool on;
    uint8_t autopilot;
    bool varied;
    {
        QMutexLocker l(&m_s->mutex);
        // Heartbeats stop when disabled and while in the bootloader, and they are also held back
        // until m_quietUntil.
        on = m_s->heartbeat && !m_s->inBootloader;
        autopilot = m_s->autopilot;
        varied = m_s->variedUnread;
    }
    if (!on || now() < m_quietUntil)
        return;
    QByteArray p(9, '\0');
    p[5] = char(autopilot); // the one byte the tool reads
    if (varied) {
        // Type, modes, status and version as a controller in flight changes them.
        static const uint8_t kTypes[] = {2, 13, 14, 1, 0};
        static const uint8_t kBaseModes[] = {81, 209, 0, 255, 89};
        // m_beats advances only on beats actually built in varied mode. Each table is indexed by
        // the beat modulo its length: beat 7 gives type 14, base mode 0, status 7 and protocol
        // version 0.
        const uint32_t beat = m_beats++;
        // The multiplication wraps in 32 bits, so the custom mode differs from beat to beat.
        putU32(p, 0, beat * 2654435761u); // custom mode
        p[4] = char(kTypes[beat % sizeof kTypes]);
        p[6] = char(kBaseModes[beat % sizeof kBaseModes]);
        p[7] = char(beat % 9);             // system status
        p[8] = char(beat % 2 ? 0 : 3);     // protocol version
    } else {
        putU32(p, 0, 0);     // custom mode
        p[4] = char(2);      // quadrotor
        p[6] = char(81);     // custom mode enabled, stabilise, manual input
        p[7] = char(3);      // standby
        p[8] = char(3);      // protocol version
    }
    sendLinkFrame(MSG_HEARTBEAT, p);
}

void SimEngine::setStream(int id, int rate)
{
    QTimer* t = m_streamTimers.value(id);
    {
        QMutexLocker l(&m_s->mutex);
        // Rates are capped at 50 per second. The same cap sets the timer period: 50 gives 20 ms,
        // and 3 gives 333 ms.
        if (rate > 0)
            m_s->streamRates.insert(id, qMin(rate, 50));
        else
            m_s->streamRates.remove(id);
    }
    // An id with no timer still gets its rate recorded, but nothing is ever sent for it.
    if (!t)
        return;
    if (rate <= 0) {
        t->stop();
        return;
    }
    t->start(1000 / qMin(rate, 50));
}

void SimEngine::streamTick(int id)
{
    bool on;
    {
        QMutexLocker l(&m_s->mutex);
        on = m_s->telemetry && !m_s->inBootloader;
    }
    if (!on || now() < m_quietUntil)
        return;
    // m_tick counts only the ticks that actually send.
    ++m_tick;
    sendStream(id);
}

void SimEngine::sendStream(int id)
{
    // t is in seconds. wave() gives amp*sin(2π t/period + phase), with the period in seconds and
    // the phase in radians.
    const double t = now() / 1000.0;
    const auto wave = [t](double amp, double period, double phase = 0) {
        return amp * std::sin(2 * M_PI * t / period + phase);
    };
    const uint64_t usec = uint64_t(now()) * 1000;
    const uint32_t bootMs = uint32_t(now());

    if (id == 1) {
        // IMU 1 to 3: milli-g, milli-rad/s, milli-gauss.
        for (int imu = 0; imu < 3; ++imu) {
            // The three IMUs share the same waves, shifted by 0, 0.7 and 1.4 rad.
            const double ph = imu * 0.7;
            const int16_t v[9] = {
                int16_t(wave(20, 3, ph)),       int16_t(wave(20, 4, ph)),
                int16_t(-1000 + wave(8, 2, ph)), int16_t(wave(5, 1.5, ph)),
                int16_t(wave(5, 1.7, ph)),       int16_t(wave(3, 2.3, ph)),
                int16_t(210 + wave(6, 5, ph)),   int16_t(-45 + wave(6, 6, ph)),
                int16_t(380 + wave(6, 7, ph)),
            };
            if (imu == 0) {
                QByteArray p(26, '\0');
                // The 64-bit microsecond time is written low word first.
                putU32(p, 0, uint32_t(usec));
                putU32(p, 4, uint32_t(usec >> 32));
                for (int k = 0; k < 9; ++k)
                    putI16(p, 8 + 2 * k, v[k]);
                sendLinkFrame(MSG_RAW_IMU, p);
            } else {
                // The second and third IMUs carry a 32-bit millisecond boot time instead of the
                // 64-bit microseconds.
                QByteArray p(22, '\0');
                putU32(p, 0, bootMs);
                for (int k = 0; k < 9; ++k)
                    putI16(p, 4 + 2 * k, v[k]);
                sendLinkFrame(imu == 1 ? MSG_SCALED_IMU2 : MSG_IMU3_RAW, p);
            }
        }
        {
            QByteArray p(14, '\0');
            putU32(p, 0, bootMs);
            putF32(p, 4, float(1013.25 + wave(0.3, 10)));      // hPa, barometer 1
            putF32(p, 8, float(1013.10 + wave(0.3, 11, 1)));   // barometer 2
            putI16(p, 12, int16_t(2650 + wave(20, 30)));       // centidegrees C
            sendLinkFrame(MSG_SCALED_PRESSURE, p);
        }
        {
            QByteArray p(30, '\0');
            putU32(p, 0, uint32_t(usec));
            putU32(p, 4, uint32_t(usec >> 32));
            putI32(p, 8, int32_t(301234567 + wave(50, 20)));
            putI32(p, 12, int32_t(1201234567 + wave(50, 25)));
            putI32(p, 16, 35000);
            putU16(p, 20, uint16_t(120 + wave(30, 9)));  // eph, cm
            putU16(p, 22, 180);
            putU16(p, 24, 0);
            putU16(p, 26, 0);
            p[28] = char(3);  // 3D fix
            p[29] = char(14);
            sendLinkFrame(MSG_GPS_RAW_INT, p);
        }
        const uint8_t fixes[3] = {3, 3, 5}; // GPS2, GPS3, RTK
        const uint8_t ids[3] = {MSG_GPS2_RAW, MSG_GPS3_RAW, MSG_RTK_GPS_RAW};
        for (int g = 0; g < 3; ++g) {
            QByteArray p(35, '\0');
            putU32(p, 0, uint32_t(usec));
            putU32(p, 4, uint32_t(usec >> 32));
            putI32(p, 8, int32_t(301234500 + wave(50, 21, g)));
            putI32(p, 12, int32_t(1201234500 + wave(50, 26, g)));
            putI32(p, 16, 35200);
            putU32(p, 20, 0);
            // The RTK receiver (g == 2) reports a value of about 2 ±1, while the other two report
            // 140 ±30.
            putU16(p, 24, uint16_t((g == 2 ? 2 : 140) + wave(g == 2 ? 1 : 30, 8 + g)));
            putU16(p, 26, 200);
            p[32] = char(fixes[g]);
            p[33] = char(12 + g);
            sendLinkFrame(ids[g], p);
        }
    } else if (id == 2) {
        {
            QByteArray p(31, '\0');
            putU32(p, 0, 0x0020FC2F);
            putU32(p, 4, 0x0020FC2F);
            putU32(p, 8, 0x0020FC2F);
            putU16(p, 12, 350);
            float calibration;
            {
                QMutexLocker l(&m_s->mutex);
                calibration = m_s->voltageCalibration;
            }
            // A slowly draining pack, read through the voltage calibration.
            const double mv = (49800 - (now() / 1000 % 600) * 2 + wave(150, 7)) * calibration;
            putU16(p, 14, uint16_t(qBound(0.0, mv, 65535.0)));  // mV
            putI16(p, 16, int16_t(1200 + wave(300, 5)));    // cA
            putU16(p, 18, 1);                               // radio status: 1 = receiver link up
            // The level falls 1 % every 2 s from 100 to 0 and then returns to 100. For example, at
            // now() = 10000 ms it is 95.
            const int level = 100 - int((now() / 2000) % 101); // liquid, %
            p[30] = char(int8_t(level));
            sendLinkFrame(MSG_SYS_STATUS, p);
        }
        {
            QByteArray p(6, '\0');
            for (int k = 0; k < 6; ++k)
                p[k] = char(1);
            sendLinkFrame(MSG_FC_STAS, p);
        }
        {
            // imu1..3, baro1..2, gps1..3, rtk, com1..3
            const uint8_t rtk = ((now() / 5000) % 2) ? 5 : 4;
            const uint8_t codes[12] = {1, 1, 1, 1, 1, 4, 4, 3, rtk, 1, 1, 1};
            QByteArray p(12, '\0');
            for (int k = 0; k < 12; ++k)
                p[k] = char(codes[k]);
            sendLinkFrame(MSG_FC_SENSOR_STATUS, p);
        }
    } else if (id == 3) {
        QByteArray p(42, '\0');
        putU32(p, 0, bootMs);
        // The third stick moves around 1500 ±400, covering 1100 to 1900.
        const uint16_t sticks[4] = {uint16_t(1500 + wave(300, 6)), uint16_t(1500 + wave(300, 7)),
                                    uint16_t(1100 + 400 + wave(400, 9)),
                                    uint16_t(1500 + wave(300, 8))};
        // Channels 13 to 16 (c 12 to 15) stay at 1500, and the last two are 0.
        for (int c = 0; c < 18; ++c) {
            uint16_t v = 1500;
            if (c < 4)
                v = sticks[c];
            else if (c == 4)
                v = ((now() / 4000) % 3 == 0) ? 1100 : ((now() / 4000) % 3 == 1 ? 1500 : 1900);
            else if (c == 5) // CH6, a two-position switch
                v = ((now() / 5000) % 2) ? 1900 : 1100;
            else if (c == 6) // CH7, three positions
                v = 1100 + 400 * int((now() / 3000) % 3);
            else if (c == 7) // CH8, a switch
                v = ((now() / 7000) % 2) ? 1900 : 1100;
            else if (c == 8) // CH9, a knob turned to and fro
                v = uint16_t(1500 + wave(400, 10));
            else if (c < 12) // CH10 to CH12, resting with a little noise
                v = uint16_t(1500 + wave(6, 3, c));
            else if (c >= 16)
                v = 0;
            putU16(p, 4 + 2 * c, v);
        }
        p[40] = char(16);
        p[41] = char(200);
        sendLinkFrame(MSG_RC_CHANNELS, p);
    } else if (id == 13) {
        {
            QByteArray p(8, '\0');
            putF32(p, 0, float(2.5 + wave(0.4, 6)));
            // Reads 0 during one 9-s period in every five.
            putF32(p, 4, ((now() / 9000) % 5) ? 1.0f : 0.0f); // voltage: 0 while it drops out
            sendLinkFrame(MSG_RANGEFINDER, p);
        }
        {
            QByteArray p(5, '\0');
            putF32(p, 0, float(8.0 + wave(1.5, 9)));
            p[4] = char(1);
            sendLinkFrame(MSG_UNVOID_RADAR, p);
        }
        {
            QByteArray p(5, '\0');
            putF32(p, 0, float(12.0 + wave(2.0, 11)));
            p[4] = char(((now() / 8000) % 4) ? 1 : 0); // loses sight now and then
            sendLinkFrame(MSG_VISION_RADAR, p);
        }
    } else if (id == 14) {
        {
            QByteArray p(28, '\0');
            putU32(p, 0, 10203);
            p[4] = char(1);
            p.replace(5, 20, fixedField("89860012345678901234", 20));
            p[25] = char(1);
            p[26] = char(1);
            p[27] = char(21 + int(wave(9, 20))); // signal value, 12 to 30
            sendLinkFrame(MSG_NIMCELL_STATUS, p);
        }
        {
            QByteArray p(17, '\0');
            putU16(p, 0, 1);
            // Reads 0 during one 6-s period in every four.
            p[2] = char(((now() / 6000) % 4) ? 1 : 0);
            p[3] = char(1);
            p.replace(4, 13, fixedField("ZR1234567890A", 13));
            sendLinkFrame(MSG_ZELRTK_STATUS, p);
        }
        // The serial number goes out on every tick of this stream.
        sendSerialNumber();
    }
}

void SimEngine::sendStatusText(const QString& text, uint8_t severity)
{
    bool varied;
    {
        QMutexLocker l(&m_s->mutex);
        if (m_s->inBootloader)
            return;
        // Recorded only when the text is actually sent, which means not while in the bootloader.
        m_s->lastStatusText = text;
        varied = m_s->variedUnread;
    }
    const QByteArray bytes = text.toLatin1().left(50);
    QByteArray p(51, '\0');
    // Noise starts after the terminating 0 at 1 + length. It requires a length below 49, so at
    // least one noise byte fits in the 51-byte payload. Otherwise the rest of the payload stays 0.
    if (varied && bytes.size() < 49)
        fillNoise(p, 2 + bytes.size(), uint32_t(bytes.size()) * 31u + severity); // after the 0
    p[0] = char(severity);
    p.replace(1, bytes.size(), bytes);
    sendLinkFrame(MSG_STATUSTEXT, p);
}
