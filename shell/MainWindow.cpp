#include "MainWindow.h"

#include "AppStartup.h"
#include "FcNotice.h"
#include "InitWidget.h"
#include "UpdateDlg.h"
#include "UpdateOffer.h"
#include "ui_MainWindow.h"

#include <QDebug>
#include <QMouseEvent>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPainter>
#include <QSettings>
#include <QTextCodec>

namespace {
// The version file is a few bytes; anything much larger is no version.
constexpr qint64 kMaxVersionReply = 4096;
constexpr int kVersionRequestTimeoutMs = 10000;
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
    m_network = new QNetworkAccessManager(this);
    QNetworkRequest request(UpdateOffer::versionFileUrl());
    request.setTransferTimeout(kVersionRequestTimeoutMs);
    QNetworkReply* reply = m_network->get(request);
    connect(reply, &QNetworkReply::finished, this, &MainWindow::onDownloadVersionFinished);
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
    auto* reply = qobject_cast<QNetworkReply*>(sender());
    if (!reply)
        return;
    if (reply->error() != QNetworkReply::NoError) {
        qDebug() << "version request " << reply->errorString();
        return;
    }
    const QByteArray body = reply->read(kMaxVersionReply + 1);
    if (body.isEmpty() || body.size() > kMaxVersionReply)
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
    dialog->show();
    close();
}
