// Layout in every language: each page and dialog is laid out offscreen in
// each of the four languages, and no label, button, tab, check box, radio
// button or combo-box entry shows a text wider than its place (taller, for
// wrapped labels).
// The pages are one table: a new page or dialog is one more row. With
// FC_LAYOUT_SHOTS set to a folder, a picture of each page in each language
// is saved there.

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QStyleOptionGroupBox>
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
struct PageRow {
    const char* name;
    std::function<QWidget*(MainWindow&)> open;
    std::function<void(QWidget*, const Check&)> states = {};
};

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
        {"main window", [](MainWindow& w) -> QWidget* { return &w; }},
        {"connect page", pageOf<ConnectProgress>, connectStates},
        {"overview", pageOf<OverviewWidget>, overviewStates},
        {"basic settings", pageOf<BaseWidget>},
        {"frame", pageOf<Base_frameDlg>},
        {"installation", pageOf<Base_installDlg>},
        {"radio", pageOf<Base_rcDlg>, radioStates},
        {"sensors", pageOf<Base_sensorDlg>, sensorStates},
        {"flight limits", pageOf<Base_configDlg>},
        {"power", pageOf<Base_motorDlg>},
        {"advanced settings", pageOf<AdvWidget>, monitorStates},
        {"control gains", pageOf<adv_gain>},
        {"protection", pageOf<Adv_protect>},
        {"pump", pageOf<Adv_pump>},
        {"liquid level", pageOf<Adv_liquid>},
        {"AB spraying", pageOf<Adv_plant>},
        {"fence", pageOf<Adv_fence>},
        {"expansion modules", pageOf<Adv_expand>},
        {"tools", pageOf<ToolWidget>, toolStates},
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

// The width of the text a button paints (0 for none): the columns in which
// it looks different without its text.
int paintedTextWidth(QAbstractButton* button)
{
    const QString text = button->text();
    const QImage with = button->grab().toImage();
    button->setText(QString());
    const QImage without = button->grab().toImage();
    button->setText(text);
    int left = with.width(), right = -1;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x)
            if (with.pixel(x, y) != without.pixel(x, y)) {
                left = qMin(left, x);
                right = qMax(right, x);
            }
    return right < left ? 0 : right - left + 1;
}

// How many pixels of a button's text its style cuts: the text is painted at
// the button's own width and at a much larger one (style sheets pad buttons
// in ways no sum of metrics tells).
int cutOfButtonText(QAbstractButton* button)
{
    const QSize size = button->size();
    const int shown = paintedTextWidth(button);
    button->resize(size.width() + 400, size.height());
    const int whole = paintedTextWidth(button);
    button->resize(size);
    return whole - shown;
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
        combo->resize(size.width() + 400, size.height());
        const int whole = entryTextRight(combo, i);
        combo->resize(size);
        if (whole > shown)
            faults << QStringLiteral("%1 entry \"%2\" needs %3 px more")
                          .arg(describe(combo), combo->itemText(i)).arg(whole - shown);
    }
    combo->setCurrentIndex(current);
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
        if (!w->isVisible() || (shownText(w).isEmpty() && !qobject_cast<QTabBar*>(w)))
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
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            const int cut = cutOfButtonText(button);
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
    void languageBoxIsReadable();

private:
    QTemporaryDir m_settingsDir;
};

void TstLanguageLayout::initTestCase()
{
    AppStartup::registerLinkTypes();
    isolateSettings(m_settingsDir);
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
        QCoreApplication::processEvents();
        // FC_LAYOUT_SHOTS=<folder> keeps a picture of every page for a look by eye.
        const QString shots = qEnvironmentVariable("FC_LAYOUT_SHOTS");
        if (!shots.isEmpty())
            page->grab().save(QStringLiteral("%1/%2-%3.png").arg(shots, code, QString::fromLatin1(row.name).replace(QLatin1Char(' '), QLatin1Char('_'))));
        const Check check = [&] {
            QCoreApplication::processEvents();
            for (const QString& fault : clippedTexts(page))
                faults << QStringLiteral("%1: %2: %3").arg(code, QLatin1String(row.name), fault);
            // English and Korean show no Chinese character: one left is a text
            // that never went through the catalogue.
            if (code == QLatin1String("EN") || code == QLatin1String("KR"))
                for (const QString& text : untranslatedTexts(page))
                    faults << QStringLiteral("%1: %2: untranslated %3").arg(code, QLatin1String(row.name), text);
        };
        check();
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
    QCOMPARE(box->count(), 4);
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

QTEST_MAIN(TstLanguageLayout)
#include "tst_language_layout.moc"
