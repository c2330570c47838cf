// Export and import of the parameter set as the parameter file.

#include "ParamXml.h"

#include "FcConstants.h"
#include "FcNotice.h"
#include "FcPaths.h"
#include "FrameTypes.h"
#include "InitWidget.h"
#include "ParamLimits.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QSet>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <cmath>

// Returns one table, built on the first call and kept for the program's life, so export, import
// and the checks all walk the elements in the same fixed order.
const QVector<ParamXml::Element>& ParamXml::elements()
{
    static const QVector<Element> table = [] {
        // element, exported from, imported as (empty: the same parameter)
        static const char* const rows[][3] = {
            {"结构1", "FRAME", ""},
            {"结构2", "SHAPE", ""},
            {"IMU方向", "NAV_IMU_ORIENT", ""},
            {"IMU_X", "NAV_IMU_POS_X", ""},
            {"IMU_Y", "NAV_IMU_POS_Y", ""},
            {"IMU_Z", "NAV_IMU_POS_Z", ""},
            {"GPS方向", "NAV_COMP_ORIENT", ""},
            {"GPS_X", "NAV_GPS3_POS_X", ""},
            {"GPS_Y", "NAV_GPS3_POS_Y", ""},
            {"GPS_Z", "NAV_GPS3_POS_Z", ""},
            {"RC类型", "RC_TYPE", ""},
            {"RC保护类型", "FS_THR_ENABLE", ""},
            {"飞行mode1", "FLTMODE1", ""},
            {"飞行mode2", "FLTMODE1", "FLTMODE2"},
            {"飞行mode3", "FLTMODE3", ""},
            {"飞行mode4", "FLTMODE3", "FLTMODE4"},
            {"飞行mode5", "FLTMODE5", ""},
            {"飞行mode6", "FLTMODE5", "FLTMODE6"},
            {"油门中位", "THR_DZ", ""},
            {"失控继续作业", "RC_FS_CONTINUE", ""},
            {"最大上升速度", "PILOT_VELZ_UP", ""},
            {"最大下降速度", "PILOT_VELZ_DOWN", ""},
            {"最大水平速度", "WPNAV_LOIT_SPEED", ""},
            {"最大倾斜角度", "ANGLE_MAX", ""},
            {"电机", "MOT_SPIN_ARMED", ""},
            {"frist电压", "FS_BATT_WARNING", ""},
            {"second电压", "FS_BATT_VOLTAGE", ""},
            {"电压保护", "FS_BATT_ENABLE", ""},
            {"pmu故障", "FS_PMU_ENABLE", ""},
            {"返航高度", "RTL_ALT", ""},
            {"着陆速度", "LAND_SPEED", ""},
            {"水泵类型", "SPRAY_PUMP_TYPE", ""},
            {"液位类型", "LIQUID_TYPE", ""},
            {"断药保护", "FS_LIQ_ENABLE", ""},
            {"AB喷幅", "ABPOINT_DIS", ""},
            {"AB速度", "ABPOINT_SPEED", ""},
            {"航线灵敏", "GAIN_CONTROL_WP", ""},
            {"航线转弯", "WPNAV_ENABLE_U", ""},
            {"围栏类型", "FENCE_TYPE", ""},
            {"围栏高度", "FENCE_ALT_MAX", ""},
            {"围栏半径", "FENCE_RADIUS", ""},
            {"触发行为", "FENCE_ACTION", ""},
            {"角度补偿", "RTK_ANTI_DEG", ""},
            {"CH6", "CH6_OPT", ""},
            {"CH7", "CH7_OPT", ""},
            {"CH8", "CH8_OPT", ""},
            {"CH9", "CH9_OPT", ""},
            {"CH10", "CH10_OPT", ""},
            {"CH11", "CH11_OPT", ""},
            {"CH12", "CH12_OPT", ""},
            {"基础横滚1", "GAIN_BASIC_R_PI", ""},
            {"基础横滚2", "GAIN_BASIC_R_D", ""},
            {"基础俯仰1", "GAIN_BASIC_P_PI", ""},
            {"基础俯仰2", "GAIN_BASIC_P_D", ""},
            {"基础偏航1", "GAIN_BASIC_YAW", ""},
            {"控制俯仰", "GAIN_CONTROL_RP", ""},
            {"控制偏航", "GAIN_CONTROL_YAW", ""},
            {"控制垂直", "GAIN_CONTROL_THR", ""},
            {"刹车", "GAIN_CONTROL_BRA", ""},
            {"震动抑制", "GAIN_PERFORMANCE", ""},
            {"性能模式", "NAV_IMU_SOURCE", ""},
            {"灵敏感度", "GAIN_SEN_ATT", ""},
            {"垂直速度感度1", "GAIN_BASIC_THR", ""},
            {"水平速度感度1", "GAIN_VEL_XY", ""},
            {"水平速度感度2", "GAIN_VEL_Z", ""},
            {"协调性能", "GAIN_CONTROL_SCA", ""},
            {"机动", "GAIN_CONTROL_MOV", ""},
            {"APP解锁", "REG_ENABLE", ""},
            {"起飞灵敏", "GAIN_CONTROL_TKO", ""},
        };
        // Each row becomes an Element with the element name read as UTF-8 and the parameter names
        // as Latin-1. An empty third column makes the import name equal to the source, so only
        // rows with a third column write a different parameter from the one they were read from:
        // the row exported from FLTMODE1 is imported as FLTMODE2.
        QVector<Element> t;
        for (const auto& r : rows) {
            const QString source = QString::fromLatin1(r[1]);
            t.append({QString::fromUtf8(r[0]), source, *r[2] ? QString::fromLatin1(r[2]) : source});
        }
        return t;
    }();
    return table;
}

