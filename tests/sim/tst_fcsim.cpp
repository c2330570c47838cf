// The simulated controller on its own, driven through a real pseudo-terminal
// by a minimal hand-written tool end (no link worker involved).
#include "FcConstants.h"
#include "FcSettings.h"
#include "FcSimulator.h"
#include "LinkProtocol.h"
#include "LinkScrambler.h"
#include "SerialPort.h"
#include "SimBootloaderHandler.h"

#include <QElapsedTimer>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace LinkProtocol;

namespace {

struct Rx {
    uint8_t msgId;
    QByteArray payload;
    LinkFrame frame;
};

// The tool's end of the link: scrambles what it writes, parses what it reads.
class ToolEnd {
public:
    explicit ToolEnd(const QString& path) : m_port(path) {}
    bool open() { return m_port.open(); }
    SerialPort& port() { return m_port; }
    void setKey(const QByteArray& key) { m_scrambler = LinkScrambler(key); }
    // A plain frame as given (its own sequence and header ids), scrambled.
    void sendPlain(QByteArray frame, const QByteArray& after = QByteArray())
    {
        m_scrambler.encrypt(frame);
        m_port.write(frame + after);
    }

    void send(uint8_t msgId, uint8_t sysId, const QByteArray& payload)
    {
        QByteArray f = buildFrame(msgId, sysId, 1, m_seq++, payload);
        m_scrambler.encrypt(f);
        m_port.write(f);
    }
    void requestParam(const QString& name)
    {
        QByteArray p(20, '\0');
        putI16(p, 0, -1);
        p[2] = 1;
        p[3] = 1;
        p.replace(4, 16, name.toLatin1().leftJustified(16, '\0', true));
        send(MSG_PARAM_REQUEST_READ, 0, p);
    }
    void setParam(const QString& name, float value, uint8_t type)
    {
        QByteArray p(23, '\0');
        putF32(p, 0, value);
        p[4] = 1;
        p[5] = 1;
        p.replace(6, 16, name.toLatin1().leftJustified(16, '\0', true));
        p[22] = char(type);
        send(MSG_PARAM_SET, 0, p);
    }
    void command(uint16_t cmd, const QVector<float>& params)
    {
        QByteArray p(33, '\0');
        for (int i = 0; i < params.size() && i < 7; ++i)
            putF32(p, 4 * i, params[i]);
        putU16(p, 28, cmd);
        p[30] = 1;
        p[31] = 1;
        send(MSG_COMMAND_LONG, 1, p);
    }
    void stream(uint8_t id, uint16_t rate)
    {
        QByteArray p(6, '\0');
        putU16(p, 0, rate);
        p[2] = 1;
        p[4] = char(id);
        p[5] = rate ? 1 : 0;
        send(MSG_REQUEST_DATA_STREAM, 1, p);
    }

    // Reads for ms milliseconds (or until stop() says so) and returns every
    // accepted frame.
    QList<Rx> collect(int ms, std::function<bool(const QList<Rx>&)> stop = nullptr)
    {
        QList<Rx> out;
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms) {
            m_port.device()->waitForReadyRead(5);
            QByteArray data = m_port.readAll();
            for (char c : data) {
                uint8_t b = uint8_t(c);
                m_scrambler.decrypt(b);
                if (!m_parser.feed(b))
                    continue;
                do
                    out.append({m_parser.frame().msgId, m_parser.frame().payloadBytes(), m_parser.frame()});
                while (m_parser.next());
            }
            if (stop && stop(out))
                break;
        }
        return out;
    }
    // Reads until count frames of msgId have arrived (or ms have passed).
    QList<Rx> waitFor(uint8_t msgId, int ms, int count = 1)
    {
        return collect(ms, [msgId, count](const QList<Rx>& l) {
            int n = 0;
            for (const Rx& r : l)
                n += r.msgId == msgId;
            return n >= count;
        });
    }

private:
    SerialPort m_port;
    LinkScrambler m_scrambler;
    FrameParser m_parser;
    uint8_t m_seq = 0;
};

