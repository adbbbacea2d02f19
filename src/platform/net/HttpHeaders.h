#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace VMR::Platform {

// Header fields in their order; names compare without regard to letter case.
class HttpHeaders {
public:
    using Entry = std::pair<std::string, std::string>;

    // Replaces every field of that name.
    void Set(std::string name, std::string value);
    void Add(std::string name, std::string value);
    void Remove(std::string_view name);
    bool Contains(std::string_view name) const;
    // The first field of that name.
    std::optional<std::string> Get(std::string_view name) const;
    // The first field of that name, without a copy; null when there is none.
    const std::string* Find(std::string_view name) const;
    const std::vector<Entry>& Entries() const { return _entries; }
    bool Empty() const { return _entries.empty(); }
    void Reserve(size_t count) { _entries.reserve(count); }

    static bool NameEquals(std::string_view a, std::string_view b);

private:
    std::vector<Entry> _entries;
};

}  // namespace VMR::Platform
