#pragma once
// Advanced settings, tab 1: battery and power-module failsafes, voltage
// calibration, return channel, return altitude and landing speed.

#include <QWidget>

namespace Ui {
class Adv_protect;
}
class ChannelFunctionRow;
class NumericEntry;
class RadioCodeGroup;

class Adv_protect : public QWidget {
    Q_OBJECT
public:
    explicit Adv_protect(QWidget* parent = nullptr);
    ~Adv_protect() override;

    // The channel function this page puts on a channel.
    static constexpr int kReturnCode = 4;

    void displayFristVlot(float volts);
    void displaySecondVlot(float volts);
    void displayCurrentVlot(float volts);
    void displayProtectAction(int code);
    void displayPmuAction(int code);
    void displayRtlAlt(int centimetres);
    void displayLandSpeed(float centimetresPerSecond);
    void displayReturnChannel(int index);
    // A refused choice: the channel that carries the function now, marked.
    void refuseReturnChannel(int index);
    void displayReturnChannelValue(int value);

    // The references of the alarm-voltage order: the last received or
    // accepted value of each level.
    float fristVlot() const { return m_fristVlot; }
    float secondVlot() const { return m_secondVlot; }

    Ui::Adv_protect* ui;

signals:
    void signal_setProtectAction(int code);
    void signal_setFristVlot(float volts);
    void signal_setSecondVlot(float volts);
    void signal_setCalibrationVlot(float volts);
    void signal_setRtlAlt(float metres);
    void signal_setLandSpeed(float metresPerSecond);
    void signal_rcMonitorShow();
    void signal_setRcConfig(int action, int index);
    void signal_setPmuAction(int code);

private slots:
    void setFristVlot();
    void setSecondVlot();
    void setCalibrationVlot();
    void setRtlAlt();
    void setLandSpeed();
    void on_pushButton_monitor_clicked();
    void on_comboBox_return_activated(int index);

private:
    void initStyle();

    float m_fristVlot = 0.0f;
    float m_secondVlot = 0.0f;
    NumericEntry* m_first = nullptr;
    NumericEntry* m_second = nullptr;
    NumericEntry* m_calibration = nullptr;
    NumericEntry* m_rtlAlt = nullptr;
    NumericEntry* m_landSpeed = nullptr;
    RadioCodeGroup* m_protectAction = nullptr;
    RadioCodeGroup* m_pmuAction = nullptr;
    ChannelFunctionRow* m_return = nullptr;
};
