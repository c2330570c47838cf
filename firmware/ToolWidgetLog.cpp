// The tools page's log band: the list of the controller's flight logs, the
// choice of one, its download and the file it is written to.

#include "ToolWidget.h"

#include "FcConstants.h"
#include "FcPaths.h"
#include "ui_ToolWidget.h"

#include <QDateTime>
#include <QDebug>
#include <QHeaderView>
#include <QModelIndex>
#include <QSaveFile>
#include <QTableWidgetItem>

namespace {
// Rows the table shows before any list arrives, and the fewest it shows once a list announces its
// size.
constexpr int kLogTableStartRows = 20;
constexpr int kLogTableMinRows = 5;
} // namespace

void ToolWidget::initTableWidget()
{
    QTableWidget* t = ui->tableWidget;
    t->setColumnCount(3);
    t->setHorizontalHeaderLabels({tr("序号"), tr("大小(Byte)"), tr("时间")});
    t->setShowGrid(true);
    t->horizontalHeader()->setStretchLastSection(true);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->verticalHeader()->hide();
    t->setFocusPolicy(Qt::NoFocus);
    t->setStyleSheet(QStringLiteral(
        "color:#00aa00;selection-color:red;selection-background-color:#ffffe0;border:0px solid gray;"));
    t->setRowCount(kLogTableStartRows);
    ui->progressBar_upload->setRange(0, 100);
    ui->progressBar_log->setRange(0, 100);
    ui->progressBar_log->setValue(0);
    // The note under the band names the folder the logs go to on this system.
    ui->label_des->setText(tr("日志下载完成后,自动保存于%1文件夹中").arg(FcPaths::shown(FcPaths::logDir())));
}

void ToolWidget::initLogConnections()
{
    connect(ui->pushButton_fresh, &QPushButton::clicked, this, &ToolWidget::onclickedFreshBtn);
    connect(ui->tableWidget, &QTableWidget::clicked, this, &ToolWidget::onclickedTableRow);
    connect(ui->pushButton_download, &QPushButton::clicked, this, &ToolWidget::onclickedDownLoadBtn);
}

void ToolWidget::setLogBandEnabled(bool on)
{
    ui->pushButton_download->setEnabled(on);
    ui->pushButton_fresh->setEnabled(on);
    ui->tableWidget->setEnabled(on);
}

void ToolWidget::onclickedFreshBtn()
{
    m_logRow = 0;
    // Only the cells are cleared: the row count stays until the first entry of the new list sets
    // it, and entries are written from row 0 again.
    ui->tableWidget->clearContents();
    ui->label_download->clear();
    emit signal_requestLogList();
}

void ToolWidget::addLogInfo(uint16_t number, uint16_t id, uint32_t size, uint32_t time)
{
    qDebug() << "id " << id;
    QTableWidget* t = ui->tableWidget;
    t->scrollToBottom();
    // An announced count of zero means no logs: nothing is written and the row counter stays where
    // it is.
    if (number == 0)
        return;
    // One row per log (at least five); an entry beyond the announced number
    // still gets its row.
    t->setRowCount(qMax(qMax(kLogTableMinRows, int(number)), m_logRow + 1));
    // The controller's time is seconds since the epoch, shown in local time with full-width
    // colons; this text later becomes part of the log's file name.
    const QString when =
        QDateTime::fromSecsSinceEpoch(qint64(time)).toString(QStringLiteral("yyyy-MM-dd hh：mm：ss"));
    t->setItem(m_logRow, 0, new QTableWidgetItem(QString::number(id)));
    t->setItem(m_logRow, 1, new QTableWidgetItem(QString::number(size)));
    t->setItem(m_logRow, 2, new QTableWidgetItem(when));
    ++m_logRow;
}

