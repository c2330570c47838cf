// Layout in every language: each page and dialog is laid out offscreen in
// each of the four languages, with the fonts the program's start-up gives
// the real window and with the widest value each of its fields can show,
// and no label, edit, button, tab, check box, radio button, table cell or
// combo-box entry shows a text wider than its place (taller, for wrapped
// labels), and no text runs into another control. The program's own
// start-up scales the window with the screen, so the check holds on a screen
// of any logical DPI (the suite runs it at 96, 120 and 144, through
// QT_FONT_DPI).
// The pages are one table: a new page or dialog is one more row. With
// FC_LAYOUT_SHOTS set to a folder, a picture of each page in each language
// is saved there.

#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QProgressBar>
#include <QStyleOptionGroupBox>
#include <QTextCodec>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QRegularExpression>
#include <QTabBar>
#include <QTableWidget>
#include <QtTest>
#include <functional>

#include "AdvWidget.h"
#include "Adv_expand.h"
#include "Adv_fence.h"
#include "Adv_liquid.h"
#include "Adv_plant.h"
#include "Adv_protect.h"
#include "Adv_pump.h"
#include "BaseWidget.h"
#include "Base_configDlg.h"
#include "Base_frameDlg.h"
#include "Base_installDlg.h"
#include "Base_motorDlg.h"
#include "Base_rcDlg.h"
#include "Base_sensorDlg.h"
#include "ConnectProgress.h"
#include "FcConstants.h"
#include "InitWidget.h"
#include "LanguageTestUtil.h"
#include "MainWindow.h"
#include "OverviewWidget.h"
#include "ToolWidget.h"
#include "ui_ToolWidget.h"
#include "UpdateDlg.h"
#include "UploaderDlg.h"
#include "ui_UploaderDlg.h"
#include "ui_UpdateDlg.h"
#include "adv_gain.h"
#include "ui_MainWindow.h"

using namespace LanguageTest;

