#include "MainWindow.h"

#include "AppStartup.h"
#include "BoundedRequest.h"
#include "FcConstants.h"
#include "FcNotice.h"
#include "InitWidget.h"
#include "UpdateDlg.h"
#include "UpdateOffer.h"
#include "ui_MainWindow.h"

#include <QDebug>
#include <QMouseEvent>
#include <QPainter>
#include <QSettings>
#include <QTextCodec>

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
    ui->comboBox->addItem(QStringLiteral("english"));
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
    int index = 0;
    if (code == QLatin1String("EN"))
        index = 1;
    else if (code == QLatin1String("KR"))
        index = 2;
    else if (code == QLatin1String("JP"))
        index = 3;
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
    QString code = QStringLiteral("ZH");
    if (index == 1)
        code = QStringLiteral("EN");
    else if (index == 2)
        code = QStringLiteral("KR");
    else if (index == 3)
        code = QStringLiteral("JP");
    QSettings settings(AppStartup::languageConfigFile(), QSettings::IniFormat);
    settings.setValue(QStringLiteral("language"), code);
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
    FcNotice::information(this, tr("通知"), tr("请重新打开程序"));
    close();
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
