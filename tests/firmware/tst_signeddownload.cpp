// Signed downloads against the local HTTP stand-in: a file is handed over
// only with a matching Ed25519 signature from the trusted key's setting,
// made for what the file is meant to be; every other outcome is a failure
// with its reason. Small-order keys are no keys.

#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "FcSettings.h"
#include "SignatureCheck.h"
#include "SignedDownload.h"
#include "SimHttpServer.h"
#include "TestSigning.h"

// Lets SignedDownload::Error be held in a QVariant, which the finished signal's error argument and
// the int columns compared against it rely on.
Q_DECLARE_METATYPE(SignedDownload::Error)

namespace {
// Collects what one download reported through its signals; ok stays false and error stays None
// unless finished fires, so a download that never finishes reads as a failure.
struct Outcome {
    bool ok = false;
    QByteArray data;
    SignedDownload::Error error = SignedDownload::Error::None;
    QString text;
    // Each received-bytes count from the progress signal, in order; the last one is expected to
    // equal the whole file's size.
    QList<qint64> progress;
};

// The package's path on the server and also the subject its signature is bound to; the signature
// is served at this path plus ".sig".
const QByteArray kPath = "/fc/a.firmware";
// The binding every download and check here uses unless a test passes another: a package signature
// made for kPath.
const SignatureCheck::Binding kBinding{SignatureCheck::Purpose::Package, kPath};

// The DER head of an Ed25519 public key (SubjectPublicKeyInfo) before its
// 32 bytes, and the PEM of a key of those bytes.
QByteArray rawKeyPem(const QByteArray& raw)
{
    // The 12-byte head plus 32 key bytes makes 44 bytes of DER, which base64 turns into 60
    // characters on one line, the length aKeyOfOrdinaryBytesIsAccepted cuts back out of a real
    // key's PEM.
    const QByteArray der = QByteArray::fromHex("302a300506032b6570032100") + raw;
    return "-----BEGIN PUBLIC KEY-----\n" + der.toBase64() + "\n-----END PUBLIC KEY-----\n";
}

// Starts one download and blocks in a local event loop until finished fires or 15 s pass; most
// callers keep the 64 MiB limit and the 5 s timeout.
Outcome run(const QString& url, qint64 maxBytes = 64 * 1024 * 1024, int timeoutMs = 5000,
            const SignatureCheck::Binding& binding = kBinding)
{
    // The download and the locals the lambdas capture by reference all end when run returns, so
    // the connections never see a dead Outcome.
    SignedDownload dl;
    Outcome o;
    bool done = false;
    // Only the received count is kept; the second argument is ignored.
    QObject::connect(&dl, &SignedDownload::progress, [&](qint64 r, qint64) { o.progress << r; });
    QObject::connect(&dl, &SignedDownload::finished,
                     [&](bool ok, const QByteArray& d, SignedDownload::Error e, const QString& t) {
                         o.ok = ok;
                         o.data = d;
                         o.error = e;
                         o.text = t;
                         done = true;
                     });
    // Passes the setting's name rather than a key, so the key is read when the download starts;
    // tests change that setting before calling run.
    dl.start(QUrl(url), QStringLiteral("firmware/publicKey"), binding, maxBytes, timeoutMs);
    // 15 s is longer than any timeoutMs passed here (at most 5000), so "never finished" means
    // finished was not emitted at all, not that the download timed out.
    if (!QTest::qWaitFor([&] { return done; }, 15000))
        o.text = QStringLiteral("never finished");
    return o;
}
} // namespace