namespace {

// A page to check: found in (or opened over) the main window and made
// visible. A dialog row may create its own window, parented to the main
// window so it goes with it.
// A row may also walk the page through the states in which the program
// writes other texts into it (status words, calibration prompts); the check
// runs after each.
using Check = std::function<void()>;
// A row may also fill the page with the widest values its fields can show,
// through the page's own display methods; the check runs before and after.
struct PageRow {
    const char* name;
    std::function<QWidget*(MainWindow&)> open;
    std::function<void(QWidget*, const Check&)> states = {};
    std::function<void(QWidget*)> widest = {};
};

// The widest values, each the end of its range that takes the most room:
// for an edited value the end of the range the page accepts, for a value
// the controller measures the end of the field that carries it.
constexpr int kChannelRaw = 65535;       // RC_CHANNELS: 16-bit raw channel values
constexpr float kBatteryVolts = 65.535f; // SYS_STATUS: 16-bit millivolts
constexpr int kImuRaw = -32768;          // RAW_IMU: 16-bit signed, shown /1000
constexpr int kGpsEph = 65534;           // GNSS accuracy in cm; 65535 reads "N/A"
constexpr float kPressureHpa = 1200.0f;  // upper end of the barometers' range
constexpr float kRadarMetres = 999.99f;  // radar readings (floats): three whole digits
constexpr int kFirmwareVersion = 999999; // firmware versions are dates, yymmdd
// The serial number's three words in the hexadecimal digit that takes the
// most room.
constexpr uint32_t kSerialWord = 0xDDDDDDDDu;

// A drone-information field as the controller sends it, in GBK: its 32
// bytes hold 16 Chinese characters, or 32 letters and digits.
QByteArray gbk(const QString& text)
{
    QTextCodec* codec = QTextCodec::codecForName("GBK");
    return codec ? codec->fromUnicode(text) : text.toUtf8();
}

void mainWindowWidest(QWidget* w)
{
    auto* initWidget = static_cast<MainWindow*>(w)->initWidget();
    initWidget->displaySyType(101); // "Zt7Pro"
    initWidget->allParameterDate(QStringLiteral("FWVERSION"), QVariant(float(kFirmwareVersion)));
}

void overviewWidest(QWidget* w)
{
    auto* page = static_cast<OverviewWidget*>(w);
    page->setFrameValue(2);
    page->setShapeValue(5);
    page->displayFrame(); // "X48"
    page->displayRcType(3);
    // Basic gains take 1..200, control gains 0..300.
    page->displayBaseRollCorr(200);
    page->displayBasePitchCorr(200);
    page->displayBaseYaw(200);
    page->displaySpeedGainV(200);
    page->displayCRoll(300);
    page->displayCYaw(300);
    page->displayCVertical(300);
    page->displayAirlineGain(300);
    page->displayFristVlot(kBatteryVolts);
    page->displaySecondVlot(kBatteryVolts);
    page->displayCurrentVlot(kBatteryVolts);
}

void installWidest(QWidget* w)
{
    auto* page = static_cast<Base_installDlg*>(w);
    page->displayImuXValue(-200.0f);
    page->displayImuYValue(-200.0f);
    page->displayImuZValue(-200.0f);
}

void radioWidest(QWidget* w)
{
    auto* page = static_cast<Base_rcDlg*>(w);
    page->displayRc1to4Value(kChannelRaw, kChannelRaw, kChannelRaw, kChannelRaw);
    page->displayRc5Value(kChannelRaw);
    page->displayThrDz(100); // 10 %
}

void sensorWidest(QWidget* w)
{
    auto* page = static_cast<Base_sensorDlg*>(w);
    const int v = kImuRaw;
    page->displayImu1Data(v, v, v, v, v, v, v, v, v);
    page->displayImu2Data(v, v, v, v, v, v, v, v, v);
    page->displayImu3Data(v, v, v, v, v, v, v, v, v);
    page->displayGps1data(3, kGpsEph);
    page->displayGps2data(3, kGpsEph);
    page->displayGps3data(3, kGpsEph);
    page->displayPressureValue(kPressureHpa, kPressureHpa);
}

void limitsWidest(QWidget* w)
{
    auto* page = static_cast<Base_configDlg*>(w);
    page->displayVelzUpValue(1000);   // 10 m/s
    page->displayVelzDownValue(500);  // 5 m/s
    page->displayLoitSpeedValue(1000); // 10 m/s
    page->displayAngelMaxValue(3000); // 30 degrees
}

void powerWidest(QWidget* w)
{
    auto* page = static_cast<Base_motorDlg*>(w);
    for (auto show : {&Base_motorDlg::displayBaseRollCorr, &Base_motorDlg::displayBaseRollDamp,
                      &Base_motorDlg::displayBasePitchCorr, &Base_motorDlg::displayBasePitchDamp,
                      &Base_motorDlg::displayBaseYaw, &Base_motorDlg::displaySpeedGainV})
        (page->*show)(200);
}

void advancedWidest(QWidget* w)
{
    auto* page = static_cast<AdvWidget*>(w);
    const int c = kChannelRaw;
    page->displayRc1to8Value(c, c, c, c, c, c, c, c);
    page->displayRc9to16Value(c, c, c, c, c, c, c, c);
}

void gainsWidest(QWidget* w)
{
    auto* page = static_cast<adv_gain*>(w);
    for (auto show : {&adv_gain::displayCRoll, &adv_gain::displayCYaw, &adv_gain::displayCVertical,
                      &adv_gain::displaySpeedGainH, &adv_gain::displaySpeedGainZ, &adv_gain::displayAirlineGain,
                      &adv_gain::displayBrakeRateValue, &adv_gain::displayFlyGain, &adv_gain::displaySca,
                      &adv_gain::displayDriven})
        (page->*show)(300);
    page->displaySensitiveGain(10);
}

void protectionWidest(QWidget* w)
{
    auto* page = static_cast<Adv_protect*>(w);
    page->displayFristVlot(kBatteryVolts);
    page->displaySecondVlot(kBatteryVolts);
    page->displayCurrentVlot(kBatteryVolts);
    page->displayRtlAlt(9999);    // below 100 m
    page->displayLandSpeed(199);  // below 2 m/s
    page->displayReturnChannelValue(kChannelRaw);
    // The measured voltage is typed, 10..60 V.
    if (auto* edit = page->findChild<QLineEdit*>(QStringLiteral("lineEdit_calibration")))
        edit->setText(QStringLiteral("59.99"));
}

void pumpWidest(QWidget* w) { static_cast<Adv_pump*>(w)->displayPumpControlChannelValue(kChannelRaw); }

void liquidWidest(QWidget* w) { static_cast<Adv_liquid*>(w)->displayLiquidValue(-128); } // 8-bit signed

void sprayingWidest(QWidget* w)
{
    auto* page = static_cast<Adv_plant*>(w);
    page->displayABDistance(2000); // 20 m
    page->displayABSpeed(1000);    // 10 m/s
    page->displayABRecordChannelValue(kChannelRaw);
    page->displayABExeChannelValue(kChannelRaw);
}

void fenceWidest(QWidget* w)
{
    auto* page = static_cast<Adv_fence*>(w);
    page->displayFenceAlt(1000.0f);
    page->displayFenceRadius(10000.0f);
}

void expansionWidest(QWidget* w)
{
    auto* page = static_cast<Adv_expand*>(w);
    page->displayRtkAngelValue(-180.0f);
    page->displayGpsXValue(-200.0f);
    page->displayGpsYValue(-200.0f);
    page->displayGpsZValue(-200.0f);
    page->displayRadarAlt(kRadarMetres);
    page->displayUnvoidRadar(1, kRadarMetres);
    page->displayVisionRadar(1, kRadarMetres);
    // A card ID of 20 digits, the longest the box reports.
    page->displayNimcellData(4294967295u, 1, QByteArray("89860000000000000000"), 1, 1, 255);
}

void toolsWidest(QWidget* w)
{
    auto* page = static_cast<ToolWidget*>(w);
    page->displayFcVersion(kFirmwareVersion);
    page->displayFcSerialNumber(int(kSerialWord), int(kSerialWord), int(kSerialWord));
    const QString name = QStringLiteral("农业植保无人机科技股份有限公司一"); // 16 characters, 32 bytes
    page->displayDroneInformation(gbk(name), gbk(name), QByteArray(32, '8'));
    page->addLogInfo(1, 65535, 4294967295u, 4294967295u);
    // Selecting it and asking for it shows its number beside the progress bar.
    page->onclickedTableRow(page->ui->tableWidget->model()->index(0, 0));
    page->onclickedDownLoadBtn();
}

// Status and parameter codes, each table a few beyond its last known code.
void overviewStates(QWidget* w, const Check& check)
{
    auto* page = static_cast<OverviewWidget*>(w);
    for (int code = 0; code <= 8; ++code) {
        page->displayFcStas(code, code, code, code, code, code);
        page->displayImuDir(code);
        page->displayGpsDir(code);
        page->displayRcProtectType(code);
        page->displayProtectAction(code);
        page->displayLiquidType(code);
        check();
    }
}

void sensorStates(QWidget* w, const Check& check)
{
    auto* page = static_cast<Base_sensorDlg*>(w);
    for (int code = 0; code <= 6; ++code) {
        const auto c = uint8_t(code);
        page->displayFcSta(c, c, c, c, c, c, c, c, c, c, c, c);
        page->displayGps1data(code, 150);
        page->displayGps2data(code, 150);
        page->displayGps3data(code, 150);
        page->displayRtkInfo(c);
        check();
    }
    for (const char* step : {"accel-done", "FAILED", "compass-doing-xy", "compass-xy-error", "compass-doing-z",
                             "compass-z-error", "compass-done-good", "compass-done-bad"}) {
        page->displayFcStatus(QString::fromLatin1(step));
        check();
    }
}

// The channel monitor, open, with each function name a channel can show.
void monitorStates(QWidget* w, const Check& check)
{
    auto* monitor = w->findChild<QWidget*>(QStringLiteral("widget_rc"));
    auto* function = w->findChild<QLabel*>(QStringLiteral("label_a_ch6"));
    if (!monitor || !function) {
        QFAIL("channel monitor not found");
        return;
    }
    monitor->show();
    for (int code : {4, 16, 29, 30, 31, 32, 33, 35, 36, 37, 38}) {
        function->setText(InitWidget::channelFunctionText(code));
        check();
    }
    monitor->hide();
}

// The stick calibration's steps: extremes, centre, result.
void radioStates(QWidget* w, const Check& check)
{
    auto* page = static_cast<Base_rcDlg*>(w);
    for (int step = 0; step < 3; ++step) {
        page->onclicBtnRcCheck();
        check();
    }
    page->cancelStickCalibration();
}

// The connect page's line under the button after a connect attempt and
// after a lost link.
void connectStates(QWidget* w, const Check& check)
{
    auto* page = static_cast<ConnectProgress*>(w);
    auto* hint = page->findChild<QLabel*>(QStringLiteral("label_hint"));
    if (!hint) {
        QFAIL("connect hint not found");
        return;
    }
    hint->show();
    for (const char* text : {"正在请求数据...", "连接失败,请检查设备后重新连接"}) {
        hint->setText(ConnectProgress::tr(text));
        check();
    }
    page->showLinkLost();
    check();
    hint->clear();
    hint->hide();
}

// The tools page's log band with each status and failure its transfer
// writes under the list (the failures include one unknown reason), and the
// firmware note of an upgrade cancelled by a lost link.
void toolStates(QWidget* w, const Check& check)
{
    auto* page = static_cast<ToolWidget*>(w);
    page->ui->label_upload_des->setText(ToolWidget::tr("连接已断开，固件升级已取消"));
    check();
    page->ui->label_upload_des->clear();
    for (const char* text : {"请先刷新", "正在下载", "下载完成"}) {
        page->ui->label_download->setText(ToolWidget::tr(text));
        check();
    }
    for (int reason = FcConstants::LogListNoAnswer; reason <= FcConstants::LogDownloadTooLarge + 1; ++reason) {
        page->logTransferFailed(reason);
        check();
    }
    page->ui->label_download->clear();
}

// The self-update dialog, a window of its own over the main window, with
// the status texts its download writes into its one line.
QWidget* openUpdateDialog(MainWindow& window)
{
    auto* dialog = new UpdateDlg(&window);
    dialog->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    dialog->show();
    return dialog;
}

void updateStates(QWidget* w, const Check& check)
{
    auto* dialog = static_cast<UpdateDlg*>(w);
    for (const char* text : {"正在下载安装程序…", "更新未完成，可点击下一步重试。"}) {
        dialog->ui->label->setText(UpdateDlg::tr(text));
        check();
    }
}

// The upgrade dialog the connect page opens, with the status texts an
// upgrade writes under its progress bar (the port failures included).
QWidget* openUploaderDialog(MainWindow& window)
{
    auto* connect = window.findChild<ConnectProgress*>();
    if (!connect || !connect->uploaderDlg())
        return nullptr;
    UploaderDlg* dialog = connect->uploaderDlg();
    dialog->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    dialog->show();
    return dialog;
}

void uploaderStates(QWidget* w, const Check& check)
{
    auto* dialog = static_cast<UploaderDlg*>(w);
    const QString failed = UploaderDlg::tr("升级失败") + QStringLiteral(": ");
    for (const QString& text : {UploaderDlg::tr("网络连接错误"), UploaderDlg::tr("正在下载固件"),
                                UploaderDlg::tr("固件校验失败，未升级"),
                                UploaderDlg::tr("正在升级过程中请勿进行任何操作或移除设备"),
                                UploaderDlg::tr("升级成功"), failed + UploaderDlg::tr("未找到USB串口"),
                                failed + UploaderDlg::tr("串口无法打开"), UploaderDlg::tr("升级失败")}) {
        dialog->ui->label_upload_des->setText(text);
        check();
    }
    dialog->ui->label_upload_des->clear();
    dialog->hide();
}

template <class Page>
QWidget* pageOf(MainWindow& window)
{
    auto* page = window.findChild<Page*>();
    if (page)
        reveal(page);
    return page;
}

const QList<PageRow>& pages()
{
    static const QList<PageRow> rows{
        {"main window", [](MainWindow& w) -> QWidget* { return &w; }, {}, mainWindowWidest},
        {"connect page", pageOf<ConnectProgress>, connectStates},
        {"overview", pageOf<OverviewWidget>, overviewStates, overviewWidest},
        {"basic settings", pageOf<BaseWidget>},
        {"frame", pageOf<Base_frameDlg>},
        {"installation", pageOf<Base_installDlg>, {}, installWidest},
        {"radio", pageOf<Base_rcDlg>, radioStates, radioWidest},
        {"sensors", pageOf<Base_sensorDlg>, sensorStates, sensorWidest},
        {"flight limits", pageOf<Base_configDlg>, {}, limitsWidest},
        {"power", pageOf<Base_motorDlg>, {}, powerWidest},
        {"advanced settings", pageOf<AdvWidget>, monitorStates, advancedWidest},
        {"control gains", pageOf<adv_gain>, {}, gainsWidest},
        {"protection", pageOf<Adv_protect>, {}, protectionWidest},
        {"pump", pageOf<Adv_pump>, {}, pumpWidest},
        {"liquid level", pageOf<Adv_liquid>, {}, liquidWidest},
        {"AB spraying", pageOf<Adv_plant>, {}, sprayingWidest},
        {"fence", pageOf<Adv_fence>, {}, fenceWidest},
        {"expansion modules", pageOf<Adv_expand>, {}, expansionWidest},
        {"tools", pageOf<ToolWidget>, toolStates, toolsWidest},
        {"self-update", openUpdateDialog, updateStates},
        {"upgrade dialog", openUploaderDialog, uploaderStates},
    };
    return rows;
}

QString describe(const QWidget* w)
{
    return QStringLiteral("%1 %2 \"%3\"")
        .arg(QLatin1String(w->metaObject()->className()), w->objectName(), shownText(w).left(60));
}

int textWidth(const QFontMetrics& fm, QString text)
{
    text.remove(QLatin1Char('&'));
    int width = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        width = qMax(width, fm.horizontalAdvance(line));
    return width;
}

// The number of pixel columns between the first and the last in which two
// pictures of the same widget differ (0 when they do not).
int differingColumns(const QImage& with, const QImage& without)
{
    int left = with.width(), right = -1;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x)
            if (with.pixel(x, y) != without.pixel(x, y)) {
                left = qMin(left, x);
                right = qMax(right, x);
            }
    return right < left ? 0 : right - left + 1;
}

