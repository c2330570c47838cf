#include "Adv_expand.h"

#include "AdvPageUtil.h"
#include "ui_Adv_expand.h"

#include <algorithm>

Adv_expand::Adv_expand(QWidget* parent) : QWidget(parent), ui(new Ui::Adv_expand)
{
    ui->setupUi(this);
    m_normalPalette = AdvPageUtil::valuePalette(ui->lineEdit_gps_x->palette());
    ui->horizontalSlider_signal->setRange(10, 31);
    ui->horizontalSlider_signal->setEnabled(false);
    AdvPageUtil::makeChoicesDisplayOnly(this);
    showLaserRadarPage();
}

Adv_expand::~Adv_expand() { delete ui; }

void Adv_expand::showLaserRadarPage() { ui->stackedWidget->setCurrentIndex(0); }
void Adv_expand::showViewRadarPage() { ui->stackedWidget->setCurrentIndex(1); }

void Adv_expand::on_pushButton_laserRadar_clicked() { showLaserRadarPage(); }
void Adv_expand::on_pushButton_viewRadar_clicked() { showViewRadarPage(); }
void Adv_expand::on_pushButton_avoidanceRadar_clicked() { ui->stackedWidget->setCurrentIndex(2); }
void Adv_expand::on_pushButton_monitor_clicked() { emit signal_rcMonitorShow(); }

void Adv_expand::displayRtkAngelValue(float degrees)
{
    ui->lineEdit_rtkAngel_v->setText(QString::number(degrees, 'f', 2));
    ui->lineEdit_rtkAngel_v->setPalette(m_normalPalette);
}

void Adv_expand::displayGpsXValue(float centimetres)
{
    ui->lineEdit_gps_x->setText(QString::number(centimetres, 'f', 1));
    ui->lineEdit_gps_x->setPalette(m_normalPalette);
}

void Adv_expand::displayGpsYValue(float centimetres)
{
    ui->lineEdit_gps_y->setText(QString::number(centimetres, 'f', 1));
    ui->lineEdit_gps_y->setPalette(m_normalPalette);
}

void Adv_expand::displayGpsZValue(float centimetres)
{
    ui->lineEdit_gps_z->setText(QString::number(centimetres, 'f', 1));
    ui->lineEdit_gps_z->setPalette(m_normalPalette);
}

void Adv_expand::displayRadarAlt(float metres) { ui->label_rader_alt_v->setText(QString::number(metres, 'f', 2)); }

void Adv_expand::displayRadarState(float status) { AdvPageUtil::showState(ui->label_radar_sta_v, status != 0.0f); }

void Adv_expand::displayUnvoidRadar(int status, float distance)
{
    AdvPageUtil::showState(ui->label_unvoidRadar_sta_v, status != 0);
    ui->label_unvoidRader_dis_v->setText(QString::number(distance, 'f', 2));
}

void Adv_expand::displayVisionRadar(int status, float distance)
{
    AdvPageUtil::showState(ui->label_viewRadar_sta_v, status != 0);
    ui->label_viewRader_dis_v->setText(QString::number(distance, 'f', 2));
}

void Adv_expand::displayNimcellData(uint32_t version, uint8_t connected, QByteArray id, uint8_t sim_atived,
                                    uint8_t internet, uint8_t signal)
{
    if (connected == 0) {
        m_nimcellConnected = false;
        AdvPageUtil::showState(ui->label_nimcell_sta_v, false);
        AdvPageUtil::showState(ui->label_sim_sta, false);
        AdvPageUtil::showState(ui->label_sim_network_sta, false);
        ui->label_nimcell_version->setText(QStringLiteral("N/A"));
        ui->label_nimcell_db->setText(QStringLiteral("N/A"));
        ui->horizontalSlider_signal->setValue(10);
        return;
    }
    m_nimcellConnected = true;
    AdvPageUtil::showState(ui->label_nimcell_sta_v, true);
    ui->label_nimcell_version->setText(QString::number(version));
    const int nul = id.indexOf('\0');
    const QString card = QString::fromUtf8(nul >= 0 ? id.left(nul) : id);
    if (ui->lineEdit_nimcell_id_v->text() != card)
        ui->lineEdit_nimcell_id_v->setText(card);
    AdvPageUtil::showState(ui->label_sim_sta, sim_atived != 0);
    AdvPageUtil::showState(ui->label_sim_network_sta, internet != 0);
    ui->label_nimcell_db->setText(QString::number(signal));
    ui->horizontalSlider_signal->setValue(std::min(31, std::max(10, int(signal))));
}

void Adv_expand::displayZelrtkData(uint16_t, uint8_t connected, uint8_t, QByteArray)
{
    AdvPageUtil::showState(ui->label_zelrtk_sta_v, connected != 0);
}