class TstSignedDownload : public QObject {
    Q_OBJECT
private slots:
    // Points user-scope INI settings at the temporary directory, makes one key pair and starts the
    // server once for all tests.
    void initTestCase()
    {
        QVERIFY(m_settingsDir.isValid());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settingsDir.path());
        m_key = TestSigning::makeKey();
        QVERIFY(!m_key.publicPem.isEmpty());
        QVERIFY(m_server.listen());
        // A 300000-byte file whose bytes follow (i * 31) ^ (i >> 8); for i = 1000 that is 31000 ^
        // 3 = 31003, stored as its low byte 27.
        m_file = QByteArray(300000, '\0');
        for (int i = 0; i < m_file.size(); ++i)
            m_file[i] = char((i * 31) ^ (i >> 8));
    }
    // Runs before every test function and every data row, restoring the key setting, both server
    // behaviours, both files and the request log, so a fault set by one failures row never carries
    // into the next.
    void init()
    {
        FcSettings::setValue(QStringLiteral("firmware/publicKey"), QString::fromLatin1(m_key.publicPem));
        m_server.setBehaviour(SimHttpServer::Behaviour::Normal);
        m_server.setPathBehaviour(kPath + ".sig", SimHttpServer::Behaviour::Normal);
        m_server.setFile(kPath, m_file);
        // Signed with signPackage for kPath, so the normal case verifies under kBinding.
        m_server.setFile(kPath + ".sig", TestSigning::signPackage(kPath, m_file, m_key.privatePem));
        m_server.clearRequests();
    }

    // Exercises verify directly on raw data, without the download, to pin each Result value.
    void signatureCheckKnownCases()
    {
        const QByteArray sig = TestSigning::sign("abc", m_key.privatePem);
        // An Ed25519 signature is always 64 bytes.
        QCOMPARE(sig.size(), 64);
        QCOMPARE(SignatureCheck::verify("abc", sig, m_key.publicPem), SignatureCheck::Result::Ok);
        QCOMPARE(SignatureCheck::verify("abd", sig, m_key.publicPem), SignatureCheck::Result::BadSignature);
        // A signature one byte short counts as a bad signature, not as a bad key.
        QCOMPARE(SignatureCheck::verify("abc", sig.left(63), m_key.publicPem), SignatureCheck::Result::BadSignature);
        // An empty key is reported as no key, while a PEM with an unusable body below is a bad
        // key; the two stay distinct.
        QCOMPARE(SignatureCheck::verify("abc", sig, QByteArray()), SignatureCheck::Result::NoKey);
        QCOMPARE(SignatureCheck::verify("abc", sig, "-----BEGIN PUBLIC KEY-----\nAAAA\n-----END PUBLIC KEY-----\n"),
                 SignatureCheck::Result::BadKey);
        // Another key's signature is refused.
        const TestSigning::KeyPair other = TestSigning::makeKey();
        QCOMPARE(SignatureCheck::verify("abc", TestSigning::sign("abc", other.privatePem), m_key.publicPem),
                 SignatureCheck::Result::BadSignature);
    }

    // Pairs what a signature was made for with what it is checked against; only rows where both
    // the purpose and the subject match expect Ok.
    void signatureBindsThePurpose_data()
    {
        using P = SignatureCheck::Purpose;
        QTest::addColumn<int>("signedAs");       // SignatureCheck::Purpose
        QTest::addColumn<QByteArray>("signedFor");
        QTest::addColumn<int>("checkedAs");
        QTest::addColumn<QByteArray>("checkedFor");
        QTest::addColumn<bool>("ok");
        QTest::newRow("its own package path") << int(P::Package) << kPath << int(P::Package) << kPath << true;
        QTest::newRow("another entry's path") << int(P::Package) << QByteArray("/fc/Wq4.firmware") << int(P::Package)
                                              << kPath << false;
        QTest::newRow("another customer's code") << int(P::Package) << QByteArray("/fc/tiquma/Bz6other.firmware")
                                                 << int(P::Package) << QByteArray("/fc/tiquma/Bz6demo.firmware")
                                                 << false;
        QTest::newRow("the announced version") << int(P::Installer) << QByteArray("V1.0.5") << int(P::Installer)
                                               << QByteArray("V1.0.5") << true;
        QTest::newRow("an older version") << int(P::Installer) << QByteArray("V1.0.3") << int(P::Installer)
                                          << QByteArray("V1.0.5") << false;
        // The subject bytes match and only the purpose differs, yet the check must fail, so the
        // purpose is part of what verifyFile checks.
        QTest::newRow("an installer is no package") << int(P::Installer) << kPath << int(P::Package) << kPath
                                                    << false;
    }
    void signatureBindsThePurpose()
    {
        QFETCH(int, signedAs);
        QFETCH(QByteArray, signedFor);
        QFETCH(int, checkedAs);
        QFETCH(QByteArray, checkedFor);
        QFETCH(bool, ok);
        const QByteArray file = "the file";
        // Any purpose other than Package is signed as an installer.
        const QByteArray sig = signedAs == int(SignatureCheck::Purpose::Package)
                                   ? TestSigning::signPackage(signedFor, file, m_key.privatePem)
                                   : TestSigning::signInstaller(signedFor, file, m_key.privatePem);
        const SignatureCheck::Binding checked{SignatureCheck::Purpose(checkedAs), checkedFor};
        QCOMPARE(SignatureCheck::verifyFile(checked, file, sig, m_key.publicPem),
                 ok ? SignatureCheck::Result::Ok : SignatureCheck::Result::BadSignature);
        // A signature over the file alone names nothing and fits nothing.
        QCOMPARE(SignatureCheck::verifyFile(checked, file, TestSigning::sign(file, m_key.privatePem),
                                            m_key.publicPem),
                 SignatureCheck::Result::BadSignature);
    }

    // Each row is a 32-byte point encoding the row name calls small-order or non-canonical; every
    // one must be refused as a key.
    void smallOrderKeysAreNoKeys_data()
    {
        QTest::addColumn<QByteArray>("raw");
        const QByteArray ff = QByteArray(30, '\xff');
        QTest::newRow("32 zero bytes (order 4)") << QByteArray(32, '\0');
        QTest::newRow("zero with the sign bit") << QByteArray(31, '\0') + '\x80';
        QTest::newRow("identity") << QByteArray(1, '\x01') + QByteArray(31, '\0');
        QTest::newRow("identity with the sign bit") << QByteArray(1, '\x01') + QByteArray(30, '\0') + '\x80';
        // 1 + 30 + 1 bytes, which makes 32.
        QTest::newRow("order 2 (p - 1)") << '\xec' + ff + '\x7f';
        QTest::newRow("order 8, first") << QByteArray::fromHex(
            "26e8958fc2b227b045c3f489f2ef98f0d5dfac05d3c63339b13802886d53fc05");
        QTest::newRow("order 8, second") << QByteArray::fromHex(
            "c7176a703d4dd84fba3c0b760d10670f2a2053fa2c39ccc64ec7fd7792ac037a");
        QTest::newRow("order 8, sign bit set") << QByteArray::fromHex(
            "26e8958fc2b227b045c3f489f2ef98f0d5dfac05d3c63339b13802886d53fc85");
        QTest::newRow("non-canonical zero (p)") << '\xed' + ff + '\x7f';
        QTest::newRow("non-canonical identity (p + 1)") << '\xee' + ff + '\x7f';
    }
    void smallOrderKeysAreNoKeys()
    {
        QFETCH(QByteArray, raw);
        // Catches a malformed row here rather than building a PEM of the wrong length.
        QCOMPARE(raw.size(), 32);
        const QByteArray pem = rawKeyPem(raw);
        // With such a key this one signature (R the identity, S zero)
        // would verify any data: refused as a bad key when checked...
        const QByteArray forged = QByteArray(1, '\x01') + QByteArray(63, '\0');
        // Checked on both a tiny input and the full file, since such a key would accept the forged
        // signature for any data.
        for (const QByteArray& data : {QByteArray("abc"), m_file})
            QCOMPARE(SignatureCheck::verify(data, forged, pem), SignatureCheck::Result::BadKey);
        QCOMPARE(SignatureCheck::verifyFile(kBinding, m_file, forged, pem), SignatureCheck::Result::BadKey);
        // ...and when a download starts: nothing is fetched, and the
        // message names the setting.
        m_server.setFile(kPath + ".sig", forged);
        FcSettings::setValue(QStringLiteral("firmware/publicKey"), QString::fromLatin1(pem));
        // The forged signature is also served, so a download that skipped the key check would have
        // something to accept.
        const Outcome o = run(m_server.baseUrl() + kPath);
        QVERIFY(!o.ok);
        QCOMPARE(o.error, SignedDownload::Error::BadKey);
        QVERIFY2(o.text.contains(QStringLiteral("firmware/publicKey")), qPrintable(o.text));
        // An empty request log shows the key is checked before either HTTP request is made.
        QVERIFY(m_server.requests().isEmpty());
    }

    // Cuts the 60 base64 characters after the first PEM line out of the real key, decodes them to
    // 44 bytes and rebuilds a PEM from the last 32 with rawKeyPem; Ok here shows that the refusals
    // above come from the key bytes, not from rawKeyPem's encoding.
    void aKeyOfOrdinaryBytesIsAccepted()
    {
        // The same encoding with a real key's bytes: the PEM form is right.
        const QByteArray der = QByteArray::fromBase64(
            m_key.publicPem.mid(m_key.publicPem.indexOf('\n') + 1, 60).replace("\n", ""));
        QCOMPARE(der.size(), 44);
        QCOMPARE(SignatureCheck::checkKey(rawKeyPem(der.right(32))), SignatureCheck::Result::Ok);
    }

    void demoSignsTheSameWay_data()
    {
        QTest::addColumn<QString>("purpose");
        QTest::addColumn<QByteArray>("subject");
        QTest::newRow("package") << "package" << QByteArray("/fc/Hx9v2_210218.firmware");
        QTest::newRow("installer") << "installer" << QByteArray("V1.0.5");
    }
    void demoSignsTheSameWay()
    {
        QFETCH(QString, purpose);
        QFETCH(QByteArray, subject);
        // The test skips rather than fails when either tool is missing.
        if (QStandardPaths::findExecutable(QStringLiteral("openssl")).isEmpty()
            || QStandardPaths::findExecutable(QStringLiteral("bash")).isEmpty())
            QSKIP("the demo signs with bash and openssl, which are not installed");
        QTemporaryDir dir;
        const QString key = dir.filePath(QStringLiteral("key.pem"));
        const QString file = dir.filePath(QStringLiteral("file.bin"));
        QFile k(key), f(file);
        QVERIFY(k.open(QIODevice::WriteOnly) && k.write(m_key.privatePem) == m_key.privatePem.size());
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(m_file) == m_file.size());
        k.close();
        f.close();
        QProcess bash;
        // Under bash -c, "$0" is the script path and "$1".."$4" are the key, purpose, subject and
        // file; the script is sourced and demo_sign called with them.
        bash.start(QStringLiteral("bash"),
                   {QStringLiteral("-c"), QStringLiteral("source \"$0\" && demo_sign \"$1\" \"$2\" \"$3\" \"$4\""),
                    QStringLiteral(FC_DEMO_SIGN_SCRIPT), key, purpose, QString::fromLatin1(subject), file});
        QVERIFY(bash.waitForFinished(60000));
        QVERIFY2(bash.exitCode() == 0, bash.readAllStandardError().constData());
        // The script is expected to write its signature next to the file with ".sig" appended.
        QFile sig(file + QStringLiteral(".sig"));
        QVERIFY(sig.open(QIODevice::ReadOnly));
        const SignatureCheck::Purpose p =
            purpose == QLatin1String("package") ? SignatureCheck::Purpose::Package : SignatureCheck::Purpose::Installer;
        const QByteArray signature = sig.readAll();
        QCOMPARE(SignatureCheck::verifyFile({p, subject}, m_file, signature, m_key.publicPem),
                 SignatureCheck::Result::Ok);
        // Byte-for-byte equality holds because Ed25519 signing is deterministic; it shows the
        // script signs the same message, purpose and subject included, as TestSigning.
        QCOMPARE(signature, p == SignatureCheck::Purpose::Package
                                ? TestSigning::signPackage(subject, m_file, m_key.privatePem)
                                : TestSigning::signInstaller(subject, m_file, m_key.privatePem));
    }

    void goodFileIsHandedOver()
    {
        const Outcome o = run(m_server.baseUrl() + kPath);
        QVERIFY2(o.ok, qPrintable(o.text));
        QCOMPARE(o.data, m_file);
        QVERIFY(!o.progress.isEmpty());
        QCOMPARE(o.progress.last(), qint64(m_file.size()));
        const auto reqs = m_server.requests();
        // Exactly two requests, the file first and its signature second.
        QCOMPARE(reqs.size(), 2);
        QCOMPARE(reqs[0].path, kPath);
        QCOMPARE(reqs[1].path, kPath + ".sig");
    }

    // Each row names a fault, the expected error as an int, and a fragment the message must
    // contain, compared case-insensitively.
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
        // The fragment contains kPath, so the message must name the path the signature was checked
        // for.
        QTest::newRow("signed for another entry") << "otherpath" << int(SignedDownload::Error::BadSignature)
                                                  << "为 /fc/a.firmware 签名";
        QTest::newRow("signed over the file alone") << "fileonly" << int(SignedDownload::Error::BadSignature)
                                                    << "为 /fc/a.firmware 签名";
        QTest::newRow("missing file") << "nofile" << int(SignedDownload::Error::HttpStatus) << "固件包";
        QTest::newRow("refused") << "refuse" << int(SignedDownload::Error::Network) << "固件包";
        QTest::newRow("cut short") << "cut" << int(SignedDownload::Error::Network) << "固件包";
        QTest::newRow("silent") << "silent" << int(SignedDownload::Error::Timeout) << "固件包";
        QTest::newRow("signature silent") << "sigsilent" << int(SignedDownload::Error::Timeout) << "固件包的签名";
        QTest::newRow("signature endless") << "sigendless" << int(SignedDownload::Error::SignatureTooLarge)
                                           << "固件包的签名";
        QTest::newRow("too large") << "large" << int(SignedDownload::Error::TooLarge) << "固件包";
    }
    // Applies one fault on top of the state init restored, then expects a failure with that error
    // and message.
    void failures()
    {
        QFETCH(QString, fault);
        QFETCH(int, error);
        QFETCH(QString, textHas);
        // Only the "large" row lowers this, to 299999, one byte under the file.
        qint64 maxBytes = 64 * 1024 * 1024;
        if (fault == "nokey")
            FcSettings::setValue(QStringLiteral("firmware/publicKey"), QVariant());
        else if (fault == "badkey")
            FcSettings::setValue(QStringLiteral("firmware/publicKey"), QStringLiteral("not a key"));
        else if (fault == "nosig")
            m_server.removeFile(kPath + ".sig");
        else if (fault == "badsig")
            m_server.setFile(kPath + ".sig", QByteArray(64, 'x'));
        else if (fault == "changed") {
            QByteArray f = m_file;
            // Flipping one bit after signing leaves the served signature matching the old content.
            f[1000] = char(f[1000] ^ 1);
            m_server.setFile(kPath, f);
        } else if (fault == "otherpath")
            m_server.setFile(kPath + ".sig", TestSigning::signPackage("/fc/b.firmware", m_file, m_key.privatePem));
        else if (fault == "fileonly")
            m_server.setFile(kPath + ".sig", TestSigning::sign(m_file, m_key.privatePem));
        else if (fault == "nofile")
            m_server.removeFile(kPath);
        else if (fault == "sigsilent")
            m_server.setPathBehaviour(kPath + ".sig", SimHttpServer::Behaviour::Silent);
        else if (fault == "sigendless")
            m_server.setPathBehaviour(kPath + ".sig", SimHttpServer::Behaviour::Endless);
        else if (fault == "refuse")
            m_server.setBehaviour(SimHttpServer::Behaviour::Refuse);
        else if (fault == "cut") {
            m_server.setBehaviour(SimHttpServer::Behaviour::CutShort);
            // The connection is dropped after 1000 bytes of the 300000-byte file.
            m_server.setCutAfter(1000);
        } else if (fault == "silent")
            m_server.setBehaviour(SimHttpServer::Behaviour::Silent);
        else if (fault == "large")
            maxBytes = m_file.size() - 1;
        // Silent rows get a 500 ms timeout so they end quickly; the rest keep 5 s.
        const bool silent = fault == "silent" || fault == "sigsilent";
        const Outcome o = run(m_server.baseUrl() + kPath, maxBytes, silent ? 500 : 5000);
        QVERIFY(!o.ok);
        // No bytes are handed over on any failure, even when the whole file arrived.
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
    // Must outlive every test, since user-scope settings point into it from initTestCase on.
    QTemporaryDir m_settingsDir;
    TestSigning::KeyPair m_key;
    // Listens once, in initTestCase; init resets its files and behaviours per row.
    SimHttpServer m_server;
    QByteArray m_file;
};

// Runs every slot with a QCoreApplication and no GUI.
QTEST_GUILESS_MAIN(TstSignedDownload)
#include "tst_signeddownload.moc"
