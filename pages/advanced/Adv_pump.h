#pragma once
// Advanced settings, tab 2: spray pump type and pump-control channel.

#include <QWidget>

namespace Ui {
class Adv_pump;
}
class ChannelFunctionRow;
class RadioCodeGroup;

class Adv_pump : public QWidget {
    Q_OBJECT
public:
    explicit Adv_pump(QWidget* parent = nullptr);
    ~Adv_pump() override;

    // The channel function this page puts on a channel.
    static constexpr int kPumpControlCode = 31;

    void displayPumpType(int code);
    void displayPumpControlChannel(int index);
    // A refused choice: the channel that carries the function now, marked.
    void refusePumpControlChannel(int index);
    void displayPumpControlChannelValue(int value);

    Ui::Adv_pump* ui;

signals:
    void signal_setPumpTpye(int code);
    void signal_rcMonitorShow();
    void signal_setRcConfig(int action, int index);

private slots:
    void on_pushButton_monitor_clicked();
    void on_comboBox_pumpControl_activated(int index);

private:
    void init();
    RadioCodeGroup* m_type = nullptr;
    ChannelFunctionRow* m_pumpControl = nullptr;
};
