// Writes the seeds of the link and bootloader fuzz targets, made with the
// link's own frame builder and the bootloader client's own decryption and
// checksum, so that each seed gets past the checks and reaches what lies
// behind them:
//   link_frames/  one frame per input (id, system, component, sequence,
//                 payload): one per id the worker decodes, with values a
//                 controller sends, one per parameter of the read sweep, and
//                 one of a wrong length that holds another frame
//   link_bytes/   plain link bytes: a heartbeat and then each decoded id,
//                 the whole read sweep, and frames among noise
//   bootloader/   a firmware type, two image lengths and the bootloader's
//                 replies: whole packages that flash, and the usual failures
//
// Usage: make_seeds CORPUS_DIR   (tools/fuzz.sh --seeds runs it on fuzz/corpus)

#include "Aes256.h"
#include "BootloaderProtocol.h"
#include "FcConstants.h"
#include "FcSimulator.h"
#include "FirmwareCrc.h"
#include "FuzzBootloaderInput.h"
#include "LinkProtocol.h"
#include "Uploader.h"
#include "WorkerThread.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QPair>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdio>

using namespace LinkProtocol;

namespace {

QString g_root;
int g_written = 0;

bool writeSeed(const QString& dir, const QString& name, const QByteArray& bytes)
{
    QDir().mkpath(g_root + QLatin1Char('/') + dir);
    QFile f(g_root + QLatin1Char('/') + dir + QLatin1Char('/') + name);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(f.fileName()));
        return false;
    }
    ++g_written;
    return true;
}

QByteArray text(const char* s, int size)
{
    QByteArray b(s);
    b.truncate(size);
    return b + QByteArray(size - b.size(), '\0');
}

struct Decoded {
    const char* name;
    uint8_t id;
    QByteArray payload;
};

QByteArray paramValue(const QString& name, float value, uint16_t index, uint16_t count)
{
    QByteArray p(25, '\0');
    putF32(p, 0, value);
    putU16(p, 4, count);
    putU16(p, 6, index);
    p.replace(8, 16, text(name.toLatin1().constData(), 16));
    p[24] = 9; // float
    return p;
}

QByteArray i16s(int offset, int size, std::initializer_list<int> values)
{
    QByteArray p(size, '\0');
    int at = offset;
    for (int v : values) {
        putI16(p, at, int16_t(v));
        at += 2;
    }
    return p;
}

QByteArray gpsRaw(int size, int fixOffset, int fix, int ephOffset, int eph)
{
    QByteArray p(size, '\0');
    p[fixOffset] = char(fix);
    putU16(p, ephOffset, uint16_t(eph));
    p[fixOffset + 1] = 17; // satellites
    return p;
}

