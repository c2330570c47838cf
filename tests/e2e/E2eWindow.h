#pragma once
// The end-to-end tests' start: the simulated controller on its pseudo-
// terminal and the application's central widget connected to it, as a user
// connects (the connect button). Settings and the notice hook are the
// caller's.

#include <QPushButton>
#include <QtTest>

#include "FcNotice.h"
#include "FcSettings.h"
#include "FcSimulator.h"
#include "InitWidget.h"

namespace E2e {

// Sets w to the connected window; a failed start fails the calling test.
inline void openConnectedWindow(FcSimulator& sim, InitWidget*& w)
{
    QVERIFY(sim.start());
    FcSettings::setExplicitPort(sim.portPath());
    w = new InitWidget;
    w->resize(1100, 690);
    w->show();
    QVERIFY(QTest::qWaitForWindowActive(w));
    auto* connectButton = w->findChild<QPushButton*>(QStringLiteral("pushButton_connect"));
    QVERIFY(connectButton);
    QTRY_VERIFY(connectButton->isVisible());
    QTest::mouseClick(connectButton, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(w->isConnected(), 6000);
}

// Ends the link, deletes the window, stops the controller and restores the
// notice boxes.
inline void closeWindow(FcSimulator& sim, InitWidget*& w)
{
    if (w)
        w->stopLink();
    delete w;
    w = nullptr;
    sim.stop();
    FcNotice::setHook({});
}

} // namespace E2e
