/*
 * Holds the six basic-settings pages in a stacked widget, with a TabRow switching between them.
 * init creates the pages and adds them in Page order, so each stack index equals its Page value.
 * connectSignals re-emits each page's signals as BaseWidget's own, so outside code connects only
 * to BaseWidget. The one link kept inside runs from the frame page to the motor page. init must
 * run before connectSignals, because the connections use the page pointers it sets.
 */
#include "BaseWidget.h"
#include "ui_basewidget.h"

#include "Base_configDlg.h"
#include "Base_frameDlg.h"
#include "Base_installDlg.h"
#include "Base_motorDlg.h"
#include "Base_rcDlg.h"
#include "Base_sensorDlg.h"
#include "PageStyle.h"
#include "TabRow.h"

namespace {
// Stack indexes (and tab positions) of the six pages.
enum Page { FramePage, InstallPage, MotorPage, RcPage, SensorPage, ConfigPage };
} // namespace

BaseWidget::BaseWidget(QWidget* parent) : QWidget(parent), ui(new Ui::BaseWidget)
{
    ui->setupUi(this);
    init();
    connectSignals();
}

BaseWidget::~BaseWidget() { delete ui; }

void BaseWidget::init()
{
    // The TabRow drives the stacked widget. Each add ties a label and its underline to a stack
    // index.
    m_tabs = new TabRow(ui->stackedWidget, this);
    m_tabs->add(ui->label_frame, ui->line_0, FramePage);
    m_tabs->add(ui->label_install, ui->line_1, InstallPage);
    m_tabs->add(ui->label_motor, ui->line_2, MotorPage);
    m_tabs->add(ui->label_rc, ui->line_3, RcPage);
    m_tabs->add(ui->label_sensor, ui->line_4, SensorPage);
    m_tabs->add(ui->label_config, ui->line_5, ConfigPage);

    // The pages are created without a parent; addWidget below makes the stacked widget their
    // parent, so they are deleted with it.
    m_frameDlg = new Base_frameDlg;
    m_installDlg = new Base_installDlg;
    m_rcDlg = new Base_rcDlg;
    m_sensorDlg = new Base_sensorDlg;
    m_configDlg = new Base_configDlg;
    m_motorDlg = new Base_motorDlg;
    // The list order, not the creation order, sets the stack indexes. It must match the Page enum:
    // m_motorDlg is created last but added third, so it lands at index 2, which is MotorPage.
    for (QWidget* page : std::initializer_list<QWidget*>{m_frameDlg, m_installDlg, m_motorDlg,
                                                          m_rcDlg, m_sensorDlg, m_configDlg})
        ui->stackedWidget->addWidget(page);

    // line_last belongs to no tab and keeps the idle underline style.
    ui->line_last->setStyleSheet(PageStyle::tabLineIdle());
    // Selected only after all six pages are in the stack, so FramePage (index 0) exists.
    m_tabs->select(FramePage);
}

