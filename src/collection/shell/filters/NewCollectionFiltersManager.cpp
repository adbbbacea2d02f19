/*
 * Connects the filter panel's views with the filter service, which holds the current model. A
 * click or typed name is turned into a new value for one list and sent to the service; the service
 * publishes a model, and OnFilterChange redraws the sections from it, so the views follow the
 * model and not the click. Presets from the service decide which sections, rarities and shortcut
 * groups show. The manager also handles opening and closing, with the footer and the back action,
 * and hides the canvases under the item details scene. Initialize makes all subscriptions and
 * Dispose ends them.
 */
#include "collection/shell/filters/NewCollectionFiltersManager.h"

#include <functional>
#include <iterator>

#include "assets/GlobalCardExtrasService.h"
#include "collection/shell/NewCollectionConsultationService.h"
#include "collection/shell/NewCollectionNavigationService.h"
#include "collection/shell/filters/FilterRelatedFeature.h"
#include "collection/shell/filters/NewCollectionFilterUIController.h"
#include "collection/shell/filters/NewCollectionFiltersController.h"
#include "overlays/audio/AudioService.h"
#include "platform/task/Awaiters.h"
#include "shell/back/BackService.h"
#include "systems/device/PlatformSystem.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Main::NewCollection::Filters {

using namespace DTO::TcgCommon;
using Utils::Extensions::CancellationTokenSourceExtensions;

namespace {

// A section's values in ascending enumeration order, as a redraw of an unrestricted list walks them.
template <class Section>
auto FilterManagerMembersOf() {
    using T = std::remove_cvref_t<decltype(Section::ORDER[0])>;
    // Sorts a copy, because ORDER is the section's own sequence and need not be ascending.
    std::vector<T> members(std::begin(Section::ORDER), std::end(Section::ORDER));
    std::sort(members.begin(), members.end());
    return members;
}

template <class Section, class T>
void FilterManagerRedraw(Section* section, const std::vector<T>& values, bool reverse) {
    // A section missing from the scene is passed over, which lets OnFilterChange call this without
    // tests of its own. The callback passes true and nothing else, so a redraw can select values
    // but not deselect them.
    if (!section) return;
    NewCollectionFiltersManager::ApplyFilters(values, FilterManagerMembersOf<Section>(), [section](T value) { section->SetSelectedFilter(value, true); },
                                              reverse);
}

// The section's Disable flag hides it; each value not allowed hides its toggle.
template <class Section, class T>
void FilterManagerRestrict(Section* section, bool disable, const std::optional<std::vector<T>>& notAllowed) {
    // An absent list restricts nothing. This helper can hide but not show again: a false flag or
    // an unlisted value leaves the section or toggle as it was.
    if (!section) return;
    if (disable) section->DisplayFilter(false);
    if (notAllowed)
        for (T value : *notAllowed) section->EnableFilter(value, false);
}

// Sets the flag of each listed rarity; a rarity left out keeps the default of the options type.
NewCollectionFiltersRarityOptions FilterManagerRarities(std::initializer_list<CardRarity> shown) {
    NewCollectionFiltersRarityOptions options;
    for (CardRarity rarity : shown) {
        switch (rarity) {
            case CardRarity::COMMON: options.ShowCommon = true; break;
            case CardRarity::UNCOMMON: options.ShowUncommon = true; break;
            case CardRarity::RARE: options.ShowRare = true; break;
            case CardRarity::SPECIAL_RARE: options.ShowSpecialRare = true; break;
            case CardRarity::ULTRA_RARE: options.ShowUltraRare = true; break;
            case CardRarity::MYTHIC: options.ShowMythic = true; break;
            case CardRarity::UNIQUE: options.ShowUnique = true; break;
            case CardRarity::EXCLUSIVE: options.ShowExclusive = true; break;
            case CardRarity::DIVINE: options.ShowDivine = true; break;
            default: break;
        }
    }
    return options;
}

}  // namespace

