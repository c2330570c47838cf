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

// Good: signed for its own path. Bad: over other bytes. Missing: no
// signature file. FileOnly: over the file's bytes alone, naming nothing.
enum class Sig { Good, Bad, Missing, FileOnly };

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
        switch (sig) {
        case Sig::Missing: server.removeFile(sigPath); break;
        case Sig::Good: server.setFile(sigPath, TestSigning::signPackage(path, body, key.privatePem)); break;
        case Sig::Bad: server.setFile(sigPath, TestSigning::signPackage(path, body + "x", key.privatePem)); break;
        case Sig::FileOnly: server.setFile(sigPath, TestSigning::sign(body, key.privatePem)); break;
        }
    }
    // Under path, a package and its genuine signature as published for
    // another entry's path.
    void publishSignedFor(const QByteArray& path, const QByteArray& body, const QByteArray& signedPath)
    {
        server.setFile(path, body);
        server.setFile(path + ".sig", TestSigning::signPackage(signedPath, body, key.privatePem));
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
