/*
 * Checks encryption, IV derivation, digests and the Base64 helpers against references made outside
 * the tested code: the openssl and sha256sum commands, and literal results. Output runs such a
 * command and hands back its trimmed text, and Hex puts the key and IV into the form openssl
 * expects. LoggedFolder gives a test its own folder and collects log lines in Console, which lets
 * the tests tell a silent rejection from a logged failure. Decrypt has two distinct failure
 * results, an empty text and an absent one, and the tests keep them apart.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <random>

#include "utils/Base64Utils.h"
#include "utils/Cryptography.h"
#include "utils/UtilsTestSupport.h"

using VMR::Core::Utils::Base64FormatError;
using VMR::Core::Utils::Base64Utils;
using VMR::Core::Utils::Cryptography;
using VMR::Tests::LoggedFolder;
using Algorithm = Cryptography::HashingAlgorithm;

namespace {

// Made-up values: 32 ASCII characters of key, 16 of IV.
constexpr std::string_view Key = "k3Y9mQ2xW7vB5nR8tL1pZ4cF6hJ0dS2a";
constexpr std::string_view Iv = "iV7q2W9e4R1t6Y3u";
// The log lines compared below must carry exactly this time stamp.
const std::string Date = "2026-01-02 15:04:05.1234567";

// Gives two lower-case digits per byte. Reading each character as unsigned matters: as a negative
// char, a byte such as 0xE9 would be widened to ffffffe9 and cut down to "ff".
std::string Hex(std::string_view text) {
    std::string hex;
    // Room for two digits and the terminating zero.
    char byte[3];
    for (unsigned char c : text) {
        std::snprintf(byte, sizeof byte, "%02x", c);
        hex += byte;
    }
    return hex;
}

// Runs a fixed command line of the test and returns its standard output.
std::string Output(const std::string& command) {
    // Stays empty if the pipe cannot be opened. The command's exit status is not passed on, so
    // callers check the text itself before relying on it.
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        size_t count;
        while ((count = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, count);
        pclose(pipe);
    }
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
    return out;
}

}  // namespace

TEST(Cryptography, CipherMatchesTheOpensslCommandLine) {
    LoggedFolder folder;
    const std::string text = "Duel started: «héros» vs 龍, 4×4 board!";
    const auto plainFile = folder.Root + "/plain.txt";
    LoggedFolder::WriteFile(plainFile, text);
    // The options -a -A ask for Base64 on a single line, so the text can be compared directly with
    // what Encrypt returns.
    const auto independent = Output("openssl enc -aes-256-cbc -a -A -K " + Hex(Key) + " -iv " + Hex(Iv) + " -in " + plainFile);
    ASSERT_FALSE(independent.empty());

    // Each direction is compared with openssl separately; a mere round trip would also pass if
    // both directions shared the same mistake.
    EXPECT_EQ(Cryptography::Decrypt(independent, Key, Iv), text);
    EXPECT_EQ(Cryptography::Encrypt(text, Key, Iv), independent);
    EXPECT_TRUE(folder.Console.empty());
}

TEST(Cryptography, KeySizesPickTheAesVariant) {
    LoggedFolder folder;
    // Prefixes of 16, 24 and 32 characters select AES-128, AES-192 and AES-256; the IV stays at
    // 16, the AES block size.
    for (const std::string_view key : {Key.substr(0, 16), Key.substr(0, 24), Key}) {
        const auto encrypted = Cryptography::Encrypt("short", key, Iv);
        ASSERT_FALSE(encrypted.empty());
        EXPECT_EQ(Cryptography::Decrypt(encrypted, key, Iv), "short");
    }
}

TEST(Cryptography, InvalidInputsGiveTheEmptyResult) {
    LoggedFolder folder;
    struct Case {
        std::string_view Clear, Key, Iv;
    };
    // An empty or blank text, key or IV is turned away without a log line, and both methods give
    // an empty text.
    for (const auto& c : std::vector<Case>{{"", Key, Iv}, {"  \t", Key, Iv}, {"x", "", Iv}, {"x", Key, " "}}) {
        EXPECT_EQ(Cryptography::Encrypt(c.Clear, c.Key, c.Iv), "");
        EXPECT_EQ(Cryptography::Decrypt(c.Clear, c.Key, c.Iv), "");
    }
    EXPECT_TRUE(folder.Console.empty());

    // Ten characters are not blank, so this key gets past the first check and is refused for its
    // size, this time with a log line.
    EXPECT_EQ(Cryptography::Encrypt("x", "tenletters", Iv), "");
    ASSERT_EQ(folder.Console.size(), 1u);
    EXPECT_EQ(folder.Console[0], "[e] " + Date +
                                     " | Cryptography | Encryption error : CryptographicException: Specified key is not a "
                                     "valid size for this algorithm.");
}

TEST(Cryptography, NonBase64DecryptsToTheEmptyTextWithOneLine) {
    LoggedFolder folder;
    // The result here is a present but empty text, unlike the absent result for a wrong key.
    EXPECT_EQ(Cryptography::Decrypt("not base64 at all!", Key, Iv), "");
    EXPECT_EQ(folder.Console, std::vector<std::string>{"[e] " + Date +
                                                       " | Cryptography | Decryption error : FormatException: The input is "
                                                       "not a valid Base-64 string."});
}

TEST(Cryptography, WrongKeyFailsThePaddingCheckWithAbsentResult) {
    LoggedFolder folder;
    const auto encrypted = Cryptography::Encrypt("some secret text", Key, Iv);
    std::string otherKey(Key);
    // Changing one character keeps the key's length valid, so the failure comes from the padding
    // and not from the size check. Key, IV and text are fixed, which makes the outcome repeatable;
    // a random wrong key could by chance yield valid padding.
    otherKey[0] = 'X';
    EXPECT_EQ(Cryptography::Decrypt(encrypted, otherKey, Iv), std::nullopt);
    ASSERT_EQ(folder.Console.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test
    // that leaves the rest of the message open.
    EXPECT_EQ(folder.Console[0].rfind("[e] " + Date + " | Cryptography | Failed to decrypt : ", 0), 0u);
    // Neither key nor IV reaches the log.
    EXPECT_EQ(folder.Console[0].find(Key), std::string::npos);
    EXPECT_EQ(folder.Console[0].find(Iv), std::string::npos);
}

TEST(Cryptography, IvDerivation) {
    const std::string id = "3f2a9c1e-7b4d-4e8a-9a61-0c5d2e8f4b17";
    const auto iv = Cryptography::DeductIv(id, 16, 5, 'a');
    ASSERT_EQ(iv.size(), 16u);
    EXPECT_EQ(Cryptography::DeductIv(id, 16, 5, 'a'), iv);
    // The dashes do not count: the same identifier without them gives the same IV.
    EXPECT_EQ(Cryptography::DeductIv("3f2a9c1e7b4d4e8a9a610c5d2e8f4b17", 16, 5, 'a'), iv);
    // Three "a" (either case) shift the window by three; the counted letter is a setting.
    const std::string sanitized = "3f2a9c1e7b4d4e8A9a610c5d2e8f4b17";
    // The window starts at the offset plus the number of matching letters: 0 + 3 = 3, and the four
    // characters from index 3 are "a9c1".
    EXPECT_EQ(Cryptography::DeductIv(sanitized, 4, 0, 'a'), "a9c1");
    EXPECT_EQ(Cryptography::DeductIv(sanitized, 4, 0, 'A'), "a9c1");
    EXPECT_EQ(Cryptography::DeductIv(sanitized, 4, 0, 'c'), "2a9c");  // two "c"
    // 28 + 3 = 31 is the last index of the 32 characters, so the window takes "7" there and then
    // "3f" from the start.
    EXPECT_EQ(Cryptography::DeductIv(sanitized, 3, 28, 'a'), "73f");  // wraps around the end
    // A blank identifier, a length of zero and a negative offset each give an empty IV.
    EXPECT_EQ(Cryptography::DeductIv(" ", 16, 0, 'a'), "");
    EXPECT_EQ(Cryptography::DeductIv(id, 0, 0, 'a'), "");
    EXPECT_EQ(Cryptography::DeductIv(id, 16, -1, 'a'), "");
}

TEST(Cryptography, DigestsAreUpperCaseHex) {
    EXPECT_EQ(Cryptography::Hash(Algorithm::SHA256, "abc"),
              "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD");
    // Empty input is digested like other text, whereas Encrypt turns it away.
    EXPECT_EQ(Cryptography::Hash(Algorithm::MD5, ""), "D41D8CD98F00B204E9800998ECF8427E");
    EXPECT_EQ(Cryptography::Hash(Algorithm::SHA1, "abc"), "A9993E364706816ABA3E25717850C26C9CD0D89D");
    // Two digits per byte: 384 bits are 48 bytes, hence 96 digits, and 512 bits give 128.
    EXPECT_EQ(Cryptography::Hash(Algorithm::SHA384, "abc").size(), 96u);
    EXPECT_EQ(Cryptography::Hash(Algorithm::SHA512, "abc").size(), 128u);
    // Dashes are removed, but blanks are kept.
    EXPECT_EQ(Cryptography::Sanitize("BA-78-16"), "BA7816");
    EXPECT_EQ(Cryptography::Sanitize("  "), "  ");
}

TEST(Cryptography, FileDigestMatchesSha256sum) {
    LoggedFolder folder;
    const auto path = folder.Root + "/video.bin";
    std::string bytes(2'500'000, '\0');
    // A fixed seed gives the same file content on each run.
    std::mt19937 random(3);
    for (auto& b : bytes) b = static_cast<char>(random());
    LoggedFolder::WriteFile(path, bytes);

    auto expected = Output("sha256sum " + path);
    // sha256sum prints the digest, then the file name, so the text is cut at the first space. It
    // is upper-cased next because the helper writes capitals.
    expected = expected.substr(0, expected.find(' '));
    std::transform(expected.begin(), expected.end(), expected.begin(), [](unsigned char c) { return std::toupper(c); });
    ASSERT_EQ(expected.size(), 64u);
    EXPECT_EQ(Cryptography::GetChecksum(Algorithm::SHA256, path), expected);
    const auto infos = Cryptography::GetFileInfos(Algorithm::SHA256, path);
    EXPECT_EQ(infos.Hash, expected);
    // 2,500,000 bytes count as 2.5, so a megabyte here is 1,000,000 bytes and not 1,048,576.
    EXPECT_EQ(infos.SizeMegaBytes, 2.5f);
    EXPECT_THROW(Cryptography::GetChecksum(Algorithm::SHA256, folder.Root + "/missing"), std::exception);
}

TEST(Cryptography, ParameterValidation) {
    // An empty list is not valid, and one blank entry is enough to reject a list.
    EXPECT_FALSE(Cryptography::AreValidParameters({}));
    EXPECT_FALSE(Cryptography::AreValidParameters({"a", " "}));
    EXPECT_TRUE(Cryptography::AreValidParameters({"a", "b"}));
}

TEST(Base64Utils, EncodesAndDecodesBothAlphabets) {
    EXPECT_EQ(Base64Utils::Base64Encode("héllo?>"), "aMOpbGxvPz4=");
    struct Case {
        const char* Encoded;
        const char* Text;
    };
    // Padding may be left out, and "-" and "_" are accepted in place of "+" and "/".
    for (const auto& c : std::vector<Case>{{"aMOpbGxvPz4=", "héllo?>"},
                                           {"aMOpbGxvPz4", "héllo?>"},
                                           {"P_8-", "?\xFF>"},
                                           {"YQ", "a"},
                                           {"", ""}}) {
        EXPECT_EQ(Base64Utils::Base64Decode(c.Encoded), c.Text) << c.Encoded;
    }
    // These are an impossible length, a character outside the alphabet, too much padding, and
    // padding at the start.
    for (const char* bad : {"abcde", "ab$d", "a===", "=abc"}) EXPECT_THROW(Base64Utils::Base64Decode(bad), Base64FormatError) << bad;
    EXPECT_EQ(Base64Utils::Base64SanitizeUrl("a-b_c"), "a+b/c");  // length 5: one character too many, left as is
    // Padding fills up to a multiple of four: six characters get two signs, seven get one.
    EXPECT_EQ(Base64Utils::Base64SanitizeUrl("a-b_c1"), "a+b/c1==");
    EXPECT_EQ(Base64Utils::Base64SanitizeUrl("a-b_c12"), "a+b/c12=");
}

TEST(Base64Utils, ReadsTheJwtPayload) {
    const std::string payload = R"({"exp":1767366245,"sub":"u"})";
    std::string encoded = Base64Utils::Base64Encode(payload);
    while (!encoded.empty() && encoded.back() == '=') encoded.pop_back();
    // The padding was stripped above because JWT segments carry none; the payload is the middle of
    // the three segments.
    EXPECT_EQ(Base64Utils::DecodeJwtPayload("eyJhbGciOiJIUzI1NiJ9." + encoded + ".c2ln"), payload);
    EXPECT_EQ(Base64Utils::DecodeJwtPayload("no-dots"), std::nullopt);
    // A middle segment that is not Base64 gives an absent result, although Base64Decode itself
    // throws.
    EXPECT_EQ(Base64Utils::DecodeJwtPayload("a.b$.c"), std::nullopt);
}
