#pragma once
// Advanced settings, tab 2: spray pump type and pump-control channel.

#include <QWidget>

namespace Ui {
class Adv_pump;
}

class Adv_pump : public QWidget {
    Q_OBJECT
public:
    explicit Adv_pump(QWidget* parent = nullptr);
    ~Adv_pump() override;

    void displayPumpType(int code);
    void displayPumpControlChannel(int index);
    void displayPumpControlChannelValue(int value);

    Ui::Adv_pump* ui;

signals:
    void signal_setPumpTpye(int code);
    void signal_setRcConfig(int action, int index);
    void signal_rcMonitorShow();

private slots:
    void on_pushButton_monitor_clicked();
};