// A text a widget shows and the way to change it.
struct ShownText {
    QString text;
    std::function<void(const QString&)> set;
};

ShownText textOf(QAbstractButton* button)
{
    return {button->text(), [button](const QString& t) { button->setText(t); }};
}

// An edit shows its text or, while it is empty, its placeholder.
ShownText textOf(QLineEdit* edit)
{
    if (edit->text().isEmpty())
        return {edit->placeholderText(), [edit](const QString& t) { edit->setPlaceholderText(t); }};
    return {edit->text(), [edit](const QString& t) { edit->setText(t); }};
}

// The width of the text a widget paints (0 for none): the columns in which
// it looks different without its text.
int paintedTextWidth(QWidget* widget, const ShownText& shown)
{
    const QSignalBlocker quiet(widget);
    const QImage with = widget->grab().toImage();
    shown.set(QString());
    const QImage without = widget->grab().toImage();
    shown.set(shown.text);
    return differingColumns(with, without);
}

// How much wider a widget is made to paint its whole text: 384 px moves a
// centred text by 192 px, a whole number of device pixels at every whole
// DPI (192 x DPI / 96), so that in a scaled window its edges fall on the same
// pixel columns as in its own width. (At 400 px and 100 DPI the text moves by
// 208.3 device pixels, and a text that fits paints one column wider or
// narrower than in its own place.)
constexpr int kWider = 384;

