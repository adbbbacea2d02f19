/*
 * Encrypts and decrypts texts with AES in CBC mode, derives IVs from ids, and computes digests of
 * texts and files, all through OpenSSL. Encrypt and Decrypt work on text: they check the
 * parameters, convert to and from Base64, and turn exceptions into a log line and ERROR_RESULT.
 * The byte-level functions beneath them throw on bad arguments. Hashing goes through DigestOf,
 * which runs a feeding step supplied by the caller between starting and finishing the digest, and
 * its exceptions reach the caller.
 */
#include "utils/Cryptography.h"

#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <fstream>
#include <memory>
#include <stdexcept>

#include "platform/core/TypeName.h"
#include "utils/Base64Utils.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Utils {

namespace {

// Local to this file, so code elsewhere can catch it only as std::runtime_error or a wider type.
// FullText relies on the separate type to label it.
class CryptographicError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Lets a unique_ptr own the context, so it is freed on every path, including the throwing ones.
struct CipherContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
struct DigestContextDeleter {
    void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextDeleter>;
using DigestContext = std::unique_ptr<EVP_MD_CTX, DigestContextDeleter>;

// Reports the oldest queued error and empties the rest of the thread's queue, so that a later
// failure does not pick up a leftover.
std::string OpenSslError() {
    const unsigned long code = ERR_get_error();
    ERR_clear_error();
    if (code == 0) return "unknown OpenSSL error";
    char text[256];
    ERR_error_string_n(code, text, sizeof text);
    return text;
}

// The key size picks the AES variant; the IV is one block.
const EVP_CIPHER* CipherFor(const std::vector<unsigned char>& key, const std::vector<unsigned char>& iv) {
    // Sizes are in bytes. Encrypt and Decrypt pass the key text through byte for byte, so 32 ASCII
    // characters select AES-256.
    const EVP_CIPHER* cipher = key.size() == 16   ? EVP_aes_128_cbc()
                               : key.size() == 24 ? EVP_aes_192_cbc()
                               : key.size() == 32 ? EVP_aes_256_cbc()
                                                  : nullptr;
    if (!cipher) throw CryptographicError("Specified key is not a valid size for this algorithm.");
    if (iv.size() != 16)
        throw CryptographicError("Specified initialization vector (IV) does not match the block size for this algorithm.");
    return cipher;
}

// "Type: message", the full text of a failure as the log lines carry it.
std::string FullText(const std::exception& error) {
    // None of the tested types derives from another, so at most one label replaces the default.
    std::string type = "Exception";
    if (dynamic_cast<const std::invalid_argument*>(&error)) type = "ArgumentException";
    if (dynamic_cast<const CryptographicError*>(&error)) type = "CryptographicException";
    if (dynamic_cast<const Base64FormatError*>(&error)) type = "FormatException";
    return type + ": " + error.what();
}

// An empty text counts as blank, since all_of is true for an empty range. The range from tab to
// carriage return also covers line feed, vertical tab and form feed.
bool IsBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
}

// OpenSSL looks the digest up by the enumerator's name, so a new algorithm needs a name that
// OpenSSL knows; otherwise this throws.
const EVP_MD* DigestFor(Cryptography::HashingAlgorithm algorithm) {
    const auto name = Json::EnumToName(algorithm);
    const EVP_MD* digest = name.empty() ? nullptr : EVP_get_digestbyname(std::string(name).c_str());
    if (!digest) throw CryptographicError("Unknown digest algorithm.");
    return digest;
}

std::string UpperHex(const unsigned char* bytes, size_t count) {
    size_t length = 0;
    // The extra place holds the terminating zero that OpenSSL writes, and the resize below removes
    // it. A zero separator means none: bytes 0A FF become "0AFF".
    std::string hex(count * 2 + 1, '\0');
    if (OPENSSL_buf2hexstr_ex(hex.data(), hex.size(), &length, bytes, static_cast<long>(count), '\0') != 1)
        throw CryptographicError("Digest conversion failed.");
    hex.resize(count * 2);
    return hex;
}

// An exception from the feeding step passes through, and the context is still freed. The buffer
// has room for the largest digest; the actual size comes back in length.
std::string DigestOf(Cryptography::HashingAlgorithm algorithm, const std::function<void(EVP_MD_CTX*)>& feed) {
    DigestContext context(EVP_MD_CTX_new());
    if (!context || EVP_DigestInit_ex(context.get(), DigestFor(algorithm), nullptr) != 1) throw CryptographicError(OpenSslError());
    feed(context.get());
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(context.get(), digest, &length) != 1) throw CryptographicError(OpenSslError());
    return UpperHex(digest, length);
}

