#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "utils/FileInfos.h"
#include "utils/json/EnumTable.h"

namespace VMR::Core::Utils {

// The game socket's text cipher (AES-CBC, PKCS #7, over UTF-8, Base64 on the wire), the derivation of
// its IV from the user's id, and digests in upper-case hexadecimal. Keys and IVs are never logged.
class Cryptography {
public:
    static constexpr std::string_view LOG = "Cryptography";
    static constexpr std::string_view ERROR_RESULT = "";

    enum class HashingAlgorithm : int { MD5 = 0, SHA1 = 1, SHA256 = 2, SHA384 = 3, SHA512 = 4 };
    friend constexpr auto JsonEnumTable(HashingAlgorithm) {
        using enum HashingAlgorithm;
        return Json::MakeEnumTable<HashingAlgorithm>(
            {{MD5, "MD5"}, {SHA1, "SHA1"}, {SHA256, "SHA256"}, {SHA384, "SHA384"}, {SHA512, "SHA512"}});
    }

    static constexpr int IV_LENGTH = 16;

    // Base64 cipher text, or ERROR_RESULT for a blank argument or a failure (logged).
    static std::string Encrypt(std::string_view clear, std::string_view key, std::string_view iv);
    // The plain text; ERROR_RESULT for a blank argument, malformed Base64 or a key or IV of a refused
    // size; absent when the padding check fails (wrong key or IV, damaged text). Failures are logged.
    static std::optional<std::string> Decrypt(std::string_view encrypted, std::string_view key, std::string_view iv);
    // The window of the id without hyphens that starts at offset plus the count of countedLetter (either
    // case) in it, wrapping around; both values are shared with the game server.
    static std::string DeductIv(std::string_view uuid, int ivLength, int offset, char countedLetter);

    // These throw on failure (unknown algorithm, missing or unreadable file).
    static std::string Hash(HashingAlgorithm hashingAlgoType, std::string_view content);
    static std::string GetChecksum(HashingAlgorithm hashingAlgoType, const std::string& filename);
    static FileInfos GetFileInfos(HashingAlgorithm hashingAlgoType, const std::string& filename);

    static bool AreValidParameters(const std::vector<std::string_view>& parameters);
    static std::string Sanitize(std::string_view txt);
    static std::vector<unsigned char> StringToBytes(std::string_view content);
    static std::string BytesToString(const std::vector<unsigned char>& bytes);

    // Throw std::invalid_argument naming an empty argument, and a cryptographic error for a key or IV
    // that AES refuses.
    static std::vector<unsigned char> EncryptStringToBytes(std::string_view plainText, const std::vector<unsigned char>& key,
                                                           const std::vector<unsigned char>& IV);
    static std::optional<std::string> DecryptStringFromBytes(const std::vector<unsigned char>& cipherText,
                                                             const std::vector<unsigned char>& key,
                                                             const std::vector<unsigned char>& IV);
};

// A developer self-test of the cipher; nothing in the client calls it.
class CryptographyTester {
public:
    static constexpr std::string_view LOG = "CryptographyTester";
    static void Test();
};

}  // namespace VMR::Core::Utils
