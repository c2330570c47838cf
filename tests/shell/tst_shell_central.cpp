// The central widget without a link: the menu only while connected, its
// images and palettes, the jump slots, the model word and the link state.

#include <QtTest>

#include "AdvWidget.h"
#include "BaseWidget.h"
#include "ConnectProgress.h"
#include "InitWidget.h"
#include "ShellTestUtil.h"
#include "ui_AdvWidget.h"
#include "ui_Adv_expand.h"
#include "ui_InitWidget.h"

namespace {
// Reduces a style sheet to the stem of its last url. "QPushButton{border-image:
// url(:/images/adv_clicked.png);}" becomes "adv_clicked.png);}" after the last '/', then
// "adv_clicked" before the first '.'.
QString image(QPushButton* b) { return b->styleSheet().section('/', -1).section('.', 0, 0); }
// The tests read 150 as a dimmed menu caption and 255 as a lit one.
int textAlpha(QPushButton* b) { return b->palette().color(QPalette::ButtonText).alpha(); }
} // namespace

class TstShellCentral : public QObject {
    Q_OBJECT
private slots:
    void menuCaptionsHaveTheirRoom();
    void menuIgnoresClicksWithoutLink();
    void menuSelectsAndHovers();
    void jumpsSelectSubPagesEvenWithoutLink_data();
    void jumpsSelectSubPagesEvenWithoutLink();
    void modelWord_data();
    void modelWord();
    void linkState();
    void advancedTabsAndChannelMonitor();
};

void TstShellCentral::menuIgnoresClicksWithoutLink()
{
    // No connectIsSuccess call is made, so every menu button is in its unlinked state.
    InitWidget w;
    w.show();
    Ui::InitWidget* ui = w.form();
    for (QPushButton* b : {ui->pushButton_overView, ui->pushButton_baseView, ui->pushButton_advView, ui->pushButton_toolView}) {
        QCOMPARE(b->cursor().shape(), Qt::ForbiddenCursor);
        QCOMPARE(textAlpha(b), 150);
        QTest::mouseClick(b, Qt::LeftButton);
        // A click without a link must leave the central stack on page 0.
        QCOMPARE(w.currentPage(), 0);
    }
    QCOMPARE(image(ui->pushButton_overView), QStringLiteral("overView"));
    QCOMPARE(ShellTest::pixmapName(ui->label_connect_sta_v), QStringLiteral("not_ok"));
}

void TstShellCentral::menuSelectsAndHovers()
{
    InitWidget w;
    w.show();
    Ui::InitWidget* ui = w.form();
    // A successful link moves to page 1 and lights the overview button. The expected values map
    // pages 1, 2 and 3 to the overview, base and advanced pages.
    w.connectIsSuccess(true);
    QCOMPARE(w.currentPage(), 1);
    QCOMPARE(image(ui->pushButton_overView), QStringLiteral("overView_clicked"));
    QCOMPARE(ui->pushButton_overView->cursor().shape(), Qt::ArrowCursor);
    // A click selects the pressed button and dims and resets the one selected before.
    QTest::mouseClick(ui->pushButton_advView, Qt::LeftButton);
    QCOMPARE(w.currentPage(), 3);
    QCOMPARE(image(ui->pushButton_overView), QStringLiteral("overView"));
    QCOMPARE(textAlpha(ui->pushButton_overView), 150);
    QCOMPARE(image(ui->pushButton_advView), QStringLiteral("adv_clicked"));
    QCOMPARE(textAlpha(ui->pushButton_advView), 255);

    QEvent enter(QEvent::Enter), leave(QEvent::Leave);
    // Hover on the selected button must not replace its clicked picture with the enter picture.
    QApplication::sendEvent(ui->pushButton_advView, &enter); // selected: unchanged
    QCOMPARE(image(ui->pushButton_advView), QStringLiteral("adv_clicked"));
    QApplication::sendEvent(ui->pushButton_toolView, &enter);
    QCOMPARE(image(ui->pushButton_toolView), QStringLiteral("tool_enter"));
    QCOMPARE(textAlpha(ui->pushButton_toolView), 255);
    QApplication::sendEvent(ui->pushButton_toolView, &leave);
    QCOMPARE(image(ui->pushButton_toolView), QStringLiteral("tool"));
    QCOMPARE(textAlpha(ui->pushButton_toolView), 150);

    // After a loss no button stays lit; the next link selects the overview.
    w.disconnectWithFc();
    // A link loss returns to page 0 and drops the selection.
    QCOMPARE(w.currentPage(), 0);
    for (QPushButton* b : {ui->pushButton_overView, ui->pushButton_baseView, ui->pushButton_advView, ui->pushButton_toolView}) {
        QVERIFY2(!image(b).endsWith(QLatin1String("_clicked")), qPrintable(image(b)));
        QCOMPARE(textAlpha(b), 150);
    }
    // Once deselected, the advanced button hovers like any other button.
    QApplication::sendEvent(ui->pushButton_advView, &enter); // an ordinary button again
    QCOMPARE(image(ui->pushButton_advView), QStringLiteral("adv_enter"));
    QApplication::sendEvent(ui->pushButton_advView, &leave);
    w.connectIsSuccess(true);
    QCOMPARE(w.currentPage(), 1);
    QCOMPARE(image(ui->pushButton_overView), QStringLiteral("overView_clicked"));
    // Relinking always selects the overview, not the button selected before the loss.
    QCOMPARE(image(ui->pushButton_advView), QStringLiteral("adv"));
}

