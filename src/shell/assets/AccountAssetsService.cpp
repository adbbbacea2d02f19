/*
 * Turns cosmetic identifiers into sprite keys and localization keys, and fetches the result from
 * the addressables or localization service. Sprite loads either pass a missing sprite on silently
 * as null or go through LoggedAsync, which reports it first. Text lookups build a path from the
 * identifier and differ in how they treat a blank text: some return it, some fall back to a
 * generic text, and card backs log an error. No results are kept here, so each call asks the
 * services again.
 */
#include "shell/assets/AccountAssetsService.h"

#include <charconv>

#include "assets/AddressablesService.h"
#include "contracts/helpers/StringUtils.h"
#include "platform/core/PlatformLog.h"
#include "shell/localization/LocalizationService.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Services::Addressables {

namespace {

using Utils::StringUtils;

// Sprite lookups test for the first prefix and text lookups for the second. An id that starts with
// "avatar-character" does not match the first, so the two forms are never mixed up.
constexpr std::string_view CHARACTER = "character";
constexpr std::string_view AVATAR_CHARACTER = "avatar-character";

}  // namespace

std::string AccountAssetsService::AvatarKey(std::string_view id) {
    // Reading the last part as a number drops leading zeros: "character-007" gives
    // "avatar-character-7". The whole part must be digits that fit a long long, so "character-12x"
    // gives an empty key.
    if (id.starts_with(CHARACTER)) {
        const std::string last = StringUtils::LastOfSplit(id, '-');
        long long number = 0;
        const auto [end, error] = std::from_chars(last.data(), last.data() + last.size(), number);
        if (last.empty() || error != std::errc() || end != last.data() + last.size()) return {};
        return "avatar-character-" + std::to_string(number);
    }
    // An IAN is already the card's identifier and is appended unchanged; other ids become keys
    // through SanitizeEnum.
    if (StringUtils::IsIAN(id)) return "avatar-character-" + std::string(id);
    return StringUtils::SanitizeEnum(id);
}

Platform::Task<AccountAssetsService::SpritePtr> AccountAssetsService::GetAvatarAsync(std::string id, Platform::CancellationToken) {
    const std::string key = AvatarKey(id);
    // An unreadable character number ends here as a null sprite, without asking for an empty key.
    if (key.empty()) co_return nullptr;
    co_return co_await _assets.GetSingleAsync<Platform::Sprite>(key, true);
}

Platform::Task<AccountAssetsService::SpritePtr> AccountAssetsService::GetAvatarFrameAsync(std::string id, Platform::CancellationToken) {
    co_return co_await _assets.GetSingleAsync<Platform::Sprite>(StringUtils::SanitizeEnum(id), true);
}

Platform::Task<AccountAssetsService::SpritePtr> AccountAssetsService::GetEndTurnAttackAsync(std::string id, Platform::CancellationToken) {
    co_return co_await _assets.GetSingleAsync<Platform::Sprite>(StringUtils::SanitizeEnum(id), true);
}

// Both strings are taken by value because the coroutine still needs them for the error line after
// the load has suspended it. A miss is logged and still returned as null, so callers have to
// handle it.
Platform::Task<AccountAssetsService::SpritePtr> AccountAssetsService::LoggedAsync(std::string key, std::string what) {
    SpritePtr sprite = co_await _assets.GetSingleAsync<Platform::Sprite>(key, true);
    if (!sprite) Utils::Logging::Log::Error("No sprite found for " + what + " " + key, LOG);
    co_return sprite;
}

