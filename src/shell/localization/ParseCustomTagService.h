#pragma once

#include <string>
#include <string_view>

#include "platform/di/Roles.h"
#include "platform/math/Vector2.h"
#include "utils/logging/Log.h"

namespace VMR::Platform {
class Text;
}

namespace VMR::Core::Services::Localization {

// What one rewrite of a text's custom tags found.
struct CustomTagRewrite {
    bool HasLink = false;
    int UnknownTags = 0;
};

// The client's own tags in square brackets, read in texts that start with "$": [img:name] becomes an
// inline sprite, [link:address] ... [/link] a clickable, underlined link. Only https links are opened.
class ParseCustomTagService : public Platform::IInitializable {
public:
    static constexpr std::string_view LOG = "ParseCustomTag";
    static constexpr std::string_view CUSTOM_TAG_INDICATOR = "$";
    static constexpr std::string_view IMG_TAG = "img";
    static constexpr std::string_view LINK_TAG_START = "link";
    static constexpr std::string_view LINK_TAG_END = "/link";

    void Initialize() override;

    // Rewrites the tags of a "$" text in place; with a text element, its links become clickable.
    void ParseCustomTag(std::string& text, Platform::Text* tmpText = nullptr);
    // Opens the https link of the text element under a screen position, if any.
    void OnPointerClick(Platform::Vector2 clickPosition, Platform::Text& text);

    // The rewrite itself, free of logging and of the engine. A tag runs from "[" to the next "]" on the
    // same line. The scan is linear and needs no deep stack on a long line; each distinct tag then
    // replaces all of its occurrences in the text.
    static CustomTagRewrite Rewrite(std::string& text);
    static bool IsOpenableLink(std::string_view id);

private:
    Utils::Logging::Log _log{LOG};
};

}  // namespace VMR::Core::Services::Localization
