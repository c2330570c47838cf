#pragma once
// Advanced settings, tab 5: geofence.

#include <QWidget>
#include <optional>

namespace Ui {
class Adv_fence;
}
class NumericEntry;
class QAbstractButton;
class RadioCodeGroup;

class Adv_fence : public QWidget {
    Q_OBJECT
public:
    explicit Adv_fence(QWidget* parent = nullptr);
    ~Adv_fence() override;

    void displayFenceType(int mask);
    void displayFenceAlt(float metres);
    void displayFenceRadius(float metres);
    void displayFenceAction(int code);

    // FENCE_TYPE bits.
    static constexpr int kAltitudeBit = 1;
    static constexpr int kDistanceBit = 2;

    Ui::Adv_fence* ui;

signals:
    void signal_setFenceType(int mask);
    void signal_setFenceAlt(float metres);
    void signal_setFenceRadius(float metres);
    void signal_setFenceAction(int code);

private slots:
    void setFenceAlt();
    void setFenceRadius();
    void on_radioButton_alt_close_clicked();
    void on_radioButton_alt_open_clicked();
    void on_radioButton_dis_close_clicked();
    void on_radioButton_dis_open_clicked();

private:
    void initStyle();
    void initConnect();
    // The mask with one bit changed, sent. Before any FENCE_TYPE has arrived,
    // or after a negative one, nothing is known of the other bits: the click
    // is refused, nothing is sent and the fence buttons are marked.
    void changeBit(int bit, bool on);
    // The two fence bits on their buttons (none checked while the mask is
    // unknown); a shown mask clears a refusal mark.
    void showMask();
    void markRefused(bool refused);

    NumericEntry* m_alt = nullptr;
    NumericEntry* m_radius = nullptr;
    RadioCodeGroup* m_action = nullptr;
    // The FENCE_TYPE last received or sent, all bits kept; none while
    // unknown.
    std::optional<int> m_fenceType;
};
