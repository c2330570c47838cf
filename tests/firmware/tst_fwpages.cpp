// The firmware band of the tools page and the upgrade dialog against the
// local firmware server: version notes shown or refused, the package
// download with its progress and its check, the type code each download
// carries, and the refusals and failed requests, each with its text and
// nothing handed over.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextBrowser>
#include <QtTest>

#include "BoundedRequest.h"
#include "FwPageUtil.h"
#include "ToolWidget.h"
#include "UploaderDlg.h"
#include "ui_ToolWidget.h"
#include "ui_UploaderDlg.h"

using FwPage::Sig;

namespace {

// Runs the firmware band of ToolWidget and UploaderDlg against a FwPage::Rig, which holds the
// local SimHttpServer and collects the notices shown to the user. band() maps both widgets onto
// one Band, so the same table rows can drive either of them. publishFor turns a row's served
// keyword into what the server holds for the entry-0 package and its signature. Each test builds
// its Rig first, then sets the server's behaviour and clicks check or upload. It then waits for
// the note label and checks the notices, the server's request log, the state of both buttons and
// what signal_sendUploadFile handed over.
const QByteArray kPackagePath = "/fc/Hx9v2_210218.firmware";
// The note the tool page shows once a package has been handed over for flashing. The handed-over
// rows of toolPagePackage and overlappingDownloadsKeepTheirType compare against it.
const QString kUpgrading = QStringLiteral("正在升级过程中请勿进行任何操作或移除设备");

// The widgets of the firmware band that both callers share.
struct Band {
    QComboBox* combo;
    QLineEdit* code;
    QPushButton* check;
    QPushButton* upload;
    QTextBrowser* notes;
    QLabel* note;
    QProgressBar* bar;
};
// Both widgets expose ui members with the same names, so each maps onto a Band the same way. The
// Band's pointers are only usable while that widget lives.
Band band(ToolWidget& t)
{
    auto* u = t.ui;
    return {u->comboBoxfc, u->lineEdit_tiquma, u->pushButton_check, u->pushButton_upload,
            u->textBrowser, u->label_upload_des, u->progressBar_upload};
}
Band band(UploaderDlg& d)
{
    auto* u = d.ui;
    return {u->comboBoxfc, u->lineEdit_tiquma, u->pushButton_check, u->pushButton_upload,
            u->textBrowser, u->label_upload_des, u->progressBar_upload};
}

// The bytes only give the package a known size; only that size is compared, never the content.
QByteArray bytes(int n) { return QByteArray(n, '\x5a'); }

// No notice when expected is empty, else exactly one that holds every part
// of expected (separated by "|").
bool noticesAre(const FwPage::Rig& rig, const QString& expected, QString* shown)
{
    // All notices are joined into shown before any verdict, so a failing QVERIFY2 prints them
    // whatever went wrong.
    const QStringList texts = rig.noticeTexts();
    *shown = texts.join(QStringLiteral(" / "));
    if (expected.isEmpty())
        return texts.isEmpty();
    if (texts.size() != 1)
        return false;
    // Each part only has to appear as a substring of the single notice. This lets a row require a
    // path and an HTTP status without spelling out the whole text.
    for (const QString& part : expected.split(QLatin1Char('|')))
        if (!texts.first().contains(part))
            return false;
    return true;
}

// The entry-0 package as the row serves it.
void publishFor(FwPage::Rig& rig, const QString& served, const QByteArray& body)
{
    // The keywords cover entry 0's package path. other entry serves a signature made for
    // /fc/Wq4.firmware instead, so only the binding between signature and path can reject it.
    if (served == QLatin1String("good"))
        rig.publish(kPackagePath, body);
    else if (served == QLatin1String("bad"))
        rig.publish(kPackagePath, body, Sig::Bad);
    else if (served == QLatin1String("missing sig"))
        rig.publish(kPackagePath, body, Sig::Missing);
    else if (served == QLatin1String("file only"))
        rig.publish(kPackagePath, body, Sig::FileOnly);
    else if (served == QLatin1String("other entry"))
        rig.publishSignedFor(kPackagePath, body, "/fc/Wq4.firmware");
    else if (served == QLatin1String("sig silent")) {
        // The package itself is served normally and only its .sig path stalls or never ends, so
        // any failure comes from the signature fetch alone.
        rig.publish(kPackagePath, body);
        rig.server.setPathBehaviour(kPackagePath + ".sig", SimHttpServer::Behaviour::Silent);
    } else if (served == QLatin1String("sig endless")) {
        rig.publish(kPackagePath, body);
        rig.server.setPathBehaviour(kPackagePath + ".sig", SimHttpServer::Behaviour::Endless);
    }
    // "no package": nothing published.
}

} // namespace

