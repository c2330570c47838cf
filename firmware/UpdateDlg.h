#pragma once
// The self-update dialog: shows the change log of the newer version, then
// downloads its installer with a progress bar, checks the installer's
// signature against the trusted key of "update/publicKey", saves it as
// "update/upgrade.exe" in the program's folder and hands over to the
// separate update program there. Every failure is told and the button is
// offered again.

#include "SignedDownload.h"

#include <QString>
#include <QWidget>

namespace Ui {
class UpdateDlg;
}

class UpdateDlg : public QWidget {
    Q_OBJECT
public:
    explicit UpdateDlg(QWidget* parent = nullptr);
    ~UpdateDlg() override;

    // The folder that holds the update program and receives the installer;
    // the running program's folder unless set otherwise.
    QString programFolder() const { return m_programFolder; }
    void setProgramFolder(const QString& folder);

    // The version the software server announced (its version text); the
    // installer's signature must name it. Without one no installer is
    // accepted.
    QString announcedVersion() const { return m_announcedVersion; }
    void setAnnouncedVersion(const QString& version);

    // File name of the update program in the program's folder.
    static QString updateProgramName();

    Ui::UpdateDlg* ui;

private slots:
    void onDownloadChangeLogFinished();
    void onDownloadFileFinished(bool ok, const QByteArray& data, SignedDownload::Error error,
                                const QString& errorText);
    void onDownloadProgress(qint64 curr, qint64 total);
    void on_pushButton_clicked();

private:
    void downloadChangeLog();
    bool startUpgradePlugin();
    bool saveInstaller(const QByteArray& data, QString* why);
    QString updateProgramPath() const;
    bool updateProgramPresent(QString* why) const;
    void failed(const QString& why);

    SignedDownload* m_download = nullptr;
    QString m_programFolder;
    QString m_announcedVersion;
};
