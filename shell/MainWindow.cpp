#include "MainWindow.h"

#include "AppStartup.h"
#include "BoundedRequest.h"
#include "ConnectProgress.h"
#include "FcConstants.h"
#include "FcNotice.h"
#include "InitWidget.h"
#include "ToolWidget.h"
#include "UpdateDlg.h"
#include "UpdateOffer.h"
#include "UploaderDlg.h"
#include "ui_MainWindow.h"

#include <QCloseEvent>
#include <QDebug>
#include <QMouseEvent>
#include <QPainter>
#include <QSettings>
#include <QTextCodec>
#include <QTranslator>

namespace {
// The notices of a language change, shown in the chosen language.
const char* const kLanguageTitle = QT_TRANSLATE_NOOP("MainWindow", "通知");
const char* const kReopen = QT_TRANSLATE_NOOP("MainWindow", "请重新打开程序");
const char* const kReopenAfterWork =
    QT_TRANSLATE_NOOP("MainWindow", "固件升级或日志下载结束后程序将关闭，请随后重新打开程序");

// The stored code of a language box index (the order of initLanguageBox()).
constexpr int kLanguageCount = 4;
QString languageCode(int index)
{
    switch (index) {
    case 1: return QStringLiteral("EN");
    case 2: return QStringLiteral("KR");
    case 3: return QStringLiteral("JP");
    default: return QStringLiteral("ZH");
    }
}
} // namespace

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent), ui(new Ui::MainWindow)
{
    ui->setupUi(this);
    initCentralWidget();
    connectSignals();
}

MainWindow::~MainWindow() { delete ui; }

void MainWindow::initCentralWidget()
{
    m_initWidget = new InitWidget;
    ui->stackedWidget_main->addWidget(m_initWidget);
    ui->stackedWidget_main->setCurrentIndex(0);
    initLanguageBox();
    readLanguageConfig();
    selectLanguageIndex(m_language);
    requestVersionFile();
}

void MainWindow::initLanguageBox()
{
    ui->comboBox->addItem(QStringLiteral("中文"));
    ui->comboBox->addItem(QStringLiteral("English"));
    ui->comboBox->addItem(QStringLiteral("한국어"));
    ui->comboBox->addItem(QStringLiteral("日本語"));
}

void MainWindow::readLanguageConfig()
{
    const QString stored = AppStartup::readStoredLanguage();
    if (!stored.isEmpty())
        m_language = stored;
}

void MainWindow::selectLanguageIndex(const QString& code)
{
    // Any other code is Chinese (index 0).
    int index = 0;
    for (int i = 1; i < kLanguageCount; ++i)
        if (languageCode(i) == code)
            index = i;
    ui->comboBox->setCurrentIndex(index);
    m_languageIndex = index;
}

void MainWindow::requestVersionFile()
{
    auto* request = new BoundedRequest(this);
    connect(request, &BoundedRequest::finished, this, &MainWindow::onDownloadVersionFinished);
    request->get(UpdateOffer::versionFileUrl(), tr("软件版本"), FcConstants::kMaxTextReplyBytes);
}

void MainWindow::connectSignals()
{
    connect(ui->pushButton_close, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->pushButton_min, &QPushButton::clicked, this, &QWidget::showMinimized);
    connect(ui->comboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &MainWindow::changeLanguage);
    // A language change that waits goes on once nothing holds the program.
    connect(m_initWidget->toolPage(), &ToolWidget::signal_busyChanged, this, &MainWindow::onBusyChanged,
            Qt::QueuedConnection);
    connect(m_initWidget->connectPage()->uploaderDlg(), &UploaderDlg::signal_busyChanged, this,
            &MainWindow::onBusyChanged, Qt::QueuedConnection);
}