// How many pixels of a button's or an edit's text its style cuts: the text
// is painted at the widget's own width and at a much larger one (style
// sheets pad buttons and frame edits in ways no sum of metrics tells; an
// edit scrolls a text that does not fit and elides a placeholder, so only
// part of either shows).
int cutOfText(QWidget* widget, const ShownText& shown)
{
    const QSize size = widget->size();
    const int visible = paintedTextWidth(widget, shown);
    widget->resize(size.width() + kWider, size.height());
    const int whole = paintedTextWidth(widget, shown);
    widget->resize(size);
    return whole - visible;
}

// The right-most pixel column in which a combo box paints the text of its
// entry at index (shown as the current one), or -1.
int entryTextRight(QComboBox* combo, int index)
{
    const QString text = combo->itemText(index);
    const QImage with = combo->grab().toImage();
    combo->setItemText(index, QString());
    const QImage without = combo->grab().toImage();
    combo->setItemText(index, text);
    int right = -1;
    for (int y = 0; y < with.height(); ++y)
        for (int x = right + 1; x < with.width(); ++x)
            if (with.pixel(x, y) != without.pixel(x, y))
                right = x;
    return right;
}

// Entries of a combo box whose text is cut: the style draws them inside a
// field narrower than its sums tell, so they are painted at the box's own
// width and at a much larger one; a text that reaches further in the wide
// box is cut in the real one.
QStringList clippedEntries(QComboBox* combo)
{
    QStringList faults;
    const QSignalBlocker quiet(combo);
    const int current = combo->currentIndex();
    const QSize size = combo->size();
    for (int i = 0; i < combo->count(); ++i) {
        combo->setCurrentIndex(i);
        const int shown = entryTextRight(combo, i);
        combo->resize(size.width() + kWider, size.height());
        const int whole = entryTextRight(combo, i);
        combo->resize(size);
        if (whole > shown)
            faults << QStringLiteral("%1 entry \"%2\" needs %3 px more")
                          .arg(describe(combo), combo->itemText(i)).arg(whole - shown);
    }
    combo->setCurrentIndex(current);
    return faults;
}

// How many pixel rows of a plain-text label's letters fall outside the
// label: its lines are placed as its vertical alignment says, and the
// letters of the first and the last line must stay inside.
int inkCutVertically(const QLabel* label)
{
    const QFontMetrics fm = label->fontMetrics();
    const QStringList lines = QString(label->text()).remove(QLatin1Char('&')).split(QLatin1Char('\n'));
    const QRect room = label->contentsRect();
    const int total = fm.height() + (lines.size() - 1) * fm.lineSpacing();
    int top = room.top() + (room.height() - total) / 2;
    if (label->alignment() & Qt::AlignTop)
        top = room.top();
    else if (label->alignment() & Qt::AlignBottom)
        top = room.bottom() + 1 - total;
    const int firstBaseline = top + fm.ascent();
    const int lastBaseline = firstBaseline + (lines.size() - 1) * fm.lineSpacing();
    const int inkTop = firstBaseline + fm.tightBoundingRect(lines.first()).top();
    const int inkBottom = lastBaseline + fm.tightBoundingRect(lines.last()).bottom();
    return qMax(0, room.top() - inkTop) + qMax(0, inkBottom - room.bottom());
}

