#include "AppStartup.h"

#include "FcSettings.h"

#include <QByteArray>
#include <QCommandLineParser>
#include <QMetaType>
#include <QSettings>
#include <cstdint>
#include <cstdio>

namespace AppStartup {

namespace {
bool g_connectAtStart = false;
}

QString languageConfigFile() { return QStringLiteral("languageConfig.ini"); }

QString readStoredLanguage()
{
    QSettings settings(languageConfigFile(), QSettings::IniFormat);
    return settings.value(QStringLiteral("/language")).toString();
}

QString catalogueForLanguage(const QString& code)
{
    if (code == QLatin1String("EN"))
        return QStringLiteral(":/language/en.qm");
    if (code == QLatin1String("KR"))
        return QStringLiteral(":/language/kr.qm");
    if (code == QLatin1String("JP"))
        return QStringLiteral(":/language/jp.qm");
    return QStringLiteral(":/language/zh_CN.qm");
}

void registerLinkTypes()
{
    qRegisterMetaType<uint16_t>("uint16_t");
    qRegisterMetaType<uint32_t>("uint32_t");
    qRegisterMetaType<QByteArray>("QByteArray");
    qRegisterMetaType<uint8_t>("uint8_t");
}

bool applyCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Flight-controller configuration tool"));
    parser.addHelpOption();
    const QCommandLineOption port(QStringLiteral("port"),
                                  QStringLiteral("Serial port to use instead of the first USB serial port."),
                                  QStringLiteral("path"));
    parser.addOption(port);
    const QCommandLineOption connect(QStringLiteral("connect"),
                                     QStringLiteral("Connect at start, as the connect button does."));
    parser.addOption(connect);
    if (!parser.parse(arguments)) {
        std::fprintf(stderr, "%s\n", qPrintable(parser.errorText()));
        return false;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        std::fprintf(stdout, "%s", qPrintable(parser.helpText()));
        return false;
    }
    if (parser.isSet(port)) {
        const QString path = parser.value(port).trimmed();
        if (path.isEmpty()) {
            std::fprintf(stderr, "--port needs a serial port path\n");
            return false;
        }
        FcSettings::setExplicitPort(path);
    }
    g_connectAtStart = parser.isSet(connect);
    return true;
}

bool connectAtStart() { return g_connectAtStart; }

} // namespace AppStartup
