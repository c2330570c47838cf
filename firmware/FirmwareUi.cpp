/*
 * Ties the firmware catalogue to the callers' widgets and notices. A chosen entry yields a notes
 * request and a prepared signed download; the download's type code, address and package path are
 * stored on it as properties, so a later choice cannot change them. notesVerdict and failure turn
 * finished requests into what the caller shows, and refusalText words each refused download. Notes
 * are shown in a browser whose document loads no resources.
 */
#include "FirmwareUi.h"

#include "FcConstants.h"
#include "FcNotice.h"
#include "FcSettings.h"
#include "FirmwareCatalogue.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLabel>
#include <QLineEdit>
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
    // The browser becomes the document's parent, so the document is freed with it.
    browser->setDocument(new NotesDocument(browser));
}

void showNotes(QTextBrowser* browser, const QString& text)
{
    // Qt::mightBeRichText guesses from the text's leading tag-like content, so plain notes keep
    // any angle brackets visible.
    if (Qt::mightBeRichText(text))
        browser->setHtml(text);
    else
        browser->setPlainText(text);
}

void choiceChanged(int index, QLineEdit* code, QLabel* note, QTextBrowser* notes)
{
    // Only the custom entry needs a code. The edit keeps its text while hidden, so switching back
    // shows the earlier code.
    if (index == FirmwareCatalogue::kCustomEntry) {
        code->show();
        code->setFocus();
    } else {
        code->hide();
    }
    // Both are emptied so that nothing from the previous entry stays next to the new choice.
    note->clear();
    notes->clear();
}

BoundedRequest* requestNotes(QWidget* owner, int index, const QString& code)
{
    const QUrl url = FirmwareCatalogue::notesUrl(FcSettings::firmwareServer(), index, code);
    // withBase gives an empty URL only for an empty path: an index outside the catalogue or the
    // custom entry with an empty code.
    if (url.isEmpty()) {
        FcNotice::information(owner, QCoreApplication::translate("FirmwareUi", "通知"),
                              QCoreApplication::translate("FirmwareUi", "密码不能为空"));
        return nullptr;
    }
    auto* request = new BoundedRequest(owner);
    // The reply is capped at kMaxTextReplyBytes, and the caption names the notes in the request's
    // own error texts.
    request->get(url, QCoreApplication::translate("FirmwareUi", "版本说明"), FcConstants::kMaxTextReplyBytes);
    return request;
}

NotesVerdict notesVerdict(const BoundedRequest& request)
{
    NotesVerdict v;
    switch (request.error()) {
    // Even a successful reply can be the server's error page; readNotes decides that and then
    // leaves the text empty.
    case BoundedRequest::Error::None: {
        const FirmwareCatalogue::Notes notes = FirmwareCatalogue::readNotes(request.body());
        v.errorPage = notes.errorPage;
        v.text = notes.text;
        return v;
    }
    case BoundedRequest::Error::Network:
    case BoundedRequest::Error::Timeout:
        // No server answered: nothing to show, and the package may still
        // be fetched.
        v.failed = true;
        v.errorText = request.errorText();
        return v;
    // Status errors, oversize replies and every other error also set errorPage, so the caller
    // disables the upgrade button as it does for an error page.
    default:
        v.failed = true;
        v.errorText = request.errorText();
        v.errorPage = true;
        return v;
    }
}

void tellFailure(QWidget* owner, const QString& text)
{
    qDebug() << "request failed:" << text;
    FcNotice::information(owner, QCoreApplication::translate("FirmwareUi", "提示"), text);
}

SignedDownload* preparePackage(QWidget* owner, int index, const QString& code)
{
    const QUrl url = FirmwareCatalogue::packageUrl(FcSettings::firmwareServer(), index, code);
    if (url.isEmpty()) {
        FcNotice::information(owner, QCoreApplication::translate("FirmwareUi", "通知"),
                              QCoreApplication::translate("FirmwareUi", "提取码不能为空"));
        return nullptr;
    }
    // The download is created as a child of owner but not started. startPackage reads back the URL
    // and the path stored here.
    auto* download = new SignedDownload(owner);
    // The type code goes with this request, whatever is chosen later.
    download->setProperty("fctype", FirmwareCatalogue::firmwareType(index, code));
    download->setProperty("url", url);
    // Its signature must name this entry's package.
    download->setProperty("path", FirmwareCatalogue::packagePath(index, code));
    return download;
}

void startPackage(SignedDownload* download)
{
    download->start(download->property("url").toUrl(), keySetting(),
                    {SignatureCheck::Purpose::Package, packagePath(download)});
}

// Gives an empty array when no path property was set, as for an object that did not come from
// preparePackage.
QByteArray packagePath(const QObject* download) { return download->property("path").toByteArray(); }

// toInt yields 0 when no type code was stored.
int packageType(const QObject* download) { return download->property("fctype").toInt(); }

int finishedPackageType(QObject* sender, int fallback)
{
    auto* download = qobject_cast<SignedDownload*>(sender);
    if (!download)
        return fallback;
    // deleteLater defers the release to the event loop, so reading the property on the next line
    // and returning into the emitting code stay valid.
    download->deleteLater();
    return packageType(download);
}

Failure failure(QWidget* owner, const QObject* download, SignedDownload::Error error, const QString& errorText)
{
    switch (error) {
    // An abort shows no notice; the caller reports it its own way.
    case SignedDownload::Error::Aborted:
        return Failure::Aborted;
    case SignedDownload::Error::Network:
    case SignedDownload::Error::Timeout:
    case SignedDownload::Error::HttpStatus:
        // The text names the package or its signature and says why.
        tellFailure(owner, errorText);
        return Failure::Network;
    // Every other error counts as a refusal. The path is taken from the download when one is
    // given, so the bad-signature text can name the package.
    default:
        // Not verified: nothing is flashed, and the technician learns why.
        qDebug() << "package refused:" << errorText;
        FcNotice::information(owner, QCoreApplication::translate("FirmwareUi", "提示"),
                              refusalText(error, download ? packagePath(download) : QByteArray()));
        return Failure::Refused;
    }
}

QString refusalText(SignedDownload::Error error, const QByteArray& path)
{
    switch (error) {
    case SignedDownload::Error::NoKey:
        // %1 is the settings key, telling the technician where to put the publisher's key.
        return QCoreApplication::translate("FirmwareUi", "未配置固件签名公钥，固件未下载。请在设置 \"%1\" 中填入固件发布者的公钥 (PEM)。")
            .arg(keySetting());
    case SignedDownload::Error::BadKey:
        return QCoreApplication::translate("FirmwareUi", "设置 \"%1\" 中的固件签名公钥无效，固件未下载。").arg(keySetting());
    case SignedDownload::Error::MissingSignature:
        return QCoreApplication::translate("FirmwareUi", "服务器上没有该固件的签名，固件无法校验，未升级。");
    case SignedDownload::Error::BadSignature:
        return QCoreApplication::translate(
                   "FirmwareUi",
                   "固件签名不符：这不是为 %1 发布的固件包（可能是其他型号、旧版本或其他客户的固件），"
                   "或已损坏、被篡改，未升级。")
            .arg(QString::fromLatin1(path));
    case SignedDownload::Error::TooLarge:
        return QCoreApplication::translate("FirmwareUi", "固件包过大，未升级。");
    case SignedDownload::Error::SignatureTooLarge:
        return QCoreApplication::translate("FirmwareUi", "固件包的签名过大，不是有效的签名，未升级。");
    // Network, Timeout, HttpStatus, Aborted and any other errors give an empty text.
    default:
        return QString();
    }
}

} // namespace FirmwareUi
