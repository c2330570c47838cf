/*
 * Runs the connect window: a click shows the progress ring and the hint, hides the connect button,
 * starts a 30 ms timer and asks for a link. After 100 ticks, about three seconds, the ring hides
 * and the button returns. The link state last passed to setConnected then decides between hiding
 * the hint and showing a failure line with the port-close signal.
 */
#include "ConnectProgress.h"

#include "QRoundProgressBar.h"
#include "UploaderDlg.h"
#include "ui_ConnectProgress.h"

#include <QTimer>

ConnectProgress::ConnectProgress(QWidget* parent) : QWidget(parent), ui(new Ui::ConnectProgress)
{
    ui->setupUi(this);
    initProgressRing();
    connectSignals();
}

ConnectProgress::~ConnectProgress()
{
    delete m_timer;
    delete ui;
}

void ConnectProgress::initProgressRing()
{
    m_roundBar = new QRoundProgressBar(this);
    m_roundBar->setGeometry(350, 190, 200, 200);
    m_roundBar->setRange(0, kTicksPerWindow);
    m_roundBar->hide();
    ui->label_hint->hide();
    // The timer has no parent, so the destructor deletes it itself; the ring is owned by this
    // widget.
    m_timer = new QTimer;
    m_tick = 0;
    m_uploaderDlg = new UploaderDlg;
}

void ConnectProgress::connectSignals()
{
    connect(ui->pushButton_connect, &QPushButton::clicked, this, &ConnectProgress::connectToUav);
    connect(m_timer, &QTimer::timeout, this, &ConnectProgress::setProgressBarValue);
}

void ConnectProgress::setConnected(bool connected) { m_connected = connected; }

void ConnectProgress::showLinkLost()
{
    m_connected = false;
    ui->label_hint->setText(tr("与飞控的连接已断开"));
    ui->label_hint->show();
}

void ConnectProgress::connectToUav()
{
    m_roundBar->setValue(0);
    m_roundBar->show();
    ui->label_hint->show();
    ui->pushButton_connect->hide();
    ui->label_hint->setText(tr("正在请求数据..."));
    m_timer->start(kTickMs);
    emit connectToUavSignal();
}

void ConnectProgress::setProgressBarValue()
{
    m_tick += 1;
    m_roundBar->setValue(m_tick);
    // One tick moves the ring by one step, so with kTicksPerWindow 100 and kTickMs 30 the window
    // ends on the hundredth tick, about 3000 ms after the click.
    if (m_tick < kTicksPerWindow)
        return;
    m_timer->stop();
    ui->pushButton_connect->show();
    m_roundBar->hide();
    m_tick = 0;
    // Only the state at the window's end counts: an earlier success just hides the hint, while no
    // link closes the port.
    if (!m_connected) {
        ui->label_hint->setText(tr("连接失败,请检查设备后重新连接"));
        emit signal_closePort();
    } else {
        ui->label_hint->hide();
    }
}

void ConnectProgress::on_pushButton_uploader_clicked()
{
    m_uploaderDlg->show();
}
