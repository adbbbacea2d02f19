#pragma once

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

// Reading helpers over built GraphQL document texts.
namespace DocumentText {

// Per area ("# " heading) of a schema data file: its operations, and how many of them the client sends.
inline std::map<std::string, std::pair<int, int>> OperationsPerArea(const std::string& schemaPath) {
    std::map<std::string, std::pair<int, int>> counted;
    std::ifstream file(schemaPath);
    std::string area;
    std::string line;
    while (std::getline(file, line)) {
        if (line.rfind("# ", 0) == 0) area = line.substr(2);
        if (line.rfind("operation ", 0) != 0) continue;
        auto& count = counted[area];
        ++count.first;
        if (line.find(" sent") != std::string::npos) ++count.second;
    }
    return counted;
}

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

// The fragment names a document spreads ("...Name"), sorted, each once.
inline std::vector<std::string> SpreadNames(std::string_view document) {
    auto spreads = NamesAfter(document, "...");
    std::sort(spreads.begin(), spreads.end());
    spreads.erase(std::unique(spreads.begin(), spreads.end()), spreads.end());
    return spreads;
}

// The member names a fragment definition selects, in order (nested selections are skipped).
inline std::vector<std::string> Selection(std::string_view document, std::string_view header) {
    std::vector<std::string> fields;
    auto at = document.find(header);
    if (at == std::string_view::npos) return fields;
    std::istringstream lines(std::string(document.substr(at + header.size())));
    std::string line;
    int depth = 0;
    while (std::getline(lines, line)) {
        const auto word = WithoutWhitespace(line);
        if (word.empty()) continue;
        if (word == "}") {
            if (depth-- == 0) break;
            continue;
        }
        if (depth == 0) fields.push_back(word.back() == '{' ? word.substr(0, word.size() - 1) : word);
        if (word.back() == '{') ++depth;
    }
    return fields;
}

}  // namespace DocumentText