// Stores references and does no work: subscriptions wait for Initialize. The services and views
// passed in must outlive this object.
NewCollectionFiltersManager::NewCollectionFiltersManager(NewCollectionFiltersService& filters, NewCollectionFiltersController& ctrl,
                                                         NewCollectionFilterUIController& ui, NewCollectionNavigationService& navigation,
                                                         NewCollectionConsultationService& consultation,
                                                         Platform::Lazy<Services::Addressables::GlobalCardExtrasService> extras,
                                                         Systems::Device::PlatformSystem& platform, Services::Audio::AudioService& audio,
                                                         Services::Layout::LayoutService& layout, Services::Navigation::Back::BackService& back)
    : _filters(filters), _ctrl(ctrl), _ui(ui), _navigation(navigation), _consultation(consultation), _extras(extras), _platform(platform),
      _audio(audio), _layout(layout), _back(back) {}

// Covers an owner that didn't call Dispose; after an earlier Dispose the _started flag makes this
// one return at once.
NewCollectionFiltersManager::~NewCollectionFiltersManager() { Dispose(); }

// One click handler for the sections that differ just in value type, model list and setter. The
// list and the setter come as member pointers, so a Rune click reads Runes from the model and ends
// in SetRunes. The number of values in the section goes along to ToggleFilter.
template <class T, class Setter>
void NewCollectionFiltersManager::SubscribeClicks(const Platform::Observable<std::pair<T, bool>>& clicks, std::vector<T> NewCollectionFiltersModel::*list,
                                                  Setter setter, size_t members) {
    NewCollectionFiltersService* filters = &_filters;
    std::function<void(const std::pair<T, bool>&)> onClick = [filters, list, setter, members](const std::pair<T, bool>& click) {
        // The model is read at click time, not at subscription, so the toggle starts from the
        // latest lists. With no current model the click is dropped. The bool of the click is not
        // used: the model decides whether the value was on.
        const auto current = filters->CurrentFilters();
        if (!current) return;
        std::vector<T> toggled = ToggleFilter((*current).*list, click.first, members);
        (filters->*setter)(std::move(toggled));
    };
    _disposables.Add(clicks.Subscribe(std::move(onClick)));
}