class TstFwPages : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void notes_data();
    void notes();
    void notesLoadNothing();
    void emptyCodeSendsNothing();
    void toolPagePackage_data();
    void toolPagePackage();
    void dialogRefusals_data();
    void dialogRefusals();
    void downloadProgress();
    void overlappingDownloadsKeepTheirType();
};

void TstFwPages::initTestCase()
{
    // Registers the error type so it can travel through queued connections and be recorded by
    // signal spies.
    qRegisterMetaType<SignedDownload::Error>("SignedDownload::Error");
    // A silent server is given up on quickly here.
    BoundedRequest::setDefaultStallTimeoutMs(800);
}

void TstFwPages::notes_data()
{
    QTest::addColumn<bool>("dialog");
    QTest::addColumn<QString>("server");   // "notes", "missing", "404", "refuse", "silent" or "endless"
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("notesText");
    QTest::addColumn<bool>("uploadEnabled");
    QTest::addColumn<QString>("notice");   // parts of the one notice; empty: none
    // The notes box starts as "old" in every row.
    const QString missing = QStringLiteral("版本说明|/fc/Wq4.txt|HTTP 404");
    QTest::newRow("tools notes") << false << "notes" << "" << "V2 210218" << true << "";
    // When an answer arrives but carries no notes (a missing file, a 404 page or an endless body),
    // upload ends disabled. The tools page keeps the old text, and the dialog replaces it with its
    // own fixed text.
    QTest::newRow("tools missing file") << false << "missing" << "网络连接错误" << "old" << false << missing;
    QTest::newRow("tools 404 without nginx") << false << "404" << "网络连接错误" << "old" << false << missing;
    // When no answer comes at all (a refused or silent server), the notes box is cleared and
    // upload ends enabled.
    QTest::newRow("tools refused") << false << "refuse" << "网络连接错误" << "" << true << "版本说明";
    QTest::newRow("tools silent server") << false << "silent" << "网络连接错误" << "" << true
                                         << "版本说明|1 秒内没有响应";
    QTest::newRow("tools endless notes") << false << "endless" << "网络连接错误" << "old" << false
                                         << "版本说明|64 KiB";
    QTest::newRow("dialog notes") << true << "notes" << "" << "V2 210218" << true << "";
    QTest::newRow("dialog missing file") << true << "missing" << "网络连接错误" << "密码错误" << false << missing;
    QTest::newRow("dialog 404 without nginx") << true << "404" << "网络连接错误" << "密码错误" << false << missing;
    QTest::newRow("dialog refused") << true << "refuse" << "网络连接错误" << "" << true << "版本说明";
    QTest::newRow("dialog silent server") << true << "silent" << "网络连接错误" << "" << true
                                          << "版本说明|1 秒内没有响应";
    QTest::newRow("dialog endless notes") << true << "endless" << "网络连接错误" << "密码错误" << false
                                          << "版本说明|64 KiB";
}

