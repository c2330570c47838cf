#pragma once
// Sensors page: live IMU, compass, GNSS, RTK and barometer values, the health
// of twelve sensors, and the level and compass calibrations.

#include <QList>
#include <QPalette>
#include <QWidget>
#include <cstdint>

namespace Ui { class Base_sensorDlg; }
class QLabel;
class QTimer;

class Base_sensorDlg : public QWidget {
    Q_OBJECT
public:
    explicit Base_sensorDlg(QWidget* parent = nullptr);
    ~Base_sensorDlg() override;

    // Telemetry displays (called by the telemetry fan-out).
    void displayImu1Data(int xacc, int yacc, int zacc, int xgyro, int ygyro, int zgyro, int xmag,
                         int ymag, int zmag);
    void displayImu2Data(int xacc, int yacc, int zacc, int xgyro, int ygyro, int zgyro, int xmag,
                         int ymag, int zmag);
    void displayImu3Data(int xacc, int yacc, int zacc, int xgyro, int ygyro, int zgyro, int xmag,
                         int ymag, int zmag);
    void displayGps1data(int fix, int eph);
    void displayGps2data(int fix, int eph);
    void displayGps3data(int fix, int eph);
    void displayRtkInfo(uint8_t fix);
    void displayPressureValue(float first, float second);
    void displayFcSta(uint8_t imu1, uint8_t imu2, uint8_t imu3, uint8_t com1, uint8_t com2,
                      uint8_t com3, uint8_t gps1, uint8_t gps2, uint8_t gps3, uint8_t baro1,
                      uint8_t baro2, uint8_t rtk);
    // A status text of severity 3: calibration progress by keyword.
    void displayFcStatus(QString text);

    // Milliseconds until the compass button is enabled again (tests shorten it).
    static constexpr int kCompassButtonHoldMs = 20000;
    void setCompassButtonHoldMs(int ms);

signals:
    void signal_setImuChecked();
    void signal_setCompassChecked();

public slots:
    void on_pushButton_imu_clicked();
    void onTimeImuChecked();
    void onTimeCompassBtnEnable();
    void on_pushButton_compass_simple_clicked();

private:
    void initTimers();
    void connectTimers();
    QList<QLabel*> healthLabels() const;
    struct ImuLabels;
    void showImu(const ImuLabels& labels, const int (&v)[9]);
    void showGps(QLabel* fixLabel, QLabel* accuracyLabel, int fix, int eph);

    Ui::Base_sensorDlg* ui;
    QTimer* m_imuTimer;
    QTimer* m_compassTimer;
    QPalette m_errorPalette;
    QPalette m_normalPalette;
    int m_imuCountdown = 2;
    int m_compassHoldMs = kCompassButtonHoldMs;
};
