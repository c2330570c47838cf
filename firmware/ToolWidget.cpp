#include "ToolWidget.h"

#include "FcNotice.h"
#include "ui_ToolWidget.h"

#include <QApplication>
#include <QDateTime>
#include <QDebug>
#include <QHeaderView>
#include <QTableWidgetItem>
#include <QTextCodec>

ToolWidget::ToolWidget(QWidget* parent) : QWidget(parent), ui(new Ui::ToolWidget)
{
    ui->setupUi(this);
    ui->comboBoxfc->addItem(tr("请选择固件"));
    initTableWidget();
    markUnfinished();
    initLogConnections();
    connect(ui->pushButton_export, &QPushButton::clicked, this, &ToolWidget::signal_pramExport);
    connect(ui->pushButton_import, &QPushButton::clicked, this, &ToolWidget::signal_pramImport);
}

ToolWidget::~ToolWidget() { delete ui; }

// Firmware check and upgrade are not built yet; their controls are disabled
// so that nothing pretends to work (the page's note says so).
void ToolWidget::markUnfinished()
{
    for (QWidget* w : {static_cast<QWidget*>(ui->comboBoxfc), static_cast<QWidget*>(ui->lineEdit_tiquma),
                       static_cast<QWidget*>(ui->pushButton_check), static_cast<QWidget*>(ui->pushButton_upload)})
        w->setEnabled(false);
}

void ToolWidget::on_pushButton_check_clicked()
{
    ui->label_upload_des->setText(tr("固件检查尚未完成，请稍后版本使用。"));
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

void ToolWidget::displayUploaderProgress(int percent) { ui->progressBar_upload->setValue(percent); }

void ToolWidget::upgradeResult(bool ok)
{
    FcNotice::information(this, tr("提示"), ok ? tr("升级成功") : tr("升级失败"));
    QApplication::closeAllWindows();
}
