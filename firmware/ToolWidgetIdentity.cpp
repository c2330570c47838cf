// Tools page, identity band: factory restore, app-arming permission, drone
// information and the registration of the controller's serial number.

#include "ToolWidget.h"

#include "BoundedRequest.h"
#include "FcConstants.h"
#include "FcNotice.h"
#include "FcSettings.h"
#include "ui_ToolWidget.h"

#include <QDebug>
#include <QLineEdit>
#include <QNetworkRequest>
#include <QTextCodec>
#include <QUrl>
#include <atomic>

namespace {
// Firmware versions up to this one cannot store the drone information.
constexpr int kDroneInfoMinVersion = 180426;
// Bytes of one drone-information field on the controller.
constexpr int kDroneInfoFieldBytes = 32;
// An unreadable registration reply is shown shortened.
constexpr int kReplyShownChars = 200;

std::atomic<int> g_registrationTimeoutMs{FcConstants::kRegistrationTimeoutMs};

} // namespace

int ToolWidget::registrationTimeoutMs() { return g_registrationTimeoutMs.load(); }

void ToolWidget::setRegistrationTimeoutMs(int ms)
{
    g_registrationTimeoutMs.store(ms > 0 ? ms : FcConstants::kRegistrationTimeoutMs);
}

// ---- factory restore and app-arming permission -----------------------------

void ToolWidget::on_pushButton_recover_clicked()
{
    // Only OK restores; Cancel or closing the box keeps every setting.
    if (FcNotice::confirm(this, tr("通知"), tr("点击OK后飞控将自动恢复出厂设置")) == FcNotice::Answer::Ok)
        emit signal_setRestore();
}

void ToolWidget::on_radioButton_open_clicked() { emit signal_appCanUnlocker(1); }

void ToolWidget::on_radioButton_close_clicked() { emit signal_appCanUnlocker(0); }

// ---- drone information -----------------------------------------------------

void ToolWidget::on_pushButton_add_clicked()
{
    if (m_fcVersion <= kDroneInfoMinVersion) {
        FcNotice::information(this, tr("提示"), tr("当前飞控版本过低，请升级固件"));
        return;
    }
    const QLineEdit* edits[3] = {ui->lineEdit_drone_man_v, ui->lineEdit_drone_mode_v,
                                 ui->lineEdit_drone_number_v};
    const QString captions[3] = {tr("厂商名称"), tr("飞机型号"), tr("飞机编号")};
    for (const QLineEdit* e : edits) {
        if (e->text().isEmpty()) {
            FcNotice::information(this, tr("提示"), tr("不能为空"));
            return;
        }
    }
    // The controller keeps each field as GBK bytes (the page shows them
    // decoded so): converted in memory, and refused rather than stored
    // damaged or empty.
    QTextCodec* gbk = QTextCodec::codecForName("GBK");
    if (!gbk) {
        FcNotice::information(this, tr("提示"), tr("缺少GBK编码，飞控信息未写入"));
        return;
    }
    QByteArray bytes[3];
    for (int i = 0; i < 3; ++i) {
        const QString text = edits[i]->text();
        QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
        bytes[i] = gbk->fromUnicode(text.constData(), text.size(), &state);
        if (state.invalidChars > 0 || state.remainingChars > 0) {
            FcNotice::information(this, tr("提示"),
                                  tr("%1含有飞控无法保存的字符，飞控信息未写入").arg(captions[i]));
            return;
        }
        if (bytes[i].isEmpty()) {
            FcNotice::information(this, tr("提示"), tr("不能为空"));
            return;
        }
        if (bytes[i].size() > kDroneInfoFieldBytes) {
            FcNotice::information(this, tr("提示"),
                                  tr("%1过长（%2字节，最多%3字节），飞控信息未写入")
                                      .arg(captions[i])
                                      .arg(bytes[i].size())
                                      .arg(kDroneInfoFieldBytes));
            return;
        }
    }
    emit signal_setDroneInformation(bytes[0], bytes[1], bytes[2]);
}

// ---- registration ----------------------------------------------------------

void ToolWidget::on_pushButton_toNetwork_clicked()
{
    const QString serial = ui->lineEdit_serial_v->text();
    if (serial.isEmpty()) {
        FcNotice::information(this, tr("提示"), tr("不能为空"));
        return;
    }
    if (m_registration && m_registration->isRunning())
        return; // one registration at a time
    QUrl url(FcSettings::registrationServer());
    if (!url.isValid() || url.host().isEmpty()
        || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https"))) {
        FcNotice::information(this, tr("提示"), tr("注册服务器地址无效：%1").arg(FcSettings::registrationServer()));
        return;
    }
    url.setPath(QStringLiteral("/"));
    url.setQuery(QString());
    url.setFragment(QString());

    // Form-encoded: the serial text (Latin-1, "?" for other characters)
    // percent-encoded, so no character of it can add a field.
    const QByteArray body = QByteArrayLiteral("dronemodeid=") + serial.toLatin1().toPercentEncoding();

    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    auto* registration = new BoundedRequest(this);
    connect(registration, &BoundedRequest::finished, this, &ToolWidget::replyFinished);
    m_registration = registration;
    ui->pushButton_toNetwork->setEnabled(false);
    registration->post(request, body, tr("备案"), FcConstants::kMaxTextReplyBytes, registrationTimeoutMs());
}

void ToolWidget::replyFinished()
{
    auto* reply = qobject_cast<BoundedRequest*>(sender());
    if (!reply)
        return;
    qDebug() << "errorssss" << reply->httpStatus();
    reply->deleteLater();
    if (reply == m_registration)
        m_registration = nullptr;
    ui->pushButton_toNetwork->setEnabled(true);

    switch (reply->error()) {
    case BoundedRequest::Error::None:
        break;
    case BoundedRequest::Error::Timeout:
        FcNotice::information(this, tr("提示"),
                              tr("注册服务器在%1秒内没有应答，未备案").arg((reply->stallTimeoutMs() + 999) / 1000));
        return;
    case BoundedRequest::Error::HttpStatus:
        FcNotice::information(this, tr("提示"), tr("注册服务器返回错误 %1，未备案").arg(reply->httpStatus()));
        return;
    case BoundedRequest::Error::TooLarge:
        FcNotice::information(this, tr("提示"),
                              tr("注册服务器的应答超过 %1 KiB，已中止，未备案")
                                  .arg(FcConstants::kMaxTextReplyBytes / 1024));
        return;
    default:
        qDebug() << "errorssss" << reply->errorText();
        FcNotice::information(this, tr("提示"), tr("当前没有网络"));
        return;
    }

    QByteArray body = reply->body();
    const int zero = body.indexOf('\0');
    if (zero >= 0)
        body.truncate(zero);
    const QString text = QString::fromUtf8(body);
    const QString first = text.split(QLatin1Char(',')).value(0).trimmed();
    // The answer is a number first: one that holds a 1 means registered,
    // any other number already present. Anything else (an empty body, an
    // error page) is a failure.
    bool number = !first.isEmpty();
    for (const QChar c : first)
        number = number && c >= QLatin1Char('0') && c <= QLatin1Char('9');
    if (!number) {
        const QString shown = text.trimmed().isEmpty() ? tr("（空）") : text.trimmed().left(kReplyShownChars);
        FcNotice::information(this, tr("提示"), tr("备案失败，注册服务器的应答无法识别：%1").arg(shown));
    } else if (first.contains(QLatin1Char('1'))) {
        FcNotice::information(this, tr("提示"), tr("备案成功"));
    } else {
        FcNotice::information(this, tr("提示"), tr("已经重复存在"));
    }
}
