/*
 * Builds the tools page and shows what the controller reports about itself, while the firmware,
 * log and identity bands keep their work in their own files. A lost or released link passes
 * through endLink(), which lets the firmware band cancel first and then ends any open log download
 * as failed. emitBusyIfChanged() turns each real change of isBusy() into one signal_busyChanged,
 * so listeners never get the same value twice in a row.
 */
#include "ToolWidget.h"

#include "FcConstants.h"
#include "FcNotice.h"
#include "ui_ToolWidget.h"

#include <QDateTime>
#include <QDebug>
#include <QHeaderView>
#include <QTableWidgetItem>
#include <QTextCodec>

ToolWidget::ToolWidget(QWidget* parent) : QWidget(parent), ui(new Ui::ToolWidget)
{
    ui->setupUi(this);
    initFirmwareBand();
    initTableWidget();
    initLogConnections();
    connect(ui->pushButton_export, &QPushButton::clicked, this, &ToolWidget::signal_pramExport);
    connect(ui->pushButton_import, &QPushButton::clicked, this, &ToolWidget::signal_pramImport);
}

ToolWidget::~ToolWidget() { delete ui; }

void ToolWidget::displayFcVersion(int version)
{
    m_fcVersion = version;
    ui->label_fcVersion_v->setText(QString::number(version));
}

void ToolWidget::displayAppCanUnlocker(int value)
{
    if (value == 1)
        ui->radioButton_open->setChecked(true);
    else
        ui->radioButton_close->setChecked(true);
}

void ToolWidget::displayFcSerialNumber(int ser1, int ser2, int ser3)
{
    QString text;
    // Each word becomes eight upper-case hex digits, read as unsigned: 255 gives 000000FF and -1
    // gives FFFFFFFF, so the text is always 24 characters.
    for (int w : {ser1, ser2, ser3})
        text += QStringLiteral("%1").arg(uint32_t(w), 8, 16, QLatin1Char('0')).toUpper();
    // Writing only on change keeps repeated identical reports from resetting the field's cursor.
    if (ui->lineEdit_serial_v->text() != text)
        ui->lineEdit_serial_v->setText(text);
}

void ToolWidget::displayDroneInformation(QByteArray manufacturer, QByteArray model, QByteArray number)
{
    QTextCodec* gbk = QTextCodec::codecForName("GBK");
    auto decode = [gbk](const QByteArray& b) {
        // A field ends at its first NUL byte; without a GBK codec the local 8-bit encoding is used
        // instead.
        const int nul = b.indexOf('\0');
        const QByteArray text = nul >= 0 ? b.left(nul) : b;
        return gbk ? gbk->toUnicode(text) : QString::fromLocal8Bit(text);
    };
    ui->lineEdit_drone_man_v->setText(decode(manufacturer));
    ui->lineEdit_drone_mode_v->setText(decode(model));
    ui->lineEdit_drone_number_v->setText(decode(number));
}

void ToolWidget::linkLost() { endLink(false); }

void ToolWidget::linkReleased() { endLink(true); }

void ToolWidget::endLink(bool resultsLost)
{
    if (cancelUpgradeForLink(resultsLost))
        FcNotice::informationAsync(this, tr("通知"), tr("连接已断开，固件升级已取消"), {});
    if (m_logDownloading)
        logTransferFailed(FcConstants::LogDownloadLinkLost);
}

void ToolWidget::emitBusyIfChanged()
{
    if (isBusy() == m_busyShown)
        return;
    m_busyShown = isBusy();
    emit signal_busyChanged(m_busyShown);
}
