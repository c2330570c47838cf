/*
 * Reads and writes the tool's per-user INI settings. A missing or malformed value falls back to
 * the defaults in FcConstants or to fixed local server addresses. Each accessor opens its own
 * QSettings through settings(). Every writer removes the key when given an empty or null value,
 * then syncs before returning. The explicitly chosen port is kept only in memory, behind a mutex.
 */
#include "FcSettings.h"

#include "FcConstants.h"

#include <QMutex>
#include <QMutexLocker>
#include <QSettings>

namespace FcSettings {

namespace {
// Guards only g_explicitPort; the settings accessors do not take it.
QMutex g_mutex;
QString g_explicitPort;

QSettings settings()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, organization(), application());
}
} // namespace

QString organization() { return QStringLiteral("fcconfig"); }
QString application() { return QStringLiteral("fcconfig"); }

QByteArray linkKey()
{
    const QByteArray key = settings().value(QStringLiteral("link/key")).toByteArray();
    // An empty stored key, or one longer than 255 bytes, gives the built-in default.
    if (key.isEmpty() || key.size() > 255)
        return FcConstants::defaultLinkKey();
    return key;
}

void setLinkKey(const QByteArray& key)
{
    QSettings s = settings();
    // Removing the entry makes the next linkKey() return the default.
    if (key.isEmpty())
        s.remove(QStringLiteral("link/key"));
    else
        s.setValue(QStringLiteral("link/key"), key);
    s.sync();
}

uint8_t logConstant()
{
    bool ok = false;
    const int v = settings().value(QStringLiteral("link/logConstant")).toInt(&ok);
    // A non-numeric value, or one outside 0..255 (e.g. "300"), gives the default constant.
    if (!ok || v < 0 || v > 255)
        return FcConstants::kDefaultLogConstant;
    return uint8_t(v);
}

QString explicitPort()
{
    QMutexLocker lock(&g_mutex);
    return g_explicitPort;
}

void setExplicitPort(const QString& port)
{
    QMutexLocker lock(&g_mutex);
    g_explicitPort = port;
}

} // namespace FcSettings

// ---------------------------------------------------------------------------
// Firmware upgrade settings.
// ---------------------------------------------------------------------------
#include <QtDebug>
#include <cctype>

namespace FcSettings {

namespace {
QString firmwareKeyName(int fctype)
{
    // Every type other than 1 shares one setting.
    return fctype == 1 ? QStringLiteral("firmware/keyType1") : QStringLiteral("firmware/keyOther");
}
} // namespace

QByteArray firmwareKey(int fctype)
{
    const QString name = firmwareKeyName(fctype);
    const QByteArray hex = settings().value(name).toByteArray().trimmed();
    if (hex.isEmpty())
        return FcConstants::defaultFirmwareKey(fctype);
    // Exactly 64 hex digits are needed, i.e. 32 bytes. Example: 63 digits, or a stray 'g', logs a
    // warning and gives the built-in key.
    bool wellFormed = hex.size() == 64;
    for (char c : hex)
        wellFormed = wellFormed && std::isxdigit(static_cast<unsigned char>(c));
    if (!wellFormed) {
        qWarning() << "setting" << name << "is not 64 hexadecimal digits; using the built-in key";
        return FcConstants::defaultFirmwareKey(fctype);
    }
    return QByteArray::fromHex(hex);
}

void setFirmwareKey(int fctype, const QByteArray& key)
{
    QSettings s = settings();
    if (key.isEmpty())
        s.remove(firmwareKeyName(fctype));
    else
        s.setValue(firmwareKeyName(fctype), QString::fromLatin1(key.toHex()));
    s.sync();
}

namespace {
QString serverSetting(const QString& name, const QString& fallback)
{
    const QString url = settings().value(name).toString().trimmed();
    // A blank or whitespace-only setting counts as unset.
    return url.isEmpty() ? fallback : url;
}
} // namespace

QString softwareServer()
{
    return serverSetting(QStringLiteral("server/software"), QStringLiteral("http://127.0.0.1:8090"));
}

QString firmwareServer()
{
    return serverSetting(QStringLiteral("server/firmware"), QStringLiteral("http://127.0.0.1:8091"));
}

QString registrationServer()
{
    return serverSetting(QStringLiteral("server/registration"), QStringLiteral("http://127.0.0.1:8092"));
}

QByteArray trustedPublicKey(const QString& settingName)
{
    // Has no default: an unset setting gives an empty array.
    return settings().value(settingName).toString().trimmed().toLatin1();
}

QVariant value(const QString& name) { return settings().value(name); }

void setValue(const QString& name, const QVariant& v)
{
    QSettings s = settings();
    // A null variant deletes the key instead of storing an empty value.
    if (v.isNull())
        s.remove(name);
    else
        s.setValue(name, v);
    s.sync();
}

} // namespace FcSettings
