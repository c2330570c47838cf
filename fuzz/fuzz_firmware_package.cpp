// The firmware package check on any file: the split never reads past the
// file, a well-formed package gives back exactly its two images, and the
// decryption of an image of any length stays inside it.

#include "Aes256.h"
#include "FirmwarePackage.h"
#include "FuzzExit.h"

#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Nothing to tear down; no thread of its own may be left at exit either.
    FuzzExit::atExit([] {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray file(reinterpret_cast<const char*>(data), int(size));
    const FirmwarePackage p = FirmwarePackage::split(file);
    if (!p.wellFormed) {
        if (!p.image1.isEmpty() || !p.image2.isEmpty())
            std::abort();
        return 0;
    }
    if (quint64(p.image1.size()) + quint64(p.image2.size()) + 8 != quint64(file.size()))
        std::abort();
    if (FirmwarePackage::join(p.image1, p.image2) != file)
        std::abort();
    const QByteArray key(32, '\x5A');
    const QByteArray plain = aesDecryptEcb(p.image1, key);
    if (plain.size() > p.image1.size())
        std::abort();
    return 0;
}
