#include "wallet/solana/Ed25519Extensions.h"

#include <openssl/bn.h>

#include <array>
#include <memory>

#include "wallet/solana/BigIntegerHelpers.h"

namespace VMR::Core::Services::Solana::Stolen {

namespace Ed25519Math {

struct BnFree {
    void operator()(BIGNUM* number) const { BN_free(number); }
};
using Bn = std::unique_ptr<BIGNUM, BnFree>;

struct CtxFree {
    void operator()(BN_CTX* context) const { BN_CTX_free(context); }
};

Bn NewBn() { return Bn(BN_new()); }

// Built once and only read afterwards.
struct Constants {
    Bn Q = NewBn();      // 2^255 - 19
    Bn Qp3d8 = NewBn();  // (q + 3) / 8
    Bn D = NewBn();      // -121665 * (121666^(q-2) mod q), unreduced
    Bn I = NewBn();      // 2^((q-1)/4) mod q
    bool Ready = false;

    Constants() {
        std::unique_ptr<BN_CTX, CtxFree> context(BN_CTX_new());
        Bn work = NewBn();
        Bn two = NewBn();
        Bn eight = NewBn();
        Bn nineteen = NewBn();
        Bn qp3 = NewBn();
        Bn qm1d4 = NewBn();
        Bn inverse = NewBn();
        Bn base = NewBn();
        Bn qm2 = NewBn();  // q - 2, for 1/121666 as its power
        Ready = context && work && two && eight && nineteen && qp3 && qm1d4 && inverse && base && qm2 && Q && Qp3d8 && D && I &&
                BN_set_word(two.get(), 2) && BN_set_word(eight.get(), 8) && BN_set_word(nineteen.get(), 19) &&
                BN_lshift(Q.get(), BN_value_one(), 255) &&
                BN_sub(Q.get(), Q.get(), nineteen.get()) && BN_sub(qm2.get(), Q.get(), two.get()) &&
                BN_add(qp3.get(), Q.get(), BN_value_one()) && BN_add(qp3.get(), qp3.get(), two.get()) &&
                BN_div(Qp3d8.get(), nullptr, qp3.get(), eight.get(), context.get()) &&
                BN_set_word(base.get(), 121666) && BN_mod_exp(inverse.get(), base.get(), qm2.get(), Q.get(), context.get()) &&
                BN_set_word(work.get(), 121665) && BN_mul(D.get(), work.get(), inverse.get(), context.get());
        if (Ready) {
            BN_set_negative(D.get(), 1);
            Ready = BN_sub(qm1d4.get(), Q.get(), BN_value_one()) && BN_rshift(qm1d4.get(), qm1d4.get(), 2) &&
                    BN_mod_exp(I.get(), two.get(), qm1d4.get(), Q.get(), context.get());
        }
    }
};

const Constants& Curve() {
    static const Constants constants;
    return constants;
}

// b^e mod m for any sign of b, in [0, m).
bool ExpMod(BIGNUM* result, const BIGNUM* b, const BIGNUM* e, const BIGNUM* m, BN_CTX* context) {
    BN_CTX_start(context);
    BIGNUM* reduced = BN_CTX_get(context);
    const bool ok = reduced && BigIntegerHelpers::Mod(reduced, b, m, context) && BN_mod_exp(result, reduced, e, m, context);
    BN_CTX_end(context);
    return ok;
}

// 1/x mod q, as x^(q-2) gives it (0 for 0), by Euclid's algorithm: a fraction of that power's cost.
bool Inv(BIGNUM* result, const BIGNUM* x, BN_CTX* context) {
    const Constants& c = Curve();
    BN_CTX_start(context);
    BIGNUM* reduced = BN_CTX_get(context);
    bool ok = reduced && BigIntegerHelpers::Mod(reduced, x, c.Q.get(), context);
    if (ok && BN_is_zero(reduced))
        BN_zero(result);
    else
        ok = ok && BN_mod_inverse(result, reduced, c.Q.get(), context) != nullptr;
    BN_CTX_end(context);
    return ok;
}

// The x of the point with this y, chosen even, when there is one; another number otherwise, which the
// curve equation then refuses.
bool RecoverX(BIGNUM* x, const BIGNUM* y, BN_CTX* context) {
    const Constants& c = Curve();
    BN_CTX_start(context);
    BIGNUM* yy = BN_CTX_get(context);
    BIGNUM* numerator = BN_CTX_get(context);
    BIGNUM* denominator = BN_CTX_get(context);
    BIGNUM* inverse = BN_CTX_get(context);
    BIGNUM* xx = BN_CTX_get(context);
    BIGNUM* check = BN_CTX_get(context);
    bool ok = check && BN_sqr(yy, y, context) && BN_sub(numerator, yy, BN_value_one()) && BN_mul(denominator, c.D.get(), yy, context) &&
              BN_add(denominator, denominator, BN_value_one()) && Inv(inverse, denominator, context) &&
              BN_mul(xx, numerator, inverse, context) && ExpMod(x, xx, c.Qp3d8.get(), c.Q.get(), context) && BN_sqr(check, x, context) &&
              BN_sub(check, check, xx) && BigIntegerHelpers::Mod(check, check, c.Q.get(), context);
    if (ok && !BN_is_zero(check)) {
        ok = BN_mul(x, x, c.I.get(), context) && BigIntegerHelpers::Mod(x, x, c.Q.get(), context);
    }
    if (ok && BN_is_odd(x)) ok = BN_sub(x, c.Q.get(), x);
    BN_CTX_end(context);
    return ok;
}

// (y^2 - x^2 - D y^2 x^2 - 1) mod q == 0
bool IsOnCurve(const BIGNUM* x, const BIGNUM* y, BN_CTX* context) {
    const Constants& c = Curve();
    BN_CTX_start(context);
    BIGNUM* xx = BN_CTX_get(context);
    BIGNUM* yy = BN_CTX_get(context);
    BIGNUM* term = BN_CTX_get(context);
    BIGNUM* sum = BN_CTX_get(context);
    const bool ok = sum && BN_sqr(xx, x, context) && BN_sqr(yy, y, context) && BN_mul(term, c.D.get(), yy, context) &&
                    BN_mul(term, term, xx, context) && BN_sub(sum, yy, xx) && BN_sub(sum, sum, term) && BN_sub(sum, sum, BN_value_one()) &&
                    BigIntegerHelpers::Mod(sum, sum, c.Q.get(), context);
    const bool onCurve = ok && BN_is_zero(sum);
    BN_CTX_end(context);
    return onCurve;
}

}  // namespace Ed25519Math

bool Ed25519Extensions::IsOnCurve(std::span<const uint8_t> key) {
    using namespace Ed25519Math;
    if (key.size() != 32) return false;
    const Constants& c = Curve();
    if (!c.Ready) return false;
    std::unique_ptr<BN_CTX, CtxFree> context(BN_CTX_new());
    Bn y(BN_lebin2bn(key.data(), static_cast<int>(key.size()), nullptr));
    Bn x = NewBn();
    if (!context || !y || !x) return false;
    BN_clear_bit(y.get(), 255);
    return RecoverX(x.get(), y.get(), context.get()) && Ed25519Math::IsOnCurve(x.get(), y.get(), context.get());
}

}  // namespace VMR::Core::Services::Solana::Stolen
