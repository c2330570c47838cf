/*
 * Runs the expansion page: controller data arrives through the display calls and lands on status
 * icons, value labels, the signal bar and the card-ID field. The four RTK antenna entries go the
 * other way: each finished edit is parsed by its NumericEntry and, if accepted, sent as a float
 * signal. The radar band is a three-page stack switched by its buttons through selectRadarTab. The
 * card ID, typed or received, is appended to a list file through CardIdList at the path set by
 * setCardIdPath, and the outcome is reported in a notice box.
 */
#include "Adv_expand.h"

#include "CardIdList.h"
#include "FcNotice.h"
#include "FcPaths.h"
#include "NumericEntry.h"
#include "PageStyle.h"
#include "ParamLimits.h"
#include "ui_Adv_expand.h"

#include <QDir>
#include <QPixmap>
#include <algorithm>

namespace {
// Shows a resource pixmap, the ok image when ok is true and the not-ok image otherwise; every
// status icon on the page goes through here.
void showState(QLabel* label, bool ok)
{
    label->setPixmap(QPixmap(ok ? QStringLiteral(":/images/is_ok.png") : QStringLiteral(":/images/not_ok.png")));
}
// The signal-strength bar's range.
constexpr int kSignalLow = 10;
constexpr int kSignalHigh = 31;
} // namespace

Adv_expand::Adv_expand(QWidget* parent) : QWidget(parent), ui(new Ui::Adv_expand)
{
    ui->setupUi(this);
    // Read before setCardIdPath first touches the label; each later call rebuilds the note from
    // this copy, so a second path is never substituted into a note that already carries the first
    // one.
    m_pathNote = ui->label_49->text();
    initStyle();

    // The bar only displays the cellular signal, so it is disabled; its range matches the clamp in
    // displayNimcellData.
    ui->horizontalSlider_signal->setRange(kSignalLow, kSignalHigh);
    ui->horizontalSlider_signal->setEnabled(false);
    // Every status icon starts as not-ok until the first data for it arrives.
    for (QLabel* icon : {ui->label_radar_sta_v, ui->label_viewRadar_sta_v, ui->label_unvoidRadar_sta_v,
                         ui->label_nimcell_sta_v, ui->label_sim_sta, ui->label_sim_network_sta,
                         ui->label_zelrtk_sta_v})
        showState(icon, false);

    // Each entry parses its field as a float within its own ParamLimits range; the editingFinished
    // slots below ask it for the value.
    const auto F = NumericEntry::Parse::Float;
    m_gpsX = new NumericEntry(ui->lineEdit_gps_x, F, ParamLimits::kRtkAntennaPosition, this);
    m_gpsY = new NumericEntry(ui->lineEdit_gps_y, F, ParamLimits::kRtkAntennaPosition, this);
    m_gpsZ = new NumericEntry(ui->lineEdit_gps_z, F, ParamLimits::kRtkAntennaPosition, this);
    m_rtkAngle = new NumericEntry(ui->lineEdit_rtkAngel_v, F, ParamLimits::kRtkAntennaAngle, this);
    connect(ui->lineEdit_gps_x, &QLineEdit::editingFinished, this, &Adv_expand::setGpsXValue);
    connect(ui->lineEdit_gps_y, &QLineEdit::editingFinished, this, &Adv_expand::setGpsYValue);
    connect(ui->lineEdit_gps_z, &QLineEdit::editingFinished, this, &Adv_expand::setGpsZValue);
    connect(ui->lineEdit_rtkAngel_v, &QLineEdit::editingFinished, this, &Adv_expand::setRtkAngelValue);

    // Sets both the file the save button writes and the note naming it; the laser radar tab is the
    // one shown first.
    setCardIdPath(CardIdList::path());
    showLaserRadarPage();
}

Adv_expand::~Adv_expand() { delete ui; }

