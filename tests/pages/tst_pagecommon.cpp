// The shared page mechanisms: validated numeric entry, radio-code group,
// picture-button group, tab row and code-to-text tables.

#include "ChannelFunctionRow.h"
#include "CodeComboBox.h"
#include "CodeTextTable.h"
#include "NumericEntry.h"
#include "PageStyle.h"
#include "PictureButtonGroup.h"
#include "RadioCodeGroup.h"
#include "TabRow.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QSlider>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QtTest>
#include <cmath>

using Parse = NumericEntry::Parse;
using Range = NumericEntry::Range;
Q_DECLARE_METATYPE(NumericEntry::Parse)

namespace {
QColor textColor(const QWidget* w) { return w->palette().color(QPalette::Active, QPalette::Text); }
QColor windowTextColor(const QWidget* w)
{
    return w->palette().color(QPalette::Active, QPalette::WindowText);
}

// A window with one edit and a neighbour to take the focus.
struct EditWindow {
    QWidget window;
    QLineEdit* edit;
    QLineEdit* other;
    EditWindow()
    {
        auto* layout = new QVBoxLayout(&window);
        edit = new QLineEdit;
        other = new QLineEdit;
        layout->addWidget(edit);
        layout->addWidget(other);
        window.show();
        window.activateWindow();
        QApplication::setActiveWindow(&window);
    }
};
} // namespace

class TestPageCommon : public QObject {
    Q_OBJECT
private slots:
    void entryParse_data();
    void entryParse();
    void entryRefusalShowsControllersValue();
    void entryDisplayedZeroHasNoSign_data();
    void entryDisplayedZeroHasNoSign();
    void entryReturnThenFocusOutSendsOnce();
    void entryReturnResendsUnchangedText();
    void entryUnchangedDisplayedTextSendsNothing();
    void entryEmptyNeverDisplayedIsRed();
    void radioCodeGroup();
    void codeComboBox();
    void choiceRefusalMark();
    void pictureButtonGroup();
    void tabRow();
    void codeTextTable();
    void styleSheetsParse();
};

