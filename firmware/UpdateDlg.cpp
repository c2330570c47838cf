/*
 * Self-update dialog. Construction starts a request for the change log, which is shown in a
 * read-only text box that loads nothing the text refers to. A click on the button first checks
 * that the update program exists and that a valid version was announced. It then starts one
 * SignedDownload of the installer, whose signature must name that version. When the download ends,
 * the installer's size is checked, the file is saved whole under update/upgrade.exe, the update
 * program is started detached and every window is closed. Each failure goes through failed(),
 * which offers the button again.
 */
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
#include <QProcess>
#include <QSaveFile>
#include <QTextCodec>
#include <QTextDocument>

namespace {

// The smallest installer that can be the published one.
constexpr qint64 kMinInstallerBytes = 9728000;

// Name of the setting handed to SignedDownload::start, under which the key for the installer's
// signature is kept.
const char* const kKeySetting = "update/publicKey";

// A document that loads nothing a text names (images, style sheets), from
// the network or from disk: the change log comes from outside.
class InertDocument : public QTextDocument {
public:
    using QTextDocument::QTextDocument;

protected:
    // An empty QVariant for every resource keeps the base class's loading from ever running, so
    // names in the text stay unresolved.
    QVariant loadResource(int, const QUrl&) override { return QVariant(); }
};

} // namespace

UpdateDlg::UpdateDlg(QWidget* parent)
    : QWidget(parent), ui(new Ui::UpdateDlg), m_programFolder(QCoreApplication::applicationDirPath())
{
    ui->setupUi(this);
    // The designed form text is read before the document is replaced, because the new document
    // starts empty; it is then set again on the inert one.
    const QString formText = ui->textEdit->toHtml();
    // The text edit is the document's parent and so owns it.
    ui->textEdit->setDocument(new InertDocument(ui->textEdit));
    ui->textEdit->setHtml(formText);
    ui->textEdit->setReadOnly(true);
    // Selectable, but no link in the text can be activated.
    ui->textEdit->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setFixedSize(390, 300);

    m_download = new SignedDownload(this);
    connect(m_download, &SignedDownload::progress, this, &UpdateDlg::onDownloadProgress);
    connect(m_download, &SignedDownload::finished, this, &UpdateDlg::onDownloadFileFinished);
    // The reply arrives later in onDownloadChangeLogFinished; the dialog shows while the request
    // is still running.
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

// For example, the folder /opt/app on a non-Windows build gives /opt/app/upgradePlugin_hx9.
QString UpdateDlg::updateProgramPath() const { return m_programFolder + QLatin1Char('/') + updateProgramName(); }

void UpdateDlg::setAnnouncedVersion(const QString& version) { m_announcedVersion = version.trimmed(); }

void UpdateDlg::downloadChangeLog()
{
    auto* request = new BoundedRequest(this);
    connect(request, &BoundedRequest::finished, this, &UpdateDlg::onDownloadChangeLogFinished);
    request->get(UpdateOffer::softwareUrl(UpdateOffer::changeLogPath()), tr("更新说明"),
                 FcConstants::kMaxTextReplyBytes);
}

void UpdateDlg::onDownloadChangeLogFinished()
{
    auto* request = qobject_cast<BoundedRequest*>(sender());
    // sender() is null when the slot is called directly rather than by a signal.
    if (!request)
        return;
    // deleteLater keeps the request alive until this slot has finished reading its body.
    request->deleteLater();
    if (!request->ok()) {
        // An error page of the server is no change log; the box says why
        // there is none.
        qDebug() << "change log:" << request->errorText();
        ui->textEdit->setPlainText(tr("无法获取更新说明：%1。").arg(request->reason()));
        return;
    }
    QTextCodec* gbk = QTextCodec::codecForName("GBK");
    // Rich text is shown formatted, anything else as plain text.
    const QByteArray& body = request->body();
    // The body is decoded as GBK when that codec is available and as Latin-1 otherwise; setText
    // then chooses rich or plain display.
    ui->textEdit->setText(gbk ? gbk->toUnicode(body) : QString::fromLatin1(body));
}

void UpdateDlg::on_pushButton_clicked()
{
    // A second click while a download is running is ignored, so there is at most one download.
    if (m_download->isRunning())
        return;
    QString why;
    // Checked before anything is fetched, so no installer is downloaded that could not be handed
    // over.
    if (!updateProgramPresent(&why)) {
        failed(why);
        return;
    }
    // An empty or invalid announced version stops here, because the signature check needs it as
    // its subject.
    if (!SignatureCheck::validSubject(m_announcedVersion.toLatin1())) {
        failed(tr("软件服务器没有公布可用的版本号，无法校验安装程序。"));
        return;
    }
    ui->pushButton->setEnabled(false);
    ui->progressBar->setValue(0);
    // Clears the fault palette and tooltip left by an earlier failed().
    ui->label->setPalette(QPalette());
    ui->label->setToolTip(QString());
    ui->label->setText(tr("正在下载安装程序…"));
    // The installer's signature must name the version that was announced.
    m_download->start(UpdateOffer::softwareUrl(UpdateOffer::installerPath()), QString::fromLatin1(kKeySetting),
                      {SignatureCheck::Purpose::Installer, m_announcedVersion.toLatin1()},
                      FcConstants::kMaxInstallerBytes);
}

void UpdateDlg::onDownloadProgress(qint64 curr, qint64 total)
{
    // An unknown total (zero or negative) leaves the bar as it is; 2500 of 10000 bytes gives 25.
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
    // A signed download below the minimum size is still refused.
    if (data.size() < kMinInstallerBytes) {
        failed(tr("下载的安装程序不完整：%1 字节，至少应有 %2 字节。").arg(data.size()).arg(kMinInstallerBytes));
        return;
    }
    QString why;
    // Presence is checked again because the program may have gone during the download; thanks to
    // the short-circuit, nothing is saved unless it is present.
    if (!updateProgramPresent(&why) || !saveInstaller(data, &why)) {
        failed(why);
        return;
    }
    // If the start fails, the saved installer stays in place.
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
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(folder)) {
        *why = tr("无法创建文件夹 %1。").arg(QDir::toNativeSeparators(folder));
        return false;
    }
    // Written whole under a temporary name, then put in place of the old one.
    QSaveFile file(folder + QStringLiteral("/upgrade.exe"));
    // commit() replaces the target only after every byte was written, so any earlier failure
    // leaves the old file untouched.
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
    // Started detached, so the update program keeps running after this process ends; it runs in
    // the program folder with the arguments -style fusion.
    const bool started = QProcess::startDetached(
        updateProgramPath(), {QStringLiteral("-style"), QStringLiteral("fusion")}, m_programFolder, &pid);
    qDebug() << "upgradePlugin " << started << pid;
    return started;
}

// The short text goes on the label, and the full reason goes in the tooltip and in a notice that
// does not block.
void UpdateDlg::failed(const QString& why)
{
    ui->pushButton->setEnabled(true);
    ui->progressBar->setValue(0);
    ui->label->setPalette(PageStyle::faultStatusPalette());
    ui->label->setText(tr("更新未完成，可点击下一步重试。"));
    ui->label->setToolTip(why);
    FcNotice::informationAsync(this, tr("更新"), why, {});
}