QString ParamXml::encode(double value)
{
    // The value is scaled and offset, then fixed at five decimals, so anything finer than the
    // fifth decimal of the scaled value is lost in the file.
    return QString::number(value * FcConstants::kXmlScale + FcConstants::kXmlOffset, 'f', 5);
}

double ParamXml::decode(const QString& text)
{
    return FcConstants::xmlDecoded(text.toDouble());
}

bool ParamXml::isValueText(const QString& text)
{
    // The text is parsed as a 32-bit float, the type the link carries. It must convert, and the
    // result must be finite, so a value that is infinite or not a number is refused.
    bool ok = false;
    const float v = text.toFloat(&ok);
    return ok && std::isfinite(v);
}

namespace {

// The reader's fault in the user's language (the reader's own text is
// English), with where it stands in the file.
QString readerFault(const QXmlStreamReader& r)
{
    // Three reader errors get their own text and any other error falls to a general one; the line
    // and column are where the reader stopped.
    QString what;
    switch (r.error()) {
    case QXmlStreamReader::PrematureEndOfDocumentError:
        what = ParamXml::tr("文件在文档结束之前就中断了");
        break;
    case QXmlStreamReader::UnexpectedElementError:
        what = ParamXml::tr("参数值中出现了元素");
        break;
    case QXmlStreamReader::NotWellFormedError:
        what = ParamXml::tr("不是格式正确的XML");
        break;
    default:
        what = ParamXml::tr("XML读取出错");
        break;
    }
    return ParamXml::tr("第%1行第%2列：%3").arg(r.lineNumber()).arg(r.columnNumber()).arg(what);
}

// A number as a page shows it: no exponent for ordinary values, no
// trailing zeros.
QString plainNumber(double v)
{
    // Zero is handled first, which also prints a negative zero as plain "0".
    if (v == 0)
        return QStringLiteral("0");
    // Whole values below 1e15 print through a 64-bit integer, so 30.0 shows as 30. Other values
    // use up to nine significant digits, or seven from 1e7 upward, so 2.5 stays 2.5.
    if (std::trunc(v) == v && std::abs(v) < 1e15)
        return QString::number(qint64(v));
    return QString::number(v, 'g', std::abs(v) < 1e7 ? 9 : 7);
}

QString withUnit(const QString& number, const QString& unit)
{
    // Degrees and percent attach to the number while other units follow a space, giving 30° but
    // 100 m.
    if (unit.isEmpty())
        return number;
    return unit == QStringLiteral("°") || unit == QStringLiteral("%") ? number + unit
                                                                       : number + QLatin1Char(' ') + unit;
}

// "0 < value < 100 m", "10 ≤ value ≤ 30°".
QString rangeText(const ParamLimits::Limit& l)
{
    const NumericEntry::Range& r = l.range;
    const QString value = ParamXml::tr("值");
    QString text;
    // An infinite bound is left out, so a range open on one side prints only its finite end, as in
    // "value ≤ 30°". The unit follows only the upper bound.
    if (std::isfinite(r.low))
        text += plainNumber(r.low) + (r.lowOpen ? QStringLiteral(" < ") : QStringLiteral(" ≤ "));
    text += value;
    if (std::isfinite(r.high))
        text += (r.highOpen ? QStringLiteral(" < ") : QStringLiteral(" ≤ ")) + withUnit(plainNumber(r.high), l.unit);
    return text;
}

QString codesText(const QVector<int>& codes)
{
    QStringList list;
    for (int c : codes)
        list << QString::number(c);
    return list.join(QStringLiteral(", "));
}

} // namespace