void Adv_expand::initStyle()
{
    PageStyle::apply(PageStyle::captionLabel(),
                     {ui->label_48, ui->label_50, ui->label_51, ui->label_16, ui->label_17, ui->label_24,
                      ui->label_40, ui->label_41, ui->label_43, ui->label_42, ui->label_44, ui->label_45,
                      ui->label_34, ui->label_46, ui->label_47, ui->label_36, ui->label_35, ui->label_gps_x,
                      ui->label_gps_y, ui->label_gps_z, ui->label_blue, ui->label_yellow});
    PageStyle::apply(PageStyle::titleLabel(), {ui->label_5, ui->label_rtk_2, ui->label_rtk});
    PageStyle::apply(PageStyle::valueLabel(), {ui->label_rader_alt_v, ui->label_viewRader_dis_v,
                                               ui->label_unvoidRader_dis_v, ui->label_nimcell_version,
                                               ui->label_nimcell_db});
    PageStyle::apply(QStringLiteral("color:rgb(255, 255, 255);"),
                     {ui->label_radar_sta_v, ui->label_viewRadar_sta_v, ui->label_unvoidRadar_sta_v,
                      ui->label_nimcell_sta_v, ui->label_sim_sta, ui->label_sim_network_sta,
                      ui->label_zelrtk_sta_v});
    PageStyle::apply(PageStyle::noteLabel(), {ui->label_7, ui->label_27});
    PageStyle::apply(PageStyle::lineEdit(),
                     {ui->lineEdit_rtkAngel_v, ui->lineEdit_gps_x, ui->lineEdit_gps_y, ui->lineEdit_gps_z});
    ui->lineEdit_nimcell_id_v->setStyleSheet(QStringLiteral(
        "QLineEdit{border:1px solid rgb(122, 122, 122);border-radius:4px;background:transparent;}"));
    PageStyle::apply(PageStyle::greenOutlineButton(), {ui->pushButton_laserRadar, ui->pushButton_viewRadar,
                                                       ui->pushButton_avoidanceRadar, ui->pushButton_toTxt});
    ui->pushButton_monitor->setStyleSheet(PageStyle::greyButton());
    PageStyle::apply(PageStyle::separator(), {ui->line_3, ui->line_4});
    ui->horizontalSlider_signal->setStyleSheet(PageStyle::signalSlider());
    ui->line->setStyleSheet(PageStyle::legendLine(PageStyle::accentColor()));
    ui->line_2->setStyleSheet(PageStyle::legendLine(PageStyle::noteColor()));
    // The note may carry the path on a line of its own, so it must wrap.
    ui->label_49->setWordWrap(true);
}

void Adv_expand::setCardIdPath(const QString& path)
{
    m_cardIdPath = path;
    // The note names the file actually written.
    QString note = m_pathNote;
    const QString shown = QDir::toNativeSeparators(path);
    // Compared in native form, so on Windows a path given as D:/lists/ids.txt is shown and
    // compared as D:\lists\ids.txt. When it equals FcPaths::cardIdFile() the form's note is kept;
    // otherwise every occurrence of that name in the note becomes a line break followed by the
    // full path.
    if (shown != FcPaths::cardIdFile()) // a long path goes on a line of its own
        note.replace(FcPaths::cardIdFile(), QLatin1Char('\n') + shown);
    ui->label_49->setText(note);
    // The tooltip always carries the full native path, even when the note keeps the form's text.
    ui->label_49->setToolTip(QDir::toNativeSeparators(path));
}

// ---- radar band -----------------------------------------------------------

void Adv_expand::selectRadarTab(int tab)
{
    // The stack index and the label under the chosen button move together; a tab other than 0, 1
    // or 2 hides all three labels.
    ui->stackedWidget->setCurrentIndex(tab);
    ui->label_laserRadar->setVisible(tab == 0);
    ui->label_viewRadar->setVisible(tab == 1);
    ui->label_avoidanceRadar->setVisible(tab == 2);
}

void Adv_expand::showLaserRadarPage() { selectRadarTab(0); }
void Adv_expand::showViewRadarPage() { selectRadarTab(1); }
void Adv_expand::showAvoidanceRadarPage() { selectRadarTab(2); }

void Adv_expand::on_pushButton_laserRadar_clicked() { showLaserRadarPage(); }
void Adv_expand::on_pushButton_viewRadar_clicked() { showViewRadarPage(); }
void Adv_expand::on_pushButton_avoidanceRadar_clicked() { showAvoidanceRadarPage(); }
// The page does not open the monitor itself; it only asks through the signal.
void Adv_expand::on_pushButton_monitor_clicked() { emit signal_rcMonitorShow(); }

// The terrain radar's state is its voltage: anything but 0 counts as present.
void Adv_expand::displayRadarState(float status) { showState(ui->label_radar_sta_v, !(status == 0.0f)); }
// Two decimals, so 1.5 m reads 1.50.
void Adv_expand::displayRadarAlt(float metres) { ui->label_rader_alt_v->setText(QString::number(metres, 'f', 2)); }

void Adv_expand::displayUnvoidRadar(int status, float distance)
{
    // Any non-zero status counts as working; the distance is shown with two decimals whatever the
    // status.
    showState(ui->label_unvoidRadar_sta_v, status != 0);
    ui->label_unvoidRader_dis_v->setText(QString::number(distance, 'f', 2));
}

void Adv_expand::displayVisionRadar(int status, float distance)
{
    showState(ui->label_viewRadar_sta_v, status != 0);
    ui->label_viewRader_dis_v->setText(QString::number(distance, 'f', 2));
}

