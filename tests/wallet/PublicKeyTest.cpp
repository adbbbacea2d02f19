/*
 * Checks base58 coding, public keys, derived addresses, the on-curve test and signature checking
 * against answers found another way. Some expected values are fixed vectors, others are worked out
 * during the test with SHA-256, with OpenSSL's big numbers or with freshly made Ed25519 keys. The
 * helpers rebuild the exact bytes that get hashed, so a derived address can be compared with a
 * plain digest. Random inputs come from generators with fixed seeds, which makes a failing round
 * repeatable; the OpenSSL keys are the exception and differ from run to run.
 */
#include <gtest/gtest.h>

#include <openssl/bn.h>
#include <openssl/evp.h>

#include <array>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "support/TestPaths.h"
#include "utils/Cryptography.h"
#include "wallet/solana/ChainConfig.h"
#include "wallet/solana/Ed25519Extensions.h"
#include "wallet/solana/Encoders.h"
#include "wallet/solana/PublicKey.h"

using namespace VMR::Core::Services::Solana;
using Stolen::Ed25519Extensions;
using Stolen::Encoders;
using Stolen::PublicKey;

namespace PublicKeyTest {

using Bytes = std::vector<uint8_t>;

const PublicKey ATA = PublicKey::FromKnownText(PublicKey::ASSOCIATED_TOKEN_PROGRAM_ID);
const PublicKey TOKEN_2022 = PublicKey::FromKnownText("TokenzQdBNbLqP5VEhdkAS6EPFLC1PHnBqCXEpPxuEb");
// The stand-in player's invented wallet (standin/fixtures/api/graphql/UserFindCurrent.json).
constexpr const char* STANDIN_WALLET = "2X7aYXxVRR2ZBduXjyg2zXUwDDLqtbodRKdyJhdw3Kht";

// Takes the low byte of each draw. The standard fixes the output of mt19937, so a given seed
// yields the same bytes on every platform; an added or removed draw shifts all the later ones.
Bytes Random32(std::mt19937& random) {
    Bytes bytes(32);
    for (auto& byte : bytes) byte = static_cast<uint8_t>(random() & 0xff);
    return bytes;
}

// Upper-case hexadecimal, as the digest helper writes it.
std::string Hex(std::span<const uint8_t> bytes) {
    static constexpr char DIGITS[] = "0123456789ABCDEF";
    std::string text;
    for (const uint8_t byte : bytes) {
        // High half first: 0xAF gives "A" and then "F". The case matters because the tests compare
        // this text directly with Sha256Hex.
        text += DIGITS[byte >> 4];
        text += DIGITS[byte & 15];
    }
    return text;
}

std::string Sha256Hex(const Bytes& bytes) {
    return VMR::Core::Utils::Cryptography::Hash(VMR::Core::Utils::Cryptography::HashingAlgorithm::SHA256,
                                                std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

// Rebuilds the input of the address hash: the seeds joined without separators, the bump, the
// program's 32 bytes and the marker text. A single 5-byte seed gives 5 + 1 + 32 + 21 = 59 bytes.
// The order has to match the derivation exactly, or each digest comparison fails.
Bytes Candidate(const PublicKey::Seeds& seeds, uint8_t bump, const PublicKey& program) {
    Bytes all;
    for (const auto& seed : seeds) all.insert(all.end(), seed.begin(), seed.end());
    all.push_back(bump);
    all.insert(all.end(), program.KeyBytes().begin(), program.KeyBytes().end());
    for (const char c : PublicKey::ProgramDerivedAddressText) all.push_back(static_cast<uint8_t>(c));
    return all;
}

// Lets unique_ptr release the key through OpenSSL; EVP_PKEY_free accepts null.
struct PkeyFree {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
using Pkey = std::unique_ptr<EVP_PKEY, PkeyFree>;

// Returns an empty pointer when a step fails, because key then stays null. Callers assert on the
// result before they use it. The caller owns the key.
Pkey NewEd25519Key() {
    EVP_PKEY* key = nullptr;
    std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> context(EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr), EVP_PKEY_CTX_free);
    if (context && EVP_PKEY_keygen_init(context.get()) == 1) EVP_PKEY_keygen(context.get(), &key);
    return Pkey(key);
}

Bytes RawPublicKey(EVP_PKEY* key) {
    Bytes raw(32);
    // Goes in as the room available and comes out as the number of bytes written.
    size_t length = raw.size();
    EVP_PKEY_get_raw_public_key(key, raw.data(), &length);
    raw.resize(length);
    return raw;
}

}  // namespace PublicKeyTest

using namespace PublicKeyTest;

// The vectors were computed apart, once: each candidate's SHA-256 by `openssl dgst -sha256 -binary` over the
// seeds, the bump, the program's 32 bytes and "ProgramDerivedAddress", then the on-curve rule in a short
// Python script (y = the little-endian bytes with bit 255 cleared; x from
// (y^2 - 1) / (d y^2 + 1) raised to (q + 3) / 8, times sqrt(-1) when its square misses, made even; on the
// curve when y^2 - x^2 - d x^2 y^2 - 1 = 0 mod q), and base58 by integer division by 58.
TEST(PublicKeyTest, DerivationsMatchTheVectorsComputedApart) {
    const auto config = ChainConfig::Load(VMR::Tests::SourceDir() + "/data", "", "dev1", false);
    ASSERT_TRUE(config);
    // The expected account below depends on the mint in the data directory. If that mint changes,
    // the vector has to be computed again; this check stops the test with that reason instead of
    // an unexplained mismatch.
    ASSERT_EQ(config->MintKey, "58HEXZNG8GTCLCGrYqag6fM2UXziQxPNHoxuWAgP5Rn7") << "the vector below was computed for this mint";
    const auto wallet = PublicKey::TryCreate(std::string_view(STANDIN_WALLET));
    ASSERT_TRUE(wallet);
    // The token program is part of what is hashed, so the same wallet and mint give another
    // account under another token program.
    const auto account = wallet->DeriveAssociatedTokenAccount(config->Mint(), TOKEN_2022);
    ASSERT_TRUE(account);
    EXPECT_EQ(account->Key(), "GFKiP2fmMPVL7JJeLpN48APjoZv1mz519GEqm83PdaSW");

    // FirstCandidateOnCurve is the base58 text of the digest for bump 255, given where that
    // rejected candidate is checked too; null skips the check.
    struct Case {
        const char* Name;
        PublicKey::Seeds Seeds;
        const char* Address;
        int Bump;
        const char* FirstCandidateOnCurve;
    };
    const Case cases[] = {
        {"the seeds [0, 0, 0, 0]", {{0, 0, 0, 0}}, "En7naj98jCxMqGsh8L91KTMc8i43sjh33tFvaBNZLqW1", 252, nullptr},
        {"first bump on the curve", {{'s', 'e', 'e', 'd', '2'}}, "9a2gEtq8AoB6Ljiowdust7M7iVuypvSXsZ8E3SUutLaK", 252,
         "9sJbPTaXW1uLnncBqVrV14WEQZcv3JmL2F65fyn7pf1s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        std::optional<PublicKey> address;
        uint8_t bump = 0;
        ASSERT_TRUE(PublicKey::TryFindProgramAddress(c.Seeds, ATA, address, bump));
        EXPECT_EQ(address->Key(), c.Address);
        EXPECT_EQ(bump, c.Bump);
        if (c.FirstCandidateOnCurve) {
            auto seeds = c.Seeds;
            // TryCreateProgramAddress does not search, so the bump is passed as one more seed.
            // Seeds are joined without separators, which puts this byte exactly where the search
            // puts its bump.
            seeds.push_back({255});
            std::optional<PublicKey> refused;
            EXPECT_FALSE(PublicKey::TryCreateProgramAddress(seeds, ATA, refused));
            EXPECT_FALSE(refused);
            const auto onCurve = Encoders::Base58().DecodeData(c.FirstCandidateOnCurve);
            ASSERT_TRUE(onCurve);
            // First shows that the refused candidate is the digest for bump 255, then that this
            // digest lies on the curve, which is the reason for the refusal.
            EXPECT_EQ(Hex(*onCurve), Sha256Hex(Candidate(c.Seeds, 255, ATA)));
            EXPECT_TRUE(Ed25519Extensions::IsOnCurve(*onCurve));
        }
    }
}

TEST(PublicKeyTest, FoundAddressesAreTheDigestOfTheirBumpOffTheCurveWithEveryHigherBumpOnIt) {
    std::mt19937 random(93);
    int searchesPastTheFirstBump = 0;
    for (int round = 0; round < 24; ++round) {
        SCOPED_TRACE(round);
        const PublicKey program = *PublicKey::TryCreate(std::span<const uint8_t>(Random32(random)));
        // One seed of the full 32 bytes and one of 0 to 32 bytes, so empty seeds can occur. Braces
        // evaluate their elements from left to right, which keeps the order of the draws fixed.
        PublicKey::Seeds seeds{Random32(random), Bytes(random() % 33, 7)};
        std::optional<PublicKey> address;
        uint8_t bump = 0;
        ASSERT_TRUE(PublicKey::TryFindProgramAddress(seeds, program, address, bump));
        EXPECT_EQ(Hex(address->KeyBytes()), Sha256Hex(Candidate(seeds, bump, program)));
        EXPECT_FALSE(address->IsOnCurve());
        // The search goes down from 255 and must take the first candidate off the curve. If it
        // returned 253, then 254 and 255 must both be refused here; a skipped usable bump would
        // show up as a success.
        for (int higher = bump + 1; higher <= 255; ++higher) {
            std::optional<PublicKey> candidate;
            auto withBump = seeds;
            withBump.push_back({static_cast<uint8_t>(higher)});
            EXPECT_FALSE(PublicKey::TryCreateProgramAddress(withBump, program, candidate)) << "bump " << higher << " is on the curve";
        }
        if (bump < 255) ++searchesPastTheFirstBump;
    }
    // Guards against an empty proof: if all the searches ended at 255, the loop over higher bumps
    // would not have run once.
    EXPECT_GT(searchesPastTheFirstBump, 0) << "about half of all searches step past bump 255";
}

TEST(PublicKeyTest, TheCurveTestKnowsItsPoints) {
    // A leading zero byte is written as one "1" of its own, so 32 zero bytes become 32 ones.
    EXPECT_EQ(Encoders::Base58().EncodeData(Bytes(32, 0)), std::string(32, '1'));
    // For y = 0 the curve equation leaves x^2 = -1, which has a root because q leaves remainder 1
    // when divided by 4. For y = 1 it leaves x^2 = 0, so x = 0.
    EXPECT_TRUE(Ed25519Extensions::IsOnCurve(Bytes(32, 0))) << "y = 0";
    Bytes one(32, 0);
    one[0] = 1;
    EXPECT_TRUE(Ed25519Extensions::IsOnCurve(one)) << "y = 1, the neutral point";
    // Input that is not 32 bytes long gets the answer false.
    EXPECT_FALSE(Ed25519Extensions::IsOnCurve(Bytes(31, 0)));

    std::mt19937 random(27);
    int on = 0;
    for (int round = 0; round < 64; ++round) {
        Bytes key = Random32(random);
        // The bytes are little-endian, so byte 31 holds the top bit. Clearing it here and setting
        // it in the copy makes two keys that differ in bit 255 alone.
        key[31] &= 0x7f;
        Bytes signBit = key;
        signBit[31] |= 0x80;
        const bool answer = Ed25519Extensions::IsOnCurve(key);
        EXPECT_EQ(Ed25519Extensions::IsOnCurve(signBit), answer) << "bit 255 is the sign of x, not part of y";
        on += answer ? 1 : 0;
    }
    // Wide limits around 32 of 64. They catch a test that gives nearly the same answer for
    // everything, which the comparison above would let through.
    EXPECT_GT(on, 10);
    EXPECT_LT(on, 54) << "about half of all y have a point";

    // A real public key is a point of the curve, so each must pass. These keys are not seeded, so
    // the failure message prints the bytes needed to repeat a case.
    for (int round = 0; round < 8; ++round) {
        const Pkey key = NewEd25519Key();
        ASSERT_TRUE(key);
        const Bytes raw = RawPublicKey(key.get());
        ASSERT_EQ(raw.size(), 32u);
        EXPECT_TRUE(Ed25519Extensions::IsOnCurve(raw)) << Hex(raw);
        EXPECT_TRUE(PublicKey::IsValid(std::span<const uint8_t>(raw), true));
    }
}

// y values computed apart (Python's pow: (y^2 - 1)(d y^2 + 1) to the power (q - 1) / 2 is 0 or 1 exactly when
// there is an x), written big-endian here: the edges around q, which the test reduces itself, and others.
TEST(PublicKeyTest, TheCurveTestMatchesValuesComputedApart) {
    struct Case {
        const char* Name;
        const char* BigEndianY;
        bool OnCurve;
    };
    // 255 bits leave room for 19 values from q upwards, which stand for 0 to 18, and they are
    // reduced rather than refused: q + 2 gets the same answer as 2. Since y enters the equation
    // squared, q - 2 agrees with 2 as well, and q - 1 with 1.
    const Case cases[] = {
        {"q, which is 0", "7fffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffed", true},
        {"q + 1, which is 1", "7fffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffee", true},
        {"2^255 - 1, which is 18", "7fffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff", true},
        {"q + 2", "7fffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffef", false},
        {"2", "0000000000000000000000000000000000000000000000000000000000000002", false},
        {"3", "0000000000000000000000000000000000000000000000000000000000000003", true},
        {"2^254", "4000000000000000000000000000000000000000000000000000000000000000", false},
        {"q - 1", "7fffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffec", true},
        {"q - 2", "7fffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffeb", false},
        {"random", "6572a66d528e270ba7ba792d0378f603145f656c76cc1d7aed52c2b21bbbb90b", false},
        {"random", "2c8313a82e18b9cb6615356b2ef999ddce4e7421e78375dba02f66dc67f52dcf", true},
        {"random", "51dfa0ed139d74129c119817afd08d0d49f2c59646d498682dd7f27f9867ffad", true},
        {"random", "69dda2bbc05523d2f316f6134134609f111f9c4a4d5a878857750a60a9043157", false},
        {"random", "140885303a7e49f58185fa676cdfce53414beea8db809873a76284efefa8037b", true},
        {"random", "32f23796382fc78cf132dadf589baff1d7ab0aae566c816de0d305eebbec0088", false},
        {"random", "750735375fb5f88e77d8baa2ca9674c4ddfd47b629fcc9e361a41118742ff72e", true},
        {"random", "6d4c5eacc50404f61fd74d10d7b207fa9d1fecca50af9c9dc9c583dcbc989b0b", true},
        {"random", "210bb7c679d03cff5342af160fd4f79fc6a81ba1dc419ace31033bb0e1c7f14f", true},
        {"random", "3161d5bf6a18f12dc3156047ff59e1e9fc331bd9460323bf19248ee98670091e", true},
        {"random", "0a0fb7b412812d13968135e545d9bf642d644f8fc264979616f4ff3391692110", true},
        {"random", "359a969a80b693b9c4931a57bf5ab5378f8b9dc79cbc5ab2a5bb3ec5cd91758e", true},
    };
    for (const Case& c : cases) {
        Bytes key(32);
        // Reads two digits at a time and stores them from the far end, turning big-endian text
        // into a little-endian key. For "3" the last pair, "03", is reached at i = 31 and lands in
        // key[0]. The texts must have 64 digits, as the loop does not check their length.
        for (size_t i = 0; i < 32; ++i) key[31 - i] = static_cast<uint8_t>(std::stoi(std::string(c.BigEndianY + 2 * i, 2), nullptr, 16));
        EXPECT_EQ(Ed25519Extensions::IsOnCurve(key), c.OnCurve) << c.Name << " " << c.BigEndianY;
        key[31] |= 0x80;
        EXPECT_EQ(Ed25519Extensions::IsOnCurve(key), c.OnCurve) << c.Name << " with the sign bit";
    }
}

// The curve test against Euler's criterion in OpenSSL's big numbers, on y that fill every limb (runs of
// 0xff bytes make the carries between limbs go all the way up) and on plain random ones.
TEST(PublicKeyTest, TheCurveTestAgreesWithEulersCriterionInBigNumbers) {
    struct BnFree {
        void operator()(BIGNUM* n) const { BN_free(n); }
    };
    using Bn = std::unique_ptr<BIGNUM, BnFree>;
    // Scratch space that OpenSSL's modular functions need, shared by all the calls below.
    const std::unique_ptr<BN_CTX, decltype(&BN_CTX_free)> context(BN_CTX_new(), &BN_CTX_free);
    // The returned number owns its memory. Used as number(19).get() inside a call, the temporary
    // lives until the whole statement ends, so the raw pointer stays valid for that call.
    auto number = [](unsigned long word) {
        Bn n(BN_new());
        BN_set_word(n.get(), word);
        return n;
    };
    Bn q(BN_new()), d(BN_new()), exponent(BN_new()), inverse(BN_new());
    // q = 2^255 - 19. It must be finished before the lines below, which all work modulo q.
    BN_set_bit(q.get(), 255);
    BN_sub(q.get(), q.get(), number(19).get());
    // d is -121665 / 121666 modulo q. There is no division in the field, so the numerator is
    // multiplied by the inverse of the denominator, and subtracting the product from q changes its
    // sign.
    BN_mod_inverse(inverse.get(), number(121666).get(), q.get(), context.get());
    BN_mod_mul(d.get(), number(121665).get(), inverse.get(), q.get(), context.get());
    BN_sub(d.get(), q.get(), d.get());
    BN_rshift1(exponent.get(), q.get());  // (q - 1) / 2, q being odd
    // Answers whether some x fits the key's y. The curve equation gives x^2 = u / v with u = y^2 -
    // 1 and v = d y^2 + 1, so the question is whether u / v is a square modulo q.
    auto euler = [&](const Bytes& key) {
        // BN_bin2bn reads the most significant byte first, so the key is reversed. The sign bit is
        // then at the top of the first byte, where it is cleared.
        Bytes bigEndian(key.rbegin(), key.rend());
        bigEndian[0] &= 0x7f;
        Bn y(BN_bin2bn(bigEndian.data(), 32, nullptr)), yy(BN_new()), u(BN_new()), v(BN_new()), symbol(BN_new());
        // y may still be q or more at this point; the modular square brings it into range.
        BN_mod_sqr(yy.get(), y.get(), q.get(), context.get());
        BN_mod_sub(u.get(), yy.get(), BN_value_one(), q.get(), context.get());
        BN_mod_mul(v.get(), d.get(), yy.get(), q.get(), context.get());
        BN_mod_add(v.get(), v.get(), BN_value_one(), q.get(), context.get());
        // u * v equals u / v times v^2, so one is a square exactly when the other is. Using the
        // product saves an inversion.
        BN_mod_mul(u.get(), u.get(), v.get(), q.get(), context.get());
        BN_mod_exp(symbol.get(), u.get(), exponent.get(), q.get(), context.get());
        // The power is 0 for zero, 1 for a square and q - 1 for any other value. Zero counts as on
        // the curve because x = 0 is a solution.
        return BN_is_zero(symbol.get()) || BN_is_one(symbol.get());
    };

    std::mt19937 random(129);
    int on = 0;
    for (int round = 0; round < 400; ++round) {
        Bytes key = Random32(random);
        // Even rounds get the run of 0xff bytes, odd rounds stay plain random.
        if (round % 2 == 0) {
            // A run of 0xff bytes at a random place, up to the top.
            const size_t from = random() % 32;
            // The first byte of the run is set whatever is drawn, since from is less than from +
            // 1. The bound at 32 keeps the run inside the key.
            for (size_t i = from; i < 32 && i < from + 1 + random() % 32; ++i) key[i] = 0xff;
        }
        const bool expected = euler(key);
        EXPECT_EQ(Ed25519Extensions::IsOnCurve(key), expected) << Hex(key);
        on += expected ? 1 : 0;
    }
    // The comparison alone would prove little if the inputs nearly all fell on one side; these
    // limits make sure that both answers occur often.
    EXPECT_GT(on, 100);
    EXPECT_LT(on, 300);
}

TEST(PublicKeyTest, KeysRoundTripAndRefuseWhatIsNotAKey) {
    for (const char* program : {"TokenkegQfeZyiNwAJbNbGKPFXCWuBvf9Ss623VQ5DA", "TokenzQdBNbLqP5VEhdkAS6EPFLC1PHnBqCXEpPxuEb",
                                "ATokenGPvbdGVxr1b2hvZbsiqW5xWH25efTNsLJA8knL", "11111111111111111111111111111111"}) {
        SCOPED_TRACE(program);
        const auto key = PublicKey::TryCreate(std::string_view(program));
        ASSERT_TRUE(key);
        // Goes from text to bytes and back to text, so a mistake in either direction shows. The
        // program id of 32 ones stands for 32 zero bytes, where each leading zero has to survive.
        const auto again = PublicKey::TryCreate(std::span<const uint8_t>(key->KeyBytes()));
        ASSERT_TRUE(again);
        EXPECT_EQ(again->Key(), program);
        EXPECT_EQ(*again, *key);
        EXPECT_TRUE(PublicKey::IsValid(std::string_view(program), false));
    }

    struct Refusal {
        std::string Text;
        std::string_view Error;
    };
    const std::string valid = "TokenkegQfeZyiNwAJbNbGKPFXCWuBvf9Ss623VQ5DA";
    // Valid base58 that decodes to one byte too few or too many, so the length alone is the reason
    // to refuse it.
    const std::string shortKey = Encoders::Base58().EncodeData(Bytes(31, 9));
    const std::string longKey = Encoders::Base58().EncodeData(Bytes(33, 9));
    for (const Refusal& r : {Refusal{"0" + valid.substr(1), PublicKey::NON_BASE58}, Refusal{"O" + valid.substr(1), PublicKey::NON_BASE58},
                             Refusal{"I" + valid.substr(1), PublicKey::NON_BASE58}, Refusal{"l" + valid.substr(1), PublicKey::NON_BASE58},
                             Refusal{" " + valid, PublicKey::NON_BASE58}, Refusal{shortKey, PublicKey::INVALID_LENGTH},
                             Refusal{longKey, PublicKey::INVALID_LENGTH}, Refusal{"", PublicKey::INVALID_LENGTH}}) {
        SCOPED_TRACE(r.Text);
        std::string error;
        EXPECT_FALSE(PublicKey::TryCreate(std::string_view(r.Text), &error));
        EXPECT_EQ(error, r.Error);
        EXPECT_FALSE(PublicKey::IsValid(std::string_view(r.Text), false));
    }
    std::string error;
    EXPECT_FALSE(PublicKey::TryCreate(std::span<const uint8_t>(Bytes(31, 1)), &error));
    EXPECT_EQ(error, PublicKey::INVALID_LENGTH);
    EXPECT_FALSE(PublicKey::IsValid(std::span<const uint8_t>(Bytes(31, 1)), false));

    std::optional<PublicKey> address;
    // Starts at 9 so that the check for 0 below shows the failed search resets it.
    uint8_t bump = 9;
    error.clear();
    EXPECT_FALSE(PublicKey::TryFindProgramAddress({Bytes(33, 1)}, ATA, address, bump, &error));
    EXPECT_EQ(error, PublicKey::MAX_SEED_LENGTH);
    EXPECT_FALSE(address);
    EXPECT_EQ(bump, 0);
    EXPECT_TRUE(PublicKey::TryFindProgramAddress({Bytes(32, 1)}, ATA, address, bump)) << "32 bytes is the longest seed allowed";
}

// Base58 against OpenSSL's big numbers (one digit per division or product), over lengths that leave every
// remainder of the encoder's byte groups and the decoder's digit groups, with and without leading zeros
// and with runs of 0xff that carry through every limb.
TEST(PublicKeyTest, Base58AgreesWithBigNumberArithmeticAtEveryLength) {
    const auto& base58 = Encoders::Base58();
    const std::string_view alphabet = Stolen::Base58Encoder::PszBase58;
    // Base58 done the slow, plain way. Leading zero bytes are counted apart since they vanish from
    // the number. BN_div_word then leaves the quotient in n and returns the remainder, so digits
    // come out last one first and are inserted at the front. {1, 0} is 256 = 4 * 58 + 24, which
    // gives "5R". A zero number gives no digits, so {0, 0} becomes "11".
    auto reference = [&](const Bytes& bytes) {
        size_t zeros = 0;
        while (zeros < bytes.size() && bytes[zeros] == 0) ++zeros;
        std::unique_ptr<BIGNUM, decltype(&BN_free)> n(BN_bin2bn(bytes.data() + zeros, static_cast<int>(bytes.size() - zeros), nullptr),
                                                      &BN_free);
        std::string digits;
        while (!BN_is_zero(n.get())) digits.insert(digits.begin(), alphabet[BN_div_word(n.get(), 58)]);
        return std::string(zeros, '1') + digits;
    };
    std::mt19937 random(58);
    for (size_t length = 0; length <= 70; ++length) {
        for (int round = 0; round < 6; ++round) {
            Bytes bytes(length);
            for (auto& byte : bytes) byte = static_cast<uint8_t>(random() & 0xff);
            // Round 0 stays random and round 1 is all 0xff, the largest number of its length.
            // Later rounds zero a prefix of 0 to length bytes, so all-zero data can occur too.
            // Round 3 also ends in a zero byte, which must not be lost.
            if (round == 1) std::fill(bytes.begin(), bytes.end(), 0xff);
            if (round >= 2 && length > 0) std::fill(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(random() % (length + 1)), 0);
            if (round == 3 && length > 2) bytes[length - 1] = 0;
            const std::string text = base58.EncodeData(bytes);
            ASSERT_EQ(text, reference(bytes)) << "length " << length << " round " << round << " " << Hex(bytes);
            std::string error;
            const auto decoded = base58.DecodeData(text, &error);
            ASSERT_TRUE(decoded) << text;
            EXPECT_EQ(*decoded, bytes) << text;
            EXPECT_EQ(error, "");
        }
    }
    // Texts that no encoding gave: the number's own leading zero digits ("1" after another digit) and a
    // top digit that leaves the highest byte short.
    for (const std::string text : {"21", "z", "zzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzz", "1112", "5Hueh"}) {
        const auto decoded = base58.DecodeData(text);
        ASSERT_TRUE(decoded) << text;
        EXPECT_EQ(base58.EncodeData(*decoded), text);
    }
    // The range form reads [offset, count) of the data.
    const Bytes data = {0, 0, 7, 9, 0, 1};
    // The last argument is an end index, not a length: 1 and 4 select the three bytes 0, 7 and 9.
    // An offset beyond the end gives an empty text.
    EXPECT_EQ(base58.EncodeData(data, 1, 4), reference(Bytes(data.begin() + 1, data.begin() + 4)));
    EXPECT_EQ(base58.EncodeData(data, 5, 3), "");
}

TEST(PublicKeyTest, Base58DecodesAroundWhiteSpaceAndRefusesOtherCharacters) {
    const auto& base58 = Encoders::Base58();
    struct Case {
        const char* Text;
        std::optional<PublicKeyTest::Bytes> Decoded;
    };
    // White space is skipped around the digits but refused between them. "21" is 1 * 58 + 0 = 58.
    // "5Q" is 4 * 58 + 23 = 255, the largest value in one byte, and "5R" is one more and needs
    // two. An empty text decodes to no bytes, which is a success and differs from nullopt.
    const Case cases[] = {
        {"", PublicKeyTest::Bytes{}},
        {"1", PublicKeyTest::Bytes{0}},
        {" \t11z\n", PublicKeyTest::Bytes{0, 0, 57}},
        {"21", PublicKeyTest::Bytes{58}},
        {"5Q", PublicKeyTest::Bytes{255}},
        {"5R", PublicKeyTest::Bytes{1, 0}},
        {"1 1", std::nullopt},
        {"z0", std::nullopt},
        {"zé", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        std::string error;
        const auto bytes = base58.DecodeData(c.Text, &error);
        EXPECT_EQ(bytes, c.Decoded);
        EXPECT_EQ(error, c.Decoded ? "" : Stolen::Base58Encoder::INVALID_DATA);
    }
    std::mt19937 random(58);
    for (int round = 0; round < 32; ++round) {
        Bytes bytes(random() % 40, 0);
        // Starts filling at index 0 to 3, so up to three zero bytes lead the data and test that
        // their number is kept.
        for (size_t i = random() % 4; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(random());
        EXPECT_EQ(base58.DecodeData(base58.EncodeData(bytes)), bytes);
    }
}

TEST(PublicKeyTest, WithSeedHashesWithoutALimitAndRefusesTheDerivedAddressSuffix) {
    const PublicKey base = *PublicKey::TryCreate(std::string_view(STANDIN_WALLET));
    // 100 bytes, well past the 32 that a seed of a program address may have.
    const std::string seed(100, 'x');
    std::optional<PublicKey> made;
    ASSERT_TRUE(PublicKey::TryCreateWithSeed(base, seed, ATA, made));
    // The hashed bytes are the base key, the seed and the program id, with no bump and no marker
    // text.
    Bytes all(base.KeyBytes().begin(), base.KeyBytes().end());
    all.insert(all.end(), seed.begin(), seed.end());
    all.insert(all.end(), ATA.KeyBytes().begin(), ATA.KeyBytes().end());
    EXPECT_EQ(Hex(made->KeyBytes()), Sha256Hex(all));

    // A program id whose last 21 bytes spell the suffix.
    Bytes program(32, 0);
    // The suffix fills the end of the id behind 32 - 21 = 11 zero bytes. Such an id must be
    // refused because the hashed bytes would end just as those of a program-derived address do.
    const auto suffix = PublicKey::ProgramDerivedAddressText;
    std::copy(suffix.begin(), suffix.end(), program.end() - static_cast<std::ptrdiff_t>(suffix.size()));
    EXPECT_FALSE(PublicKey::TryCreateWithSeed(base, "seed", *PublicKey::TryCreate(std::span<const uint8_t>(program)), made));
    // made still held the address from the successful call above, so this shows that a refusal
    // clears it.
    EXPECT_FALSE(made);
}

TEST(PublicKeyTest, VerifyAcceptsASignatureMadeNowAndRefusesItWithABitFlipped) {
    const Pkey key = NewEd25519Key();
    ASSERT_TRUE(key);
    const PublicKey publicKey = *PublicKey::TryCreate(std::span<const uint8_t>(RawPublicKey(key.get())));
    const std::string text = "mint one card";
    const Bytes message(text.begin(), text.end());
    // An Ed25519 signature is 64 bytes long.
    Bytes signature(64);
    size_t length = signature.size();
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    // No digest is named because Ed25519 does its own hashing, and the message has to be signed in
    // one call rather than in pieces.
    ASSERT_EQ(EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key.get()), 1);
    ASSERT_EQ(EVP_DigestSign(context.get(), signature.data(), &length, message.data(), message.size()), 1);
    EXPECT_TRUE(publicKey.Verify(message, signature));

    // One changed bit must be enough to refuse, whether it is in the signature or in the message.
    // The untouched pair was accepted above, so the refusals come from the flipped bits.
    Bytes flipped = signature;
    flipped[10] ^= 0x04;
    EXPECT_FALSE(publicKey.Verify(message, flipped));
    Bytes otherMessage = message;
    otherMessage[0] ^= 0x01;
    EXPECT_FALSE(publicKey.Verify(otherMessage, signature));
    // A signature one byte short is answered with false.
    EXPECT_FALSE(publicKey.Verify(message, Bytes(63, 0)));
}