void TstFwPages::notes()
{
    QFETCH(bool, dialog);
    QFETCH(QString, server);
    QFETCH(QString, note);
    QFETCH(QString, notesText);
    QFETCH(bool, uploadEnabled);
    QFETCH(QString, notice);
    FwPage::Rig rig;
    if (server == QLatin1String("notes"))
        rig.server.setFile("/fc/Wq4.txt", "V2 210218");
    if (server == QLatin1String("404")) {
        // An error page that does not say "nginx": still no notes.
        rig.server.setHandler([](const SimHttpServer::Request&, SimHttpServer::Reply& r) {
            r.status = 404;
            r.contentType = "text/plain";
            r.body = "Not Found";
            return true;
        });
    }
    if (server == QLatin1String("refuse"))
        rig.server.setBehaviour(SimHttpServer::Behaviour::Refuse);
    if (server == QLatin1String("silent"))
        rig.server.setBehaviour(SimHttpServer::Behaviour::Silent);
    if (server == QLatin1String("endless"))
        rig.server.setBehaviour(SimHttpServer::Behaviour::Endless);
    ToolWidget tool;
    UploaderDlg dlg;
    const Band b = dialog ? band(dlg) : band(tool);
    // Index 1 is the entry whose notes live at /fc/Wq4.txt, as the last check of this test
    // confirms.
    b.combo->setCurrentIndex(1);
    b.notes->setPlainText(QStringLiteral("old"));
    // The upload button starts opposite to what the row expects, so the check button must set it
    // actively.
    b.upload->setEnabled(!uploadEnabled);
    QTest::mouseClick(b.check, Qt::LeftButton);
    // Rows with a notice wait up to 20 s for it. That is well past the 800 ms stall timeout set in
    // initTestCase.
    if (!notice.isEmpty())
        QTRY_VERIFY_WITH_TIMEOUT(!rig.notices.isEmpty(), 20000);
    QTRY_COMPARE(b.notes->toPlainText(), notesText);
    QTRY_COMPARE(b.upload->isEnabled(), uploadEnabled);
    QCOMPARE(b.note->text(), note);
    QString shown;
    QVERIFY2(noticesAre(rig, notice, &shown), qPrintable(shown));
    // A refused connection never reaches the server's request log, so only the other rows can
    // check the requested path.
    if (server != QLatin1String("refuse"))
        QCOMPARE(rig.server.requests().value(0).path, QByteArray("/fc/Wq4.txt"));
}

void TstFwPages::notesLoadNothing()
{
    FwPage::Rig rig;
    // A real PNG on disk, linked from the notes by a file URL, next to an outside link.
    QTemporaryFile image(rig.dir.path() + QStringLiteral("/XXXXXX.png"));
    QVERIFY(image.open());
    QImage(4, 4, QImage::Format_RGB32).save(&image, "PNG");
    image.close();
    const QUrl local = QUrl::fromLocalFile(image.fileName());
    rig.server.setFile("/fc/version.txt", "<p>V2 notes</p><img src=\"" + local.toEncoded() +
                                              "\"><a href=\"http://example.invalid/\">more</a>");
    ToolWidget tool;
    QTest::mouseClick(tool.ui->pushButton_check, Qt::LeftButton);
    // The notes arrive as rich text, and only their plain text must show.
    QTRY_VERIFY(tool.ui->textBrowser->toPlainText().startsWith(QLatin1String("V2 notes")));
    // Links in the notes do nothing when clicked.
    QVERIFY(!tool.ui->textBrowser->openLinks());
    // The local image must not have been loaded into the document's resources.
    QVERIFY(!tool.ui->textBrowser->document()->resource(QTextDocument::ImageResource, local).isValid());
    QCOMPARE(rig.server.requests().size(), 1); // nothing fetched for the notes
}

void TstFwPages::emptyCodeSendsNothing()
{
    FwPage::Rig rig;
    ToolWidget tool;
    UploaderDlg dlg;
    for (const Band& b : {band(tool), band(dlg)}) {
        // Index 3 needs an extraction code, and the line edit here is empty. Check and upload each
        // refuse with a notice, and the upload button stays enabled.
        b.combo->setCurrentIndex(3);
        b.upload->setEnabled(true);
        QTest::mouseClick(b.check, Qt::LeftButton);
        QTest::mouseClick(b.upload, Qt::LeftButton);
        QVERIFY(b.upload->isEnabled());
    }
    QTest::qWait(50);
    // Two notices per widget, in click order, first from check and then from upload, and the
    // server received no request at all.
    QCOMPARE(rig.noticeTexts(), QStringList({"密码不能为空", "提取码不能为空", "密码不能为空", "提取码不能为空"}));
    QVERIFY(rig.server.requests().isEmpty());
}

