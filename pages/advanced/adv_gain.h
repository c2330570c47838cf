/*
 * Declares the gains page: a display method for each value coming in, a signal for each value
 * going out, and private slots bound to the edits. The Gain enum indexes the m_gains array, and
 * GainCount sizes it.
 */
#pragma once
// Advanced settings, tab 0: control gains and flight-feel mode.

#include <QPalette>
#include <QWidget>

namespace Ui {
class adv_gain;
}
class NumericEntry;
class RadioCodeGroup;

class adv_gain : public QWidget {
    Q_OBJECT
public:
    explicit adv_gain(QWidget* parent = nullptr);
    ~adv_gain() override;

    void displayCRoll(int value);
    void displayCYaw(int value);
    void displayCVertical(int value);
    void displaySpeedGainH(int value);
    void displaySpeedGainZ(int value);
    void displayAirlineGain(int value);
    void displaySensitiveGain(int value);
    void displayBrakeRateValue(int value);
    void displayFlyGain(int value);
    void displaySca(int value);
    void displayDriven(int value);
    void displayPerformance(int value);
    void displayModel(int code);

    Ui::adv_gain* ui;

signals:
    void signal_cRoll(int value);
    void signal_cYaw(int value);
    void signal_cVertical(int value);
    void signal_setFlyGain(int value);
    void signal_setAirlineGain(int value);
    void signal_setSca(int value);
    void signal_setDriven(int value);
    void signal_brakeRateValue(int value);
    void signal_setSpeedGainH(int value);
    void signal_setSpeedGainV(int value);
    void signal_setSensitiveGain(int value);
    void signal_setModel(int value);
    void signal_setPerformance(int value);

private slots:
    void setCRoll();
    void setCYaw();
    void setCVertical();
    void setAirlineGain();
    void setFlyGain();
    void setBrakeRateValue();
    void setSca();
    void setDriven();
    void setSpeedGainH();
    void setSpeedGainV();
    void setSensitiveGain();
    void on_horizontalSlider_sliderReleased();

private:
    // GainCount must stay last, since it is the array length; the other enumerators serve only as
    // indexes.
    enum Gain { Roll, Yaw, Vertical, Airline, Brake, Fly, Driven, Sca, SpeedH, SpeedZ, Sensitive, GainCount };
    void initStyle();
    void initConnect();
    void displayGain(Gain gain, int value);
    // The signal parameter accepts any int-taking signal of this class, such as
    // &adv_gain::signal_cRoll.
    void takeGain(Gain gain, void (adv_gain::*signal)(int));

    // All slots start as nullptr and are filled in the constructor's loop.
    NumericEntry* m_gains[GainCount] = {};
    RadioCodeGroup* m_model = nullptr;
};