// Takes the port when the controller enters its bootloader, and records.
class RecordingBootloader : public SimBootloaderHandler {
public:
    void enter(int fctype, std::function<void(const QByteArray&)>, std::function<int()>) override
    {
        QMutexLocker l(&m_mutex);
        m_type = fctype;
        ++m_enters;
    }
    void onBytes(const QByteArray& data, bool) override
    {
        QMutexLocker l(&m_mutex);
        m_bytes += data;
    }
    int enters() const { QMutexLocker l(&m_mutex); return m_enters; }
    int type() const { QMutexLocker l(&m_mutex); return m_type; }
    QByteArray bytes() const { QMutexLocker l(&m_mutex); return m_bytes; }

private:
    mutable QMutex m_mutex;
    int m_enters = 0;
    int m_type = -2;
    QByteArray m_bytes;
};

// A COMMAND_LONG 246 asking for the bootloader: param1 3, param2 the frame
// group (or -1 for any firmware), to the given target system.
QByteArray bootloaderRequest(float group, uint8_t seq, uint8_t sysId, uint8_t targetSys, float param1 = 3.0f)
{
    QByteArray p(33, '\0');
    putF32(p, 0, param1);
    putF32(p, 4, group);
    putU16(p, 28, 246);
    p[30] = char(targetSys);
    p[31] = 1;
    return buildFrame(MSG_COMMAND_LONG, sysId, 1, seq, p);
}

const Rx* findParam(const QList<Rx>& l, const QString& name)
{
    for (const Rx& r : l)
        if (r.msgId == MSG_PARAM_VALUE && r.frame.bytes(8, 16).left(name.size()) == name.toLatin1() &&
            (name.size() == 16 || r.frame.u8(8 + name.size()) == 0))
            return &r;
    return nullptr;
}

} // namespace