void TstFwPages::toolPagePackage_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("served");     // "good", "bad", "missing sig", "file only", "other entry",
                                             // "no package", "sig silent", "sig endless"
    QTest::addColumn<bool>("keyed");
    QTest::addColumn<int>("behaviour");
    QTest::addColumn<bool>("handedOver");
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("notice"); // parts of the one notice; empty: none
    // Behaviour is kept in an int column and cast back to SimHttpServer::Behaviour in the test.
    const int normal = int(SimHttpServer::Behaviour::Normal);
    const QString refused = QStringLiteral("固件校验失败，未升级");
    const QString notForThis = QStringLiteral("固件签名不符：这不是为 /fc/Hx9v2_210218.firmware 发布的固件包");
    // 500000 bytes are handed over. 499999 bytes are refused as incomplete, with that note and no
    // notice.
    QTest::newRow("500000 verified") << 500000 << "good" << true << normal << true << kUpgrading << "";
    QTest::newRow("499999 verified") << 499999 << "good" << true << normal << false
                                     << "固件包不完整，未升级" << "";
    QTest::newRow("bad signature") << 500000 << "bad" << true << normal << false << refused << notForThis;
    // A genuine signature made for another entry's package is refused. Here the notice must also
    // carry the extra part about other models, old versions or other customers.
    QTest::newRow("another entry's package, genuinely signed") << 500000 << "other entry" << true << normal << false
                                                               << refused << notForThis + "|其他型号、旧版本或其他客户";
    QTest::newRow("signature over the file alone") << 500000 << "file only" << true << normal << false << refused
                                                   << notForThis;
    QTest::newRow("missing signature") << 500000 << "missing sig" << true << normal << false << refused
                                       << "服务器上没有该固件的签名，固件无法校验，未升级。";
    // With no trusted key nothing is fetched, which the test confirms through the empty request
    // log.
    QTest::newRow("no key") << 500000 << "good" << false << normal << false << refused
                            << "未配置固件签名公钥，固件未下载。请在设置 \"firmware/publicKey\" 中填入固件发布者的公钥 (PEM)。";
    QTest::newRow("no such package") << 500000 << "no package" << true << normal << false << "网络连接错误"
                                     << "固件包|/fc/Hx9v2_210218.firmware|HTTP 404";
    QTest::newRow("signature silent") << 500000 << "sig silent" << true << normal << false << "网络连接错误"
                                      << "固件包的签名|1 秒内没有响应";
    // A signature reply that never ends is refused as too large, rather than reported as a network
    // failure.
    QTest::newRow("signature without end") << 500000 << "sig endless" << true << normal << false << refused
                                           << "固件包的签名过大，不是有效的签名，未升级。";
    // Failures at the connection level show the network-error note and one notice naming the
    // package.
    QTest::newRow("refused") << 500000 << "good" << true << int(SimHttpServer::Behaviour::Refuse) << false
                             << "网络连接错误" << "固件包";
    QTest::newRow("cut short") << 500000 << "good" << true << int(SimHttpServer::Behaviour::CutShort)
                               << false << "网络连接错误" << "固件包";
    QTest::newRow("stalls halfway") << 500000 << "good" << true << int(SimHttpServer::Behaviour::Stall)
                                    << false << "网络连接错误" << "固件包|1 秒内没有响应";
}