Platform::Task<AccountAssetsService::SpritePtr> AccountAssetsService::GetEmoteAsync(std::string name) {
    // The wrappers hand back LoggedAsync's task directly, without a coroutine of their own. The
    // second argument only names the kind of cosmetic in the log and does not affect the key.
    return LoggedAsync(std::move(name), "emote");
}
Platform::Task<AccountAssetsService::SpritePtr> AccountAssetsService::GetCardBackAsync(std::string id) {
    return LoggedAsync(std::move(id), "cardBack");
}
Platform::Task<AccountAssetsService::SpritePtr> AccountAssetsService::GetHandBackgroundAsync(std::string id) {
    return LoggedAsync(std::move(id), "footer");
}
Platform::Task<AccountAssetsService::SpritePtr> AccountAssetsService::GetInsigniaAsync(std::string id) {
    return LoggedAsync(std::move(id), "insignia");
}

std::string AccountAssetsService::Text(const std::string& key) const { return _localization.Get(key); }

std::string AccountAssetsService::TextOr(const std::string& key, const std::string& fallbackKey) const {
    // The fallback is looked up only when the first text is blank, and is returned as it is, even
    // if blank too.
    std::string text = Text(key);
    return StringUtils::IsBlank(text) ? Text(fallbackKey) : text;
}

// Joins a generic text and the character's own with a space. For "avatar-character-12" and the
// part "name", the second key is "card-info/12/name".
std::string AccountAssetsService::CharacterText(const std::string& id, const std::string& genericKey, const std::string& part) const {
    const std::string character = StringUtils::LastOfSplit(id, '-');
    return Text(genericKey) + " " + Text("card-info/" + character + "/" + part);
}

std::string AccountAssetsService::GetAvatarName(const std::string& id) const {
    if (id.starts_with(AVATAR_CHARACTER)) return CharacterText(id, "reward/avatar/name", "name");
    return Text("entity/avatar/" + id + "/name");
}

std::string AccountAssetsService::GetAvatarUnlockDesc(const std::string& id) const {
    if (id.starts_with(AVATAR_CHARACTER)) return CharacterText(id, "reward/avatar/unlock", "unlock");
    return Text("entity/avatar/" + id + "/unlock");
}

std::string AccountAssetsService::GetFrameName(const std::string& id) const {
    // Frame names and hand background names have a generic text to fall back on; the frame's
    // unlock text below has none and may come back blank.
    return TextOr("entity/avatar-frame/" + id + "/name", "reward/avatar-frame/name");
}
std::string AccountAssetsService::GetFrameUnlockDesc(const std::string& id) const { return Text("entity/avatar-frame/" + id + "/unlock"); }
std::string AccountAssetsService::GetEmoteName(const std::string& id) const { return Text("entity/emote/" + id + "/name"); }
std::string AccountAssetsService::GetEmoteUnlockDesc(const std::string& id) const { return Text("entity/emote/" + id + "/unlock"); }

std::string AccountAssetsService::CardBackText(const std::string& id, const std::string& part) const {
    // The part is both the last piece of the key and the word in the error line; only "name" has a
    // wording of its own. A text of nothing but blanks is returned as an empty string.
    std::string text = Text("entity/card-back/" + id + "/" + part);
    if (!StringUtils::IsBlank(text)) return text;
    Platform::PlatformLog::Error(part == "name" ? "Missing Name for " + id : "Missing " + part + " text for card back " + id);
    return {};
}

std::string AccountAssetsService::GetCardBackName(const std::string& id) const { return CardBackText(id, "name"); }
std::string AccountAssetsService::GetCardBackDesc(const std::string& id) const { return CardBackText(id, "description"); }
std::string AccountAssetsService::GetCardBackUnlockDesc(const std::string& id) const { return CardBackText(id, "unlock"); }

std::string AccountAssetsService::GetHandBackgroundName(const std::string& id) const {
    return TextOr("entity/footer/" + id + "/name", "reward/in-game-footer/name");
}
std::string AccountAssetsService::GetInsigniaName(const std::string& id) const { return Text("entity/insignia/" + id + "/name"); }
std::string AccountAssetsService::GetInsigniaUnlockDesc(const std::string& id) const { return Text("entity/insignia/" + id + "/unlock"); }

}  // namespace VMR::Core::Services::Addressables
