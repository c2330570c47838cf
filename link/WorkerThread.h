#pragma once
// The flight-controller link worker: lives in a thread of its own, owns the
// serial port, the scrambler, the receive parser and the link timers.

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstdint>

#include "LinkProtocol.h"

class QTimer;
class SerialPort;
class LinkScrambler;
class WorkerLogState;

class WorkerThread : public QObject {
    Q_OBJECT
public:
    explicit WorkerThread(QObject* parent = nullptr);
    ~WorkerThread() override;

    // Makes a worker in a new thread, wires the thread and starts it; the
    // thread's start opens the port. Called from the GUI thread.
    static WorkerThread* create();

    // Parameter writes and reads.
    void sendParam(uint8_t component, const QString& name, const QVariant& value);
    void requestParam(uint8_t component, const QString& name);
    void requestAllParams();
    // The names of the read sweep, in order.
    static const QStringList& paramReadSweep();

    // Commands, streams and custom requests.
    void sendCommandLong(uint16_t command, uint8_t confirmation, float p1, float p2, float p3,
                         float p4, float p5, float p6, float p7, uint8_t targetComponent);
    void sendSetFcBaud(float port, float baud);
    void requestRawSensorsStream(uint16_t rate);
    void requestExtendedStatusStream(uint16_t rate);
    void requestRcChannelsStream(uint16_t rate);
    void requestStream13(uint16_t rate);
    void requestStream14(uint16_t rate);
    void requestAllStreams();
    void stopAllStreams();
    void sendMessage211();
    void requestDroneInformation();

    // Framing: scrambles the frame in place, writes it, pauses 20 ms.
    void writeFrame(uint8_t* frame, int length);
    // Decoder of accepted frames.
    void handleMessage(const LinkProtocol::LinkFrame& frame);

    // Longest wait of a compass calibration without a closing status text;
    // after it the link watchdog runs again.
    static constexpr int kCompassCalibrationBoundMs = 20000;
    // The bound in use (tests shorten it); defaults to kCompassCalibrationBoundMs.
    static int compassCalibrationBoundMs();
    static void setCompassCalibrationBoundMs(int ms);

signals:
    void signal_connectIsSuccess(bool ok);
    void signal_loseLink();
    void deleteObjAndNewNext();
    void setParam(QString name, QVariant value);
    void signal_sendSyType(int autopilot);
    void signal_sendMavRawImuValue(int xacc, int yacc, int zacc, int xgyro, int ygyro, int zgyro,
                                   int xmag, int ymag, int zmag);
    void signal_sendMavRawImu2Value(int xacc, int yacc, int zacc, int xgyro, int ygyro, int zgyro,
                                    int xmag, int ymag, int zmag);
    void signal_sendMavRawImu3Value(int xacc, int yacc, int zacc, int xgyro, int ygyro, int zgyro,
                                    int xmag, int ymag, int zmag);
    void signal_sendGps1Data(int fix, int eph);
    void signal_sendGps2Data(int fix, int eph);
    void signal_sendGps3Data(int fix, int eph);
    void signal_sendMavPressureValue(float first, float second);
    void signal_sendMavRcChValue(int ch1, int ch2, int ch3, int ch4, int ch5, int ch6, int ch7,
                                 int ch8);
    void signal_sendMavRc2ChValue(int ch9, int ch10, int ch11, int ch12, int ch13, int ch14,
                                  int ch15, int ch16);
    void signal_fcStatus(QString stas, int severity);
    void signal_raderDistance(float value, float sta);
    void signal_rtkInfo(uint8_t fix);
    void signal_sendFcStatus(uint8_t imu1, uint8_t imu2, uint8_t imu3, uint8_t com1, uint8_t com2,
                             uint8_t com3, uint8_t gps1, uint8_t gps2, uint8_t gps3, uint8_t baro1,
                             uint8_t baro2, uint8_t rtk);
    void signal_systemStatus(float vlot, int liquidValue, int rcStas);
    void signal_systemStatus2(int rcStas, int imuStas, int gpsStas, int compassStas,
                              int airPressStas, int vlotStas);
    void signal_fcSerialNumber(int ser1, int ser2, int ser3);
    void signal_logInfoList(uint16_t number, uint16_t id, uint32_t size, uint32_t time);
    void signal_logProgress(int percent);
    void signal_logDownLoadFinish(QByteArray log);
    // A list request or a download that ended without its result; the
    // reason is one of FcConstants::LogFailure. Both ends are back at the
    // link rate, streams and watchdog running, when it is emitted.
    void signal_logFailed(int reason);
    void signal_rcConfigRepeat(int actionValue, int previousIndex);
    void signal_getUnvoidRadar(int sta, float dis);
    void signal_getVisionRadar(int sta, float dis);
    void signal_getDroneInformation(QByteArray manufacturer, QByteArray model, QByteArray number);
    void signal_upgradeProgressChanged(int percent);
    void signal_upgradeResult(bool ok);
    void signal_fileError();
    void signal_nimcellData(uint32_t version, uint8_t connected, QByteArray id, uint8_t sim_atived,
                            uint8_t internet, uint8_t signal);
    void signal_zelrtkData(uint16_t account_status, uint8_t connected, uint8_t account_set,
                           QByteArray id);

public slots:
    // Port, timers, baud.
    void requestAllStreamDataSlot();
    void loseLink();
    void openSerialConnected();
    void closePort();
    void setRcCheckInit();
    void resetBaudrate();
    void readDate();

