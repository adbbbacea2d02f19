#pragma once

#include <cctype>
#include <string>
#include <string_view>
#include <vector>

// Reading helpers over built GraphQL document texts.
namespace DocumentText {

inline std::string WithoutWhitespace(std::string_view text) {
    std::string out;
    for (char c : text)
        if (!std::isspace(static_cast<unsigned char>(c))) out.push_back(c);
    return out;
}

// The names that follow each occurrence of `marker` (a name runs over letters and digits).
inline std::vector<std::string> NamesAfter(std::string_view text, std::string_view marker) {
    std::vector<std::string> names;
    for (auto at = text.find(marker); at != std::string_view::npos; at = text.find(marker, at + 1)) {
        auto end = at + marker.size();
        while (end < text.size() && std::isalnum(static_cast<unsigned char>(text[end]))) ++end;
        names.emplace_back(text.substr(at + marker.size(), end - at - marker.size()));
    }
    return names;
}

}  // namespace DocumentText