void TestPageCommon::entryParse_data()
{
    QTest::addColumn<Parse>("parse");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<bool>("lowOpen");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<double>("value");

    const Parse F = Parse::Float, I = Parse::Integer, T = Parse::TruncatedFloat, W = Parse::WholeNumber;
    // Float, closed range.
    QTest::newRow("closed low end") << F << -200.0 << 200.0 << false << "-200" << true << -200.0;
    QTest::newRow("closed high end") << F << -200.0 << 200.0 << false << "200" << true << 200.0;
    QTest::newRow("above high") << F << -200.0 << 200.0 << false << "200.5" << false << 0.0;
    QTest::newRow("below low") << F << -200.0 << 200.0 << false << "-200.1" << false << 0.0;
    QTest::newRow("zero") << F << -200.0 << 200.0 << false << "0" << true << 0.0;
    QTest::newRow("empty") << F << -200.0 << 200.0 << false << "" << false << 0.0;
    QTest::newRow("letters") << F << -200.0 << 200.0 << false << "abc" << false << 0.0;
    QTest::newRow("nan") << F << -200.0 << 200.0 << false << "nan" << false << 0.0;
    QTest::newRow("inf") << F << -1e30 << 1e30 << false << "inf" << false << 0.0;
    QTest::newRow("-inf") << F << -1e30 << 1e30 << false << "-inf" << false << 0.0;
    QTest::newRow("exponent") << F << -200.0 << 200.0 << false << "1e2" << true << 100.0;
    QTest::newRow("float overflow") << F << -1e30 << 1e30 << false << "1e40" << false << 0.0;
    // Float, open lower end.
    QTest::newRow("open low refuses 0") << F << 0.0 << 10.0 << true << "0" << false << 0.0;
    QTest::newRow("open low takes 0.01") << F << 0.0 << 10.0 << true << "0.01" << true << double(0.01f);
    QTest::newRow("open low closed high") << F << 0.0 << 10.0 << true << "10" << true << 10.0;
    QTest::newRow("just above high") << F << 0.0 << 10.0 << true << "10.01" << false << 0.0;
    // Integer: anything that is not a decimal integer counts as 0.
    QTest::newRow("int in range") << I << 1.0 << 10.0 << false << "10" << true << 10.0;
    QTest::newRow("int decimal point") << I << 1.0 << 10.0 << false << "2.5" << false << 0.0;
    QTest::newRow("int exponent") << I << 1.0 << 200.0 << false << "1e2" << false << 0.0;
    QTest::newRow("int overflow") << I << -1e12 << 1e12 << false << "99999999999" << false << 0.0;
    QTest::newRow("int letters count as 0") << I << 0.0 << 10.0 << false << "abc" << true << 0.0;
    // Whole number: anything that is not a decimal integer is refused.
    QTest::newRow("whole 300") << W << 0.0 << 300.0 << false << "300" << true << 300.0;
    QTest::newRow("whole 301") << W << 0.0 << 300.0 << false << "301" << false << 0.0;
    QTest::newRow("whole -1") << W << 0.0 << 300.0 << false << "-1" << false << 0.0;
    QTest::newRow("whole empty") << W << 0.0 << 300.0 << false << "" << false << 0.0;
    QTest::newRow("whole letters") << W << 0.0 << 300.0 << false << "abc" << false << 0.0;
    QTest::newRow("whole decimal point") << W << 0.0 << 300.0 << false << "12.5" << false << 0.0;
    QTest::newRow("whole nan") << W << 0.0 << 300.0 << false << "nan" << false << 0.0;
    QTest::newRow("whole overflow") << W << -1e12 << 1e12 << false << "99999999999" << false << 0.0;
    // Truncated float.
    QTest::newRow("trunc 150.7") << T << 1.0 << 200.0 << false << "150.7" << true << 150.0;
    QTest::newRow("trunc 0.9") << T << 1.0 << 200.0 << false << "0.9" << false << 0.0;
    QTest::newRow("trunc 200.9") << T << 1.0 << 200.0 << false << "200.9" << true << 200.0;
    QTest::newRow("trunc 1e2") << T << 1.0 << 200.0 << false << "1e2" << true << 100.0;
    // 200.999999 reads as the float 201.0, which is out of range.
    QTest::newRow("trunc reads 32-bit float") << T << 1.0 << 200.0 << false << "200.999999" << false << 0.0;
    QTest::newRow("trunc negative") << T << -10.0 << 10.0 << false << "-3.9" << true << -3.0;
    QTest::newRow("trunc beyond int") << T << -1e12 << 1e12 << false << "3e10" << false << 0.0;
    QTest::newRow("trunc nan") << T << -1.0 << 1.0 << false << "nan" << true << 0.0;
}

void TestPageCommon::entryParse()
{
    QFETCH(Parse, parse);
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(bool, lowOpen);
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QFETCH(double, value);
    QLineEdit edit;
    NumericEntry entry(&edit, parse, Range{low, high, lowOpen, false});
    edit.setText(text);
    const auto v = entry.take();
    QCOMPARE(v.has_value(), accepted);
    if (accepted)
        QCOMPARE(*v, value);
    QCOMPARE(textColor(&edit), accepted ? QApplication::palette().color(QPalette::Active, QPalette::Text)
                                        : PageStyle::errorColor());
}