void NewCollectionFiltersManager::Initialize() {
    // Set before the first subscription, so that Dispose also cleans up after an Initialize that
    // stopped halfway.
    _started = true;
    // Read before IsMainOpened is subscribed to: a closed state delivered at once makes
    // OnOpenStateChanged show this model.
    _footerModel = _layout.Footer().Value();
    _disposables.Add(_ui.ClearFiltersEvent().Subscribe([this](const Platform::Unit&) { OnClear(); }));
    _disposables.Add(_ui.OpenFilterFullPanelFromShortcut().Subscribe([this](const Platform::Unit&) { _filters.Open(); }));
    _disposables.Add(_filters.IsMainOpened().Subscribe([this](bool isOpened) { OnOpenStateChanged(isOpened); }));
    _disposables.Add(_filters.ShortcutPresetRequested().Subscribe([this](FilterShortcutPreset preset) { OnShortcutPresetRequested(preset); }));
    _disposables.Add(_filters.MainFiltersPresetRequested().Subscribe([this](MainFiltersPreset preset) { OnMainFiltersPresetRequested(preset); }));
    _disposables.Add(_filters.ClearUIOnSceneChange().Subscribe([this](const Platform::Unit&) { _ui.Clear(); }));
    _disposables.Add(_filters.RefreshUIWithFiltersEvent().Subscribe([this](const NewCollectionFiltersService::ModelPtr& model) { OnFilterChange(model); }));
    _disposables.Add(_ctrl.BackClickEvent().Subscribe([this](const Platform::Unit&) { OnBackClicked(); }));
    if (auto* name = _ui.Name()) {
        _disposables.Add(name->NameChangeEvent().Subscribe([this](const std::string& text) { OnNameChange(text, false); }));
        _disposables.Add(name->ClearEvent().Subscribe([this](const Platform::Unit&) { OnNameChange(std::string(), true); }));
    }
    if (auto* section = _ui.Element())
        SubscribeClicks(section->ElementClickEvent(), &NewCollectionFiltersModel::Colors, &NewCollectionFiltersService::SetElements, std::size(section->ORDER));
    if (auto* section = _ui.Rune())
        SubscribeClicks(section->RuneClickEvent(), &NewCollectionFiltersModel::Runes, &NewCollectionFiltersService::SetRunes, std::size(section->ORDER));
    // Power range clicks carry a third value, the override flag, so they need their own handler
    // instead of SubscribeClicks.
    if (auto* power = _ui.PowerRange())
        _disposables.Add(power->PowerRangeClickEvent().Subscribe([this](const std::tuple<RangeType, bool, bool>& click) {
            OnPowerRangeClick(std::get<0>(click), std::get<1>(click), std::get<2>(click));
        }));
    if (auto* section = _ui.Rarity())
        SubscribeClicks(section->RarityClickEvent(), &NewCollectionFiltersModel::Rarities, &NewCollectionFiltersService::SetRarities, std::size(section->ORDER));
    if (auto* section = _ui.Grade())
        SubscribeClicks(section->GradeClickEvent(), &NewCollectionFiltersModel::Grades, &NewCollectionFiltersService::SetGrades, std::size(section->ORDER));
    if (auto* section = _ui.Collection())
        SubscribeClicks(section->CollectionClickEvent(), &NewCollectionFiltersModel::Collections, &NewCollectionFiltersService::SetCollections, std::size(section->ORDER));
    if (auto* section = _ui.Possession())
        SubscribeClicks(section->PossessionTypeClickEvent(), &NewCollectionFiltersModel::Possessions, &NewCollectionFiltersService::SetPossession, std::size(section->ORDER));
    if (auto* section = _ui.Advancement())
        SubscribeClicks(section->AdvancementClickEvent(), &NewCollectionFiltersModel::Advancements, &NewCollectionFiltersService::SetAdvancement, std::size(section->ORDER));
    if (auto* section = _ui.Nature())
        SubscribeClicks(section->NatureClickEvent(), &NewCollectionFiltersModel::Natures, &NewCollectionFiltersService::SetNature, std::size(section->ORDER));
    if (auto* section = _ui.Quality())
        SubscribeClicks(section->QualityClickEvent(), &NewCollectionFiltersModel::Qualities, &NewCollectionFiltersService::SetQuality, std::size(section->ORDER));
    // A second source beside the section's normal clicks: the shortcut sends one quality or none
    // and replaces the list, where the normal click toggles a value in it.
    if (auto* quality = _ui.Quality())
        _disposables.Add(quality->QualityShortcutClickEvent().Subscribe([this](const std::optional<QualityType>& q) { OnQualityShortcutClick(q); }));
    if (auto* section = _ui.Rank())
        SubscribeClicks(section->RankClickEvent(), &NewCollectionFiltersModel::Ranks, &NewCollectionFiltersService::SetRanks, std::size(section->ORDER));
    _disposables.Add(_navigation.OnBackEvent().Subscribe([this](const Platform::Unit&) { OnNavBack(); }));
    _disposables.Add(_navigation.AddEvent().Subscribe([this](const std::string& scene) { OnAddScene(scene); }));
    _disposables.Add(_navigation.RemoveEvent().Subscribe([this](const std::string& scene) { OnRemoveScene(scene); }));
    // Each GetFiltersOf makes its feature current: DECK_EDITION, last, stays so until a screen sets its own.
    for (auto feature : {FilterRelatedFeature::GLOBAL_LIST, FilterRelatedFeature::PRODUCT_LIST, FilterRelatedFeature::CARD_STACK,
                         FilterRelatedFeature::CARD_SELECTION, FilterRelatedFeature::DECK_EDITION})
        _disposables.Add(_filters.GetFiltersOf(feature).Subscribe([this](const NewCollectionFiltersService::ModelPtr& model) { OnFilterChange(model); }));
    _disposables.Add(_filters.OnChangeCardGradeSpritesEvent().Subscribe([this](CardRarity rarity) { OnChangeCardGradeSprites(rarity); }));
    _disposables.Add(_filters.OnAvailableCardRaritiesOnContextChangedEvent().Subscribe(
        [this](const NewCollectionFiltersService::RarityTable& rarities) { OnAvailableCardRaritiesOnContextChanged(rarities); }));
    // Applied once, after the subscriptions. The flags act on the same DisplayFilter that a main
    // filters preset sets later, so the latest call decides whether a section shows.
    if (const auto& option = _filters.Option()) ApplyOptionAtStart(*option);
}

