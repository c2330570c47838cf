// Frames with random payloads for every id the worker decodes: the first
// input byte picks the id (itself when it is one of them), the next ones the
// header, the rest is the payload, of any length. Each frame is made by the
// link's own frame builder and goes through the parser and the worker into
// the pages.
//
// What the parser must give back: a frame whose length is its id's own is
// accepted whole and alone. A frame of another length may hold, inside its
// payload, a frame that passes its checksum; that one then rightly wins and
// the outer frame is lost. So the outer frame must come out whole and alone
// unless something inside it was accepted, and whatever was accepted inside
// must be exactly bytes of the input.

#include "FuzzLinkCommon.h"

#include <QByteArray>
#include <algorithm>
#include <iterator>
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
    const uint8_t* known = std::find(std::begin(kDecoded), std::end(kDecoded), data[0]);
    const uint8_t id = known != std::end(kDecoded) ? data[0] : kDecoded[data[0] % sizeof(kDecoded)];
    const QByteArray payload(reinterpret_cast<const char*>(data + 4), int(qMin<size_t>(size - 4, kMaxPayload)));
    const QByteArray frame = buildFrame(id, data[1], data[2], data[3], payload);
    FrameParser parser;
    int whole = 0;
    int inside = 0;
    for (char c : frame) {
        if (!parser.feed(uint8_t(c)))
            continue;
        do {
            const LinkFrame& f = parser.frame();
            const QByteArray rebuilt =
                buildFrame(f.msgId, f.systemId, f.componentId, f.sequence, f.payloadBytes());
            if (rebuilt == frame)
                ++whole;
            else if (frame.indexOf(rebuilt, 1) > 0)
                ++inside;
            else
                std::abort(); // the parser made up a frame the input does not hold
            FuzzLink::deliver(f);
        } while (parser.next());
    }
    if (whole > 1 || (whole == 1 && inside > 0))
        std::abort(); // a frame doubled, or accepted beside one inside it
    const bool ownLength = payloadLength(id) == payload.size();
    if ((ownLength || inside == 0) && whole != 1)
        std::abort(); // a frame lost that nothing else could claim
    return 0;
}