void TestPageCommon::entryRefusalShowsControllersValue()
{
    EditWindow w;
    NumericEntry entry(w.edit, Parse::Float, Range::closed(10, 30));
    QList<double> sent;
    QObject::connect(w.edit, &QLineEdit::editingFinished, [&] {
        if (const auto v = entry.take())
            sent.append(*v);
    });
    const auto type = [&](const QString& text) {
        w.edit->setFocus();
        QTRY_VERIFY(w.edit->hasFocus());
        w.edit->selectAll();
        if (text.isEmpty())
            QTest::keyClick(w.edit, Qt::Key_Delete);
        else
            QTest::keyClicks(w.edit, text);
        QTest::keyClick(w.edit, Qt::Key_Return);
        QVERIFY(!w.edit->hasFocus());
    };

    // Before the controller has reported a value the typed text stays, red.
    type("31");
    QCOMPARE(w.edit->text(), QString("31"));
    QCOMPARE(textColor(w.edit), PageStyle::errorColor());

    entry.displayNumber(25.0, 2);
    QCOMPARE(textColor(w.edit), PageStyle::valueColor());
    QVERIFY(!entry.isRefused());
    // An emptied edit, a value out of range, a text that is no number: each
    // sends nothing, turns red and shows the controller's value again.
    for (const QString& refused : {QString(), QString("31"), QString("abc")}) {
        type(refused);
        QCOMPARE(w.edit->text(), QString("25.00"));
        QCOMPARE(textColor(w.edit), PageStyle::errorColor());
        QVERIFY(entry.isRefused());
    }
    QVERIFY(sent.isEmpty());
    // Leaving the edit unchanged keeps the mark and sends nothing.
    w.edit->setFocus();
    QTRY_VERIFY(w.edit->hasFocus());
    w.other->setFocus();
    QTRY_VERIFY(w.other->hasFocus());
    QCOMPARE(textColor(w.edit), PageStyle::errorColor());
    QVERIFY(sent.isEmpty());

    // An accepted entry is sent and stays red: the controller does not hold
    // it yet. A later refusal goes back to what the controller last
    // reported, not to the accepted text.
    type("20");
    QCOMPARE(sent, QList<double>({20}));
    QCOMPARE(w.edit->text(), QString("20"));
    QCOMPARE(textColor(w.edit), PageStyle::errorColor());
    QVERIFY(entry.isRefused());
    type("9");
    QCOMPARE(w.edit->text(), QString("25.00"));
    // Only the next received value ends the mark.
    entry.displayNumber(20.0, 2);
    QCOMPARE(w.edit->text(), QString("20.00"));
    QCOMPARE(textColor(w.edit), PageStyle::valueColor());
    QVERIFY(!entry.isRefused());
    type("");
    QCOMPARE(w.edit->text(), QString("20.00"));
    QCOMPARE(sent.size(), 1);
}

void TestPageCommon::entryDisplayedZeroHasNoSign_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("shown");
    QTest::newRow("-0.02, 1 decimal") << -0.02 << 1 << "0.0";
    QTest::newRow("-0.004, 2 decimals") << -0.004 << 2 << "0.00";
    QTest::newRow("negative zero") << -0.0 << 2 << "0.00";
    QTest::newRow("-0.4, no decimals") << -0.4 << 0 << "0";
    QTest::newRow("-0.006 keeps its sign") << -0.006 << 2 << "-0.01";
    QTest::newRow("-12.5") << -12.5 << 1 << "-12.5";
    QTest::newRow("-10.0") << -10.0 << 1 << "-10.0";
}

void TestPageCommon::entryDisplayedZeroHasNoSign()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QString, shown);
    QLineEdit edit;
    NumericEntry entry(&edit, Parse::Float, Range::closed(-200, 200));
    entry.displayNumber(value, decimals);
    QCOMPARE(edit.text(), shown);
}

void TestPageCommon::entryReturnThenFocusOutSendsOnce()
{
    EditWindow w;
    NumericEntry entry(w.edit, Parse::Float, Range::closed(0, 100));
    int sends = 0;
    QObject::connect(w.edit, &QLineEdit::editingFinished, [&] {
        if (entry.take())
            ++sends;
    });
    w.edit->setFocus();
    QTRY_VERIFY(w.edit->hasFocus());
    QTest::keyClicks(w.edit, "42");
    QTest::keyClick(w.edit, Qt::Key_Return);
    QVERIFY(!w.edit->hasFocus()); // the entry gives up the focus
    // Coming back and leaving without a change sends nothing more.
    w.edit->setFocus();
    QTRY_VERIFY(w.edit->hasFocus());
    w.other->setFocus();
    QTRY_VERIFY(w.other->hasFocus());
    QCOMPARE(sends, 1);
    // Return on the unchanged text sends it again, once.
    w.edit->setFocus();
    QTRY_VERIFY(w.edit->hasFocus());
    QTest::keyClick(w.edit, Qt::Key_Return);
    QCOMPARE(sends, 2);
    QVERIFY(!w.edit->hasFocus());
    // Return on a shown value sends it too; a shown value out of range does not.
    entry.displayNumber(55.0, 2);
    w.edit->setFocus();
    QTRY_VERIFY(w.edit->hasFocus());
    QTest::keyClick(w.edit, Qt::Key_Return);
    QCOMPARE(sends, 3);
    entry.displayNumber(155.0, 2);
    w.edit->setFocus();
    QTRY_VERIFY(w.edit->hasFocus());
    QTest::keyClick(w.edit, Qt::Key_Return);
    QCOMPARE(sends, 3);
}