void TstShellCentral::jumpsSelectSubPagesEvenWithoutLink_data()
{
    QTest::addColumn<bool>("connected");
    QTest::newRow("connected") << true;
    QTest::newRow("not connected") << false;
}

void TstShellCentral::jumpsSelectSubPagesEvenWithoutLink()
{
    QFETCH(bool, connected);
    InitWidget w;
    if (connected)
        w.connectIsSuccess(true);
    // Without a link the central page stays 0, but the jump slots must still switch the sub-pages
    // inside it.
    const int adv = connected ? 3 : 0;
    const int base = connected ? 2 : 0;
    auto* advStack = w.advPage()->findChild<QStackedWidget*>(QStringLiteral("stackedWidget"));
    // Reached through the expand dialog's form, a second stack separate from advStack.
    auto* radarStack = w.advPage()->m_expandDlg->ui->stackedWidget;

    w.jumpToAdv_protectDlg();
    QCOMPARE(w.currentPage(), adv);
    QCOMPARE(advStack->currentIndex(), 1);
    w.jumpToAdv_liquidDlg();
    QCOMPARE(advStack->currentIndex(), 3);
    // Radar 0 shows radar page 0, and radar 5 shows radar page 1. Both land on advanced page 6.
    w.jumpToAdv_expandDlgRadar(0);
    QCOMPARE(advStack->currentIndex(), 6);
    QCOMPARE(radarStack->currentIndex(), 0);
    w.jumpToAdv_expandDlgRadar(5);
    QCOMPARE(radarStack->currentIndex(), 1);
    w.jumpToAdv_gainDlg();
    QCOMPARE(advStack->currentIndex(), 0);

    w.jumpToBase_rcDlg();
    QCOMPARE(w.currentPage(), base);
    // The rc and frame sub-page indexes are not fixed here. The test only requires that the frame
    // jump leaves the rc page.
    const int rcPage = w.basePage()->currentPageIndex();
    w.jumpToBase_frameDlg();
    QVERIFY(w.basePage()->currentPageIndex() != rcPage);
}

void TstShellCentral::modelWord_data()
{
    QTest::addColumn<int>("autopilot");
    QTest::addColumn<QString>("word");
    // Only 100 and 101 have a model word; every other value, 0 included, reads "N/A".
    QTest::newRow("100") << 100 << "Zt7";
    QTest::newRow("101") << 101 << "Zt7Pro";
    QTest::newRow("3") << 3 << "N/A";
    QTest::newRow("0") << 0 << "N/A";
}

void TstShellCentral::modelWord()
{
    QFETCH(int, autopilot);
    QFETCH(QString, word);
    InitWidget w;
    w.displaySyType(autopilot);
    QCOMPARE(w.form()->label_fc_type_v->text(), word);
}

