#pragma once
// Notices of the tool: information boxes with an OK button and the Ok/No
// question of the update offer. Every box of the GUI goes through here so
// that a test can switch the boxes to record-only.

#include <QString>
#include <functional>

class QWidget;

namespace FcNotice {

enum class Answer { Ok, No };

struct Record {
    QString title;
    QString text;
    bool question = false;
};

// Modal information box (title, plain text, OK); returns when it is closed.
void information(QWidget* parent, const QString& title, const QString& text);

// Window-modal information box that does not block the caller; onClosed runs
// once the box has been closed (at once when boxes are record-only).
void informationAsync(QWidget* parent, const QString& title, const QString& text,
                      std::function<void()> onClosed);

// Modal question with the buttons Ok and No; the text is shown as plain text.
Answer question(QWidget* parent, const QString& title, const QString& text);

// Modal confirmation with the buttons OK and Cancel: Ok only when OK was
// pressed (Cancel, Escape and closing the box give No).
Answer confirm(QWidget* parent, const QString& title, const QString& text);

// Record-only mode: when a hook is set, no box is shown; the hook gets each
// notice and its answer is used for questions. An empty hook restores boxes.
using Hook = std::function<Answer(const Record&)>;
void setHook(Hook hook);
bool hasHook();

} // namespace FcNotice
