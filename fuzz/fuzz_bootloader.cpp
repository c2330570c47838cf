// The bootloader client against a bootloader whose every reply byte comes
// from the input: both images of a package, as the program flashes them.
// Once the input has run out, every wait for a byte ends at once with
// nothing, and the client's pauses take no time, so an input never costs
// the client's real deadlines.
//
// Beside the sanitizers it checks what the client promises whatever the
// replies: a documented result code, progress that only climbs within
// 0..100, image 2 only after image 1 succeeded, the image sent exactly and
// in order when an upload succeeds, and the reboot command sent after a
// success only.

#include "BootloaderProtocol.h"
#include "FuzzBootloaderInput.h"
#include "FuzzExit.h"
#include "Uploader.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QVector>
#include <cstdlib>

namespace {

using namespace Bootloader;

bool documented(int r)
{
    return r == ResultOk || r == ResultBadReply || r == ResultCrcMismatch || r == ResultTimeout ||
           r == ResultFlashSizeAbsurd;
}

// What one upload wrote: the program frames' data and whether it ended
// with the reboot command (REBOOT and EOC, each written on its own; no
// other single-byte write is REBOOT).
struct Written {
    QByteArray programmed;
    bool rebooted = false;
    bool framesWellFormed = true;
};

Written inspect(const QVector<QByteArray>& writes, int from, int to)
{
    Written w;
    for (int i = from; i < to; ++i) {
        const QByteArray& b = writes.at(i);
        if (b.size() > 1 && uint8_t(b[0]) == PROG_MULTI) {
            const int count = uint8_t(b[1]);
            if (count < 1 || count > kProgMultiMax || b.size() != count + 3 || uint8_t(b.back()) != EOC)
                w.framesWellFormed = false;
            w.programmed += b.mid(2, count);
        }
    }
    w.rebooted = to - from >= 2 && writes.at(to - 2) == QByteArray(1, char(REBOOT)) &&
                 writes.at(to - 1) == QByteArray(1, char(EOC));
    for (int i = from; i < to - 2; ++i) {
        if (writes.at(i) == QByteArray(1, char(REBOOT)))
            w.rebooted = false; // a reboot anywhere but at the end is wrong too
    }
    return w;
}

void check(bool ok)
{
    if (!ok)
        std::abort();
}

} // namespace

namespace {
QCoreApplication* g_app = nullptr;
QTemporaryDir* g_settings = nullptr;
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // Gone before the leak check at exit, the settings folder with them.
    FuzzExit::atExit([] {
        delete g_app;
        g_app = nullptr;
        delete g_settings;
        g_settings = nullptr;
    });
    qputenv("QT_LOGGING_RULES", "*.debug=false;*.warning=false");
    g_app = new QCoreApplication(*argc, *argv);
    // The built-in keys: no settings of the user's.
    g_settings = new QTemporaryDir;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, g_settings->path());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace FuzzBootloader;
    if (size < kHeaderBytes)
        return 0;
    const int fctype = firmwareType(data[0]);
    const QByteArray image1 = image(1, imageBytes(data[1]));
    const QByteArray image2 = image(2, imageBytes(data[2]));
    const int total = image1.size() + image2.size();

    ReplyPort port(data + kHeaderBytes, size - kHeaderBytes);
    Uploader uploader(port, fctype);
    QVector<int> progress;
    QObject::connect(&uploader, &Uploader::signal_upgradeProgressChanged,
                     [&](int percent) { progress.append(percent); });

    const int r1 = uploader.upload(image1, 1, total);
    check(documented(r1));
    const int mark = port.writes.size();
    const int progressMark = progress.size();
    const Written w1 = inspect(port.writes, 0, mark);
    check(w1.framesWellFormed && w1.rebooted == (r1 == 0));
    check(w1.programmed == image1.left(w1.programmed.size()));
    if (r1 == 0)
        check(w1.programmed == image1);

    int r2 = ResultOk;
    if (r1 == 0) {
        r2 = uploader.upload(image2, 2, total);
        check(documented(r2));
        const Written w2 = inspect(port.writes, mark, port.writes.size());
        check(w2.framesWellFormed && w2.rebooted == (r2 == 0));
        check(w2.programmed == image2.left(w2.programmed.size()));
        if (r2 == 0)
            check(w2.programmed == image2);
    }

    for (int i = 0; i < progress.size(); ++i) {
        check(progress[i] >= 0 && progress[i] <= 100);
        check(i == 0 || progress[i] >= progress[i - 1]);
    }
    // Image 1 ends at its share of the whole; both together end at 100.
    if (r1 == 0 && !image1.isEmpty())
        check(progress.value(progressMark - 1) == int(double(image1.size()) * 100.0 / total));
    if (r1 == 0 && r2 == 0 && total > 0)
        check(!progress.isEmpty() && progress.last() == 100);
    return 0;
}
