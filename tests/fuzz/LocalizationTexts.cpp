// A downloaded localisation file: its texts by key, each filled by the composite formatter and, for a
// "$" text, its custom tags rewritten. Texts come from the media server, so any line of any length must
// give a text (or nothing) in time proportional to it, with a bounded result.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "FuzzSupport.h"
#include "shell/localization/ParseCustomTagService.h"
#include "utils/CompositeFormat.h"
#include "utils/JSON.h"
#include "utils/RichTextEscape.h"

using VMR::Core::Services::Localization::ParseCustomTagService;
using VMR::Core::Utils::CompositeFormat;
using VMR::Core::Utils::RichTextEscape;

namespace {

void CheckText(const std::string& text, const std::vector<std::string>& values) {
    if (const auto formatted = CompositeFormat::Format(text, values)) {
        if (text.find_first_of("{}") == std::string::npos) FUZZ_CHECK(*formatted == text);
    }
    std::string rewritten = "$" + text;
    (void)ParseCustomTagService::Rewrite(rewritten);
    // Player text escaped into a rich text never becomes a tag or a link.
    std::string escaped = "$" + RichTextEscape::Escape(text);
    const auto found = ParseCustomTagService::Rewrite(escaped);
    FUZZ_CHECK(!found.HasLink && found.UnknownTags == 0, escaped);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    VMR::Fuzz::QuietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto input = VMR::Fuzz::AsText(data, size);
    const std::vector<std::string> values = {"7", "Kaelith", "<b>x</b>", "\xE2\x82\xAC 1,50"};
    std::unordered_map<std::string, std::string> entries;
    if (VMR::Core::Utils::JSON::TryDeserialize(input, entries)) {
        for (const auto& [key, text] : entries) CheckText(text, values);
    } else {
        // A line of the file on its own.
        CheckText(std::string(input), values);
    }
    return 0;
}
