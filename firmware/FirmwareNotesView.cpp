#include "FirmwareNotesView.h"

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

namespace FirmwareNotesView {

void prepare(QTextBrowser* browser)
{
    browser->setOpenLinks(false);
    browser->setOpenExternalLinks(false);
    browser->setDocument(new NotesDocument(browser));
}

void show(QTextBrowser* browser, const QString& text)
{
    if (Qt::mightBeRichText(text))
        browser->setHtml(text);
    else
        browser->setPlainText(text);
}

} // namespace FirmwareNotesView
