/*
 * Wraps OpenSSL's Base64 block routines with a stricter check of the input and support for the
 * URL-safe alphabet. Text decoding runs through Base64SanitizeUrl and then DecodeBytes, and the
 * token path cuts out the middle part and takes the same route. Malformed text surfaces as
 * Base64FormatError, which only DecodeJwtPayload turns into an absent result.
 */
#include "utils/Base64Utils.h"

#include <openssl/evp.h>

namespace VMR::Core::Utils {

namespace {

bool IsBase64Character(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

bool IsWhiteSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

std::string Base64Utils::EncodeBytes(const std::vector<unsigned char>& bytes) {
    // Four characters for each started group of three bytes: 4 bytes need 4 * ((4 + 2) / 3) = 8.
    // The zero that EVP_EncodeBlock adds at the end falls on the string's own terminator.
    std::string out(4 * ((bytes.size() + 2) / 3), '\0');
    const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes.data(), static_cast<int>(bytes.size()));
    out.resize(static_cast<size_t>(written));
    return out;
}

std::vector<unsigned char> Base64Utils::DecodeBytes(std::string_view base64) {
    std::string compact;
    compact.reserve(base64.size());
    for (const char c : base64)
        if (!IsWhiteSpace(c)) compact.push_back(c);
    // The decoder itself accepts some malformed padding; the shape is checked first.
    size_t padding = 0;
    while (padding < compact.size() && compact[compact.size() - 1 - padding] == '=') ++padding;
    // An equals sign before the end is not padding and fails the alphabet test below, as in
    // "ab=c".
    bool valid = compact.size() % 4 == 0 && padding <= 2;
    for (size_t i = 0; valid && i < compact.size() - padding; ++i) valid = IsBase64Character(compact[i]);
    if (!valid) throw Base64FormatError("The input is not a valid Base-64 string.");
    std::vector<unsigned char> bytes(compact.size() / 4 * 3);
    const int written = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(compact.data()),
                                        static_cast<int>(compact.size()));
    if (written < 0) throw Base64FormatError("The input is not a valid Base-64 string.");
    // EVP_DecodeBlock counts padded places as bytes: "TWE=" reports 3, and taking off one padding
    // sign leaves the 2 real ones.
    bytes.resize(static_cast<size_t>(written) - padding);
    return bytes;
}

std::string Base64Utils::Base64Encode(std::string_view plainText) {
    return EncodeBytes(std::vector<unsigned char>(plainText.begin(), plainText.end()));
}

std::string Base64Utils::Base64SanitizeUrl(std::string_view input) {
    std::string text(input);
    for (auto& c : text) {
        if (c == '-') c = '+';
        if (c == '_') c = '/';
    }
    // Lengths that are a multiple of four need nothing. A remainder of 1 cannot come from whole
    // bytes, so it is left unpadded.
    if (text.size() % 4 == 2) text += "==";
    if (text.size() % 4 == 3) text += "=";
    return text;
}

std::string Base64Utils::Base64Decode(std::string_view base64EncodedData) {
    const auto bytes = DecodeBytes(Base64SanitizeUrl(base64EncodedData));
    return std::string(bytes.begin(), bytes.end());
}

std::optional<std::string> Base64Utils::DecodeJwtPayload(std::string_view token) {
    const auto first = token.find('.');
    if (first == std::string_view::npos) return std::nullopt;
    const auto second = token.find('.', first + 1);
    // Exactly two dots are required, so both "a.b" and "a.b.c.d" give nothing.
    if (second == std::string_view::npos || token.find('.', second + 1) != std::string_view::npos) return std::nullopt;
    try {
        return Base64Decode(token.substr(first + 1, second - first - 1));
    } catch (const Base64FormatError&) {
        return std::nullopt;
    }
}

}  // namespace VMR::Core::Utils
