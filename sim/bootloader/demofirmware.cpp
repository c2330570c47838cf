// fcdemofirmware: the demo's firmware server folder and settings.
//   fcdemofirmware --out DIR
//     writes, under DIR, the version notes and a firmware package for every
//     catalogue entry (and two extraction codes), each image encrypted with
//     the firmware key of its type as the settings hold it; prints one line
//     "PACKAGE <server path> <file>" per package, for signing.
//   fcdemofirmware --server URL --public-key PEMFILE
//     stores the firmware server's address and the trusted public key in the
//     tool's settings ("server/firmware", "firmware/publicKey").
#include "FcSettings.h"
#include "SimFirmwareImage.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>

namespace {

struct DemoFile {
    const char* notesPath;
    const char* notes;
    const char* packagePath;
    int fctype; // whose key encrypts the images
};

// Large enough for the tools page (500,000 bytes and more), whole AES blocks.
constexpr int kImage1 = 320000;
constexpr int kImage2 = 200000;

const DemoFile kFiles[] = {
    {"fc/version.txt", "Hx9 V2 210218 (demo)\n- spray pump start-up smoother\n- RTK fix held longer",
     "fc/Hx9v2_210218.firmware", 0},
    {"fc/Wq4.txt", "Wq4 (demo)\n- industrial build", "fc/Wq4.firmware", 1},
    {"fc/hd2.txt", "<h3>Hd2 210302 (demo)</h3><p>consumer build, notes in rich text</p>",
     "fc/Hd2_210302.firmware", 2},
    {"fc/tiquma/Bz6demo.txt", "custom firmware Bz6demo (demo, type 10)", "fc/tiquma/Bz6demo.firmware", 10},
    {"fc/tiquma/Wq4demo.txt", "custom firmware Wq4demo (demo, type 1)", "fc/tiquma/Wq4demo.firmware", 1},
};

bool writeFile(const QString& path, const QByteArray& data)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser cli;
    cli.addHelpOption();
    QCommandLineOption out(QStringLiteral("out"), QStringLiteral("Folder of the demo firmware server."),
                           QStringLiteral("DIR"));
    QCommandLineOption server(QStringLiteral("server"), QStringLiteral("Firmware server address to store."),
                              QStringLiteral("URL"));
    QCommandLineOption key(QStringLiteral("public-key"), QStringLiteral("Trusted public key (PEM file) to store."),
                           QStringLiteral("PEMFILE"));
    cli.addOptions({out, server, key});
    cli.process(app);
    QTextStream err(stderr);
    QTextStream std_out(stdout);

    if (cli.isSet(out)) {
        const QString dir = cli.value(out);
        int seed = 1;
        for (const DemoFile& f : kFiles) {
            const QByteArray package =
                SimFirmwareImage::package(SimFirmwareImage::randomBytes(kImage1, quint32(seed)),
                                          SimFirmwareImage::randomBytes(kImage2, quint32(seed + 1)),
                                          FcSettings::firmwareKey(f.fctype));
            seed += 2;
            const QString packagePath = dir + QLatin1Char('/') + QLatin1String(f.packagePath);
            if (!writeFile(dir + QLatin1Char('/') + QLatin1String(f.notesPath), QByteArray(f.notes)) ||
                !writeFile(packagePath, package)) {
                err << "fcdemofirmware: cannot write under " << dir << "\n";
                return 1;
            }
            std_out << "PACKAGE /" << f.packagePath << ' ' << packagePath << "\n";
        }
    }
    if (cli.isSet(server) || cli.isSet(key)) {
        if (!cli.isSet(server) || !cli.isSet(key)) {
            err << "fcdemofirmware: --server and --public-key go together\n";
            return 2;
        }
        QFile pem(cli.value(key));
        if (!pem.open(QIODevice::ReadOnly)) {
            err << "fcdemofirmware: cannot read " << cli.value(key) << "\n";
            return 1;
        }
        FcSettings::setValue(QStringLiteral("server/firmware"), cli.value(server));
        FcSettings::setValue(QStringLiteral("firmware/publicKey"), QString::fromLatin1(pem.readAll()));
    }
    return 0;
}