void TstShellCentral::linkState()
{
    InitWidget w;
    w.connectIsSuccess(true);
    // Fills the version label, so the disconnect further down can be seen clearing it.
    w.allParameterDate(QStringLiteral("FWVERSION"), QVariant(190520.0f));
    w.displaySyType(100);
    QVERIFY(w.connectPage()->isConnected());
    // A false success changes neither page nor icon but clears the state.
    w.connectIsSuccess(false);
    // connectIsSuccess(false) leaves the page and the status icon as they were, yet both the
    // widget and the connect page stop reporting a link.
    QCOMPARE(w.currentPage(), 1);
    QCOMPARE(ShellTest::pixmapName(w.form()->label_connect_sta_v), QStringLiteral("is_ok"));
    QVERIFY(!w.isConnected());
    QVERIFY(!w.connectPage()->isConnected());

    w.connectIsSuccess(true);
    w.disconnectWithFc();
    QCOMPARE(w.currentPage(), 0);
    // A disconnect clears the firmware version but keeps the model word set by displaySyType(100).
    QCOMPARE(w.form()->label_fc_version_v->text(), QString());
    QCOMPARE(w.form()->label_fc_type_v->text(), QStringLiteral("Zt7"));
    QCOMPARE(ShellTest::pixmapName(w.form()->label_connect_sta_v), QStringLiteral("not_ok"));
}

// The advanced container's tab row: a press on another tab shows its page and
// closes the channel monitor; a press on the selected tab changes nothing.
void TstShellCentral::advancedTabsAndChannelMonitor()
{
    AdvWidget adv;
    adv.resize(910, 650);
    adv.show();
    Ui::AdvWidget* ui = adv.ui;
    // Selected tab captions use the accent colour, and the others use grey.
    const QColor accent(55, 146, 200), grey(122, 122, 122);
    QCOMPARE(ui->stackedWidget->currentIndex(), 0);
    QCOMPARE(ui->label_gain->palette().color(QPalette::WindowText), accent);
    QCOMPARE(ui->label_protect->palette().color(QPalette::WindowText), grey);

    ui->widget_rc->show();
    // A press on the already selected gain tab is a no-op: the monitor stays visible and the page
    // stays 0.
    QTest::mousePress(ui->label_gain, Qt::LeftButton);
    QVERIFY(ui->widget_rc->isVisible());
    QCOMPARE(ui->stackedWidget->currentIndex(), 0);

    // A right button press switches tabs too, so any mouse button is accepted.
    QTest::mousePress(ui->label_fence, Qt::RightButton);
    QCOMPARE(ui->stackedWidget->currentIndex(), 5);
    QVERIFY(!ui->widget_rc->isVisible());
    QCOMPARE(ui->label_fence->palette().color(QPalette::WindowText), accent);
    QCOMPARE(ui->label_gain->palette().color(QPalette::WindowText), grey);
    // Style sheets are compared as literal strings, so each needs the exact spacing and trailing
    // semicolon shown.
    QCOMPARE(ui->line_5->styleSheet(), QStringLiteral("background-color:rgb(55, 146, 200);"));
    QCOMPARE(ui->line_0->styleSheet(), QStringLiteral("background-color:rgb(122,122,122)"));

    ui->widget_rc->show();
    // Opening the expand page by call also closes the channel monitor.
    adv.showExpandPage();
    QCOMPARE(ui->stackedWidget->currentIndex(), 6);
    QVERIFY(!ui->widget_rc->isVisible());
}

// Each caption of the left menu is shown whole and ends before its value.
void TstShellCentral::menuCaptionsHaveTheirRoom()
{
    InitWidget w;
    w.show();
    Ui::InitWidget* ui = w.form();
    const QList<QPair<QLabel*, QLabel*>> rows = {{ui->label_fc_version, ui->label_fc_version_v},
                                                 {ui->label_connect_sta, ui->label_connect_sta_v},
                                                 {ui->label_version, ui->label_version_v}};
    for (const auto& row : rows) {
        // The caption's rendered width must fit its own contents rect and end left of the value
        // label. The value label must stay inside the left menu picture.
        const int textWidth = row.first->fontMetrics().horizontalAdvance(row.first->text());
        QVERIFY2(textWidth <= row.first->contentsRect().width(), qPrintable(row.first->text()));
        QVERIFY2(row.first->x() + textWidth < row.second->x(), qPrintable(row.first->text()));
        QVERIFY(row.second->geometry().right() <= ui->label_leftMenu->geometry().right());
    }
    QCOMPARE(ui->label_version->text(), QStringLiteral("版本号:"));
    const int valueWidth = ui->label_version_v->fontMetrics().horizontalAdvance(ui->label_version_v->text());
    // The version value must fit its label width too.
    QVERIFY(valueWidth <= ui->label_version_v->width());
}

QTEST_MAIN(TstShellCentral)
#include "tst_shell_central.moc"
