#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace VMR::Core::Utils {

// A text that is not Base64.
class Base64FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Base64Utils {
public:
    // Standard Base64, with padding, of the UTF-8 bytes.
    static std::string Base64Encode(std::string_view plainText);
    // Standard or URL-safe Base64, with or without padding, to text. Throws Base64FormatError.
    static std::string Base64Decode(std::string_view base64EncodedData);
    // "-" to "+", "_" to "/", and the missing padding added.
    static std::string Base64SanitizeUrl(std::string_view input);

    // Standard Base64 of bytes, and back (throws Base64FormatError).
    static std::string EncodeBytes(const std::vector<unsigned char>& bytes);
    static std::vector<unsigned char> DecodeBytes(std::string_view base64);

    // The decoded payload (middle part) of a JSON web token, or absent when the text is not one.
    static std::optional<std::string> DecodeJwtPayload(std::string_view token);
};

}  // namespace VMR::Core::Utils
