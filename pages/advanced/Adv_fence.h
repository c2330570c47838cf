#pragma once
// Advanced settings, tab 5: geofence.

#include <QPalette>
#include <QWidget>

namespace Ui {
class Adv_fence;
}

class Adv_fence : public QWidget {
    Q_OBJECT
public:
    explicit Adv_fence(QWidget* parent = nullptr);
    ~Adv_fence() override;

    void displayFenceType(int mask);
    void displayFenceAlt(float metres);
    void displayFenceRadius(float metres);
    void displayFenceAction(int code);

    Ui::Adv_fence* ui;

signals:
    void signal_setFenceType(int mask);
    void signal_setFenceAlt(float metres);
    void signal_setFenceRadius(float metres);
    void signal_setFenceAction(int code);

private:
    QPalette m_normalPalette;
};