void TestPageCommon::entryReturnResendsUnchangedText()
{
    // Re-entering a value is how a write the link may have lost is sent
    // again: every Return on a valid text sends it once, also when it equals
    // the shown or the last accepted value.
    EditWindow w;
    NumericEntry entry(w.edit, Parse::Integer, Range::closed(1, 10));
    QList<double> sent;
    QObject::connect(w.edit, &QLineEdit::editingFinished, [&] {
        if (const auto v = entry.take())
            sent.append(*v);
    });
    const auto pressReturn = [&] {
        w.edit->setFocus();
        QTRY_VERIFY(w.edit->hasFocus());
        QTest::keyClick(w.edit, Qt::Key_Return);
        QVERIFY(!w.edit->hasFocus());
    };
    entry.displayInteger(5);
    pressReturn(); // the shown value
    QCOMPARE(sent, QList<double>({5}));
    pressReturn(); // the value just accepted
    QCOMPARE(sent, QList<double>({5, 5}));
    // Leaving without a change still sends nothing.
    w.edit->setFocus();
    QTRY_VERIFY(w.edit->hasFocus());
    w.other->setFocus();
    QTRY_VERIFY(w.other->hasFocus());
    QCOMPARE(sent.size(), 2);
    // An unchanged text outside the range is not sent by Return either.
    entry.displayInteger(15);
    pressReturn();
    QCOMPARE(sent.size(), 2);
    QCOMPARE(textColor(w.edit), PageStyle::errorColor());
}

void TestPageCommon::entryUnchangedDisplayedTextSendsNothing()
{
    // THR_DZ 55 is shown as "5"; a click in and out must not write 50 back.
    EditWindow w;
    NumericEntry entry(w.edit, Parse::Integer, Range::closed(1, 10));
    QSignalSpy finished(w.edit, &QLineEdit::editingFinished);
    int sends = 0;
    QObject::connect(w.edit, &QLineEdit::editingFinished, [&] {
        if (entry.take())
            ++sends;
    });
    entry.displayInteger(55 / 10);
    w.edit->setFocus();
    QTRY_VERIFY(w.edit->hasFocus());
    w.other->setFocus();
    QTRY_VERIFY(w.other->hasFocus());
    QVERIFY(finished.count() >= 1);
    QCOMPARE(sends, 0);
    QCOMPARE(textColor(w.edit), PageStyle::valueColor());
    // A changed text is validated as usual.
    w.edit->setFocus();
    QTRY_VERIFY(w.edit->hasFocus());
    w.edit->selectAll();
    QTest::keyClicks(w.edit, "7");
    QTest::keyClick(w.edit, Qt::Key_Tab);
    QCOMPARE(sends, 1);
    // An unchanged text outside the range (THR_DZ 150 shown as "15") is still
    // checked: red, and nothing sent.
    entry.displayInteger(150 / 10);
    w.edit->setFocus();
    QTRY_VERIFY(w.edit->hasFocus());
    w.other->setFocus();
    QTRY_VERIFY(w.other->hasFocus());
    QCOMPARE(sends, 1);
    QCOMPARE(textColor(w.edit), PageStyle::errorColor());
}

void TestPageCommon::entryEmptyNeverDisplayedIsRed()
{
    QLineEdit edit;
    NumericEntry entry(&edit, Parse::Float, Range::closed(-200, 200));
    QVERIFY(!entry.take());
    QCOMPARE(textColor(&edit), PageStyle::errorColor());
}

void TestPageCommon::radioCodeGroup()
{
    QWidget box;
    auto* a = new QRadioButton("a", &box);
    auto* b = new QRadioButton("b", &box);
    auto* c = new QRadioButton("c", &box);
    RadioCodeGroup group;
    group.add(a, 1);
    group.add(b, 3);
    group.add(c, 4);
    QSignalSpy spy(&group, &RadioCodeGroup::codeClicked);

    QVERIFY(group.display(4));
    QVERIFY(c->isChecked());
    QCOMPARE(spy.count(), 0); // a display never sends
    QVERIFY(!group.display(2));
    QVERIFY(c->isChecked()); // unknown code changes nothing
    c->click();              // a click sends also on the checked button
    b->click();
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(0).at(0).toInt(), 4);
    QCOMPARE(spy.at(1).at(0).toInt(), 3);
    QCOMPARE(group.checkedCode(), 3);

    // A fallback button takes every code outside the table.
    RadioCodeGroup onOff;
    QWidget box2;
    auto* on = new QRadioButton("on", &box2);
    auto* off = new QRadioButton("off", &box2);
    onOff.add(on, 1);
    onOff.add(off, 0);
    onOff.setFallback(on);
    onOff.display(0);
    QVERIFY(off->isChecked());
    onOff.display(7);
    QVERIFY(on->isChecked());
}

