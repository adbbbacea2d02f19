#include "platform/net/HttpHeaders.h"

#include <algorithm>
#include <cctype>

namespace VMR::Platform {

bool HttpHeaders::NameEquals(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

void HttpHeaders::Set(std::string name, std::string value) {
    Remove(name);
    _entries.emplace_back(std::move(name), std::move(value));
}

void HttpHeaders::Add(std::string name, std::string value) { _entries.emplace_back(std::move(name), std::move(value)); }

void HttpHeaders::Remove(std::string_view name) {
    std::erase_if(_entries, [name](const Entry& entry) { return NameEquals(entry.first, name); });
}

bool HttpHeaders::Contains(std::string_view name) const { return Get(name).has_value(); }

std::optional<std::string> HttpHeaders::Get(std::string_view name) const {
    for (const auto& entry : _entries) {
        if (NameEquals(entry.first, name)) return entry.second;
    }
    return std::nullopt;
}

}  // namespace VMR::Platform
