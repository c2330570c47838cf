#pragma once
// Advanced settings, tab 1: battery and power-module failsafes, return.

#include <QPalette>
#include <QWidget>

namespace Ui {
class Adv_protect;
}

class Adv_protect : public QWidget {
    Q_OBJECT
public:
    explicit Adv_protect(QWidget* parent = nullptr);
    ~Adv_protect() override;

    void displayFristVlot(float volts);
    void displaySecondVlot(float volts);
    void displayCurrentVlot(float volts);
    void displayProtectAction(int code);
    void displayPmuAction(int code);
    void displayRtlAlt(int centimetres);
    void displayLandSpeed(float centimetresPerSecond);
    void displayReturnChannel(int index);
    void displayReturnChannelValue(int value);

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
    void signal_setPmuAction(int code);
    void signal_setRcConfig(int action, int index);
    void signal_rcMonitorShow();

private slots:
    void on_pushButton_monitor_clicked();

private:
    QPalette m_normalPalette;
    float m_fristVlot = 0.0f;
    float m_secondVlot = 0.0f;
};