    // Commands.
    void setMotorDisable();
    void setMotorTest(int value);
    void setCalibrationVlot(float value);
    void setDroneInformation(QByteArray man, QByteArray model, QByteArray number);

    // Parameter setters.
    void setFrame(int shape, int frame);
    void setImuDir(int value);
    void setGpsDir(int value);
    void setImuXValue(float value);
    void setImuYValue(float value);
    void setImuZValue(float value);
    void setGpsXValue(float value);
    void setGpsYValue(float value);
    void setGpsZValue(float value);
    void setRcType(int value);
    void setRcProtectType(int value);
    void setFlyMode1(int value);
    void setFlyMode2(int value);
    void setFlyMode3(int value);
    void setThrDz(int value);
    void setUncontrolAction(int value);
    void setVelzUpValue(float value);
    void setVelzDownValue(float value);
    void setLoitSpeedValue(float value);
    void setAngelMaxValue(float value);
    void setBaseRollCorr(int value);
    void setBaseRollDamp(int value);
    void setBasePitchCorr(int value);
    void setBasePitchDamp(int value);
    void setBaseYaw(int value);
    void setSpeedGainV(int value);
    void setMotorSpinArmed(int value);
    void setCRoll(int value);
    void setCYaw(int value);
    void setCVertical(int value);
    void setBrakeRateValue(int value);
    void setSca(int value);
    void setDriven(int value);
    void setSpeedGainH(int value);
    void setSpeedGainZ(int value);
    void setAirlineGain(int value);
    void setSensitiveGain(int value);
    void setFlyGain(int value);
    void setPerformance(int value);
    void setModel(int value);
    void setProtectAction(int value);
    void setFristVlot(float value);
    void setSecondVlot(float value);
    void setRtlAlt(float value);
    void setLandSpeed(float value);
    void setPumpTpye(int value);
    void setPmuAction(int value);
    void setLiquidType(int value);
    void setLiquidProtect(int value);
    void setABDistance(float value);
    void setABSpeed(float value);
    void setULineSta(int value);
    void setFenceType(int value);
    void setFenceAlt(float value);
    void setFenceRadius(float value);
    void setFenceAction(int value);
    void setRtkAngel(float value);
    void appCanUnlocker(int value);
    // Channel-function mapping (the decision is RcConfig::decide).
    void setRcConfig(int ActionValue, int index);

    // Stick calibration and combined sequences.
    void setRcMaxMinValue();
    void setRcCalibrationValue(int ch1, int ch2, int ch3, int ch4);
    void setImuChecked();
    void setCompassChecked();
    void setRestore();

    // Firmware upload on the link's port (package check, bootloader entry,
    // both images through the bootloader client).
    void firmwareUpload(QByteArray file, int fctype);

    // Parameter import: one encoded value of the parameter file, decoded and
    // written as a float parameter; a text that is no finite number is not sent.
    void setAllParmToFc(QString pramName, QString value);
    float parmValue(QString value);

    // Flight logs: the list, and the download of one log at the log rate.
    void requestLogInfoList();
    void requestLogIndex(int id, uint32_t size);

public:
    // The return of both ends to the link rate after a download.
    void finishLogDownload();

private:
    void handleLogEntry(const LinkProtocol::LinkFrame& frame);
    void handleLogData(const LinkProtocol::LinkFrame& frame);
    void logSilence();
    void logListSilence();
    void logRecoverTick();
    void logHeartbeat();
    void endLogDownload(int failure);
    void abortLogTransferOnPortLoss();
    WorkerLogState* logState();

    void sendStreamRequest(uint8_t streamId, uint16_t rate);
    void sendPayload(uint8_t msgId, uint8_t sysId, uint8_t compId, const QByteArray& payload);
    void pause(int ms);
    void reportLinkLostIfPortGone();
    void startLinkTimer();
    void stopLinkTimer();

    bool m_heartbeatSeen = false;
    int m_chOpt[7] = {};
    int m_rcMax[4] = {};
    int m_rcMin[4] = {};
    int m_rcTrim[4] = {};
    SerialPort* serialPort = nullptr;
    LinkScrambler* m_scrambler = nullptr;
    bool m_isConnected = false;
    uint32_t m_logSize = 0;
    QByteArray m_logData;
    QTimer* m_streamTimer = nullptr;
    QTimer* m_linkTimer = nullptr;
    QTimer* m_compassBoundTimer = nullptr;
    bool m_lossReported = false;
    // Set while a frame is being written: a readyRead delivered from inside
    // the write is handled after the running slot has returned.
    bool m_writing = false;
    bool m_readQueued = false;
    LinkProtocol::FrameParser m_parser;

    // Read sweep: the names not answered yet, and the bounded second asks.
    void noteParamAnswered(const QString& name);
    void askUnansweredParams();
    void resumeSweepRetry();
    QStringList m_sweepPending;
    int m_sweepRetriesLeft = 0;
    bool m_sweepRetryPostponed = false; // an ask fell while the port ran at another rate
    QTimer* m_sweepRetryTimer = nullptr;

    WorkerLogState* m_log = nullptr; // child of the worker, made on first use
};
