/*
 * Declares the liquid page: three display calls take controller values in, and two signals send
 * out the codes picked on its radio groups.
 */
#pragma once
// Advanced settings, tab 3: liquid-level sensor and empty-tank action.

#include <QWidget>

namespace Ui {
class Adv_liquid;
}
class RadioCodeGroup;

class Adv_liquid : public QWidget {
    Q_OBJECT
public:
    explicit Adv_liquid(QWidget* parent = nullptr);
    ~Adv_liquid() override;

    void displayLiquidType(int code);
    void displayLiquidProtect(int code);
    void displayLiquidValue(int percent);

    Ui::Adv_liquid* ui;

signals:
    void signal_setLiquidType(int code);
    void signal_setLiquidProtect(int code);

private:
    void initStyle();
    RadioCodeGroup* m_type = nullptr;
    RadioCodeGroup* m_protect = nullptr;
};
