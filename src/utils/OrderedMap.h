#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace VMR::Core::Utils {

namespace Detail {
struct TransparentStringHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};
}  // namespace Detail

// A map that keeps its entries in insertion order (a document's member order) with a hash index for
// lookups by exact key. Assigning to an existing key keeps its place. The JSON converter reads and
// writes it like any map keyed by text.
template <class V>
class OrderedMap {
public:
    using key_type = std::string;
    using mapped_type = V;
    using value_type = std::pair<std::string, V>;
    using const_iterator = typename std::vector<value_type>::const_iterator;
    using iterator = typename std::vector<value_type>::iterator;

    V& operator[](const std::string& key) {
        if (const auto found = _index.find(key); found != _index.end()) return _entries[found->second].second;
        _index.emplace(key, _entries.size());
        return _entries.emplace_back(key, V{}).second;
    }

    // The value of exactly this key, or null.
    const V* Find(std::string_view key) const {
        const auto found = _index.find(key);
        return found == _index.end() ? nullptr : &_entries[found->second].second;
    }

    void clear() {
        _entries.clear();
        _index.clear();
    }
    void reserve(size_t count) {
        _entries.reserve(count);
        _index.reserve(count);
    }
    size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }

    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }
    iterator begin() { return _entries.begin(); }
    iterator end() { return _entries.end(); }

private:
    std::vector<value_type> _entries;
    std::unordered_map<std::string, size_t, Detail::TransparentStringHash, std::equal_to<>> _index;
};

}  // namespace VMR::Core::Utils
