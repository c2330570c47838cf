// The tools page's firmware band: firmware choice and extraction code,
// version notes, the signed package download with its check, the hand-over
// to the link worker, and the upgrade's progress and result.

#include "ToolWidget.h"

#include "FcNotice.h"
#include "FirmwareCatalogue.h"
#include "FirmwareUi.h"
#include "ui_ToolWidget.h"

#include <QApplication>
#include <QDebug>

namespace {
// A package below this size is no firmware of this controller.
constexpr int kMinPackageBytes = 500000;
} // namespace

void ToolWidget::initFirmwareBand()
{
    ui->progressBar_upload->setRange(0, 100);
    FirmwareUi::prepareNotes(ui->textBrowser);
}

void ToolWidget::setUpgrading(bool on)
{
    // One upgrade at a time: nothing of the band can start another one.
    m_upgrading = on;
    ui->pushButton_check->setEnabled(!on);
    ui->pushButton_upload->setEnabled(!on);
    ui->comboBoxfc->setEnabled(!on);
    ui->lineEdit_tiquma->setEnabled(!on);
    emitBusyIfChanged();
}

bool ToolWidget::cancelUpgradeForLink(bool resultsLost)
{
    // A package belongs to the link it was downloaded for: a download still
    // running when that link ends is cancelled, so that it never reaches the
    // worker of a later link (and whatever controller that one talks to).
    bool cancelled = false;
    for (SignedDownload* download : findChildren<SignedDownload*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (download->isRunning()) {
            download->abort();
            cancelled = true;
        }
    }
    if (resultsLost && m_upgrading) {
        setUpgrading(false);
        cancelled = true;
    }
    // An upgrade still under way is ended by its own result.
    if (!cancelled || m_upgrading)
        return false;
    ui->progressBar_upload->setValue(0);
    ui->pushButton_upload->setEnabled(true);
    ui->label_upload_des->setText(tr("连接已断开，固件升级已取消"));
    return true;
}

void ToolWidget::on_comboBoxfc_currentIndexChanged(int index)
{
    FirmwareUi::choiceChanged(index, ui->lineEdit_tiquma, ui->label_upload_des, ui->textBrowser);
}

void ToolWidget::on_pushButton_check_clicked()
{
    if (m_upgrading)
        return;
    // Every request has a manager of its own, made for it.
    BoundedRequest* request =
        FirmwareUi::requestNotes(this, ui->comboBoxfc->currentIndex(), ui->lineEdit_tiquma->text());
    if (!request)
        return;
    ui->pushButton_upload->setEnabled(true);
    connect(request, &BoundedRequest::finished, this, &ToolWidget::onDownloadVersionFinished);
}

void ToolWidget::onDownloadVersionFinished()
{
    auto* request = qobject_cast<BoundedRequest*>(sender());
    if (!request)
        return;
    request->deleteLater();
    const FirmwareUi::NotesVerdict notes = FirmwareUi::notesVerdict(*request);
    if (m_upgrading)
        return;
    if (notes.failed) {
        networkError(QNetworkReply::UnknownNetworkError);
        FirmwareUi::tellFailure(this, notes.errorText);
    }
    if (notes.errorPage) {
        ui->pushButton_upload->setEnabled(false);
        return;
    }
    FirmwareUi::showNotes(ui->textBrowser, notes.text);
    ui->pushButton_upload->setEnabled(true);
}

void ToolWidget::networkError(QNetworkReply::NetworkError error)
{
    if (error != QNetworkReply::NoError && !m_upgrading)
        ui->label_upload_des->setText(tr("网络连接错误"));
}

void ToolWidget::on_pushButton_upload_clicked()
{
    if (m_upgrading)
        return;
    const int index = ui->comboBoxfc->currentIndex();
    m_fctype = index;
    SignedDownload* download = FirmwareUi::preparePackage(this, index, ui->lineEdit_tiquma->text());
    if (!download)
        return;
    m_fctype = FirmwareUi::packageType(download);
    ui->pushButton_upload->setEnabled(false);
    connect(download, &SignedDownload::progress, this, &ToolWidget::onDownloadProgress);
    connect(download, &SignedDownload::finished, this, &ToolWidget::onDownloadFirmwareFinished);
    ui->label_upload_des->setText(tr("正在下载固件"));
    FirmwareUi::startPackage(download);
}

void ToolWidget::onDownloadProgress(qint64 curr, qint64 total)
{
    if (total > 0 && !m_upgrading)
        ui->progressBar_upload->setValue(int(curr * 100 / total));
}

void ToolWidget::onDownloadFirmwareFinished(bool ok, const QByteArray& data, SignedDownload::Error error,
                                            const QString& errorText)
{
    const int fctype = FirmwareUi::finishedPackageType(sender(), m_fctype);
    if (m_upgrading) {
        // A second download that ends while the first package is flashed is
        // not handed over.
        qDebug() << "download dropped during an upgrade";
        return;
    }
    ui->progressBar_upload->setValue(0);
    if (!ok) {
        switch (FirmwareUi::failure(this, sender(), error, errorText)) {
        case FirmwareUi::Failure::Network:
            ui->label_upload_des->setText(tr("网络连接错误"));
            break;
        case FirmwareUi::Failure::Refused:
            ui->label_upload_des->setText(tr("固件校验失败，未升级"));
            break;
        case FirmwareUi::Failure::Aborted:
            break;
        }
        return;
    }
    if (data.size() < kMinPackageBytes) {
        ui->label_upload_des->setText(tr("固件包不完整，未升级"));
        return;
    }
    setUpgrading(true);
    emit signal_sendUploadFile(data, fctype);
    ui->label_upload_des->setText(tr("正在升级过程中请勿进行任何操作或移除设备"));
}

void ToolWidget::displayUploaderProgress(int percent) { ui->progressBar_upload->setValue(percent); }

void ToolWidget::upgradeFileError()
{
    // The central widget shows the file-format notice; the band is free again.
    if (m_upgrading) {
        setUpgrading(false);
        ui->label_upload_des->setText(tr("文件格式出错"));
    }
}

void ToolWidget::upgradeResult(bool ok)
{
    if (ok) {
        ui->label_upload_des->setText(tr("升级成功"));
        FcNotice::information(this, tr("通知"), tr("升级成功,应用将自动关闭请再次打开应用进行调节"));
    } else {
        ui->label_upload_des->setText(tr("升级失败"));
        FcNotice::information(this, tr("通知"), tr("升级失败,请检查设备后在主界面进行升级"));
    }
    // The flash is over: nothing keeps the program open any more. The
    // controller has left the link: the technician reopens the program.
    setUpgrading(false);
    QApplication::closeAllWindows();
}
