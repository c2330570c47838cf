#include "AdvWidget.h"

#include "FcNotice.h"
#include "ui_AdvWidget.h"

#include <QEvent>
#include <QLabel>
#include <QSlider>

namespace {
const char* const kLineIdle = "background-color:rgb(122,122,122)";
const char* const kLineSelected = "background-color:rgb(55, 146, 200);";

QPalette windowTextPalette(const QPalette& base, const QColor& c)
{
    QPalette p(base);
    p.setBrush(QPalette::All, QPalette::WindowText, QBrush(c));
    return p;
}
} // namespace

AdvWidget::AdvWidget(QWidget* parent) : QWidget(parent), ui(new Ui::AdvWidget)
{
    ui->setupUi(this);
    init();
    connectSignals();
}

AdvWidget::~AdvWidget() { delete ui; }

QLabel* AdvWidget::tabLabel(int index) const
{
    QLabel* labels[7] = {ui->label_gain, ui->label_protect, ui->label_pump, ui->label_liquid,
                         ui->label_plant, ui->label_fence, ui->label_expand};
    return labels[index];
}

QWidget* AdvWidget::tabLine(int index) const
{
    QWidget* lines[7] = {ui->line_0, ui->line_1, ui->line_2, ui->line_3, ui->line_4, ui->line_5, ui->line_6};
    return lines[index];
}

QSlider* AdvWidget::channelSlider(int ch) const
{
    return findChild<QSlider*>(QStringLiteral("horizontalSlider_ch%1").arg(ch));
}

QLabel* AdvWidget::channelValue(int ch) const { return findChild<QLabel*>(QStringLiteral("label_v_ch%1").arg(ch)); }

QLabel* AdvWidget::channelAction(int ch) const { return findChild<QLabel*>(QStringLiteral("label_a_ch%1").arg(ch)); }

void AdvWidget::init()
{
    installMenuEventFilters();
    m_idlePalette = windowTextPalette(palette(), QColor(122, 122, 122));
    m_hoverPalette = windowTextPalette(palette(), QColor(0, 0, 255));
    m_selectedPalette = windowTextPalette(palette(), QColor(55, 146, 200));
    for (int i = 0; i < 7; ++i)
        tabLabel(i)->setPalette(i == 0 ? m_selectedPalette : m_idlePalette);

    m_gainDlg = new adv_gain;
    m_protectDlg = new Adv_protect;
    m_pumpDlg = new Adv_pump;
    m_liquidDlg = new Adv_liquid;
    m_plantDlg = new Adv_plant;
    m_fenceDlg = new Adv_fence;
    m_expandDlg = new Adv_expand;
    for (QWidget* page : {static_cast<QWidget*>(m_gainDlg), static_cast<QWidget*>(m_protectDlg),
                          static_cast<QWidget*>(m_pumpDlg), static_cast<QWidget*>(m_liquidDlg),
                          static_cast<QWidget*>(m_plantDlg), static_cast<QWidget*>(m_fenceDlg),
                          static_cast<QWidget*>(m_expandDlg)})
        ui->stackedWidget->addWidget(page);
    ui->stackedWidget->setCurrentIndex(0);

    for (int i = 0; i < 7; ++i)
        tabLine(i)->setStyleSheet(QLatin1String(i == 0 ? kLineSelected : kLineIdle));
    ui->line_last->setStyleSheet(QLatin1String(kLineIdle));
    ui->widget_rc->hide();
    for (int ch = 1; ch <= 16; ++ch)
        if (QSlider* s = channelSlider(ch))
            s->setRange(980, 2000);
}

void AdvWidget::installMenuEventFilters()
{
    for (int i = 0; i < 7; ++i)
        tabLabel(i)->installEventFilter(this);
}

