#pragma once
// The airframe layouts the controller knows: the pair (SHAPE, FRAME), the
// frame name the basic pages pass among themselves, the overview's label and
// the stem of the frame page's pictures.

#include <QString>

struct FrameType {
    const char* name;   // FrameName, lower case ("x4"); compared case-sensitively
    int shape;          // value of SHAPE
    int frame;          // value of FRAME
    const char* label;  // overview text ("X4"), shown untranslated
    const char* stem;   // picture stem on the frame page (X4Plus)
    const char* bigPicture; // top view on the power page
    int motors;         // motor buttons on the power page
};

namespace FrameTypes {
constexpr int kCount = 9;
// In the order of the frame page's buttons.
const FrameType& at(int index);
// Index of the pair, or -1 for an unlisted pair.
int indexOf(int shape, int frame);
// Index of the frame name (exact, case-sensitive), or -1.
int indexOfName(const QString& name);
} // namespace FrameTypes
