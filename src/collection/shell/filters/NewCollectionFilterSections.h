/*
 * Gives each filter criterion a section class of its own on top of one shared template. A click on
 * a toggle goes through the template's subject and comes out of the section's click event; the
 * panel logic answers by calling back into the section to redraw it. Most sections only add a
 * value order and names, while power range and quality replace some shared operations because
 * their quick-filter part is drawn separately from the main toggles. Parts have to be set before
 * Awake, which subscribes once to the toggles it finds.
 */
#pragma once

#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "cards/filters/CollectionType.h"
#include "cards/filters/NatureType.h"
#include "cards/filters/PossessionType.h"
#include "cards/filters/QualityType.h"
#include "cards/filters/RangeType.h"
#include "cards/filters/RankType.h"
#include "collection/shell/filters/NewCollectionFilterSection.h"
#include "contracts/common/CommonEnums.h"
#include "overlays/widgets/MultiStatesButton.h"

namespace VMR::Platform {
// Named here only through handles and shared pointers, so a declaration is enough.
class Image;
class Sprite;
}  // namespace VMR::Platform

namespace VMR::Core::Scenes::Main::NewCollection::Filters {

// The filter panel's sections, one per criterion, each with its toggles in the order below (the order
// the scene gives their parts in) and its own names for the shared operations.

class NewCollectionElementFilter : public NewCollectionFilterSection<DTO::TcgCommon::CardElement> {
public:
    // The shared code finds a toggle by the value paired with it, not by its place in this array.
    // Whoever builds the pairs must therefore keep array and parts in step, or a toggle will
    // report the wrong value.
    static constexpr DTO::TcgCommon::CardElement ORDER[] = {
        DTO::TcgCommon::CardElement::LIFE,  DTO::TcgCommon::CardElement::EARTH, DTO::TcgCommon::CardElement::DARK, DTO::TcgCommon::CardElement::WATER,
        DTO::TcgCommon::CardElement::FIRE,  DTO::TcgCommon::CardElement::LIGHT, DTO::TcgCommon::CardElement::AIR};
    // PairClicks drops the third field of a click, so a subscriber can't tell a quick-filter click
    // from one in the full panel.
    Platform::Observable<std::pair<DTO::TcgCommon::CardElement, bool>> ElementClickEvent() const { return PairClicks(); }
    // Shows or hides the quick-filter group only; DisplayFilter does the same for the full panel.
    // Neither changes which toggles are on.
    void DisplayElementFilterShortcuts(bool state) { ShowShortcutPanel(state); }
};

// Adds no call to show a quick-filter group, unlike the element section.
class NewCollectionRunesFilter : public NewCollectionFilterSection<DTO::TcgCommon::ECardRune> {
public:
    static constexpr DTO::TcgCommon::ECardRune ORDER[] = {DTO::TcgCommon::ECardRune::MAGE, DTO::TcgCommon::ECardRune::OVERPOWERING,
                                                         DTO::TcgCommon::ECardRune::FRIENDLY, DTO::TcgCommon::ECardRune::EXPLOSIVE,
                                                         DTO::TcgCommon::ECardRune::LOOT};
    Platform::Observable<std::pair<DTO::TcgCommon::ECardRune, bool>> RuneClickEvent() const { return PairClicks(); }
};

// Its quick-filter FIELD toggle is set apart from the main one and says so in its clicks.
class NewCollectionPowerRangeFilter : public NewCollectionFilterSection<RangeType> {
public:
    static constexpr RangeType ORDER[] = {RangeType::FIELD, RangeType::SMALL, RangeType::MEDIUM, RangeType::HIGH};
    // (range, enabled, overrideFilter): overrideFilter for the quick-filter toggle.
    Platform::Observable<std::tuple<RangeType, bool, bool>> PowerRangeClickEvent() const { return _clicks.AsObservable(); }
    void DisplayPowerRangeFilterShortcuts(bool state) { ShowShortcutPanel(state); }
    // Hides the base version, which would set the quick-filter twin as well. The base method is
    // not virtual, so a call through a base reference would still set both.
    void SetSelectedFilter(RangeType value, bool state) { SetIn(_parts.Main, value, state); }
    void SetSelectedShortcutFilter(RangeType value, bool state) { SetIn(_parts.Shortcuts, value, state); }
    // Reaches the same state as the base Clear but sets each toggle once. The base would set a
    // value present in both lists, such as FIELD, twice over.
    void Clear() {
        for (const auto& [value, toggle] : _parts.Main) SetIn(_parts.Main, value, false);
        for (const auto& [value, toggle] : _parts.Shortcuts) SetIn(_parts.Shortcuts, value, false);
    }
};

class NewCollectionRarityFilter : public NewCollectionFilterSection<DTO::TcgCommon::CardRarity> {
public:
    // The two groups switched below are not contiguous here: SPECIAL_RARE stands before ULTRA_RARE
    // and MYTHIC, so the groups have to be named value by value.
    static constexpr DTO::TcgCommon::CardRarity ORDER[] = {
        DTO::TcgCommon::CardRarity::COMMON,    DTO::TcgCommon::CardRarity::UNCOMMON, DTO::TcgCommon::CardRarity::RARE,
        DTO::TcgCommon::CardRarity::SPECIAL_RARE, DTO::TcgCommon::CardRarity::ULTRA_RARE, DTO::TcgCommon::CardRarity::MYTHIC,
        DTO::TcgCommon::CardRarity::EXCLUSIVE, DTO::TcgCommon::CardRarity::UNIQUE,   DTO::TcgCommon::CardRarity::DIVINE};
    Platform::Observable<std::pair<DTO::TcgCommon::CardRarity, bool>> RarityClickEvent() const { return PairClicks(); }
    // Both calls only show or hide main toggles. A toggle that is on stays on while hidden, so any
    // selection has to be cleared separately.
    void Show_SR_Exclu_Unique(bool show);
    void Show_C_UC_R_UR_M(bool show);
};

// Its quick-filter toggles carry the grade icons of one card rarity.
class NewCollectionGradeFilter : public NewCollectionFilterSection<DTO::TcgCommon::CardGrade> {
public:
    static constexpr DTO::TcgCommon::CardGrade ORDER[] = {DTO::TcgCommon::CardGrade::C, DTO::TcgCommon::CardGrade::B, DTO::TcgCommon::CardGrade::A,
                                                         DTO::TcgCommon::CardGrade::S};
    Platform::Observable<std::pair<DTO::TcgCommon::CardGrade, bool>> GradeClickEvent() const { return PairClicks(); }
    void DisplayGradeFilterShortcuts(bool state) { ShowShortcutPanel(state); }
    // Replaces the whole list. The order given here decides which sprite each image gets later, as
    // the two are matched by index and not by grade.
    void SetShortcutGradeImages(std::vector<Platform::Handle<Platform::Image>> images) { _shortcutGradeImgs = std::move(images); }
    // Sprite i into image i; sprites past the images are ignored.
    void ChangeSprites(const std::vector<std::shared_ptr<Platform::Sprite>>& sprites);

private:
    // An empty handle is skipped but still takes up its index, so the images after it keep their
    // own sprites.
    std::vector<Platform::Handle<Platform::Image>> _shortcutGradeImgs;
};

class NewCollectionCollectionFilter : public NewCollectionFilterSection<CollectionType> {
public:
    static constexpr CollectionType ORDER[] = {CollectionType::SOLVANE, CollectionType::KORVELL, CollectionType::GREY_SENTRY, CollectionType::VARROW,
                                               CollectionType::IRON_DUSK};
    Platform::Observable<std::pair<CollectionType, bool>> CollectionClickEvent() const { return PairClicks(); }
};

class NewCollectionPossessionFilter : public NewCollectionFilterSection<PossessionType> {
public:
    // The two values are independent toggles: nothing in the section turns one off when the other
    // goes on, so both or neither may be selected.
    static constexpr PossessionType ORDER[] = {PossessionType::OWNED, PossessionType::UNOWNED};
    Platform::Observable<std::pair<PossessionType, bool>> PossessionTypeClickEvent() const { return PairClicks(); }
};

class NewCollectionAdvancementFilter : public NewCollectionFilterSection<DTO::TcgCommon::CardAdvancement> {
public:
    static constexpr DTO::TcgCommon::CardAdvancement ORDER[] = {DTO::TcgCommon::CardAdvancement::STANDARD, DTO::TcgCommon::CardAdvancement::ALTERNATIVE,
                                                               DTO::TcgCommon::CardAdvancement::COMBO};
    Platform::Observable<std::pair<DTO::TcgCommon::CardAdvancement, bool>> AdvancementClickEvent() const { return PairClicks(); }
    // Works on the group as a whole; there is no call for showing or hiding a single quick-filter
    // toggle, since EnableFilter reaches the main ones only.
    void DisplayAdvancementFilterShortcuts(bool state) { ShowShortcutPanel(state); }
};

class NewCollectionNatureFilter : public NewCollectionFilterSection<NatureType> {
public:
    static constexpr NatureType ORDER[] = {NatureType::NFT, NatureType::STATIC, NatureType::FROZEN, NatureType::PHYSICAL};
    Platform::Observable<std::pair<NatureType, bool>> NatureClickEvent() const { return PairClicks(); }
    void DisplayNatureFilterShortcuts(bool state) { ShowShortcutPanel(state); }
};

// In the quick-filter bar a three-state button stands for the qualities: 0 none, 1 foil, 2 normal.
class NewCollectionQualityFilter : public NewCollectionFilterSection<QualityType> {
public:
    // Clear walks this array and not the parts, so a quality missing from it would keep its main
    // toggle lit.
    static constexpr QualityType ORDER[] = {QualityType::FOIL, QualityType::NORMAL};
    // The subscription's callback captures this section, so it must end no later than the section
    // does.
    ~NewCollectionQualityFilter() override { _shortcutSubscription.Dispose(); }
    // Call this before Awake, which subscribes to the button once. A button set later would still
    // be redrawn, but its clicks would go unheard.
    void SetFoilShortcut(Common::UI::MultiStatesButton* button) { _foilShortcut = button; }
    Platform::Observable<std::pair<QualityType, bool>> QualityClickEvent() const { return PairClicks(); }
    // Carries the whole new choice, not one toggle's change, so there is no on flag: an empty
    // value means that no quality is chosen.
    Platform::Observable<std::optional<QualityType>> QualityShortcutClickEvent() const { return _shortcutClicks.AsObservable(); }
    void DisplayQualityFiltersShortcuts(bool state) { ShowShortcutPanel(state); }
    // Shows the state of a one-quality list without publishing; any other list shows state 0.
    void SetSelectedShortcutFilter(const std::vector<std::optional<QualityType>>& qualities);
    // Hides the base Clear, which knows nothing of the three-state button.
    void Clear();
    // The reverse of the mapping in SetSelectedShortcutFilter. Any index other than 1 or 2,
    // negative ones included, gives an empty value.
    static std::optional<QualityType> QualityOfState(int index);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Platform::Handle<Common::UI::MultiStatesButton> _foilShortcut;
    // Separate from the shared click subject, whose clicks need a definite quality and can't
    // express "none".
    Platform::Subject<std::optional<QualityType>> _shortcutClicks;
    // Not part of the shared subscription set, so OnDestroy has to dispose of it before passing on
    // to the base.
    Platform::Disposable _shortcutSubscription;
};

// Only in the quick-filter bar: no full-panel toggles.
class NewCollectionRankFilter : public NewCollectionFilterSection<RankType> {
public:
    static constexpr RankType ORDER[] = {RankType::I, RankType::II, RankType::III, RankType::IV, RankType::V};
    Platform::Observable<std::pair<RankType, bool>> RankClickEvent() const { return PairClicks(); }
    // The private using declarations below close DisplayFilter and EnableFilter to callers of this
    // class, as both act on full-panel parts.
    void DisplayRankFilterShortcuts(bool state) { ShowShortcutPanel(state); }

private:
    using NewCollectionFilterSection<RankType>::DisplayFilter;
    using NewCollectionFilterSection<RankType>::EnableFilter;
};

// The panel's settings section: its content is the scene's.
class NewCollectionSettings : public Platform::Behaviour {
public:
    // Either part may be null; ShowSettings then switches just the other one.
    void SetParts(Platform::GameObject* titlePanel, Platform::GameObject* settingsContainer) {
        _titlePanel = titlePanel;
        _settingsContainer = settingsContainer;
    }
    // Looks both handles up on each call, and switches title and content together so that no
    // heading is left over an empty section.
    void ShowSettings(bool show) {
        for (auto* part : {_titlePanel.Get(), _settingsContainer.Get()})
            if (part) part->SetActive(show);
    }

private:
    Platform::Handle<Platform::GameObject> _titlePanel;
    Platform::Handle<Platform::GameObject> _settingsContainer;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Filters
