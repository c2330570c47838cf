#pragma once
// Helpers of the shell tests: a record of every notice, and a snapshot of
// what the pages show, so a test can tell exactly which widgets a call
// changed.

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QMap>
#include <QPixmap>
#include <QProgressBar>
#include <QStringList>
#include <QTextBrowser>
#include <QWidget>

#include "FcNotice.h"

namespace ShellTest {

// Switches the notices to record-only for the lifetime of the object.
class NoticeRecorder {
public:
    explicit NoticeRecorder(FcNotice::Answer answer = FcNotice::Answer::No)
    {
        FcNotice::setHook([this, answer](const FcNotice::Record& r) {
            records.append(r);
            return answer;
        });
    }
    ~NoticeRecorder() { FcNotice::setHook({}); }
    int count(const QString& text) const
    {
        int n = 0;
        for (const auto& r : records)
            n += r.text == text ? 1 : 0;
        return n;
    }
    QList<FcNotice::Record> records;
};

inline QString pixmapName(const QLabel* label)
{
    const QPixmap pix = label->pixmap(Qt::ReturnByValue);
    if (pix.isNull())
        return QString();
    static const QImage ok = QImage(QStringLiteral(":/images/is_ok.png")).convertToFormat(QImage::Format_ARGB32);
    static const QImage notOk = QImage(QStringLiteral(":/images/not_ok.png")).convertToFormat(QImage::Format_ARGB32);
    const QImage img = pix.toImage().convertToFormat(QImage::Format_ARGB32);
    if (img == ok)
        return QStringLiteral("is_ok");
    if (img == notOk)
        return QStringLiteral("not_ok");
    return QStringLiteral("pixmap");
}

// The form a widget belongs to: the nearest ancestor whose object name is
// its class name (every form's root is named after its class).
inline QString formOf(const QWidget* w)
{
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (p->objectName() == QLatin1String(p->metaObject()->className()))
            return p->objectName();
    return QStringLiteral("?");
}

inline QString stateOf(QWidget* w)
{
    if (auto* l = qobject_cast<QLabel*>(w)) {
        const QString pix = pixmapName(l);
        return pix.isEmpty() ? l->text() : pix;
    }
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e->text() + QLatin1Char('|') + e->palette().color(QPalette::Text).name();
    if (auto* c = qobject_cast<QComboBox*>(w))
        return QString::number(c->currentIndex());
    if (auto* s = qobject_cast<QAbstractSlider*>(w))
        return QString::number(s->value());
    if (auto* b = qobject_cast<QProgressBar*>(w))
        return QString::number(b->value());
    if (auto* t = qobject_cast<QTextBrowser*>(w))
        return t->toPlainText();
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        return b->isCheckable() ? (b->isChecked() ? QStringLiteral("checked") : QStringLiteral("unchecked"))
                                : b->styleSheet().section(QLatin1Char('/'), -1).section(QLatin1Char('.'), 0, 0);
    return QString();
}

inline QMap<QString, QString> snapshot(QWidget* root)
{
    QMap<QString, QString> m;
    for (QWidget* w : root->findChildren<QWidget*>()) {
        if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        m.insert(formOf(w) + QLatin1Char('/') + w->objectName(), stateOf(w));
    }
    return m;
}

// "Form/object=state" for every entry that differs between two snapshots.
inline QStringList changes(const QMap<QString, QString>& before, const QMap<QString, QString>& after)
{
    QStringList out;
    for (auto it = after.constBegin(); it != after.constEnd(); ++it)
        if (before.value(it.key()) != it.value())
            out << it.key() + QLatin1Char('=') + it.value();
    out.sort();
    return out;
}

} // namespace ShellTest