void AdvWidget::connectSignals()
{
    adv_gain* g = m_gainDlg;
    connect(g, &adv_gain::signal_cRoll, this, &AdvWidget::signal_cRoll);
    connect(g, &adv_gain::signal_cYaw, this, &AdvWidget::signal_cYaw);
    connect(g, &adv_gain::signal_cVertical, this, &AdvWidget::signal_cVertical);
    connect(g, &adv_gain::signal_setFlyGain, this, &AdvWidget::signal_setFlyGain);
    connect(g, &adv_gain::signal_setAirlineGain, this, &AdvWidget::signal_setAirlineGain);
    connect(g, &adv_gain::signal_setSca, this, &AdvWidget::signal_setSca);
    connect(g, &adv_gain::signal_setDriven, this, &AdvWidget::signal_setDriven);
    connect(g, &adv_gain::signal_brakeRateValue, this, &AdvWidget::signal_brakeRateValue);
    connect(g, &adv_gain::signal_setSpeedGainH, this, &AdvWidget::signal_setSpeedGainH);
    connect(g, &adv_gain::signal_setSpeedGainV, this, &AdvWidget::signal_setSpeedGainV);
    connect(g, &adv_gain::signal_setSensitiveGain, this, &AdvWidget::signal_setSensitiveGain);
    connect(g, &adv_gain::signal_setModel, this, &AdvWidget::signal_setModel);
    connect(g, &adv_gain::signal_setPerformance, this, &AdvWidget::signal_setPerformance);

    Adv_protect* p = m_protectDlg;
    connect(p, &Adv_protect::signal_setProtectAction, this, &AdvWidget::signal_setProtectAction);
    connect(p, &Adv_protect::signal_setFristVlot, this, &AdvWidget::signal_setFristVlot);
    connect(p, &Adv_protect::signal_setSecondVlot, this, &AdvWidget::signal_setSecondVlot);
    connect(p, &Adv_protect::signal_setCalibrationVlot, this, &AdvWidget::signal_setCalibrationVlot);
    connect(p, &Adv_protect::signal_setRtlAlt, this, &AdvWidget::signal_setRtlAlt);
    connect(p, &Adv_protect::signal_setLandSpeed, this, &AdvWidget::signal_setLandSpeed);
    connect(p, &Adv_protect::signal_rcMonitorShow, ui->widget_rc, &QWidget::show);
    connect(p, &Adv_protect::signal_setPmuAction, this, &AdvWidget::signal_setPmuAction);

    connect(m_pumpDlg, &Adv_pump::signal_setPumpTpye, this, &AdvWidget::signal_setPumpTpye);
    connect(m_pumpDlg, &Adv_pump::signal_rcMonitorShow, ui->widget_rc, &QWidget::show);

    connect(m_liquidDlg, &Adv_liquid::signal_setLiquidType, this, &AdvWidget::signal_setLiquidType);
    connect(m_liquidDlg, &Adv_liquid::signal_setLiquidProtect, this, &AdvWidget::signal_setLiquidProtect);

    connect(m_plantDlg, &Adv_plant::signal_setABDistance, this, &AdvWidget::signal_setABDistance);
    connect(m_plantDlg, &Adv_plant::signal_setABSpeed, this, &AdvWidget::signal_setABSpeed);
    connect(m_plantDlg, &Adv_plant::signal_rcMonitorShow, ui->widget_rc, &QWidget::show);
    connect(m_plantDlg, &Adv_plant::signal_setULineSta, this, &AdvWidget::signal_setULineSta);

    connect(m_fenceDlg, &Adv_fence::signal_setFenceType, this, &AdvWidget::signal_setFenceType);
    connect(m_fenceDlg, &Adv_fence::signal_setFenceAlt, this, &AdvWidget::signal_setFenceAlt);
    connect(m_fenceDlg, &Adv_fence::signal_setFenceRadius, this, &AdvWidget::signal_setFenceRadius);
    connect(m_fenceDlg, &Adv_fence::signal_setFenceAction, this, &AdvWidget::signal_setFenceAction);

    connect(m_expandDlg, &Adv_expand::signal_rcMonitorShow, ui->widget_rc, &QWidget::show);

    connect(p, &Adv_protect::signal_setRcConfig, this, &AdvWidget::signal_setRcConfig);
    connect(m_pumpDlg, &Adv_pump::signal_setRcConfig, this, &AdvWidget::signal_setRcConfig);
    connect(m_plantDlg, &Adv_plant::signal_setRcConfig, this, &AdvWidget::signal_setRcConfig);

    connect(m_expandDlg, &Adv_expand::signal_setRtkAngel, this, &AdvWidget::signal_setRtkAngel);
    connect(m_expandDlg, &Adv_expand::signal_setGpsXValue, this, &AdvWidget::signal_setGpsXValue);
    connect(m_expandDlg, &Adv_expand::signal_setGpsYValue, this, &AdvWidget::signal_setGpsYValue);
    connect(m_expandDlg, &Adv_expand::signal_setGpsZValue, this, &AdvWidget::signal_setGpsZValue);
}

