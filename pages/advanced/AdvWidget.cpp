/*
 * Hosts seven advanced-setting pages in a stacked widget switched by a TabRow, and re-emits each
 * page's setter signals as its own. It also drives a channel monitor panel (widget_rc): bars and
 * numbers for each channel, and a function label for CH6 to CH12. Any page that emits
 * rcMonitorShow opens the panel; choosing a tab or the close button hides it. Channel readings
 * arrive through displayRc1to8Value and displayRc9to16Value, and a refused channel assignment is
 * answered with rcConfigRepeatWarn.
 */
#include "AdvWidget.h"

#include "ChannelFunctionRow.h"
#include "FcNotice.h"
#include "PageStyle.h"
#include "TabRow.h"
#include "ui_AdvWidget.h"

#include <QLabel>
#include <QSlider>

namespace {
// Stack indexes (and tab positions) of the seven pages.
enum Page { GainPage, ProtectPage, PumpPage, LiquidPage, PlantPage, FencePage, ExpandPage };
} // namespace

// setupUi must run before init, which reads ui members. init must run before connectSignals, which
// connects the page objects init creates.
AdvWidget::AdvWidget(QWidget* parent) : QWidget(parent), ui(new Ui::AdvWidget)
{
    ui->setupUi(this);
    init();
    connectSignals();
}

// Only ui is deleted here. The pages were handed to the stacked widget, which owns them through
// Qt's parent-child tree.
AdvWidget::~AdvWidget() { delete ui; }

// Looks widgets up by object name and returns null when the form has none. Every caller checks for
// null.
QSlider* AdvWidget::channelSlider(int ch) const
{
    return findChild<QSlider*>(QStringLiteral("horizontalSlider_ch%1").arg(ch));
}

QLabel* AdvWidget::channelValue(int ch) const { return findChild<QLabel*>(QStringLiteral("label_v_ch%1").arg(ch)); }

QLabel* AdvWidget::channelAction(int ch) const { return findChild<QLabel*>(QStringLiteral("label_a_ch%1").arg(ch)); }

void AdvWidget::init()
{
    // Each tab carries its Page value, which must equal the stack index of its page.
    m_tabs = new TabRow(ui->stackedWidget, this);
    m_tabs->add(ui->label_gain, ui->line_0, GainPage);
    m_tabs->add(ui->label_protect, ui->line_1, ProtectPage);
    m_tabs->add(ui->label_pump, ui->line_2, PumpPage);
    m_tabs->add(ui->label_liquid, ui->line_3, LiquidPage);
    m_tabs->add(ui->label_plant, ui->line_4, PlantPage);
    m_tabs->add(ui->label_fence, ui->line_5, FencePage);
    m_tabs->add(ui->label_expand, ui->line_6, ExpandPage);
    // Choosing another tab closes the channel monitor.
    connect(m_tabs, &TabRow::tabSelected, ui->widget_rc, &QWidget::hide);

    // Created without a parent; addWidget below makes the stacked widget their parent.
    m_gainDlg = new adv_gain;
    m_protectDlg = new Adv_protect;
    m_pumpDlg = new Adv_pump;
    m_liquidDlg = new Adv_liquid;
    m_plantDlg = new Adv_plant;
    m_fenceDlg = new Adv_fence;
    m_expandDlg = new Adv_expand;
    // This list must stay in the same order as the Page enum, or a tab would show the wrong page.
    for (QWidget* page : {static_cast<QWidget*>(m_gainDlg), static_cast<QWidget*>(m_protectDlg),
                          static_cast<QWidget*>(m_pumpDlg), static_cast<QWidget*>(m_liquidDlg),
                          static_cast<QWidget*>(m_plantDlg), static_cast<QWidget*>(m_fenceDlg),
                          static_cast<QWidget*>(m_expandDlg)})
        ui->stackedWidget->addWidget(page);
    // Selected only after all seven pages are in the stack, so the index exists.
    m_tabs->select(GainPage);

    ui->line_last->setStyleSheet(PageStyle::tabLineIdle());
    // Hidden at start; it only opens on a page's rcMonitorShow.
    ui->widget_rc->hide();
    // The monitor's bars only show the channels: a drag neither moves them
    // nor sends anything. CH13 to CH16 are never moved.
    for (int ch = 1; ch <= 16; ++ch) {
        QSlider* s = channelSlider(ch);
        if (!s)
            continue;
        // Only CH1 to CH12 get the bar range. CH13 to CH16 keep the form's range, since no update
        // ever reaches them.
        if (ch <= 12)
            s->setRange(ChannelFunctionRow::kBarLow, ChannelFunctionRow::kBarHigh);
        s->setEnabled(false); // drawn as enabled: the style has no disabled look
        s->setStyleSheet(PageStyle::monitorSlider());
    }
}

