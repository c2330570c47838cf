#pragma once
// Advanced settings, tab 6: radars, RTK antenna, cellular box, RTK module.

#include <QByteArray>
#include <QPalette>
#include <QWidget>
#include <cstdint>

namespace Ui {
class Adv_expand;
}

class Adv_expand : public QWidget {
    Q_OBJECT
public:
    explicit Adv_expand(QWidget* parent = nullptr);
    ~Adv_expand() override;

    void showLaserRadarPage();
    void showViewRadarPage();

    void displayRtkAngelValue(float degrees);
    void displayGpsXValue(float centimetres);
    void displayGpsYValue(float centimetres);
    void displayGpsZValue(float centimetres);
    void displayRadarAlt(float metres);
    void displayRadarState(float status);
    void displayUnvoidRadar(int status, float distance);
    void displayVisionRadar(int status, float distance);
    void displayNimcellData(uint32_t version, uint8_t connected, QByteArray id, uint8_t sim_atived,
                            uint8_t internet, uint8_t signal);
    void displayZelrtkData(uint16_t account_status, uint8_t connected, uint8_t account_set,
                           QByteArray id);

    bool nimcellConnected() const { return m_nimcellConnected; }

    Ui::Adv_expand* ui;

signals:
    void signal_setRtkAngel(float degrees);
    void signal_setGpsXValue(float centimetres);
    void signal_setGpsYValue(float centimetres);
    void signal_setGpsZValue(float centimetres);
    void signal_rcMonitorShow();

private slots:
    void on_pushButton_monitor_clicked();
    void on_pushButton_laserRadar_clicked();
    void on_pushButton_viewRadar_clicked();
    void on_pushButton_avoidanceRadar_clicked();

private:
    QPalette m_normalPalette;
    bool m_nimcellConnected = false;
};
