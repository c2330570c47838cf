// The link worker: thread wiring, port open and teardown, the link timers,
// the baud reset, and the frame writer and reader.

#include "WorkerThread.h"

#include <QDebug>
#include <QMetaObject>
#include <QThread>
#include <QTimer>
#include <atomic>

#include "FcConstants.h"
#include "LinkScrambler.h"
#include "SerialPort.h"

namespace {
constexpr int kLinkWatchdogMs = 3000;
constexpr int kFramePauseMs = 20;
constexpr int kBaudResetPauseMs = 1500;

std::atomic<int> g_compassBoundMs{WorkerThread::kCompassCalibrationBoundMs};

void registerLinkMetaTypes()
{
    qRegisterMetaType<uint8_t>("uint8_t");
    qRegisterMetaType<uint16_t>("uint16_t");
    qRegisterMetaType<uint32_t>("uint32_t");
    qRegisterMetaType<QByteArray>("QByteArray");
}
} // namespace

int WorkerThread::compassCalibrationBoundMs() { return g_compassBoundMs.load(); }

void WorkerThread::setCompassCalibrationBoundMs(int ms) { g_compassBoundMs.store(ms > 0 ? ms : kCompassCalibrationBoundMs); }

WorkerThread::WorkerThread(QObject* parent) : QObject(parent) {}

WorkerThread::~WorkerThread()
{
    delete m_streamTimer;
    delete m_linkTimer;
    delete m_compassBoundTimer;
    if (serialPort) {
        serialPort->close();
        delete serialPort;
        serialPort = nullptr;
    }
    delete m_scrambler;
}

WorkerThread* WorkerThread::create()
{
    registerLinkMetaTypes();
    auto* thread = new QThread;
    auto* worker = new WorkerThread;
    worker->moveToThread(thread);
    connect(thread, &QThread::started, worker, &WorkerThread::openSerialConnected);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    connect(worker, &WorkerThread::deleteObjAndNewNext, worker, &QObject::deleteLater);
    connect(worker, &WorkerThread::deleteObjAndNewNext, thread, &QThread::quit);
    // The queued deleteLater may still be pending when the loop quits; a
    // deleteLater from the finishing thread is carried out before it ends, so
    // the worker (and the port it may hold) is always released.
    connect(thread, &QThread::finished, worker, &QObject::deleteLater);
    thread->start();
    return worker;
}

void WorkerThread::openSerialConnected()
{
    serialPort = nullptr;
    qDebug() << "THREADID:    " << QThread::currentThreadId();
    m_heartbeatSeen = false;

    const QString name = SerialEnumerator::pickLinkPort(SerialEnumerator::getPorts());
    if (name.isEmpty())
        return;

    qDebug().noquote() << "portName " << name;
    serialPort = new SerialPort(name);
    connect(serialPort, &SerialPort::readyRead, this, &WorkerThread::readDate);
    serialPort->setBaudRate(FcConstants::kLinkBaud);
    const bool opened = serialPort->open(QIODevice::ReadWrite);
    qDebug().noquote() << "serialPort->isOpen()---> " << (opened ? "true" : "false");
    if (!opened)
        qWarning().noquote() << "could not open" << name << ":" << serialPort->errorString();

    m_scrambler = new LinkScrambler;
    m_isConnected = false;
    m_lossReported = false;

    requestAllParams();
    requestAllStreams();
    requestDroneInformation();

    for (int& v : m_chOpt)
        v = 0;
    setRcCheckInit();

    m_streamTimer = new QTimer;
    m_linkTimer = new QTimer;
    m_compassBoundTimer = new QTimer;
    m_compassBoundTimer->setSingleShot(true);
    // The link's periods are exact ones; a coarse timer may fire 5 % early.
    m_streamTimer->setTimerType(Qt::PreciseTimer);
    m_linkTimer->setTimerType(Qt::PreciseTimer);
    m_compassBoundTimer->setTimerType(Qt::PreciseTimer);
    connect(m_streamTimer, &QTimer::timeout, this, &WorkerThread::requestAllStreamDataSlot);
    connect(m_linkTimer, &QTimer::timeout, this, &WorkerThread::loseLink);
    // A compass calibration that never reports its end must not leave the
    // watchdog off: after the bound it runs again.
    connect(m_compassBoundTimer, &QTimer::timeout, this, [this] {
        if (m_isConnected && !m_lossReported)
            startLinkTimer();
    });
}

