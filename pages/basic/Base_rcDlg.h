#pragma once
// Radio page: receiver type, flight modes, radio-loss action, throttle dead
// zone, continue-on-loss option, live sticks and the stick calibration.

#include <QWidget>

namespace Ui { class Base_rcDlg; }
class QTimer;
class CodeComboBox;
class NumericEntry;
class RadioCodeGroup;

class Base_rcDlg : public QWidget {
    Q_OBJECT
public:
    explicit Base_rcDlg(QWidget* parent = nullptr);
    ~Base_rcDlg() override;

    // Stick calibration state, read and fed by the telemetry fan-out:
    // step 0 idle, 1 collecting the extremes, 2 centring.
    int m_rcCheckStep = 0;
    int m_rcMax[4];
    int m_rcMin[4];
    int m_rcTrim[4];
    QTimer* m_rcCheckTimer;

    // Applies one sample of channels 1..4 to the calibration arrays while a
    // calibration runs (step 1 or 2). Returns false, changing nothing, when
    // no calibration runs.
    bool addCalibrationSample(int ch1, int ch2, int ch3, int ch4);

    // Ends a calibration in progress without writing anything: step 0, timer
    // stopped, button and prompt back to idle. Called on link loss and when a
    // new link is made, so extremes of one link never reach another.
    void cancelStickCalibration();

    // Parameter displays (called by the parameter router).
    void displayRcType(int value);
    void displayRcProtectType(int value);
    void displayFlyMode1(int value);
    void displayFlyMode2(int value);
    void displayFlyMode3(int value);
    void displayThrDz(int value);
    void displayUncontrolAction(int value);

    // Telemetry displays (called by the telemetry fan-out).
    void displayRc1to4Value(int ch1, int ch2, int ch3, int ch4);
    void displayRc5Value(int ch5);
    void displayFailsafeActive();
    void displayFailsafeInactive();

signals:
    void signal_setRcType(int value);
    void signal_setRcProtectType(int value);
    void signal_flyMode1(int value);
    void signal_flyMode2(int value);
    void signal_flyMode3(int value);
    void signal_setThrDz(int value);
    void signal_rcCheckSuccess();
    void signal_rcCheckInit();
    void signal_motorDisable();
    void signal_setUncontrolAction(int value);

public slots:
    // The user's choice of a combo item (activated); a display never sends.
    void setRcType(int index);
    void setFlyMode1(int index);
    void setFlyMode2(int index);
    void setFlyMode3(int index);
    void setThrDz();
    void onclicBtnRcCheck();

private:
    void init();
    void initComboBoxes();
    void connectSignals();
    void resetCalibrationArrays();

    Ui::Base_rcDlg* ui;
    NumericEntry* m_thrDz;
    CodeComboBox* m_rcType;
    CodeComboBox* m_flyMode[3]; // switch positions 1 to 3
    RadioCodeGroup* m_protectType;
    RadioCodeGroup* m_uncontrolAction;
};
