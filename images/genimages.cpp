// Draws every picture the program shows and writes them as PNG files, plus
// the program icon and a resource collection file listing all of them.
//
//   genimages <output folder>
//
// Writes <output folder>/images/*.png, <output folder>/title.ico and
// <output folder>/images.qrc. Run with QT_QPA_PLATFORM=offscreen.

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>
#include <QTextStream>
#include <QtMath>

#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Palette of the program's look.
const QColor kAccent(55, 146, 200);
const QColor kGrey(122, 122, 122);
const QColor kOrange(254, 120, 0);
const QColor kArm(105, 110, 118);
const QColor kBody(70, 76, 86);
// Background of the "_enter" (hover) variants; the two clicked colours below give the red border
// of the clicked frame buttons, the red check of the clicked mount buttons and the clicked ground
// of the frame buttons.
const QColor kEnterGround(222, 239, 251);
const QColor kClickedGround(255, 214, 214);
const QColor kClickedBorder(222, 52, 52);
const QColor kCw(231, 76, 60);     // clockwise propellers
const QColor kCcw(39, 120, 186);   // counter-clockwise propellers
const QColor kOk(46, 170, 80);
const QColor kFault(224, 56, 56);
// Top and bottom stops of the vertical gradient behind the left menu in left_menu.png.
const QColor kMenuTop(40, 54, 72);
const QColor kMenuBottom(28, 38, 52);

// Every label goes through font() with this family; if it is not installed, Qt's font matching
// picks a substitute, so text widths can differ between machines.
const char* kFontFamily = "DejaVu Sans";

// Absolute path set by main before any drawing; save, drawIcon and writeQrc build their file paths
// from it.
QString g_outDir;
// Appended only after a file was written successfully, in drawing order, so writeQrc lists exactly
// the files that exist.
QStringList g_written;   // resource paths relative to g_outDir

// Premultiplied ARGB is the format QPainter draws into fastest; the ground defaults to transparent
// so menu items, window buttons and the icon keep see-through corners.
QImage newImage(int w, int h, const QColor& ground = Qt::transparent)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(ground);
    return img;
}

// Writes into the images subfolder that main created and records "images/<name>" for the resource
// file. On failure it prints the reason and returns false; callers combine results with &= so one
// failed file does not stop the rest.
bool save(const QImage& img, const QString& name)
{
    const QString rel = QStringLiteral("images/") + name;
    const QString path = g_outDir + QLatin1Char('/') + rel;
    QImageWriter writer(path, "png");
    // The premultiplied drawing buffer is converted to straight ARGB32 before encoding.
    if (!writer.write(img.convertToFormat(QImage::Format_ARGB32))) {
        std::fprintf(stderr, "genimages: cannot write %s: %s\n", qPrintable(path),
                     qPrintable(writer.errorString()));
        return false;
    }
    g_written << rel;
    return true;
}

