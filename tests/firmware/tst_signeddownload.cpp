// Signed downloads against the local HTTP stand-in: a file is handed over
// only with a matching Ed25519 signature from the trusted key's setting;
// every other outcome is a failure with its reason.

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "FcSettings.h"
#include "SignatureCheck.h"
#include "SignedDownload.h"
#include "SimHttpServer.h"
#include "TestSigning.h"

Q_DECLARE_METATYPE(SignedDownload::Error)

namespace {
struct Outcome {
    bool ok = false;
    QByteArray data;
    SignedDownload::Error error = SignedDownload::Error::None;
    QString text;
    QList<qint64> progress;
};

Outcome run(const QString& url, qint64 maxBytes = 64 * 1024 * 1024, int timeoutMs = 5000)
{
    SignedDownload dl;
    Outcome o;
    bool done = false;
    QObject::connect(&dl, &SignedDownload::progress, [&](qint64 r, qint64) { o.progress << r; });
    QObject::connect(&dl, &SignedDownload::finished,
                     [&](bool ok, const QByteArray& d, SignedDownload::Error e, const QString& t) {
                         o.ok = ok;
                         o.data = d;
                         o.error = e;
                         o.text = t;
                         done = true;
                     });
    dl.start(QUrl(url), QStringLiteral("firmware/publicKey"), maxBytes, timeoutMs);
    if (!QTest::qWaitFor([&] { return done; }, 15000))
        o.text = QStringLiteral("never finished");
    return o;
}
} // namespace

class TstSignedDownload : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_settingsDir.isValid());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settingsDir.path());
        m_key = TestSigning::makeKey();
        QVERIFY(!m_key.publicPem.isEmpty());
        QVERIFY(m_server.listen());
        m_file = QByteArray(300000, '\0');
        for (int i = 0; i < m_file.size(); ++i)
            m_file[i] = char((i * 31) ^ (i >> 8));
    }
    void init()
    {
        FcSettings::setValue(QStringLiteral("firmware/publicKey"), QString::fromLatin1(m_key.publicPem));
        m_server.setBehaviour(SimHttpServer::Behaviour::Normal);
        m_server.setFile("/fc/a.firmware", m_file);
        m_server.setFile("/fc/a.firmware.sig", TestSigning::sign(m_file, m_key.privatePem));
        m_server.clearRequests();
    }

    void signatureCheckKnownCases()
    {
        const QByteArray sig = TestSigning::sign("abc", m_key.privatePem);
        QCOMPARE(sig.size(), 64);
        QCOMPARE(SignatureCheck::verify("abc", sig, m_key.publicPem), SignatureCheck::Result::Ok);
        QCOMPARE(SignatureCheck::verify("abd", sig, m_key.publicPem), SignatureCheck::Result::BadSignature);
        QCOMPARE(SignatureCheck::verify("abc", sig.left(63), m_key.publicPem), SignatureCheck::Result::BadSignature);
        QCOMPARE(SignatureCheck::verify("abc", sig, QByteArray()), SignatureCheck::Result::NoKey);
        QCOMPARE(SignatureCheck::verify("abc", sig, "-----BEGIN PUBLIC KEY-----\nAAAA\n-----END PUBLIC KEY-----\n"),
                 SignatureCheck::Result::BadKey);
        // Another key's signature is refused.
        const TestSigning::KeyPair other = TestSigning::makeKey();
        QCOMPARE(SignatureCheck::verify("abc", TestSigning::sign("abc", other.privatePem), m_key.publicPem),
                 SignatureCheck::Result::BadSignature);
    }

    void goodFileIsHandedOver()
    {
        const Outcome o = run(m_server.baseUrl() + "/fc/a.firmware");
        QVERIFY2(o.ok, qPrintable(o.text));
        QCOMPARE(o.data, m_file);
        QVERIFY(!o.progress.isEmpty());
        QCOMPARE(o.progress.last(), qint64(m_file.size()));
        const auto reqs = m_server.requests();
        QCOMPARE(reqs.size(), 2);
        QCOMPARE(reqs[0].path, QByteArray("/fc/a.firmware"));
        QCOMPARE(reqs[1].path, QByteArray("/fc/a.firmware.sig"));
    }

    void failures_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("textHas");
        QTest::newRow("no key") << "nokey" << int(SignedDownload::Error::NoKey) << "firmware/publicKey";
        QTest::newRow("bad key") << "badkey" << int(SignedDownload::Error::BadKey) << "firmware/publicKey";
        QTest::newRow("missing signature") << "nosig" << int(SignedDownload::Error::MissingSignature) << "签名";
        QTest::newRow("bad signature") << "badsig" << int(SignedDownload::Error::BadSignature) << "签名";
        QTest::newRow("file changed") << "changed" << int(SignedDownload::Error::BadSignature) << "签名";
        QTest::newRow("missing file") << "nofile" << int(SignedDownload::Error::HttpStatus) << "404";
        QTest::newRow("refused") << "refuse" << int(SignedDownload::Error::Network) << "";
        QTest::newRow("cut short") << "cut" << int(SignedDownload::Error::Network) << "";
        QTest::newRow("silent") << "silent" << int(SignedDownload::Error::Network) << "时间";
        QTest::newRow("too large") << "large" << int(SignedDownload::Error::TooLarge) << "大于";
    }
    void failures()
    {
        QFETCH(QString, fault);
        QFETCH(int, error);
        QFETCH(QString, textHas);
        qint64 maxBytes = 64 * 1024 * 1024;
        if (fault == "nokey")
            FcSettings::setValue(QStringLiteral("firmware/publicKey"), QVariant());
        else if (fault == "badkey")
            FcSettings::setValue(QStringLiteral("firmware/publicKey"), QStringLiteral("not a key"));
        else if (fault == "nosig")
            m_server.removeFile("/fc/a.firmware.sig");
        else if (fault == "badsig")
            m_server.setFile("/fc/a.firmware.sig", QByteArray(64, 'x'));
        else if (fault == "changed") {
            QByteArray f = m_file;
            f[1000] = char(f[1000] ^ 1);
            m_server.setFile("/fc/a.firmware", f);
        } else if (fault == "nofile")
            m_server.removeFile("/fc/a.firmware");
        else if (fault == "refuse")
            m_server.setBehaviour(SimHttpServer::Behaviour::Refuse);
        else if (fault == "cut") {
            m_server.setBehaviour(SimHttpServer::Behaviour::CutShort);
            m_server.setCutAfter(1000);
        } else if (fault == "silent")
            m_server.setBehaviour(SimHttpServer::Behaviour::Silent);
        else if (fault == "large")
            maxBytes = m_file.size() - 1;
        const Outcome o = run(m_server.baseUrl() + "/fc/a.firmware", maxBytes, fault == "silent" ? 500 : 5000);
        QVERIFY(!o.ok);
        QVERIFY(o.data.isEmpty());
        QCOMPARE(int(o.error), error);
        QVERIFY2(o.text.contains(textHas, Qt::CaseInsensitive), qPrintable(o.text));
        if (fault == "nokey" || fault == "badkey")
            QVERIFY(m_server.requests().isEmpty()); // nothing fetched without a usable key
    }

    void notFoundPageNamesTheServer()
    {
        QVERIFY(SimHttpServer::notFoundPage().contains("nginx"));
    }

private:
    QTemporaryDir m_settingsDir;
    TestSigning::KeyPair m_key;
    SimHttpServer m_server;
    QByteArray m_file;
};

QTEST_GUILESS_MAIN(TstSignedDownload)
#include "tst_signeddownload.moc"
