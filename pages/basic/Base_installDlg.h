#pragma once
// Installation page: mounting direction of the IMU and the GNSS antenna and
// the IMU position relative to the centre of gravity.

#include <QWidget>

namespace Ui { class Base_installDlg; }
class PictureButtonGroup;
class NumericEntry;

class Base_installDlg : public QWidget {
    Q_OBJECT
public:
    explicit Base_installDlg(QWidget* parent = nullptr);
    ~Base_installDlg() override;

    // Parameter displays (called by the parameter router); none sends.
    void displayImuDir(int value);
    void displayGpsDir(int value);
    void displayImuXValue(float value);
    void displayImuYValue(float value);
    void displayImuZValue(float value);

signals:
    void signal_setImuDir(int value);
    void signal_setGpsDir(int value);
    void signal_setImuXValue(float value);
    void signal_setImuYValue(float value);
    void signal_setImuZValue(float value);

public slots:
    void setImuXValue();
    void setImuYValue();
    void setImuZValue();
    void warning();

private:
    Ui::Base_installDlg* ui;
    PictureButtonGroup* m_imuButtons;
    PictureButtonGroup* m_gpsButtons;
    NumericEntry* m_imuX;
    NumericEntry* m_imuY;
    NumericEntry* m_imuZ;
};