// Cells and headers of a table whose text is wider than its column (an
// item view pads its text by the focus frame's margin and one pixel on each
// side, and the grid takes one more).
QStringList clippedCells(QTableWidget* table)
{
    QStringList faults;
    const int pad = 2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1) + 1;
    for (int c = 0; c < table->columnCount(); ++c) {
        const int room = table->columnWidth(c);
        QList<QPair<QString, QFontMetrics>> texts;
        if (const QTableWidgetItem* header = table->horizontalHeaderItem(c))
            texts.append({header->text(), table->horizontalHeader()->fontMetrics()});
        for (int r = 0; r < table->rowCount(); ++r)
            if (const QTableWidgetItem* item = table->item(r, c))
                texts.append({item->text(), table->fontMetrics()});
        for (const auto& t : qAsConst(texts)) {
            const int need = textWidth(t.second, t.first) + pad;
            if (!t.first.isEmpty() && need > room)
                faults << QStringLiteral("%1 column %2 \"%3\" needs %4 px, has %5")
                              .arg(describe(table)).arg(c).arg(t.first).arg(need).arg(room);
        }
    }
    return faults;
}

// Every clipped text under root, one line each.
QStringList clippedTexts(QWidget* root)
{
    QStringList faults;
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* w : qAsConst(widgets)) {
        if (auto* combo = qobject_cast<QComboBox*>(w)) {
            if (combo->isVisible())
                faults << clippedEntries(combo);
            continue;
        }
        if (!w->isVisible())
            continue;
        if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            const ShownText shown = textOf(edit);
            if (shown.text.isEmpty())
                continue;
            if (edit->hasFocus())
                edit->clearFocus(); // no blinking cursor in the pictures
            const int cut = cutOfText(edit, shown);
            if (cut > 0)
                faults << QStringLiteral("%1 \"%2\" needs %3 px more").arg(describe(w), shown.text).arg(cut);
            continue;
        }
        if (auto* table = qobject_cast<QTableWidget*>(w)) {
            faults << clippedCells(table);
            continue;
        }
        if (shownText(w).isEmpty() && !qobject_cast<QTabBar*>(w))
            continue;
        if (auto* box = qobject_cast<QGroupBox*>(w)) {
            QStyleOptionGroupBox opt;
            opt.initFrom(box);
            opt.text = box->title();
            opt.subControls = QStyle::SC_GroupBoxLabel;
            const QRect title = box->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, box);
            const int need = textWidth(box->fontMetrics(), box->title());
            if (title.left() + need > box->width())
                faults << QStringLiteral("%1 needs %2 px, has %3").arg(describe(w)).arg(title.left() + need).arg(box->width());
        } else if (auto* label = qobject_cast<QLabel*>(w)) {
            if (label->wordWrap()) {
                const int need = label->heightForWidth(label->width());
                if (need > label->height())
                    faults << QStringLiteral("%1 needs %2 px of height, has %3").arg(describe(w)).arg(need).arg(label->height());
                continue;
            }
            int need = label->sizeHint().width();
            if (label->textFormat() == Qt::PlainText || (label->textFormat() == Qt::AutoText && !Qt::mightBeRichText(label->text()))) {
                const QMargins m = label->contentsMargins();
                need = textWidth(label->fontMetrics(), label->text()) + m.left() + m.right() + 2 * label->margin()
                       + qMax(0, label->indent());
            }
            if (need > label->width())
                faults << QStringLiteral("%1 needs %2 px, has %3").arg(describe(w)).arg(need).arg(label->width());
            if (label->textFormat() != Qt::RichText && !Qt::mightBeRichText(label->text())) {
                const int cut = inkCutVertically(label);
                if (cut > 0)
                    faults << QStringLiteral("%1 loses %2 px of its letters' height").arg(describe(w)).arg(cut);
            }
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            const int cut = cutOfText(button, textOf(button));
            if (cut > 0)
                faults << QStringLiteral("%1 needs %2 px more").arg(describe(w)).arg(cut);
        } else if (auto* tabs = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < tabs->count(); ++i) {
                const int need = textWidth(tabs->fontMetrics(), tabs->tabText(i));
                const int room = tabs->tabRect(i).width();
                if (need > room)
                    faults << QStringLiteral("%1 tab \"%2\" needs %3 px, has %4")
                                  .arg(describe(w), tabs->tabText(i)).arg(need).arg(room);
            }
        }
    }
    return faults;
}

// Panels that float over the page by design (the channel monitor): what
// lies under them is hidden while they are open.
const QWidget* floatingPanel(const QWidget* w)
{
    for (; w; w = w->parentWidget())
        if (w->objectName() == QLatin1String("widget_rc"))
            return w;
    return nullptr;
}

// Whether w is an inner part of a compound control (the editor of a combo
// box, the headers of a table, ...), which paints inside its owner's place.
bool isInnerPart(const QWidget* w, const QWidget* root)
{
    for (const QWidget* p = w->parentWidget(); p && p != root; p = p->parentWidget())
        if (qobject_cast<const QAbstractScrollArea*>(p) || qobject_cast<const QComboBox*>(p)
            || qobject_cast<const QAbstractSpinBox*>(p) || qobject_cast<const QLineEdit*>(p))
            return true;
    return false;
}

