/*
 * Routes every notice either to the hook set by setHook() or to a QMessageBox built by makeBox()
 * with plain-text formatting. The blocking calls run exec() and then delete the box themselves.
 * informationAsync() instead opens a window-modal box that deletes itself on close and calls
 * onClosed from its finished signal. With a hook, informationAsync() calls onClosed at once, and
 * information() ignores the hook's answer.
 */
#include "FcNotice.h"

#include <QMessageBox>
#include <QPointer>

namespace FcNotice {

namespace {
Hook& hook()
{
    // A function-local static, so the hook exists on first use and one hook is shared by every
    // call.
    static Hook h;
    return h;
}

QMessageBox* makeBox(QWidget* parent, const QString& title, const QString& text)
{
    auto* box = new QMessageBox(QMessageBox::Information, title, text, QMessageBox::Ok, parent);
    // Texts from the controller or a server must never be read as rich text.
    box->setTextFormat(Qt::PlainText);
    return box;
}
} // namespace

void setHook(Hook h) { hook() = std::move(h); }

bool hasHook() { return bool(hook()); }

void information(QWidget* parent, const QString& title, const QString& text)
{
    if (hook()) {
        hook()(Record{title, text, false});
        return;
    }
    QMessageBox* box = makeBox(parent, title, text);
    // The guard becomes null if the box is destroyed during exec(), for example together with its
    // parent, so the delete below is then a no-op.
    QPointer<QMessageBox> guard(box);
    box->exec();
    delete guard.data();
}

void informationAsync(QWidget* parent, const QString& title, const QString& text,
                      std::function<void()> onClosed)
{
    if (hook()) {
        hook()(Record{title, text, false});
        if (onClosed)
            onClosed();
        return;
    }
    QMessageBox* box = makeBox(parent, title, text);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // The box is the connection's context, so the lambda is dropped together with the box when
    // WA_DeleteOnClose deletes it.
    QObject::connect(box, &QMessageBox::finished, box, [onClosed](int) {
        if (onClosed)
            onClosed();
    });
    box->open();
}

Answer question(QWidget* parent, const QString& title, const QString& text)
{
    if (hook())
        return hook()(Record{title, text, true});
    QMessageBox* box = makeBox(parent, title, text);
    box->setStandardButtons(QMessageBox::Ok | QMessageBox::No);
    QPointer<QMessageBox> guard(box);
    const int r = box->exec();
    delete guard.data();
    return r == QMessageBox::Ok ? Answer::Ok : Answer::No;
}

Answer confirm(QWidget* parent, const QString& title, const QString& text)
{
    if (hook())
        return hook()(Record{title, text, true});
    QMessageBox* box = makeBox(parent, title, text);
    box->setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    box->setDefaultButton(QMessageBox::Cancel);
    box->setEscapeButton(QMessageBox::Cancel);
    QPointer<QMessageBox> guard(box);
    const int r = box->exec();
    delete guard.data();
    return r == QMessageBox::Ok ? Answer::Ok : Answer::No;
}

} // namespace FcNotice
