#include "FcSettings.h"

#include "FcConstants.h"

#include <QMutex>
#include <QMutexLocker>
#include <QSettings>

namespace FcSettings {

namespace {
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
    if (key.isEmpty() || key.size() > 255)
        return FcConstants::defaultLinkKey();
    return key;
}

void setLinkKey(const QByteArray& key)
{
    QSettings s = settings();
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
    if (!ok || v < 0 || v > 255)
        return FcConstants::kDefaultLogConstant;
    return uint8_t(v);
}

QString explicitPort()
{
    {
        QMutexLocker lock(&g_mutex);
        if (!g_explicitPort.isEmpty())
            return g_explicitPort;
    }
    return settings().value(QStringLiteral("link/port")).toString();
}

void setExplicitPort(const QString& port)
{
    QMutexLocker lock(&g_mutex);
    g_explicitPort = port;
}

} // namespace FcSettings
