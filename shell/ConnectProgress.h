#pragma once
// Connect page: the round connect button, the three-second connect window
// with its progress ring, and the "cannot upgrade" button.

#include <QWidget>

namespace Ui {
class ConnectProgress;
}
class QRoundProgressBar;
class QTimer;
class UploaderDlg;

class ConnectProgress : public QWidget {
    Q_OBJECT
public:
    explicit ConnectProgress(QWidget* parent = nullptr);
    ~ConnectProgress() override;

    // The link state as the central widget last reported it.
    void setConnected(bool connected);
    bool isConnected() const { return m_connected; }
    // The link that was up has been lost: no link any more, and one line
    // under the connect button says so.
    void showLinkLost();

    // Ticks of the running window (0 at rest).
    int tick() const { return m_tick; }
    // Ticks of one connect window (30 ms each).
    static constexpr int kTicksPerWindow = 100;
    static constexpr int kTickMs = 30;

    QRoundProgressBar* m_roundBar = nullptr;
    Ui::ConnectProgress* ui;
    // The upgrade dialog, made once without a parent; it lives as long as
    // the program.
    UploaderDlg* uploaderDlg() const { return m_uploaderDlg; }

signals:
    void connectToUavSignal();
    void signal_closePort();

public slots:
    void connectToUav();
    void setProgressBarValue();

private slots:
    void on_pushButton_uploader_clicked();

private:
    void initProgressRing();
    void connectSignals();

    QTimer* m_timer = nullptr;
    int m_tick = 0;
    bool m_connected = false;
    UploaderDlg* m_uploaderDlg = nullptr;
};
