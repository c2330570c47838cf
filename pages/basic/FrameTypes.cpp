/*
 * Holds the nine known airframes in a fixed table and looks them up by position, by (SHAPE, FRAME)
 * pair or by exact name. Each lookup scans linearly and returns the first match.
 */
#include "FrameTypes.h"

namespace {
const FrameType kFrames[FrameTypes::kCount] = {
    {"x4", 1, 1, "X4", "X4Plus", ":/images/X4_big.png", 4},
    {"+4", 1, 0, "+4", "+4Plus", ":/images/+4_big.png", 4},
    {"x6", 3, 1, "X6", "X6Plus", ":/images/X6_big.png", 6},
    {"+6", 3, 0, "+6", "+6Plus", ":/images/+6_big.png", 6},
    {"y6", 4, 0, "Y6", "Y6Plus", ":/images/Y6_big.png", 6},
    {"y3", 4, 10, "Y3", "Y3Plus", ":/images/Y3_big.png", 6},
    {"x8", 5, 1, "X8", "X8Plus", ":/images/X8_big.png", 8},
    {"+8", 5, 0, "+8", "+8Plus", ":/images/+8_big.png", 8},
    {"x48", 5, 2, "X48", "X48Plus", ":/images/X48_big.png", 8},
};
} // namespace

namespace FrameTypes {

// No bounds check is made: index must lie in 0..kCount-1.
const FrameType& at(int index) { return kFrames[index]; }

// Example: (5, 2) returns 8, the x48 entry.
int indexOf(int shape, int frame)
{
    for (int i = 0; i < kCount; ++i)
        if (kFrames[i].shape == shape && kFrames[i].frame == frame)
            return i;
    return -1;
}

int indexOfName(const QString& name)
{
    for (int i = 0; i < kCount; ++i)
        if (name == QLatin1String(kFrames[i].name))
            return i;
    return -1;
}

} // namespace FrameTypes
