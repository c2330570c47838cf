#pragma once
// Flight-limits page: climb, descent and horizontal speed, maximum tilt.
// The controller stores hundredths; the page shows and sends the user's unit.

#include <QWidget>

namespace Ui { class Base_configDlg; }
class NumericEntry;

class Base_configDlg : public QWidget {
    Q_OBJECT
public:
    explicit Base_configDlg(QWidget* parent = nullptr);
    ~Base_configDlg() override;

    // Parameter displays, value in hundredths (cm/s, centidegrees).
    void displayVelzUpValue(float value);
    void displayVelzDownValue(float value);
    void displayLoitSpeedValue(float value);
    void displayAngelMaxValue(float value);

signals:
    void signal_velzUpValue(float value);
    void signal_velzDownValue(float value);
    void signal_loitSpeedValue(float value);
    void signal_angelMaxValue(float value);

public slots:
    void setVelzUpValue();
    void setVelzDownValue();
    void setLoitSpeedValue();
    void setAngelMaxValue();

private:
    Ui::Base_configDlg* ui;
    NumericEntry* m_velzUp;
    NumericEntry* m_velzDown;
    NumericEntry* m_loitSpeed;
    NumericEntry* m_angleMax;
};
