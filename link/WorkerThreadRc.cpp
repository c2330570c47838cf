// The channel-function mapping: the worker's answer to a page's request to
// put a function on a radio channel.

#include "WorkerThread.h"
#include "WorkerThreadRc.h"

#include <QDebug>

namespace RcConfig {

QString paramName(int channelIndex) { return QStringLiteral("CH%1_OPT").arg(channelIndex + 5); }

Plan decide(const int (&cache)[kChannels], int code, int index)
{
    Plan plan;
    // The lowest channel that carries the function counts as its place.
    int current = 0;
    for (int k = 1; k <= kChannels; ++k) {
        if (cache[k - 1] == code) {
            current = k;
            break;
        }
    }
    plan.previousIndex = current;
    if (index == 0) {
        if (current != 0)
            plan.writes.append({current, 0});
        return plan;
    }
    if (index == current || index < 1 || index > kChannels)
        return plan;
    if (cache[index - 1] >= 1) {
        plan.refused = true;
        return plan;
    }
    plan.writes.append({index, code});
    if (current != 0)
        plan.writes.append({current, 0});
    return plan;
}

void applyWrites(int (&cache)[kChannels], const Plan& plan)
{
    for (const Write& w : plan.writes)
        cache[w.channelIndex - 1] = w.code;
}

} // namespace RcConfig

void WorkerThread::setRcConfig(int ActionValue, int index)
{
    const RcConfig::Plan plan = RcConfig::decide(m_chOpt, ActionValue, index);
    if (plan.refused) {
        qDebug() << "rcConfig refused" << ActionValue << "index" << index;
        emit signal_rcConfigRepeat(ActionValue, plan.previousIndex);
        return;
    }
    // The cache follows each write at once, so that a second request that
    // comes before the controller's answers is judged on the new places.
    RcConfig::applyWrites(m_chOpt, plan);
    for (const RcConfig::Write& w : plan.writes)
        sendParam(1, RcConfig::paramName(w.channelIndex), QVariant(int(w.code)));
}
