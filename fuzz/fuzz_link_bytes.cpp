// Raw bytes from the controller's side: through the receive parser, each
// accepted frame into the worker's message handling and the pages behind it.

#include "FuzzLinkCommon.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzLink::centralWidget();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    LinkProtocol::FrameParser parser;
    for (size_t i = 0; i < size; ++i) {
        if (!parser.feed(data[i]))
            continue;
        do
            FuzzLink::deliver(parser.frame());
        while (parser.next());
    }
    return 0;
}
