/*
 * Holds the sprites of the card body and answers lookups by rarity, faction, element, advancement,
 * grade or rune. Answers come from two places: the tables this class owns, mostly read through
 * ByKey, and the CardExtrasLibrary it refers to, which several element, grade and rune getters
 * forward to. The owned tables, the loose sprite fields and the preload counters are shared by the
 * loading methods, which fill them, and by the const getters, which only read them. What an owned
 * table answers therefore depends on how far loading has come, and in ByKey lookups an entry not
 * filed yet reads as a null sprite.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "assets/AddressablesLibrary.h"
#include "assets/Addressed.h"
#include "assets/libraries/CardExtrasLibrary.h"
#include "assets/libraries/GlobalCardExtrasLibrary.h"
#include "assets/libraries/IconLibrary.h"
#include "assets/RuneModel.h"
#include "contracts/common/CommonEnums.h"
#include "platform/di/Di.h"
#include "platform/task/Tasks.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Systems::Reachables::Logic {
// A declaration is enough here, as the class is held by reference and named in type lists. Source
// that calls into it has to include the full type.
class ReachablesSystem;
}

namespace VMR::Core::Services::Addressables {

class AddressablesService;

// Card-body sprites and card artworks. At start it preloads the card-body group and the small artwork
// groups of the content, then answers lookups by card attribute from memory; full artworks load on
// demand. The preload waits for the content, and for the media cache at most the library's time limit.
class GlobalCardExtrasService : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "GlobalCardExtrasService";
    static constexpr std::string_view CARD_BODY_GROUP = "sprite-card-body";
    static const std::vector<std::string>& SmallArtworksGroups();

    using SpritePtr = std::shared_ptr<Platform::Sprite>;
    using Reachables = Systems::Reachables::Logic::ReachablesSystem;
    using Inject = Platform::Deps<CardExtrasLibrary, GlobalCardExtrasLibrary, AddressablesLibrary, IconLibrary, AddressablesService,
                                  Reachables>;
    // Only stores the six references, so the objects behind them must outlive this service. No
    // loading starts here, and the text-keyed tables do not exist yet when the constructor
    // returns.
    GlobalCardExtrasService(CardExtrasLibrary& cardExtras, GlobalCardExtrasLibrary& globalExtras, AddressablesLibrary& addressablesLib,
                            IconLibrary& icon, AddressablesService& addressables, Reachables& reachables)
        : _cardExtras(cardExtras), _globalExtras(globalExtras), _addressablesLib(addressablesLib), _icon(icon),
          _addressables(addressables), _reachables(reachables) {}
    ~GlobalCardExtrasService() override;

    void Initialize() override;
    void Dispose() override;
    Platform::Task<> LoadExtrasAsync(Platform::CancellationToken token);

    // The inline getters below do not consult this flag. A null sprite from an owned table while
    // it is false may just mean that the sprite has not been filed yet.
    bool IsReady() const { return _isReady; }
    int PreloadCount() const { return _preloadCount; }
    int PreloadCurrent() const { return _preloadCurrent; }
    float PreloadProgress() const;

    // The three getters here return a reference to the member, not a copy of the pointer. It shows
    // a later assignment of the field and ends with the service, so copy the pointer to keep the
    // sprite alive longer.
    const SpritePtr& LeaderIconSprite() const { return _leaderIconSprite; }
    const SpritePtr& FieldBorderMaskSprite() const { return _fieldBorderMaskSprite; }
    const SpritePtr& DefaultdBorderMaskSprite() const { return _defaultdBorderMaskSprite; }

    // Faction to the season number of border and grade keys: none and SOLVANE 1, KORVELL 2, VARROW 3,
    // any other number 0.
    static int SeasonOf(std::optional<DTO::TcgCommon::CardFaction> faction);

    SpritePtr GetBorderSprite(std::optional<DTO::TcgCommon::CardRarity> rarity, std::optional<DTO::TcgCommon::CardFaction> faction,
                              DTO::TcgCommon::CardAdvancement advancement) const;
    SpritePtr GetBorderSprite(std::optional<DTO::TcgCommon::CardElement> element, bool isField) const;
    // Asks the library alone and touches none of the tables filled by the preload. The overload
    // above that also takes isField is a separate lookup, so adding or dropping that argument
    // changes which function answers.
    SpritePtr GetBorderSprite(std::optional<DTO::TcgCommon::CardElement> element) const { return _cardExtras.GetBorder(element); }
    SpritePtr GetSquareBorderSprite(DTO::TcgCommon::CardRarity rarity) const;
    SpritePtr GetRectBorderSprite(DTO::TcgCommon::CardRarity rarity) const;
    SpritePtr GetFrameBorderSprite(std::optional<DTO::TcgCommon::CardElement> element) const { return _cardExtras.GetFrameBorder(element); }
    SpritePtr GetRaritySprite(std::optional<DTO::TcgCommon::CardRarity> rarity) const;
    // An unset rarity and a rarity without an entry both come back as null, and the caller cannot
    // tell the two apart.
    SpritePtr GetRarityCardSprite(std::optional<DTO::TcgCommon::CardRarity> rarity) const { return ByKey(_rarities, rarity); }
    SpritePtr GetRoundRaritySprite(std::optional<DTO::TcgCommon::CardRarity> rarity) const { return ByKey(_roundRarities, rarity); }
    SpritePtr GetAdvancementSprite(std::optional<DTO::TcgCommon::CardAdvancement> advancement) const {
        return ByKey(_advancements, advancement);
    }
    SpritePtr GetRoundAdvancementSprite(std::optional<DTO::TcgCommon::CardAdvancement> advancement) const {
        return ByKey(_roundAdvancements, advancement);
    }
    // The key is the element, whatever the parameter's name suggests.
    SpritePtr GetElementIconSprite(std::optional<DTO::TcgCommon::CardElement> color) const { return ByKey(_elements, color); }
    SpritePtr GetFactionIconSprite(std::optional<DTO::TcgCommon::CardFaction> faction) const { return ByKey(_factions, faction); }
    SpritePtr GetReinforcementSprite(std::optional<DTO::TcgCommon::CardFaction> faction) const { return ByKey(_reinforcements, faction); }
    // The level takes no part.
    SpritePtr GetAnimationLevelRarityBackground(std::optional<DTO::TcgCommon::CardRarity> rarity, int cardLevel) const;
    SpritePtr GetAnimationLevelSprite(DTO::TcgCommon::BlockchainState state) const;
    SpritePtr GetGradeSprite(std::optional<DTO::TcgCommon::CardRarity> rarity, std::optional<DTO::TcgCommon::CardFaction> faction) const;
    // Takes the grade itself and forwards to the library, whereas the overload above starts from
    // rarity and faction.
    SpritePtr GetGradeSprite(std::optional<DTO::TcgCommon::CardGrade> grade) const { return _cardExtras.GetGrade(grade); }
    SpritePtr GetGradeContainerSprite(std::optional<DTO::TcgCommon::CardElement> element) const {
        return _cardExtras.GetGradeContainer(element);
    }
    std::shared_ptr<CardExtrasLibrary::Sizes> GetTitleContainerSprites(std::optional<DTO::TcgCommon::CardElement> element) const {
        return _cardExtras.GetTitleContainer(element);
    }
    SpritePtr GetRuneSprite(DTO::TcgCommon::ECardRune rune) const { return _cardExtras.GetRune(rune); }
    // A null or empty list gives no value at all. Otherwise runes without a sprite are left out,
    // so three runes can give two sprites, and positions in the result need not match positions in
    // the list.
    std::optional<std::vector<SpritePtr>> GetRunesSprites(const std::vector<DTO::TcgCommon::ECardRune>* runes) const {
        return _cardExtras.GetRunes(runes);
    }
    // Differs from the overload above only in the element type of the list. A bare nullptr fits
    // both and does not compile, so an absent list has to be passed as a typed pointer.
    std::optional<std::vector<SpritePtr>> GetRunesSprites(const std::vector<Cards::RuneModel>* runes) const;
    std::shared_ptr<CardExtrasLibrary::Sizes> GetRunesContainerSprites(std::optional<DTO::TcgCommon::CardElement> element) const {
        return _cardExtras.GetRunesContainer(element);
    }
    SpritePtr GetSmallArtworkSprite(std::string_view ian) const;
    // Loaded on demand, never kept here; the token is accepted and not used.
    Platform::Task<SpritePtr> GetFullArtworkSpriteAsync(std::string ian, Platform::CancellationToken token, bool releaseOnNavigate);
    SpritePtr GetGradeIconSprite(DTO::TcgCommon::CardRarity rarity, std::optional<DTO::TcgCommon::CardGrade> grade) const;
    // The rarity is mandatory here and is wrapped in an optional only to fit ByKey. Null then
    // means that the table has nothing for it, never that the key was missing.
    SpritePtr GetCardFrame(DTO::TcgCommon::CardRarity rarity) const { return ByKey(_cardFrames, std::optional(rarity)); }
    // By rarity the answer comes from a table of this service; the overload by element below goes
    // to the library instead. The argument's type alone decides between them.
    SpritePtr GetPowerBackgroundSprite(DTO::TcgCommon::CardRarity rarity) const {
        return ByKey(_powerBackgroundRarities, std::optional(rarity));
    }
    SpritePtr GetPowerBackgroundSprite(std::optional<DTO::TcgCommon::CardElement> element) const {
        return _cardExtras.GetFrameBackgroundBorder(element);
    }
    // Searches, by exact address, the artworks, borders, animation levels, grades, rarities, advancements
    // and grade icons; the round, power-background and frame tables are not searched.
    bool HasInCache(const std::string& address, SpritePtr& sprite) const;

private:
    // Common lookup behind the getters with an enumeration key. It turns an unset key and a
    // missing entry into null, so those getters need no checks of their own.
    template <class K>
    static SpritePtr ByKey(const Addressed<K, SpritePtr>& table, std::optional<K> key) {
        // The order of the tests matters: the key is dereferenced only once it is known to be set,
        // and GetByKey is reached only for a key the table contains. With no rarity given,
        // evaluation stops at the first test and the table is not touched.
        return key && table.Contains(*key) ? table.GetByKey(*key) : nullptr;
    }
    // Reverse lookup, from address to sprite. The result is written only on a match, so a caller
    // that tries several tables in turn keeps its own value through each miss.
    template <class K>
    static bool ByAddress(const Addressed<K, SpritePtr>* table, const std::string& address, SpritePtr& sprite) {
        // A null table counts as a miss, which lets a caller pass one that has not been made yet.
        if (!table || !table->ContainsAddress(address)) return false;
        sprite = table->GetByAddress(address);
        return true;
    }
    static SpritePtr AtAddress(const std::optional<Addressed<std::string, SpritePtr>>& table, const std::string& key);
    void Classify(const SpritePtr& sprite);
    // A group failed to load: the preload stops there.
    Platform::Task<bool> LoadGroupAsync(const std::string& label, std::function<void(const SpritePtr&)> onSprite,
                                        Platform::CancellationToken token);
    // One sprite by load key, filed under its key with the load key as address; a miss warns.
    template <class K>
    Platform::Task<> LoadSingleAsync(std::string key, Addressed<K, SpritePtr>& table, K tableKey);
    Platform::Task<> PreloadAsync(Platform::CancellationToken token);
    void Finish();

    // Reference members cannot be rebound, so the service stays tied for life to the objects it
    // was built with and cannot be assigned.
    CardExtrasLibrary& _cardExtras;
    GlobalCardExtrasLibrary& _globalExtras;
    AddressablesLibrary& _addressablesLib;
    IconLibrary& _icon;
    AddressablesService& _addressables;
    Reachables& _reachables;

    // Takes its name from LOG, so the lines written through it carry the service's name.
    Utils::Logging::Log _log{LOG};
    // Empty until a source is put in, so test it before use.
    std::unique_ptr<Platform::CancellationTokenSource> _token;

    // The text-keyed tables warn when made: Initialize makes them, in table order.
    std::optional<Addressed<std::string, SpritePtr>> _artworks;
    // Has no value until it is made, and reading through the empty optional is undefined
    // behaviour. Test it first, or pass its address only when it is set.
    std::optional<Addressed<std::string, SpritePtr>> _borders;
    // Unlike the optional tables, those with enumeration or number keys exist from construction
    // on. Looking into one before the preload is allowed and simply finds nothing.
    Addressed<DTO::TcgCommon::CardElement, SpritePtr> _elements;
    Addressed<DTO::TcgCommon::CardFaction, SpritePtr> _factions;
    // Shares its key type with the faction icons above. Mixing the two up compiles and shows the
    // wrong picture, so check the table name when editing a getter.
    Addressed<DTO::TcgCommon::CardFaction, SpritePtr> _reinforcements;
    // Not the table behind GetCardFrame, which reads _cardFrames although both are keyed by
    // rarity.
    Addressed<DTO::TcgCommon::CardRarity, SpritePtr> _cardFrameRarities;
    // Keyed by a plain number, so the compiler does not catch a wrong kind of key here.
    Addressed<int, SpritePtr> _animationLevels;
    std::optional<Addressed<std::string, SpritePtr>> _grades;
    Addressed<DTO::TcgCommon::CardRarity, SpritePtr> _rarities;
    Addressed<DTO::TcgCommon::CardRarity, SpritePtr> _roundRarities;
    Addressed<DTO::TcgCommon::CardAdvancement, SpritePtr> _advancements;
    Addressed<DTO::TcgCommon::CardAdvancement, SpritePtr> _roundAdvancements;
    // The key is the rarity together with a grade that may be absent. A rarity without a grade is
    // a key of its own, distinct from the same rarity with any grade.
    Addressed<std::pair<DTO::TcgCommon::CardRarity, std::optional<DTO::TcgCommon::CardGrade>>, SpritePtr> _gradesIcon;
    Addressed<DTO::TcgCommon::CardRarity, SpritePtr> _powerBackgroundRarities;
    Addressed<DTO::TcgCommon::CardRarity, SpritePtr> _cardFrames;

    // The loose sprites from here on belong to no table and are null until loading assigns them.
    SpritePtr _animBorderLvlEternalSprite;
    SpritePtr _animBorderLvlStaticSprite;
    SpritePtr _animBorderLvlFlexSprite;
    SpritePtr _leaderIconSprite;
    SpritePtr _fieldBorderMaskSprite;
    SpritePtr _defaultdBorderMaskSprite;

    // The flag and the two counters are plain members without a lock or atomic, so reads and
    // writes have to happen on the same thread.
    bool _isReady = false;
    int _preloadCount = 0;
    int _preloadCurrent = 0;
};

}  // namespace VMR::Core::Services::Addressables