QStringList ParamXml::valueFaults(const QList<QPair<QString, QString>>& values)
{
    // Maps each import name back to its element, so a fault names both the element in the file and
    // the parameter it sets.
    QHash<QString, QString> elementOf; // import name -> element
    for (const Element& e : elements())
        elementOf.insert(e.importName, e.element);
    // Values are decoded once into doubles keyed by import name. Any name absent here would read
    // as 0 below, but parse calls this only for a file that has every element.
    QHash<QString, double> stored;
    for (const auto& v : values)
        stored.insert(v.first, decode(v.second));
    const auto named = [&elementOf](const QString& parameter) {
        return QStringLiteral("<%1> (%2)").arg(elementOf.value(parameter), parameter);
    };

    QStringList faults;
    for (const auto& v : values) {
        // A parameter with no limits is not checked. A rejected value is reported by the first
        // matching case: a list of codes, a whole-number range, or a plain range. Only the plain
        // range shows the value through shownValue with its unit.
        const ParamLimits::Limit* limit = ParamLimits::find(v.first);
        const double value = stored.value(v.first);
        if (!limit || ParamLimits::accepts(*limit, value))
            continue;
        if (!limit->codes.isEmpty())
            faults << tr("%1 的值 %2 不是可选的值（%3）")
                          .arg(named(v.first), plainNumber(value), codesText(limit->codes));
        else if (limit->whole)
            faults << tr("%1 的值 %2 不是可选的值（%3 的整数）")
                          .arg(named(v.first), plainNumber(value), rangeText(*limit));
        else
            faults << tr("%1 的值 %2 超出允许范围（%3）")
                          .arg(named(v.first), withUnit(plainNumber(ParamLimits::shownValue(*limit, value)), limit->unit),
                               rangeText(*limit));
    }

    // The airframe: the pair must be one of the frame page's layouts.
    const QString shapeName = QStringLiteral("SHAPE"), frameName = QStringLiteral("FRAME");
    const double shape = stored.value(shapeName), frame = stored.value(frameName);
    // Both values must be whole and below 1e9 before the int casts, so a fractional or huge number
    // is reported as a fault instead of being cut down to a valid pair.
    const bool whole = std::trunc(shape) == shape && std::trunc(frame) == frame && std::abs(shape) < 1e9
                       && std::abs(frame) < 1e9;
    if (!whole || FrameTypes::indexOf(int(shape), int(frame)) < 0) {
        // The fault lists every known layout as "label (shape, frame)", so the allowed pairs are
        // shown.
        QStringList known;
        for (int i = 0; i < FrameTypes::kCount; ++i) {
            const FrameType& f = FrameTypes::at(i);
            known << QStringLiteral("%1 (%2, %3)").arg(QString::fromLatin1(f.label)).arg(f.shape).arg(f.frame);
        }
        faults << tr("%1 的值 %2 与 %3 的值 %4 不是已知的机架（SHAPE, FRAME：%5）")
                      .arg(named(shapeName), plainNumber(shape), named(frameName), plainNumber(frame),
                           known.join(QStringLiteral(", ")));
    }

    // Each order rule needs notBelow to be at least the other value; equal values pass.
    for (const ParamLimits::Order& o : ParamLimits::orders()) {
        const double high = stored.value(o.notBelow), low = stored.value(o.other);
        if (high < low)
            faults << tr("%1 的值 %2 低于 %3 的值 %4，前者不能低于后者")
                          .arg(named(o.notBelow), plainNumber(high), named(o.other), plainNumber(low));
    }
    return faults;
}