// Where a control paints, in root's coordinates: the text (or picture) of
// a label as its alignment places it, the indicator and text of a radio
// button or check box, the whole of any other control; empty for
// containers and for labels that show nothing.
QRect paintedRect(QWidget* w, QWidget* root)
{
    QRect local;
    if (auto* label = qobject_cast<QLabel*>(w)) {
        const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                                          -label->margin());
        QSize size;
        const QPixmap picture = label->pixmap(Qt::ReturnByValue);
        if (!picture.isNull())
            size = label->hasScaledContents() ? room.size() : picture.size();
        else if (label->text().isEmpty())
            return QRect();
        else if (label->wordWrap())
            size = QSize(room.width(), label->heightForWidth(label->width()));
        else if (label->textFormat() == Qt::PlainText
                 || (label->textFormat() == Qt::AutoText && !Qt::mightBeRichText(label->text())))
            size = QSize(textWidth(label->fontMetrics(), label->text()),
                         label->fontMetrics().height() * (label->text().count(QLatin1Char('\n')) + 1));
        else
            size = label->sizeHint() - QSize(label->width() - room.width(), label->height() - room.height());
        local = QStyle::alignedRect(label->layoutDirection(), label->alignment(), size, room) & label->rect();
    } else if (qobject_cast<QRadioButton*>(w) || qobject_cast<QCheckBox*>(w)) {
        local = QRect(QPoint(0, 0), QSize(qMin(w->width(), w->sizeHint().width()), w->height()));
    } else if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w)
               || qobject_cast<QAbstractSlider*>(w) || qobject_cast<QProgressBar*>(w)
               || qobject_cast<QAbstractScrollArea*>(w)) {
        local = w->rect();
    } else if (auto* frame = qobject_cast<QFrame*>(w)) {
        if (frame->frameShape() != QFrame::HLine && frame->frameShape() != QFrame::VLine)
            return QRect();
        local = w->rect();
    } else {
        return QRect();
    }
    return local.isEmpty() ? QRect() : local.translated(w->mapTo(root, QPoint(0, 0)));
}

// Whether a control painting into rect is a picture label that lies under
// the whole of another control's place (a background, as the left menu's).
bool isBackground(QWidget* w, const QRect& rect, const QRect& other)
{
    auto* label = qobject_cast<QLabel*>(w);
    return label && !label->pixmap(Qt::ReturnByValue).isNull() && rect.contains(other);
}

// Every pair of controls under root where one paints into the other, one
// line each.
QStringList overlappingControls(QWidget* root)
{
    struct Painted {
        QWidget* widget;
        QRect rect;
    };
    QList<Painted> controls;
    const QList<QWidget*> widgets = root->findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        if (!w->isVisible() || w->window() != root->window() || isInnerPart(w, root))
            continue;
        const QRect r = paintedRect(w, root);
        if (!r.isEmpty())
            controls.append({w, r});
    }
    QStringList faults;
    for (int i = 0; i < controls.size(); ++i)
        for (int j = i + 1; j < controls.size(); ++j) {
            QWidget* a = controls[i].widget;
            QWidget* b = controls[j].widget;
            if (a->isAncestorOf(b) || b->isAncestorOf(a) || floatingPanel(a) != floatingPanel(b))
                continue;
            const QRect both = controls[i].rect & controls[j].rect;
            // A picture under the whole of another control is its background.
            if (isBackground(a, controls[i].rect, controls[j].rect) || isBackground(b, controls[j].rect, controls[i].rect))
                continue;
            if (!both.isEmpty())
                faults << QStringLiteral("%1 runs into %2 (%3 x %4 px)")
                              .arg(describe(a), describe(b)).arg(both.width()).arg(both.height());
        }
    return faults;
}

// Every shown text under root with a Chinese character in it.
QStringList untranslatedTexts(QWidget* root)
{
    static const QRegularExpression han(QStringLiteral("[\\x{3400}-\\x{9fff}]"));
    QStringList found;
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* w : qAsConst(widgets)) {
        if (!w->isVisible())
            continue;
        QStringList texts{shownText(w), w->toolTip()};
        for (QString& text : texts)
            if (Qt::mightBeRichText(text))
                text = QTextDocumentFragment::fromHtml(text).toPlainText();
        auto* window = qobject_cast<MainWindow*>(w->window());
        auto* box = qobject_cast<QComboBox*>(w);
        // The language box names each language in its own script.
        if (box && !(window && box == window->ui->comboBox))
            for (int i = 0; i < box->count(); ++i)
                texts << box->itemText(i);
        if (auto* table = qobject_cast<QTableWidget*>(w))
            for (int c = 0; c < table->columnCount(); ++c)
                if (table->horizontalHeaderItem(c))
                    texts << table->horizontalHeaderItem(c)->text();
        for (const QString& text : qAsConst(texts))
            if (han.match(text).hasMatch())
                found << QStringLiteral("%1 \"%2\"").arg(describe(w), text.left(60));
    }
    return found;
}

} // namespace

class TstLanguageLayout : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void nothingClipped_data();
    void nothingClipped();
    void checkFindsClippedTexts();
    void everyTextInTheProgramsFont();
    void languageBoxIsReadable();
    void windowScalesWithTheScreen();

private:
    QTemporaryDir m_settingsDir;
};

void TstLanguageLayout::initTestCase()
{
    AppStartup::registerLinkTypes();
    isolateSettings(m_settingsDir);
    // The fonts of the real window, from the same start-up step.
    AppStartup::installFonts();
}

void TstLanguageLayout::nothingClipped_data()
{
    QTest::addColumn<QString>("code");
    for (const QString& code : codes())
        QTest::newRow(qPrintable(code)) << code;
}

