/*
 * Supplies the pages' shared look: palette builders, fixed style-sheet strings for labels,
 * sliders, buttons, radio buttons, combo boxes, edits and group boxes, and the refused mark. The
 * mark is a dynamic "refused" property. The radio and combo sheets select it with [refused="true"]
 * to turn the text red, so setRefused() must repolish the widget after changing it. Each sheet is
 * built as a new string on every call; callers apply it with setStyleSheet() or apply().
 */
#include "PageStyle.h"

#include <QStyle>
#include <QVariant>
#include <QWidget>

namespace PageStyle {

// Starts from a default QPalette and sets one role in the Active, Inactive and Disabled groups, so
// the colour holds whether or not the window has focus and when the widget is disabled.
QPalette paletteWith(QPalette::ColorRole role, const QColor& color)
{
    QPalette palette;
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, role, color);
    return palette;
}

// The label sheets set only the text colour and leave font and size to the form.
QString valueLabel() { return QStringLiteral("color:rgb(0, 85, 255);"); }
QString captionLabel() { return QStringLiteral("color:rgb(122, 122, 122);"); }
QString titleLabel() { return QStringLiteral("color:rgb(55, 146, 200);"); }
QString noteLabel() { return QStringLiteral("color:rgb(254, 120, 0);"); }
QString separator() { return QStringLiteral("background-color:rgb(180, 180, 180);"); }

// A 3px groove with a 10px round handle; monitorSlider() differs only in a 2px groove and no
// sub-page margin.
QString slider()
{
    return QStringLiteral(
        "QSlider::groove:horizontal{border:none;height:3px;}"
        "QSlider::sub-page:horizontal{background:rgb(0, 170, 255);height:1px;margin:1px 0px;}"
        "QSlider::add-page:horizontal{background:rgb(192, 194, 200);height:3px;}"
        "QSlider::handle:horizontal{background:rgb(0, 170, 255);width:10px;"
        "margin:-5px 0px;border-radius:5px;}");
}

QString monitorSlider()
{
    return QStringLiteral(
        "QSlider::groove:horizontal{border:none;height:2px;}"
        "QSlider::sub-page:horizontal{background:rgb(0, 170, 255);height:1px;}"
        "QSlider::add-page:horizontal{background:rgb(192, 194, 200);height:3px;}"
        "QSlider::handle:horizontal{background:rgb(0, 170, 255);width:10px;"
        "margin:-5px 0px;border-radius:5px;}");
}

// The groove is drawn from a resource image 30px high instead of from coloured sub-page and
// add-page parts.
QString gainSlider()
{
    return QStringLiteral(
        "QSlider::groove:horizontal{border:none;height:30px;"
        "border-image:url(:/images/slider_gain.png);}"
        "QSlider::handle:horizontal{background:rgb(0, 170, 255);width:7px;"
        "margin:-5px 0px;border-radius:5px;}");
}

// The groove gradient runs from red at the left end to green at the right end.
QString signalSlider()
{
    return QStringLiteral(
        "QSlider::groove:horizontal{height:6px;background:qlineargradient(spread:pad, "
        "x1:0.00568182, y1:0.443, x2:0.948864, y2:0.455, stop:0.0284091 rgba(198, 13, 13, 255), "
        "stop:0.801136 rgba(28, 255, 21, 255));}"
        "QSlider::handle:horizontal{background:rgb(0, 170, 255);width:5px;"
        "margin-top:-5px;margin-bottom:-5px;border-radius:5px;}");
}

// The radius fills %1, so greyButton(5) gives border-radius:5px.
QString greyButton(int radius)
{
    return QStringLiteral(
               "QPushButton{color:rgb(255, 255, 255);background-color:rgba(122, 122, 122, 150);"
               "border-radius:%1px;}"
               "QPushButton:hover{background-color:rgba(255, 170, 0, 150);}"
               "QPushButton:pressed{background-color:rgba(255, 170, 0, 255);}")
        .arg(radius);
}

QString outlineButton()
{
    return QStringLiteral(
        "QPushButton{color:rgb(0, 85, 255);border:1px solid rgb(122, 122, 122);"
        "border-radius:5px;background:transparent;}"
        "QPushButton:hover{color:rgb(0, 170, 0);}"
        "QPushButton:pressed{background-color:rgba(0, 170, 255, 30);}");
}

QString greenOutlineButton()
{
    return QStringLiteral(
        "QPushButton{color:rgb(0, 170, 0);border:1px solid rgb(122, 122, 122);"
        "border-radius:5px;background:transparent;}"
        "QPushButton:hover{color:rgb(0, 85, 255);}"
        "QPushButton:pressed{background-color:rgba(0, 170, 255, 30);}");
}

