/*
 * Keeps header fields in one vector and finds them by linear scan, ignoring ASCII letter case. Add
 * allows repeated names, while Set leaves one.
 */
#include "platform/net/HttpHeaders.h"

#include <algorithm>

namespace VMR::Platform {

namespace {
// Field names are ASCII tokens: no locale lookup per character.
char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
}  // namespace

bool HttpHeaders::NameEquals(std::string_view a, std::string_view b) {
    // Equal sizes are checked first because std::equal gets no end for b.
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

void HttpHeaders::Set(std::string name, std::string value) {
    // Must precede the move of name. The field goes to the end: A:1, B:2, a:3 after Set(A, 4) is
    // B:2, A:4.
    Remove(name);
    _entries.emplace_back(std::move(name), std::move(value));
}

void HttpHeaders::Add(std::string name, std::string value) { _entries.emplace_back(std::move(name), std::move(value)); }

void HttpHeaders::Remove(std::string_view name) {
    std::erase_if(_entries, [name](const Entry& entry) { return NameEquals(entry.first, name); });
}

const std::string* HttpHeaders::Find(std::string_view name) const {
    for (const auto& entry : _entries) {
        // Points into the vector, so changing the fields can invalidate it.
        if (NameEquals(entry.first, name)) return &entry.second;
    }
    return nullptr;
}

bool HttpHeaders::Contains(std::string_view name) const { return Find(name) != nullptr; }

std::optional<std::string> HttpHeaders::Get(std::string_view name) const {
    if (const auto* value = Find(name)) return *value;
    return std::nullopt;
}

}  // namespace VMR::Platform