void AdvWidget::resetMenu()
{
    for (int i = 0; i < 7; ++i) {
        m_tabSelected[i] = false;
        tabLabel(i)->setPalette(m_idlePalette);
        tabLine(i)->setStyleSheet(QLatin1String(kLineIdle));
    }
}

void AdvWidget::selectTab(int index)
{
    ui->stackedWidget->setCurrentIndex(index);
    resetMenu();
    m_tabSelected[index] = true;
    tabLabel(index)->setPalette(m_selectedPalette);
    tabLine(index)->setStyleSheet(QLatin1String(kLineSelected));
    ui->widget_rc->hide();
}

void AdvWidget::showGainPage() { selectTab(0); }
void AdvWidget::showProtectPage() { selectTab(1); }
void AdvWidget::showPumpPage() { selectTab(2); }
void AdvWidget::showLiquidPage() { selectTab(3); }
void AdvWidget::showPlantPage() { selectTab(4); }
void AdvWidget::showFencePage() { selectTab(5); }
void AdvWidget::showExpandPage() { selectTab(6); }

bool AdvWidget::eventFilter(QObject* watched, QEvent* event)
{
    for (int i = 0; i < 7; ++i) {
        if (watched != tabLabel(i))
            continue;
        if (event->type() == QEvent::MouseButtonPress)
            selectTab(i);
        else if (event->type() == QEvent::Enter && !m_tabSelected[i])
            tabLabel(i)->setPalette(m_hoverPalette);
        else if (event->type() == QEvent::Leave && !m_tabSelected[i])
            tabLabel(i)->setPalette(m_idlePalette);
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void AdvWidget::on_pushButton_close_clicked() { ui->widget_rc->hide(); }

void AdvWidget::displayCh6Action(const QString& text) { ui->label_a_ch6->setText(text); }
void AdvWidget::displayCh7Action(const QString& text) { ui->label_a_ch7->setText(text); }
void AdvWidget::displayCh8Action(const QString& text) { ui->label_a_ch8->setText(text); }
void AdvWidget::displayCh9Action(const QString& text) { ui->label_a_ch9->setText(text); }
void AdvWidget::displayCh10Action(const QString& text) { ui->label_a_ch10->setText(text); }
void AdvWidget::displayCh11Action(const QString& text) { ui->label_a_ch11->setText(text); }
void AdvWidget::displayCh12Action(const QString& text) { ui->label_a_ch12->setText(text); }

void AdvWidget::showChannel(int ch, int value)
{
    if (QSlider* s = channelSlider(ch))
        s->setValue(value);
    if (QLabel* l = channelValue(ch))
        l->setText(QString::number(value));
}

void AdvWidget::displayRc1to8Value(int ch1, int ch2, int ch3, int ch4, int ch5, int ch6, int ch7, int ch8)
{
    const int v[8] = {ch1, ch2, ch3, ch4, ch5, ch6, ch7, ch8};
    for (int i = 0; i < 8; ++i)
        showChannel(i + 1, v[i]);
}

void AdvWidget::displayRc9to16Value(int ch9, int ch10, int ch11, int ch12, int ch13, int ch14, int ch15, int ch16)
{
    const int v[8] = {ch9, ch10, ch11, ch12, ch13, ch14, ch15, ch16};
    // Rows CH9 to CH12; CH13 to CH16 are not shown.
    for (int i = 0; i < 4; ++i)
        showChannel(i + 9, v[i]);
}

void AdvWidget::rcConfigRepeatWarn()
{
    FcNotice::information(this, tr("通道重复"), tr("请在通道监测界面查看通道使用的情况再进行设置"));
}
