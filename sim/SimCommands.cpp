// Received frames dispatched, commands and calibrations, identity replies.
#include "SimEngine.h"

// Dispatches one accepted frame by message id, reading each field at a fixed payload offset; ids
// not listed here are ignored.
void SimEngine::handleFrame(const LinkFrame& f)
{
    switch (f.msgId) {
    case MSG_PARAM_REQUEST_READ: {
        const int16_t index = f.i16(0);
        QString name = cString(f, 4, 16);
        // An empty name with a non-negative index is looked up in the read order; an index past
        // the end leaves the name empty, so no reply is sent.
        if (name.isEmpty() && index >= 0) {
            QMutexLocker l(&m_s->mutex);
            if (index < m_s->paramOrder.size())
                name = m_s->paramOrder.at(index);
        }
        {
            QMutexLocker l(&m_s->mutex);
            // remove() succeeds only while the name is still in the set, so a listed name is
            // skipped once and answered on its next request.
            if (m_s->unansweredOnce.remove(name))
                break;
        }
        if (!name.isEmpty())
            sendParamValue(name);
        break;
    }
    case MSG_PARAM_SET: {
        const QString name = cString(f, 6, 16);
        if (name.isEmpty())
            break;
        {
            QMutexLocker l(&m_s->mutex);
            // A new name is appended to the read order so that index requests stay in step with
            // the table; an existing name keeps its position.
            if (!m_s->params.contains(name))
                m_s->paramOrder.append(name);
            m_s->params.insert(name, f.f32(0));
            m_s->paramTypes.insert(name, f.u8(22));
        }
        // The stored value is echoed back as the confirmation of the set.
        sendParamValue(name);
        break;
    }
    case MSG_REQUEST_DATA_STREAM: {
        const int rate = f.u16(0);
        const int id = f.u8(4);
        // Either a zero start flag or a zero rate stops the stream.
        const bool on = f.u8(5) != 0 && rate > 0;
        // Id 0 applies the same rate to every id in kStreamIds.
        if (id == 0) { // all streams
            for (int s : kStreamIds)
                setStream(s, on ? rate : 0);
        } else {
            setStream(id, on ? rate : 0);
        }
        break;
    }
    case MSG_COMMAND_LONG:
        handleCommand(f);
        break;
    case MSG_DRONE_INFO_SET: {
        QMutexLocker l(&m_s->mutex);
        m_s->droneManufacturer = f.bytes(0, 32);
        m_s->droneModel = f.bytes(32, 32);
        m_s->droneNumber = f.bytes(64, 32);
        break;
    }
    case MSG_DRONE_INFO_REQUEST:
        sendDroneInfo();
        break;
    case MSG_CUSTOM_211:
        sendSerialNumber();
        break;
    case MSG_LOG_REQUEST_LIST:
        sendLogList();
        break;
    case MSG_LOG_REQUEST_DATA:
        // Arguments are the log id (offset 8), the start offset (offset 0) and the count (offset
        // 4).
        startLogTransfer(f.u16(8), f.u32(0), f.u32(4));
        break;
    case MSG_LOG_REQUEST_END:
        stopLogTransfer();
        break;
    default:
        break;
    }
}