void NewCollectionFiltersManager::Dispose() {
    // Makes a second call harmless, as both the owner and the destructor may call this.
    if (!_started) return;
    _started = false;
    _disposables.Dispose();
    _closeFilterPanelDisposable.Dispose();
    // Ends a name still waiting, which would otherwise reach the service after the manager has
    // stopped.
    CancellationTokenSourceExtensions::CancelAndDispose(_nameToken);
    _nameToken.reset();
}

// Empties the display alone; the model in the service keeps its filters.
void NewCollectionFiltersManager::ClearUI() { _ui.Clear(); }

void NewCollectionFiltersManager::OpenFiltersPanelFromShortcut() { _filters.Open(); }

// Takes the same path as the name field's clear event, so the empty name is also set after the
// wait and not at once.
void NewCollectionFiltersManager::OnClearCardName() { OnNameChange(std::string(), true); }

void NewCollectionFiltersManager::OnClear() {
    // The waiting name is dropped before the reset. In the other order, or without this, text
    // typed just before the click could be set afterwards and filter the list that was just reset.
    CancellationTokenSourceExtensions::CancelAndDispose(_nameToken);
    _nameToken.reset();
    // Resets the feature that is current now; the other features' filters are not addressed.
    _filters.ResetFilterOf(_filters.CurrentFeature());
    _audio.PlaySound(Services::Audio::AudioMiscSounds::sfx_reset, std::nullopt, 0.0f);
}

void NewCollectionFiltersManager::OnNameChange(const std::string& name, bool) {
    // Each change gets a renewed token and a wait of its own, and the task is not awaited. The
    // unnamed bool that tells clearing from typing has no effect here.
    _nameToken = CancellationTokenSourceExtensions::Renew(_nameToken);
    // An emptied field is waited for like any text: otherwise the list stays filtered by a name no longer shown.
    SetNameAfterWait(_filters, name, _nameToken->Token()).Forget();
}

// The name is taken by value because the coroutine goes on after the caller's string is gone. It
// works on the service alone and needs no manager, but the service must live until the wait ends
// or is cancelled.
Platform::Task<> NewCollectionFiltersManager::SetNameAfterWait(NewCollectionFiltersService& filters, std::string name, Platform::CancellationToken token) {
    co_await Platform::Delay(NAME_WAIT_SECONDS, false, token);
    // Tested after the wait as well, so that a wait that returns because of cancellation doesn't
    // publish its outdated name.
    if (token.IsCancellationRequested()) co_return;
    filters.SetCardName(std::move(name));
}

void NewCollectionFiltersManager::OnPowerRangeClick(RangeType rangeType, bool enabled, bool overrideFilter) {
    const auto current = _filters.CurrentFilters();
    if (!current) return;
    // An override replaces the whole list: with ranges A and B set, an enabled click on C gives
    // just C, and a disabled one gives an empty list. Without it, C is toggled and the others are
    // handed on to ToggleFilter.
    if (overrideFilter) {
        _filters.SetPowerRanges(enabled ? std::vector<RangeType>{rangeType} : std::vector<RangeType>{});
        return;
    }
    _filters.SetPowerRanges(ToggleFilter(current->PowerRanges, rangeType, std::size(NewCollectionPowerRangeFilter::ORDER)));
}

