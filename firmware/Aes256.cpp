#include "Aes256.h"

#include <array>
#include <cstring>

namespace {

// Multiplication by x in GF(2^8) with the reduction polynomial 0x11B.
constexpr uint8_t xtime(uint8_t b)
{
    return uint8_t((b << 1) ^ ((b & 0x80) ? 0x1B : 0x00));
}

// Shift-and-add product in GF(2^8), reducing after each doubling.
constexpr uint8_t gmul(uint8_t a, uint8_t b)
{
    uint8_t p = 0;
    for (int i = 0; i < 8; ++i) {
        if (b & 1)
            p ^= a;
        a = xtime(a);
        b >>= 1;
    }
    return p;
}

constexpr uint8_t rotl8(uint8_t b, int n)
{
    return uint8_t((b << n) | (b >> (8 - n)));
}

// The S-box of FIPS-197 5.1.1: multiplicative inverse followed by the affine
// transformation; computed at compile time from the definition.
constexpr std::array<uint8_t, 256> makeSBox()
{
    std::array<uint8_t, 256> s{};
    for (int v = 0; v < 256; ++v) {
        // v^254 is the multiplicative inverse of v (and 0 for 0).
        uint8_t inv = 1;
        uint8_t base = uint8_t(v);
        for (int e = 254; e > 0; e >>= 1) {
            if (e & 1)
                inv = gmul(inv, base);
            base = gmul(base, base);
        }
        s[v] = uint8_t(inv ^ rotl8(inv, 1) ^ rotl8(inv, 2) ^ rotl8(inv, 3) ^ rotl8(inv, 4) ^ 0x63);
    }
    return s;
}

constexpr std::array<uint8_t, 256> makeInvSBox(const std::array<uint8_t, 256>& s)
{
    std::array<uint8_t, 256> inv{};
    for (int v = 0; v < 256; ++v)
        inv[s[v]] = uint8_t(v);
    return inv;
}

constexpr std::array<uint8_t, 256> kSBox = makeSBox();
constexpr std::array<uint8_t, 256> kInvSBox = makeInvSBox(kSBox);

static_assert(kSBox[0x00] == 0x63 && kSBox[0x53] == 0xED && kSBox[0xFF] == 0x16, "S-box");
static_assert(kInvSBox[0x63] == 0x00 && kInvSBox[0x00] == 0x52, "inverse S-box");

} // namespace

uint8_t aesSBox(uint8_t b) { return kSBox[b]; }
uint8_t aesInvSBox(uint8_t b) { return kInvSBox[b]; }

uint8_t aesRcon(int i)
{
    uint8_t r = 1;
    for (int k = 1; k < i; ++k)
        r = xtime(r);
    return r;
}

void aesCoefMul(const uint8_t a[4], const uint8_t b[4], uint8_t d[4])
{
    d[0] = gmul(a[0], b[0]) ^ gmul(a[3], b[1]) ^ gmul(a[2], b[2]) ^ gmul(a[1], b[3]);
    d[1] = gmul(a[1], b[0]) ^ gmul(a[0], b[1]) ^ gmul(a[3], b[2]) ^ gmul(a[2], b[3]);
    d[2] = gmul(a[2], b[0]) ^ gmul(a[1], b[1]) ^ gmul(a[0], b[2]) ^ gmul(a[3], b[3]);
    d[3] = gmul(a[3], b[0]) ^ gmul(a[2], b[1]) ^ gmul(a[1], b[2]) ^ gmul(a[0], b[3]);
}

void aesAddRoundKey(AesState state, const uint8_t schedule[kAesScheduleBytes], int round)
{
    for (int c = 0; c < kAesNb; ++c)
        for (int r = 0; r < 4; ++r)
            state[r][c] ^= schedule[4 * (kAesNb * round + c) + r];
}

void aesInvShiftRows(AesState state)
{
    for (int r = 1; r < 4; ++r) {
        uint8_t row[4];
        for (int c = 0; c < 4; ++c)
            row[(c + r) % 4] = state[r][c];
        for (int c = 0; c < 4; ++c)
            state[r][c] = row[c];
    }
}

void aesInvSubBytes(AesState state)
{
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            state[r][c] = kInvSBox[state[r][c]];
}

void aesInvMixColumns(AesState state)
{
    static const uint8_t coef[4] = {0x0e, 0x09, 0x0d, 0x0b};
    for (int c = 0; c < 4; ++c) {
        const uint8_t col[4] = {state[0][c], state[1][c], state[2][c], state[3][c]};
        uint8_t out[4];
        aesCoefMul(coef, col, out);
        for (int r = 0; r < 4; ++r)
            state[r][c] = out[r];
    }
}

void aesKeyExpansion(const uint8_t key[kAesKeyBytes], uint8_t schedule[kAesScheduleBytes])
{
    std::memcpy(schedule, key, kAesKeyBytes);
    for (int i = kAesNk; i < kAesNb * (kAesNr + 1); ++i) {
        uint8_t temp[4];
        std::memcpy(temp, schedule + 4 * (i - 1), 4);
        if (i % kAesNk == 0) {
            const uint8_t t0 = temp[0];
            temp[0] = uint8_t(kSBox[temp[1]] ^ aesRcon(i / kAesNk));
            temp[1] = kSBox[temp[2]];
            temp[2] = kSBox[temp[3]];
            temp[3] = kSBox[t0];
        } else if (i % kAesNk == 4) {
            for (uint8_t& b : temp)
                b = kSBox[b];
        }
        for (int k = 0; k < 4; ++k)
            schedule[4 * i + k] = schedule[4 * (i - kAesNk) + k] ^ temp[k];
    }
}

void aesInvCipher(const uint8_t in[kAesBlockBytes], uint8_t out[kAesBlockBytes],
                  const uint8_t schedule[kAesScheduleBytes])
{
    AesState state;
    for (int i = 0; i < kAesBlockBytes; ++i)
        state[i % 4][i / 4] = in[i];
    aesAddRoundKey(state, schedule, kAesNr);
    for (int round = kAesNr - 1; round >= 1; --round) {
        aesInvShiftRows(state);
        aesInvSubBytes(state);
        aesAddRoundKey(state, schedule, round);
        aesInvMixColumns(state);
    }
    aesInvShiftRows(state);
    aesInvSubBytes(state);
    aesAddRoundKey(state, schedule, 0);
    for (int i = 0; i < kAesBlockBytes; ++i)
        out[i] = state[i % 4][i / 4];
}

QByteArray aesDecryptEcb(const QByteArray& data, const QByteArray& key)
{
    QByteArray result;
    if (key.size() != kAesKeyBytes)
        return result;
    uint8_t schedule[kAesScheduleBytes];
    aesKeyExpansion(reinterpret_cast<const uint8_t*>(key.constData()), schedule);
    const int blocks = data.size() / kAesBlockBytes;
    result.resize(blocks * kAesBlockBytes);
    const auto* in = reinterpret_cast<const uint8_t*>(data.constData());
    auto* out = reinterpret_cast<uint8_t*>(result.data());
    for (int b = 0; b < blocks; ++b)
        aesInvCipher(in + b * kAesBlockBytes, out + b * kAesBlockBytes, schedule);
    std::memset(schedule, 0, sizeof schedule);
    return result;
}
