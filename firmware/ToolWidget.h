#pragma once
// Tools page: firmware version and upgrade, flight logs, controller identity,
// app-arming permission, factory restore and the parameter file buttons.

#include <QByteArray>
#include <QNetworkReply>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <cstdint>

#include "BoundedRequest.h"
#include "SignedDownload.h"

namespace Ui {
class ToolWidget;
}

class QModelIndex;

class ToolWidget : public QWidget {
    Q_OBJECT
public:
    explicit ToolWidget(QWidget* parent = nullptr);
    ~ToolWidget() override;

    void displayFcVersion(int version);
    void displayAppCanUnlocker(int value);
    void displayFcSerialNumber(int ser1, int ser2, int ser3);
    void displayDroneInformation(QByteArray manufacturer, QByteArray model, QByteArray number);
    void addLogInfo(uint16_t number, uint16_t id, uint32_t size, uint32_t time);

    int fcVersion() const { return m_fcVersion; }

    // The link the page works on is lost. A package download still running
    // is cancelled and the technician told; a package already handed over
    // waits for the worker's result, which still follows. A log download
    // still open ends as failed.
    void linkLost();
    // The link's worker is given up (replaced by a new connect request, or
    // its connect window failed): its reports no longer reach the page.
    // Besides what linkLost() does, an upgrade still waiting for that
    // worker's result ends.
    void linkReleased();

    // A flash or a log download is running: the program must not end now.
    bool isBusy() const { return m_upgrading || m_logDownloading; }
    bool isLogDownloading() const { return m_logDownloading; }

    Ui::ToolWidget* ui;

signals:
    void signal_pramExport();
    void signal_pramImport();
    void signal_requestLogList();
    void signal_requestLogIndex(int id, uint32_t size);
    void signal_resetBaudrate();
    void signal_setRestore();
    void signal_appCanUnlocker(int value);
    void signal_setDroneInformation(QByteArray manufacturer, QByteArray model, QByteArray number);
    void signal_sendUploadFile(QByteArray package, int fctype);
    // isBusy() changed.
    void signal_busyChanged(bool busy);

public slots:
    // The firmware-version check.
    void on_pushButton_check_clicked();
    // Log band.
    void onclickedFreshBtn();
    void onclickedTableRow(const QModelIndex& index);
    void onclickedDownLoadBtn();
    void displayLogProgress(int percent);
    void logIsfinishAndWriteToFile(QByteArray log);
    // A list request or download that ended without its result
    // (FcConstants::LogFailure).
    void logTransferFailed(int reason);
    void displayUploaderProgress(int percent);
    void upgradeResult(bool ok);

    // Identity band: restore, app-arming permission, drone information and
    // the registration of the serial number.
    void on_pushButton_recover_clicked();
    void on_radioButton_open_clicked();
    void on_radioButton_close_clicked();
    void on_pushButton_add_clicked();
    void on_pushButton_toNetwork_clicked();
    // The registration's answer, or why there was none (the sender is the
    // request).
    void replyFinished();

public:
    // Longest wait for the registration server (tests shorten it).
    static int registrationTimeoutMs();
    static void setRegistrationTimeoutMs(int ms);

    // --- firmware band (ToolWidgetFirmware.cpp) ---
public slots:
    void on_pushButton_upload_clicked();
    void onDownloadVersionFinished();
    void onDownloadFirmwareFinished(bool ok, const QByteArray& data, SignedDownload::Error error,
                                    const QString& errorText);
    void networkError(QNetworkReply::NetworkError error);
    void on_comboBoxfc_currentIndexChanged(int index);
    void onDownloadProgress(qint64 curr, qint64 total);
    // The worker found the handed-over package malformed: no result follows.
    void upgradeFileError();

public:
    // True from the hand-over of a package to the worker until its result.
    bool isUpgrading() const { return m_upgrading; }
    int firmwareType() const { return m_fctype; }

private:
    void initFirmwareBand();
    void setUpgrading(bool on);
    // Cancels what the firmware band does for a link that has ended; with
    // resultsLost also an upgrade waiting for a result. True when anything
    // was cancelled.
    bool cancelUpgradeForLink(bool resultsLost);
    // Firmware type code of the latest download request (each download
    // carries its own).
    int m_fctype = 0;
    bool m_upgrading = false;
    // --- end of firmware band ---

private:
    QPointer<BoundedRequest> m_registration;

    void initTableWidget();
    void initLogConnections();
    void setLogBandEnabled(bool on);
    void setLogDownloading(bool on);
    // A log download that ended without a log: the bar back to 0, the band
    // free again.
    void endFailedLogDownload();
    void emitBusyIfChanged();
    void endLink(bool resultsLost);
    bool m_logDownloading = false;
    bool m_busyShown = false;

    int m_fcVersion = 0;
    // Log band: the row of the next entry and the selected log.
    int m_logRow = 0;
    bool m_logSelected = false;
    int m_logId = 0;
    uint32_t m_logSize = 0;
    QString m_logIdText;
    QString m_logTimeText;
};
