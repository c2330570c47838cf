#pragma once
// Helpers of the firmware page tests: a throwaway settings file, a local
// firmware server with signed files, a trusted key, and a record of the
// notices.

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include "FcNotice.h"
#include "FcSettings.h"
#include "SimHttpServer.h"
#include "TestSigning.h"

namespace FwPage {

enum class Sig { Good, Bad, Missing };

struct Rig {
    QTemporaryDir dir;
    SimHttpServer server;
    TestSigning::KeyPair key = TestSigning::makeKey();
    QList<FcNotice::Record> notices;

    Rig()
    {
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());
        FcNotice::setHook([this](const FcNotice::Record& r) {
            notices.append(r);
            return FcNotice::Answer::Ok;
        });
        server.listen();
        FcSettings::setValue(QStringLiteral("server/firmware"), server.baseUrl());
        trustKey(true);
    }
    ~Rig() { FcNotice::setHook({}); }

    void trustKey(bool on)
    {
        FcSettings::setValue(QStringLiteral("firmware/publicKey"),
                             on ? QVariant(QString::fromLatin1(key.publicPem)) : QVariant());
    }
    // A file and its signature as the firmware server publishes them.
    void publish(const QByteArray& path, const QByteArray& body, Sig sig = Sig::Good)
    {
        publishOn(server, path, body, sig);
    }
    void publishOn(SimHttpServer& server, const QByteArray& path, const QByteArray& body, Sig sig = Sig::Good)
    {
        server.setFile(path, body);
        const QByteArray sigPath = path + ".sig";
        if (sig == Sig::Missing)
            server.removeFile(sigPath);
        else
            server.setFile(sigPath, TestSigning::sign(sig == Sig::Good ? body : body + "x", key.privatePem));
    }
    QStringList noticeTexts() const
    {
        QStringList t;
        for (const auto& r : notices)
            t << r.text;
        return t;
    }
};

} // namespace FwPage
