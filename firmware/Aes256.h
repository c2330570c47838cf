#pragma once
// AES-256 (FIPS-197) block decryption: key expansion, the inverse cipher and
// its state transformations, applied block by block (ECB) to whole images.
// Only the decryption direction is part of the tool.

#include <QByteArray>
#include <cstdint>

constexpr int kAesNb = 4;   // words per block
constexpr int kAesNk = 8;   // key words
constexpr int kAesNr = 14;  // rounds
constexpr int kAesKeyBytes = 32;
constexpr int kAesBlockBytes = 16;
constexpr int kAesScheduleBytes = 4 * kAesNb * (kAesNr + 1); // 240

// The state: 4 rows x 4 columns, state[r][c] = in[r + 4c].
using AesState = uint8_t[4][4];

// Round constant word's first byte for round index i >= 1: x^(i-1) in GF(2^8).
uint8_t aesRcon(int i);
// Product of two 4-byte polynomials modulo x^4 + 1 (bytes multiplied in GF(2^8)).
void aesCoefMul(const uint8_t a[4], const uint8_t b[4], uint8_t d[4]);

void aesAddRoundKey(AesState state, const uint8_t schedule[kAesScheduleBytes], int round);
void aesInvShiftRows(AesState state);
void aesInvSubBytes(AesState state);
void aesInvMixColumns(AesState state);

void aesKeyExpansion(const uint8_t key[kAesKeyBytes], uint8_t schedule[kAesScheduleBytes]);
void aesInvCipher(const uint8_t in[kAesBlockBytes], uint8_t out[kAesBlockBytes],
                  const uint8_t schedule[kAesScheduleBytes]);

// Decrypts every whole 16-byte block of data with a 32-byte key. A trailing
// partial block cannot be decrypted and is left out of the result (the
// firmware images are whole blocks). An empty result for a key that is not
// 32 bytes long.
QByteArray aesDecryptEcb(const QByteArray& data, const QByteArray& key);

// The forward S-box, exposed for the known-answer tests of the tables.
uint8_t aesSBox(uint8_t b);
uint8_t aesInvSBox(uint8_t b);