ParamXml::Parsed ParamXml::parse(const QByteArray& data)
{
    Parsed result;
    // Maps each element name to its table row and keeps one seen flag per row, so unknown and
    // repeated elements are caught.
    QHash<QString, int> row;
    for (int i = 0; i < elements().size(); ++i)
        row.insert(elements().at(i).element, i);
    QVector<bool> seen(elements().size(), false);

    // Every failure clears values before returning, so a Parsed with ok false never carries part
    // of a file. failAt adds the reader's current line.
    auto fail = [&result](const QString& error) {
        result.ok = false;
        result.values.clear();
        result.error = error;
        return result;
    };
    auto failAt = [&fail](const QXmlStreamReader& r, const QString& what) {
        return fail(tr("第%1行：%2").arg(r.lineNumber()).arg(what));
    };

    QXmlStreamReader r(data);
    // A document with no element ends without an error and is reported as having no parameters.
    if (!r.readNextStartElement())
        return r.hasError() ? fail(readerFault(r)) : failAt(r, tr("文件中没有参数"));
    if (r.name() != QLatin1String("DATA"))
        return failAt(r, tr("根元素是 <%1>，不是 <DATA>").arg(r.name().toString()));
    // readNextStartElement walks the children of DATA and returns false at its end tag or on an
    // error.
    while (r.readNextStartElement()) {
        const QString name = r.name().toString();
        const auto it = row.constFind(name);
        if (it == row.constEnd())
            return failAt(r, tr("未知的元素 <%1>").arg(name));
        // A repeated element is refused at its second occurrence, before its text is read.
        if (seen[*it])
            return failAt(r, tr("元素 <%1> 重复").arg(name));
        seen[*it] = true;
        // ErrorOnUnexpectedElement makes a child element inside a value an error instead of
        // skipping over it.
        const QString text = r.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
        if (r.hasError())
            return fail(readerFault(r));
        if (!isValueText(text))
            return failAt(r, tr("元素 <%1> 的值“%2”不是数字").arg(name, text.left(40)));
        result.values.append({elements().at(*it).importName, text});
    }
    // Reading on to the end makes the reader report anything after the root, such as a second
    // element, as an error.
    if (!r.hasError()) {
        // Nothing may follow the root element but the end of the document.
        while (!r.atEnd() && !r.hasError())
            r.readNext();
    }
    if (r.hasError())
        return fail(readerFault(r));

    QStringList missing;
    // All missing elements are named in one notice, in table order.
    for (int i = 0; i < seen.size(); ++i)
        if (!seen[i])
            missing << elements().at(i).element;
    if (!missing.isEmpty())
        return fail(tr("缺少元素：%1").arg(missing.join(QStringLiteral("、"))));

    // Values are checked only once the file is well-formed and complete, and all faults are
    // returned together, one per line.
    const QStringList faults = valueFaults(result.values);
    if (!faults.isEmpty())
        return fail(faults.join(QLatin1Char('\n')));
    result.ok = true;
    return result;
}

// ---- the central widget's export and import --------------------------------

// The closing line of the file's notices: where the file is on this system.
QString InitWidget::fileLine() const
{
    // The leading line break lets this be appended to any notice.
    return QLatin1Char('\n') + tr("文件：%1").arg(FcPaths::shown(m_xmlPath));
}