// ---- RTK antenna ------------------------------------------------------------

void Adv_expand::setGpsXValue()
{
    // When take yields nothing, nothing is sent; the other three setters follow the same pattern.
    if (auto v = m_gpsX->take())
        emit signal_setGpsXValue(float(*v));
}

void Adv_expand::setGpsYValue()
{
    if (auto v = m_gpsY->take())
        emit signal_setGpsYValue(float(*v));
}

void Adv_expand::setGpsZValue()
{
    if (auto v = m_gpsZ->take())
        emit signal_setGpsZValue(float(*v));
}

void Adv_expand::setRtkAngelValue()
{
    if (auto v = m_rtkAngle->take())
        emit signal_setRtkAngel(float(*v));
}

void Adv_expand::displayRtkAngelValue(float degrees) { m_rtkAngle->displayNumber(degrees, 2); }
void Adv_expand::displayGpsXValue(float centimetres) { m_gpsX->displayNumber(centimetres, 1); }
void Adv_expand::displayGpsYValue(float centimetres) { m_gpsY->displayNumber(centimetres, 1); }
void Adv_expand::displayGpsZValue(float centimetres) { m_gpsZ->displayNumber(centimetres, 1); }

// ---- cellular box and RTK module ----------------------------------------------

void Adv_expand::displayNimcellData(uint32_t version, uint8_t connected, QByteArray id, uint8_t sim_atived,
                                    uint8_t internet, uint8_t signal)
{
    // A disconnected box clears every cellular field it drives: three icons go to not-ok, version
    // and signal to N/A, and the bar to its low end.
    if (connected == 0) {
        showState(ui->label_nimcell_sta_v, false);
        showState(ui->label_sim_sta, false);
        showState(ui->label_sim_network_sta, false);
        ui->label_nimcell_version->setText(QStringLiteral("N/A"));
        ui->label_nimcell_db->setText(QStringLiteral("N/A"));
        ui->horizontalSlider_signal->setValue(kSignalLow);
        return; // the card ID stays as received or typed
    }
    showState(ui->label_nimcell_sta_v, true);
    ui->label_nimcell_version->setText(QString::number(version));
    // The ID bytes are cut at the first NUL, so ABC followed by zero bytes becomes ABC; without a
    // NUL the whole array is used.
    const int nul = id.indexOf('\0');
    const QString card = QString::fromUtf8(nul >= 0 ? id.left(nul) : id);
    // Setting even equal text would reset the field's cursor and undo history, so the field is
    // written only when the ID differs; a differing ID overwrites whatever was typed.
    if (ui->lineEdit_nimcell_id_v->text() != card)
        ui->lineEdit_nimcell_id_v->setText(card);
    showState(ui->label_sim_sta, sim_atived != 0);
    showState(ui->label_sim_network_sta, internet != 0);
    ui->label_nimcell_db->setText(QString::number(signal));
    // The label shows the raw number and the bar a value clamped into 10 to 31: 5 shows as 10, 20
    // as 20 and 40 as 31.
    ui->horizontalSlider_signal->setValue(std::min(kSignalHigh, std::max(kSignalLow, int(signal))));
}

// Only the connected flag is used; the account fields and the ID are ignored.
void Adv_expand::displayZelrtkData(uint16_t, uint8_t connected, uint8_t, QByteArray)
{
    showState(ui->label_zelrtk_sta_v, connected != 0);
}

void Adv_expand::on_pushButton_toTxt_clicked()
{
    const QString id = ui->lineEdit_nimcell_id_v->text();
    // The text is passed as typed; CardIdList decides whether it is empty, new, already listed or
    // unusable, and the switch gives each outcome its own notice.
    const CardIdList::Outcome o = CardIdList::add(id, m_cardIdPath);
    switch (o.result) {
    // An empty ID gives no notice at all.
    case CardIdList::Result::Empty:
        return;
    case CardIdList::Result::Added:
        FcNotice::information(this, tr("提示"), tr("录入成功"));
        return;
    case CardIdList::Result::AlreadyPresent:
        FcNotice::information(this, tr("提示"), tr("该ID已经存在"));
        return;
    case CardIdList::Result::Refused:
        FcNotice::information(this, tr("提示"), tr("ID中不能有逗号、换行、控制字符或无效的字符"));
        return;
    case CardIdList::Result::WriteFailed:
        // The notice names the native path and the error text CardIdList reported.
        FcNotice::information(this, tr("提示"),
                              tr("无法写入文件 %1: %2").arg(QDir::toNativeSeparators(m_cardIdPath), o.error));
        return;
    }
}
