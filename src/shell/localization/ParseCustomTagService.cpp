/*
 * Turns the bracket tags of a "$" text into rich text markup and opens the links that come out of
 * it. ParseCustomTag runs Rewrite, a plain string pass, logs an error per unknown tag, and hooks a
 * click handler onto the text element when a link was written. A click then goes to
 * OnPointerClick, which finds the link under the pointer, and IsOpenableLink has to accept its id
 * before the system browser gets it.
 */
#include "shell/localization/ParseCustomTagService.h"

#include <boost/url/parse.hpp>

#include <utility>
#include <vector>

#include "contracts/helpers/StringUtils.h"
#include "platform/browser/SystemBrowser.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/render/Camera.h"
#include "platform/ui/Text.h"
#include "ui/Clickable.h"
#include "utils/RichTextEscape.h"
#include "utils/extensions/SceneObjectExtensions.h"

namespace VMR::Core::Services::Localization {

namespace {

// Both strings are copies: Rewrite changes the text while it walks the matches, and views into it
// would dangle.
struct TagMatch {
    std::string Whole;
    std::string Inside;
};

// Every "[...]" of the text, left to right: the shortest run up to the next "]" without a line break.
std::vector<TagMatch> FindTags(std::string_view text) {
    std::vector<TagMatch> matches;
    size_t i = 0;
    while (i < text.size()) {
        const size_t open = text.find('[', i);
        if (open == std::string_view::npos) break;
        const size_t end = text.find_first_of("]\n", open + 1);
        // With neither "]" nor a line break left, no later "[" can close either, so the scan ends.
        if (end == std::string_view::npos) break;
        if (text[end] == '\n') {
            i = open + 1;
            continue;
        }
        matches.push_back({std::string(text.substr(open, end - open + 1)), std::string(text.substr(open + 1, end - open - 1))});
        i = end + 1;
    }
    return matches;
}

// A tag that occurs twice gives two matches: the first call replaces both, the second finds
// nothing and leaves the text as it is (from stays 0).
void ReplaceAll(std::string& text, const std::string& what, const std::string& with) {
    if (what.empty()) return;
    std::string out;
    size_t from = 0;
    while (true) {
        const size_t at = text.find(what, from);
        if (at == std::string::npos) break;
        out.append(text, from, at - from);
        out += with;
        from = at + what.size();
    }
    if (from == 0) return;
    out.append(text, from, std::string::npos);
    text = std::move(out);
}

std::string LowerAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// The argument: everything after the first ":", its case kept.
std::string Argument(std::string_view inside) {
    // Later colons stay in the argument: "link:a:b" gives "a:b", so the colon of an address's
    // scheme survives.
    const size_t colon = inside.find(':');
    return colon == std::string_view::npos ? std::string() : std::string(inside.substr(colon + 1));
}

}  // namespace

void ParseCustomTagService::Initialize() { _log = Utils::Logging::Log(LOG); }

CustomTagRewrite ParseCustomTagService::Rewrite(std::string& text) {
    CustomTagRewrite result;
    if (text.empty() || text.front() != CUSTOM_TAG_INDICATOR.front()) return result;
    // All leading "$" go: "$$a" becomes "a", and a text of nothing but "$" becomes empty.
    const size_t first = text.find_first_not_of(CUSTOM_TAG_INDICATOR.front());
    text.erase(0, first == std::string::npos ? text.size() : first);

    // Matches come from the text as it was; each replacement acts on the text as it is.
    for (const TagMatch& match : FindTags(text)) {
        if (match.Inside.empty() || Utils::RichTextEscape::IsEscapedTag(match.Inside)) continue;
        const std::string lower = LowerAscii(match.Inside);
        const size_t colon = lower.find(':');
        const std::string name = lower.substr(0, colon);
        if (name == IMG_TAG) {
            // The sprite name is taken in lower case, so [IMG:Gold] asks for "gold"; a link's
            // address below keeps its case.
            ReplaceAll(text, match.Whole, "<sprite name=\"" + Argument(lower) + "\">");
        } else if (name == LINK_TAG_START) {
            ReplaceAll(text, match.Whole, "<color=#0DE1F4><u><link=\"" + Argument(match.Inside) + "\">");
            result.HasLink = true;
        } else if (name == LINK_TAG_END) {
            ReplaceAll(text, match.Whole, "</link></u></color>");
        } else {
            // An unknown tag stays in the text as written and counts once per occurrence.
            ++result.UnknownTags;
        }
    }
    return result;
}

void ParseCustomTagService::ParseCustomTag(std::string& text, Platform::Text* tmpText) {
    const CustomTagRewrite rewrite = Rewrite(text);
    for (int i = 0; i < rewrite.UnknownTags; ++i) _log.Error("Unimplemented custom tag found");
    if (!rewrite.HasLink || !tmpText) return;
    auto& clickable = Utils::Extensions::SceneObjectExtensions::GetOrAddComponent<UI::Clickable>(tmpText->GetGameObject());
    // The click handler outlives this call, so it holds a handle and tests it on each click
    // instead of keeping the raw pointer.
    Platform::Handle<Platform::Text> element(tmpText);
    // Ends with the element's object, whose click stream completes when it goes.
    (void)clickable.ObservablePositionedClickEvent().Subscribe([this, element](const Platform::Vector2& position) {
        if (Platform::Text* target = element.Get()) OnPointerClick(position, *target);
    });
}

void ParseCustomTagService::OnPointerClick(Platform::Vector2 clickPosition, Platform::Text& text) {
    const int index = text.FindIntersectingLink(clickPosition, Platform::Camera::Main());
    if (index < 0) return;
    const auto& links = text.LinkInfo();
    if (static_cast<size_t>(index) >= links.size()) return;
    const std::string& id = links[static_cast<size_t>(index)].Id;
    if (!IsOpenableLink(id)) {
        _log.Error("Refused to open a link that is not an https address");
        return;
    }
    Platform::SystemBrowser::OpenUrl(id);
}

bool ParseCustomTagService::IsOpenableLink(std::string_view id) {
    // The absolute URI grammar has no fragment part, so an id with "#" fails to parse and is
    // refused, like a relative one.
    const auto url = boost::urls::parse_absolute_uri(id);
    if (!url) return false;
    return LowerAscii(url->scheme()) == "https" && url->has_authority() && !url->host().empty();
}

}  // namespace VMR::Core::Services::Localization
