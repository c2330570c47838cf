#include "FirmwareUi.h"

#include <QCoreApplication>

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

QString refusalText(SignedDownload::Error error)
{
    const char* ctx = "FirmwareUi";
    switch (error) {
    case SignedDownload::Error::NoKey:
        return QCoreApplication::translate(ctx, "未配置固件签名公钥，固件未下载。请在设置 \"%1\" 中填入固件发布者的公钥 (PEM)。")
            .arg(keySetting());
    case SignedDownload::Error::BadKey:
        return QCoreApplication::translate(ctx, "设置 \"%1\" 中的固件签名公钥无效，固件未下载。").arg(keySetting());
    case SignedDownload::Error::MissingSignature:
        return QCoreApplication::translate(ctx, "服务器上没有该固件的签名，固件无法校验，未升级。");
    case SignedDownload::Error::BadSignature:
        return QCoreApplication::translate(ctx, "固件签名校验失败，固件可能已损坏或被篡改，未升级。");
    case SignedDownload::Error::TooLarge:
        return QCoreApplication::translate(ctx, "固件包过大，未升级。");
    default:
        return QString();
    }
}

} // namespace FirmwareUi
