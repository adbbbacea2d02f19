#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "utils/Cryptography.h"

namespace VMR::Core::Utils {

// A digest fed block by block (a download as it streams), read once at the end as upper-case
// hexadecimal, the form of Cryptography::GetChecksum.
class DigestStream {
public:
    explicit DigestStream(Cryptography::HashingAlgorithm algorithm = Cryptography::HashingAlgorithm::SHA256);
    ~DigestStream();
    DigestStream(const DigestStream&) = delete;
    DigestStream& operator=(const DigestStream&) = delete;

    void Update(const char* data, size_t size);
    void Update(std::string_view data) { Update(data.data(), data.size()); }
    // Ends the digest; empty when the algorithm was unavailable or a step failed. Later calls give the
    // same text.
    std::string Finish();
    size_t Bytes() const { return _bytes; }

private:
    struct Context;
    std::unique_ptr<Context> _context;
    std::string _result;
    bool _finished = false;
    size_t _bytes = 0;
};

}  // namespace VMR::Core::Utils