void InitWidget::writePramToXml()
{
    if (!m_connected) {
        FcNotice::information(this, tr("提示"), tr("飞控未连接，参数未导出"));
        return;
    }
    // Only values this controller sent on the current link are written.
    QStringList missing;
    // A source shared by two elements is listed only once.
    for (const ParamXml::Element& e : ParamXml::elements())
        if (!m_arrivedOnLink.contains(e.source) && !missing.contains(e.source))
            missing << e.source;
    if (!missing.isEmpty()) {
        FcNotice::information(this, tr("提示"),
                              tr("以下参数尚未从飞控收到，参数未导出：\n%1").arg(missing.join(QStringLiteral(", "))));
        return;
    }

    // The top directory is made before the one inside it.
    FcPaths::ensureDir(FcPaths::paramExportTopDir());
    FcPaths::ensureDir(FcPaths::paramExportDir());
    QByteArray document;
    {
        // The writer lives in its own block, so it is finished before the bytes are saved.
        QXmlStreamWriter xml(&document);
        xml.setAutoFormatting(true);
        xml.writeStartDocument();
        xml.writeStartElement(QStringLiteral("DATA"));
        for (const ParamXml::Element& e : ParamXml::elements())
            xml.writeTextElement(e.element, ParamXml::encode(cachedValue(e.source).toDouble()));
        xml.writeEndElement();
        xml.writeEndDocument();
    }
    // Written beside the old file and put in its place only when all of it
    // is on the disk (the size is checked: a short write is not always
    // reported as an error).
    QSaveFile file(FcPaths::map(m_xmlPath));
    const bool ok = file.open(QIODevice::WriteOnly) && file.write(document) == document.size() && file.flush()
                    && file.size() == document.size() && file.commit();
    if (!ok) {
        // When no step set an error, the failure was a size mismatch, reported as an incomplete
        // file. cancelWriting then drops the partial copy.
        const QString why = file.error() != QFileDevice::NoError ? file.errorString() : tr("文件未写完整");
        file.cancelWriting();
        FcNotice::information(this, tr("提示"), tr("参数导出失败，原有文件未改动：%1").arg(why) + fileLine());
        return;
    }
    FcNotice::information(this, tr("提示"), tr("数据导出成功") + fileLine());
}

void InitWidget::readPramFromXml()
{
    // Import also needs the worker and at least one receiver of signal_pramToFc, because the
    // values leave only through that signal.
    if (!m_connected || !m_analyzeThread || receivers(SIGNAL(signal_pramToFc(QString,QString))) == 0) {
        FcNotice::information(this, tr("提示"), tr("飞控未连接，参数未导入"));
        return;
    }
    const QString path = FcPaths::map(m_xmlPath);
    if (!QFileInfo::exists(path)) {
        FcNotice::information(this, tr("提示"), tr("请先导出数据") + fileLine());
        return;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        FcNotice::information(this, tr("提示"), tr("参数文件无法读取，未导入任何参数：%1").arg(file.errorString()) + fileLine());
        return;
    }
    // Reading one byte past the limit tells an oversized file apart from one exactly at the limit
    // without reading all of it.
    const QByteArray data = file.read(FcConstants::kParamXmlMaxBytes + 1);
    if (data.size() > FcConstants::kParamXmlMaxBytes) {
        FcNotice::information(this, tr("提示"), tr("参数文件过大，未导入任何参数") + fileLine());
        return;
    }
    // Nothing is sent unless the whole file passes, so a single fault leaves every parameter
    // untouched.
    const ParamXml::Parsed parsed = ParamXml::parse(data);
    if (!parsed.ok) {
        FcNotice::information(this, tr("提示"), tr("参数文件有误，未导入任何参数：\n%1").arg(parsed.error) + fileLine());
        return;
    }
    // Every value is handed to the worker before the notice; the pages show
    // the values as the controller reports them back.
    for (const auto& v : parsed.values)
        emit signal_pramToFc(v.first, v.second);
    FcNotice::information(this, tr("提示"), tr("数据导入完成") + fileLine());
}