void WorkerThread::requestAllStreamDataSlot()
{
    if (m_streamTimer)
        m_streamTimer->stop();
    requestAllStreams();
    requestAllParams();
}

void WorkerThread::loseLink()
{
    if (m_heartbeatSeen) {
        m_heartbeatSeen = false;
        return;
    }
    if (!serialPort || !serialPort->isOpen()) {
        // The port went away by another road (for example the connect
        // window's close); report it if that has not been done.
        reportLinkLostIfPortGone();
        return;
    }
    closePort(); // reports the loss, stops the watchdog, clears the flag
}

void WorkerThread::closePort()
{
    abortLogTransferOnPortLoss();
    if (serialPort && serialPort->isOpen()) {
        serialPort->close();
        delete serialPort;
        serialPort = nullptr;
    }
    reportLinkLostIfPortGone();
}

// A link that was up and has no open port any more is reported lost, once.
void WorkerThread::reportLinkLostIfPortGone()
{
    if (!m_isConnected || m_lossReported)
        return;
    if (serialPort && serialPort->isOpen())
        return;
    m_lossReported = true;
    emit signal_loseLink();
    stopLinkTimer();
    if (m_compassBoundTimer)
        m_compassBoundTimer->stop();
    m_heartbeatSeen = false;
}

void WorkerThread::startLinkTimer()
{
    if (m_compassBoundTimer)
        m_compassBoundTimer->stop();
    if (m_linkTimer)
        m_linkTimer->start(kLinkWatchdogMs);
}

void WorkerThread::stopLinkTimer()
{
    if (m_linkTimer)
        m_linkTimer->stop();
}

void WorkerThread::setRcCheckInit()
{
    for (int k = 0; k < 4; ++k) {
        m_rcMax[k] = 1500;
        m_rcMin[k] = 1500;
        m_rcTrim[k] = 0;
    }
}

void WorkerThread::resetBaudrate()
{
    sendSetFcBaud(0, FcConstants::kLinkBaud);
    sendSetFcBaud(2, FcConstants::kLinkBaud);
    if (serialPort)
        serialPort->setBaudRate(FcConstants::kLinkBaud);
    pause(kBaudResetPauseMs);
    sendMessage211();
    requestAllStreams();
    requestDroneInformation();
    resumeSweepRetry();
}

void WorkerThread::pause(int ms)
{
    if (ms > 0)
        QThread::msleep(static_cast<unsigned long>(ms));
}

void WorkerThread::sendPayload(uint8_t msgId, uint8_t sysId, uint8_t compId, const QByteArray& payload)
{
    QByteArray frame = LinkProtocol::buildFrame(msgId, sysId, compId, payload);
    writeFrame(reinterpret_cast<uint8_t*>(frame.data()), frame.size());
}

void WorkerThread::writeFrame(uint8_t* frame, int length)
{
    if (!serialPort || !m_scrambler || !frame || length <= 0)
        return;
    for (int i = 0; i < length; ++i)
        m_scrambler->encrypt(frame[i]);
    m_writing = true;
    serialPort->write(QByteArray(reinterpret_cast<const char*>(frame), length));
    m_writing = false;
    pause(kFramePauseMs);
}

void WorkerThread::readDate()
{
    if (m_writing) {
        // Delivered from inside a write: read once the running slot is done.
        if (!m_readQueued) {
            m_readQueued = true;
            QMetaObject::invokeMethod(this, &WorkerThread::readDate, Qt::QueuedConnection);
        }
        return;
    }
    m_readQueued = false;
    if (!serialPort || !m_scrambler)
        return;
    QByteArray data = serialPort->readAll();
    m_scrambler->decrypt(data);
    m_parser.feed(reinterpret_cast<const uint8_t*>(data.constData()), size_t(data.size()),
                  [this](const LinkProtocol::LinkFrame& frame) {
                      handleMessage(frame);
                      // A decoder may have closed the port (or a later one may
                      // switch it); the rest of this read belongs to nobody then.
                      return serialPort != nullptr;
                  });
}
