/*
 * Helpers for the program's start-up: the language lookup, metatype registration, the high-DPI
 * policy, font substitution and command-line handling. The only state is g_connectAtStart.
 * applyCommandLine() writes it and connectAtStart() reads it, so connectAtStart() reports false
 * until the command line has been applied successfully.
 */
#include "AppStartup.h"

#include "FcSettings.h"

#include <QApplication>
#include <QByteArray>
#include <QCommandLineParser>
#include <QFont>
#include <QGuiApplication>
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
    // QSettings resolves a relative file name against the working directory. A missing file or key
    // yields an invalid QVariant, whose string is empty.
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
    // Every other code, including "ZH", an empty string or a lower-case "en", gets the Chinese
    // catalogue.
    return QStringLiteral(":/language/zh_CN.qm");
}

void registerLinkTypes()
{
    // Registering these names lets queued signals whose signatures spell these types be delivered.
    qRegisterMetaType<uint16_t>("uint16_t");
    qRegisterMetaType<uint32_t>("uint32_t");
    qRegisterMetaType<QByteArray>("QByteArray");
    qRegisterMetaType<uint8_t>("uint8_t");
}

void enableHighDpiScaling()
{
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
}

QString textFontFamily() { return QStringLiteral("WenQuanYi Micro Hei"); }

QStringList mappedFontFamilies()
{
    return {QStringLiteral("微软雅黑"), QStringLiteral("Microsoft YaHei"), QStringLiteral("宋体"),
            QStringLiteral("SimSun"),   QStringLiteral("新宋体"),          QStringLiteral("NSimSun"),
            QStringLiteral("Aharoni")};
}

void installFonts()
{
    const QString family = textFontFamily();
    for (const QString& named : mappedFontFamilies()) {
        // insertSubstitution() appends to the family's list, so removing first leaves the text
        // family as the only substitute, even if this runs twice.
        QFont::removeSubstitutions(named);
        QFont::insertSubstitution(named, family);
    }
    QApplication::setFont(QFont(family, 9));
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
    // parse() is used rather than process(), so an error or help request does not exit the
    // program; the caller decides what to do from the false return.
    if (!parser.parse(arguments)) {
        std::fprintf(stderr, "%s\n", qPrintable(parser.errorText()));
        return false;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        std::fprintf(stdout, "%s", qPrintable(parser.helpText()));
        // Help also returns false, so the caller stops after the text has been printed.
        return false;
    }
    if (parser.isSet(port)) {
        const QString path = parser.value(port).trimmed();
        // After trimmed(), a path made only of spaces counts as missing.
        if (path.isEmpty()) {
            std::fprintf(stderr, "--port needs a serial port path\n");
            return false;
        }
        FcSettings::setExplicitPort(path);
    }
    // This is written on every successful parse, so a later call without --connect clears it.
    g_connectAtStart = parser.isSet(connect);
    return true;
}

bool connectAtStart() { return g_connectAtStart; }

} // namespace AppStartup
