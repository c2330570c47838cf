/*
 * Declares the advanced-settings container: a QWidget holding one pointer to each of the seven
 * page widgets, show calls that pick which page is in front, display calls that feed raw RC
 * channel values and channel-function texts to the monitor, and a block of signals. Many of those
 * signals share name and argument types with signals the pages emit, such as
 * signal_setFenceType(int) and signal_setGpsXValue(float), which lets Qt connect a page's signal
 * straight to the container's one.
 */
#pragma once
// Advanced-settings container: the tab row over the seven advanced pages,
// the relays of their write requests, and the floating channel monitor.

#include <QPalette>
#include <QString>
#include <QWidget>

#include "Adv_expand.h"
#include "Adv_fence.h"
#include "Adv_liquid.h"
#include "Adv_plant.h"
#include "Adv_protect.h"
#include "Adv_pump.h"
#include "adv_gain.h"

namespace Ui {
class AdvWidget;
}
class QLabel;
class QSlider;
class TabRow;

class AdvWidget : public QWidget {
    Q_OBJECT
public:
    explicit AdvWidget(QWidget* parent = nullptr);
    ~AdvWidget() override;

    // Public and null by default; they stay null until the container's own code assigns them, so
    // outside code reading them before that sees null.
    adv_gain* m_gainDlg = nullptr;
    Adv_protect* m_protectDlg = nullptr;
    Adv_pump* m_pumpDlg = nullptr;
    Adv_liquid* m_liquidDlg = nullptr;
    Adv_plant* m_plantDlg = nullptr;
    Adv_fence* m_fenceDlg = nullptr;
    Adv_expand* m_expandDlg = nullptr;
    // Pointer to the generated form, public like the page pointers.
    Ui::AdvWidget* ui;

    void showGainPage();
    void showProtectPage();
    void showPumpPage();
    void showLiquidPage();
    void showPlantPage();
    void showFencePage();
    void showExpandPage();
    void resetMenu();

    // Channel monitor.
    void displayCh6Action(const QString& text);
    void displayCh7Action(const QString& text);
    void displayCh8Action(const QString& text);
    void displayCh9Action(const QString& text);
    void displayCh10Action(const QString& text);
    void displayCh11Action(const QString& text);
    void displayCh12Action(const QString& text);
    // Raw values for channels 1 to 8, one argument per channel in channel order;
    // displayRc9to16Value takes channels 9 to 16 the same way.
    void displayRc1to8Value(int ch1, int ch2, int ch3, int ch4, int ch5, int ch6, int ch7, int ch8);
    void displayRc9to16Value(int ch9, int ch10, int ch11, int ch12, int ch13, int ch14, int ch15,
                             int ch16);

public slots:
    // The duplicate-channel warning: a modal box, returns when it is closed.
    void rcConfigRepeatWarn();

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
    void signal_setProtectAction(int value);
    void signal_setFristVlot(float value);
    void signal_setSecondVlot(float value);
    void signal_setCalibrationVlot(float value);
    void signal_setRtlAlt(float value);
    void signal_setLandSpeed(float value);
    void signal_setPmuAction(int value);
    void signal_setPumpTpye(int value);
    void signal_setLiquidType(int value);
    void signal_setLiquidProtect(int value);
    void signal_setABDistance(float value);
    void signal_setABSpeed(float value);
    void signal_setULineSta(int value);
    void signal_setFenceType(int value);
    void signal_setFenceAlt(float value);
    void signal_setFenceRadius(float value);
    void signal_setFenceAction(int value);
    // Unlike the other signals, which carry one value, this one carries two: an action code and a
    // channel index.
    void signal_setRcConfig(int action, int index);
    void signal_setRtkAngel(float value);
    void signal_setGpsXValue(float value);
    void signal_setGpsYValue(float value);
    void signal_setGpsZValue(float value);

private slots:
    void on_pushButton_close_clicked();

private:
    void init();
    void connectSignals();
    // Lookup helpers keyed by channel number, one for that channel's slider and one for each of
    // its two labels.
    QSlider* channelSlider(int ch) const;
    QLabel* channelValue(int ch) const;
    QLabel* channelAction(int ch) const;
    void showChannel(int ch, int value);

    // Null by default, like the page pointers.
    TabRow* m_tabs = nullptr;
};
