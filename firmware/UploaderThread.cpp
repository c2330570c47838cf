#include "UploaderThread.h"

#include "FcConstants.h"
#include "FcSettings.h"
#include "FirmwarePackage.h"
#include "LinkScrambler.h"
#include "SerialPort.h"
#include "Uploader.h"

#include <QDebug>
#include <QThread>

UploaderThread::UploaderThread(QByteArray package, int fctype)
    : QObject(nullptr), m_package(std::move(package)), m_fctype(fctype)
{
}

UploaderThread::~UploaderThread()
{
    // Deleted in its own thread once the run is over (deleteLater).
    delete serialPort;
}

UploaderThread* UploaderThread::create(QByteArray package, int fctype)
{
    auto* thread = new QThread;
    thread->setObjectName(QStringLiteral("uploader"));
    auto* worker = new UploaderThread(std::move(package), fctype);
    worker->m_thread = thread;
    worker->moveToThread(thread);
    connect(thread, &QThread::started, worker, &UploaderThread::openSerialConnected);
    connect(thread, &QThread::finished, thread, &QThread::quit);
    connect(thread, &QThread::finished, thread, &QThread::deleteLater);
    // The worker is deleted in its own thread first, and only then does the
    // thread end: quitting at once would end the thread's event loop before
    // the queued deletion reached it, and the worker would never be freed.
    connect(worker, &UploaderThread::deleteObjAndNewNext, worker, &QObject::deleteLater);
    connect(worker, &QObject::destroyed, thread, &QThread::quit, Qt::DirectConnection);
    return worker;
}

void UploaderThread::start()
{
    if (m_thread && !m_thread->isRunning())
        m_thread->start();
}

void UploaderThread::deleteObject() { emit deleteObjAndNewNext(); }

void UploaderThread::closePort()
{
    if (serialPort && serialPort->isOpen()) {
        serialPort->close();
        delete serialPort;
        serialPort = nullptr;
    }
}

void UploaderThread::openSerialConnected()
{
    runUpgrade();
    // Whatever the ending, the port is given back at once.
    if (serialPort) {
        serialPort->close();
        delete serialPort;
        serialPort = nullptr;
    }
}

void UploaderThread::runUpgrade()
{
    QString portName;
    for (const SerialPortEntry& e : SerialEnumerator::getPorts()) {
        if (!e.portName.isEmpty() && e.friendName.contains(QLatin1String("USB"), Qt::CaseSensitive)) {
            portName = e.portName;
            break;
        }
    }
    if (portName.isEmpty()) {
        qDebug() << "portName " << "(none)";
        emit signal_connectSta(false);
        emit signal_portError(true);
        emit signal_upgradeResult(false);
        return;
    }
    qDebug() << "portName " << portName;
    serialPort = new SerialPort(portName);
    serialPort->setBaudRate(FcConstants::kLinkBaud);
    const bool open = serialPort->open(QIODevice::ReadWrite);
    qDebug() << "serialPort->isOpen()---> " << (open ? "true" : "false");
    emit signal_connectSta(open);
    if (!open) {
        emit signal_portError(false);
        emit signal_upgradeResult(false);
        return;
    }

    const qint64 total = qint64(m_package.size()) - 8;
    qDebug() << "totalLen1 " << total;
    qDebug() << "totalLen2 " << total;
    const FirmwarePackage package = FirmwarePackage::split(m_package);
    qDebug() << "lend    " << package.length1 << package.length2 << total
             << (quint64(package.length1) + package.length2);
    if (!package.wellFormed) {
        emit signal_fileError();
        return;
    }

    // Scrambled with the link key of the settings, read now: the controller
    // speaks the same link as the tool.
    const LinkScrambler scrambler(FcSettings::linkKey());
    serialPort->write(FcConstants::upgradePrepFrame(0, scrambler));
    QThread::msleep(FcConstants::kUpgradePrepPauseMs);
    serialPort->write(FcConstants::upgradePrepFrame(1, scrambler));

    serialPort->close();
    serialPort->setBaudRate(FcConstants::kBootloaderBaud);
    if (!serialPort->open(QIODevice::ReadWrite)) {
        qDebug() << "serialPort->isOpen()---> " << "false";
        emit signal_connectSta(false);
        emit signal_portError(false);
        emit signal_upgradeResult(false);
        return;
    }
    QThread::msleep(FcConstants::kUpgradeReopenPauseMs);

    Uploader uploader(serialPort, m_fctype);
    connect(&uploader, &Uploader::signal_upgradeProgressChanged, this,
            &UploaderThread::signal_upgradeProgressChanged);
    emit signal_upgradeResult(uploader.uploadPackage(package));
}
