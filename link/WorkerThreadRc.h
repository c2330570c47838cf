#pragma once
// Mapping of channel functions to the radio channels CH6 to CH12: the
// decision the link worker takes on a page's request, kept apart from the
// worker so that it can be read (and checked) as the table it is.
//
// Channel index: 0 no channel, 1 to 7 for CH6 to CH12 (parameter
// CH(index + 5)_OPT). Function code: the value stored in that parameter,
// 0 (or less) for a free channel.

#include <QString>
#include <QVector>

namespace RcConfig {

constexpr int kChannels = 7;

struct Write {
    int channelIndex; // 1 to 7
    int code;
    bool operator==(const Write& o) const { return channelIndex == o.channelIndex && code == o.code; }
};

struct Plan {
    QVector<Write> writes; // in the order they go to the controller
    bool refused = false;  // the target carries another function
    int previousIndex = 0; // where the function sits now (0: nowhere)
};

// The parameter of a channel index, "CH6_OPT" to "CH12_OPT".
QString paramName(int channelIndex);

// Puts code on channel index, given the codes the channels carry now
// (cache[0] is CH6). A function sits on at most one channel: a move writes
// the new channel first and frees the old one second; index 0 frees the
// function's channel; a channel that carries another function is refused.
Plan decide(const int (&cache)[kChannels], int code, int index);

// The cache after the plan's writes have been made.
void applyWrites(int (&cache)[kChannels], const Plan& plan);

} // namespace RcConfig