void AdvWidget::connectSignals()
{
    // These are signal-to-signal connections: a page's emit is re-emitted here with the same
    // arguments.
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
    // The protect, pump, plant and expand pages can open the monitor. The gain, liquid and fence
    // pages cannot.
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

    // Three pages share one outgoing channel-assignment signal. A refusal comes back only as the
    // generic warning in rcConfigRepeatWarn, with no note of which page asked.
    connect(p, &Adv_protect::signal_setRcConfig, this, &AdvWidget::signal_setRcConfig);
    connect(m_pumpDlg, &Adv_pump::signal_setRcConfig, this, &AdvWidget::signal_setRcConfig);
    connect(m_plantDlg, &Adv_plant::signal_setRcConfig, this, &AdvWidget::signal_setRcConfig);

    connect(m_expandDlg, &Adv_expand::signal_setRtkAngel, this, &AdvWidget::signal_setRtkAngel);
    connect(m_expandDlg, &Adv_expand::signal_setGpsXValue, this, &AdvWidget::signal_setGpsXValue);
    connect(m_expandDlg, &Adv_expand::signal_setGpsYValue, this, &AdvWidget::signal_setGpsYValue);
    connect(m_expandDlg, &Adv_expand::signal_setGpsZValue, this, &AdvWidget::signal_setGpsZValue);
}

void AdvWidget::resetMenu() { m_tabs->reset(); }

void AdvWidget::showGainPage() { m_tabs->select(GainPage); }
void AdvWidget::showProtectPage() { m_tabs->select(ProtectPage); }
void AdvWidget::showPumpPage() { m_tabs->select(PumpPage); }
void AdvWidget::showLiquidPage() { m_tabs->select(LiquidPage); }
void AdvWidget::showPlantPage() { m_tabs->select(PlantPage); }
void AdvWidget::showFencePage() { m_tabs->select(FencePage); }
void AdvWidget::showExpandPage() { m_tabs->select(ExpandPage); }

// Hides only the monitor; the selected page stays as it is.
void AdvWidget::on_pushButton_close_clicked() { ui->widget_rc->hide(); }

void AdvWidget::displayCh6Action(const QString& text) { ui->label_a_ch6->setText(text); }
void AdvWidget::displayCh7Action(const QString& text) { ui->label_a_ch7->setText(text); }
void AdvWidget::displayCh8Action(const QString& text) { ui->label_a_ch8->setText(text); }
void AdvWidget::displayCh9Action(const QString& text) { ui->label_a_ch9->setText(text); }
void AdvWidget::displayCh10Action(const QString& text) { ui->label_a_ch10->setText(text); }
void AdvWidget::displayCh11Action(const QString& text) { ui->label_a_ch11->setText(text); }
void AdvWidget::displayCh12Action(const QString& text) { ui->label_a_ch12->setText(text); }

// A channel with no slider or label in the form is skipped silently. QSlider::setValue clamps to
// the slider's range, but the label always shows the raw value.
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
    // Element i goes to channel i + 1, so ch1 lands on slider and label 1.
    for (int i = 0; i < 8; ++i)
        showChannel(i + 1, v[i]);
}

void AdvWidget::displayRc9to16Value(int ch9, int ch10, int ch11, int ch12, int ch13, int ch14, int ch15, int ch16)
{
    // Only the first four values are shown. The last four are received but unused.
    const int v[8] = {ch9, ch10, ch11, ch12, ch13, ch14, ch15, ch16};
    // Rows CH9 to CH12; CH13 to CH16 keep "N/A".
    for (int i = 0; i < 4; ++i)
        showChannel(i + 9, v[i]);
}

// Shows a notice asking the user to check the channel monitor for channels already in use.
void AdvWidget::rcConfigRepeatWarn()
{
    FcNotice::information(this, tr("通道重复"), tr("请在通道监测界面查看通道使用的情况再进行设置"));
}
