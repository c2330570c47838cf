// AES-256 decryption, the flash CRC-32 and the firmware package check.

#include <QtTest>

#include "Aes256.h"
#include "FirmwareCrc.h"
#include "FirmwarePackage.h"
#include "FwTestUtil.h"



namespace {
QByteArray hex(const char* s) { return QByteArray::fromHex(s); }

QByteArray be32(quint32 v)
{
    QByteArray b(4, '\0');
    b[0] = char(v >> 24);
    b[1] = char(v >> 16);
    b[2] = char(v >> 8);
    b[3] = char(v);
    return b;
}
} // namespace

class TestFwCrypto : public QObject {
    Q_OBJECT
private slots:
    void aesKnownAnswers_data();
    void aesKnownAnswers();
    void aesAgainstOpenSsl();
    void aesEdgeInputs();
    void crcKnownValues();
    void imageCrcFillsToFlashSize();
    void packageCheck_data();
    void packageCheck();
};

void TestFwCrypto::aesKnownAnswers_data()
{
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("cipher");
    QTest::addColumn<QByteArray>("plain");
    // FIPS-197 appendix C.3.
    QTest::newRow("fips197-c3")
        << hex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f")
        << hex("8ea2b7ca516745bfeafc49904b496089") << hex("00112233445566778899aabbccddeeff");
    // SP 800-38A F.1.6, ECB-AES256 decryption, all four blocks at once.
    QTest::newRow("sp800-38a-f16")
        << hex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4")
        << hex("f3eed1bdb5d2a03c064b5a7e3db181f8591ccb10d410ed26dc5ba74a31362870"
               "b6ed21b99ca6f4f9f153e7b1beafed1d23304b7a39f9f3ff067d8d8f9e24ecc7")
        << hex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
               "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
}

void TestFwCrypto::aesKnownAnswers()
{
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, cipher);
    QFETCH(QByteArray, plain);
    QCOMPARE(aesDecryptEcb(cipher, key).toHex(), plain.toHex());
}

void TestFwCrypto::aesAgainstOpenSsl()
{
    for (quint32 seed = 1; seed <= 4; ++seed) {
        const QByteArray key = FwTest::randomBytes(32, seed * 77);
        const QByteArray plain = FwTest::randomBytes(16 * int(100 * seed + 3), seed);
        const QByteArray cipher = FwTest::encryptEcb(plain, key);
        QCOMPARE(cipher.size(), plain.size());
        QVERIFY(aesDecryptEcb(cipher, key) == plain);
    }
}

void TestFwCrypto::aesEdgeInputs()
{
    const QByteArray key = FwTest::testKeyOther();
    QVERIFY(aesDecryptEcb(QByteArray(), key).isEmpty());
    // A trailing part of a block is not decrypted (and never read past).
    const QByteArray plain = FwTest::randomBytes(32, 9);
    const QByteArray cipher = FwTest::encryptEcb(plain, key);
    QCOMPARE(aesDecryptEcb(cipher + "abc", key), plain);
    QCOMPARE(aesDecryptEcb(cipher.left(15), key), QByteArray());
    // A key of the wrong length decrypts nothing.
    QVERIFY(aesDecryptEcb(cipher, key.left(16)).isEmpty());
}

void TestFwCrypto::crcKnownValues()
{
    // Start value 0 and no final inversion; with the usual start and final
    // inversion the same table gives the standard check value.
    QCOMPARE(fwCrc32(0, QByteArray("123456789")), 0x2DFD2D88u);
    QCOMPARE(fwCrc32(0xFFFFFFFFu, QByteArray("123456789")) ^ 0xFFFFFFFFu, 0xCBF43926u);
    QCOMPARE(fwCrc32(0, QByteArray()), 0u);
    QCOMPARE(fwCrc32(0, QByteArray(4, char(0xFF))), 0xDEBB20E3u);
    QCOMPARE(fwCrc32(0, QByteArray(1024, char(0xFF))), 0x578F50DAu);
    // Chaining is the same as one pass.
    QCOMPARE(fwCrc32(fwCrc32(0, QByteArray("1234")), QByteArray("56789")), 0x2DFD2D88u);
}

void TestFwCrypto::imageCrcFillsToFlashSize()
{
    // An empty image: the CRC of flash-size bytes of 0xFF.
    QCOMPARE(fwImageCrc(QByteArray(), 0, 1024), 0x578F50DAu);
    // Padding with 0xFF up to the flash size.
    const QByteArray plain = FwTest::randomBytes(64, 3);
    QCOMPARE(fwImageCrc(plain, 64, 256), fwCrc32(0, plain + QByteArray(192, char(0xFF))));
    // A length not a multiple of 4 is filled in 4-byte steps from its end.
    QCOMPARE(fwImageCrc(QByteArray("abcde"), 5, 8), 0x7F84F1CBu);
    // Bytes beyond the end of the decrypted data count as 0.
    QCOMPARE(fwImageCrc(plain.left(60), 64, 64), fwCrc32(0, plain.left(60) + QByteArray(4, '\0')));
    // An image longer than the flash: no fill.
    QCOMPARE(fwImageCrc(plain, 64, 32), fwCrc32(0, plain));
}

void TestFwCrypto::packageCheck_data()
{
    QTest::addColumn<QByteArray>("package");
    QTest::addColumn<bool>("wellFormed");
    QTest::addColumn<QByteArray>("image1");
    QTest::addColumn<QByteArray>("image2");

    const QByteArray a("AAAAAAAAAAAAAAAA");
    const QByteArray b("BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB");
    const QByteArray none;
    auto refused = [&](const char* name, const QByteArray& package) {
        QTest::newRow(name) << package << false << none << none;
    };
    const QByteArray good = FirmwarePackage::join(a, b);
    refused("0 bytes", none);
    refused("7 bytes", QByteArray(7, '\0'));
    QTest::newRow("8 bytes, both empty") << QByteArray(8, '\0') << true << none << none;
    QTest::newRow("good") << good << true << a << b;
    QTest::newRow("image 1 empty") << FirmwarePackage::join(none, b) << true << none << b;
    QTest::newRow("image 2 empty") << FirmwarePackage::join(a, none) << true << a << none;
    refused("L2 one more", be32(16) + a + be32(33) + b);
    refused("L2 one less", be32(16) + a + be32(31) + b);
    refused("L1 one more", be32(17) + a + be32(32) + b);
    refused("trailing byte", good + 'x');
    refused("one byte short", good.chopped(1));
    refused("L1 past the end", be32(0xFFFFFFF0u) + a + be32(32) + b);
    // L1 = 2^32 - 16 and L2 = total + 16: the sum is right only modulo 2^32.
    refused("sum by wrap-around", be32(0xFFFFFFF0u) + be32(24 + 16) + QByteArray(24, 'c'));
    refused("L2 at its maximum", be32(16) + a + be32(0xFFFFFFFFu) + b);
}

void TestFwCrypto::packageCheck()
{
    QFETCH(QByteArray, package);
    QFETCH(bool, wellFormed);
    QFETCH(QByteArray, image1);
    QFETCH(QByteArray, image2);
    const FirmwarePackage p = FirmwarePackage::split(package);
    QCOMPARE(p.wellFormed, wellFormed);
    QCOMPARE(p.image1, image1);
    QCOMPARE(p.image2, image2);
}

QTEST_APPLESS_MAIN(TestFwCrypto)
#include "tst_fwcrypto.moc"