// Only the top border is drawn, in the colour's #rrggbb name, so a widget one pixel high shows as
// a plain line.
QString legendLine(const QColor& color)
{
    return QStringLiteral("background:transparent;border:none;border-top:1px solid %1;").arg(color.name());
}

// The attribute selector is more specific than the plain QRadioButton rule, so a refused button
// turns red whatever textColor is.
static QString radio(const char* textColor)
{
    return QStringLiteral(
               "QRadioButton{spacing:10px;color:%1;}"
               "QRadioButton::indicator{width:20px;height:20px;}"
               "QRadioButton::indicator:unchecked{image:url(:/images/radio_unchecked.png);}"
               "QRadioButton::indicator:unchecked:hover{image:url(:/images/radio_hover.png);}"
               "QRadioButton::indicator:checked{image:url(:/images/radio_checked.png);}"
               "QRadioButton[refused=\"true\"]{color:rgb(255, 0, 0);}")
        .arg(QLatin1String(textColor));
}

QString blueRadio() { return radio("rgb(55, 146, 200)"); }
QString redRadio() { return radio("rgb(255, 0, 0)"); }
QString noteRadio() { return radio("rgb(254, 120, 0)"); }

QString comboBox()
{
    return QStringLiteral(
        "QComboBox{min-height:25px;max-height:25px;border-radius:4px;"
        "background-color:rgba(188, 200, 191, 50);font:11pt \"宋体\";color:rgb(55, 146, 200);"
        "padding-left:4px;}"
        "QComboBox::drop-down{width:20px;border:none;background:transparent;}"
        "QComboBox::down-arrow{image:url(:/images/combobox_arrow_blue.png);}"
        "QComboBox[refused=\"true\"]{color:rgb(255, 0, 0);}");
}

QString lineEdit()
{
    return QStringLiteral(
        "QLineEdit{border:1px solid rgb(122, 122, 122);border-radius:4px;background:transparent;}"
        "QLineEdit:focus{border:1px solid rgb(85, 255, 0);color:rgb(85, 0, 0);}");
}

// pointSize fills %1, so groupBox(12) asks for a 12pt title font.
QString groupBox(int pointSize)
{
    return QStringLiteral("QGroupBox{color:rgb(55, 146, 200);font:75 %1pt \"微软雅黑\";border:none;}")
        .arg(pointSize);
}

QString overviewGroupBox()
{
    return QStringLiteral("QGroupBox { color:rgb(55, 146, 200);font: 75 12pt \"微软雅黑\";}\n\n");
}

QString pictureButton(const QString& image)
{
    return QStringLiteral("QPushButton{border-image: url(%1);}").arg(image);
}

QString tabLineSelected() { return QStringLiteral("background-color:rgb(55, 146, 200);"); }
QString tabLineIdle() { return QStringLiteral("background-color:rgb(122,122,122)"); }

// Both badges use the same red background, at alpha 200 when active and a faint 50 when inactive.
QString failsafeBadgeActive()
{
    return QStringLiteral("color:rgb(255, 255, 255); background: rgba(255, 0, 0, 200);");
}

QString failsafeBadgeInactive()
{
    return QStringLiteral("color:rgb(122, 122, 122);background: rgba(255, 0, 0, 50);");
}

namespace {
// One property name shared by setRefused(), isRefused() and the [refused="true"] selectors in the
// radio and combo sheets.
const char* const kRefusedProperty = "refused";
}

void setRefused(QWidget* widget, bool refused)
{
    // Skipping an unchanged state avoids a repolish each time a value is received.
    if (isRefused(widget) == refused)
        return;
    widget->setProperty(kRefusedProperty, refused);
    // A property selector is matched when the sheet is polished.
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    // The repaint shows the rules just matched.
    widget->update();
}

// A widget that never had the property reads as not refused, because an invalid QVariant converts
// to false.
bool isRefused(const QWidget* widget) { return widget->property(kRefusedProperty).toBool(); }

void apply(const QString& sheet, std::initializer_list<QWidget*> widgets)
{
    for (QWidget* w : widgets)
        w->setStyleSheet(sheet);
}

// Sets accentColor() on the three text roles in every group while keeping all other colours of the
// widget's own palette. paletteWith(), by contrast, starts from a default palette.
void applyGroupBoxPalette(QWidget* groupBox)
{
    QPalette palette = groupBox->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            palette.setColor(group, role, accentColor());
    groupBox->setPalette(palette);
}

} // namespace PageStyle
