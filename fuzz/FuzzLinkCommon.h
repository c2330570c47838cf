#pragma once
// What the link fuzz targets share: one central widget with its pages and
// a link worker that holds no port, so every accepted frame goes through the
// worker's message handling into the pages, all in this thread.

#include "LinkProtocol.h"

class InitWidget;
class WorkerThread;

namespace FuzzLink {

// Made once, on the first call (offscreen platform, notices record-only,
// every server address in the rig's own settings one that no request can
// reach), and torn down at exit before the leak check (FuzzExit.h).
InitWidget& centralWidget();
WorkerThread& worker();

// The frame through the worker's message handling, then the events it queued.
void deliver(const LinkProtocol::LinkFrame& frame);

} // namespace FuzzLink