// No value stands for both: FOIL and NORMAL are then listed explicitly instead of leaving the list
// empty.
void NewCollectionFiltersManager::OnQualityShortcutClick(std::optional<QualityType> qualityType) {
    if (!_filters.CurrentFilters()) return;
    // A new list: the published model is shared with screens and presets.
    std::vector<QualityType> qualities = qualityType ? std::vector<QualityType>{*qualityType} : std::vector<QualityType>{QualityType::FOIL, QualityType::NORMAL};
    _filters.SetQuality(std::move(qualities));
}

void NewCollectionFiltersManager::OnFilterChange(const NewCollectionFiltersService::ModelPtr& model) {
    // Without a model the last drawn state stays on screen.
    if (!model) return;
    // Must come before the redraw, which can only switch values on. Going from a model with A and
    // B to one with B alone would otherwise leave A lit.
    _ui.Clear();
    if (auto* name = _ui.Name()) name->SetFilter(model->CardName.value_or(std::string()));
    FilterManagerRedraw(_ui.Element(), model->Colors, false);
    FilterManagerRedraw(_ui.Rune(), model->Runes, false);
    FilterManagerRedraw(_ui.PowerRange(), model->PowerRanges, false);
    FilterManagerRedraw(_ui.Rarity(), model->Rarities, false);
    // Grades are the one section walked in reverse.
    FilterManagerRedraw(_ui.Grade(), model->Grades, true);
    FilterManagerRedraw(_ui.Collection(), model->Collections, false);
    FilterManagerRedraw(_ui.Possession(), model->Possessions, false);
    FilterManagerRedraw(_ui.Advancement(), model->Advancements, false);
    FilterManagerRedraw(_ui.Nature(), model->Natures, false);
    FilterManagerRedraw(_ui.Rank(), model->Ranks, false);
    FilterManagerRedraw(_ui.Quality(), model->Qualities, false);
    // The shortcut takes optional values, so the list is copied into that type. An empty list is
    // not passed on.
    if (auto* quality = _ui.Quality(); quality && !model->Qualities.empty())
        quality->SetSelectedShortcutFilter(std::vector<std::optional<QualityType>>(model->Qualities.begin(), model->Qualities.end()));
    // The shortcut buttons for power range are set apart from the section's own toggles, one call
    // for each range in the model.
    if (auto* power = _ui.PowerRange())
        for (RangeType range : model->PowerRanges) power->SetSelectedShortcutFilter(range, true);
}

NewCollectionUIFiltersOptions NewCollectionFiltersManager::GetUIFilterOptions(MainFiltersPreset preset) const {
    NewCollectionUIFiltersOptions options;
    // Holds for every preset; the cases below then switch off what else doesn't apply, and a
    // preset without a case keeps the other defaults.
    options.ShowSettings = false;
    switch (preset) {
        case MainFiltersPreset::GLOBAL_AND_SETS:
        case MainFiltersPreset::MULTI_LOCK:
        case MainFiltersPreset::DECK_EDITION: options.ShowPossession = false; break;
        case MainFiltersPreset::MANUAL_SHRED_CLASSIQUE:
        case MainFiltersPreset::MANUAL_SHRED_PRESTIGE:
        case MainFiltersPreset::MANUAL_SHRED_GLOBALE:
            options.ShowPossession = false;
            // Rarity is hidden only for a collab card set. With no current set the inner test is
            // false, so the section shows.
            options.ShowRarity = !(_consultation.CurrentCardSet && _consultation.CurrentCardSet->IsCollab);
            break;
        case MainFiltersPreset::PRODUCT_LIST:
        case MainFiltersPreset::PRESTIGE_PRODUCT_LIST: options.ShowCollection = false; break;
        case MainFiltersPreset::COLLAB_PRODUCT_LIST:
            options.ShowRarity = false;
            options.ShowCollection = false;
            break;
        default: break;
    }
    return options;
}

