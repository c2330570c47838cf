/*
 * Declares the AB-line spraying page: display methods take the controller's values, and set
 * signals carry the user's edits back out. Distance and speed arrive in centimetres and cm/s but
 * leave in metres and m/s, a factor of 100 each way. The two channel rows place the AB-record and
 * AB-execute functions on remote-control channels and report their live channel values.
 */
#pragma once
// Advanced settings, tab 4: AB-line spraying.

#include <QWidget>

namespace Ui {
class Adv_plant;
}
class ChannelFunctionRow;
class NumericEntry;
class RadioCodeGroup;

class Adv_plant : public QWidget {
    Q_OBJECT
public:
    explicit Adv_plant(QWidget* parent = nullptr);
    ~Adv_plant() override;

    // The channel functions this page puts on channels.
    static constexpr int kABRecordCode = 29;
    static constexpr int kABExeCode = 30;

    // The argument is in centimetres, while signal_setABDistance carries metres: 250 here stands
    // for the 2.5 typed by the user.
    void displayABDistance(int centimetres);
    void displayABSpeed(int centimetresPerSecond);
    void displayULineSta(int value);
    void displayABRecordChannel(int index);
    void displayABExeChannel(int index);
    // A refused choice: the channel that carries the function now, marked.
    void refuseABRecordChannel(int index);
    void refuseABExeChannel(int index);
    void displayABRecordChannelValue(int value);
    void displayABExeChannelValue(int value);

    Ui::Adv_plant* ui;

signals:
    void signal_setABDistance(float metres);
    void signal_setABSpeed(float metresPerSecond);
    void signal_setULineSta(int value);
    void signal_rcMonitorShow();
    // The same signature as the ChannelFunctionRow request it carries, so a row's request can be
    // connected straight to it.
    void signal_setRcConfig(int action, int index);

private slots:
    void setABDistance();
    void setABSpeed();
    void on_pushButton_monitor_clicked();
    void on_comboBox_abRecord_activated(int index);
    void on_comboBox_abExe_activated(int index);

private:
    void initUi();
    void initConnect();

    NumericEntry* m_distance = nullptr;
    NumericEntry* m_speed = nullptr;
    RadioCodeGroup* m_uShift = nullptr;
    ChannelFunctionRow* m_abRecord = nullptr;
    ChannelFunctionRow* m_abExe = nullptr;
};
