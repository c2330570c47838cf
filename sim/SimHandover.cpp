// The hand-over of the port to the simulated bootloader on a bootloader
// request.
#include "SimEngine.h"

namespace {
// This controller is an Hx9: it runs the V2 firmware (type 0) or is a V1
// board moved to the V2 firmware (type 4). A request whose frame group
// stands for several types is taken for the one among them it runs, else
// for the first.
constexpr int kOwnTypes[] = {0, 4};

int typeOfGroup(int group)
{
    int first = -1;
    for (int t = 0; t < kFirmwareTypes; ++t) {
        if (FcConstants::bootloaderEntryGroup(t) != group)
            continue;
        for (int own : kOwnTypes)
            if (own == t)
                return t;
        if (first < 0)
            first = t;
    }
    return first;
}
} // namespace

void SimEngine::handleBootloaderRequest(const LinkFrame& f)
{
    // A request for another system or component is not this controller's.
    if (f.u8(30) != kSimSysId || f.u8(31) != kSimCompId)
        return;
    const float group = f.f32(4);
    if (group == FcConstants::kBootloaderAnyFirmware) {
        // The upgrade dialog's request names no firmware type.
        enterBootloader(-1);
        return;
    }
    if (!(group >= 0.0f && group <= 255.0f) || group != std::floor(group))
        return;
    const int fctype = typeOfGroup(int(group));
    if (fctype >= 0)
        enterBootloader(fctype);
}

void SimEngine::enterBootloader(int fctype)
{
    // Entered through the upgrade dialog's frames (fctype -1): the
    // bootloader decrypts with its own key.
    SimBootloaderHandler* handler;
    {
        QMutexLocker l(&m_s->mutex);
        m_s->inBootloader = true;
        m_s->bootloaderType = fctype;
        m_s->controllerBaud = FcConstants::kBootloaderBaud;
        handler = m_s->bootloader;
    }
    // The link stops: no heartbeat, no telemetry, no log data.
    m_heartbeatTimer->stop();
    m_baudTimer->stop();
    for (QTimer* t : qAsConst(m_streamTimers))
        t->stop();
    m_logTimer->stop();
    m_logActive = false;
    m_out.clear();
    m_queued = 0;
    if (handler) {
        QPointer<SimEngine> self(this);
        std::shared_ptr<SimShared> s = m_s;
        handler->enter(
            fctype,
            [self](const QByteArray& bytes) {
                if (!self)
                    return;
                QMetaObject::invokeMethod(
                    self.data(),
                    [self, bytes] {
                        if (self)
                            self->queueBytes(bytes, false);
                    },
                    Qt::QueuedConnection);
            },
            [s] { return s->toolBaud(); });
    }
}
