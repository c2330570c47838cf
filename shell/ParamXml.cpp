// Export and import of the parameter set as the parameter file.

#include "ParamXml.h"

#include "FcConstants.h"
#include "FcNotice.h"
#include "FcPaths.h"
#include "InitWidget.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QSet>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <cmath>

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
    return QString::number(value * FcConstants::kXmlScale + FcConstants::kXmlOffset, 'f', 5);
}

bool ParamXml::isValueText(const QString& text)
{
    bool ok = false;
    const float v = text.toFloat(&ok);
    return ok && std::isfinite(v);
}

ParamXml::Parsed ParamXml::parse(const QByteArray& data)
{
    Parsed result;
    QHash<QString, int> row;
    for (int i = 0; i < elements().size(); ++i)
        row.insert(elements().at(i).element, i);
    QVector<bool> seen(elements().size(), false);

    auto fail = [&result](const QXmlStreamReader& r, const QString& what) {
        result.ok = false;
        result.values.clear();
        result.error = tr("第%1行：%2").arg(r.lineNumber()).arg(what);
        return result;
    };

    QXmlStreamReader r(data);
    if (!r.readNextStartElement())
        return fail(r, r.hasError() ? r.errorString() : tr("文件中没有参数"));
    if (r.name() != QLatin1String("DATA"))
        return fail(r, tr("根元素是 <%1>，不是 <DATA>").arg(r.name().toString()));
    while (r.readNextStartElement()) {
        const QString name = r.name().toString();
        const auto it = row.constFind(name);
        if (it == row.constEnd())
            return fail(r, tr("未知的元素 <%1>").arg(name));
        if (seen[*it])
            return fail(r, tr("元素 <%1> 重复").arg(name));
        seen[*it] = true;
        const QString text = r.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
        if (r.hasError())
            return fail(r, r.errorString());
        if (!isValueText(text))
            return fail(r, tr("元素 <%1> 的值“%2”不是数字").arg(name, text.left(40)));
        result.values.append({elements().at(*it).importName, text});
    }
    if (!r.hasError()) {
        // Nothing may follow the root element but the end of the document.
        while (!r.atEnd() && !r.hasError())
            r.readNext();
    }
    if (r.hasError())
        return fail(r, r.errorString());

    QStringList missing;
    for (int i = 0; i < seen.size(); ++i)
        if (!seen[i])
            missing << elements().at(i).element;
    if (!missing.isEmpty()) {
        result.values.clear();
        result.error = tr("缺少元素：%1").arg(missing.join(QStringLiteral("、")));
        return result;
    }
    result.ok = true;
    return result;
}

// ---- the central widget's export and import --------------------------------

void InitWidget::writePramToXml()
{
    if (!m_connected) {
        FcNotice::information(this, tr("提示"), tr("飞控未连接，参数未导出"));
        return;
    }
    // Only values this controller sent on the current link are written.
    QStringList missing;
    for (const ParamXml::Element& e : ParamXml::elements())
        if (!m_arrivedOnLink.contains(e.source) && !missing.contains(e.source))
            missing << e.source;
    if (!missing.isEmpty()) {
        FcNotice::information(this, tr("提示"),
                              tr("以下参数尚未从飞控收到，参数未导出：\n%1").arg(missing.join(QStringLiteral(", "))));
        return;
    }

    FcPaths::ensureDir(FcPaths::paramExportTopDir());
    FcPaths::ensureDir(FcPaths::paramExportDir());
    QByteArray document;
    {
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
        const QString why = file.error() != QFileDevice::NoError ? file.errorString() : tr("文件未写完整");
        file.cancelWriting();
        FcNotice::information(this, tr("提示"), tr("参数导出失败，原有文件未改动：%1").arg(why));
        return;
    }
    FcNotice::information(this, tr("提示"), tr("数据导出成功"));
}

void InitWidget::readPramFromXml()
{
    if (!m_connected || !m_analyzeThread || receivers(SIGNAL(signal_pramToFc(QString,QString))) == 0) {
        FcNotice::information(this, tr("提示"), tr("飞控未连接，参数未导入"));
        return;
    }
    const QString path = FcPaths::map(m_xmlPath);
    if (!QFileInfo::exists(path)) {
        FcNotice::information(this, tr("提示"), tr("请先导出数据"));
        return;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        FcNotice::information(this, tr("提示"), tr("参数文件无法读取，未导入任何参数：%1").arg(file.errorString()));
        return;
    }
    const QByteArray data = file.read(FcConstants::kParamXmlMaxBytes + 1);
    if (data.size() > FcConstants::kParamXmlMaxBytes) {
        FcNotice::information(this, tr("提示"), tr("参数文件过大，未导入任何参数"));
        return;
    }
    const ParamXml::Parsed parsed = ParamXml::parse(data);
    if (!parsed.ok) {
        FcNotice::information(this, tr("提示"), tr("参数文件有误，未导入任何参数：\n%1").arg(parsed.error));
        return;
    }
    // Every value is handed to the worker before the notice; the pages show
    // the values as the controller reports them back.
    for (const auto& v : parsed.values)
        emit signal_pramToFc(v.first, v.second);
    FcNotice::information(this, tr("提示"), tr("数据导入完成"));
}
