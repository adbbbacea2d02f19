/*
 * Feeds blocks to an OpenSSL digest context and turns the result into text once. A failed step is
 * remembered in the context, so callers learn of it from the empty text at the end.
 */
#include "utils/DigestStream.h"

#include <openssl/evp.h>

#include <boost/algorithm/hex.hpp>

#include <iterator>

namespace VMR::Core::Utils {

struct DigestStream::Context {
    EVP_MD_CTX* Md = nullptr;
    bool Failed = false;
    ~Context() {
        if (Md) EVP_MD_CTX_free(Md);
    }
};

DigestStream::DigestStream(Cryptography::HashingAlgorithm algorithm) : _context(std::make_unique<Context>()) {
    const auto name = Json::EnumToName(algorithm);
    const EVP_MD* digest = name.empty() ? nullptr : EVP_get_digestbyname(std::string(name).c_str());
    _context->Md = EVP_MD_CTX_new();
    _context->Failed = !digest || !_context->Md || EVP_DigestInit_ex(_context->Md, digest, nullptr) != 1;
}

// Defined here because unique_ptr can delete Context only where the type is complete.
DigestStream::~DigestStream() = default;

// Bytes offered after Finish or after a failure are neither digested nor counted.
void DigestStream::Update(const char* data, size_t size) {
    if (_finished || _context->Failed || size == 0) return;
    _bytes += size;
    if (EVP_DigestUpdate(_context->Md, data, size) != 1) _context->Failed = true;
}

std::string DigestStream::Finish() {
    if (_finished) return _result;
    // Set before the checks, so a failed digest is not finalised twice either.
    _finished = true;
    if (_context->Failed) return _result;
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(_context->Md, digest, &length) != 1) return _result;
    boost::algorithm::hex(digest, digest + length, std::back_inserter(_result));
    return _result;
}

}  // namespace VMR::Core::Utils
