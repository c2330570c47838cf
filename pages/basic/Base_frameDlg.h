#pragma once
// Frame page: nine picture buttons, one per airframe layout.

#include <QWidget>

namespace Ui { class Base_frameDlg; }
class PictureButtonGroup;

class Base_frameDlg : public QWidget {
    Q_OBJECT
public:
    explicit Base_frameDlg(QWidget* parent = nullptr);
    ~Base_frameDlg() override;

    // Parameter displays (called by the parameter router): FRAME stores,
    // SHAPE stores and then displayFrame shows the stored pair.
    void setFrameValue(int value);
    void setShapeValue(int value);
    void displayFrame();

    // Clears the selection: every button unselected with its normal picture.
    void resetButtons();

    // Index (FrameTypes order) of the selected button, or -1.
    int selectedFrame() const;

signals:
    void signal_selectFrame(QString frame);
    void signal_setFrame(int shape, int frame);

private:
    void choose(int index);

    Ui::Base_frameDlg* ui;
    PictureButtonGroup* m_buttons;
    int m_frameValue = 0;
    int m_shapeValue = 1;
};