void TestPageCommon::codeComboBox()
{
    QComboBox box;
    box.setStyleSheet(PageStyle::comboBox());
    CodeComboBox modes(&box);
    modes.addItem("ATT", 2);
    modes.addItem("manual", 5);
    modes.addItem("AB", 23);
    modes.addUnknownItem("unknown");
    QSignalSpy chosen(&modes, &CodeComboBox::chosen);
    QObject::connect(&box, QOverload<int>::of(&QComboBox::activated), &modes, &CodeComboBox::choose);
    box.show();

    // Received codes are shown and never sent back.
    QVERIFY(modes.display(23));
    QCOMPARE(box.currentIndex(), 2);
    QVERIFY(modes.display(0));
    QCOMPARE(box.currentIndex(), 3);
    QVERIFY(modes.display(5));
    QCOMPARE(chosen.count(), 0);

    // The user's choice sends its code, also the item already shown.
    QTest::keyClick(&box, Qt::Key_Up);
    QCOMPARE(box.currentIndex(), 0);
    emit box.activated(0);
    QCOMPARE(chosen.count(), 2);
    QCOMPARE(chosen.at(0).at(0).toInt(), 2);
    QCOMPARE(chosen.at(1).at(0).toInt(), 2);

    // The unknown item cannot be chosen: nothing sent, back to the
    // controller's value (not to the choice it has not answered yet), marked.
    box.setCurrentIndex(3);
    emit box.activated(3);
    QCOMPARE(chosen.count(), 2);
    QCOMPARE(box.currentIndex(), 1);
    QVERIFY(modes.isRefused());
    QCOMPARE(box.palette().color(QPalette::Text), PageStyle::errorColor());
    // The next received value ends the mark, and so does an accepted choice.
    modes.display(23);
    QVERIFY(!modes.isRefused());
    QVERIFY(box.palette().color(QPalette::Text) != PageStyle::errorColor());
    box.setCurrentIndex(3);
    emit box.activated(3);
    QCOMPARE(box.currentIndex(), 2);
    QVERIFY(modes.isRefused());
    box.setCurrentIndex(1);
    emit box.activated(1);
    QVERIFY(!modes.isRefused());
    QCOMPARE(chosen.takeLast().at(0).toInt(), 5);

    // A table without an unknown item: other codes change nothing.
    QComboBox typeBox;
    CodeComboBox types(&typeBox);
    types.addItem("PPM", 2);
    types.addItem("SBUS", 3);
    QVERIFY(types.display(3));
    QVERIFY(!types.display(7));
    QCOMPARE(typeBox.currentIndex(), 1);

    // Before anything is received the unknown item goes back to the item shown.
    QComboBox fresh;
    CodeComboBox freshModes(&fresh);
    freshModes.addItem("ATT", 2);
    freshModes.addUnknownItem("unknown");
    QSignalSpy freshChosen(&freshModes, &CodeComboBox::chosen);
    fresh.setCurrentIndex(1);
    freshModes.choose(1);
    QCOMPARE(fresh.currentIndex(), 0);
    QCOMPARE(freshChosen.count(), 0);
}

void TestPageCommon::choiceRefusalMark()
{
    // A channel choice the link refused: the box goes back to the function's
    // channel, red, until the next received channel or the user's next choice.
    QWidget page;
    auto* combo = new QComboBox(&page);
    auto* bar = new QSlider(Qt::Horizontal, &page);
    auto* value = new QLabel(&page);
    ChannelFunctionRow row(31, combo, bar, value);
    QSignalSpy requested(&row, &ChannelFunctionRow::requested);
    page.show();
    row.displayChannel(4);
    combo->setCurrentIndex(2);
    row.choose(2);
    QCOMPARE(requested.count(), 1);
    row.refuse(4);
    QCOMPARE(combo->currentIndex(), 4);
    QVERIFY(row.isRefused());
    QCOMPARE(combo->palette().color(QPalette::Text), PageStyle::errorColor());
    row.displayChannel(4);
    QVERIFY(!row.isRefused());
    row.refuse(0);
    QCOMPARE(combo->currentIndex(), 0);
    row.choose(3);
    QVERIFY(!row.isRefused());
    QCOMPARE(requested.count(), 2);

    // Radio buttons of the blue family carry the same mark.
    QRadioButton radio("r");
    radio.setStyleSheet(PageStyle::blueRadio());
    radio.show();
    const QColor normal = radio.palette().color(QPalette::WindowText);
    PageStyle::setRefused(&radio, true);
    QCOMPARE(radio.palette().color(QPalette::WindowText), PageStyle::errorColor());
    PageStyle::setRefused(&radio, false);
    QCOMPARE(radio.palette().color(QPalette::WindowText), normal);
}

