#include "wallet/solana/Ed25519Extensions.h"

#include <array>

namespace VMR::Core::Services::Solana::Stolen {

namespace {

// Numbers mod q = 2^255 - 19 in five limbs of 51 bits, each a little over 2^51 at most between steps: a
// derivation tests up to 255 candidates, and a general big-number power costs a hundred times more.
using Fe = std::array<uint64_t, 5>;
__extension__ typedef unsigned __int128 Wide;

constexpr uint64_t MASK = (uint64_t{1} << 51) - 1;
constexpr Fe ONE{1, 0, 0, 0, 0};

// Carries every limb into the next, the top one back into the first times 19 (2^255 = 19 mod q).
void Carry(Fe& h) {
    for (size_t i = 0; i < 4; ++i) {
        h[i + 1] += h[i] >> 51;
        h[i] &= MASK;
    }
    h[0] += 19 * (h[4] >> 51);
    h[4] &= MASK;
}

Fe Add(const Fe& f, const Fe& g) {
    Fe h;
    for (size_t i = 0; i < 5; ++i) h[i] = f[i] + g[i];
    Carry(h);
    return h;
}

// 2q is added first, so no limb goes below zero.
Fe Sub(const Fe& f, const Fe& g) {
    Fe h;
    h[0] = f[0] + 0xFFFFFFFFFFFDAull - g[0];
    for (size_t i = 1; i < 5; ++i) h[i] = f[i] + 0xFFFFFFFFFFFFEull - g[i];
    Carry(h);
    return h;
}

Fe Mul(const Fe& f, const Fe& g) {
    const uint64_t g1 = 19 * g[1], g2 = 19 * g[2], g3 = 19 * g[3], g4 = 19 * g[4];
    Wide r[5];
    r[0] = Wide(f[0]) * g[0] + Wide(f[1]) * g4 + Wide(f[2]) * g3 + Wide(f[3]) * g2 + Wide(f[4]) * g1;
    r[1] = Wide(f[0]) * g[1] + Wide(f[1]) * g[0] + Wide(f[2]) * g4 + Wide(f[3]) * g3 + Wide(f[4]) * g2;
    r[2] = Wide(f[0]) * g[2] + Wide(f[1]) * g[1] + Wide(f[2]) * g[0] + Wide(f[3]) * g4 + Wide(f[4]) * g3;
    r[3] = Wide(f[0]) * g[3] + Wide(f[1]) * g[2] + Wide(f[2]) * g[1] + Wide(f[3]) * g[0] + Wide(f[4]) * g4;
    r[4] = Wide(f[0]) * g[4] + Wide(f[1]) * g[3] + Wide(f[2]) * g[2] + Wide(f[3]) * g[1] + Wide(f[4]) * g[0];
    for (size_t i = 0; i < 4; ++i) {
        r[i + 1] += r[i] >> 51;
        r[i] &= MASK;
    }
    const Wide first = r[0] + (r[4] >> 51) * 19;
    Fe h{static_cast<uint64_t>(first & MASK), static_cast<uint64_t>(r[1] + (first >> 51)), static_cast<uint64_t>(r[2]),
         static_cast<uint64_t>(r[3]), static_cast<uint64_t>(r[4] & MASK)};
    return h;
}

// z to the power of a 255-bit exponent given as 32 little-endian bytes, from its top bit down.
Fe Pow(const Fe& z, const std::array<uint8_t, 32>& exponent) {
    Fe result = ONE;
    for (int bit = 255; bit >= 0; --bit) {
        result = Mul(result, result);
        if ((exponent[static_cast<size_t>(bit / 8)] >> (bit % 8)) & 1) result = Mul(result, z);
    }
    return result;
}

Fe SquareTimes(Fe f, int times) {
    while (times-- > 0) f = Mul(f, f);
    return f;
}

// z^((q - 1) / 2) = z^(2^254 - 10): (z^(2^252 - 3))^4 z^2, the first by the usual chain of 252 squarings
// and 11 products, a third of the plain power's steps.
Fe HalfPower(const Fe& z) {
    const Fe z2 = Mul(z, z);
    const Fe z9 = Mul(z, SquareTimes(z2, 2));
    const Fe z11 = Mul(z2, z9);
    const Fe z2_5 = Mul(z9, Mul(z11, z11));             // 2^5 - 1
    const Fe z2_10 = Mul(SquareTimes(z2_5, 5), z2_5);    // 2^10 - 1
    const Fe z2_20 = Mul(SquareTimes(z2_10, 10), z2_10);  // 2^20 - 1
    const Fe z2_40 = Mul(SquareTimes(z2_20, 20), z2_20);
    const Fe z2_50 = Mul(SquareTimes(z2_40, 10), z2_10);
    const Fe z2_100 = Mul(SquareTimes(z2_50, 50), z2_50);
    const Fe z2_200 = Mul(SquareTimes(z2_100, 100), z2_100);
    const Fe z2_250 = Mul(SquareTimes(z2_200, 50), z2_50);
    const Fe z2_252_3 = Mul(SquareTimes(z2_250, 2), z);  // 2^252 - 3
    return Mul(SquareTimes(z2_252_3, 2), z2);
}

// The one value in [0, q) of h.
Fe Canonical(Fe h) {
    Carry(h);
    Carry(h);
    Carry(h);
    // Now in [0, 2^255): adding 19 passes 2^255 exactly when h >= q.
    h[0] += 19;
    Carry(h);
    h[0] += (uint64_t{1} << 51) - 19;
    for (size_t i = 1; i < 5; ++i) h[i] += (uint64_t{1} << 51) - 1;
    for (size_t i = 0; i < 4; ++i) {
        h[i + 1] += h[i] >> 51;
        h[i] &= MASK;
    }
    h[4] &= MASK;
    return h;
}

// A little-endian y below 2^255; not reduced below q, which every step here does by itself.
Fe FromBytes(const uint8_t* s) {
    uint64_t w[4] = {};
    for (size_t i = 0; i < 4; ++i)
        for (size_t b = 0; b < 8; ++b) w[i] |= uint64_t{s[i * 8 + b]} << (8 * b);
    return {w[0] & MASK, ((w[0] >> 51) | (w[1] << 13)) & MASK, ((w[1] >> 38) | (w[2] << 26)) & MASK,
            ((w[2] >> 25) | (w[3] << 39)) & MASK, (w[3] >> 12) & MASK};
}

Fe Small(uint64_t value) { return {value, 0, 0, 0, 0}; }

// q - 2, whose power is an inverse.
constexpr std::array<uint8_t, 32> Exponent(uint8_t low, uint8_t high) {
    std::array<uint8_t, 32> bytes{};
    for (auto& byte : bytes) byte = 0xFF;
    bytes[0] = low;
    bytes[31] = high;
    return bytes;
}
constexpr std::array<uint8_t, 32> Q_MINUS_2 = Exponent(0xEB, 0x7F);

// d = -121665 / 121666.
const Fe& D() {
    static const Fe d = Sub(Small(0), Mul(Small(121665), Pow(Small(121666), Q_MINUS_2)));
    return d;
}

}  // namespace

// There is a point with this y when x^2 = (y^2 - 1) / (d y^2 + 1) has a root, that is when
// (y^2 - 1)(d y^2 + 1) is a square or zero (d y^2 + 1 never is zero: -1/d is no square).
bool Ed25519Extensions::IsOnCurve(std::span<const uint8_t> key) {
    if (key.size() != 32) return false;
    const Fe y = FromBytes(key.data());
    const Fe yy = Mul(y, y);
    const Fe u = Sub(yy, ONE);
    const Fe v = Add(Mul(D(), yy), ONE);
    const Fe symbol = Canonical(HalfPower(Mul(u, v)));
    return symbol == Fe{} || symbol == ONE;
}

}  // namespace VMR::Core::Services::Solana::Stolen
