#pragma once
// Status overview: sensor and link states, frame, radio, gains, voltages and
// expansion modules. Shows values only; a press on a value label asks the
// central widget to open the page that edits it.

#include <QPalette>
#include <QWidget>

namespace Ui { class OverviewWidget; }

class OverviewWidget : public QWidget {
    Q_OBJECT
public:
    explicit OverviewWidget(QWidget* parent = nullptr);
    ~OverviewWidget() override;

    // Parameter displays (called by the parameter router).
    void setFrameValue(int value);
    void setShapeValue(int value);
    void displayFrame();
    void displayImuDir(int value);
    void displayGpsDir(int value);
    void displayRcType(int value);
    void displayRcProtectType(int value);
    void displayBaseRollCorr(int value);
    void displayBasePitchCorr(int value);
    void displayBaseYaw(int value);
    void displaySpeedGainV(int value);
    void displayCRoll(int value);
    void displayCYaw(int value);
    void displayCVertical(int value);
    void displayAirlineGain(int value);
    void displayFristVlot(float value);
    void displaySecondVlot(float value);
    void displayProtectAction(int value);
    void displayLiquidType(int value);

    // Telemetry displays (called by the telemetry fan-out).
    void displayCurrentVlot(float value);
    void displayRadarState(float value);
    void displayVisionRadarState(int value);
    void displayNimcellState(int value);
    void displayZelrtkState(int value);

signals:
    void jumpTobaseFrameDlg();
    void jumpTobaseInstallDlg();
    void jumpTobaseRcDlg();
    void jumpTobaseSensorDlg();
    void jumpTobaseMotorDlg();
    void jumpToAdvGainDlg();
    void jumpToAdvProtectDlg();
    void jumpToAdvPumpDlg();
    void jumpToAdvLiquidDlg();
    void jumpToAdvExpandDlg();
    void jumpToAdvExpandDlgRadar(int index);

public slots:
    // Flight-controller status report, straight from the link worker.
    void displayFcStas(int rcStas, int imuStas, int gpsStas, int compassStas, int airPressStas,
                       int vlotStas);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void installEventFilters();
    void initPalettes();

    // Start outside the frame table, so a SHAPE that arrives without a FRAME
    // shows nothing rather than a made-up frame.
    int m_frame = -1;
    int m_shape = -1;
    Ui::OverviewWidget* ui;
    QPalette m_errorPalette;
    QPalette m_normalPalette;
};