class TstFcSim : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_dir.path());
    }
    void init()
    {
        m_sim = std::make_unique<FcSimulator>();
        m_sim->setCalibrationStepMs(20);
        QVERIFY(m_sim->start());
        m_tool = std::make_unique<ToolEnd>(m_sim->portPath());
        QVERIFY(m_tool->open());
    }
    void cleanup()
    {
        m_tool.reset();
        m_sim.reset();
    }

    void parametersReadAndWritten()
    {
        m_tool->requestParam("FWVERSION");
        QList<Rx> rx = m_tool->waitFor(MSG_PARAM_VALUE, 1000);
        const Rx* v = findParam(rx, "FWVERSION");
        QVERIFY(v);
        QCOMPARE(v->payload.size(), 25);
        QVERIFY(v->frame.f32(0) >= 190404.0f);
        QCOMPARE(m_sim->received().first().sysId, uint8_t(0));

        // A 16-character name, and a name that is written but never read.
        m_tool->setParam("GAIN_CONTROL_YAW", 150, 6);
        m_tool->setParam("FLTMODE4", 23, 6);
        rx = m_tool->collect(1000, [](const QList<Rx>& l) {
            return findParam(l, "GAIN_CONTROL_YAW") && findParam(l, "FLTMODE4");
        });
        QVERIFY(findParam(rx, "GAIN_CONTROL_YAW"));
        QCOMPARE(findParam(rx, "GAIN_CONTROL_YAW")->frame.f32(0), 150.0f);
        QCOMPARE(findParam(rx, "FLTMODE4")->frame.f32(0), 23.0f);
        QCOMPARE(m_sim->param("FLTMODE4"), 23.0f);

        // Factory restore: the flag, then the restart, brings the defaults back.
        m_tool->setParam("SYSID_SW_MREV", 1, 6);
        m_tool->command(246, {1});
        QVERIFY(m_sim->waitFor([](const QList<SimReceivedFrame>& l) {
            return !l.isEmpty() && l.last().msgId == MSG_COMMAND_LONG;
        }, 1000));
        QTRY_COMPARE_WITH_TIMEOUT(m_sim->param("GAIN_CONTROL_YAW"), 100.0f, 1000);
        QCOMPARE(m_sim->param("SYSID_SW_MREV"), 0.0f);

        // Unanswered names stay silent.
        m_sim->setUnansweredNames({"FRAME"});
        m_tool->requestParam("FRAME");
        m_tool->requestParam("SHAPE");
        rx = m_tool->collect(2000, [](const QList<Rx>& l) { return findParam(l, "SHAPE") != nullptr; });
        QVERIFY(findParam(rx, "SHAPE"));
        QVERIFY(!findParam(rx, "FRAME"));
    }

    // The misbehaviour knobs: the tool's parser must still find split frames
    // and frames between junk, and must find nothing in corrupted ones.
    void misbehaviour_data()
    {
        QTest::addColumn<int>("knob");
        QTest::addColumn<bool>("answered");
        QTest::newRow("split") << 0 << true;
        QTest::newRow("garbage") << 1 << true;
        QTest::newRow("corrupt checksums") << 2 << false;
    }
    void misbehaviour()
    {
        QFETCH(int, knob);
        QFETCH(bool, answered);
        m_sim->setSplitFrames(knob == 0);
        m_sim->setGarbageBetweenFrames(knob == 1);
        m_sim->setCorruptChecksums(knob == 2);
        m_tool->collect(50);
        const QStringList names = {"FWVERSION", "SHAPE", "CH12_OPT", "GAIN_PERFORMANCE"};
        for (const QString& n : names)
            m_tool->requestParam(n);
        const QList<Rx> rx = m_tool->collect(answered ? 1500 : 600, [&](const QList<Rx>& l) {
            for (const QString& n : names)
                if (!findParam(l, n))
                    return false;
            return true;
        });
        for (const QString& n : names)
            QCOMPARE(findParam(rx, n) != nullptr, answered);
        QCOMPARE(m_sim->received().size(), names.size());
    }

    // The controller unscrambles with its own key, decodes, and goes to its
    // bootloader on what the request says, whatever its raw bytes. Frame
    // groups: A type 0, B types 1 and 4, C 2, D 5, E 6, F 7, G 8 and 10,
    // H 9; an Hx9 takes B for its own type 4.
    void bootloaderRequestDecoded_data()
    {
        QTest::addColumn<QByteArray>("simKey");
        QTest::addColumn<QByteArray>("toolKey");
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<int>("type"); // -2: not entered
        const QByteArray def = FcConstants::defaultLinkKey();
        const QByteArray other("Ab3defghij");
        QTest::newRow("frame A") << def << def << bootloaderRequest(0, 0, 1, 1) << 0;
        QTest::newRow("another key on both ends") << other << other << bootloaderRequest(2, 0, 1, 1) << 2;
        QTest::newRow("built-in key to a controller with another")
            << other << def << bootloaderRequest(0, 0, 1, 1) << -2;
        QTest::newRow("another sequence and sender") << def << def << bootloaderRequest(2, 77, 255, 1) << 2;
        QTest::newRow("frame B on an Hx9") << def << def << bootloaderRequest(1, 0, 1, 1) << 4;
        QTest::newRow("frame G") << def << def << bootloaderRequest(6, 0, 1, 1) << 8;
        QTest::newRow("frame H") << def << def << bootloaderRequest(7, 0, 1, 1) << 9;
        QTest::newRow("any firmware") << other << other << bootloaderRequest(-1, 1, 1, 1) << -1;
        QTest::newRow("no such group") << def << def << bootloaderRequest(8, 0, 1, 1) << -2;
        QTest::newRow("half a group") << def << def << bootloaderRequest(0.5f, 0, 1, 1) << -2;
        QTest::newRow("another controller") << def << def << bootloaderRequest(0, 0, 1, 2) << -2;
        QTest::newRow("plain restart") << def << def << bootloaderRequest(0, 0, 1, 1, 1.0f) << -2;
    }
    void bootloaderRequestDecoded()
    {
        QFETCH(QByteArray, simKey);
        QFETCH(QByteArray, toolKey);
        QFETCH(QByteArray, frame);
        QFETCH(int, type);
        RecordingBootloader boot;
        m_sim->setBootloader(&boot);
        m_sim->setLinkKey(simKey);
        m_tool->setKey(toolKey);
        m_tool->collect(50);
        // What follows the request in the same write is the bootloader's.
        m_tool->sendPlain(frame, QByteArray("\x21\x20", 2));
        if (type == -2) {
            QTest::qWait(300);
            QVERIFY(!m_sim->inBootloader());
            QCOMPARE(boot.enters(), 0);
            // Still on the link, with the key it was given.
            // (Asked again: a false start in the bytes before may hold the
            // first request until more bytes have come.)
            m_tool->setKey(simKey);
            bool answered = false;
            for (int i = 0; i < 5 && !answered; ++i) {
                m_tool->requestParam("FRAME");
                answered = findParam(m_tool->waitFor(MSG_PARAM_VALUE, 1000), "FRAME") != nullptr;
            }
            QVERIFY(answered);
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(m_sim->inBootloader(), 2000);
            QCOMPARE(m_sim->bootloaderType(), type);
            QCOMPARE(boot.type(), type);
            QCOMPARE(boot.enters(), 1);
            QTRY_COMPARE_WITH_TIMEOUT(boot.bytes(), QByteArray("\x21\x20", 2), 2000);
        }
        m_sim->stop();
        m_sim->setBootloader(nullptr);
    }

    // What the controller sent while the tool had the port closed must not
    // reach its next open: a stale heartbeat would connect a silent link.
    void nothingPilesUpWhilePortClosed()
    {
        m_tool->stream(1, 5);
        m_tool->collect(100);
        m_tool->port().close();
        QTest::qWait(1300);
        m_sim->setHeartbeatEnabled(false);
        m_sim->setTelemetryEnabled(false);
        QTest::qWait(250);
        QVERIFY(m_tool->open());
        QVERIFY(m_tool->collect(400).isEmpty());
    }

    void streamsCarryEveryTelemetryMessage()
    {
        for (uint8_t id : {1, 2, 3, 13, 14})
            m_tool->stream(id, 5);
        const QList<uint8_t> expected = {MSG_RAW_IMU, MSG_SCALED_IMU2, MSG_IMU3_RAW, MSG_SCALED_PRESSURE,
                                         MSG_GPS_RAW_INT, MSG_GPS2_RAW, MSG_GPS3_RAW, MSG_RTK_GPS_RAW,
                                         MSG_SYS_STATUS, MSG_FC_STAS, MSG_FC_SENSOR_STATUS, MSG_RC_CHANNELS,
                                         MSG_RANGEFINDER, MSG_UNVOID_RADAR, MSG_VISION_RADAR,
                                         MSG_NIMCELL_STATUS, MSG_ZELRTK_STATUS, MSG_FC_SERIAL_NUMBER,
                                         MSG_HEARTBEAT};
        const QList<Rx> rx = m_tool->collect(1500);
        QSet<uint8_t> seen;
        QList<QByteArray> imu;
        for (const Rx& r : rx) {
            seen.insert(r.msgId);
            QCOMPARE(r.payload.size(), payloadLength(r.msgId));
            if (r.msgId == MSG_RAW_IMU)
                imu.append(r.payload);
        }
        for (uint8_t id : expected)
            QVERIFY2(seen.contains(id), qPrintable(QString("message %1 missing").arg(id)));
        QVERIFY(imu.size() >= 4);
        QVERIFY(imu.first().mid(8) != imu.last().mid(8)); // values move
        QCOMPARE(m_sim->streamRate(1), 5);

        for (uint8_t id : {1, 2, 3, 13, 14})
            m_tool->stream(id, 0);
        m_tool->collect(300);
        for (const Rx& r : m_tool->collect(600))
            QCOMPARE(r.msgId, uint8_t(MSG_HEARTBEAT));
    }

    void baudRateModel()
    {
        // The tool alone at another rate: the controller hears nothing.
        QVERIFY(m_tool->port().setBaudRate(FcConstants::kLogBaud));
        QCOMPARE(m_sim->toolBaud(), FcConstants::kLogBaud);
        m_tool->collect(50);
        m_tool->requestParam("FWVERSION");
        QVERIFY(!findParam(m_tool->collect(400), "FWVERSION"));
        QVERIFY(m_sim->received().isEmpty());

        // Both ends changed the way the tool does it: command first, then the port.
        QVERIFY(m_tool->port().setBaudRate(FcConstants::kLinkBaud));
        // (20 ms after each frame, as the link worker paces them)
        m_tool->command(241, {2, 0, float(FcConstants::kLogBaud)});
        m_tool->collect(20);
        m_tool->command(241, {2, 2, float(FcConstants::kLogBaud)});
        m_tool->collect(20);
        QVERIFY(m_tool->port().setBaudRate(FcConstants::kLogBaud));
        QTRY_COMPARE_WITH_TIMEOUT(m_sim->controllerBaud(), FcConstants::kLogBaud, 1000);
        QList<float> ports;
        for (const SimReceivedFrame& f : m_sim->received())
            if (f.msgId == MSG_COMMAND_LONG) {
                LinkFrame lf;
                memcpy(lf.payload, f.payload.constData(), size_t(f.payload.size()));
                ports << lf.f32(4);
            }
        QCOMPARE(ports, (QList<float>{0, 2})); // both understood at the old rate
        m_tool->requestParam("FWVERSION");
        QVERIFY(findParam(m_tool->waitFor(MSG_PARAM_VALUE, 1000), "FWVERSION"));
    }

    void calibrationTexts_data()
    {
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QVector<float>>("params");
        QTest::addColumn<QString>("last");
        const QVector<float> compass = {0, 1};
        const QVector<float> level = {0, 0, 0, 0, 1};
        QTest::newRow("compass good") << int(FcSimulator::CalOutcome::Success) << compass << "compass-done-good";
        QTest::newRow("compass bad") << int(FcSimulator::CalOutcome::Failure) << compass << "compass-done-bad";
        QTest::newRow("level good") << int(FcSimulator::CalOutcome::Success) << level << "accel-done";
        QTest::newRow("level bad") << int(FcSimulator::CalOutcome::Failure) << level << "FAILED";
        QTest::newRow("silent") << int(FcSimulator::CalOutcome::Silent) << compass << QString();
    }
    void calibrationTexts()
    {
        QFETCH(int, outcome);
        QFETCH(QVector<float>, params);
        QFETCH(QString, last);
        m_sim->setCalibrationOutcome(FcSimulator::CalOutcome(outcome));
        m_tool->command(241, params);
        QStringList texts;
        for (const Rx& r : m_tool->collect(400)) {
            if (r.msgId != MSG_STATUSTEXT)
                continue;
            QCOMPARE(r.frame.u8(0), uint8_t(3));
            texts << QString::fromLatin1(r.frame.bytes(1, 50).constData());
        }
        if (last.isEmpty())
            QVERIFY(texts.isEmpty());
        else
            QVERIFY2(!texts.isEmpty() && texts.last().contains(last), qPrintable(texts.join('|')));
    }

    void logDownload()
    {
        m_tool->send(MSG_LOG_REQUEST_LIST, 1, QByteArray::fromHex("0000ffff0101"));
        QList<Rx> rx = m_tool->waitFor(MSG_LOG_ENTRY, 1000, 3);
        QList<Rx> entries;
        for (const Rx& r : rx)
            if (r.msgId == MSG_LOG_ENTRY)
                entries << r;
        QCOMPARE(entries.size(), 3);
        const SimLog log = m_sim->logs().at(1);
        QCOMPARE(entries.at(1).frame.u32(4), uint32_t(log.data.size()));
        QCOMPARE(entries.at(1).frame.u16(8), log.id);
        QCOMPARE(entries.at(1).frame.u16(10), uint16_t(3));

        // (20 ms after each frame, as the link worker paces them)
        m_tool->command(241, {2, 0, float(FcConstants::kLogBaud)});
        m_tool->collect(20);
        m_tool->command(241, {2, 2, float(FcConstants::kLogBaud)});
        m_tool->collect(20);
        QVERIFY(m_tool->port().setBaudRate(FcConstants::kLogBaud));
        QByteArray req(12, '\0');
        putU32(req, 0, 0);
        putU32(req, 4, 0xFFFFFFFF);
        putU16(req, 8, log.id);
        req[10] = 1;
        req[11] = 1;
        QTRY_COMPARE_WITH_TIMEOUT(m_sim->controllerBaud(), FcConstants::kLogBaud, 1000);
        const uint8_t k = FcSettings::logConstant();
        const uint32_t size = uint32_t(log.data.size());
        // Asks for a range and returns the data of the chunks that answer it,
        // read as a chunk is meant to be read: 248 bytes unless the chunk
        // reaches the log's end, whose count says how many. The chunks run
        // in order from the range's start, and the fields not meant to be
        // read are not the plain ones.
        const auto fetch = [&](uint32_t ofs, uint32_t count) {
            const uint32_t end = uint32_t(qMin<quint64>(quint64(ofs) + count, size));
            putU32(req, 0, ofs);
            putU32(req, 4, count);
            m_tool->send(MSG_LOG_REQUEST_DATA, 1, req);
            QList<Rx> got = m_tool->collect(3000, [&](const QList<Rx>& l) {
                return !l.isEmpty() && l.last().msgId == MSG_LOG_DATA &&
                       l.last().frame.u32(0) + uint32_t(FcConstants::kLogChunkData) >= end;
            });
            got += m_tool->collect(100); // nothing more may follow
            QByteArray data;
            uint32_t expectOfs = ofs;
            for (const Rx& r : got) {
                if (r.msgId != MSG_LOG_DATA)
                    continue;
                const uint32_t at = r.frame.u32(0);
                if (at != expectOfs || r.frame.u16(4) == log.id)
                    return QByteArray("out of order or plain id");
                const bool last = at + uint32_t(FcConstants::kLogChunkData) >= size;
                const int n = last ? r.frame.u8(6) : FcConstants::kLogChunkData;
                if ((last && uint32_t(n) != size - at) || (!last && r.frame.u8(6) == FcConstants::kLogChunkData))
                    return QByteArray("wrong count");
                if (n < FcConstants::kLogChunkData && r.frame.bytes(7 + n, 248 - n) == QByteArray(248 - n, '\0'))
                    return QByteArray("zeros after the last byte");
                for (int i = 0; i < n; ++i)
                    data.append(char(r.frame.u8(7 + i) ^ k));
                expectOfs += uint32_t(n);
            }
            return data;
        };
        QCOMPARE(fetch(0, 0xFFFFFFFF), log.data);
        // A range: whole chunks from 300 on until 800 is covered.
        QCOMPARE(fetch(300, 500), log.data.mid(300, 3 * 248));
    }

    // The fields a tool does not read: varied by default, plain on request.
    void unreadFields_data()
    {
        QTest::addColumn<bool>("varied");
        QTest::newRow("varied (default)") << true;
        QTest::newRow("plain") << false;
    }
    void unreadFields()
    {
        QFETCH(bool, varied);
        if (!varied)
            m_sim->setVariedUnreadFields(false);
        const QStringList table = m_sim->paramNames();
        // PARAM_VALUE: the value and the name up to its 0 always.
        m_tool->setParam("GAIN_CONTROL_RP", 150, 6);
        m_tool->requestParam("SHAPE");
        QList<Rx> rx = m_tool->collect(1000, [](const QList<Rx>& l) {
            return findParam(l, "GAIN_CONTROL_RP") && findParam(l, "SHAPE");
        });
        const Rx* rp = findParam(rx, "GAIN_CONTROL_RP");
        const Rx* shape = findParam(rx, "SHAPE");
        QVERIFY(rp && shape);
        QCOMPARE(rp->frame.f32(0), 150.0f);
        QCOMPARE(shape->frame.f32(0), 1.0f);
        const int shapeAt = table.indexOf("SHAPE");
        if (varied) {
            for (const Rx* r : {rp, shape})
                QVERIFY(r->frame.u8(24) != 9); // never REAL32, although the value is a float
            QVERIFY(shape->frame.u16(6) != shapeAt);
            QVERIFY(shape->frame.u16(4) != table.size());
            QVERIFY(shape->frame.bytes(14, 10) != QByteArray(10, '\0'));
        } else {
            QCOMPARE(rp->frame.u8(24), uint8_t(6)); // as written
            QCOMPARE(shape->frame.u8(24), uint8_t(9));
            QCOMPARE(int(shape->frame.u16(6)), shapeAt);
            QCOMPARE(int(shape->frame.u16(4)), table.size());
            QCOMPARE(shape->frame.bytes(14, 10), QByteArray(10, '\0'));
        }

        // HEARTBEAT: the autopilot byte always; the rest changes when varied.
        rx = m_tool->waitFor(MSG_HEARTBEAT, 3000, 2);
        QList<QByteArray> beats;
        for (const Rx& r : rx)
            if (r.msgId == MSG_HEARTBEAT)
                beats << r.payload;
        QCOMPARE(beats.size(), 2);
        for (const QByteArray& b : beats)
            QCOMPARE(int(uint8_t(b[5])), 100);
        QVERIFY2((beats[0] != beats[1]) == varied, qPrintable(beats[0].toHex() + " " + beats[1].toHex()));

        // LOG_DATA of a chunk that ends before the log's end: id and count.
        const SimLog log = m_sim->logs().at(1);
        QByteArray req(12, '\0');
        putU32(req, 4, 600);
        putU16(req, 8, log.id);
        req[10] = 1;
        req[11] = 1;
        m_tool->send(MSG_LOG_REQUEST_DATA, 1, req);
        rx = m_tool->waitFor(MSG_LOG_DATA, 1000, 3);
        QList<LinkFrame> chunks;
        for (const Rx& r : rx)
            if (r.msgId == MSG_LOG_DATA)
                chunks << r.frame;
        QCOMPARE(chunks.size(), 3);
        for (const LinkFrame& c : chunks) {
            QCOMPARE(c.u16(4) == log.id, !varied);
            QCOMPARE(c.u8(6) == FcConstants::kLogChunkData, !varied);
        }
    }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<FcSimulator> m_sim;
    std::unique_ptr<ToolEnd> m_tool;
};

QTEST_GUILESS_MAIN(TstFcSim)
#include "tst_fcsim.moc"
