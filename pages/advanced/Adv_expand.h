#pragma once
// Advanced settings, tab 6: radars on the EXT port, the cellular box with
// its card-ID list, the RTK module and the RTK antenna's mounting.

#include <QByteArray>
#include <QWidget>
#include <cstdint>

namespace Ui {
class Adv_expand;
}
class NumericEntry;

class Adv_expand : public QWidget {
    Q_OBJECT
public:
    explicit Adv_expand(QWidget* parent = nullptr);
    ~Adv_expand() override;

    void showLaserRadarPage();
    void showViewRadarPage();
    void showAvoidanceRadarPage();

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

    // The card-ID list file this page writes (the path shown on the page).
    QString cardIdPath() const { return m_cardIdPath; }
    void setCardIdPath(const QString& path);

    Ui::Adv_expand* ui;

signals:
    void signal_rcMonitorShow();
    void signal_setRtkAngel(float degrees);
    void signal_setGpsXValue(float centimetres);
    void signal_setGpsYValue(float centimetres);
    void signal_setGpsZValue(float centimetres);

private slots:
    void setGpsXValue();
    void setGpsYValue();
    void setGpsZValue();
    void setRtkAngelValue();
    void on_pushButton_monitor_clicked();
    void on_pushButton_toTxt_clicked();
    void on_pushButton_laserRadar_clicked();
    void on_pushButton_viewRadar_clicked();
    void on_pushButton_avoidanceRadar_clicked();

private:
    void initStyle();
    void selectRadarTab(int tab);

    NumericEntry* m_rtkAngle = nullptr;
    NumericEntry* m_gpsX = nullptr;
    NumericEntry* m_gpsY = nullptr;
    NumericEntry* m_gpsZ = nullptr;
    QString m_cardIdPath;
    QString m_pathNote; // the note's text as the form has it
};
