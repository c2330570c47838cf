/*
 * Frame page that keeps its picture buttons in the order of the frame table, so a button index is
 * also a table index. A press goes through choose, which announces the frame's name and then its
 * shape and frame codes. A value from the controller goes through the two setters and then
 * displayFrame, which selects the matching button.
 */
#include "Base_frameDlg.h"
#include "ui_base_framedlg.h"

#include "FrameTypes.h"
#include "PictureButtonGroup.h"

Base_frameDlg::Base_frameDlg(QWidget* parent)
    : QWidget(parent), ui(new Ui::Base_frameDlg), m_buttons(new PictureButtonGroup(this))
{
    ui->setupUi(this);
    // One button per frame type, in the order of the frame table.
    QPushButton* const buttons[FrameTypes::kCount] = {
        ui->pushButton_4x,     ui->pushButton_4plus, ui->pushButton_6x,
        ui->pushButton_6plus,  ui->pushButton_y6plus, ui->pushButton_y3plus,
        ui->pushButton_x8,     ui->pushButton_8plus, ui->pushButton_x48,
    };
    for (int i = 0; i < FrameTypes::kCount; ++i)
        m_buttons->add(buttons[i], QString::fromLatin1(FrameTypes::at(i).stem));
    connect(m_buttons, &PictureButtonGroup::pressed, this, &Base_frameDlg::choose);
    resetButtons();
}

Base_frameDlg::~Base_frameDlg() { delete ui; }

void Base_frameDlg::setFrameValue(int value) { m_frameValue = value; }

void Base_frameDlg::setShapeValue(int value) { m_shapeValue = value; }

void Base_frameDlg::displayFrame()
{
    const int index = FrameTypes::indexOf(m_shapeValue, m_frameValue);
    m_buttons->select(index); // an unlisted pair leaves every button unselected
    if (index >= 0)
        emit signal_selectFrame(QString::fromLatin1(FrameTypes::at(index).name));
}

void Base_frameDlg::resetButtons() { m_buttons->reset(); }

int Base_frameDlg::selectedFrame() const { return m_buttons->selected(); }

void Base_frameDlg::choose(int index)
{
    const FrameType& f = FrameTypes::at(index);
    emit signal_selectFrame(QString::fromLatin1(f.name));
    // A press both announces the name and asks for the write, while displayFrame, driven by
    // controller values, only announces the name.
    emit signal_setFrame(f.shape, f.frame);
}
