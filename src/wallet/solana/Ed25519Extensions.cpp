#include "wallet/solana/Ed25519Extensions.h"

#include <openssl/bn.h>

#include <memory>

namespace VMR::Core::Services::Solana::Stolen {

namespace {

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
    Bn Q = NewBn();  // 2^255 - 19
    Bn D = NewBn();  // -121665 / 121666 mod q
    bool Ready = false;

    Constants() {
        std::unique_ptr<BN_CTX, CtxFree> context(BN_CTX_new());
        Bn numerator = NewBn();
        Bn denominator = NewBn();
        Bn inverse = NewBn();
        Ready = context && numerator && denominator && inverse && Q && D && BN_set_word(numerator.get(), 121665) &&
                BN_set_word(denominator.get(), 121666) && BN_lshift(Q.get(), BN_value_one(), 255) && BN_sub_word(Q.get(), 19) &&
                BN_mod_inverse(inverse.get(), denominator.get(), Q.get(), context.get()) != nullptr &&
                BN_mod_mul(D.get(), numerator.get(), inverse.get(), Q.get(), context.get()) && BN_sub(D.get(), Q.get(), D.get());
    }
};

const Constants& Curve() {
    static const Constants constants;
    return constants;
}

}  // namespace

// A point with this y exists when x^2 = (y^2 - 1) / (d y^2 + 1) has a root, that is when the product of
// the two is a square or zero mod q (d y^2 + 1 is never zero, d being no square): a Jacobi symbol, not
// the root itself, which costs a modular power.
bool Ed25519Extensions::IsOnCurve(std::span<const uint8_t> key) {
    if (key.size() != 32) return false;
    const Constants& c = Curve();
    if (!c.Ready) return false;
    std::unique_ptr<BN_CTX, CtxFree> context(BN_CTX_new());
    Bn y(BN_lebin2bn(key.data(), static_cast<int>(key.size()), nullptr));
    Bn yy = NewBn();
    Bn u = NewBn();
    Bn v = NewBn();
    if (!context || !y || !yy || !u || !v) return false;
    BN_clear_bit(y.get(), 255);
    const bool ok = BN_mod_sqr(yy.get(), y.get(), c.Q.get(), context.get()) &&
                    BN_mod_sub(u.get(), yy.get(), BN_value_one(), c.Q.get(), context.get()) &&
                    BN_mod_mul(v.get(), c.D.get(), yy.get(), c.Q.get(), context.get()) &&
                    BN_mod_add(v.get(), v.get(), BN_value_one(), c.Q.get(), context.get()) &&
                    BN_mod_mul(u.get(), u.get(), v.get(), c.Q.get(), context.get());
    if (!ok) return false;
    const int symbol = BN_kronecker(u.get(), c.Q.get(), context.get());
    return symbol == 0 || symbol == 1;
}

}  // namespace VMR::Core::Services::Solana::Stolen