// Reads seven float parameters from offsets 0 to 24 and the command id from offset 28; within the
// calibration command, the first matching test below wins.
void SimEngine::handleCommand(const LinkFrame& f)
{
    float p[7];
    for (int i = 0; i < 7; ++i)
        p[i] = f.f32(4 * i);
    const uint16_t command = f.u16(28);

    if (command == CMD_PREFLIGHT_CALIBRATION) { // preflight calibration and the controller's own uses
        if (p[0] == 2.0f) {
            // Serial port rate; ports 0 and 2 are one UART here.
            const int baud = int(std::lround(p[2]));
            if (baud > 0) {
                m_pendingBaud = baud;
                // Restarting the timer on every rate command makes the last rate win: commands at
                // 0 and 20 ms switch the UART at 70 ms.
                m_baudTimer->start(kBaudSwitchDelayMs);
            }
            return;
        }
        if (p[5] == 3.0f) {
            // Voltage calibration: the measured voltage becomes the reading.
            const double raw = (49800 - (now() / 1000 % 600) * 2) / 1000.0;
            // Measured values outside (0, 100) leave the factor unchanged.
            if (p[6] > 0.0f && p[6] < 100.0f) {
                QMutexLocker l(&m_s->mutex);
                m_s->voltageCalibration = float(p[6] / raw);
            }
            return;
        }
        if (p[5] == 4.0f)
            return; // motor lock: recorded only
        if (p[4] == 1.0f) {
            FcSimulator::CalOutcome o;
            {
                QMutexLocker l(&m_s->mutex);
                o = m_s->calOutcome;
            }
            // The Silent outcome schedules no text at all, so the calibration never finishes.
            if (o == FcSimulator::CalOutcome::Success)
                runCalibration({"Place vehicle level and keep it still", "accel-done"});
            else if (o == FcSimulator::CalOutcome::Failure)
                runCalibration({"Place vehicle level and keep it still", "Calibration FAILED"});
            return;
        }
        if (p[1] == 1.0f) {
            FcSimulator::CalOutcome o;
            {
                QMutexLocker l(&m_s->mutex);
                o = m_s->calOutcome;
            }
            if (o == FcSimulator::CalOutcome::Success)
                runCalibration({"compass-doing-xy", "compass-doing-z", "compass-done-good"});
            else if (o == FcSimulator::CalOutcome::Failure)
                runCalibration({"compass-doing-xy", "compass-doing-z", "compass-done-bad"});
            return;
        }
        return;
    }
    if (command == CMD_PREFLIGHT_REBOOT_SHUTDOWN && p[0] == 1.0f) {
        reboot();
        return;
    }
    if (command == CMD_PREFLIGHT_REBOOT_SHUTDOWN && p[0] == FcConstants::kBootloaderRebootParam) {
        handleBootloaderRequest(f);
        return;
    }
    // 209 motor test and anything else: recorded only.
}

// Text i is sent after step * (i + 1) ms: with the default 300 ms and three texts, at 300, 600 and
// 900 ms. Each timer has this engine as its context, so it does not fire once the engine is gone.
void SimEngine::runCalibration(const QStringList& texts)
{
    int step;
    {
        QMutexLocker l(&m_s->mutex);
        step = m_s->calStepMs;
    }
    for (int i = 0; i < texts.size(); ++i) {
        const QString t = texts.at(i);
        QTimer::singleShot(step * (i + 1), this, [this, t] { sendStatusText(t, 3); });
    }
}

void SimEngine::reboot()
{
    {
        QMutexLocker l(&m_s->mutex);
        // A restart with the factory-restore flag set brings the defaults back.
        if (m_s->params.value("SYSID_SW_MREV") == 1.0f)
            m_s->resetParams();
        m_s->controllerBaud = FcConstants::kLinkBaud;
    }
    m_baudTimer->stop();
    // Every stream is stopped, so the tool has to request its streams again after the restart.
    for (int id : kStreamIds)
        setStream(id, 0);
    m_logTimer->stop();
    m_logActive = false;
    // The next 1500 ms are marked as the boot time.
    m_quietUntil = now() + 1500; // booting
}

void SimEngine::sendDroneInfo()
{
    // Three 32-byte fields, each cut or zero-padded to size; the rest of the 160 bytes stays zero.
    QByteArray p(160, '\0');
    {
        QMutexLocker l(&m_s->mutex);
        p.replace(0, 32, fixedField(m_s->droneManufacturer, 32));
        p.replace(32, 32, fixedField(m_s->droneModel, 32));
        p.replace(64, 32, fixedField(m_s->droneNumber, 32));
    }
    sendLinkFrame(MSG_DRONE_INFO, p);
}

void SimEngine::sendSerialNumber()
{
    // The reply is always the same 12 bytes and does not depend on any shared state.
    QByteArray p(12, '\0');
    putU32(p, 0, 0x00340021u);
    putU32(p, 4, 0x3438510Bu);
    putU32(p, 8, 0x33393735u);
    sendLinkFrame(MSG_FC_SERIAL_NUMBER, p);
}
