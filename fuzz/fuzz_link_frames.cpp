// Well-formed frames with random payloads for every id the worker decodes:
// the first input byte picks the id, the next ones the header, the rest is
// the payload. Each frame is made by the link's own frame builder, must come
// out of the parser unchanged, and goes through the worker into the pages.

#include "FuzzLinkCommon.h"

#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {
using namespace LinkProtocol;
const uint8_t kDecoded[] = {MSG_HEARTBEAT,        MSG_SYS_STATUS,      MSG_PARAM_VALUE,   MSG_GPS_RAW_INT,
                            MSG_RAW_IMU,          MSG_SCALED_PRESSURE, MSG_RC_CHANNELS,   MSG_SCALED_IMU2,
                            MSG_LOG_ENTRY,        MSG_LOG_DATA,        MSG_GPS2_RAW,      MSG_RANGEFINDER,
                            MSG_NIMCELL_STATUS,   MSG_ZELRTK_STATUS,   MSG_FC_STAS,       MSG_FC_SERIAL_NUMBER,
                            MSG_UNVOID_RADAR,     MSG_VISION_RADAR,    MSG_DRONE_INFO,    MSG_IMU3_RAW,
                            MSG_GPS3_RAW,         MSG_RTK_GPS_RAW,     MSG_FC_SENSOR_STATUS, MSG_STATUSTEXT};
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzLink::centralWidget();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 4)
        return 0;
    const uint8_t id = kDecoded[data[0] % sizeof(kDecoded)];
    const QByteArray payload(reinterpret_cast<const char*>(data + 4), int(qMin<size_t>(size - 4, kMaxPayload)));
    const QByteArray frame = buildFrame(id, data[1], data[2], data[3], payload);
    FrameParser parser;
    int accepted = 0;
    for (char c : frame) {
        if (!parser.feed(uint8_t(c)))
            continue;
        do {
            const LinkFrame& f = parser.frame();
            if (f.msgId != id || f.payloadBytes() != payload || f.systemId != data[1] || f.componentId != data[2])
                std::abort(); // the parser changed a well-formed frame
            ++accepted;
            FuzzLink::deliver(f);
        } while (parser.next());
    }
    if (accepted != 1)
        std::abort(); // a well-formed frame was lost or doubled
    return 0;
}