// Streams a file through the digest; returns the number of bytes read.
uint64_t FeedFile(EVP_MD_CTX* context, const std::string& filename) {
    std::ifstream in(filename, std::ios::binary);
    // On some platforms a stream opens a directory without complaint, so that case is tested
    // separately.
    if (!in || std::filesystem::is_directory(filename)) throw std::runtime_error("Could not open file '" + filename + "'.");
    std::vector<char> buffer(1 << 16);
    uint64_t total = 0;
    while (in) {
        in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        const auto count = in.gcount();
        // The last read usually comes up short and sets the fail state, yet gcount still holds its
        // bytes, so they are fed before the loop ends. A file of 70000 bytes arrives as 65536 and
        // then 4464.
        if (count <= 0) break;
        if (EVP_DigestUpdate(context, buffer.data(), static_cast<size_t>(count)) != 1) throw CryptographicError(OpenSslError());
        total += static_cast<uint64_t>(count);
    }
    // The normal end of a file sets only the eof and fail bits; bad means a real read error, where
    // the digest would cover just part of the file.
    if (in.bad()) throw std::runtime_error("Could not read file '" + filename + "'.");
    return total;
}

}  // namespace

// One blank parameter is enough to refuse the whole list, and so is an empty list.
bool Cryptography::AreValidParameters(const std::vector<std::string_view>& parameters) {
    if (parameters.empty()) return false;
    return std::none_of(parameters.begin(), parameters.end(), [](std::string_view text) { return IsBlank(text); });
}

std::string Cryptography::Sanitize(std::string_view txt) {
    std::string text(txt);
    if (IsBlank(text)) return text;
    text.erase(std::remove(text.begin(), text.end(), '-'), text.end());
    return text;
}

std::vector<unsigned char> Cryptography::StringToBytes(std::string_view content) { return {content.begin(), content.end()}; }

std::string Cryptography::BytesToString(const std::vector<unsigned char>& bytes) { return {bytes.begin(), bytes.end()}; }

std::vector<unsigned char> Cryptography::EncryptStringToBytes(std::string_view plainText, const std::vector<unsigned char>& key,
                                                              const std::vector<unsigned char>& IV) {
    // The test is for emptiness, whatever the message says. A text of blanks passes here, although
    // Encrypt refuses it earlier.
    if (plainText.empty()) throw std::invalid_argument("Value cannot be null. (Parameter 'plainText')");
    if (key.empty()) throw std::invalid_argument("Value cannot be null. (Parameter 'Key')");
    if (IV.empty()) throw std::invalid_argument("Value cannot be null. (Parameter 'IV')");
    const EVP_CIPHER* cipher = CipherFor(key, IV);
    CipherContext context(EVP_CIPHER_CTX_new());
    if (!context || EVP_EncryptInit_ex(context.get(), cipher, nullptr, key.data(), IV.data()) != 1)
        throw CryptographicError(OpenSslError());
    // CBC padding adds 1 to 16 bytes, so one spare block is enough: 60 bytes become 64, and 64
    // become 80.
    std::vector<unsigned char> out(plainText.size() + 16);
    int written = 0;
    if (EVP_EncryptUpdate(context.get(), out.data(), &written, reinterpret_cast<const unsigned char*>(plainText.data()),
                          static_cast<int>(plainText.size())) != 1) {
        Logging::Log::Error("Failed to encrypt : CryptographicException: " + OpenSslError(), LOG);
        written = 0;
    }
    int tail = 0;
    // Writes the padded last block directly behind the output of the update, hence the offset; the
    // two counts together give the final size.
    if (EVP_EncryptFinal_ex(context.get(), out.data() + written, &tail) != 1) throw CryptographicError(OpenSslError());
    out.resize(static_cast<size_t>(written + tail));
    return out;
}

