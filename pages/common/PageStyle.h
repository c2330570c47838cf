#pragma once
// The one home of the pages' look: colours, palettes and the style-sheet
// families shared by the basic and advanced pages.

#include <QColor>
#include <QPalette>
#include <QString>
#include <initializer_list>

class QWidget;

namespace PageStyle {

// Colours.
inline QColor valueColor() { return QColor(0, 85, 255); }
inline QColor errorColor() { return QColor(255, 0, 0); }
inline QColor accentColor() { return QColor(55, 146, 200); }
inline QColor captionColor() { return QColor(122, 122, 122); }
inline QColor noteColor() { return QColor(254, 120, 0); }
inline QColor hoverTabColor() { return QColor(0, 0, 255); }

// A default palette with one role set to the colour in every colour group.
QPalette paletteWith(QPalette::ColorRole role, const QColor& color);
// Text palettes of the numeric edits.
inline QPalette valueTextPalette() { return paletteWith(QPalette::Text, valueColor()); }
inline QPalette errorTextPalette() { return paletteWith(QPalette::Text, errorColor()); }
// WindowText palettes of the status words.
inline QPalette normalStatusPalette() { return paletteWith(QPalette::WindowText, valueColor()); }
inline QPalette faultStatusPalette() { return paletteWith(QPalette::WindowText, errorColor()); }

// Style-sheet families.
QString valueLabel();      // "color:rgb(0, 85, 255);"
QString captionLabel();    // "color:rgb(122, 122, 122);"
QString titleLabel();      // "color:rgb(55, 146, 200);"
QString noteLabel();       // "color:rgb(254, 120, 0);"
QString separator();       // "background-color:rgb(180, 180, 180);"
QString slider();
QString monitorSlider();      // the channel monitor's thinner bars
QString gainSlider();         // the five-position bar over ":/images/slider_gain.png"
QString signalSlider();       // red-to-green signal-strength bar
QString greyButton(int radius = 5);
QString outlineButton();
QString greenOutlineButton(); // green text, blue under the mouse
// A legend line: a background with a 1 px top border of the colour.
QString legendLine(const QColor& color);
QString blueRadio();
QString redRadio();
QString noteRadio(); // orange text
QString comboBox();
QString lineEdit();
QString groupBox(int pointSize = 11);
QString overviewGroupBox();
QString pictureButton(const QString& image); // "QPushButton{border-image: url(X);}"
QString tabLineSelected(); // "background-color:rgb(55, 146, 200);"
QString tabLineIdle();     // "background-color:rgb(122,122,122)"
// Radio-loss badges: bright while the radio link is lost, dim otherwise.
QString failsafeBadgeActive();
QString failsafeBadgeInactive();

// The refusal mark of a choice the page did not take (a combo box item, a
// radio button): the widget's text turns red until the mark is cleared. The
// combo-box and radio families carry the rule; the widget keeps its sheet.
void setRefused(QWidget* widget, bool refused);
bool isRefused(const QWidget* widget);

// Sets one style sheet on every widget.
void apply(const QString& sheet, std::initializer_list<QWidget*> widgets);
// The group-box palette: WindowText, Text and ButtonText in the accent colour.
void applyGroupBoxPalette(QWidget* groupBox);

} // namespace PageStyle
