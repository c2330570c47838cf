#pragma once
// Serial worker of the upgrade dialog: flashes one firmware package without
// the link, on a serial connection of its own, in a thread of its own. It
// takes the first USB serial port, writes the two preparatory frames at the
// link's rate, reopens the port at the bootloader's rate and runs the
// bootloader client for both images. Every ending of the run closes and
// releases the port.

#include <QByteArray>
#include <QObject>

class SerialPort;
class QThread;

class UploaderThread : public QObject {
    Q_OBJECT
public:
    // Makes the worker and its thread (not started yet): the caller connects
    // its slots first and then calls start(), so that no report is lost.
    static UploaderThread* create(QByteArray package, int fctype);
    // Starts the thread; the upgrade run begins at once in it.
    void start();
    ~UploaderThread() override;

    int firmwareType() const { return m_fctype; }

signals:
    void deleteObjAndNewNext();
    void signal_upgradeResult(bool ok);
    void signal_upgradeProgressChanged(int percent);
    void signal_connectSta(bool open);
    void signal_fileError();
    // The run could not use a serial port: noPort when no USB serial port was
    // found, else the port would not open (at either rate). The run then
    // ends with signal_upgradeResult(false).
    void signal_portError(bool noPort);

public slots:
    void deleteObject();
    void openSerialConnected();
    void closePort();

private:
    UploaderThread(QByteArray package, int fctype);
    void runUpgrade();

    SerialPort* serialPort = nullptr;
    QByteArray m_package;
    int m_fctype = 0;
    QThread* m_thread = nullptr;
};