// The size is rounded and never below 6 px, so labels scaled from small shapes stay readable: a
// request of 4.3 becomes 6, one of 11.07 becomes 11. Text is bold unless bold is false.
QFont font(qreal pixelSize, bool bold = true)
{
    QFont f(QString::fromLatin1(kFontFamily));
    f.setPixelSize(qMax(6, qRound(pixelSize)));
    f.setBold(bold);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

// Render hints belong to the active painter, so this runs right after each QPainter is opened on
// an image and before anything is drawn.
void begin(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

// Filled triangle arrow head at tip, pointing along dir (unit vector).
void arrowHead(QPainter& p, QPointF tip, QPointF dir, qreal len, qreal halfWidth, const QColor& c)
{
    // n is dir turned a quarter turn; for dir (0, -1), pointing up the screen, n is (1, 0). The
    // base centre sits len behind the tip and the two base corners lie halfWidth to either side
    // along n.
    const QPointF n(-dir.y(), dir.x());
    const QPointF base = tip - dir * len;
    QPolygonF tri;
    tri << tip << base + n * halfWidth << base - n * halfWidth;
    // Leaves the painter with no pen and a solid brush of c; later drawing on the same painter
    // sets its own pen and brush.
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPolygon(tri);
}

// A straight arrow from a to b.
void arrow(QPainter& p, QPointF a, QPointF b, qreal width, const QColor& c, qreal headLen = -1)
{
    const QPointF d = b - a;
    const qreal l = std::hypot(d.x(), d.y());
    // A zero-length arrow has no direction, so nothing is drawn.
    if (l <= 0)
        return;
    const QPointF u = d / l;
    // A negative headLen means "not given": the head is then three times the shaft width.
    if (headLen < 0)
        headLen = width * 3.0;
    p.setPen(QPen(c, width, Qt::SolidLine, Qt::FlatCap));
    // The flat-capped shaft stops 0.8 head lengths short of b, so its end is hidden under the head
    // and cannot poke past the tip. With width 6 and headLen 14 the shaft ends 11.2 px before the
    // tip and the head is 21.6 px wide.
    p.drawLine(a, b - u * (headLen * 0.8));
    arrowHead(p, b, u, headLen, width * 1.8, c);
}

// ---------------------------------------------------------------------------
// Airframes

struct Motor {
    // Same convention as polar(): 0 points up the picture, 90 to the right, -90 or 270 to the
    // left.
    double angle;    // degrees, clockwise from forward, seen from above
    int number;      // motor number as the motor test uses it
    bool cw;         // propeller turns clockwise seen from above
    // drawFrame skips layer 2 when counting arms and offsets layers 1 and 2 to opposite sides of
    // the arm end.
    int layer;       // 0 single motor, 1 upper of a coaxial pair, 2 lower
};

struct Frame {
    QString stem;    // image stem, e.g. "X4"
    QString label;   // text shown on the picture
    std::vector<Motor> motors;
};

// Motor positions and numbering follow the widely published multirotor
// numbering convention for X, + and coaxial frames.
std::vector<Frame> frames()
{
    // Both members of a coaxial pair carry the same angle; drawFrame relies on that exact match to
    // draw each arm once and to count upper motors as arms, giving 3 arms for Y6 and Y3 and 4 for
    // X48.
    return {
        {"X4", "X4", {{45, 1, false, 0}, {-135, 2, false, 0}, {-45, 3, true, 0}, {135, 4, true, 0}}},
        {"+4", "+4", {{90, 1, false, 0}, {-90, 2, false, 0}, {0, 3, true, 0}, {180, 4, true, 0}}},
        {"X6", "X6", {{90, 1, true, 0}, {-90, 2, false, 0}, {-30, 3, true, 0},
                      {150, 4, false, 0}, {30, 5, false, 0}, {-150, 6, true, 0}}},
        {"+6", "+6", {{0, 1, true, 0}, {180, 2, false, 0}, {-120, 3, true, 0},
                      {60, 4, false, 0}, {-60, 5, false, 0}, {120, 6, true, 0}}},
        // Y6: coaxial tricopter, two arms forward and one back.
        {"Y6", "Y6", {{60, 1, false, 1}, {-60, 2, true, 2}, {-60, 3, false, 1},
                      {180, 4, true, 2}, {60, 5, true, 2}, {180, 6, false, 1}}},
        // Y3: the same airframe with the alternative numbering (pairs in
        // order, upper propellers clockwise).
        {"Y3", "Y3", {{60, 1, true, 1}, {60, 2, false, 2}, {180, 3, true, 1},
                      {180, 4, false, 2}, {-60, 5, true, 1}, {-60, 6, false, 2}}},
        {"X8", "X8", {{22.5, 1, true, 0}, {-157.5, 2, true, 0}, {67.5, 3, false, 0},
                      {157.5, 4, false, 0}, {-22.5, 5, false, 0}, {-112.5, 6, false, 0},
                      {-67.5, 7, true, 0}, {112.5, 8, true, 0}}},
        {"+8", "+8", {{0, 1, true, 0}, {180, 2, true, 0}, {45, 3, false, 0},
                      {135, 4, false, 0}, {-45, 5, false, 0}, {-135, 6, false, 0},
                      {-90, 7, true, 0}, {90, 8, true, 0}}},
        // X48: four arms, a coaxial pair on each.
        {"X48", "X48", {{45, 1, false, 1}, {-45, 2, true, 1}, {-135, 3, false, 1},
                        {135, 4, true, 1}, {-45, 5, false, 2}, {45, 6, true, 2},
                        {135, 7, false, 2}, {-135, 8, true, 2}}},
    };
}

// The defaults suit the large power-page picture; drawFrames switches rotation and fullLabels off
// for the small buttons.
struct FrameStyle {
    bool rotation = true;     // draw the turning direction of each propeller
    bool fullLabels = true;   // "M1" rather than "1"
    bool legend = false;      // CW / CCW legend
    bool title = true;        // frame label in the corner
};

// Screen y grows downward, hence the minus on the cosine. From c = (40, 40), angle 90 and r 22
// give (62, 40); a negative r lands on the opposite side.
QPointF polar(QPointF c, double angleDeg, double r)
{
    const double a = qDegreesToRadians(angleDeg);
    return QPointF(c.x() + r * std::sin(a), c.y() - r * std::cos(a));
}

// Arc arrow around centre c showing the turning direction.
void rotationArrow(QPainter& p, QPointF c, qreal r, bool cw, const QColor& col, qreal width)
{
    // Square box of radius r around c, as drawArc expects a bounding rectangle.
    const QRectF box(c.x() - r, c.y() - r, 2 * r, 2 * r);
    // Qt angles are counter-clockwise in 1/16 degree, 0 at 3 o'clock.
    const int startDeg = 120;   // arc from 10 o'clock, 260 degrees long
    const int spanDeg = 260;
    p.setPen(QPen(col, width, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // For a clockwise arrow draw the span clockwise (negative in Qt terms).
    const int span = cw ? -spanDeg : spanDeg;
    // drawArc takes both angles in 1/16 degree; a negative span runs clockwise on screen.
    p.drawArc(box, startDeg * 16, span * 16);
    // End angle in Qt's counter-clockwise convention: 380 for counter-clockwise, -140 for
    // clockwise.
    const double endDeg = startDeg + span;       // Qt convention
    const double e = qDegreesToRadians(endDeg);
    // Point on the circle at that angle, again with y flipped for the screen.
    const QPointF tip(c.x() + r * std::cos(e), c.y() - r * std::sin(e));
    // Tangent in screen coordinates in the direction of travel.
    QPointF tan(-std::sin(e), -std::cos(e));     // counter-clockwise travel
    if (cw)
        tan = -tan;
    // The head's tip is pushed 1.2 widths past the arc end along the tangent so it sits clear of
    // the round cap.
    arrowHead(p, tip + tan * width * 1.2, tan, width * 3.2, width * 2.0, col);
}

// Scales every measure from s, the shorter side of area. The arms are drawn first, then the body,
// then the propellers in two passes, the corner title and the legend, so later parts cover earlier
// ones.
void drawFrame(QPainter& p, const QRectF& area, const Frame& f, const FrameStyle& st)
{
    const qreal s = qMin(area.width(), area.height());
    // With a legend the airframe moves up by 3% of s to free the bottom edge; otherwise it moves
    // down by 2% to clear the corner title.
    const QPointF c = area.center() + QPointF(0, st.legend ? -s * 0.03 : s * 0.02);
    // Counts every motor except the lower one of a coaxial pair: 4 for X4 and X48, 3 for Y6, 8 for
    // X8.
    const int arms = [&] {
        int n = 0;
        for (const Motor& m : f.motors)
            if (m.layer != 2)
                ++n;
        return n;
    }();
    // Arm length and propeller radius shrink as arms are added so the discs do not overlap. At s =
    // 180 an X4 gets armLen 54 and propR 23.4; an X8 gets 57.6 and 14.76.
    const qreal armLen = s * (arms <= 3 ? 0.27 : arms <= 4 ? 0.30 : 0.32);
    qreal propR = arms <= 3 ? s * 0.135 : arms <= 4 ? s * 0.13 : arms <= 6 ? s * 0.105 : s * 0.082;
    // More motors than arms means stacked pairs, which get their own radius because two discs sit
    // side by side at each arm end; a Y6 at s = 180 gets 17.1.
    const bool coaxial = f.motors.size() > size_t(arms);
    if (coaxial)
        propR = s * (arms <= 3 ? 0.095 : 0.085);
    const qreal armW = qMax(2.0, s * 0.035);

    // Arms (front half orange), drawn once per arm.
    QList<double> drawnArms;
    for (const Motor& m : f.motors) {
        if (drawnArms.contains(m.angle))
            continue;
        drawnArms << m.angle;
        // Only arms within 89 degrees of forward are orange: the 45 degree X arms are, the 90
        // degree side arms of X6 and +8 are not.
        const bool front = std::abs(m.angle) < 89.0;
        p.setPen(QPen(front ? kOrange : kArm, armW, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(c, polar(c, m.angle, armLen));
    }

    // Body with the forward arrow.
    const qreal bodyR = s * 0.085;
    p.setPen(Qt::NoPen);
    p.setBrush(kBody);
    p.drawRoundedRect(QRectF(c.x() - bodyR, c.y() - bodyR, 2 * bodyR, 2 * bodyR), bodyR * 0.3, bodyR * 0.3);
    {
        // A notched arrow pointing up, the forward direction of every airframe drawing.
        QPolygonF tri;
        tri << QPointF(c.x(), c.y() - bodyR * 0.7) << QPointF(c.x() + bodyR * 0.5, c.y() + bodyR * 0.45)
            << QPointF(c.x(), c.y() + bodyR * 0.2) << QPointF(c.x() - bodyR * 0.5, c.y() + bodyR * 0.45);
        p.setBrush(kOrange);
        p.drawPolygon(tri);
    }

    // Propellers, lower ones of a coaxial pair first so the upper lie on top.
    for (int pass = 0; pass < 2; ++pass) {
        for (const Motor& m : f.motors) {
            const bool lower = m.layer == 2;
            if ((pass == 0) != lower)
                continue;
            QPointF mc = polar(c, m.angle, armLen);
            if (m.layer != 0) {
                // A coaxial pair is drawn side by side across the arm end:
                // the upper propeller solid, the lower one dashed.
                const QPointF side = polar(QPointF(0, 0), m.angle + 90, propR * 0.98);
                mc += m.layer == 1 ? -side : side;
            }
            // Without turning directions the propellers are drawn neutral.
            const QColor dirCol = !st.rotation ? QColor(120, 128, 138) : m.cw ? kCw : kCcw;
            QColor disc = dirCol;
            // Discs are translucent tints of the direction colour: alpha 70 for lower propellers,
            // 45 for all others.
            disc.setAlpha(lower ? 70 : 45);
            // The outline is at least 1 px wide and dashed for lower propellers, matching the
            // UPPER/LOWER key of the legend.
            p.setPen(QPen(dirCol.darker(110), qMax(1.0, s * 0.006), lower ? Qt::DashLine : Qt::SolidLine));
            p.setBrush(disc);
            p.drawEllipse(mc, propR, propR);
            if (st.rotation)
                rotationArrow(p, mc, propR * 0.78, m.cw, dirCol, qMax(1.2, s * 0.009));
            // Motor number.
            const QString text = st.fullLabels ? QStringLiteral("M%1").arg(m.number) : QString::number(m.number);
            // Short labels get a larger font; both are still clamped by font(), so an X8 button
            // (propR 14.76) gets 11 px digits.
            const QFont fnt = font(st.fullLabels ? propR * 0.52 : propR * 0.75);
            p.setFont(fnt);
            // Box the size of the disc, used only to centre the number.
            const QRectF tr(mc.x() - propR, mc.y() - propR, 2 * propR, 2 * propR);
            // Light plate behind the number keeps it legible over the arrow.
            const QFontMetricsF fm(fnt);
            // The plate is the text advance plus 0.4 of the pixel size as padding, and 0.95 of the
            // line height; it is drawn after the rotation arrow so it covers the arrow under the
            // number.
            const qreal tw = fm.horizontalAdvance(text) + fnt.pixelSize() * 0.4;
            const qreal th = fm.height() * 0.95;
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 255, 255, 225));
            p.drawRoundedRect(QRectF(mc.x() - tw / 2, mc.y() - th / 2, tw, th), th * 0.25, th * 0.25);
            p.setPen(QColor(35, 35, 35));
            p.drawText(tr, Qt::AlignCenter, text);
        }
    }

    if (st.title) {
        p.setPen(kAccent);
        p.setFont(font(s * 0.085));
        // Title box in the top-left corner, half of s wide.
        p.drawText(QRectF(area.left() + s * 0.04, area.top() + s * 0.02, s * 0.5, s * 0.12),
                   Qt::AlignLeft | Qt::AlignVCenter, f.label);
    }

    if (st.legend) {
        // CW / CCW legend along the bottom edge.
        const qreal y = area.bottom() - s * 0.06;
        const qreal r = s * 0.028;
        const QFont lf = font(s * 0.04, false);
        p.setFont(lf);
        // Draws a small rotation arrow at x on the legend line with its text just to the right.
        auto item = [&](qreal x, bool cw, const QString& text) {
            rotationArrow(p, QPointF(x, y), r, cw, cw ? kCw : kCcw, qMax(1.2, s * 0.006));
            p.setPen(QColor(70, 70, 70));
            p.drawText(QRectF(x + r * 1.8, y - s * 0.04, s * 0.2, s * 0.08), Qt::AlignLeft | Qt::AlignVCenter, text);
        };
        item(area.left() + s * 0.08, true, QStringLiteral("CW"));
        item(area.left() + s * 0.30, false, QStringLiteral("CCW"));
        if (coaxial) {
            // Upper and lower propellers of the coaxial pairs.
            const qreal x = area.right() - s * 0.25;
            const qreal yu = area.top() + s * 0.05;
            const qreal yl = area.top() + s * 0.11;
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(QColor(90, 90, 90), qMax(1.0, s * 0.004)));
            p.drawEllipse(QPointF(x, yu), r * 0.8, r * 0.8);
            p.setPen(QPen(QColor(90, 90, 90), qMax(1.0, s * 0.004), Qt::DashLine));
            p.drawEllipse(QPointF(x, yl), r * 0.8, r * 0.8);
            p.setPen(QColor(70, 70, 70));
            p.drawText(QRectF(x + r * 1.5, yu - s * 0.03, s * 0.2, s * 0.06), Qt::AlignLeft | Qt::AlignVCenter,
                       QStringLiteral("UPPER"));
            p.drawText(QRectF(x + r * 1.5, yl - s * 0.03, s * 0.2, s * 0.06), Qt::AlignLeft | Qt::AlignVCenter,
                       QStringLiteral("LOWER"));
        }
        // Forward marker in the right corner.
        p.setPen(QColor(70, 70, 70));
        // Upward arrow next to the legend, the same forward direction as the body's nose.
        const qreal ax = area.right() - s * 0.20;
        arrow(p, QPointF(ax, y + s * 0.025), QPointF(ax, y - s * 0.035), qMax(1.5, s * 0.008), kOrange, s * 0.025);
        // arrow() leaves the pen off through arrowHead, so the text colour must be set again.
        p.setPen(QColor(70, 70, 70));
        p.drawText(QRectF(ax + s * 0.02, y - s * 0.04, s * 0.2, s * 0.08), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("FRONT"));
    }
}

// For each frame it writes three 180 x 180 buttons named <stem>Plus.png, <stem>Plus_enter.png and
// <stem>Plus_clicked.png, then one 360 x 360 <stem>_big.png. It returns false if any file failed,
// after still trying all of them.
bool drawFrames()
{
    bool ok = true;
    for (const Frame& f : frames()) {
        // Small picture buttons of the frame page: 180 x 180.
        for (int variant = 0; variant < 3; ++variant) {
            const QColor ground = variant == 0 ? QColor(Qt::white) : variant == 1 ? kEnterGround : kClickedGround;
            QImage img = newImage(180, 180, ground);
            QPainter p(&img);
            begin(p);
            // The clicked button has a thick red border instead of the thin grey or blue one.
            if (variant == 2) {
                p.setPen(QPen(kClickedBorder, 4));
                p.setBrush(Qt::NoBrush);
                p.drawRoundedRect(QRectF(2, 2, 176, 176), 8, 8);
            } else {
                p.setPen(QPen(variant == 1 ? kAccent : QColor(215, 215, 215), variant == 1 ? 2 : 1));
                p.setBrush(Qt::NoBrush);
                p.drawRoundedRect(QRectF(1, 1, 178, 178), 8, 8);
            }
            FrameStyle st;
            // Only the hover and clicked buttons show turning directions; the plain button keeps
            // neutral grey discs.
            st.rotation = variant != 0;
            st.fullLabels = false;
            drawFrame(p, QRectF(0, 0, 180, 180), f, st);
            // The painter is ended before saving so every stroke is finished in the image.
            p.end();
            const QString suffix = variant == 0 ? QString() : variant == 1 ? QStringLiteral("_enter") : QStringLiteral("_clicked");
            ok &= save(img, f.stem + QStringLiteral("Plus") + suffix + QStringLiteral(".png"));
        }
        // Large picture of the power page: 360 x 360, motor labels M1...
        QImage big = newImage(360, 360, Qt::white);
        QPainter p(&big);
        begin(p);
        FrameStyle st;
        // The large picture keeps the default rotation arrows and "M1" labels and adds the legend.
        st.legend = true;
        drawFrame(p, QRectF(0, 0, 360, 360), f, st);
        p.end();
        ok &= save(big, f.stem + QStringLiteral("_big.png"));
    }
    return ok;
}

// ---------------------------------------------------------------------------
// Mounting direction buttons (80 x 80)

void checkMark(QPainter& p, QRectF r, const QColor& c, qreal width)
{
    // Goes from the left edge at 55% of the height down to the bottom at 38% of the width, then up
    // to the top-right corner.
    QPainterPath path;
    path.moveTo(r.left(), r.top() + r.height() * 0.55);
    path.lineTo(r.left() + r.width() * 0.38, r.bottom());
    path.lineTo(r.right(), r.top());
    p.setPen(QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

// Writes 2 modules x 4 directions x 3 variants = 24 buttons of 80 x 80, named like
// gps_left_clicked.png.
bool drawMountArrows()
{
    struct Dir { const char* name; double angle; };
    // Angles in polar()'s convention: 0 up, 90 right, 180 down, 270 left.
    const Dir dirs[] = {{"up", 0}, {"right", 90}, {"down", 180}, {"left", 270}};
    bool ok = true;
    for (const char* module : {"imu", "gps"}) {
        // module is a const char*, so it is wrapped in QByteArray to compare its text instead of
        // the pointer.
        const bool gps = QByteArray(module) == "gps";
        for (const Dir& d : dirs) {
            for (int variant = 0; variant < 3; ++variant) {
                // The clicked variant keeps the white ground and is marked by the check badge
                // drawn below.
                QImage img = newImage(80, 80, variant == 1 ? kEnterGround : QColor(Qt::white));
                QPainter p(&img);
                begin(p);
                p.setPen(QPen(variant == 1 ? kAccent : QColor(210, 210, 210), variant == 1 ? 2 : 1));
                p.setBrush(Qt::NoBrush);
                p.drawRoundedRect(QRectF(1, 1, 78, 78), 6, 6);
                // The module seen from above.
                const QPointF c(40, 40);
                p.setPen(QPen(QColor(80, 86, 96), 2));
                p.setBrush(QColor(236, 238, 241));
                // The GPS module is drawn round, the IMU square.
                if (gps)
                    p.drawEllipse(c, 27, 27);
                else
                    p.drawRoundedRect(QRectF(13, 13, 54, 54), 6, 6);
                p.setPen(QColor(140, 140, 140));
                p.setFont(font(8));
                // Module name in a corner that the arrow leaves free.
                const QRectF nameBox = gps ? QRectF(14, 51, 26, 12) : QRectF(15, 53, 24, 12);
                p.drawText(nameBox, Qt::AlignCenter, gps ? QStringLiteral("GPS") : QStringLiteral("IMU"));
                // Direction arrow through the module.
                const QPointF tip = polar(c, d.angle, 22);
                const QPointF tail = polar(c, d.angle, -16);
                arrow(p, tail, tip, 6, kAccent, 14);
                if (variant == 2) {
                    p.setPen(Qt::NoPen);
                    p.setBrush(Qt::white);
                    // White badge at the bottom-right corner holding a red check mark.
                    p.drawEllipse(QPointF(63, 63), 12, 12);
                    checkMark(p, QRectF(56, 57, 15, 11), kClickedBorder, 3.5);
                }
                p.end();
                const QString suffix = variant == 0 ? QString() : variant == 1 ? QStringLiteral("_enter") : QStringLiteral("_clicked");
                ok &= save(img, QStringLiteral("%1_%2%3.png").arg(QLatin1String(module), QLatin1String(d.name), suffix));
            }
        }
    }
    return ok;
}

// ---------------------------------------------------------------------------
// Axis pictures: the airframe with X forward, Y right and Z down from its
// centre; positive side orange, negative side blue.

// One axis through c: negative half blue, positive half orange, with a light
// band of the same colours marking the two regions.
void axis(QPainter& p, QPointF c, QPointF dir, qreal len, qreal width, const QString& name, qreal fontPx)
{
    // Both bands use alpha 45 so the airframe underneath stays visible.
    QColor blueBand = kAccent;
    blueBand.setAlpha(45);
    QColor orangeBand = kOrange;
    orangeBand.setAlpha(45);
    const QPointF n(-dir.y(), dir.x());
    // Each band reaches 3.2 shaft widths to either side of the axis line.
    const qreal band = width * 3.2;
    auto bandPoly = [&](QPointF a, QPointF b) {
        QPolygonF poly;
        poly << a + n * band << b + n * band << b - n * band << a - n * band;
        return poly;
    };
    p.setPen(Qt::NoPen);
    p.setBrush(blueBand);
    p.drawPolygon(bandPoly(c, c - dir * len));
    p.setBrush(orangeBand);
    p.drawPolygon(bandPoly(c, c + dir * len));
    p.setPen(QPen(kAccent, width, Qt::SolidLine, Qt::FlatCap));
    // The negative half is a plain flat-capped line; the positive half becomes an arrow reaching
    // 2.5 widths beyond len, so its head sits past the end of the orange band.
    p.drawLine(c, c - dir * len);
    arrow(p, c, c + dir * (len + width * 2.5), width, kOrange, width * 3.5);
    p.setPen(QColor(60, 60, 60));
    p.setFont(font(fontPx));
    // The label centre is a further 0.9 font sizes out along dir, in a box 2 font sizes wide and
    // 1.4 high.
    const QPointF lp = c + dir * (len + width * 2.5 + fontPx * 0.9);
    p.drawText(QRectF(lp.x() - fontPx, lp.y() - fontPx * 0.7, fontPx * 2, fontPx * 1.4), Qt::AlignCenter, name);
}

void topViewQuad(QPainter& p, QPointF c, qreal s)
{
    // A small X4 seen from above, nose up.
    const qreal arm = s * 0.30;
    const qreal prop = s * 0.12;
    // Arms within 90 degrees of forward get a light orange, the rear arms grey.
    for (double a : {45.0, -45.0, 135.0, -135.0}) {
        const bool front = std::abs(a) < 90;
        p.setPen(QPen(front ? kOrange.lighter(130) : QColor(170, 174, 180), s * 0.035, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(c, polar(c, a, arm));
    }
    // Propellers are drawn in a second loop so every disc covers the arm ends, and the body is
    // drawn last on top.
    for (double a : {45.0, -45.0, 135.0, -135.0}) {
        p.setPen(QPen(QColor(175, 180, 186), 1));
        p.setBrush(QColor(225, 228, 232, 200));
        p.drawEllipse(polar(c, a, arm), prop, prop);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 156, 164));
    p.drawRoundedRect(QRectF(c.x() - s * 0.09, c.y() - s * 0.11, s * 0.18, s * 0.22), s * 0.03, s * 0.03);
}

void sideViewQuad(QPainter& p, QPointF c, qreal s)
{
    // Side view, nose to the right: body, arms, motors, propellers, legs.
    const QColor line(160, 165, 172);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 156, 164));
    p.drawRoundedRect(QRectF(c.x() - s * 0.12, c.y() - s * 0.05, s * 0.24, s * 0.10), s * 0.02, s * 0.02);
    p.setPen(QPen(line, s * 0.03, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(c.x() - s * 0.34, c.y() - s * 0.03), QPointF(c.x() + s * 0.34, c.y() - s * 0.03));
    // side -1 is the rear and +1 the nose, so only the front propeller line is orange; each pass
    // draws a motor post, a propeller line and a leg slanting outward below the body.
    for (int side : {-1, 1}) {
        const qreal x = c.x() + side * s * 0.34;
        p.setPen(QPen(line, s * 0.04, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(x, c.y() - s * 0.03), QPointF(x, c.y() - s * 0.09));
        p.setPen(QPen(side > 0 ? kOrange.lighter(130) : line, s * 0.018, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(x - s * 0.14, c.y() - s * 0.10), QPointF(x + s * 0.14, c.y() - s * 0.10));
        p.setPen(QPen(line, s * 0.02, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(c.x() + side * s * 0.08, c.y() + s * 0.05), QPointF(c.x() + side * s * 0.15, c.y() + s * 0.16));
    }
}

// Splits the picture into two halves, a top view on the left and a side view on the right. s is
// the smaller of half the width and the height: at 450 x 300 it is 225, giving axis width 4.05 and
// 16.9 px labels; at 300 x 200 it is 150, width 2.7 and 11.25 px.
QImage axesPicture(int w, int h)
{
    QImage img = newImage(w, h, Qt::white);
    QPainter p(&img);
    begin(p);
    const qreal half = w / 2.0;
    const qreal s = qMin(half, qreal(h));
    const qreal aw = qMax(2.0, s * 0.018);
    const qreal fpx = s * 0.075;
    // Separator between the two views.
    p.setPen(QPen(QColor(220, 220, 220), 1, Qt::DashLine));
    p.drawLine(QPointF(half, h * 0.06), QPointF(half, h * 0.94));

    // Left: seen from above, X forward (up), Y right.
    const QPointF c1(half / 2.0, h / 2.0);
    topViewQuad(p, c1, s);
    // X uses the height for its length (108 px at height 300), Y the half width (81 px at width
    // 450).
    axis(p, c1, QPointF(0, -1), h * 0.36, aw, QStringLiteral("X"), fpx);
    axis(p, c1, QPointF(1, 0), half * 0.36, aw, QStringLiteral("Y"), fpx);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 40, 40));
    p.drawEllipse(c1, aw * 1.5, aw * 1.5);

    // Right: seen from the side, X forward (right), Z down.
    const QPointF c2(half + half / 2.0 - s * 0.04, h / 2.0);
    sideViewQuad(p, c2, s);
    axis(p, c2, QPointF(1, 0), half * 0.36, aw, QStringLiteral("X"), fpx);
    axis(p, c2, QPointF(0, 1), h * 0.33, aw, QStringLiteral("Z"), fpx);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 40, 40));
    p.drawEllipse(c2, aw * 1.5, aw * 1.5);
    p.end();
    return img;
}

// ---------------------------------------------------------------------------
// Menu, window and control images

void menuIcon(QPainter& p, int kind, QPointF c, const QColor& col)
{
    p.setPen(QPen(col, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    switch (kind) {
    case 0: {   // overview: dashboard of four tiles
        for (int i = 0; i < 4; ++i) {
            // Four 7 px tiles on a 9 px grid fill c - 8 to c + 8 in both directions.
            const qreal x = c.x() - 8 + (i % 2) * 9;
            const qreal y = c.y() - 8 + (i / 2) * 9;
            p.drawRoundedRect(QRectF(x, y, 7, 7), 1.5, 1.5);
        }
        break;
    }
    case 1: {   // basic settings: three sliders
        for (int i = 0; i < 3; ++i) {
            const qreal y = c.y() - 6 + i * 6;
            p.drawLine(QPointF(c.x() - 9, y), QPointF(c.x() + 9, y));
            const qreal kx = c.x() + (i == 0 ? -4 : i == 1 ? 4 : -1);
            p.setBrush(col);
            p.drawEllipse(QPointF(kx, y), 2.2, 2.2);
            // The brush is reset after each knob so the painter leaves this case with no fill.
            p.setBrush(Qt::NoBrush);
        }
        break;
    }
    case 2: {   // advanced settings: gear
        QPainterPath gear;
        const int teeth = 8;
        for (int i = 0; i < teeth * 2; ++i) {
            // Sixteen points a sixteenth of a turn apart, alternating between radius 9.5 and 7,
            // give 8 teeth.
            const qreal a = M_PI * i / teeth;
            const qreal r = (i % 2 == 0) ? 9.5 : 7.0;
            const QPointF pt(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
            if (i == 0)
                gear.moveTo(pt);
            else
                gear.lineTo(pt);
        }
        gear.closeSubpath();
        p.drawPath(gear);
        p.drawEllipse(c, 3, 3);
        break;
    }
    default: {  // tools: wrench
        // save/restore confine the translation, the 45 degree turn and both pen changes to the
        // wrench.
        p.save();
        p.translate(c);
        p.rotate(-45);
        p.setPen(QPen(col, 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(0, -2), QPointF(0, 9));
        p.setPen(QPen(col, 2));
        QPainterPath head;
        // The head is a 300 degree arc starting at -60, leaving a 60 degree opening.
        head.arcMoveTo(QRectF(-5, -12, 10, 10), -60);
        head.arcTo(QRectF(-5, -12, 10, 10), -60, 300);
        p.drawPath(head);
        p.restore();
        break;
    }
    }
}

// Writes the menu background, the logo and, for each of four entries, a plain, hover and clicked
// 180 x 40 item. stems[i] and menuIcon kind i must stay in the same order.
bool drawMenu()
{
    bool ok = true;
    {
        QImage img = newImage(180, 660);
        QPainter p(&img);
        begin(p);
        QLinearGradient g(0, 0, 0, 660);
        g.setColorAt(0, kMenuTop);
        g.setColorAt(1, kMenuBottom);
        p.fillRect(img.rect(), g);
        p.setPen(QPen(QColor(255, 255, 255, 30), 1));
        // Lines at .5 coordinates centre a 1 px pen on a pixel row, so the faint separators stay
        // sharp under antialiasing.
        p.drawLine(QPointF(20, 80.5), QPointF(160, 80.5));
        p.drawLine(QPointF(20, 530.5), QPointF(160, 530.5));
        p.setPen(QPen(QColor(0, 0, 0, 60), 1));
        // A dark line on the last pixel column shades the right edge of the menu.
        p.drawLine(QPointF(179.5, 0), QPointF(179.5, 660));
        p.end();
        ok &= save(img, QStringLiteral("left_menu.png"));
    }
    {
        // The logo keeps a transparent ground so the menu gradient shows through.
        QImage img = newImage(180, 60);
        QPainter p(&img);
        begin(p);
        // A small quadcopter mark and the program name.
        const QPointF c(34, 30);
        p.setPen(QPen(kAccent, 3, Qt::SolidLine, Qt::RoundCap));
        for (double a : {45.0, -45.0, 135.0, -135.0})
            p.drawLine(c, polar(c, a, 13));
        p.setPen(QPen(QColor(255, 255, 255), 2));
        p.setBrush(QColor(55, 146, 200, 90));
        for (double a : {45.0, -45.0, 135.0, -135.0})
            p.drawEllipse(polar(c, a, 13), 6.5, 6.5);
        p.setPen(Qt::NoPen);
        p.setBrush(kOrange);
        p.drawEllipse(c, 4, 4);
        p.setPen(Qt::white);
        p.setFont(font(19));
        p.drawText(QRectF(56, 8, 124, 44), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Plotwise"));
        p.end();
        ok &= save(img, QStringLiteral("logo.png"));
    }
    const char* stems[] = {"overView", "base", "adv", "tool"};
    for (int i = 0; i < 4; ++i) {
        for (int variant = 0; variant < 3; ++variant) {
            QImage img = newImage(180, 40);
            QPainter p(&img);
            begin(p);
            QColor iconCol(255, 255, 255, 150);
            // The plain item stays transparent with a dimmed icon; hover adds a faint white wash,
            // clicked a solid accent fill with a 4 px orange strip on the left.
            if (variant == 1) {
                p.fillRect(img.rect(), QColor(255, 255, 255, 28));
                iconCol = Qt::white;
            } else if (variant == 2) {
                p.fillRect(img.rect(), kAccent);
                p.fillRect(QRectF(0, 0, 4, 40), kOrange);
                iconCol = Qt::white;
            }
            menuIcon(p, i, QPointF(40, 20), iconCol);
            p.end();
            const QString suffix = variant == 0 ? QString() : variant == 1 ? QStringLiteral("_enter") : QStringLiteral("_clicked");
            ok &= save(img, QLatin1String(stems[i]) + suffix + QStringLiteral(".png"));
        }
    }
    return ok;
}

// Writes close and minimise buttons of 16 x 16, each plain and focused, and two 12 x 8 combo box
// arrows.
bool drawWindowButtons()
{
    bool ok = true;
    for (int focus = 0; focus < 2; ++focus) {
        QImage img = newImage(16, 16);
        QPainter p(&img);
        begin(p);
        // The focused close button puts the white cross on a red disc; the plain one is the cross
        // alone on a transparent ground.
        if (focus) {
            p.setPen(Qt::NoPen);
            p.setBrush(kFault);
            p.drawEllipse(QRectF(0, 0, 16, 16));
        }
        p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(4.5, 4.5), QPointF(11.5, 11.5));
        p.drawLine(QPointF(11.5, 4.5), QPointF(4.5, 11.5));
        p.end();
        ok &= save(img, focus ? QStringLiteral("close_focus.png") : QStringLiteral("close.png"));
    }
    for (int focus = 0; focus < 2; ++focus) {
        QImage img = newImage(16, 16);
        QPainter p(&img);
        begin(p);
        if (focus) {
            p.setPen(Qt::NoPen);
            p.setBrush(kOrange);
            p.drawEllipse(QRectF(0, 0, 16, 16));
        }
        p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(4, 8.5), QPointF(12, 8.5));
        p.end();
        ok &= save(img, focus ? QStringLiteral("min_focus.png") : QStringLiteral("min.png"));
    }
    for (int blue = 0; blue < 2; ++blue) {
        QImage img = newImage(12, 8);
        QPainter p(&img);
        begin(p);
        QPolygonF tri;
        // Downward triangle pointing at the bottom centre; white for dark grounds, accent blue for
        // light ones.
        tri << QPointF(1, 1.5) << QPointF(11, 1.5) << QPointF(6, 7);
        p.setPen(Qt::NoPen);
        p.setBrush(blue ? kAccent : QColor(Qt::white));
        p.drawPolygon(tri);
        p.end();
        ok &= save(img, blue ? QStringLiteral("combobox_arrow_blue.png") : QStringLiteral("combobox_arrow.png"));
    }
    return ok;
}

// Writes a 200 x 200 round connect button, plain and focused. The focused one uses a lighter blue,
// a stronger halo and an orange ring at radius 90, between the halo (98) and the disc (84).
bool drawConnect()
{
    bool ok = true;
    for (int focus = 0; focus < 2; ++focus) {
        QImage img = newImage(200, 200);
        QPainter p(&img);
        begin(p);
        const QPointF c(100, 100);
        const QColor main = focus ? kAccent.lighter(112) : kAccent;
        QColor halo = main;
        halo.setAlpha(focus ? 70 : 40);
        p.setPen(Qt::NoPen);
        p.setBrush(halo);
        p.drawEllipse(c, 98, 98);
        // The gradient centre sits up and to the left of the disc, so that side comes out lighter.
        QRadialGradient g(c - QPointF(20, 25), 110);
        g.setColorAt(0, main.lighter(120));
        g.setColorAt(1, main.darker(108));
        p.setBrush(g);
        p.drawEllipse(c, 84, 84);
        if (focus) {
            p.setPen(QPen(kOrange, 3));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(c, 90, 90);
        }
        // Two chain links: the link to the flight controller.
        p.save();
        p.translate(c);
        p.rotate(-45);
        p.setPen(QPen(Qt::white, 9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        // Two 52 x 30 rounded rectangles overlapping by 16 px; the corner radius of 15 is half
        // their height, so the ends are fully round. Together they span -44 to 44 and stay centred
        // on c after the 45 degree turn.
        p.drawRoundedRect(QRectF(-44, -15, 52, 30), 15, 15);
        p.drawRoundedRect(QRectF(-8, -15, 52, 30), 15, 15);
        p.restore();
        p.end();
        ok &= save(img, focus ? QStringLiteral("connect_focus.png") : QStringLiteral("connect.png"));
    }
    return ok;
}

bool drawIndicators()
{
    bool ok = true;
    // Radio indicators, 20 x 20.
    for (int v = 0; v < 3; ++v) {   // 0 unchecked, 1 hover, 2 checked
        QImage img = newImage(20, 20);
        QPainter p(&img);
        begin(p);
        p.setPen(QPen(v == 0 ? kGrey : kAccent, 1.6));
        // Hover fill has the same values as kEnterGround.
        p.setBrush(v == 1 ? QColor(222, 239, 251) : QColor(Qt::white));
        p.drawEllipse(QPointF(10, 10), 8.2, 8.2);
        if (v == 2) {
            p.setPen(Qt::NoPen);
            p.setBrush(kAccent);
            p.drawEllipse(QPointF(10, 10), 4.6, 4.6);
        }
        p.end();
        const char* names[] = {"radio_unchecked.png", "radio_hover.png", "radio_checked.png"};
        ok &= save(img, QLatin1String(names[v]));
    }
    // State icons, 15 x 15 (they fit the 15 x 15 and the 20 x 20 labels).
    for (int good = 0; good < 2; ++good) {
        QImage img = newImage(15, 15);
        QPainter p(&img);
        begin(p);
        p.setPen(Qt::NoPen);
        p.setBrush(good ? kOk : kFault);
        // The disc is inset by half a pixel so its antialiased edge stays inside the 15 x 15
        // image.
        p.drawEllipse(QRectF(0.5, 0.5, 14, 14));
        p.setPen(QPen(Qt::white, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        if (good) {
            checkMark(p, QRectF(4, 4.5, 7, 6), Qt::white, 1.8);
        } else {
            p.drawLine(QPointF(4.8, 4.8), QPointF(10.2, 10.2));
            p.drawLine(QPointF(10.2, 4.8), QPointF(4.8, 10.2));
        }
        p.end();
        ok &= save(img, good ? QStringLiteral("is_ok.png") : QStringLiteral("not_ok.png"));
    }
    // Selection marker: red diamond, 20 x 20.
    {
        QImage img = newImage(20, 20);
        QPainter p(&img);
        begin(p);
        QPolygonF d;
        d << QPointF(10, 2) << QPointF(18, 10) << QPointF(10, 18) << QPointF(2, 10);
        p.setPen(QPen(kFault.darker(120), 1));
        p.setBrush(kFault);
        p.drawPolygon(d);
        p.end();
        ok &= save(img, QStringLiteral("handle.png"));
    }
    // Gain slider groove, 480 x 19: red to cyan with a mark at each of the
    // five positions.
    {
        QImage img = newImage(480, 19);
        QPainter p(&img);
        begin(p);
        QLinearGradient g(0, 0, 480, 0);
        g.setColorAt(0, QColor(230, 40, 40));
        g.setColorAt(0.5, QColor(240, 220, 60));
        g.setColorAt(1, QColor(0, 210, 230));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        // The groove is 9 px high, centred in the 19 px image, with a radius of half its height so
        // both ends are fully round.
        p.drawRoundedRect(QRectF(0, 5, 480, 9), 4.5, 4.5);
        for (int i = 0; i < 5; ++i) {
            // Marks at x = 4, 122, 240, 358 and 476: the five are spread over 472 px, 4 px in from
            // each end, so the 2 px lines are not clipped.
            const qreal x = 4 + i * (472.0 / 4.0);
            p.setPen(QPen(QColor(70, 70, 70), 2));
            p.drawLine(QPointF(x, 1), QPointF(x, 18));
        }
        p.end();
        ok &= save(img, QStringLiteral("slider_gain.png"));
    }
    return ok;
}

// ---------------------------------------------------------------------------
// Program icon

QImage iconImage(int size)
{
    QImage img = newImage(size, size);
    QPainter p(&img);
    begin(p);
    const qreal s = size;
    const QPointF c(s / 2, s / 2);
    p.setPen(Qt::NoPen);
    p.setBrush(kAccent);
    p.drawRoundedRect(QRectF(0, 0, s, s), s * 0.2, s * 0.2);
    p.setPen(QPen(Qt::white, s * 0.09, Qt::SolidLine, Qt::RoundCap));
    for (double a : {45.0, -45.0, 135.0, -135.0})
        p.drawLine(c, polar(c, a, s * 0.30));
    p.setPen(QPen(Qt::white, qMax(1.0, s * 0.05)));
    p.setBrush(Qt::NoBrush);
    for (double a : {45.0, -45.0, 135.0, -135.0})
        p.drawEllipse(polar(c, a, s * 0.30), s * 0.13, s * 0.13);
    p.setPen(Qt::NoPen);
    p.setBrush(kOrange);
    p.drawEllipse(c, s * 0.09, s * 0.09);
    p.end();
    return img;
}

// Writes an ICO file holding one PNG-compressed image (valid since Windows
// Vista and read by Qt's ico plugin).
bool writePngIco(const QImage& img, const QString& path)
{
    // Encodes the image to PNG in memory first; the PNG size is needed for the directory entry.
    QByteArray png;
    QBuffer buf(&png);
    buf.open(QIODevice::WriteOnly);
    if (!img.save(&buf, "png"))
        return false;
    QByteArray ico;
    // Writes low byte first, as the ICO format stores its fields.
    auto le16 = [&](int v) { ico.append(char(v & 0xff)); ico.append(char((v >> 8) & 0xff)); };
    auto le32 = [&](quint32 v) { le16(int(v & 0xffff)); le16(int(v >> 16)); };
    le16(0);   // reserved
    le16(1);   // type: icon
    le16(1);   // one image
    // In an ICO directory entry a size byte of 0 stands for 256, so 256 and above are written as
    // 0.
    ico.append(char(img.width() >= 256 ? 0 : img.width()));
    ico.append(char(img.height() >= 256 ? 0 : img.height()));
    ico.append(char(0));   // no palette
    ico.append(char(0));   // reserved
    le16(1);               // colour planes
    le16(32);              // bits per pixel
    le32(quint32(png.size()));
    // 6-byte file header plus one 16-byte directory entry, so the PNG starts at byte 22.
    le32(6 + 16);          // offset of the image data
    ico.append(png);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    // A short write counts as a failure.
    return f.write(ico) == ico.size();
}

// Writes title.ico in the output folder itself, not in images/. Qt's own ico writer is used when
// that plugin is present; otherwise, or when it fails, the file is built by writePngIco.
bool drawIcon()
{
    const QString path = g_outDir + QStringLiteral("/title.ico");
    const QImage img = iconImage(32).convertToFormat(QImage::Format_ARGB32);
    bool ok = false;
    if (QImageWriter::supportedImageFormats().contains("ico")) {
        QImageWriter w(path, "ico");
        ok = w.write(img);
    }
    if (!ok)
        ok = writePngIco(img, path);
    if (!ok) {
        std::fprintf(stderr, "genimages: cannot write %s\n", qPrintable(path));
        return false;
    }
    // Recorded only on success, with a path relative to the output folder like the PNG entries.
    g_written << QStringLiteral("title.ico");
    return true;
}

// Must run after all drawing, since it lists g_written as it stands. Paths are relative to the
// output folder where the .qrc lies, and with prefix "/" the files become reachable as
// ":/images/<name>" and ":/title.ico".
bool writeQrc()
{
    QFile f(g_outDir + QStringLiteral("/images.qrc"));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return false;
    QTextStream out(&f);
    out << "<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"/\">\n";
    // qAsConst stops the range loop from detaching the shared list.
    for (const QString& rel : qAsConst(g_written))
        out << "  <file>" << rel << "</file>\n";
    out << "</qresource>\n</RCC>\n";
    out.flush();
    // The stream is flushed first so write errors surface in the file's error state.
    return f.error() == QFile::NoError;
}

} // namespace

int main(int argc, char** argv)
{
    // QPainter text rendering needs a QGuiApplication even though no window is shown.
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    // Exactly one argument after the program name; wrong usage exits with 2, failures with 1.
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: genimages <output folder>\n");
        return 2;
    }
    // Made absolute so every path written after this is independent of the working directory.
    g_outDir = QDir(args.at(1)).absolutePath();
    // mkpath creates the output folder and images/ together and succeeds if they already exist.
    if (!QDir().mkpath(g_outDir + QStringLiteral("/images"))) {
        std::fprintf(stderr, "genimages: cannot create %s/images\n", qPrintable(g_outDir));
        return 1;
    }
    // Bitwise &= on bool always evaluates its right side, so every step runs even after an earlier
    // one failed.
    bool ok = true;
    ok &= drawFrames();
    ok &= drawMountArrows();
    {
        // The same axes drawing at two sizes.
        ok &= save(axesPicture(450, 300), QStringLiteral("install_pic.png"));
        ok &= save(axesPicture(300, 200), QStringLiteral("rtk_location.png"));
    }
    ok &= drawMenu();
    ok &= drawWindowButtons();
    ok &= drawConnect();
    ok &= drawIndicators();
    ok &= drawIcon();
    ok &= writeQrc();
    if (!ok)
        return 1;
    // The count includes title.ico as well as the PNG files.
    std::printf("genimages: %d files in %s\n", int(g_written.size()), qPrintable(g_outDir));
    return 0;
}
