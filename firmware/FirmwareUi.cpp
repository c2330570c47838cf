#include "FirmwareUi.h"

#include "FcNotice.h"
#include "FcSettings.h"
#include "FirmwareCatalogue.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <QTextBrowser>
#include <QTextDocument>

namespace {

// A document that resolves no resource: a reference in the notes stays an
// empty box instead of reading a file or anything else.
class NotesDocument : public QTextDocument {
public:
    using QTextDocument::QTextDocument;

protected:
    QVariant loadResource(int, const QUrl&) override { return QVariant(); }
};

} // namespace

namespace FirmwareUi {

void prepareNotes(QTextBrowser* browser)
{
    browser->setOpenLinks(false);
    browser->setOpenExternalLinks(false);
    browser->setDocument(new NotesDocument(browser));
}

void showNotes(QTextBrowser* browser, const QString& text)
{
    if (Qt::mightBeRichText(text))
        browser->setHtml(text);
    else
        browser->setPlainText(text);
}

void choiceChanged(int index, QLineEdit* code, QLabel* note, QTextBrowser* notes)
{
    if (index == FirmwareCatalogue::kCustomEntry) {
        code->show();
        code->setFocus();
    } else {
        code->hide();
    }
    note->clear();
    notes->clear();
}

QNetworkReply* requestNotes(QNetworkAccessManager* manager, QWidget* owner, int index, const QString& code)
{
    const QUrl url = FirmwareCatalogue::notesUrl(FcSettings::firmwareServer(), index, code);
    if (url.isEmpty()) {
        FcNotice::information(owner, QCoreApplication::translate("FirmwareUi", "通知"),
                              QCoreApplication::translate("FirmwareUi", "密码不能为空"));
        return nullptr;
    }
    return manager->get(QNetworkRequest(url));
}

SignedDownload* preparePackage(QWidget* owner, int index, const QString& code)
{
    const QUrl url = FirmwareCatalogue::packageUrl(FcSettings::firmwareServer(), index, code);
    if (url.isEmpty()) {
        FcNotice::information(owner, QCoreApplication::translate("FirmwareUi", "通知"),
                              QCoreApplication::translate("FirmwareUi", "提取码不能为空"));
        return nullptr;
    }
    auto* download = new SignedDownload(owner);
    // The type code goes with this request, whatever is chosen later.
    download->setProperty("fctype", FirmwareCatalogue::firmwareType(index, code));
    download->setProperty("url", url);
    return download;
}

void startPackage(SignedDownload* download)
{
    download->start(download->property("url").toUrl(), keySetting());
}

int packageType(const QObject* download) { return download->property("fctype").toInt(); }

int finishedPackageType(QObject* sender, int fallback)
{
    auto* download = qobject_cast<SignedDownload*>(sender);
    if (!download)
        return fallback;
    download->deleteLater();
    return packageType(download);
}

Failure failure(QWidget* owner, SignedDownload::Error error, const QString& errorText)
{
    switch (error) {
    case SignedDownload::Error::Aborted:
        return Failure::Aborted;
    case SignedDownload::Error::Network:
    case SignedDownload::Error::HttpStatus:
        return Failure::Network;
    default:
        // Not verified: nothing is flashed, and the technician learns why.
        qDebug() << "package refused:" << errorText;
        FcNotice::information(owner, QCoreApplication::translate("FirmwareUi", "提示"), refusalText(error));
        return Failure::Refused;
    }
}

QString refusalText(SignedDownload::Error error)
{
    switch (error) {
    case SignedDownload::Error::NoKey:
        return QCoreApplication::translate("FirmwareUi", "未配置固件签名公钥，固件未下载。请在设置 \"%1\" 中填入固件发布者的公钥 (PEM)。")
            .arg(keySetting());
    case SignedDownload::Error::BadKey:
        return QCoreApplication::translate("FirmwareUi", "设置 \"%1\" 中的固件签名公钥无效，固件未下载。").arg(keySetting());
    case SignedDownload::Error::MissingSignature:
        return QCoreApplication::translate("FirmwareUi", "服务器上没有该固件的签名，固件无法校验，未升级。");
    case SignedDownload::Error::BadSignature:
        return QCoreApplication::translate("FirmwareUi", "固件签名校验失败，固件可能已损坏或被篡改，未升级。");
    case SignedDownload::Error::TooLarge:
        return QCoreApplication::translate("FirmwareUi", "固件包过大，未升级。");
    default:
        return QString();
    }
}

} // namespace FirmwareUi