void TstLanguageLayout::nothingClipped()
{
    QFETCH(QString, code);
    CatalogueScope catalogue(code);
    QVERIFY(catalogue.loaded);
    MainWindow window;
    window.setWindowFlags(Qt::FramelessWindowHint);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QStringList faults;
    for (const PageRow& row : pages()) {
        QWidget* page = row.open(window);
        if (!page) {
            faults << QStringLiteral("%1: page not found").arg(QLatin1String(row.name));
            continue;
        }
        const Check check = [&] {
            QCoreApplication::processEvents();
            for (const QString& fault : clippedTexts(page) + overlappingControls(page))
                faults << QStringLiteral("%1: %2: %3").arg(code, QLatin1String(row.name), fault);
            // English and Korean show no Chinese character: one left is a text
            // that never went through the catalogue.
            if (code == QLatin1String("EN") || code == QLatin1String("KR"))
                for (const QString& text : untranslatedTexts(page))
                    faults << QStringLiteral("%1: %2: untranslated %3").arg(code, QLatin1String(row.name), text);
        };
        QCoreApplication::processEvents();
        check(); // the page as it first shows
        if (row.widest) {
            row.widest(page);
            check();
        }
        // FC_LAYOUT_SHOTS=<folder> keeps a picture of every page, with its
        // widest values, for a look by eye.
        const QString shots = qEnvironmentVariable("FC_LAYOUT_SHOTS");
        if (!shots.isEmpty())
            page->grab().save(QStringLiteral("%1/%2-%3.png").arg(shots, code, QString::fromLatin1(row.name).replace(QLatin1Char(' '), QLatin1Char('_'))));
        if (row.states)
            row.states(page, check);
    }
    faults.removeDuplicates();
    for (const QString& fault : qAsConst(faults))
        qWarning("%s", qPrintable(fault));
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 clipped texts").arg(faults.size())));
}

// The check itself: a text cut by its place is found, one that fits is not.
void TstLanguageLayout::checkFindsClippedTexts()
{
    QWidget page;
    page.resize(400, 200);
    auto* narrowLabel = new QLabel(QStringLiteral("Throttle dead zone"), &page);
    narrowLabel->setGeometry(0, 0, 40, 20);
    auto* wideLabel = new QLabel(QStringLiteral("Roll"), &page);
    wideLabel->setGeometry(0, 30, 200, 20);
    auto* wrapped = new QLabel(QStringLiteral("one two three four five six seven eight nine ten"), &page);
    wrapped->setWordWrap(true);
    wrapped->setGeometry(0, 60, 60, 20);
    auto* radio = new QRadioButton(QStringLiteral("Hover, then land"), &page);
    radio->setGeometry(0, 90, 60, 22);
    auto* button = new QPushButton(QStringLiteral("Stick calibration"), &page);
    button->setGeometry(0, 120, 40, 30);
    auto* fits = new QPushButton(QStringLiteral("OK"), &page);
    fits->setGeometry(100, 120, 100, 30);
    auto* combo = new QComboBox(&page);
    combo->addItems({QStringLiteral("On"), QStringLiteral("Please select a firmware")});
    combo->setGeometry(0, 160, 90, 25);
    auto* wideCombo = new QComboBox(&page);
    wideCombo->addItem(QStringLiteral("Off"));
    wideCombo->setGeometry(200, 160, 150, 25);
    // Edits: a value wider than its field, one that fits, a placeholder cut.
    auto* narrowEdit = new QLineEdit(QStringLiteral("10000.00"), &page);
    narrowEdit->setGeometry(0, 200, 40, 20);
    auto* wideEdit = new QLineEdit(QStringLiteral("20.00"), &page);
    wideEdit->setGeometry(100, 200, 100, 20);
    auto* hint = new QLineEdit(&page);
    hint->setPlaceholderText(QStringLiteral("Extraction code"));
    hint->setGeometry(250, 200, 40, 20);
    // A label over a button, and a label whose descenders hang out of it.
    auto* button2 = new QPushButton(QStringLiteral("IMU level calibration"), &page);
    button2->setGeometry(0, 230, 200, 30);
    auto* over = new QLabel(QStringLiteral("N/A"), &page);
    over->setGeometry(170, 235, 30, 20);
    auto* low = new QLabel(QStringLiteral("Control gains"), &page);
    low->setFont(QFont(AppStartup::textFontFamily(), 10, QFont::Bold));
    low->setGeometry(0, 270, 200, 12);
    // A picture behind a control is a background, not an overlap.
    auto* picture = new QLabel(&page);
    QPixmap image(100, 40);
    image.fill(Qt::gray);
    picture->setPixmap(image);
    picture->setGeometry(250, 240, 100, 40);
    auto* onPicture = new QPushButton(QStringLiteral("OK"), &page);
    onPicture->setGeometry(260, 245, 60, 25);
    // A table column too narrow for its cell.
    auto* table = new QTableWidget(1, 2, &page);
    table->setGeometry(0, 290, 300, 80);
    table->setColumnWidth(0, 30);
    table->setItem(0, 0, new QTableWidgetItem(QStringLiteral("4294967295")));
    table->setItem(0, 1, new QTableWidgetItem(QStringLiteral("1")));
    page.resize(400, 380);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));

    const QString faults = clippedTexts(&page).join(QLatin1Char('\n'));
    for (const QWidget* w : {static_cast<QWidget*>(narrowLabel), static_cast<QWidget*>(wrapped),
                             static_cast<QWidget*>(radio), static_cast<QWidget*>(button)})
        QVERIFY2(faults.contains(shownText(w)), qPrintable(shownText(w)));
    QVERIFY(!faults.contains(QLatin1String("\"Roll\"")));
    QVERIFY(!faults.contains(QLatin1String("\"OK\"")));
    QVERIFY(faults.contains(QLatin1String("entry \"Please select a firmware\"")));
    QVERIFY(!faults.contains(QLatin1String("entry \"On\"")));
    QVERIFY(!faults.contains(QLatin1String("entry \"Off\"")));
    QCOMPARE(combo->currentIndex(), 0);
    QVERIFY(faults.contains(QLatin1String("\"10000.00\" needs")));
    QVERIFY(!faults.contains(QLatin1String("\"20.00\"")));
    QVERIFY(faults.contains(QLatin1String("\"Extraction code\" needs")));
    QVERIFY(faults.contains(QLatin1String("\"Control gains\" loses")));
    QVERIFY(faults.contains(QLatin1String("column 0 \"4294967295\"")));
    QVERIFY(!faults.contains(QLatin1String("column 1")));
    QCOMPARE(narrowEdit->text(), QStringLiteral("10000.00"));
    QCOMPARE(hint->placeholderText(), QStringLiteral("Extraction code"));

    const QString overlaps = overlappingControls(&page).join(QLatin1Char('\n'));
    QVERIFY2(overlaps.contains(QLatin1String("\"IMU level calibration\" runs into QLabel  \"N/A\"")), qPrintable(overlaps));
    QVERIFY2(!overlaps.contains(QLatin1String("\"OK\"")), qPrintable(overlaps));
    QVERIFY2(!overlaps.contains(QLatin1String("\"20.00\"")), qPrintable(overlaps));
}

