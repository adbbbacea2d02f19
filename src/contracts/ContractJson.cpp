#include "contracts/ContractJson.h"

#include <unordered_map>

#include "utils/logging/Log.h"

namespace VMR::DTO {

namespace {

void WarnUnknownMember(std::string_view line) { Core::Utils::Logging::Log::Warning(line, ContractJson::LOG); }

}  // namespace

const Core::Utils::Json::ReadContext& ContractJson::ReadContext() {
    static const Core::Utils::Json::ReadContext context{&WarnUnknownMember};
    return context;
}

void ContractJson::WriteQuery(Core::Utils::Json::Writer& writer, std::string_view query) {
    // Operation documents are constants sent again and again, some kilobytes of escapes each: their quoted
    // text is kept by where the document lies, and used only while the text there is still the same.
    struct Quoted {
        std::string Text;
        std::string Json;  // never empty once made: it holds the quotes
    };
    constexpr size_t LIMIT = 256;
    thread_local std::unordered_map<const char*, Quoted> quoted;
    auto found = quoted.find(query.data());
    if (found == quoted.end()) {
        // Texts met once (built at run time) must not pile up.
        if (quoted.size() >= LIMIT) quoted.clear();
        found = quoted.emplace(query.data(), Quoted{}).first;
    }
    Quoted& entry = found->second;
    if (entry.Json.empty() || entry.Text != query) {
        entry.Text.assign(query);
        entry.Json.assign(1, '"');
        Core::Utils::Json::Writer::AppendEscaped(entry.Json, query);
        entry.Json.push_back('"');
    }
    writer.Out().append(entry.Json);
}

}  // namespace VMR::DTO
