#pragma once
// Helpers of the end-to-end tests: the central widget connected to the
// simulated controller, and what the controller received, decoded.

#include "FcNotice.h"
#include "FcSettings.h"
#include "FcSimulator.h"
#include "InitWidget.h"
#include "LinkProtocol.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPushButton>
#include <QtEndian>
#include <QtTest>
#include <cstring>

namespace E2e {

constexpr int kTypeInt32 = 6;
constexpr int kTypeReal32 = 9;
inline const QColor kValueColour(0, 85, 255);
inline const QColor kErrorColour(255, 0, 0);

struct ParamSet {
    QString name;
    float value;
    int type;
};

inline float f32At(const QByteArray& p, int at)
{
    float v;
    const quint32 raw = qFromLittleEndian<quint32>(reinterpret_cast<const uchar*>(p.constData() + at));
    std::memcpy(&v, &raw, sizeof v);
    return v;
}

// Every PARAM_SET the controller received, decoded, in order.
inline QList<ParamSet> paramSets(const QList<SimReceivedFrame>& frames)
{
    QList<ParamSet> out;
    for (const SimReceivedFrame& f : frames) {
        if (f.msgId != LinkProtocol::MSG_PARAM_SET || f.payload.size() < 23)
            continue;
        const QByteArray id = f.payload.mid(6, 16);
        const int end = id.indexOf('\0');
        out.append({QString::fromLatin1(end < 0 ? id : id.left(end)), f32At(f.payload, 0),
                    int(uint8_t(f.payload.at(22)))});
    }
    return out;
}

inline QStringList describe(const QList<ParamSet>& sets)
{
    QStringList s;
    for (const ParamSet& p : sets)
        s << QStringLiteral("%1=%2/%3").arg(p.name).arg(double(p.value)).arg(p.type);
    return s;
}

inline QColor textColour(const QLineEdit* e) { return e->palette().color(QPalette::Active, QPalette::Text); }

template <class T = QWidget>
T* child(QObject* root, const QString& name)
{
    T* w = root->findChild<T*>(name);
    if (!w)
        qFatal("no widget %s", qPrintable(name));
    return w;
}

// Clicks a radio button on its indicator.
inline void clickRadio(QAbstractButton* b)
{
    QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, QPoint(10, b->height() / 2));
}

// Clicks into the edit, replaces its text by typing and presses Return.
inline void typeEntry(QLineEdit* edit, const QString& text)
{
    QTest::mouseClick(edit, Qt::LeftButton);
    QTRY_VERIFY(edit->hasFocus());
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete); // an emptied edit
    else
        QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

// Shows the central widget, connects it to the simulator and waits until
// the whole read sweep has been answered. False (with a QTest failure) when
// the link does not come up.
inline bool connectToSim(InitWidget* w, FcSimulator& sim)
{
    FcSettings::setExplicitPort(sim.portPath());
    w->resize(1100, 690);
    w->show();
    if (!QTest::qWaitForWindowActive(w))
        return false;
    auto* connectButton = child<QPushButton>(w, QStringLiteral("pushButton_connect"));
    QTest::mouseClick(connectButton, Qt::LeftButton);
    if (!QTest::qWaitFor([w] { return w->isConnected(); }, 6000))
        return false;
    return sim.waitFor(
        [](const QList<SimReceivedFrame>& frames) {
            int reads = 0;
            for (const SimReceivedFrame& f : frames)
                reads += f.msgId == LinkProtocol::MSG_PARAM_REQUEST_READ ? 1 : 0;
            return reads >= 67;
        },
        5000);
}

// Notices are recorded instead of shown; questions get the answer.
inline void recordNotices(QList<FcNotice::Record>* notices, FcNotice::Answer answer)
{
    FcNotice::setHook([notices, answer](const FcNotice::Record& r) {
        notices->append(r);
        return answer;
    });
}

// Ends the link, the window and the simulator; boxes are shown again.
inline void tearDown(InitWidget*& w, FcSimulator& sim)
{
    if (w)
        w->stopLink();
    delete w;
    w = nullptr;
    sim.stop();
    FcNotice::setHook({});
}

using Expected = QList<QPair<QString, float>>;

// Waits until the controller has received the expected PARAM_SETs (and then
// a little longer for strays) and checks that nothing else was written.
inline void expectWrites(FcSimulator& sim, const Expected& expected, int type)
{
    const int n = expected.size();
    QVERIFY2(sim.waitFor(
                 [&](const QList<SimReceivedFrame>& frames) {
                     const auto sets = paramSets(frames);
                     return n == 0 || (sets.size() >= n && sets.at(n - 1).name == expected.last().first);
                 },
                 3000),
             qPrintable(describe(paramSets(sim.received())).join(QLatin1Char(' '))));
    QTest::qWait(150); // a second write would follow within the worker's 20 ms pacing
    const QList<ParamSet> sets = paramSets(sim.received());
    QVERIFY2(sets.size() == n, qPrintable(describe(sets).join(QLatin1Char(' '))));
    for (int i = 0; i < n; ++i) {
        QCOMPARE(sets.at(i).name, expected.at(i).first);
        QCOMPARE(sets.at(i).value, expected.at(i).second);
        QCOMPARE(sets.at(i).type, type);
        QCOMPARE(sim.param(expected.at(i).first), expected.at(i).second);
    }
}

} // namespace E2e

Q_DECLARE_METATYPE(E2e::Expected)
