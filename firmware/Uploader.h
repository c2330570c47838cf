#pragma once
// Client of the controller's serial bootloader: writes one firmware image at
// a time and checks the flashed area by CRC-32 over the image's decryption.
// Runs synchronously in the caller's thread on a port the caller opened (at
// the bootloader's rate) and keeps open; nothing else may read the port
// while upload() runs. The port is the serial adapter, or any UploaderPort.

#include <QByteArray>
#include <QObject>
#include <cstdint>
#include <memory>

#include "BootloaderProtocol.h"
#include "UploaderPort.h"

class SerialPort;
struct FirmwarePackage;

class Uploader : public QObject {
    Q_OBJECT
public:
    // The parent is accepted for the usual signature and not used: the
    // object lives on its caller's stack.
    Uploader(SerialPort* port, int fctype, QObject* parent = nullptr);
    // On another port, which must outlive the object.
    Uploader(UploaderPort& port, int fctype, QObject* parent = nullptr);
    ~Uploader() override;

    // The whole sequence for one image; target 1 is image 1, any other value
    // image 2. total is the sum of both image lengths (for the progress).
    // Returns 0 or the first negative code (Bootloader::Result).
    int upload(QByteArray image, int target, int total);
    // Both images of a well-formed package: image 1 to target 1 and, only
    // when that succeeded, image 2 to target 2, both with the package's
    // total. True only when both were flashed.
    bool uploadPackage(const FirmwarePackage& package);

    // Protocol steps, each returning 0 or a result code.
    int recvByte(uint8_t* out, int timeoutMs);
    int recvBytes(uint8_t* out, int count);
    int send(uint8_t byte);
    int send(const char* data, int length);
    int getSync(int timeoutMs);
    int sync();
    int erase();
    int program(QByteArray image, int target, int total);
    int getInfo(uint8_t param, uint32_t* value);
    int verify(int imageLength);
    int reboot();

    // The decryption of the current image under the key of the firmware type.
    QByteArray decryptFile();

signals:
    void signal_upgradeProgressChanged(int percent);

private:
    bool portUsable() const;

    std::unique_ptr<SerialUploaderPort> m_serial; // when made on the serial adapter
    UploaderPort* m_port = nullptr;
    int m_fctype = 0;
    QByteArray m_file;
    int m_progressOffset = 0;
};
