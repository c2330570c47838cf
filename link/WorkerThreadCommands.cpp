// Commands, telemetry stream requests and the link's own requests.

#include "WorkerThread.h"

namespace lp = LinkProtocol;

namespace {
constexpr int kStream1ExtraPauseMs = 5;
constexpr int kDroneInfoRequestPauseMs = 5;
constexpr int kDroneInfoSetPauseMs = 50;
constexpr int kDroneInfoFieldSize = 32;
constexpr int kDroneInfoSetPayload = 160;
} // namespace

void WorkerThread::sendCommandLong(uint16_t command, uint8_t confirmation, float p1, float p2,
                                   float p3, float p4, float p5, float p6, float p7,
                                   uint8_t targetComponent)
{
    // The 33 bytes hold the seven float parameters at offsets 0 to 24 and the command at 28. They
    // are followed by target system 1, the target component and the confirmation byte.
    QByteArray payload(33, '\0');
    const float params[7] = {p1, p2, p3, p4, p5, p6, p7};
    for (int i = 0; i < 7; ++i)
        lp::putF32(payload, 4 * i, params[i]);
    lp::putU16(payload, 28, command);
    payload[30] = 1;
    payload[31] = static_cast<char>(targetComponent);
    payload[32] = static_cast<char>(confirmation);
    // Like every request in this file, it is sent as system 1, component 1.
    sendPayload(lp::MSG_COMMAND_LONG, 1, 1, payload);
}

// Reuses the preflight-calibration command with only the sixth parameter set, to 4.
// setCalibrationVlot and sendSetFcBaud send the same command and differ only in which parameters
// carry values.
void WorkerThread::setMotorDisable() { sendCommandLong(lp::CMD_PREFLIGHT_CALIBRATION, 0, 0, 0, 0, 0, 0, 4, 0, 1); }

void WorkerThread::setMotorTest(int value)
{
    // The motor number from value goes in the first parameter; the next three are fixed at 1, 1200
    // and 50.
    sendCommandLong(lp::CMD_DO_MOTOR_TEST, 0, static_cast<float>(value), 1, 1200, 50, 0, 0, 0, 1);
}

void WorkerThread::setCalibrationVlot(float value)
{
    sendCommandLong(lp::CMD_PREFLIGHT_CALIBRATION, 0, 0, 0, 0, 0, 0, 3, value, 1);
}

void WorkerThread::sendSetFcBaud(float port, float baud)
{
    // The first parameter 2 selects this use of the command, with port and baud in the second and
    // third. resetBaudrate, requestLogIndex and finishLogDownload send it for ports 0 and 2.
    sendCommandLong(lp::CMD_PREFLIGHT_CALIBRATION, 0, 2, port, baud, 0, 0, 0, 0, 1);
}

void WorkerThread::sendStreamRequest(uint8_t streamId, uint16_t rate)
{
    // Rate at 0, target system 1 and component 0, stream id at 4. The last byte is 1 for any
    // nonzero rate, so a rate of 0 stops the stream.
    QByteArray payload(6, '\0');
    lp::putU16(payload, 0, rate);
    payload[2] = 1;
    payload[3] = 0;
    payload[4] = static_cast<char>(streamId);
    payload[5] = rate != 0 ? 1 : 0;
    sendPayload(lp::MSG_REQUEST_DATA_STREAM, 1, 1, payload);
}

void WorkerThread::requestRawSensorsStream(uint16_t rate)
{
    // Only stream 1 adds this pause, on top of the 20 ms every frame already takes in writeFrame.
    sendStreamRequest(1, rate);
    pause(kStream1ExtraPauseMs);
}

void WorkerThread::requestExtendedStatusStream(uint16_t rate) { sendStreamRequest(2, rate); }
void WorkerThread::requestRcChannelsStream(uint16_t rate) { sendStreamRequest(3, rate); }
void WorkerThread::requestStream13(uint16_t rate) { sendStreamRequest(13, rate); }
void WorkerThread::requestStream14(uint16_t rate) { sendStreamRequest(14, rate); }

void WorkerThread::requestAllStreams()
{
    // These rates are asked at port open, after each stream timer tick, after a baud reset and
    // after a log download.
    requestRawSensorsStream(5);
    requestExtendedStatusStream(2);
    requestRcChannelsStream(2);
    requestStream13(1);
    requestStream14(2);
}

void WorkerThread::stopAllStreams()
{
    // requestLogIndex calls this before switching both ends to the log rate.
    requestRawSensorsStream(0);
    requestExtendedStatusStream(0);
    requestRcChannelsStream(0);
    requestStream13(0);
    requestStream14(0);
}

void WorkerThread::sendMessage211()
{
    sendPayload(lp::MSG_CUSTOM_211, 1, 1, QByteArray(1, '\x01'));
}

void WorkerThread::requestDroneInformation()
{
    QByteArray payload(2, '\0');
    payload[0] = 1;
    sendPayload(lp::MSG_DRONE_INFO_REQUEST, 1, 1, payload);
    pause(kDroneInfoRequestPauseMs);
}

void WorkerThread::setDroneInformation(QByteArray man, QByteArray model, QByteArray number)
{
    // Every byte of the payload has a value: the three fields, zero-padded,
    // and zeros in the part the controller does not use.
    QByteArray payload(kDroneInfoSetPayload, '\0');
    const QByteArray* fields[3] = {&man, &model, &number};
    for (int i = 0; i < 3; ++i) {
        const QByteArray& field = *fields[i];
        // Fields longer than 32 bytes are cut to 32, and shorter ones leave zeros after them. For
        // example, a 5-byte model fills bytes 32 to 36, and bytes 37 to 63 stay 0.
        const int n = qMin(field.size(), kDroneInfoFieldSize);
        for (int k = 0; k < n; ++k)
            payload[i * kDroneInfoFieldSize + k] = field[k];
    }
    sendPayload(lp::MSG_DRONE_INFO_SET, 1, 1, payload);
    pause(kDroneInfoSetPauseMs);
    // The read-back is sent after the 50 ms pause; its answer arrives as MSG_DRONE_INFO and is
    // emitted as signal_getDroneInformation.
    requestDroneInformation();
}
