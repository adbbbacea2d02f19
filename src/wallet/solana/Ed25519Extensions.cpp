#include "wallet/solana/Ed25519Extensions.h"

#include <array>
#include <cstring>

namespace VMR::Core::Services::Solana::Stolen {

namespace Ed25519Math {

// Numbers mod q = 2^255 - 19 in five limbs of 51 bits. Keys are public, so nothing here needs to run in
// constant time; big-number calls cost a hundred times more for the few products a test takes.
using Field = std::array<uint64_t, 5>;
__extension__ typedef unsigned __int128 Wide;

constexpr uint64_t MASK = (uint64_t{1} << 51) - 1;
// -121665 / 121666 mod q.
constexpr Field D = {929955233495203, 466365720129213, 1662059464998953, 2033849074728123, 1442794654840575};
// 2q, limb by limb: added before a subtraction so that no limb goes below zero.
constexpr Field TWO_Q = {(uint64_t{1} << 52) - 38, (uint64_t{1} << 52) - 2, (uint64_t{1} << 52) - 2,
                         (uint64_t{1} << 52) - 2, (uint64_t{1} << 52) - 2};

uint64_t Load64(const uint8_t* bytes) {
    uint64_t value = 0;
    for (int i = 7; i >= 0; --i) value = (value << 8) | bytes[i];
    return value;
}

// The low 255 bits, little-endian: bit 255 is left out.
Field FromBytes(const uint8_t* key) {
    return {Load64(key) & MASK, (Load64(key + 6) >> 3) & MASK, (Load64(key + 12) >> 6) & MASK,
            (Load64(key + 19) >> 1) & MASK, (Load64(key + 24) >> 12) & MASK};
}

// A product's five column sums carried into limbs: the result's limbs below 2^52.
Field Carried(Wide r0, Wide r1, Wide r2, Wide r3, Wide r4) {
    r1 += static_cast<uint64_t>(r0 >> 51);
    r2 += static_cast<uint64_t>(r1 >> 51);
    r3 += static_cast<uint64_t>(r2 >> 51);
    r4 += static_cast<uint64_t>(r3 >> 51);
    Field out = {static_cast<uint64_t>(r0) & MASK, static_cast<uint64_t>(r1) & MASK, static_cast<uint64_t>(r2) & MASK,
                 static_cast<uint64_t>(r3) & MASK, static_cast<uint64_t>(r4) & MASK};
    out[0] += static_cast<uint64_t>(r4 >> 51) * 19;
    out[1] += out[0] >> 51;
    out[0] &= MASK;
    return out;
}

// Inputs' limbs below 2^54; the product's below 2^52.
Field Mul(const Field& a, const Field& b) {
    const uint64_t b1 = b[1] * 19, b2 = b[2] * 19, b3 = b[3] * 19, b4 = b[4] * 19;
    Wide r0 = Wide(a[0]) * b[0] + Wide(a[1]) * b4 + Wide(a[2]) * b3 + Wide(a[3]) * b2 + Wide(a[4]) * b1;
    Wide r1 = Wide(a[0]) * b[1] + Wide(a[1]) * b[0] + Wide(a[2]) * b4 + Wide(a[3]) * b3 + Wide(a[4]) * b2;
    Wide r2 = Wide(a[0]) * b[2] + Wide(a[1]) * b[1] + Wide(a[2]) * b[0] + Wide(a[3]) * b4 + Wide(a[4]) * b3;
    Wide r3 = Wide(a[0]) * b[3] + Wide(a[1]) * b[2] + Wide(a[2]) * b[1] + Wide(a[3]) * b[0] + Wide(a[4]) * b4;
    Wide r4 = Wide(a[0]) * b[4] + Wide(a[1]) * b[3] + Wide(a[2]) * b[2] + Wide(a[3]) * b[1] + Wide(a[4]) * b[0];
    return Carried(r0, r1, r2, r3, r4);
}

// a + small, a - small (a's limbs below 2^52).
Field PlusSmall(Field a, uint64_t small) {
    a[0] += small;
    return a;
}
Field MinusSmall(const Field& a, uint64_t small) {
    Field out;
    for (size_t i = 0; i < out.size(); ++i) out[i] = a[i] + TWO_Q[i];
    out[0] -= small;
    return out;
}

// The one representative in [0, q).
Field Reduced(Field a) {
    for (int pass = 0; pass < 3; ++pass) {
        for (size_t i = 0; i + 1 < a.size(); ++i) {
            a[i + 1] += a[i] >> 51;
            a[i] &= MASK;
        }
        a[0] += (a[4] >> 51) * 19;
        a[4] &= MASK;
    }
    // Below 2^255 now: at least q only from q to q + 18.
    if (a[4] == MASK && a[3] == MASK && a[2] == MASK && a[1] == MASK && a[0] >= MASK - 18) a = {a[0] - (MASK - 18), 0, 0, 0, 0};
    return a;
}

Field Square(const Field& a) {
    const uint64_t a0x2 = a[0] * 2, a1x2 = a[1] * 2, a1x38 = a[1] * 38, a2x38 = a[2] * 38, a3x19 = a[3] * 19, a3x38 = a[3] * 38,
                   a4x19 = a[4] * 19;
    Wide r0 = Wide(a[0]) * a[0] + Wide(a1x38) * a[4] + Wide(a2x38) * a[3];
    Wide r1 = Wide(a0x2) * a[1] + Wide(a3x19) * a[3] + Wide(a2x38) * a[4];
    Wide r2 = Wide(a0x2) * a[2] + Wide(a[1]) * a[1] + Wide(a3x38) * a[4];
    Wide r3 = Wide(a0x2) * a[3] + Wide(a1x2) * a[2] + Wide(a4x19) * a[4];
    Wide r4 = Wide(a0x2) * a[4] + Wide(a1x2) * a[3] + Wide(a[2]) * a[2];
    return Carried(r0, r1, r2, r3, r4);
}

Field SquareTimes(Field a, int times) {
    for (int i = 0; i < times; ++i) a = Square(a);
    return a;
}

// a^((q - 1) / 2): 1 for a nonzero square, q - 1 for a non-square, 0 for 0. The exponent is 2^254 - 10,
// reached as (a^(2^252 - 3))^4 a^2 through runs of ones (2^5 - 1, 2^10 - 1, ... 2^250 - 1): 254
// squarings and 12 products instead of a product for each of its 252 set bits.
Field Legendre(const Field& a) {
    const Field a2 = Square(a);
    const Field a9 = Mul(a, SquareTimes(a2, 2));
    const Field a11 = Mul(a2, a9);
    const Field ones5 = Mul(a9, Square(a11));                // 2^5 - 1
    const Field ones10 = Mul(SquareTimes(ones5, 5), ones5);   // 2^10 - 1
    const Field ones20 = Mul(SquareTimes(ones10, 10), ones10);
    const Field ones40 = Mul(SquareTimes(ones20, 20), ones20);
    const Field ones50 = Mul(SquareTimes(ones40, 10), ones10);
    const Field ones100 = Mul(SquareTimes(ones50, 50), ones50);
    const Field ones200 = Mul(SquareTimes(ones100, 100), ones100);
    const Field ones250 = Mul(SquareTimes(ones200, 50), ones50);
    const Field power = Mul(SquareTimes(ones250, 2), a);      // 2^252 - 3
    return Reduced(Mul(SquareTimes(power, 2), a2));
}

}  // namespace Ed25519Math

bool Ed25519Extensions::IsOnCurve(std::span<const uint8_t> key) {
    using namespace Ed25519Math;
    if (key.size() != 32) return false;
    // -x^2 + y^2 = 1 + d x^2 y^2 has an x for this y exactly when x^2 = (y^2 - 1) / (d y^2 + 1) is a square,
    // which is when (y^2 - 1)(d y^2 + 1) is one (d y^2 + 1 is never 0: -1/d is not a square).
    const Field y = FromBytes(key.data());
    const Field yy = Square(y);
    const Field product = Mul(MinusSmall(yy, 1), PlusSmall(Mul(D, yy), 1));
    const Field symbol = Legendre(product);
    return symbol[0] <= 1 && symbol[1] == 0 && symbol[2] == 0 && symbol[3] == 0 && symbol[4] == 0;
}

}  // namespace VMR::Core::Services::Solana::Stolen