// One frame of every id the worker decodes, with values a controller sends.
QList<Decoded> decodedFrames()
{
    QList<Decoded> list;
    {
        QByteArray p(9, '\0');
        p[4] = 2;   // quadrotor
        p[5] = 100; // the controller model
        p[7] = 4;   // active
        p[8] = 3;
        list.append({"heartbeat", MSG_HEARTBEAT, p});
    }
    {
        QByteArray p(31, '\0');
        putU16(p, 14, 44400); // mV
        putU16(p, 18, 1);
        p[30] = 60;
        list.append({"sys_status", MSG_SYS_STATUS, p});
    }
    list.append({"param_value", MSG_PARAM_VALUE, paramValue(QStringLiteral("RTL_ALT"), 1500, 46, 67)});
    list.append({"gps_raw_int", MSG_GPS_RAW_INT, gpsRaw(30, 28, 3, 20, 90)});
    list.append({"raw_imu", MSG_RAW_IMU, i16s(8, 26, {12, -8, -1002, 3, -2, 1, 210, -35, 402})});
    {
        QByteArray p(14, '\0');
        putF32(p, 4, 1013.2f);
        putF32(p, 8, 1012.9f);
        list.append({"scaled_pressure", MSG_SCALED_PRESSURE, p});
    }
    {
        QByteArray p(42, '\0');
        p[2] = 16;
        for (int ch = 0; ch < 16; ++ch)
            putU16(p, 4 + 2 * ch, uint16_t(ch < 4 ? 1500 : (ch % 2 ? 1100 : 1900)));
        list.append({"rc_channels", MSG_RC_CHANNELS, p});
    }
    list.append({"scaled_imu2", MSG_SCALED_IMU2, i16s(4, 22, {10, -6, -998, 2, -1, 0, 205, -30, 398})});
    {
        QByteArray p(14, '\0');
        putU32(p, 0, 1700000000); // time
        putU32(p, 4, 5000);       // size
        putU16(p, 8, 1);          // id
        putU16(p, 10, 2);         // logs
        putU16(p, 12, 2);
        list.append({"log_entry", MSG_LOG_ENTRY, p});
    }
    {
        QByteArray p(255, '\0');
        putU32(p, 0, 0);
        putU16(p, 4, 1);
        p[6] = char(FcConstants::kLogChunkData);
        for (int i = 0; i < FcConstants::kLogChunkData; ++i)
            p[FcConstants::kLogChunkDataOffset + i] = char(i * 7);
        list.append({"log_data", MSG_LOG_DATA, p});
    }
    list.append({"gps2_raw", MSG_GPS2_RAW, gpsRaw(35, 32, 5, 24, 60)});
    {
        QByteArray p(8, '\0');
        putF32(p, 0, 3.2f);
        putF32(p, 4, 5.0f);
        list.append({"rangefinder", MSG_RANGEFINDER, p});
    }
    {
        QByteArray p(28, '\0');
        putU32(p, 0, 10203);
        p[4] = 1;
        p.replace(5, 20, text("89860012345678901234", 20));
        p[25] = 1;
        p[26] = 1;
        p[27] = 25;
        list.append({"nimcell_status", MSG_NIMCELL_STATUS, p});
    }
    {
        QByteArray p(17, '\0');
        putU16(p, 0, 1);
        p[2] = 1;
        p[3] = 1;
        p.replace(4, 13, text("ZR0001234567", 13));
        list.append({"zelrtk_status", MSG_ZELRTK_STATUS, p});
    }
    list.append({"fc_stas", MSG_FC_STAS, QByteArray::fromHex("010101010101")});
    {
        QByteArray p(12, '\0');
        putU32(p, 0, 0x12345678);
        putU32(p, 4, 0x9ABCDEF0);
        putU32(p, 8, 0x0F1E2D3C);
        list.append({"fc_serial_number", MSG_FC_SERIAL_NUMBER, p});
    }
    {
        QByteArray p(5, '\0');
        putF32(p, 0, 7.5f);
        p[4] = 1;
        list.append({"unvoid_radar", MSG_UNVOID_RADAR, p});
        putF32(p, 0, 12.0f);
        list.append({"vision_radar", MSG_VISION_RADAR, p});
    }
    {
        QByteArray p(160, '\0');
        p.replace(0, 32, text("maker", 32));
        p.replace(32, 32, text("M8", 32));
        p.replace(64, 32, text("SN0042", 32));
        list.append({"drone_info", MSG_DRONE_INFO, p});
    }
    list.append({"imu3_raw", MSG_IMU3_RAW, i16s(4, 22, {9, -7, -1001, 1, 0, -1, 208, -33, 401})});
    list.append({"gps3_raw", MSG_GPS3_RAW, gpsRaw(35, 32, 3, 24, 110)});
    list.append({"rtk_gps_raw", MSG_RTK_GPS_RAW, gpsRaw(35, 32, 6, 24, 20)});
    list.append({"fc_sensor_status", MSG_FC_SENSOR_STATUS, QByteArray::fromHex("000000000000000000000000")});
    for (const char* t : {"accel-done", "FAILED", "compass-doing-xy", "compass-done-good"}) {
        QByteArray p(51, '\0');
        p[0] = 3;
        p.replace(1, 50, text(t, 50));
        list.append({t, MSG_STATUSTEXT, p});
    }
    return list;
}

QByteArray frameInput(uint8_t id, uint8_t seq, const QByteArray& payload)
{
    QByteArray in;
    in.append(char(id)).append(char(1)).append(char(1)).append(char(seq));
    return in + payload;
}

QString fileName(const char* name)
{
    return QString::fromLatin1(name).toLower().replace(QLatin1Char('-'), QLatin1Char('_'));
}

// The frames the link's parser accepts from plain bytes.
int acceptedFrames(const QByteArray& bytes)
{
    FrameParser parser;
    int n = 0;
    parser.feed(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size()),
                [&n](const LinkFrame&) { return ++n > 0; });
    return n;
}

