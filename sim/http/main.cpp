// fchttpstub: serves a folder over HTTP on 127.0.0.1, for the demo.
//   fchttpstub --port N --root DIR
//   fchttpstub --port N --registration [--record FILE]
//     also answers registrations (POST "/", form field dronemodeid) and
//     appends each serial number received to FILE.
// Prints "URL http://127.0.0.1:N" once it listens.
#include "SimHttpServer.h"
#include "SimRegistration.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser p;
    p.addHelpOption();
    QCommandLineOption portOpt(QStringLiteral("port"), QStringLiteral("Port to listen on (0: any)."),
                               QStringLiteral("N"), QStringLiteral("0"));
    QCommandLineOption rootOpt(QStringLiteral("root"), QStringLiteral("Folder to serve."), QStringLiteral("DIR"));
    p.addOption(portOpt);
    p.addOption(rootOpt);
    QCommandLineOption registrationOpt(QStringLiteral("registration"),
                                       QStringLiteral("Answer registrations (POST \"/\")."));
    QCommandLineOption recordOpt(QStringLiteral("record"),
                                 QStringLiteral("File that gets each registered serial number."),
                                 QStringLiteral("FILE"));
    p.addOption(registrationOpt);
    p.addOption(recordOpt);
    p.process(app);

    SimHttpServer server;
    if (p.isSet(rootOpt))
        server.setRoot(p.value(rootOpt));
    if (p.isSet(registrationOpt))
        server.setHandler(SimRegistration::handler(std::make_shared<SimRegistration::Record>(),
                                                   p.value(recordOpt)));
    if (!server.listen(quint16(p.value(portOpt).toUInt()))) {
        QTextStream(stderr) << "cannot listen on 127.0.0.1:" << p.value(portOpt) << "\n";
        return 1;
    }
    QTextStream(stdout) << "URL " << server.baseUrl() << "\n" << Qt::flush;
    return app.exec();
}