void BaseWidget::connectSignals()
{
    // Choosing a frame updates the motor page's picture directly, without leaving BaseWidget.
    connect(m_frameDlg, &Base_frameDlg::signal_selectFrame, m_motorDlg, &Base_motorDlg::frameBigPic);

    connect(m_frameDlg, &Base_frameDlg::signal_setFrame, this, &BaseWidget::signal_setFrame);
    connect(m_installDlg, &Base_installDlg::signal_setImuDir, this, &BaseWidget::signal_setImuDir);
    connect(m_installDlg, &Base_installDlg::signal_setGpsDir, this, &BaseWidget::signal_setGpsDir);
    connect(m_installDlg, &Base_installDlg::signal_setImuXValue, this, &BaseWidget::signal_setImuXValue);
    connect(m_installDlg, &Base_installDlg::signal_setImuYValue, this, &BaseWidget::signal_setImuYValue);
    connect(m_installDlg, &Base_installDlg::signal_setImuZValue, this, &BaseWidget::signal_setImuZValue);
    connect(m_rcDlg, &Base_rcDlg::signal_setRcType, this, &BaseWidget::signal_setRcType);
    connect(m_rcDlg, &Base_rcDlg::signal_setRcProtectType, this, &BaseWidget::signal_setRcProtectType);
    // Some forwards rename the signal: the page's signal_flyMode1 leaves as signal_setFlyMode1.
    connect(m_rcDlg, &Base_rcDlg::signal_flyMode1, this, &BaseWidget::signal_setFlyMode1);
    connect(m_rcDlg, &Base_rcDlg::signal_flyMode2, this, &BaseWidget::signal_setFlyMode2);
    connect(m_rcDlg, &Base_rcDlg::signal_flyMode3, this, &BaseWidget::signal_setFlyMode3);
    connect(m_rcDlg, &Base_rcDlg::signal_rcCheckSuccess, this, &BaseWidget::signal_rcCheckSuccess);
    connect(m_rcDlg, &Base_rcDlg::signal_rcCheckInit, this, &BaseWidget::signal_rcCheckInit);
    connect(m_rcDlg, &Base_rcDlg::signal_motorDisable, this, &BaseWidget::signal_motorDisable);
    connect(m_rcDlg, &Base_rcDlg::signal_setThrDz, this, &BaseWidget::signal_setThrDz);
    connect(m_rcDlg, &Base_rcDlg::signal_setUncontrolAction, this, &BaseWidget::signal_setUncontrolAction);
    connect(m_sensorDlg, &Base_sensorDlg::signal_setImuChecked, this, &BaseWidget::signal_setImuChecked);
    connect(m_sensorDlg, &Base_sensorDlg::signal_setCompassChecked, this, &BaseWidget::signal_setCompassChecked);
    connect(m_configDlg, &Base_configDlg::signal_velzUpValue, this, &BaseWidget::signal_velzUpValue);
    connect(m_configDlg, &Base_configDlg::signal_velzDownValue, this, &BaseWidget::signal_velzDownValue);
    connect(m_configDlg, &Base_configDlg::signal_loitSpeedValue, this, &BaseWidget::signal_loitSpeedValue);
    connect(m_configDlg, &Base_configDlg::signal_angelMaxValue, this, &BaseWidget::signal_angelMaxValue);
    connect(m_motorDlg, &Base_motorDlg::signal_setMotorSpinArmed, this, &BaseWidget::signal_setMotorSpinArmed);
    connect(m_motorDlg, &Base_motorDlg::signal_motorTest, this, &BaseWidget::signal_motorTest);
    connect(m_motorDlg, &Base_motorDlg::signal_baseRollCorr, this, &BaseWidget::signal_baseRollCorr);
    connect(m_motorDlg, &Base_motorDlg::signal_baseRollDamp, this, &BaseWidget::signal_baseRollDamp);
    connect(m_motorDlg, &Base_motorDlg::signal_basePitchCorr, this, &BaseWidget::signal_basePitchCorr);
    connect(m_motorDlg, &Base_motorDlg::signal_basePitchDamp, this, &BaseWidget::signal_basePitchDamp);
    connect(m_motorDlg, &Base_motorDlg::signal_baseYaw, this, &BaseWidget::signal_baseYaw);
    // The motor page's vertical speed gain leaves through BaseWidget's own signal_setSpeedGainV.
    connect(m_motorDlg, &Base_motorDlg::signal_setSpeedGainV, this, &BaseWidget::signal_setSpeedGainV);
}

void BaseWidget::showFramePage() { m_tabs->select(FramePage); }
void BaseWidget::showInstallPage() { m_tabs->select(InstallPage); }
void BaseWidget::showMotorPage() { m_tabs->select(MotorPage); }
void BaseWidget::showRcPage() { m_tabs->select(RcPage); }
void BaseWidget::showSensorPage() { m_tabs->select(SensorPage); }
void BaseWidget::showConfigPage() { m_tabs->select(ConfigPage); }
// Tab state is reset through the TabRow.
void BaseWidget::resetMenu() { m_tabs->reset(); }

void BaseWidget::cancelStickCalibration() { m_rcDlg->cancelStickCalibration(); }

// Because of the add order, the returned index is a Page value, for example 3 for RcPage.
int BaseWidget::currentPageIndex() const { return ui->stackedWidget->currentIndex(); }