bool linkSeeds()
{
    bool ok = true;
    // A byte seed is written only when every frame in it gets through.
    auto bytesSeed = [&ok](const QString& name, const QByteArray& bytes, int frames) {
        if (acceptedFrames(bytes) != frames) {
            std::fprintf(stderr, "link seed %s: %d frames accepted, meant %d\n", qPrintable(name),
                         acceptedFrames(bytes), frames);
            ok = false;
            return;
        }
        ok &= writeSeed(QStringLiteral("link_bytes"), name, bytes);
    };
    const QList<Decoded> frames = decodedFrames();
    const QByteArray heartbeat = buildFrame(MSG_HEARTBEAT, 1, 1, 0, frames.first().payload);
    uint8_t seq = 1;
    for (const Decoded& d : frames) {
        ok &= writeSeed(QStringLiteral("link_frames"), fileName(d.name), frameInput(d.id, seq, d.payload));
        bytesSeed(QStringLiteral("heartbeat_then_") + fileName(d.name), heartbeat + buildFrame(d.id, 1, 1, seq, d.payload),
                  2);
        ++seq;
    }

    // The read sweep, as the controller answers it.
    QHash<QString, float> values;
    for (const auto& p : FcSimulator::defaultParams())
        values.insert(p.first, p.second);
    const QStringList sweep = WorkerThread::paramReadSweep();
    for (const QString& name : sweep) {
        if (!values.contains(name)) {
            std::fprintf(stderr, "no value for %s\n", qPrintable(name));
            ok = false;
        }
    }
    QByteArray all = heartbeat;
    for (int i = 0; i < sweep.size(); ++i) {
        const QByteArray p = paramValue(sweep[i], values.value(sweep[i], 1.0f), uint16_t(i), uint16_t(sweep.size()));
        ok &= writeSeed(QStringLiteral("link_frames"), QStringLiteral("sweep_") + sweep[i].toLower(),
                        frameInput(MSG_PARAM_VALUE, uint8_t(i), p));
        all += buildFrame(MSG_PARAM_VALUE, 1, 1, uint8_t(i + 1), p);
    }
    bytesSeed(QStringLiteral("read_sweep"), all, 1 + sweep.size());

    // A frame whose length is not its id's, holding a whole frame in its
    // payload: the one inside is accepted and the outer one is lost.
    const QByteArray inner = buildFrame(MSG_HEARTBEAT, 1, 1, 9, QByteArray());
    const QByteArray outer = QByteArray(2, '\x11') + inner + QByteArray(3, '\x22');
    if (payloadLength(MSG_FC_SENSOR_STATUS) == outer.size() ||
        acceptedFrames(buildFrame(MSG_FC_SENSOR_STATUS, 1, 1, 5, outer)) != 1) {
        std::fprintf(stderr, "link seed frame_inside_another: not as meant\n");
        ok = false;
    } else {
        ok &= writeSeed(QStringLiteral("link_frames"), QStringLiteral("frame_inside_another"),
                        frameInput(MSG_FC_SENSOR_STATUS, 5, outer));
    }

    // Frames among noise and stray start bytes.
    QByteArray noisy = QByteArray::fromHex("00eb13");
    noisy += heartbeat + QByteArray::fromHex("eb09");
    noisy += buildFrame(MSG_SYS_STATUS, 1, 1, 7, frames.at(1).payload) + QByteArray::fromHex("ebeb");
    noisy += buildFrame(MSG_STATUSTEXT, 1, 1, 8, frames.last().payload) + QByteArray::fromHex("55aa");
    bytesSeed(QStringLiteral("frames_among_noise"), noisy, 3);
    return ok;
}

// The replies of a bootloader that takes an image: sync, erase, one status
// per program frame, the flash size, the CRC of what it now holds.
QByteArray goodReplies(int fctype, int target, int imageLength, uint32_t flashSize)
{
    using namespace Bootloader;
    const QByteArray status = QByteArray().append(char(INSYNC)).append(char(OK));
    QByteArray r = status + status;
    for (int sent = 0; sent < imageLength; sent += kProgMultiMax)
        r += status;
    QByteArray size(4, '\0');
    putU32(size, 0, flashSize);
    r += size + status;
    const QByteArray image = FuzzBootloader::image(target, imageLength);
    const QByteArray plain = aesDecryptEcb(image, FcConstants::defaultFirmwareKey(fctype));
    QByteArray crc(4, '\0');
    putU32(crc, 0, fwImageCrc(plain, imageLength, flashSize));
    return r + crc;
}