NewCollectionFiltersRarityOptions NewCollectionFiltersManager::GetRarityOptions(MainFiltersPreset preset) {
    using enum CardRarity;
    // Chosen per preset and independent of whether the rarity section itself shows:
    // COLLAB_PRODUCT_LIST has no case here and gets default options, while GetUIFilterOptions
    // hides its section.
    switch (preset) {
        case MainFiltersPreset::GLOBAL_AND_SETS:
        case MainFiltersPreset::MULTI_LOCK:
            return FilterManagerRarities({COMMON, UNCOMMON, RARE, SPECIAL_RARE, ULTRA_RARE, MYTHIC, UNIQUE, EXCLUSIVE});
        case MainFiltersPreset::MANUAL_SHRED_CLASSIQUE:
        case MainFiltersPreset::PRODUCT_LIST: return FilterManagerRarities({COMMON, UNCOMMON, RARE, ULTRA_RARE, MYTHIC});
        case MainFiltersPreset::MANUAL_SHRED_PRESTIGE: return FilterManagerRarities({SPECIAL_RARE, EXCLUSIVE});
        case MainFiltersPreset::PRESTIGE_PRODUCT_LIST: return FilterManagerRarities({SPECIAL_RARE, UNIQUE, EXCLUSIVE, DIVINE});
        case MainFiltersPreset::DECK_EDITION:
            return FilterManagerRarities({COMMON, UNCOMMON, RARE, SPECIAL_RARE, ULTRA_RARE, MYTHIC, UNIQUE, EXCLUSIVE, DIVINE});
        case MainFiltersPreset::MANUAL_SHRED_GLOBALE: return FilterManagerRarities({COMMON, UNCOMMON, RARE, SPECIAL_RARE, ULTRA_RARE, MYTHIC});
        default: return {};
    }
}

void NewCollectionFiltersManager::OnMainFiltersPresetRequested(MainFiltersPreset preset) {
    // The sections are switched directly, but the rarities go through the service and come back to
    // OnAvailableCardRaritiesOnContextChanged, which sets the toggles.
    _ui.DisableMainFiltersSelection(GetUIFilterOptions(preset));
    _filters.ChangeAvailableCardRaritiesOnContext(GetRarityOptions(preset));
}

void NewCollectionFiltersManager::OnAvailableCardRaritiesOnContextChanged(const NewCollectionFiltersService::RarityTable& rarities) {
    // Passes on false as well as true, so a rarity hidden for one context is shown again when the
    // next table allows it.
    if (auto* section = _ui.Rarity())
        for (const auto& [rarity, shown] : rarities) section->EnableFilter(rarity, shown);
}

void NewCollectionFiltersManager::OnShortcutPresetRequested(FilterShortcutPreset preset) {
    // (elements, power range, nature, advancement, rank, foil, grade); the name and the expand button never show.
    bool elements = false, power = false, nature = false, advancement = false, rank = false, foil = false, grade = false;
    // Groups start as false, so a case names just what it shows: CARD_STACK_STANDARD gives nature,
    // rank and foil. A preset other than NONE without a case shows the bar with no groups.
    switch (preset) {
        case FilterShortcutPreset::DECK_EDITION: elements = power = true; break;
        case FilterShortcutPreset::CARD_STACK_STANDARD: nature = rank = foil = true; break;
        case FilterShortcutPreset::CARD_STACK_ALT_COMBO: nature = foil = grade = true; break;
        case FilterShortcutPreset::MANUAL_SHRED: nature = advancement = foil = true; break;
        default: break;
    }
    const bool bar = preset != FilterShortcutPreset::NONE;
    // Arguments go by position: the first literal false is the name shortcut, between power range
    // and nature, and the last is the expand button.
    _ui.ShowShortcuts(bar, elements, power, false, nature, advancement, rank, foil, grade, false);
    // Both controllers are told, as each holds its own handle to a shortcut panel.
    _ctrl.ShowShortcut(bar);
}