void TestPageCommon::pictureButtonGroup()
{
    QWidget parent;
    auto* up = new QPushButton("x", &parent);
    auto* down = new QPushButton(&parent);
    PictureButtonGroup group;
    group.add(up, "imu_up");
    group.add(down, "imu_down");
    QSignalSpy spy(&group, &PictureButtonGroup::pressed);
    QVERIFY(up->text().isEmpty());
    QCOMPARE(up->styleSheet(), QString("QPushButton{border-image: url(:/images/imu_up.png);}"));

    QEvent enter(QEvent::Enter), leave(QEvent::Leave);
    QApplication::sendEvent(up, &enter);
    QCOMPARE(up->styleSheet(), QString("QPushButton{border-image: url(:/images/imu_up_enter.png);}"));
    QApplication::sendEvent(up, &leave);
    QCOMPARE(up->styleSheet(), QString("QPushButton{border-image: url(:/images/imu_up.png);}"));

    QTest::mousePress(down, Qt::LeftButton);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 1);
    QCOMPARE(down->styleSheet(), PictureButtonGroup::clickedSheet("imu_down"));
    // The selected button keeps its picture under the mouse.
    QApplication::sendEvent(down, &enter);
    QApplication::sendEvent(down, &leave);
    QCOMPARE(down->styleSheet(), PictureButtonGroup::clickedSheet("imu_down"));
    // A press on the selected button reports it again.
    QTest::mousePress(down, Qt::LeftButton);
    QCOMPARE(spy.count(), 2);

    // A display selects without reporting; out of range clears the group.
    group.select(0);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(up->styleSheet(), PictureButtonGroup::clickedSheet("imu_up"));
    QCOMPARE(down->styleSheet(), PictureButtonGroup::normalSheet("imu_down"));
    group.select(-1);
    QCOMPARE(group.selected(), -1);
    QCOMPARE(up->styleSheet(), PictureButtonGroup::normalSheet("imu_up"));
}

void TestPageCommon::tabRow()
{
    QWidget w;
    auto* stack = new QStackedWidget(&w);
    stack->addWidget(new QWidget);
    stack->addWidget(new QWidget);
    auto* l0 = new QLabel("a", &w);
    auto* l1 = new QLabel("b", &w);
    auto* u0 = new QFrame(&w);
    auto* u1 = new QFrame(&w);
    TabRow tabs(stack);
    tabs.add(l0, u0, 0);
    tabs.add(l1, u1, 1);
    tabs.select(0);
    QCOMPARE(windowTextColor(l0), PageStyle::accentColor());
    QCOMPARE(u0->styleSheet(), QString("background-color:rgb(55, 146, 200);"));
    QCOMPARE(windowTextColor(l1), PageStyle::captionColor());
    QCOMPARE(u1->styleSheet(), QString("background-color:rgb(122,122,122)"));

    QEvent enter(QEvent::Enter), leave(QEvent::Leave);
    QApplication::sendEvent(l1, &enter);
    QCOMPARE(windowTextColor(l1), QColor(0, 0, 255));
    QCOMPARE(u1->styleSheet(), QString("background-color:rgb(122,122,122)"));
    QApplication::sendEvent(l1, &leave);
    QCOMPARE(windowTextColor(l1), PageStyle::captionColor());
    // The selected tab ignores hover and press.
    QSignalSpy selections(&tabs, &TabRow::tabSelected);
    QApplication::sendEvent(l0, &enter);
    QCOMPARE(windowTextColor(l0), PageStyle::accentColor());
    QTest::mousePress(l0, Qt::LeftButton);
    QCOMPARE(selections.count(), 0);
    QCOMPARE(stack->currentIndex(), 0);
    QCOMPARE(windowTextColor(l0), PageStyle::accentColor());
    QCOMPARE(u0->styleSheet(), QString("background-color:rgb(55, 146, 200);"));

    QApplication::sendEvent(l1, &enter);
    QTest::mousePress(l1, Qt::LeftButton);
    QCOMPARE(stack->currentIndex(), 1);
    QCOMPARE(windowTextColor(l1), PageStyle::accentColor());
    QCOMPARE(windowTextColor(l0), PageStyle::captionColor());
    QCOMPARE(u0->styleSheet(), QString("background-color:rgb(122,122,122)"));
    tabs.select(1); // selecting the shown page again gives the same picture
    QCOMPARE(tabs.selected(), 1);
    QCOMPARE(stack->currentIndex(), 1);
}