std::optional<std::string> Cryptography::DecryptStringFromBytes(const std::vector<unsigned char>& cipherText,
                                                                const std::vector<unsigned char>& key,
                                                                const std::vector<unsigned char>& IV) {
    if (cipherText.empty()) throw std::invalid_argument("Value cannot be null. (Parameter 'cipherText')");
    if (key.empty()) throw std::invalid_argument("Value cannot be null. (Parameter 'key')");
    if (IV.empty()) throw std::invalid_argument("Value cannot be null. (Parameter 'IV')");
    const EVP_CIPHER* cipher = CipherFor(key, IV);
    CipherContext context(EVP_CIPHER_CTX_new());
    if (!context || EVP_DecryptInit_ex(context.get(), cipher, nullptr, key.data(), IV.data()) != 1)
        throw CryptographicError(OpenSslError());
    // OpenSSL asks for up to one block of room beyond the input while decrypting.
    std::vector<unsigned char> out(cipherText.size() + 16);
    int written = 0, tail = 0;
    // The final step runs only if the update succeeded. A wrong key or damaged data usually shows
    // up there as bad padding, which gives an absent result instead of an exception.
    if (EVP_DecryptUpdate(context.get(), out.data(), &written, cipherText.data(), static_cast<int>(cipherText.size())) != 1 ||
        EVP_DecryptFinal_ex(context.get(), out.data() + written, &tail) != 1) {
        Logging::Log::Error("Failed to decrypt : CryptographicException: Padding is invalid and cannot be removed. (" +
                                OpenSslError() + ")",
                            LOG);
        return std::nullopt;
    }
    std::string text(out.begin(), out.begin() + written + tail);
    // Drops a UTF-8 byte order mark, which would otherwise stay in front of the text as invisible
    // characters.
    if (text.size() >= 3 && text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.erase(0, 3);
    return text;
}

std::string Cryptography::Encrypt(std::string_view clear, std::string_view key, std::string_view iv) {
    // Blank input returns the error result without a log line; failures caught below are logged.
    if (!AreValidParameters({clear, key, iv})) return std::string(ERROR_RESULT);
    try {
        return Base64Utils::EncodeBytes(EncryptStringToBytes(clear, StringToBytes(key), StringToBytes(iv)));
    } catch (const std::exception& error) {
        Logging::Log::Error("Encryption error : " + FullText(error), LOG);
        return std::string(ERROR_RESULT);
    }
}

// Callers have three outcomes to tell apart: the text, an absent value when the cipher rejects the
// data, and ERROR_RESULT for blank parameters, malformed Base64 or a wrong key or IV size.
std::optional<std::string> Cryptography::Decrypt(std::string_view encrypted, std::string_view key, std::string_view iv) {
    if (!AreValidParameters({encrypted, key, iv})) return std::string(ERROR_RESULT);
    try {
        const auto cipherBytes = Base64Utils::DecodeBytes(encrypted);
        return DecryptStringFromBytes(cipherBytes, StringToBytes(key), StringToBytes(iv));
    } catch (const std::exception& error) {
        Logging::Log::Error("Decryption error : " + FullText(error), LOG);
        return std::string(ERROR_RESULT);
    }
}

// The result depends on the arguments alone, so anyone holding the same id, offset and letter gets
// the same IV. Hyphens are removed first and do not count as positions.
std::string Cryptography::DeductIv(std::string_view uuid, int ivLength, int offset, char countedLetter) {
    if (IsBlank(uuid)) return std::string(ERROR_RESULT);
    const std::string id = Sanitize(uuid);
    // A negative offset or an id of hyphens only has no window to take the IV from.
    if (id.empty() || offset < 0) return std::string(ERROR_RESULT);
    // The cast matters because tolower is undefined for negative char values. Upper and lower case
    // of the letter count alike.
    const auto letter = std::tolower(static_cast<unsigned char>(countedLetter));
    const auto count = std::count_if(id.begin(), id.end(), [letter](char c) {
        return std::tolower(static_cast<unsigned char>(c)) == letter;
    });
    std::string iv;
    // The window starts at offset plus count and wraps around the id, so ivLength may exceed its
    // size. With "ab-ca", offset 1, letter 'a' and length 4, the id is "abca", the count 2 and the
    // start 3, which gives "aabc".
    for (int i = 0; i < ivLength; ++i)
        iv.push_back(id[(static_cast<size_t>(offset) + static_cast<size_t>(count) + static_cast<size_t>(i)) % id.size()]);
    return iv;
}

std::string Cryptography::Hash(HashingAlgorithm hashingAlgoType, std::string_view content) {
    return DigestOf(hashingAlgoType, [&](EVP_MD_CTX* context) {
        if (EVP_DigestUpdate(context, content.data(), content.size()) != 1) throw CryptographicError(OpenSslError());
    });
}

std::string Cryptography::GetChecksum(HashingAlgorithm hashingAlgoType, const std::string& filename) {
    return DigestOf(hashingAlgoType, [&](EVP_MD_CTX* context) { FeedFile(context, filename); });
}

FileInfos Cryptography::GetFileInfos(HashingAlgorithm hashingAlgoType, const std::string& filename) {
    uint64_t length = 0;
    // The length is counted in the same pass that feeds the digest, so both describe the same
    // bytes.
    auto hash = DigestOf(hashingAlgoType, [&](EVP_MD_CTX* context) { length = FeedFile(context, filename); });
    // The size is in decimal megabytes: 2500000 bytes become 2.5.
    return FileInfos(static_cast<float>(length) / 1000000.0f, std::move(hash));
}

// Makes one round trip and logs each stage; nothing is compared, so the result has to be read from
// the log.
void CryptographyTester::Test() {
    // Made-up values of the stated form; the real socket key is a setting and never appears here.
    static constexpr std::string_view uuid = "3f2a9c1e-7b4d-4e8a-9a61-0c5d2e8f4b17";
    static constexpr std::string_view key = "Zq8Lm2Rt5Vx9Bn4Kp7Wd3Hs6Jf1Gc0Ae";
    Logging::Log::Info("Uuid : " + std::string(uuid), LOG);
    const auto iv = Cryptography::DeductIv(uuid, Cryptography::IV_LENGTH, 5, 'a');
    // The 60 bytes of text are padded to 64, and Base64 makes 4 * ((64 + 2) / 3) = 88 characters
    // of them, so a successful round trip logs 88 and then 60.
    const auto encrypted = Cryptography::Encrypt("This is the content, and it is longer than the previous one!", key, iv);
    Logging::Log::Info("Encrypted : " + encrypted + " (" + std::to_string(encrypted.size()) + ")", LOG);
    const auto decrypted = Cryptography::Decrypt(encrypted, key, iv).value_or("");
    Logging::Log::Info("Decrypted : " + decrypted + " (" + std::to_string(decrypted.size()) + ")", LOG);
}

}  // namespace VMR::Core::Utils