void TstFwPages::toolPagePackage()
{
    QFETCH(int, size);
    QFETCH(QString, served);
    QFETCH(bool, keyed);
    QFETCH(int, behaviour);
    QFETCH(bool, handedOver);
    QFETCH(QString, note);
    QFETCH(QString, notice);
    FwPage::Rig rig;
    // Whatever the row serves, it is placed before the key is set and the server behaviour is
    // switched.
    publishFor(rig, served, bytes(size));
    rig.trustKey(keyed);
    rig.server.setBehaviour(SimHttpServer::Behaviour(behaviour));
    rig.server.setCutAfter(1000);
    ToolWidget tool;
    QSignalSpy sent(&tool, &ToolWidget::signal_sendUploadFile);
    // Entry 4 downloads entry 0's package, yet what it hands over must carry type code 4.
    tool.ui->comboBoxfc->setCurrentIndex(4);
    QTest::mouseClick(tool.ui->pushButton_upload, Qt::LeftButton);
    // The upload button is disabled as soon as it is clicked, before any reply arrives.
    QVERIFY(!tool.ui->pushButton_upload->isEnabled());
    QTRY_COMPARE_WITH_TIMEOUT(tool.ui->label_upload_des->text(), note, 20000);
    // A short wait lets a late signal_sendUploadFile appear before the signal count is checked.
    QTest::qWait(50);
    QCOMPARE(sent.size(), handedOver ? 1 : 0);
    if (handedOver) {
        // Argument 0 of the signal is the package bytes and argument 1 is the type code.
        QCOMPARE(sent.at(0).at(0).toByteArray().size(), size);
        QCOMPARE(sent.at(0).at(1).toInt(), 4);
        // After a hand-over, check stays disabled and isUpgrading is true. After a refusal, check
        // is enabled again and the bar is back at 0.
        QVERIFY(!tool.ui->pushButton_check->isEnabled());
        QVERIFY(tool.isUpgrading());
    } else {
        QVERIFY(tool.ui->pushButton_check->isEnabled());
        QCOMPARE(tool.ui->progressBar_upload->value(), 0);
    }
    QString shown;
    QVERIFY2(noticesAre(rig, notice, &shown), qPrintable(shown));
    if (!keyed)
        QVERIFY(rig.server.requests().isEmpty());
}

void TstFwPages::dialogRefusals_data()
{
    QTest::addColumn<QString>("served");
    QTest::addColumn<bool>("keyed");
    QTest::addColumn<QString>("note");
    QTest::addColumn<bool>("uploadEnabled");
    QTest::addColumn<QString>("notice");
    const QString refused = QStringLiteral("固件校验失败，未升级");
    const QString notForThis = QStringLiteral("固件签名不符：这不是为 /fc/Hx9v2_210218.firmware 发布的固件包");
    QTest::newRow("bad signature") << "bad" << true << refused << false << notForThis;
    QTest::newRow("another entry's package, genuinely signed") << "other entry" << true << refused << false
                                                               << notForThis;
    QTest::newRow("missing signature") << "missing sig" << true << refused << false
                                       << "服务器上没有该固件的签名，固件无法校验，未升级。";
    QTest::newRow("no key") << "good" << false << refused << false
                            << "未配置固件签名公钥，固件未下载。请在设置 \"firmware/publicKey\" 中填入固件发布者的公钥 (PEM)。";
    // Only a missing package leaves upload enabled. Every refusal after a download keeps it
    // disabled.
    QTest::newRow("no such package") << "no package" << true << "网络连接错误" << true << "固件包|HTTP 404";
}

