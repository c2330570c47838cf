/*
 * Installation page with two groups of four arrow buttons and three position entries. Button i of
 * either group stands for kDirectionCodes[i], so a press emits that code, and indexOfDirection
 * turns a code from the controller back into a button index. The IMU position edits feed
 * NumericEntry objects: the display calls show one decimal, and the set slots emit the entered
 * centimetres only when take yields a value.
 */
#include "Base_installDlg.h"
#include "FcNotice.h"
#include "ui_base_installdlg.h"

#include "NumericEntry.h"
#include "PageStyle.h"
#include "ParamLimits.h"
#include "PictureButtonGroup.h"

namespace {
// Direction codes in the order the arrows are added to each group.
constexpr int kDirectionCodes[4] = {0, 2, 4, 6}; // forward, right, back, left
// File stems of the arrow pictures, in the same order as kDirectionCodes; below they are prefixed
// with imu_ or gps_, giving names such as imu_right.
const char* const kDirectionStems[4] = {"up", "right", "down", "left"};

// Linear search of the four codes: 4 gives index 2 (the back arrow), and any code not in the
// table, such as 1, gives -1.
int indexOfDirection(int code)
{
    for (int i = 0; i < 4; ++i)
        if (kDirectionCodes[i] == code)
            return i;
    return -1;
}
} // namespace

Base_installDlg::Base_installDlg(QWidget* parent)
    : QWidget(parent),
      ui(new Ui::Base_installDlg),
      m_imuButtons(new PictureButtonGroup(this)),
      m_gpsButtons(new PictureButtonGroup(this))
{
    ui->setupUi(this);
    PageStyle::apply(PageStyle::titleLabel(), {ui->label_2, ui->label_3, ui->label_title_imu,
                                               ui->label_imu_x, ui->label_imu_y, ui->label_imu_z});
    PageStyle::apply(PageStyle::valueLabel(), {ui->label_imu_uint});
    PageStyle::apply(PageStyle::noteLabel(), {ui->label});
    PageStyle::apply(PageStyle::lineEdit(), {ui->lineEdit_imu_x, ui->lineEdit_imu_y, ui->lineEdit_imu_z});

    QPushButton* const imu[4] = {ui->pushButton_imu_up, ui->pushButton_imu_right,
                                 ui->pushButton_imu_down, ui->pushButton_imu_left};
    QPushButton* const gps[4] = {ui->pushButton_gps_up, ui->pushButton_gps_right,
                                 ui->pushButton_gps_down, ui->pushButton_gps_left};
    // Buttons must be added in the same order as both tables, because the pressed index is used
    // directly to pick a code.
    for (int i = 0; i < 4; ++i) {
        m_imuButtons->add(imu[i], QStringLiteral("imu_%1").arg(QLatin1String(kDirectionStems[i])));
        m_gpsButtons->add(gps[i], QStringLiteral("gps_%1").arg(QLatin1String(kDirectionStems[i])));
    }
    connect(m_imuButtons, &PictureButtonGroup::pressed, this,
            [this](int i) { emit signal_setImuDir(kDirectionCodes[i]); });
    connect(m_gpsButtons, &PictureButtonGroup::pressed, this,
            [this](int i) { emit signal_setGpsDir(kDirectionCodes[i]); });

    // IMU position in centimetres, -200..200 inclusive, sent unscaled.
    const auto F = NumericEntry::Parse::Float;
    const auto range = ParamLimits::kImuPosition;
    m_imuX = new NumericEntry(ui->lineEdit_imu_x, F, range, this);
    m_imuY = new NumericEntry(ui->lineEdit_imu_y, F, range, this);
    m_imuZ = new NumericEntry(ui->lineEdit_imu_z, F, range, this);
    connect(ui->lineEdit_imu_x, &QLineEdit::editingFinished, this, &Base_installDlg::setImuXValue);
    connect(ui->lineEdit_imu_y, &QLineEdit::editingFinished, this, &Base_installDlg::setImuYValue);
    connect(ui->lineEdit_imu_z, &QLineEdit::editingFinished, this, &Base_installDlg::setImuZValue);
}

Base_installDlg::~Base_installDlg() { delete ui; }

// An unlisted code yields -1, which selects no arrow in the group.
void Base_installDlg::displayImuDir(int value) { m_imuButtons->select(indexOfDirection(value)); }

void Base_installDlg::displayGpsDir(int value) { m_gpsButtons->select(indexOfDirection(value)); }

// Shown unscaled with one decimal, since the controller value is already in centimetres.
void Base_installDlg::displayImuXValue(float value) { m_imuX->displayNumber(value, 1); }
void Base_installDlg::displayImuYValue(float value) { m_imuY->displayNumber(value, 1); }
void Base_installDlg::displayImuZValue(float value) { m_imuZ->displayNumber(value, 1); }

void Base_installDlg::setImuXValue()
{
    if (auto v = m_imuX->take())
        emit signal_setImuXValue(float(*v));
}

void Base_installDlg::setImuYValue()
{
    if (auto v = m_imuY->take())
        emit signal_setImuYValue(float(*v));
}

void Base_installDlg::setImuZValue()
{
    if (auto v = m_imuZ->take())
        emit signal_setImuZValue(float(*v));
}

void Base_installDlg::warning()
{
    // Shows an information notice parented to this page, with the two translated texts as title
    // and message.
    FcNotice::information(this, tr("错误"), tr("超过了输入的范围"));
}
