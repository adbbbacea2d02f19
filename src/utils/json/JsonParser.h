#pragma once

#include <boost/json/storage_ptr.hpp>
#include <boost/json/value.hpp>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace VMR::Core::Utils::Json {

// Parses one JSON document with Boost.JSON's parser. Doubles are read from their text with correctly
// rounded conversion, so that the shortest form written by Writer reads back to the same value.
// Throws Error with the parser's message on malformed input or trailing text.
boost::json::value Parse(std::string_view text, boost::json::storage_ptr storage = {});

// Memory for the parsed tree of one document, reused from one document to the next so that a parse
// does not go back to the heap (a tree overflowing a small buffer costs more than the parse itself). A
// nested use, while the shared buffer is taken, gets a buffer of its own. The shared buffer is kept for
// the process's life and never holds more than KeptSize bytes: a larger document gets a buffer of its own
// too, which goes with it (its pages go back with the heap's next hand-back instead of staying resident
// for good after one large reply). No buffer holds more than MaximumSize; a larger tree overflows to the heap.
class ScratchArena {
public:
    explicit ScratchArena(size_t textSize) {
        const size_t wanted = std::clamp(textSize * 4, MinimumSize, MaximumSize);
        auto& shared = Shared();
        if (!shared.InUse && wanted <= KeptSize) {
            shared.InUse = true;
            _shared = &shared;
            if (shared.Size < wanted) {
                // Made at its new size, not grown: a vector's growth would double it past the bound. Left
                // uninitialised, so only the pages a tree has used are resident.
                shared.Buffer.reset();
                shared.Buffer.reset(new unsigned char[wanted]);
                shared.Size = wanted;
            }
            _data = shared.Buffer.get();
            _size = shared.Size;
        } else {
            // Uninitialised as well: a tree touches only the pages it fills.
            _own.reset(new unsigned char[wanted]);
            _data = _own.get();
            _size = wanted;
        }
    }
    ~ScratchArena() {
        if (_shared) _shared->InUse = false;
    }
    ScratchArena(const ScratchArena&) = delete;
    ScratchArena& operator=(const ScratchArena&) = delete;

    unsigned char* Data() const { return _data; }
    size_t Size() const { return _size; }

    static constexpr size_t MinimumSize = 16 * 1024;
    static constexpr size_t MaximumSize = 4 * 1024 * 1024;
    // Bound of the shared buffer: the size of a game message's or a usual reply's tree.
    static constexpr size_t KeptSize = 256 * 1024;
    // The bytes the shared buffer holds.
    static size_t SharedSize() { return Shared().Size; }

private:
    struct SharedBuffer {
        std::unique_ptr<unsigned char[]> Buffer;
        size_t Size = 0;
        bool InUse = false;
    };
    static SharedBuffer& Shared() {
        static SharedBuffer shared;
        return shared;
    }

    SharedBuffer* _shared = nullptr;
    std::unique_ptr<unsigned char[]> _own;
    unsigned char* _data = nullptr;
    size_t _size = 0;
};

}  // namespace VMR::Core::Utils::Json
