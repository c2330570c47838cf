#pragma once
// Simulated serial bootloader of the flight controller. The simulated
// controller hands its port to it after a bootloader entry frame; tests may
// also feed it directly. It answers the PX4-style bootloader commands, keeps
// one flash area per target (picked by the update command text), decrypts
// what is programmed with the key of the firmware type, and can be told to
// misbehave. Every public method may be called from any thread.

#include "SimBootloaderHandler.h"

#include <QByteArray>
#include <QMutex>
#include <QStringList>
#include <cstdint>
#include <functional>

class SimBootloader : public SimBootloaderHandler {
public:
    SimBootloader();
    ~SimBootloader() override;

    // SimBootloaderHandler.
    void enter(int fctype, std::function<void(const QByteArray&)> send,
               std::function<int()> ptyBaud) override;
    void onBytes(const QByteArray& data, bool lineRateMatches) override;

    // Size of each target's flash area (default 64 KiB); resets the flashes
    // to their not-erased content.
    void setFlashSize(uint32_t bytes);
    uint32_t flashSize() const;

    // Decrypt with the key of this firmware type instead of the type whose
    // entry frame was received (types 1 and 4 share one frame); -1 undoes it.
    void setKeyType(int fctype);
    // The bootloader's own decryption keys, one for type 1 and one for every
    // other type (default: the built-in ones; it never reads the tool's
    // settings).
    void setFirmwareKeys(const QByteArray& type1, const QByteArray& other);

    // Misbehaviour.
    // The first n sync requests get no answer at all.
    void setIgnoreSync(int n);
    // The command byte is answered INSYNC + reply (FAILED or INVALID) without
    // being carried out, for its first `times` occurrences (-1: always).
    void setFailCommand(uint8_t command, uint8_t reply, int times = -1);
    // From the given occurrence (1-based) of the command on, nothing is
    // answered any more.
    void setSilentFrom(uint8_t command, int occurrence = 1);
    // The CRC reported differs from the flash's.
    void setWrongCrc(bool on);
    // The flash size reported to GET_DEVICE differs from the real one
    // (0 restores the real one).
    void setReportedFlashSize(uint32_t bytes);

    // Observation.
    bool entered() const;
    int enteredType() const; // -1 before enter()
    int enterCount() const;
    // Commands in arrival order: "token407", "token405", "sync",
    // "device <param>", "eoc" (a lone EOC), "erase", "prog <count>", "crc",
    // "reboot", "bad <byte>" (malformed command).
    QStringList commands() const;
    void clearCommands();
    // The plain (decrypted) flash of a target (1, or 2 for every other).
    QByteArray flash(int target) const;
    // The target the last update command text selected (1 before any).
    int currentTarget() const;
    // Number of sync zero bytes and of other bytes that were no command.
    int zeroBytes() const;
    int strayBytes() const;
    // Bytes that arrived while the tool's line rate was not the bootloader's.
    int wrongRateBytes() const;
    // Blocks until the command list satisfies pred or the time passes.
    bool waitFor(std::function<bool(const QStringList&)> pred, int timeoutMs) const;

    // The CRC the bootloader reports for a flash area (without faults).
    static uint32_t flashCrc(const QByteArray& flash);
    // The content of a flash area that was never erased.
    static constexpr char kNotErased = char(0xA5);

private:
    enum class State { Idle, Token, ExpectEoc, DeviceParam, ProgCount, ProgData };
    void handleByte(uint8_t b, QByteArray& out);
    void idleByte(uint8_t b);
    void commandComplete(QByteArray& out);
    void bad(uint8_t b, QByteArray& out);
    bool answerOrFault(uint8_t cmd, QByteArray& out); // false: do not carry out
    void program(const QByteArray& cipher);
    void settlePartialBlock();
    QByteArray& targetFlash();
    int& targetAddress();
    QByteArray& targetPending();

    mutable QMutex m_mutex;
    std::function<void(const QByteArray&)> m_send;
    int m_fctype = -1;
    int m_enterCount = 0;
    QByteArray m_key;
    int m_keyType = -1;
    QByteArray m_keyType1;
    QByteArray m_keyOther;

    uint32_t m_flashSize = 64 * 1024;
    uint32_t m_reportedFlashSize = 0;
    QByteArray m_flash[2];
    int m_address[2] = {0, 0};
    QByteArray m_pending[2]; // ciphertext of a block not complete yet
    int m_target = 1;

    State m_state = State::Idle;
    uint8_t m_cmd = 0;
    uint8_t m_param = 0;
    int m_progCount = 0;
    QByteArray m_progData;
    QByteArray m_tokenBuf;

    int m_ignoreSync = 0;
    uint8_t m_failCmd = 0;
    uint8_t m_failReply = 0;
    int m_failTimes = 0;
    uint8_t m_silentCmd = 0;
    int m_silentOccurrence = 0;
    bool m_silent = false;
    bool m_wrongCrc = false;
    int m_occurrence[256] = {};

    QStringList m_commands;
    int m_zeroBytes = 0;
    int m_strayBytes = 0;
    int m_wrongRateBytes = 0;
};
