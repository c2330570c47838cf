#pragma once
// Advanced settings, tab 4: AB-line spraying.

#include <QPalette>
#include <QWidget>

namespace Ui {
class Adv_plant;
}

class Adv_plant : public QWidget {
    Q_OBJECT
public:
    explicit Adv_plant(QWidget* parent = nullptr);
    ~Adv_plant() override;

    void displayABDistance(int centimetres);
    void displayABSpeed(int centimetresPerSecond);
    void displayULineSta(int value);
    void displayABRecordChannel(int index);
    void displayABExeChannel(int index);
    void displayABRecordChannelValue(int value);
    void displayABExeChannelValue(int value);

    Ui::Adv_plant* ui;

signals:
    void signal_setABDistance(float metres);
    void signal_setABSpeed(float metresPerSecond);
    void signal_setULineSta(int value);
    void signal_setRcConfig(int action, int index);
    void signal_rcMonitorShow();

private slots:
    void on_pushButton_monitor_clicked();

private:
    QPalette m_normalPalette;
};
