// The hand-over of the port to the simulated bootloader on an entry frame.
#include "SimEngine.h"

namespace {
// What findEntryFrame returns for one of the upgrade dialog's two
// preparatory frames, which name no firmware type.
constexpr int kUpgradePrepEntry = 1000;
} // namespace

int SimEngine::findEntryFrame(const QByteArray& window, int* endPos) const
{
    int best = -1;
    int bestIdx = -1;
    for (int t = 0; t < m_entryFrames.size(); ++t) {
        const QByteArray& f = m_entryFrames.at(t);
        if (f.isEmpty())
            continue;
        const int idx = window.indexOf(f);
        if (idx >= 0 && (bestIdx < 0 || idx < bestIdx)) {
            bestIdx = idx;
            best = t;
        }
    }
    // The upgrade dialog's frames ask for the bootloader without a type.
    for (int i = 0; i < 2; ++i) {
        const QByteArray f = FcConstants::upgradePrepFrame(i);
        const int idx = window.indexOf(f);
        if (idx >= 0 && (bestIdx < 0 || idx < bestIdx)) {
            bestIdx = idx;
            best = kUpgradePrepEntry;
        }
    }
    if (best >= 0)
        *endPos = bestIdx + kEntryFrameLength;
    return best;
}

void SimEngine::enterBootloader(int fctype)
{
    // Entered through the upgrade dialog's frames: the bootloader decrypts
    // with its own key (the handler gets -1 for "no type named").
    if (fctype == kUpgradePrepEntry)
        fctype = -1;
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