// Every widget of every page draws in the family the start-up maps the
// forms' families onto, and that family is installed: no text falls back to
// whatever the machine's font configuration would pick.
void TstLanguageLayout::everyTextInTheProgramsFont()
{
    const QString family = AppStartup::textFontFamily();
    QVERIFY2(QFontInfo(QFont(family)).family() == family,
             qPrintable(QStringLiteral("font family %1 is not installed (fonts-wqy-microhei)").arg(family)));
    const QStringList mapped = AppStartup::mappedFontFamilies() << family;
    static const QRegularExpression named(QStringLiteral("font-family:\\s*'([^']+)'"));

    MainWindow window;
    window.setWindowFlags(Qt::FramelessWindowHint);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QStringList faults;
    for (const PageRow& row : pages()) {
        QWidget* page = row.open(window);
        if (!page)
            continue;
        QList<QWidget*> widgets = page->findChildren<QWidget*>();
        widgets.prepend(page);
        for (QWidget* w : qAsConst(widgets)) {
            w->ensurePolished();
            if (!mapped.contains(w->font().family()))
                faults << QStringLiteral("%1 names the family %2").arg(describe(w), w->font().family());
            else if (QFontInfo(w->font()).family() != family)
                faults << QStringLiteral("%1 draws in %2").arg(describe(w), QFontInfo(w->font()).family());
            auto it = named.globalMatch(shownText(w) + w->toolTip());
            while (it.hasNext()) {
                const QString inText = it.next().captured(1);
                if (!mapped.contains(inText))
                    faults << QStringLiteral("%1 names the family %2 in its text").arg(describe(w), inText);
            }
        }
    }
    faults.removeDuplicates();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

// WCAG contrast of two colours.
static double contrast(const QColor& a, const QColor& b)
{
    auto lum = [](const QColor& c) {
        auto ch = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * ch(c.redF()) + 0.7152 * ch(c.greenF()) + 0.0722 * ch(c.blueF());
    };
    const double la = lum(a), lb = lum(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

// The contrast of the text painted in a part of an image: its most common
// colour is the background, the pixel furthest from it the text.
static double paintedContrast(const QImage& image, const QRect& part)
{
    QHash<QRgb, int> counts;
    for (int y = part.top(); y <= part.bottom(); ++y)
        for (int x = part.left(); x <= part.right(); ++x)
            ++counts[image.pixel(x, y) | 0xff000000u];
    QRgb background = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    double best = 1.0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        best = qMax(best, contrast(QColor(background), QColor(it.key())));
    return best;
}

void TstLanguageLayout::languageBoxIsReadable()
{
    MainWindow window;
    window.setWindowFlags(Qt::FramelessWindowHint);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QComboBox* box = window.ui->comboBox;
    // Each language by its own name, written as its speakers write it.
    const QStringList names{QStringLiteral("中文"), QStringLiteral("English"), QStringLiteral("한국어"),
                            QStringLiteral("日本語")};
    QCOMPARE(box->count(), names.size());
    for (int i = 0; i < names.size(); ++i)
        QCOMPARE(box->itemText(i), names.at(i));
    {
        const QSignalBlocker noChange(box);
        box->showPopup();
    }
    QAbstractItemView* view = box->view();
    QTRY_VERIFY(view->isVisible());
    const QImage shot = view->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal ratio = shot.devicePixelRatio();
    for (int row = 0; row < box->count(); ++row) {
        const QRect item = view->visualRect(box->model()->index(row, 0));
        const QRect part(item.topLeft() * ratio, item.size() * ratio);
        const double c = paintedContrast(shot, part.intersected(shot.rect()));
        QVERIFY2(c >= 4.5, qPrintable(QStringLiteral("entry %1 (%2%3): contrast %4")
                                          .arg(row)
                                          .arg(box->itemText(row))
                                          .arg(row == box->currentIndex() ? QStringLiteral(", chosen") : QString())
                                          .arg(c)));
    }
    box->hidePopup();
}

// The start-up scales the window by the screen's exact factor, so that the
// forms, whose geometry is fixed in pixels, are laid out at the 96 DPI they
// were drawn for. A factor rounded to a whole number would not do: 1 at
// 120 DPI leaves the fonts at 120 DPI on forms drawn for 96, and 2 at
// 144 DPI makes the window a third larger than the screen asks for.
void TstLanguageLayout::windowScalesWithTheScreen()
{
    MainWindow window;
    window.setWindowFlags(Qt::FramelessWindowHint);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.logicalDpiX(), 96);
    QCOMPARE(window.logicalDpiY(), 96);
    // The suite sets the screen's DPI through QT_FONT_DPI; without it the
    // platform's own DPI holds (100 under the offscreen platform).
    if (qEnvironmentVariableIsSet("QT_FONT_DPI")) {
        const qreal factor = qEnvironmentVariableIntValue("QT_FONT_DPI") / 96.0;
        QVERIFY2(qAbs(window.devicePixelRatioF() - factor) < 0.001,
                 qPrintable(QStringLiteral("scaled by %1, not %2").arg(window.devicePixelRatioF()).arg(factor)));
    }
}

// The application is made as the program's main makes it: after the
// start-up's screen scaling, which Qt reads only then.
int main(int argc, char** argv)
{
    AppStartup::enableHighDpiScaling();
    QApplication app(argc, argv);
    TstLanguageLayout test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_language_layout.moc"