void ToolWidget::onclickedTableRow(const QModelIndex& index)
{
    QTableWidget* t = ui->tableWidget;
    const int row = index.row();
    // Rows beyond the entries received have no item in column 0, so clicking them changes nothing.
    const QTableWidgetItem* idItem = t->item(row, 0);
    if (!idItem || idItem->text().isEmpty())
        return; // an empty row
    const QTableWidgetItem* sizeItem = t->item(row, 1);
    const QTableWidgetItem* timeItem = t->item(row, 2);
    bool ok = false;
    // A cell that does not parse gives id or size 0 rather than keeping the previous selection's
    // value; the id and time texts kept below name the saved file.
    const int id = idItem->text().toInt(&ok);
    m_logId = ok ? id : 0;
    const uint size = sizeItem ? sizeItem->text().toUInt(&ok) : 0;
    m_logSize = ok ? uint32_t(size) : 0;
    m_logIdText = idItem->text();
    m_logTimeText = timeItem ? timeItem->text() : QString();
    m_logSelected = true;
}

void ToolWidget::onclickedDownLoadBtn()
{
    // Only a row clicked since start-up counts as a choice; the refresh button does not clear it.
    if (!m_logSelected) {
        ui->label_download->setText(tr("请先刷新"));
        return;
    }
    ui->label_selectIndex->setText(QString::number(m_logId) + QLatin1Char('.'));
    ui->label_download->setText(tr("正在下载"));
    emit signal_requestLogIndex(m_logId, m_logSize);
    // The band stays disabled until logIsfinishAndWriteToFile() or logTransferFailed() ends this
    // download, so no second request can overlap it.
    setLogBandEnabled(false);
    setLogDownloading(true);
}

void ToolWidget::setLogDownloading(bool on)
{
    m_logDownloading = on;
    emitBusyIfChanged();
}

void ToolWidget::endFailedLogDownload()
{
    // Nothing of the log was kept: the bar does not stay where it stopped.
    ui->progressBar_log->setValue(0);
    setLogBandEnabled(true);
    setLogDownloading(false);
}

void ToolWidget::displayLogProgress(int percent) { ui->progressBar_log->setValue(percent); }

void ToolWidget::logIsfinishAndWriteToFile(QByteArray log)
{
    const QString dir = FcPaths::logDir();
    // The file name is the chosen row's time text, two underscores and its id text, so log 7 gives
    // <time>__7.bin in the log folder.
    const QString path = FcPaths::map(FcPaths::logDir() + m_logTimeText + QStringLiteral("__") + m_logIdText +
                                      QStringLiteral(".bin"));
    QString error;
    if (!FcPaths::ensureDir(dir)) {
        error = tr("无法创建文件夹 %1").arg(FcPaths::shown(dir));
    } else {
        // Written whole or not at all: a file of the same name is replaced
        // only once the new one is complete.
        QSaveFile file(path);
        // A failed open, a short write or a failed commit leaves the QSaveFile uncommitted, so it
        // is discarded and any old file of that name stays as it was.
        if (!file.open(QIODevice::WriteOnly) || file.write(log) != log.size() || !file.commit())
            error = tr("无法写入 %1：%2").arg(path, file.errorString());
    }
    // The baud-rate reset is requested whether the file was saved or not.
    emit signal_resetBaudrate();
    if (error.isEmpty()) {
        setLogBandEnabled(true);
        setLogDownloading(false);
        ui->label_download->setText(tr("下载完成"));
    } else {
        qWarning() << "log file not written:" << error;
        // The failure text is set after endFailedLogDownload(), which leaves label_download alone.
        endFailedLogDownload();
        ui->label_download->setText(tr("保存失败：%1").arg(error));
    }
}

void ToolWidget::logTransferFailed(int reason)
{
    QString text;
    switch (reason) {
    case FcConstants::LogListNoAnswer: text = tr("刷新失败：飞控无应答"); break;
    case FcConstants::LogListIncomplete: text = tr("刷新失败：日志列表不完整"); break;
    case FcConstants::LogDownloadNoAnswer: text = tr("下载失败：飞控无应答"); break;
    case FcConstants::LogDownloadIncomplete: text = tr("下载失败：日志不完整，未保存"); break;
    case FcConstants::LogDownloadLinkLost: text = tr("下载失败：连接已断开"); break;
    case FcConstants::LogDownloadTooLarge: text = tr("下载失败：日志过大"); break;
    // A reason code not listed here still frees the band, with a generic message.
    default: text = tr("下载失败"); break;
    }
    ui->label_download->setText(text);
    endFailedLogDownload();
}