QString MainWindow::busyReason() const
{
    const ToolWidget* tool = m_initWidget->toolPage();
    const UploaderDlg* dialog = m_initWidget->connectPage()->uploaderDlg();
    if (tool->isUpgrading() || (dialog && dialog->isFlashing()))
        return tr("固件升级进行中，请等待升级结果后再关闭程序");
    if (tool->isLogDownloading())
        return tr("日志下载进行中，请等待下载结束后再关闭程序");
    return QString();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    const QString reason = busyReason();
    if (reason.isEmpty()) {
        QMainWindow::closeEvent(event);
        return;
    }
    // Ending now would cut the flash or the download off.
    event->ignore();
    FcNotice::informationAsync(this, tr("通知"), reason, {});
}

void MainWindow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(74, 134, 232));
    p.drawRect(rect());
}

void MainWindow::mousePressEvent(QMouseEvent* e)
{
    m_windowPos = pos();
    m_mousePos = e->globalPos();
    m_dragOffset = m_mousePos - m_windowPos;
}

void MainWindow::mouseMoveEvent(QMouseEvent* e)
{
    if (m_dragOffset.y() < 25 && m_dragOffset.x() >= 56 && m_dragOffset.x() <= 909)
        move(e->globalPos() - m_dragOffset);
}

bool MainWindow::saveLanguageConfig(int index)
{
    QSettings settings(AppStartup::languageConfigFile(), QSettings::IniFormat);
    settings.setValue(QStringLiteral("language"), languageCode(index));
    settings.sync();
    return settings.status() == QSettings::NoError;
}

void MainWindow::changeLanguage(int index)
{
    if (!saveLanguageConfig(index)) {
        // Nothing is stored: say so, keep the window and show the language
        // that is still in effect.
        FcNotice::information(this, tr("通知"),
                              tr("无法保存语言设置，请检查当前工作目录是否可写。"));
        const QSignalBlocker block(ui->comboBox);
        ui->comboBox->setCurrentIndex(m_languageIndex);
        return;
    }
    m_languageIndex = index;
    if (!busyReason().isEmpty()) {
        // The stored language waits for the next start; the program ends
        // once the flash or the download is over.
        m_languagePending = true;
        FcNotice::informationAsync(this, inLanguage(index, kLanguageTitle), inLanguage(index, kReopenAfterWork), {});
        return;
    }
    closeForLanguage();
}

void MainWindow::closeForLanguage()
{
    m_languagePending = false;
    FcNotice::information(this, inLanguage(m_languageIndex, kLanguageTitle), inLanguage(m_languageIndex, kReopen));
    close();
}

void MainWindow::onBusyChanged()
{
    if (m_languagePending && isVisible() && busyReason().isEmpty())
        closeForLanguage();
}

QString MainWindow::inLanguage(int index, const char* text)
{
    // The installed catalogue is the one of the language in effect; the
    // notice of a change speaks the language chosen.
    QTranslator catalogue;
    if (catalogue.load(AppStartup::catalogueForLanguage(languageCode(index)))) {
        const QString translated = catalogue.translate("MainWindow", text);
        if (!translated.isEmpty())
            return translated;
    }
    return QString::fromUtf8(text);
}

void MainWindow::onDownloadVersionFinished()
{
    auto* request = qobject_cast<BoundedRequest*>(sender());
    if (!request)
        return;
    request->deleteLater();
    if (!request->ok()) {
        // A check in the background: no box at every start without a
        // network, only the log says what failed.
        qWarning().noquote() << "version check:" << request->errorText();
        return;
    }
    const QByteArray body = request->body();
    if (body.isEmpty())
        return;
    QTextCodec* gbk = QTextCodec::codecForName("GBK");
    const QString version = gbk ? gbk->toUnicode(body) : QString::fromLatin1(body);
    if (!UpdateOffer::isNewer(version))
        return;
    const QString text = tr("新的版本: ") + version + tr(" 是否更新?");
    if (FcNotice::question(this, tr("更新"), text) != FcNotice::Answer::Ok)
        return;
    // The dialog takes the window's place; the program ends when it closes.
    auto* dialog = new UpdateDlg;
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAnnouncedVersion(version);
    dialog->show();
    close();
}