void TestPageCommon::codeTextTable()
{
    const CodeTextTable table("Ctx", {{0, "off", StatusTone::Fault}, {1, "on", StatusTone::Normal}});
    QLabel label("start");
    const QColor before = windowTextColor(&label);
    QVERIFY(!table.applyTo(&label, 9));
    QCOMPARE(label.text(), QString("start"));
    QCOMPARE(windowTextColor(&label), before);
    QVERIFY(table.applyTo(&label, 0));
    QCOMPARE(label.text(), QString("off"));
    QCOMPARE(windowTextColor(&label), PageStyle::errorColor());
    QVERIFY(label.styleSheet().isEmpty()); // colour by palette, not style sheet
    QVERIFY(table.applyTo(&label, 1));
    QCOMPARE(windowTextColor(&label), PageStyle::valueColor());

    const CodeTextTable withOther(nullptr, {{2, "2D"}}, "No Fix");
    QCOMPARE(withOther.text(2), QString("2D"));
    QCOMPARE(withOther.text(77), QString("No Fix"));
}

namespace {
QStringList g_styleWarnings;
void collectStyleWarnings(QtMsgType, const QMessageLogContext&, const QString& msg)
{
    if (msg.contains("stylesheet", Qt::CaseInsensitive) || msg.contains("QCss"))
        g_styleWarnings << msg;
}
} // namespace

void TestPageCommon::styleSheetsParse()
{
    // Qt reports an unparsable sheet (such as rgb() with four values) once
    // per polish; every family must pass its parser.
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto add = [&](QWidget* w, const QString& sheet) {
        w->setStyleSheet(sheet);
        layout->addWidget(w);
    };
    add(new QLabel("v"), PageStyle::valueLabel());
    add(new QLabel("c"), PageStyle::captionLabel());
    add(new QLabel("n"), PageStyle::noteLabel());
    add(new QFrame, PageStyle::separator());
    add(new QSlider(Qt::Horizontal), PageStyle::slider());
    add(new QPushButton("g"), PageStyle::greyButton(20));
    add(new QPushButton("o"), PageStyle::outlineButton());
    add(new QRadioButton("b"), PageStyle::blueRadio());
    add(new QRadioButton("r"), PageStyle::redRadio());
    add(new QComboBox, PageStyle::comboBox());
    add(new QLineEdit, PageStyle::lineEdit());
    add(new QGroupBox, PageStyle::groupBox(10));
    add(new QGroupBox("t"), PageStyle::overviewGroupBox());
    add(new QPushButton, PageStyle::pictureButton(":/images/X4Plus.png"));
    add(new QFrame, PageStyle::tabLineIdle());
    add(new QFrame, PageStyle::tabLineSelected());
    add(new QLabel("a"), PageStyle::failsafeBadgeActive());
    add(new QLabel("i"), PageStyle::failsafeBadgeInactive());
    g_styleWarnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(collectStyleWarnings);
    window.show();
    window.grab();
    qInstallMessageHandler(previous);
    QVERIFY2(g_styleWarnings.isEmpty(), qPrintable(g_styleWarnings.join('\n')));
    // The check itself works: a four-value rgb() is refused.
    QLabel bad("x");
    bad.setStyleSheet("background: rgb(255, 0, 0 ,200);");
    qInstallMessageHandler(collectStyleWarnings);
    bad.show();
    bad.grab();
    qInstallMessageHandler(previous);
    QVERIFY(!g_styleWarnings.isEmpty());
}

QTEST_MAIN(TestPageCommon)
#include "tst_pagecommon.moc"
