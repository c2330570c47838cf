#pragma once
// Basic-settings container: a row of six tabs over the six basic pages. It
// relays every page signal under a signal of its own, so the central widget
// wires the link worker to this one object.

#include <QWidget>

namespace Ui { class BaseWidget; }
class Base_frameDlg;
class Base_installDlg;
class Base_rcDlg;
class Base_sensorDlg;
class Base_configDlg;
class Base_motorDlg;
class TabRow;

class BaseWidget : public QWidget {
    Q_OBJECT
public:
    explicit BaseWidget(QWidget* parent = nullptr);
    ~BaseWidget() override;

    Base_frameDlg* m_frameDlg;
    Base_installDlg* m_installDlg;
    Base_rcDlg* m_rcDlg;
    Base_sensorDlg* m_sensorDlg;
    Base_configDlg* m_configDlg;
    Base_motorDlg* m_motorDlg;

    // Page selectors: show the page and mark its tab.
    void showFramePage();
    void showInstallPage();
    void showMotorPage();
    void showRcPage();
    void showSensorPage();
    void showConfigPage();
    // Every tab idle.
    void resetMenu();

    // Ends a stick calibration in progress (radio page) without writing.
    // The central widget calls it on link loss and before making a new link.
    void cancelStickCalibration();

    // Stack index of the page shown.
    int currentPageIndex() const;

signals:
    void signal_setFrame(int shape, int frame);
    void signal_setImuDir(int value);
    void signal_setGpsDir(int value);
    void signal_setImuXValue(float value);
    void signal_setImuYValue(float value);
    void signal_setImuZValue(float value);
    void signal_setRcType(int value);
    void signal_setRcProtectType(int value);
    void signal_setFlyMode1(int value);
    void signal_setFlyMode2(int value);
    void signal_setFlyMode3(int value);
    void signal_rcCheckSuccess();
    void signal_rcCheckInit();
    void signal_motorDisable();
    void signal_setThrDz(int value);
    void signal_setUncontrolAction(int value);
    void signal_setImuChecked();
    void signal_setCompassChecked();
    void signal_velzUpValue(float value);
    void signal_velzDownValue(float value);
    void signal_loitSpeedValue(float value);
    void signal_angelMaxValue(float value);
    void signal_setMotorSpinArmed(int value);
    void signal_motorTest(int motor);
    void signal_baseRollCorr(int value);
    void signal_baseRollDamp(int value);
    void signal_basePitchCorr(int value);
    void signal_basePitchDamp(int value);
    void signal_baseYaw(int value);
    void signal_setSpeedGainV(int value);

private:
    void init();
    void connectSignals();

    Ui::BaseWidget* ui;
    TabRow* m_tabs;
};
