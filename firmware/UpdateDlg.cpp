#include "UpdateDlg.h"

#include "FcConstants.h"
#include "FcNotice.h"
#include "PageStyle.h"
#include "UpdateOffer.h"
#include "ui_UpdateDlg.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcess>
#include <QSaveFile>
#include <QTextCodec>
#include <QTextDocument>

namespace {

// The smallest installer that can be the published one.
constexpr qint64 kMinInstallerBytes = 9728000;

const char* const kKeySetting = "update/publicKey";

// A document that loads nothing a text names (images, style sheets), from
// the network or from disk: the change log comes from outside.
class InertDocument : public QTextDocument {
public:
    using QTextDocument::QTextDocument;

protected:
    QVariant loadResource(int, const QUrl&) override { return QVariant(); }
};

} // namespace

UpdateDlg::UpdateDlg(QWidget* parent)
    : QWidget(parent), ui(new Ui::UpdateDlg), m_programFolder(QCoreApplication::applicationDirPath())
{
    ui->setupUi(this);
    const QString formText = ui->textEdit->toHtml();
    ui->textEdit->setDocument(new InertDocument(ui->textEdit));
    ui->textEdit->setHtml(formText);
    ui->textEdit->setReadOnly(true);
    // Selectable, but no link in the text can be activated.
    ui->textEdit->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setFixedSize(390, 300);

    m_network = new QNetworkAccessManager(this);
    m_download = new SignedDownload(this);
    connect(m_download, &SignedDownload::progress, this, &UpdateDlg::onDownloadProgress);
    connect(m_download, &SignedDownload::finished, this, &UpdateDlg::onDownloadFileFinished);
    downloadChangeLog();
}

UpdateDlg::~UpdateDlg() { delete ui; }

void UpdateDlg::setProgramFolder(const QString& folder) { m_programFolder = folder; }

QString UpdateDlg::updateProgramName()
{
#ifdef Q_OS_WIN
    return QStringLiteral("upgradePlugin_hx9.exe");
#else
    return QStringLiteral("upgradePlugin_hx9");
#endif
}

QString UpdateDlg::updateProgramPath() const { return m_programFolder + QLatin1Char('/') + updateProgramName(); }

void UpdateDlg::downloadChangeLog()
{
    QNetworkRequest request(UpdateOffer::softwareUrl(UpdateOffer::changeLogPath()));
    request.setTransferTimeout(FcConstants::kSoftwareServerTimeoutMs);
    QNetworkReply* reply = m_network->get(request);
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64) {
        if (received > FcConstants::kMaxChangeLogBytes)
            reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, &UpdateDlg::onDownloadChangeLogFinished);
}

void UpdateDlg::onDownloadChangeLogFinished()
{
    auto* reply = qobject_cast<QNetworkReply*>(sender());
    if (!reply)
        return;
    reply->deleteLater();
    const QByteArray body = reply->read(FcConstants::kMaxChangeLogBytes + 1);
    if (body.size() > FcConstants::kMaxChangeLogBytes) {
        ui->textEdit->setPlainText(tr("更新说明过大，未显示。"));
        return;
    }
    if (reply->error() != QNetworkReply::NoError) {
        // An error page of the server is no change log.
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        ui->textEdit->setPlainText(status > 0 ? tr("无法获取更新说明（服务器回复 %1）。").arg(status)
                                              : tr("无法获取更新说明（无法连接软件服务器）。"));
        return;
    }
    QTextCodec* gbk = QTextCodec::codecForName("GBK");
    // Rich text is shown formatted, anything else as plain text.
    ui->textEdit->setText(gbk ? gbk->toUnicode(body) : QString::fromLatin1(body));
}

void UpdateDlg::on_pushButton_clicked()
{
    if (m_download->isRunning())
        return;
    QString why;
    if (!updateProgramPresent(&why)) {
        failed(why);
        return;
    }
    ui->pushButton->setEnabled(false);
    ui->progressBar->setValue(0);
    ui->label->setPalette(QPalette());
    ui->label->setToolTip(QString());
    ui->label->setText(tr("正在下载安装程序…"));
    m_download->start(UpdateOffer::softwareUrl(UpdateOffer::installerPath()), QString::fromLatin1(kKeySetting),
                      FcConstants::kMaxInstallerBytes, FcConstants::kSoftwareServerTimeoutMs);
}

void UpdateDlg::onDownloadProgress(qint64 curr, qint64 total)
{
    if (total > 0)
        ui->progressBar->setValue(int(curr * 100 / total));
}

void UpdateDlg::onDownloadFileFinished(bool ok, const QByteArray& data, SignedDownload::Error,
                                       const QString& errorText)
{
    if (!ok) {
        failed(errorText);
        return;
    }
    if (data.size() < kMinInstallerBytes) {
        failed(tr("下载的安装程序不完整：%1 字节，至少应有 %2 字节。").arg(data.size()).arg(kMinInstallerBytes));
        return;
    }
    QString why;
    if (!updateProgramPresent(&why) || !saveInstaller(data, &why)) {
        failed(why);
        return;
    }
    if (!startUpgradePlugin()) {
        failed(tr("无法启动更新程序 %1，安装程序已保存。").arg(QDir::toNativeSeparators(updateProgramPath())));
        return;
    }
    // The update program runs on its own now; the program ends with its
    // last window.
    QApplication::closeAllWindows();
}

bool UpdateDlg::updateProgramPresent(QString* why) const
{
    if (QFileInfo(updateProgramPath()).isFile())
        return true;
    *why = tr("找不到更新程序 %1，无法自动更新。").arg(QDir::toNativeSeparators(updateProgramPath()));
    return false;
}

bool UpdateDlg::saveInstaller(const QByteArray& data, QString* why)
{
    const QString folder = m_programFolder + QStringLiteral("/update");
    if (!QDir().mkpath(folder)) {
        *why = tr("无法创建文件夹 %1。").arg(QDir::toNativeSeparators(folder));
        return false;
    }
    // Written whole under a temporary name, then put in place of the old one.
    QSaveFile file(folder + QStringLiteral("/upgrade.exe"));
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit()) {
        *why = tr("无法写入安装程序 %1：%2")
                   .arg(QDir::toNativeSeparators(file.fileName()), file.errorString());
        return false;
    }
    return true;
}

bool UpdateDlg::startUpgradePlugin()
{
    qDebug() << "sssss  ddddd";
    qint64 pid = 0;
    const bool started = QProcess::startDetached(
        updateProgramPath(), {QStringLiteral("-style"), QStringLiteral("fusion")}, m_programFolder, &pid);
    qDebug() << "upgradePlugin " << started << pid;
    return started;
}

void UpdateDlg::failed(const QString& why)
{
    ui->pushButton->setEnabled(true);
    ui->progressBar->setValue(0);
    ui->label->setPalette(PageStyle::faultStatusPalette());
    ui->label->setText(tr("更新未完成，可点击下一步重试。"));
    ui->label->setToolTip(why);
    FcNotice::informationAsync(this, tr("更新"), why, {});
}
