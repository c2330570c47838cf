#pragma once
// Shows a firmware server's version notes in a text browser without loading
// anything they refer to (images, style sheets, local files) and without
// following their links: text that looks like rich text is shown as rich
// text, any other text as plain text.

#include <QString>

class QTextBrowser;

namespace FirmwareNotesView {

// Once, when the caller's form is set up.
void prepare(QTextBrowser* browser);
// Shows the notes (an empty text empties the browser).
void show(QTextBrowser* browser, const QString& text);

} // namespace FirmwareNotesView
