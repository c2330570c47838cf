/*
 * Power-page widget whose display methods take controller values and whose signals carry the
 * user's edits and motor-test clicks. The set slots are wired to the gain edits' editing-finished
 * signal. frameBigPic takes a frame name, swaps the big picture and leaves one test button visible
 * for each motor of that frame. The motor-button methods only change visibility and send nothing.
 */
#pragma once
// Power page: basic gains, motor idle speed and the motor test on a picture of
// the chosen airframe.

#include <QWidget>

namespace Ui { class Base_motorDlg; }
class QPushButton;
class NumericEntry;
class RadioCodeGroup;

class Base_motorDlg : public QWidget {
    Q_OBJECT
public:
    explicit Base_motorDlg(QWidget* parent = nullptr);
    ~Base_motorDlg() override;

    // Parameter displays (called by the parameter router).
    void displayMotorSpinArmed(int value);
    void displayBaseRollCorr(int value);
    void displayBaseRollDamp(int value);
    void displayBasePitchCorr(int value);
    void displayBasePitchDamp(int value);
    void displayBaseYaw(int value);
    void displaySpeedGainV(int value);

    // Motor-button visibility for the frame picture.
    void hideAllMotorButtons();
    void showMotorButtons4();
    void showMotorButtons6();
    void showMotorButtons8();

signals:
    void signal_setMotorSpinArmed(int value);
    void signal_motorTest(int motor);
    void signal_baseRollCorr(int value);
    void signal_baseRollDamp(int value);
    void signal_basePitchCorr(int value);
    void signal_basePitchDamp(int value);
    void signal_baseYaw(int value);
    void signal_setSpeedGainV(int value);

public slots:
    // frame must match a name in the frame table; any other text leaves no motor button visible.
    void frameBigPic(QString frame);
    void setBaseRollCorr();
    void setBaseRollDamp();
    void setBasePitchCorr();
    void setBasePitchDamp();
    void setBaseYaw();
    void setSpeedGainV();

private:
    void initPalettes();
    void connectEdits();
    void showMotorButtons(int count);
    // motor is 1-based, in 1..8.
    QPushButton* motorButton(int motor) const;

    Ui::Base_motorDlg* ui;
    RadioCodeGroup* m_idleSpeed;
    NumericEntry* m_rollCorr;
    NumericEntry* m_rollDamp;
    NumericEntry* m_pitchCorr;
    NumericEntry* m_pitchDamp;
    NumericEntry* m_yaw;
    NumericEntry* m_speedGain;
};
