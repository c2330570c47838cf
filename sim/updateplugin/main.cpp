// Stand-in for the separate update program "upgradePlugin_hx9". It does not
// install anything: it records how it was started and what installer it
// found, says so on its standard output and then stays up for a while, as
// the real program does while it works.
//
// The record goes to the file named by FC_UPDATE_PLUGIN_RECORD, or to
// "upgradePlugin_hx9.record" next to the program. Its lines:
//   pid <process id>
//   cwd <working folder>
//   installer <path> <size in bytes, or "missing">
//   arg <argument>            (one line per argument, in order)
// FC_UPDATE_PLUGIN_LINGER_MS sets how long it stays up (default 5000 ms).

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>
#include <QThread>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString programDir = QCoreApplication::applicationDirPath();

    QString recordPath = qEnvironmentVariable("FC_UPDATE_PLUGIN_RECORD");
    if (recordPath.isEmpty())
        recordPath = programDir + QStringLiteral("/upgradePlugin_hx9.record");
    bool lingerOk = false;
    int lingerMs = qEnvironmentVariableIntValue("FC_UPDATE_PLUGIN_LINGER_MS", &lingerOk);
    if (!lingerOk || lingerMs < 0 || lingerMs > 600000)
        lingerMs = 5000;

    const QStringList args = app.arguments().mid(1);
    const QFileInfo installer(programDir + QStringLiteral("/update/upgrade.exe"));

    QString record;
    QTextStream out(&record);
    out << "pid " << QCoreApplication::applicationPid() << '\n';
    out << "cwd " << QDir::currentPath() << '\n';
    out << "installer " << installer.absoluteFilePath() << ' '
        << (installer.isFile() ? QString::number(installer.size()) : QStringLiteral("missing")) << '\n';
    for (const QString& a : args)
        out << "arg " << a << '\n';
    out.flush();

    // Written whole or not at all, so a reader never sees half a record.
    QSaveFile file(recordPath);
    if (!file.open(QIODevice::WriteOnly) || file.write(record.toUtf8()) < 0 || !file.commit()) {
        std::fprintf(stderr, "upgradePlugin_hx9: cannot write %s\n", qPrintable(recordPath));
        return 1;
    }
    const QString found = installer.isFile() ? QStringLiteral("%1 bytes").arg(installer.size())
                                             : QStringLiteral("missing");
    std::printf("upgradePlugin_hx9 (stand-in): started with \"%s\"; installer %s: %s; record in %s\n",
                qPrintable(args.join(QLatin1Char(' '))), qPrintable(installer.absoluteFilePath()),
                qPrintable(found), qPrintable(recordPath));
    std::fflush(stdout);

    QThread::msleep(static_cast<unsigned long>(lingerMs));
    return 0;
}
