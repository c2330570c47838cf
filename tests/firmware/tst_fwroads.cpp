// Both firmware roads end to end: a signed package from the local firmware
// server flashed into the simulated bootloader, from the tools page over
// the live link and from the upgrade dialog without one; a port that will
// not open, and a cable pulled during the flash on both roads; a cable
// pulled while the package still downloads; closing the program and
// changing its language while either road flashes.

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest>

#include "AppStartup.h"
#include "ConnectProgress.h"
#include "FcConstants.h"
#include "FcSimulator.h"
#include "FwPageUtil.h"
#include "FwTestUtil.h"
#include "InitWidget.h"
#include "LinkScrambler.h"
#include "MainWindow.h"
#include "SimBootloader.h"
#include "ToolWidget.h"
#include "UploaderDlg.h"
#include "ui_ConnectProgress.h"
#include "ui_MainWindow.h"
#include "ui_ToolWidget.h"
#include "ui_UploaderDlg.h"

#include <QComboBox>
#include <QDir>

namespace {

const QByteArray kPackagePath = "/fc/Hx9v2_210218.firmware";
const QString kToolsOk = QStringLiteral("升级成功,应用将自动关闭请再次打开应用进行调节");
const QString kToolsFailed = QStringLiteral("升级失败,请检查设备后在主界面进行升级");
const QString kDialogFailed = QStringLiteral("升级失败,请检查设备后再次升级");
const QString kCancelled = QStringLiteral("连接已断开，固件升级已取消");
const QString kConnectFailed = QStringLiteral("连接失败,请检查设备后重新连接");
const QString kFlashRunning = QStringLiteral("固件升级进行中，请等待升级结果后再关闭程序");

// A controller with its bootloader on a pseudo-terminal, a firmware server
// with one signed package for entry 0, and the test keys of the images.
struct Road {
    FwPage::Rig rig;
    SimBootloader boot;
    FcSimulator sim;
    QByteArray plain1, plain2;

    bool start(int size1, int size2)
    {
        FwTest::useTestKeys(rig.dir.path());
        FwTest::giveTestKeys(boot);
        boot.setFlashSize(512 * 1024);
        sim.setBootloader(&boot);
        if (!sim.start())
            return false;
        FcSettings::setExplicitPort(sim.portPath());
        plain1 = FwTest::randomBytes(size1, 1);
        plain2 = FwTest::randomBytes(size2, 2);
        rig.publish(kPackagePath, FwTest::package(plain1, plain2, FwTest::testKeyOther()));
        return true;
    }
    bool flashed() const
    {
        return boot.flash(1).left(plain1.size()) == plain1 && boot.flash(2).left(plain2.size()) == plain2;
    }
    bool noticed(const QString& text) const { return rig.noticeTexts().contains(text); }
};

// The central widget connected to the simulated controller.
InitWidget* connectedShell()
{
    auto* w = new InitWidget;
    w->resize(1100, 690);
    w->show();
    QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("pushButton_connect")), Qt::LeftButton);
    QElapsedTimer t;
    t.start();
    while (!w->isConnected() && t.elapsed() < 8000)
        QTest::qWait(20);
    return w;
}

} // namespace

class TstFwRoads : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { FcSettings::setExplicitPort(QString()); }
    void toolsPageFlashesOverTheLink();
    void toolsPageHx9V1ToV2OverTheLink();
    void bothRoadsWithAnotherLinkKey_data();
    void bothRoadsWithAnotherLinkKey();
    void toolsPageDownloadAfterLinkLost();
    void dialogFlashesWithoutLinkAndAgain();
    void dialogPortThatWillNotOpen();
    void dialogMalformedPackage();
    void cablePulledDuringFlash_data();
    void cablePulledDuringFlash();
    void cablePulledDuringDownload_data();
    void cablePulledDuringDownload();
    void closingWaitsForTheFlash_data();
    void closingWaitsForTheFlash();
};

