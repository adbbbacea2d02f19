/*
 * Preloads the card sprites that the game shows often and answers lookups for them from memory.
 * Initialize starts one background run, which waits for the content service and for a limited time
 * for the media cache, then loads the sprite groups and after them the single sprites. Group
 * sprites are sorted into tables by their names, single ones under the enum value they were loaded
 * for. The getters mostly build an address and look it up, giving null when nothing is filed
 * there, while a few ask other services instead. The run ends by marking the service ready even
 * when loading failed, so callers must expect gaps.
 */
#include "assets/GlobalCardExtrasService.h"

#include <algorithm>
#include <charconv>
#include <exception>

#include "assets/AddressablesService.h"
#include "contracts/helpers/CardUtils.h"
#include "contracts/helpers/StringUtils.h"
#include "platform/loop/Time.h"
#include "systems/reachables/logic/ReachablesSystem.h"
#include "utils/MathUtils.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Services::Addressables {

namespace {

using namespace DTO::TcgCommon;
using Utils::CardUtils;
using Utils::StringUtils;

// Reads the values from the JSON name table of the enum and sorts them, so the load order follows
// the enum values and not the order of that table.
template <class E>
std::vector<E> ValuesOf() {
    std::vector<E> values;
    for (const auto& entry : Utils::Json::Detail::EnumTableOf<E>.Names) values.push_back(entry.Value);
    std::sort(values.begin(), values.end());
    return values;
}

// Every piece between dashes counts, empty ones too.
std::vector<std::string> SplitDashes(const std::string& name) {
    std::vector<std::string> parts;
    size_t start = 0;
    // A name without a dash, even an empty one, still gives one piece, so Classify can read the
    // first piece without a check. "a--b" gives "a", "" and "b".
    while (true) {
        const size_t dash = name.find('-', start);
        parts.push_back(name.substr(start, dash == std::string::npos ? std::string::npos : dash - start));
        if (dash == std::string::npos) break;
        start = dash + 1;
    }
    return parts;
}

// Undoes SplitDashes from the given piece onwards: "border-2-x" split and joined from 1 gives
// "2-x". A start past the last piece gives an empty text.
std::string JoinFrom(const std::vector<std::string>& parts, size_t first) {
    std::string joined;
    for (size_t i = first; i < parts.size(); ++i) joined += (i > first ? "-" : "") + parts[i];
    return joined;
}

// Accepts a text only when the number uses all of it: "12" gives 12 and "-3" gives -3, while
// "12a", "+3", " 3", an empty text and a value too large for an int give nothing.
std::optional<int> WholeNumber(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

// The order here is the order of loading, and the first group that fails ends the preload, so the
// groups behind it are not tried.
const std::vector<std::string>& GlobalCardExtrasService::SmallArtworksGroups() {
    static const std::vector<std::string> groups = {"sprite-card-artworks-small-s1-1", "sprite-card-artworks-small-s2-1",
                                                    "sprite-card-artworks-small-s2-2", "sprite-card-artworks-small-s3-1",
                                                    "sprite-card-artworks-small-s4-1"};
    return groups;
}

// The running preload reaches this object through captured pointers, so it is cancelled here too,
// for the case that Dispose was not called.
GlobalCardExtrasService::~GlobalCardExtrasService() {
    Utils::Extensions::CancellationTokenSourceExtensions::CancelAndDispose(_token);
}

void GlobalCardExtrasService::Initialize() {
    _token = std::make_unique<Platform::CancellationTokenSource>();
    // These three tables must exist before the load starts, because the group callbacks use them
    // without a check. Lookups made earlier find them unset and give null.
    _artworks.emplace();
    _borders.emplace();
    _grades.emplace();
    LoadExtrasAsync(_token->Token()).Forget();
}

void GlobalCardExtrasService::Dispose() { Utils::Extensions::CancellationTokenSourceExtensions::CancelAndDispose(_token); }

// Before the preload has set its count the answer is 0, which also keeps the two ends of the range
// given to Normalize apart.
float GlobalCardExtrasService::PreloadProgress() const {
    if (_preloadCount == 0) return 0.0f;
    // Content that holds more than its counts say must not carry a bar past its end.
    return std::clamp(Utils::MathUtils::Normalize(static_cast<float>(_preloadCurrent), 0.0f, static_cast<float>(_preloadCount)), 0.0f, 1.0f);
}

Platform::Task<> GlobalCardExtrasService::LoadExtrasAsync(Platform::CancellationToken token) {
    co_await Platform::WaitUntil([this] { return _addressables.IsReady(); }, token);
    // The sign-in goes on without the media cache when the texts fail, so it is awaited for a while only.
    const double since = Platform::Time::UnscaledTime();
    const double limit = _globalExtras.MediaCacheWaitSeconds();
    // Ends as soon as the media cache is ready or the limit has passed, whichever comes first.
    // With a limit of 0 the first check already ends it.
    co_await Platform::WaitUntil([this, since, limit] { return _reachables.IsReady() || Platform::Time::UnscaledTime() - since >= limit; },
                                 token);
    if (!_reachables.IsReady())
        _log.Warning("The media cache is not ready after " + std::to_string(static_cast<int>(limit)) +
                     " s: the card sprites are preloaded without waiting for it");
    // A failure is kept as text and logged after the handlers, and the run still reaches Finish
    // with whatever was loaded. Cancellation and a vanished owner are thrown on instead, so in
    // those cases the service is not marked ready.
    std::string failure;
    try {
        co_await PreloadAsync(token);
    } catch (const Platform::OperationCanceledException&) {
        throw;
    } catch (const Platform::OwnerGoneException&) {
        throw;
    } catch (const std::exception& error) {
        failure = error.what();
    } catch (...) {
        failure = "unknown failure";
    }
    if (!failure.empty()) _log.Error("Preloading the card sprites failed: " + failure);
    Finish();
}

// Ready means that the run has ended, not that every sprite is there; the two numbers in the log
// show how far it got.
void GlobalCardExtrasService::Finish() {
    _isReady = true;
    _log.Info("Finished loading global card assets ! (" + std::to_string(_preloadCurrent) + " / " + std::to_string(_preloadCount) + ")");
}

// Groups come first and are required: one that fails ends the preload, and the singles are not
// loaded at all. A missing single only costs its own entry.
Platform::Task<> GlobalCardExtrasService::PreloadAsync(Platform::CancellationToken token) {
    const auto rarities = ValuesOf<CardRarity>();
    const auto advancements = ValuesOf<CardAdvancement>();
    const auto grades = ValuesOf<CardGrade>();
    _defaultdBorderMaskSprite = _globalExtras.GetDefaultBorderSprite();
    _preloadCurrent = 0;
    // What the steps below count: a small artwork per card, the card-body sprites that are filed, and one
    // single load per key (four per rarity and one per rarity and grade, two per advancement).
    const int singles = static_cast<int>(rarities.size()) * (4 + static_cast<int>(grades.size())) + 2 * static_cast<int>(advancements.size());
    // With 5 rarities, 6 grades and 3 advancements the singles are 5 * (4 + 6) + 2 * 3 = 56. The
    // total is fixed before the first load and is not lowered for a missing sprite, so the
    // progress can end below 1. A new load step that counts its sprites must be added to this sum
    // as well.
    _preloadCount = _addressablesLib.CardsCount + _addressablesLib.CardBodyCount + singles;

    for (const std::string& label : SmallArtworksGroups()) {
        // The sprite name is both key and address here, so GetSmallArtworkSprite finds an artwork
        // only when the atlas key it builds equals that name.
        const bool loaded = co_await LoadGroupAsync(label, [this](const SpritePtr& sprite) {
            _artworks->Add(sprite->Name, sprite, sprite->Name);
            ++_preloadCurrent;
        }, token);
        if (!loaded) co_return;
    }
    const bool bodies = co_await LoadGroupAsync(std::string(CARD_BODY_GROUP), [this](const SpritePtr& sprite) { Classify(sprite); }, token);
    if (!bodies) co_return;

    for (const CardRarity rarity : rarities) {
        // Each single is awaited before the next one starts, so these loads run one after the
        // other.
        co_await LoadSingleAsync(_globalExtras.GetRarityKey(rarity), _rarities, rarity);
        co_await LoadSingleAsync(_globalExtras.GetRoundRarityKey(rarity), _roundRarities, rarity);
        co_await LoadSingleAsync(_globalExtras.GetPowerBackgroundRarityKey(rarity), _powerBackgroundRarities, rarity);
        co_await LoadSingleAsync(_globalExtras.GetCardFrameRarityKey(rarity), _cardFrames, rarity);
        for (const CardGrade grade : grades) {
            // The grade is wrapped in an optional because the table key has that type, and
            // GetGradeIconSprite builds the same pair for its lookup.
            co_await LoadSingleAsync(_globalExtras.GetIconGradeKey(rarity, grade), _gradesIcon, std::make_pair(rarity, std::optional(grade)));
        }
    }
    for (const CardAdvancement advancement : advancements) {
        co_await LoadSingleAsync(_globalExtras.GetAdvancementKey(advancement), _advancements, advancement);
        co_await LoadSingleAsync(_globalExtras.GetRoundAdvancementKey(advancement), _roundAdvancements, advancement);
    }
}

// The callback files sprites while the group loads, so the returned list is dropped, and a group
// that fails later leaves behind what was already filed. The label is held by reference across the
// wait: a caller passing a temporary must await the call in the same expression.
Platform::Task<bool> GlobalCardExtrasService::LoadGroupAsync(const std::string& label, std::function<void(const SpritePtr&)> onSprite,
                                                             Platform::CancellationToken token) {
    // Filled in by GetGroupAsync through the pointers below. Anything but Succeeded, including
    // this starting value, counts as a failure.
    Platform::ContentStatus status = Platform::ContentStatus::None;
    std::string error;
    co_await _addressables.GetGroupAsync<Platform::Sprite>(label, std::move(onSprite), token, false, &status, &error);
    if (status == Platform::ContentStatus::Succeeded) co_return true;
    _log.Error("Preloading the card sprites failed: the group " + label + " did not load (" + error + ")");
    co_return false;
}

// The table is held by reference across the load, so it has to outlive the task; the callers pass
// members. The sprite is filed under the enum value and under the key as it was built, since
// GetSingleAsync sanitises its own copy.
template <class K>
Platform::Task<> GlobalCardExtrasService::LoadSingleAsync(std::string key, Addressed<K, SpritePtr>& table, K tableKey) {
    SpritePtr sprite = co_await _addressables.GetSingleAsync<Platform::Sprite>(key, false);
    // Null stands for an unknown key as well as for a failed load. Neither is counted, and the
    // preload goes on.
    if (!sprite) {
        _log.Warning("Missing sprite for key : " + key);
        co_return;
    }
    table.Add(tableKey, std::move(sprite), key);
    ++_preloadCurrent;
}

// Files one card-body sprite by the pieces of its name and counts it when it found a place. Names
// that fit no rule are dropped without a message, so a new kind of sprite needs its own branch
// here.
void GlobalCardExtrasService::Classify(const SpritePtr& sprite) {
    if (!sprite) return;
    const std::string& name = sprite->Name;
    // The two exact names are compared before the split, so they cannot end up in one of the
    // prefix tables.
    if (name == _globalExtras.GetLeaderIconKey()) {
        _leaderIconSprite = sprite;
        ++_preloadCurrent;
        return;
    }
    if (name == _globalExtras.GetFieldBorderMaskKey()) {
        _fieldBorderMaskSprite = sprite;
        ++_preloadCurrent;
        return;
    }
    const std::vector<std::string> parts = SplitDashes(name);
    const std::string& kind = parts[0];
    bool counted = false;
    if (kind == "element" && parts.size() > 1) {
        if (auto element = CardUtils::ParseElement(parts[1])) {
            _elements.Add(*element, sprite, name);
            counted = true;
        }
    } else if (kind == "border" && parts.size() > 1) {
        // The key drops the prefix while the address keeps the full name: "border-2-x" is filed
        // under key "2-x" and address "border-2-x". The border getters look up by address.
        _borders->Add(JoinFrom(parts, 1), sprite, name);
        counted = true;
    } else if (kind == "animation" && parts.size() > 2) {
        // The number is tried first and stored from zero, so "animation-x-3" is filed as level 2.
        // Only a third piece that is no whole number is tried as a rarity.
        if (auto level = WholeNumber(parts[2])) {
            _animationLevels.Add(*level - 1, sprite, name);
            counted = true;
        } else if (auto rarity = CardUtils::ParseRarity(parts[2])) {
            _cardFrameRarities.Add(*rarity, sprite, name);
            counted = true;
        }
    } else if (kind == "anim" && parts.size() == 3) {
        // Needs exactly three pieces, and the last one picks the member to fill. Any other word
        // leaves the slot null, and the sprite is neither kept nor counted.
        SpritePtr* slot = parts[2] == "eternal" ? &_animBorderLvlEternalSprite
                          : parts[2] == "static" ? &_animBorderLvlStaticSprite
                          : parts[2] == "flex"   ? &_animBorderLvlFlexSprite
                                                 : nullptr;
        if (slot) {
            *slot = sprite;
            counted = true;
        }
    } else if (kind == "grade" && parts.size() > 1) {
        _grades->Add(JoinFrom(parts, 1), sprite, name);
        counted = true;
    } else if (kind == "faction" && parts.size() > 1) {
        if (auto faction = CardUtils::ParseFaction(parts[1])) {
            _factions.Add(*faction, sprite, name);
            counted = true;
        }
    } else if (kind == "reinforcement" && parts.size() > 1) {
        // Filed, but not part of the count.
        if (auto faction = CardUtils::GetFactionFromSeason(parts.back())) _reinforcements.Add(*faction, sprite, name);
    }
    // One step at most for each sprite, and none for a piece that could not be parsed, which keeps
    // the progress in line with the filed sprites.
    if (counted) ++_preloadCurrent;
}

// Turns a faction into the season number used in border and grade keys. No faction counts as
// season 1, the same as SOLVANE, while a faction without a case gives 0.
int GlobalCardExtrasService::SeasonOf(std::optional<CardFaction> faction) {
    if (!faction) return 1;
    switch (*faction) {
        case CardFaction::SOLVANE: return 1;
        case CardFaction::KORVELL: return 2;
        case CardFaction::VARROW: return 3;
        default: break;
    }
    return 0;
}

// The address is tested first because GetByAddress throws for one that was not added. An unset
// table and an unknown address both give null.
GlobalCardExtrasService::SpritePtr GlobalCardExtrasService::AtAddress(const std::optional<Addressed<std::string, SpritePtr>>& table,
                                                                      const std::string& key) {
    const std::string address = StringUtils::SanitizeTurkish(key);
    return table && table->ContainsAddress(address) ? table->GetByAddress(address) : nullptr;
}

GlobalCardExtrasService::SpritePtr GlobalCardExtrasService::GetBorderSprite(std::optional<CardRarity> rarity,
                                                                            std::optional<CardFaction> faction,
                                                                            CardAdvancement advancement) const {
    return AtAddress(_borders, _globalExtras.GetBorderKey(rarity, SeasonOf(faction), advancement));
}

// Unlike the overload by rarity, this one asks the card extras and not the preloaded border table.
GlobalCardExtrasService::SpritePtr GlobalCardExtrasService::GetBorderSprite(std::optional<CardElement> element, bool isField) const {
    return isField ? _cardExtras.GetFieldBorder(element) : _cardExtras.GetBorder(element);
}

GlobalCardExtrasService::SpritePtr GlobalCardExtrasService::GetSquareBorderSprite(CardRarity rarity) const {
    return AtAddress(_borders, _globalExtras.GetSquareBorderKey(rarity));
}

GlobalCardExtrasService::SpritePtr GlobalCardExtrasService::GetRectBorderSprite(CardRarity rarity) const {
    return AtAddress(_borders, _globalExtras.GetRectBorderKey(rarity));
}

// Served by the card extras, not by the rarity table that the preload fills; that table is reached
// through HasInCache.
GlobalCardExtrasService::SpritePtr GlobalCardExtrasService::GetRaritySprite(std::optional<CardRarity> rarity) const {
    return rarity ? _cardExtras.GetRarity(*rarity) : nullptr;
}

// The level has no effect: the rarity alone picks the sprite, from those Classify filed when the
// third piece of the name was a rarity.
GlobalCardExtrasService::SpritePtr GlobalCardExtrasService::GetAnimationLevelRarityBackground(std::optional<CardRarity> rarity,
                                                                                              int /*cardLevel*/) const {
    return ByKey(_cardFrameRarities, rarity);
}

// A mint still pending already shows the same icon as a finished one. States without a case have
// no icon and give null.
GlobalCardExtrasService::SpritePtr GlobalCardExtrasService::GetAnimationLevelSprite(BlockchainState state) const {
    std::optional<IconType> icon;
    switch (state) {
        case BlockchainState::FROZEN: icon = IconType::Frozen; break;
        case BlockchainState::MINTED:
        case BlockchainState::PENDING_MINT: icon = IconType::Eternal; break;
        case BlockchainState::NOT_MINTABLE: icon = IconType::Static; break;
        case BlockchainState::PHYSICAL: icon = IconType::Physical; break;
        default: break;
    }
    return icon ? _icon.GetIconSprite(*icon) : nullptr;
}

GlobalCardExtrasService::SpritePtr GlobalCardExtrasService::GetGradeSprite(std::optional<CardRarity> rarity,
                                                                           std::optional<CardFaction> faction) const {
    // A missing rarity gives null, but a missing faction does not: it is looked up as season 1.
    if (!rarity) return nullptr;
    return AtAddress(_grades, _globalExtras.GetGradeKey(*rarity, SeasonOf(faction)));
}

// No runes, whether a null or an empty list, gives no value at all rather than an empty list.
std::optional<std::vector<GlobalCardExtrasService::SpritePtr>> GlobalCardExtrasService::GetRunesSprites(
    const std::vector<Cards::RuneModel>* runes) const {
    if (!runes || runes->empty()) return std::nullopt;
    std::vector<ECardRune> names;
    names.reserve(runes->size());
    for (const Cards::RuneModel& rune : *runes) names.push_back(rune.Name);
    // The names live only in this function, so the pointer is good just for the length of the
    // call.
    return _cardExtras.GetRunes(&names);
}

GlobalCardExtrasService::SpritePtr GlobalCardExtrasService::GetSmallArtworkSprite(std::string_view ian) const {
    if (StringUtils::IsBlank(ian)) return nullptr;
    return AtAddress(_artworks, _globalExtras.GetSmallArtworkAtlasKey(ian));
}

// Full artworks are not part of the preload, so this asks the content service on each call. The
// token is not used, so cancelling it does not stop the load. The text is taken by value because
// the task may outlive the caller's string.
Platform::Task<GlobalCardExtrasService::SpritePtr> GlobalCardExtrasService::GetFullArtworkSpriteAsync(std::string ian,
                                                                                                     Platform::CancellationToken,
                                                                                                     bool releaseOnNavigate) {
    if (StringUtils::IsBlank(ian)) co_return nullptr;
    co_return co_await _addressables.GetSingleAsync<Platform::Sprite>(_globalExtras.GetFullArtworkAtlasKey(ian), releaseOnNavigate);
}

GlobalCardExtrasService::SpritePtr GlobalCardExtrasService::GetGradeIconSprite(CardRarity rarity, std::optional<CardGrade> grade) const {
    if (!grade) return nullptr;
    return ByKey(_gradesIcon, std::optional(std::make_pair(rarity, grade)));
}

// Asks the tables in turn and stops at the first hit, so an address filed in two of them comes
// from the earlier one. Tables not listed here, such as elements or factions, are not searched.
// The sprite is cleared first, so a miss does not leave the caller's old value in place.
bool GlobalCardExtrasService::HasInCache(const std::string& address, SpritePtr& sprite) const {
    sprite = nullptr;
    const auto text = [](const std::optional<Addressed<std::string, SpritePtr>>& table) { return table ? &*table : nullptr; };
    return ByAddress(text(_artworks), address, sprite) || ByAddress(text(_borders), address, sprite) ||
           ByAddress(&_animationLevels, address, sprite) || ByAddress(text(_grades), address, sprite) ||
           ByAddress(&_rarities, address, sprite) || ByAddress(&_advancements, address, sprite) ||
           ByAddress(&_gradesIcon, address, sprite);
}

}  // namespace VMR::Core::Services::Addressables
