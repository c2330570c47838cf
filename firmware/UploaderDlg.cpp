/*
 * Firmware upgrade dialog. The check button fetches version notes through FirmwareUi; a usable
 * reply shows them and enables upload. The upload button starts a signed package download. When it
 * finishes, a new UploaderThread worker receives the data and the package type, its reports are
 * wired to this dialog and m_flashing is set. Port problems are only recorded until the result
 * comes in. fileError and upgradeResult end the flashing state. m_flashing blocks closing, the
 * check button, the choice box and re-enabling upload.
 */
#include "UploaderDlg.h"

#include "FcNotice.h"
#include "FirmwareCatalogue.h"
#include "FirmwareUi.h"
#include "UploaderThread.h"
#include "ui_UploaderDlg.h"

#include <QCloseEvent>
#include <QDebug>
#include <QPixmap>

UploaderDlg::UploaderDlg(QWidget* parent) : QWidget(parent), ui(new Ui::UploaderDlg)
{
    ui->setupUi(this);
    initUi();
}

UploaderDlg::~UploaderDlg()
{
    // The worker ends its thread and deletes itself once its run is over.
    if (m_uploaderThread)
        m_uploaderThread->deleteObject();
    delete ui;
}

void UploaderDlg::initUi()
{
    m_uploaderThread = nullptr;
    ui->lineEdit_tiquma->hide();
    ui->pushButton_upload->setEnabled(false);
    ui->progressBar_upload->setRange(0, 100);
    FirmwareUi::prepareNotes(ui->textBrowser);
}

void UploaderDlg::setUploadEnabled(bool on)
{
    // Nothing re-enables the upload while a package is being flashed.
    ui->pushButton_upload->setEnabled(on && !m_flashing);
}

void UploaderDlg::setFlashing(bool on)
{
    // signal_busyChanged is emitted on every call, even when the value does not change.
    m_flashing = on;
    ui->pushButton_check->setEnabled(!on);
    ui->comboBoxfc->setEnabled(!on);
    ui->lineEdit_tiquma->setEnabled(!on);
    // Turning flashing off does not enable upload; callers do that through setUploadEnabled.
    if (on)
        ui->pushButton_upload->setEnabled(false);
    emit signal_busyChanged(on);
}

void UploaderDlg::closeEvent(QCloseEvent* event)
{
    if (!m_flashing) {
        QWidget::closeEvent(event);
        return;
    }
    // ignore() keeps the window open, and the notice does not block, so this handler returns at
    // once.
    event->ignore();
    FcNotice::informationAsync(this, tr("提示"), tr("固件升级进行中，请等待升级结果后再关闭"), {});
}

void UploaderDlg::showConnectState(bool open)
{
    ui->label_connect_sta_v->setPixmap(
        QPixmap(open ? QStringLiteral(":/images/is_ok.png") : QStringLiteral(":/images/not_ok.png")));
}

void UploaderDlg::on_comboBoxfc_currentIndexChanged(int index)
{
    FirmwareUi::choiceChanged(index, ui->lineEdit_tiquma, ui->label_upload_des, ui->textBrowser);
}

void UploaderDlg::on_pushButton_check_clicked()
{
    BoundedRequest* request =
        FirmwareUi::requestNotes(this, ui->comboBoxfc->currentIndex(), ui->lineEdit_tiquma->text());
    // A null request means FirmwareUi started nothing, so there is nothing to connect.
    if (!request)
        return;
    connect(request, &BoundedRequest::finished, this, &UploaderDlg::onDownloadVersionFinished);
}

void UploaderDlg::onDownloadVersionFinished()
{
    auto* request = qobject_cast<BoundedRequest*>(sender());
    if (!request)
        return;
    request->deleteLater();
    const FirmwareUi::NotesVerdict notes = FirmwareUi::notesVerdict(*request);
    // Failure and error page are separate verdicts. A failure re-enables upload through
    // networkError, but an error page then disables it again and no notes are shown.
    if (notes.failed) {
        networkError(QNetworkReply::UnknownNetworkError);
        FirmwareUi::tellFailure(this, notes.errorText);
    }
    if (notes.errorPage) {
        ui->pushButton_upload->setEnabled(false);
        return;
    }
    FirmwareUi::showNotes(ui->textBrowser, notes.text);
    setUploadEnabled(true);
}

void UploaderDlg::networkError(QNetworkReply::NetworkError error)
{
    // With NoError the only effect is re-enabling upload.
    if (error != QNetworkReply::NoError) {
        ui->label_upload_des->setText(tr("网络连接错误"));
        ui->textBrowser->setPlainText(tr("密码错误"));
    }
    setUploadEnabled(true);
}