void TstFwRoads::toolsPageFlashesOverTheLink()
{
    Road road;
    QVERIFY(road.start(300000, 200000)); // a package of 500,008 bytes
    std::unique_ptr<InitWidget> w(connectedShell());
    QVERIFY(w->isConnected());
    ToolWidget* tool = w->toolPage();
    QTest::mouseClick(tool->ui->pushButton_upload, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(road.noticed(kToolsOk), 60000);
    QCOMPARE(tool->ui->label_upload_des->text(), QStringLiteral("升级成功"));
    QVERIFY(road.flashed());
    QCOMPARE(road.boot.enteredType(), 0);
}

void TstFwRoads::toolsPageHx9V1ToV2OverTheLink()
{
    // Entry 4 fetches the Hx9 V2 package and hands it over with type code 4,
    // whose entry frame is the one of type 1 (Wq4). The controller, an Hx9,
    // enters its bootloader as type 4 and checks with the key of every type
    // but 1: the V2 package flashes.
    Road road;
    QVERIFY(road.start(300000, 200000));
    std::unique_ptr<InitWidget> w(connectedShell());
    QVERIFY(w->isConnected());
    ToolWidget* tool = w->toolPage();
    QCOMPARE(tool->ui->comboBoxfc->itemText(4), QStringLiteral("Hx9V1 植保飞控升级到V2飞控"));
    tool->ui->comboBoxfc->setCurrentIndex(4);
    QTest::mouseClick(tool->ui->pushButton_upload, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(road.noticed(kToolsOk) || road.noticed(kToolsFailed), 60000);
    QVERIFY2(road.noticed(kToolsOk), qPrintable(road.rig.noticeTexts().join(QLatin1Char('|'))));
    QVERIFY(road.flashed());
    QCOMPARE(road.boot.enteredType(), 4);
}

void TstFwRoads::bothRoadsWithAnotherLinkKey_data()
{
    QTest::addColumn<bool>("dialog");
    QTest::newRow("tools page") << false;
    QTest::newRow("dialog") << true;
}

void TstFwRoads::bothRoadsWithAnotherLinkKey()
{
    // The tool's setting and the controller agree on a key other than the
    // built-in one: the link works, and so must the way into the bootloader.
    QFETCH(bool, dialog);
    const QByteArray key("Ab3defghij");
    QVERIFY(LinkScrambler::deriveKeyByte(reinterpret_cast<const uint8_t*>(key.constData()), 10) !=
            LinkScrambler::deriveKeyByte(
                reinterpret_cast<const uint8_t*>(FcConstants::defaultLinkKey().constData()), 10));
    Road road;
    road.sim.setLinkKey(key);
    QVERIFY(road.start(300000, 200000));
    FcSettings::setLinkKey(key);
    std::unique_ptr<InitWidget> w;
    std::unique_ptr<UploaderDlg> dlg;
    if (dialog) {
        dlg.reset(new UploaderDlg);
        dlg->ui->pushButton_upload->setEnabled(true);
        QTest::mouseClick(dlg->ui->pushButton_upload, Qt::LeftButton);
        QTRY_VERIFY(dlg->isFlashing());
        QTRY_VERIFY_WITH_TIMEOUT(!dlg->isFlashing(), 60000);
        QCOMPARE(dlg->ui->label_upload_des->text(), QStringLiteral("升级成功"));
    } else {
        w.reset(connectedShell());
        QVERIFY(w->isConnected());
        QTest::mouseClick(w->toolPage()->ui->pushButton_upload, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(road.noticed(kToolsOk) || road.noticed(kToolsFailed), 60000);
        QVERIFY2(road.noticed(kToolsOk), qPrintable(road.rig.noticeTexts().join(QLatin1Char('|'))));
    }
    QVERIFY(road.sim.inBootloader());
    QVERIFY(road.flashed());
}

void TstFwRoads::toolsPageDownloadAfterLinkLost()
{
    Road road;
    QVERIFY(road.start(300000, 200000));
    std::unique_ptr<InitWidget> w(connectedShell());
    QVERIFY(w->isConnected());
    road.sim.stop();
    QTRY_VERIFY_WITH_TIMEOUT(!w->isConnected(), 8000);
    QTest::mouseClick(w->toolPage()->ui->pushButton_upload, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(road.noticed(kToolsFailed), 8000);
    QCOMPARE(w->toolPage()->ui->label_upload_des->text(), QStringLiteral("升级失败"));
}

void TstFwRoads::dialogFlashesWithoutLinkAndAgain()
{
    Road road;
    QVERIFY(road.start(4096, 2048));
    road.rig.server.setFile("/fc/version.txt", "V2 210218");
    ConnectProgress page;
    QTest::mouseClick(page.ui->pushButton_uploader, Qt::LeftButton);
    UploaderDlg* dlg = page.uploaderDlg();
    QVERIFY(dlg->isVisible());
    QTest::mouseClick(dlg->ui->pushButton_check, Qt::LeftButton);
    QTRY_VERIFY(dlg->ui->pushButton_upload->isEnabled());
    for (int attempt = 1; attempt <= 2; ++attempt) {
        QTest::mouseClick(dlg->ui->pushButton_upload, Qt::LeftButton);
        QTRY_VERIFY(dlg->isFlashing());
        QVERIFY(!dlg->ui->pushButton_check->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(!dlg->isFlashing(), 30000);
        QCOMPARE(dlg->ui->label_upload_des->text(), QStringLiteral("升级成功"));
        QVERIFY(road.rig.notices.isEmpty());
        QVERIFY(dlg->ui->pushButton_upload->isEnabled());
        QVERIFY(dlg->ui->pushButton_check->isEnabled());
        QVERIFY(road.flashed());
        QCOMPARE(road.boot.enterCount(), 1); // the second attempt finds it still in its bootloader
    }
    dlg->close();
}

void TstFwRoads::dialogPortThatWillNotOpen()
{
    Road road;
    QVERIFY(road.start(1024, 1024));
    FcSettings::setExplicitPort(QStringLiteral("/dev/no-such-tty"));
    UploaderDlg dlg;
    dlg.ui->pushButton_upload->setEnabled(true);
    QTest::mouseClick(dlg.ui->pushButton_upload, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!road.rig.notices.isEmpty(), 10000);
    QCOMPARE(road.rig.noticeTexts(), QStringList(kDialogFailed + QStringLiteral("\n串口无法打开")));
    QCOMPARE(dlg.ui->label_upload_des->text(), QStringLiteral("升级失败: 串口无法打开"));
    QVERIFY(dlg.ui->pushButton_upload->isEnabled());
    QVERIFY(!road.boot.entered());
}

void TstFwRoads::dialogMalformedPackage()
{
    Road road;
    QVERIFY(road.start(1024, 1024));
    QByteArray bad = FwTest::package(road.plain1, road.plain2, FwTest::testKeyOther());
    bad.chop(1); // the lengths no longer add up
    road.rig.publish(kPackagePath, bad);
    UploaderDlg dlg;
    dlg.ui->pushButton_upload->setEnabled(true);
    QTest::mouseClick(dlg.ui->pushButton_upload, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!road.rig.notices.isEmpty(), 10000);
    QCOMPARE(road.rig.noticeTexts(), QStringList(QStringLiteral("文件格式出错")));
    QVERIFY(dlg.ui->pushButton_upload->isEnabled());
    QVERIFY(!dlg.isFlashing());
    QTest::qWait(200);
    QVERIFY(!road.boot.entered()); // nothing was written to the controller
}

void TstFwRoads::cablePulledDuringFlash_data()
{
    QTest::addColumn<bool>("dialog");
    QTest::newRow("tools page") << false;
    QTest::newRow("dialog") << true;
}

void TstFwRoads::cablePulledDuringFlash()
{
    QFETCH(bool, dialog);
    Road road;
    QVERIFY(road.start(400000, 100000));
    std::unique_ptr<InitWidget> w;
    std::unique_ptr<UploaderDlg> dlg;
    QProgressBar* bar;
    QLabel* note;
    if (dialog) {
        dlg.reset(new UploaderDlg);
        dlg->ui->pushButton_upload->setEnabled(true);
        bar = dlg->ui->progressBar_upload;
        note = dlg->ui->label_upload_des;
        QTest::mouseClick(dlg->ui->pushButton_upload, Qt::LeftButton);
    } else {
        w.reset(connectedShell());
        QVERIFY(w->isConnected());
        bar = w->toolPage()->ui->progressBar_upload;
        note = w->toolPage()->ui->label_upload_des;
        QTest::mouseClick(w->toolPage()->ui->pushButton_upload, Qt::LeftButton);
    }
    QTRY_VERIFY_WITH_TIMEOUT(road.boot.commands().contains(QStringLiteral("erase")) && bar->value() >= 5, 30000);
    road.sim.stop(); // the cable is pulled
    // No reply can come: the client gives up at its receive deadline and the
    // failure is told. The limit here only bounds the test; it lies above the
    // longest of those deadlines (the erase reply's 30 s), so a busy machine
    // cannot fail it.
    const QString failed = dialog ? kDialogFailed : kToolsFailed;
    QTRY_VERIFY_WITH_TIMEOUT(road.noticed(failed), 60000);
    // Neither road reports a success (the dialog shows it only in its note).
    QVERIFY(!road.noticed(kToolsOk));
    QVERIFY(note->text() != QStringLiteral("升级成功"));
    if (dialog)
        QVERIFY(dlg->ui->pushButton_upload->isEnabled());
}

void TstFwRoads::cablePulledDuringDownload_data()
{
    QTest::addColumn<bool>("reconnects");
    QTest::newRow("next connect fails") << false;
    QTest::newRow("next connect succeeds") << true;
}

// The package still downloads from a slow server when the cable is pulled:
// the download is cancelled, the technician told, the page usable again,
// and nothing of it reaches the worker of the next connect attempt.
void TstFwRoads::cablePulledDuringDownload()
{
    QFETCH(bool, reconnects);
    Road road;
    QVERIFY(road.start(300000, 200000));
    std::unique_ptr<InitWidget> w(connectedShell());
    QVERIFY(w->isConnected());
    ToolWidget* tool = w->toolPage();
    QSignalSpy handedOver(tool, &ToolWidget::signal_sendUploadFile);
    road.rig.server.setBehaviour(SimHttpServer::Behaviour::Slow);
    road.rig.server.setSlowChunk(2048, 100); // the package would take 25 s
    QTest::mouseClick(tool->ui->pushButton_upload, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(tool->ui->progressBar_upload->value() > 0, 10000);

    road.sim.setLineCut(true);
    QTRY_VERIFY_WITH_TIMEOUT(!w->isConnected(), 10000);
    QCOMPARE(tool->ui->label_upload_des->text(), kCancelled);
    QVERIFY(road.noticed(kCancelled));
    QCOMPARE(tool->ui->progressBar_upload->value(), 0);
    QVERIFY(tool->ui->pushButton_upload->isEnabled());
    QVERIFY(tool->ui->pushButton_check->isEnabled());
    QVERIFY(!tool->isUpgrading());

    // Whatever the server still has to send would now come at once.
    road.rig.server.setSlowChunk(1 << 20, 0);
    if (reconnects)
        road.sim.setLineCut(false);
    QTest::mouseClick(w->connectPage()->ui->pushButton_connect, Qt::LeftButton);
    if (reconnects)
        QTRY_VERIFY_WITH_TIMEOUT(w->isConnected(), 8000);
    else
        QTRY_COMPARE_WITH_TIMEOUT(w->connectPage()->ui->label_hint->text(), kConnectFailed, 8000);
    QTest::qWait(1500);
    QCOMPARE(handedOver.count(), 0);
    QVERIFY(!road.boot.entered());
    QVERIFY(!tool->isUpgrading());
    QVERIFY(tool->ui->pushButton_upload->isEnabled());
}

void TstFwRoads::closingWaitsForTheFlash_data()
{
    QTest::addColumn<bool>("dialog");
    QTest::newRow("tools page") << false;
    QTest::newRow("dialog") << true;
}

// While either road flashes, closing the main window (or the dialog) is
// refused with a notice, and a language change is stored but waits, its
// notice in the chosen language; the result ends the wait.
void TstFwRoads::closingWaitsForTheFlash()
{
    QFETCH(bool, dialog);
    Road road;
    QVERIFY(road.start(400000, 100000));
    FcSettings::setValue(QStringLiteral("server/software"), QStringLiteral("http://127.0.0.1:9"));
    // The language setting goes to the working directory.
    struct Cwd {
        QString old = QDir::currentPath();
        ~Cwd() { QDir::setCurrent(old); }
    } cwd;
    QVERIFY(QDir::setCurrent(road.rig.dir.path()));
    MainWindow window;
    window.show();
    InitWidget* w = window.initWidget();
    UploaderDlg* dlg = w->connectPage()->uploaderDlg();
    if (dialog) {
        dlg->show();
        dlg->ui->pushButton_upload->setEnabled(true);
        QTest::mouseClick(dlg->ui->pushButton_upload, Qt::LeftButton);
    } else {
        QTest::mouseClick(w->connectPage()->ui->pushButton_connect, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(w->isConnected(), 8000);
        QTest::mouseClick(w->toolPage()->ui->pushButton_upload, Qt::LeftButton);
    }
    QTRY_VERIFY_WITH_TIMEOUT(road.boot.commands().contains(QStringLiteral("erase")), 30000);

    QVERIFY(!window.close());
    QVERIFY(window.isVisible());
    QVERIFY(road.noticed(kFlashRunning));
    if (dialog) {
        QVERIFY(!dlg->close());
        QVERIFY(dlg->isVisible());
    }
    window.ui->comboBox->setCurrentIndex(1); // "english"
    QVERIFY(window.isVisible());
    QCOMPARE(AppStartup::readStoredLanguage(), QStringLiteral("EN"));
    QVERIFY(road.noticed(QStringLiteral(
        "The program will close when the firmware upgrade or log download has finished. Please restart it then.")));
    QVERIFY(!road.noticed(QStringLiteral("Please restart the program")));

    if (dialog) {
        QTRY_VERIFY_WITH_TIMEOUT(!dlg->isFlashing(), 60000);
        QCOMPARE(dlg->ui->label_upload_des->text(), QStringLiteral("升级成功"));
        QTRY_VERIFY(road.noticed(QStringLiteral("Please restart the program")));
        QVERIFY(!window.isVisible());
        QVERIFY(dlg->close());
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(road.noticed(kToolsOk), 60000);
        QTRY_VERIFY(!window.isVisible()); // the result closes the program
    }
    QVERIFY(road.flashed());
}

QTEST_MAIN(TstFwRoads)
#include "tst_fwroads.moc"
