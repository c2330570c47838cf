#include "ToolWidget.h"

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
    markUnfinished();
    connect(ui->pushButton_export, &QPushButton::clicked, this, &ToolWidget::signal_pramExport);
    connect(ui->pushButton_import, &QPushButton::clicked, this, &ToolWidget::signal_pramImport);
}

ToolWidget::~ToolWidget() { delete ui; }

void ToolWidget::initTableWidget()
{
    QTableWidget* t = ui->tableWidget;
    t->setColumnCount(3);
    t->setHorizontalHeaderLabels({tr("编号"), tr("大小"), tr("时间")});
    t->horizontalHeader()->setStretchLastSection(true);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->verticalHeader()->hide();
    t->setFocusPolicy(Qt::NoFocus);
    t->setStyleSheet(QStringLiteral(
        "color:#00aa00;selection-color:red;selection-background-color:#ffffe0;border:0px solid gray;"));
    t->setRowCount(20);
    ui->progressBar_upload->setRange(0, 100);
    ui->progressBar_log->setRange(0, 100);
}

// Log download is not built yet; its controls are disabled so that nothing
// pretends to work (the page's note says so).
void ToolWidget::markUnfinished()
{
    for (QWidget* w : {static_cast<QWidget*>(ui->pushButton_fresh), static_cast<QWidget*>(ui->pushButton_download)})
        w->setEnabled(false);
}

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
    for (int w : {ser1, ser2, ser3})
        text += QStringLiteral("%1").arg(uint32_t(w), 8, 16, QLatin1Char('0')).toUpper();
    if (ui->lineEdit_serial_v->text() != text)
        ui->lineEdit_serial_v->setText(text);
}

void ToolWidget::displayDroneInformation(QByteArray manufacturer, QByteArray model, QByteArray number)
{
    QTextCodec* gbk = QTextCodec::codecForName("GBK");
    auto decode = [gbk](const QByteArray& b) {
        const int nul = b.indexOf('\0');
        const QByteArray text = nul >= 0 ? b.left(nul) : b;
        return gbk ? gbk->toUnicode(text) : QString::fromLocal8Bit(text);
    };
    ui->lineEdit_drone_man_v->setText(decode(manufacturer));
    ui->lineEdit_drone_mode_v->setText(decode(model));
    ui->lineEdit_drone_number_v->setText(decode(number));
}

void ToolWidget::addLogInfo(uint16_t number, uint16_t id, uint32_t size, uint32_t time)
{
    qDebug() << "id " << id;
    QTableWidget* t = ui->tableWidget;
    t->scrollToBottom();
    if (number == 0)
        return;
    t->setRowCount(number <= 4 ? 5 : int(id));
    // A row beyond the row count does not exist: its texts are dropped, and
    // the next entry still goes to the next row.
    if (m_logRow < t->rowCount()) {
        const QString when =
            QDateTime::fromSecsSinceEpoch(qint64(time)).toString(QStringLiteral("yyyy-MM-dd hh：mm：ss"));
        t->setItem(m_logRow, 0, new QTableWidgetItem(QString::number(id)));
        t->setItem(m_logRow, 1, new QTableWidgetItem(QString::number(size)));
        t->setItem(m_logRow, 2, new QTableWidgetItem(when));
    }
    ++m_logRow;
}

void ToolWidget::displayLogProgress(int percent) { ui->progressBar_log->setValue(percent); }

void ToolWidget::logIsfinishAndWriteToFile(QByteArray)
{
    // Saving a log is not built yet; bring the link back to its normal speed
    // and say that nothing was saved.
    emit signal_resetBaudrate();
    ui->label_download->setText(tr("日志保存尚未完成，未写入文件"));
}