void UploaderDlg::on_pushButton_upload_clicked()
{
    const int index = ui->comboBoxfc->currentIndex();
    // The combo index is kept as the type until the download supplies the package's own type.
    m_fctype = index;
    SignedDownload* download = FirmwareUi::preparePackage(this, index, ui->lineEdit_tiquma->text());
    if (!download)
        return;
    m_fctype = FirmwareUi::packageType(download);
    // The button stays disabled during the download; a finished or failed download decides when it
    // comes back.
    ui->pushButton_upload->setEnabled(false);
    connect(download, &SignedDownload::progress, this, &UploaderDlg::onDownloadProgress);
    connect(download, &SignedDownload::finished, this, &UploaderDlg::onDownloadFirmwareFinished);
    ui->label_upload_des->setText(tr("正在下载固件"));
    FirmwareUi::startPackage(download);
}

void UploaderDlg::onDownloadProgress(qint64 curr, qint64 total)
{
    if (total > 0)
        ui->progressBar_upload->setValue(int(curr * 100 / total));
}

void UploaderDlg::onDownloadFirmwareFinished(bool ok, const QByteArray& data, SignedDownload::Error error,
                                             const QString& errorText)
{
    // The type is read from the sender first, with m_fctype as the fallback.
    const int fctype = FirmwareUi::finishedPackageType(sender(), m_fctype);

    if (m_flashing) {
        // One upgrade at a time: a download that ends meanwhile is dropped.
        qDebug() << "download dropped during an upgrade";
        return;
    }
    // The previous run's worker is released before a new one is made.
    if (m_uploaderThread) {
        m_uploaderThread->deleteObject();
        m_uploaderThread = nullptr;
    }
    if (!ok) {
        // A failure leaves no download percentage behind.
        ui->progressBar_upload->setValue(0);
        switch (FirmwareUi::failure(this, sender(), error, errorText)) {
        case FirmwareUi::Failure::Network:
            networkError(QNetworkReply::UnknownNetworkError);
            break;
        case FirmwareUi::Failure::Refused:
            ui->label_upload_des->setText(tr("固件校验失败，未升级"));
            break;
        // An aborted download leaves the label as it was.
        case FirmwareUi::Failure::Aborted:
            break;
        }
        return;
    }

    ui->progressBar_upload->setValue(0);
    ui->label_upload_des->setText(tr("正在升级过程中请勿进行任何操作或移除设备"));
    // Cleared so that a port problem from an earlier run cannot end up in this run's message.
    m_portProblem.clear();
    UploaderThread* worker = UploaderThread::create(data, fctype);
    m_uploaderThread = worker;
    connect(worker, &UploaderThread::signal_upgradeProgressChanged, this, &UploaderDlg::uploaderProgress);
    connect(worker, &UploaderThread::signal_upgradeResult, this, &UploaderDlg::upgradeResult);
    connect(worker, &UploaderThread::signal_connectSta, this, &UploaderDlg::connectSta);
    connect(worker, &UploaderThread::signal_fileError, this, &UploaderDlg::fileError);
    connect(worker, &UploaderThread::signal_portError, this, &UploaderDlg::portError);
    // The worker lives in its own thread, so this request reaches it as a queued call.
    connect(this, &UploaderDlg::signal_closePort, worker, &UploaderThread::closePort);
    // Set before the worker starts, so closing and the upload button are already blocked when the
    // first report arrives.
    setFlashing(true);
    worker->start();
}

void UploaderDlg::uploaderProgress(int value) { ui->progressBar_upload->setValue(value); }

void UploaderDlg::connectSta(bool sta)
{
    showConnectState(sta);
    // A lost connection asks the worker to close its port.
    if (!sta)
        emit signal_closePort();
}

void UploaderDlg::portError(bool noPort)
{
    // Only recorded here; upgradeResult shows it when the run has failed.
    m_portProblem = noPort ? tr("未找到USB串口") : tr("串口无法打开");
}

void UploaderDlg::fileError()
{
    // A file error ends the run without any upgradeResult, so flashing is ended here.
    setFlashing(false);
    ui->progressBar_upload->setValue(0);
    // The worker has given its port back.
    showConnectState(false);
    FcNotice::information(this, tr("提示"), tr("文件格式出错"));
    setUploadEnabled(true);
}

void UploaderDlg::upgradeResult(bool value)
{
    setFlashing(false);
    if (!value)
        ui->progressBar_upload->setValue(0); // no percentage beside a failure
    if (value) {
        ui->label_upload_des->setText(tr("升级成功"));
    } else if (!m_portProblem.isEmpty()) {
        ui->label_upload_des->setText(tr("升级失败") + QStringLiteral(": ") + m_portProblem);
        FcNotice::information(this, tr("通知"),
                              tr("升级失败,请检查设备后再次升级") + QLatin1Char('\n') + m_portProblem);
    } else {
        ui->label_upload_des->setText(tr("升级失败"));
        FcNotice::information(this, tr("通知"), tr("升级失败,请检查设备后再次升级"));
    }
    // After every result the port is asked to close, the state is shown as disconnected and upload
    // is offered again.
    emit signal_closePort();
    showConnectState(false);
    setUploadEnabled(true);
}
