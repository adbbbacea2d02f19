#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace VMR::Core::Utils {

// Composite formatting of localised texts: "{index[,alignment][:format]}" items filled from text values,
// "{{" and "}}" for literal braces. Values are already texts, so a format part is accepted and ignored.
// A malformed item, a stray brace or an index beyond the values gives nothing instead of a half-filled
// text. Alignment pads with blanks (negative: on the right) and is capped; so is the whole result, since
// many items of a downloaded text could otherwise each add the largest padding or a long value.
class CompositeFormat {
public:
    static constexpr int MAX_INDEX = 1'000'000;
    static constexpr int MAX_ALIGNMENT = 1'000'000;
    // Longer than any text a screen shows; a format that would fill past it gives nothing.
    static constexpr size_t MAX_LENGTH = 4 * 1024 * 1024;

    static std::optional<std::string> Format(std::string_view format, const std::vector<std::string>& values);
};

}  // namespace VMR::Core::Utils
