// Firmware flashing benchmark: the time to flash a package of 1 MiB of image
// data (two images of 512 KiB) into the simulated bootloader through the
// bootloader client over a pseudo-terminal, beside the line-time floor that
// 460800 baud (8N1) sets for the same frames and replies plus the client's
// fixed pauses. The pseudo-terminal itself does not pace the bytes, so the
// measured time is the protocol's own cost: round trips, decryption, CRC.
//
// Usage: bench_flash [runs]   (default 3)

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextStream>

#include "Aes256.h"
#include "BootloaderProtocol.h"
#include "FcConstants.h"
#include "FcSettings.h"
#include "FirmwareCrc.h"
#include "PtyBootloaderPeer.h"
#include "SerialPort.h"
#include "SimBootloader.h"
#include "Uploader.h"

using namespace Bootloader;

#include "FlashFloor.h"

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? qMax(1, QString::fromLatin1(argv[1]).toInt()) : 3;
    QTextStream out(stdout);

    // Keep the user's settings out of it: the built-in keys apply.
    QTemporaryDir dir;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());

    const int fctype = 2;
    const QByteArray image1 = randomImage(kImageBytes, 1);
    const QByteArray image2 = randomImage(kImageBytes, 2);
    const int total = image1.size() + image2.size();

    const qint64 bytes = lineBytes(image1.size()) + lineBytes(image2.size());
    const double lineMs = bytes * 10.0 * 1000.0 / FcConstants::kBootloaderBaud;
    const double pausesMs = 2.0 * (2 * kTokenPauseMs + kRebootPauseMs);

    // The client's own decryption and CRC of one image.
    {
        QElapsedTimer t;
        t.start();
        const QByteArray plain = aesDecryptEcb(image1, FcSettings::firmwareKey(fctype));
        const uint32_t crc = fwImageCrc(plain, plain.size(), kFlashBytes);
        out << QStringLiteral("decrypt + CRC of one %1 KiB image: %2 ms (crc %3)\n")
                   .arg(kImageBytes / 1024)
                   .arg(t.nsecsElapsed() / 1e6, 0, 'f', 1)
                   .arg(crc, 8, 16, QLatin1Char('0'));
    }

    out << QStringLiteral("line-time floor at %1 baud: %2 bytes on the line = %3 ms, "
                          "plus %4 ms of fixed pauses = %5 ms\n")
               .arg(FcConstants::kBootloaderBaud)
               .arg(bytes)
               .arg(lineMs, 0, 'f', 0)
               .arg(pausesMs, 0, 'f', 0)
               .arg(lineMs + pausesMs, 0, 'f', 0);
    out.flush();

    int failures = 0;
    for (int run = 1; run <= runs; ++run) {
        SimBootloader boot;
        boot.setFlashSize(kFlashBytes);
        PtyBootloaderPeer peer(&boot, fctype);
        if (!peer.start()) {
            out << "cannot open a pseudo-terminal\n";
            return 1;
        }
        SerialPort port(peer.slavePath());
        port.setBaudRate(FcConstants::kBootloaderBaud);
        if (!port.open(QIODevice::ReadWrite)) {
            out << "cannot open " << peer.slavePath() << "\n";
            return 1;
        }
        Uploader uploader(&port, fctype, nullptr);
        QElapsedTimer t;
        t.start();
        const int r1 = uploader.upload(image1, 1, total);
        const int r2 = r1 == 0 ? uploader.upload(image2, 2, total) : r1;
        const double ms = t.nsecsElapsed() / 1e6;
        const bool ok = r1 == 0 && r2 == 0;
        failures += ok ? 0 : 1;
        const double share = 100.0 * ms / (lineMs + pausesMs);
        out << QStringLiteral("run %1: flashed 1 MiB in %2 ms (%3% of the floor), result %4 %5\n")
                   .arg(run)
                   .arg(ms, 0, 'f', 0)
                   .arg(share, 0, 'f', 1)
                   .arg(r1)
                   .arg(r2);
        out.flush();
    }
    return failures == 0 ? 0 : 2;
}
