#pragma once
// Upgrade dialog: flashes the controller's firmware without the link. It
// fetches the version notes and the signed firmware package of the chosen
// catalogue entry from the firmware server, verifies the package and hands
// it to an upgrade worker with a serial connection of its own, then shows
// the connection state, the progress and the result. It stays open after a
// result so that another attempt can follow at once.

#include <QByteArray>
#include <QNetworkReply>
#include <QString>
#include <QWidget>

#include "SignedDownload.h"

namespace Ui {
class UploaderDlg;
}
class UploaderThread;

class UploaderDlg : public QWidget {
    Q_OBJECT
public:
    explicit UploaderDlg(QWidget* parent = nullptr);
    ~UploaderDlg() override;

    Ui::UploaderDlg* ui;
    // True from the hand-over of a package to the worker's last report.
    bool isFlashing() const { return m_flashing; }

signals:
    void signal_closePort();
    // isFlashing() changed.
    void signal_busyChanged(bool busy);

public slots:
    void on_pushButton_upload_clicked();
    void onDownloadVersionFinished();
    void onDownloadFirmwareFinished(bool ok, const QByteArray& data, SignedDownload::Error error,
                                    const QString& errorText);
    void networkError(QNetworkReply::NetworkError error);
    void onDownloadProgress(qint64 curr, qint64 total);
    void uploaderProgress(int value);
    void upgradeResult(bool value);
    void connectSta(bool sta);
    void fileError();
    void portError(bool noPort);
    void on_pushButton_check_clicked();
    void on_comboBoxfc_currentIndexChanged(int index);

protected:
    // Closing is refused while a package is being flashed: the program could
    // end with this window and cut the flash off.
    void closeEvent(QCloseEvent* event) override;

private:
    void initUi();
    void setFlashing(bool on);
    void setUploadEnabled(bool on);
    void showConnectState(bool open);

    UploaderThread* m_uploaderThread = nullptr;
    int m_fctype = 0;
    bool m_flashing = false;
    QString m_portProblem; // why the current run could not use a port
};
