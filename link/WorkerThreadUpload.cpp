// The firmware upload on the link's own port: package check, bootloader
// entry frame, the port to the bootloader's rate, and both images through
// the bootloader client.

#include "WorkerThread.h"

#include <QDebug>
#include <QThread>

#include "FcConstants.h"
#include "FirmwarePackage.h"
#include "LinkScrambler.h"
#include "SerialPort.h"
#include "Uploader.h"

namespace {
constexpr int kBootloaderStartPauseMs = 1000;
}

void WorkerThread::firmwareUpload(QByteArray file, int fctype)
{
    const qint64 total = qint64(file.size()) - 8;
    qDebug() << "totalLen1 " << total;
    qDebug() << "totalLen2 " << total;
    const FirmwarePackage package = FirmwarePackage::split(file);
    qDebug() << "lend    " << package.length1 << package.length2 << total
             << (quint64(package.length1) + package.length2);

    // A bad package changes nothing: the link goes on being parsed.
    if (!package.wellFormed) {
        emit signal_fileError();
        return;
    }
    if (!serialPort || !serialPort->isOpen() || !m_scrambler) {
        qWarning() << "firmware upload without an open link port";
        emit signal_upgradeResult(false);
        return;
    }

    // From here on the port belongs to the bootloader exchange.
    disconnect(serialPort, &SerialPort::readyRead, this, &WorkerThread::readDate);

    // Scrambled with the key this link runs on, as every other frame of it.
    const QByteArray entry = FcConstants::bootloaderEntryFrame(fctype, *m_scrambler);
    if (!entry.isEmpty()) {
        serialPort->write(entry);
        // The frame must be on the wire before the port closes.
        serialPort->flush();
    }

    serialPort->close();
    serialPort->setBaudRate(FcConstants::kBootloaderBaud);
    if (!serialPort->open(QIODevice::ReadWrite)) {
        qWarning().noquote() << "could not reopen the port for the bootloader:" << serialPort->errorString();
        emit signal_upgradeResult(false);
        return;
    }
    pause(kBootloaderStartPauseMs);

    Uploader uploader(serialPort, fctype, nullptr);
    connect(&uploader, &Uploader::signal_upgradeProgressChanged, this,
            &WorkerThread::signal_upgradeProgressChanged);
    emit signal_upgradeResult(uploader.uploadPackage(package));
}