void NewCollectionFiltersManager::OnChangeCardGradeSprites(CardRarity rarity) {
    std::vector<std::shared_ptr<Platform::Sprite>> sprites;
    // The order C, B, A, S matters: ChangeSprites gets a bare list, so a sprite is tied to its
    // grade by position alone.
    for (CardGrade grade : {CardGrade::C, CardGrade::B, CardGrade::A, CardGrade::S}) sprites.push_back(_extras->GetGradeIconSprite(rarity, grade));
    if (auto* section = _ui.Grade()) section->ChangeSprites(sprites);
}

void NewCollectionFiltersManager::OnOpenStateChanged(bool isOpened) {
    _ctrl.SetOpened(isOpened);
    // Focused only on opening: a field focused under a closed panel would take the player's typing.
    if (isOpened && _platform.DevicePlatform() == Systems::Device::PlatformType::Desktop) _ui.FocusResearchInputField();
    if (!isOpened) {
        // The back action is held only while the panel is open; left in place after closing, it
        // would go on calling Close.
        _closeFilterPanelDisposable.Dispose();
        _closeFilterPanelDisposable = {};
        _layout.ShowFooter(_footerModel);
        return;
    }
    // Saved before the next line hides the footer, so that closing brings back the one shown at
    // this opening and not an older one.
    _footerModel = _layout.Footer().Value();
    _layout.ShowFooter(nullptr);
    // Drops a subscription left by an earlier opening, so two openings in a row don't leave two
    // back actions.
    _closeFilterPanelDisposable.Dispose();
    _closeFilterPanelDisposable = _back.Subscribe([this] { _filters.Close(); });
}

void NewCollectionFiltersManager::OnBackClicked() {
    _filters.Close();
    // Shows the footer here as well as in OnOpenStateChanged, so it returns even if Close brings
    // no change of state.
    _layout.ShowFooter(_footerModel);
}

// Hides the bar without closing the panel or changing filters; a later shortcut preset shows it
// again.
void NewCollectionFiltersManager::OnNavBack() { _ctrl.ShowShortcut(false); }

void NewCollectionFiltersManager::OnAddScene(const std::string& scene) {
    // Both filter canvases go while item details are on top. Other scenes are ignored, and filters
    // and selections stay, so OnRemoveScene has only to show the canvases again.
    if (scene == ITEM_DETAILS_SCENE) _ui.SetCanvasVisible(false);
}

void NewCollectionFiltersManager::OnRemoveScene(const std::string& scene) {
    if (scene == ITEM_DETAILS_SCENE) _ui.SetCanvasVisible(true);
}

// Pairs each section with its flag and its list of barred values. The name search and Rank are not
// restricted here.
void NewCollectionFiltersManager::ApplyOptionAtStart(const NewCollectionFilterOption& option) {
    FilterManagerRestrict(_ui.Element(), option.DisableColors, option.ElementsNotAllowed);
    FilterManagerRestrict(_ui.Rune(), option.DisableRunes, option.RunesNotAllowed);
    FilterManagerRestrict(_ui.PowerRange(), option.DisablePowerRange, option.RangeTypesNotAllowed);
    FilterManagerRestrict(_ui.Rarity(), option.DisableRarities, option.RaritiesNotAllowed);
    FilterManagerRestrict(_ui.Grade(), option.DisableGrades, option.GradesNotAllowed);
    FilterManagerRestrict(_ui.Collection(), option.DisableCollections, option.CollectionsNotAllowed);
    // The flag for this section is DisableAffilations, although the section and its list are
    // called possession.
    FilterManagerRestrict(_ui.Possession(), option.DisableAffilations, option.PossessionsNotAllowed);
    FilterManagerRestrict(_ui.Advancement(), option.DisableAdvancements, option.AdvancementsNotAllowed);
    FilterManagerRestrict(_ui.Nature(), option.DisableNatures, option.NaturesNotAllowed);
    FilterManagerRestrict(_ui.Quality(), option.DisableQualities, option.QualitiesNotAllowed);
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::Filters