QByteArray bootInput(int fctype, int blocks1, int blocks2, const QByteArray& replies)
{
    QByteArray in;
    in.append(char(fctype)).append(char(blocks1)).append(char(blocks2));
    return in + replies;
}

// The client on the seed's replies, as the fuzz target runs it: image 1,
// then image 2 when image 1 was flashed.
QPair<int, int> uploadResults(const QByteArray& input)
{
    using namespace FuzzBootloader;
    const auto* d = reinterpret_cast<const uint8_t*>(input.constData());
    const QByteArray image1 = image(1, imageBytes(d[1]));
    const QByteArray image2 = image(2, imageBytes(d[2]));
    ReplyPort port(d + kHeaderBytes, size_t(input.size()) - kHeaderBytes);
    Uploader uploader(port, firmwareType(d[0]));
    const int total = image1.size() + image2.size();
    const int r1 = uploader.upload(image1, 1, total);
    return {r1, r1 == 0 ? uploader.upload(image2, 2, total) : 1};
}

bool bootloaderSeeds()
{
    using namespace Bootloader;
    const QByteArray status = QByteArray().append(char(INSYNC)).append(char(OK));
    const QByteArray refused = QByteArray().append(char(INSYNC)).append(char(INVALID));
    constexpr uint32_t kFlash = 4096;
    bool ok = true;
    // Each seed is written only when the client does with it what its name
    // says (image 2's result 1: not tried).
    auto seed = [&](const char* name, const QByteArray& bytes, int r1, int r2) {
        const QPair<int, int> r = uploadResults(bytes);
        if (r != qMakePair(r1, r2)) {
            std::fprintf(stderr, "bootloader seed %s: results %d %d, meant %d %d\n", name, r.first, r.second, r1, r2);
            ok = false;
            return;
        }
        ok &= writeSeed(QStringLiteral("bootloader"), QString::fromLatin1(name), bytes);
    };
    seed("package_flashed", bootInput(2, 16, 24, goodReplies(2, 1, 256, kFlash) + goodReplies(2, 2, 384, kFlash)),
         ResultOk, ResultOk);
    seed("package_flashed_type1", bootInput(1, 3, 9, goodReplies(1, 1, 48, kFlash) + goodReplies(1, 2, 144, kFlash)),
         ResultOk, ResultOk);
    seed("empty_images", bootInput(0, 0, 0, goodReplies(0, 1, 0, 64) + goodReplies(0, 2, 0, 64)), ResultOk, ResultOk);
    seed("image_beyond_flash", bootInput(5, 10, 1, goodReplies(5, 1, 160, 64) + goodReplies(5, 2, 16, 64)),
         ResultOk, ResultOk);
    seed("sync_refused_four_times",
         bootInput(2, 8, 8, refused + refused + refused + refused + goodReplies(2, 1, 128, kFlash) +
                                goodReplies(2, 2, 128, kFlash)),
         ResultOk, ResultOk);
    QByteArray wrongCrc = goodReplies(2, 1, 128, kFlash);
    wrongCrc[wrongCrc.size() - 1] = char(wrongCrc.back() ^ 0x5A);
    seed("crc_differs", bootInput(2, 8, 8, wrongCrc), ResultCrcMismatch, 1);
    seed("erase_failed", bootInput(2, 8, 8, status + QByteArray().append(char(INSYNC)).append(char(FAILED))),
         ResultBadReply, 1);
    seed("silent_after_erase", bootInput(2, 8, 8, status + status), ResultTimeout, 1);
    QByteArray size(4, '\0');
    putU32(size, 0, 0xFFFFFFF0u);
    seed("absurd_flash_size", bootInput(2, 8, 8, status + status + status + size + status), ResultFlashSizeAbsurd, 1);
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_seeds CORPUS_DIR\n");
        return 2;
    }
    g_root = QString::fromLocal8Bit(argv[1]);
    // The built-in firmware keys, as the fuzz target has them.
    QTemporaryDir settings;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    for (const char* dir : {"link_frames", "link_bytes", "bootloader"})
        QDir(g_root + QLatin1Char('/') + QLatin1String(dir)).removeRecursively();
    const bool ok = linkSeeds() && bootloaderSeeds();
    std::printf("%d seeds written under %s\n", g_written, qPrintable(g_root));
    return ok ? 0 : 1;
}