void TstFwPages::dialogRefusals()
{
    QFETCH(QString, served);
    QFETCH(bool, keyed);
    QFETCH(QString, note);
    QFETCH(bool, uploadEnabled);
    QFETCH(QString, notice);
    FwPage::Rig rig;
    publishFor(rig, served, bytes(4096));
    rig.trustKey(keyed);
    UploaderDlg dlg;
    // Enabled by hand, so the click starts a download without a notes check first.
    dlg.ui->pushButton_upload->setEnabled(true);
    QTest::mouseClick(dlg.ui->pushButton_upload, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(dlg.ui->label_upload_des->text(), note, 20000);
    QString shown;
    QVERIFY2(noticesAre(rig, notice, &shown), qPrintable(shown));
    QVERIFY(!dlg.isFlashing());
    // No download percentage is left beside the failure.
    QCOMPARE(dlg.ui->progressBar_upload->value(), 0);
    // Refused: disabled until the notes are looked at again.
    QCOMPARE(dlg.ui->pushButton_upload->isEnabled(), uploadEnabled);
}

void TstFwPages::downloadProgress()
{
    FwPage::Rig rig;
    // 600000 bytes sent in slow chunks of 100000, so the bar passes through several values before
    // the hand-over.
    rig.publish(kPackagePath, bytes(600000));
    rig.server.setBehaviour(SimHttpServer::Behaviour::Slow);
    rig.server.setSlowChunk(100000, 30);
    ToolWidget tool;
    QList<int> values;
    connect(tool.ui->progressBar_upload, &QProgressBar::valueChanged, [&](int v) { values << v; });
    QSignalSpy sent(&tool, &ToolWidget::signal_sendUploadFile);
    QTest::mouseClick(tool.ui->pushButton_upload, Qt::LeftButton);
    QVERIFY(sent.wait(10000));
    // Some steps on the way, in order, then back to 0 for the upgrade.
    QVERIFY2(values.size() >= 3, qPrintable(QString::number(values.size())));
    // The last change puts the bar back to 0 at the hand-over. All earlier values never fall, and
    // at least one lies strictly between 0 and 100.
    QCOMPARE(values.last(), 0);
    const QList<int> during = values.mid(0, values.size() - 1);
    QVERIFY(std::is_sorted(during.begin(), during.end()));
    QVERIFY(std::any_of(during.begin(), during.end(), [](int v) { return v > 0 && v < 100; }));
}

void TstFwPages::overlappingDownloadsKeepTheirType()
{
    FwPage::Rig rig;
    // The first download comes from a quick server, the second from a slow
    // one that ends well after it.
    SimHttpServer slow;
    QVERIFY(slow.listen());
    // Both servers hold the same package and notes and send slowly. The local one pauses 30
    // between 100000-byte chunks and the other pauses 300, so a download from the second ends long
    // after one from the first.
    for (SimHttpServer* s : {&rig.server, &slow}) {
        rig.publishOn(*s, kPackagePath, bytes(500000));
        s->setFile("/fc/version.txt", "V2");
        s->setBehaviour(SimHttpServer::Behaviour::Slow);
    }
    rig.server.setSlowChunk(100000, 30);
    slow.setSlowChunk(100000, 300);
    ToolWidget tool;
    QSignalSpy sent(&tool, &ToolWidget::signal_sendUploadFile);
    // Entry 4 first; the notes check enables the upload again; then entry 0.
    tool.ui->comboBoxfc->setCurrentIndex(4);
    QTest::mouseClick(tool.ui->pushButton_upload, Qt::LeftButton);
    // Checking the notes while the first download runs enables upload again, which allows a second
    // download to overlap it.
    QTest::mouseClick(tool.ui->pushButton_check, Qt::LeftButton);
    QVERIFY(tool.ui->pushButton_upload->isEnabled());
    // Changing the firmware server setting sends the second download to the slow server.
    FcSettings::setValue(QStringLiteral("server/firmware"), slow.baseUrl());
    tool.ui->comboBoxfc->setCurrentIndex(0);
    QTest::mouseClick(tool.ui->pushButton_upload, Qt::LeftButton);
    // The tool's type already follows the new selection, yet the first hand-over must still carry
    // 4.
    QCOMPARE(tool.firmwareType(), 0);
    QVERIFY(sent.wait(15000));
    QCOMPARE(sent.at(0).at(1).toInt(), 4);
    // The second package ends while the first is being flashed: not handed over.
    QTRY_COMPARE_WITH_TIMEOUT(slow.requests().size(), 2, 15000);
    QTest::qWait(500);
    QCOMPARE(sent.size(), 1);
    QVERIFY(!tool.ui->pushButton_check->isEnabled());
    QVERIFY(!tool.ui->pushButton_upload->isEnabled());
    QCOMPARE(tool.ui->label_upload_des->text(), kUpgrading);
    // A package the worker cannot split frees the band (no result follows).
    tool.upgradeFileError();
    // Check is enabled again straight after upgradeFileError, without waiting.
    QVERIFY(tool.ui->pushButton_check->isEnabled());
}

QTEST_MAIN(TstFwPages)
#include "tst_fwpages.moc"
