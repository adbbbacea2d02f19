/*
 * Keeps one published filter model per feature and pushes a fresh model to subscribers at each
 * change. The criterion setters go through ChangeCurrent(), which copies the current feature's
 * model, edits the copy and hands it to ApplyTo(); that strips what the stored option forbids and
 * publishes the result. Initialize() has to run first, since it creates the models; until then
 * lookups find nothing and changes are dropped. Several calls also move the current feature, which
 * decides where the next setter lands.
 */
#include "collection/shell/filters/NewCollectionFiltersService.h"

#include <algorithm>
#include <utility>

#include "shell/navigation/NavigationService.h"

namespace VMR::Core::Scenes::Main::NewCollection::Filters {

using DTO::TcgCommon::CardRarity;

namespace {

// Takes the first occurrence of each forbidden value out of the model's list.
template <class T>
void RemoveNotAllowedFilterValues(std::vector<T>& values, const std::optional<std::vector<T>>& notAllowed) {
    // An absent or empty forbidden list means no restriction. Otherwise {1, 2, 3} with {2, 4}
    // forbidden becomes {1, 3}: 4 is not found and is skipped, and the remaining values keep their
    // order.
    if (!notAllowed || notAllowed->empty() || values.empty()) return;
    for (const T& value : *notAllowed) {
        const auto found = std::find(values.begin(), values.end(), value);
        if (found != values.end()) values.erase(found);
    }
}

// Initialize() creates models from this list alone. A feature left out of it has no entry in the
// map, so GetFiltersOf() returns an empty property for it and ApplyTo() publishes nothing; a new
// feature must be added here.
constexpr FilterRelatedFeature ALL_FILTER_FEATURES[] = {FilterRelatedFeature::GLOBAL_LIST, FilterRelatedFeature::PRODUCT_LIST,
                                                        FilterRelatedFeature::CARD_STACK, FilterRelatedFeature::CARD_SELECTION,
                                                        FilterRelatedFeature::DECK_EDITION};

}  // namespace

NewCollectionFiltersService::NewCollectionFiltersService(Services::Navigation::NavigationService& navigation) : _nav(navigation) {}

// The scene-change callback captures this, so the subscription has to end before the members it
// uses are destroyed.
NewCollectionFiltersService::~NewCollectionFiltersService() { _sceneChange.Dispose(); }

void NewCollectionFiltersService::Initialize() {
    _isMainOpened = std::make_unique<Platform::ReactiveProperty<bool>>(false);
    // Each feature gets its own property and its own starting model, so publishing for one leaves
    // the others as they were.
    for (const FilterRelatedFeature feature : ALL_FILTER_FEATURES)
        _filters[feature] = std::make_unique<Platform::ReactiveProperty<ModelPtr>>(std::make_shared<const NewCollectionFiltersModel>());
    _shortcutPreset = std::make_unique<Platform::ReactiveProperty<FilterShortcutPreset>>(FilterShortcutPreset::NONE);
    _mainFiltersPreset = std::make_unique<Platform::ReactiveProperty<MainFiltersPreset>>(MainFiltersPreset::NONE);
    // A new main scene clears the panel's toggles; the models stay for the player's return.
    _sceneChange = _nav.SceneChangeEvent().Subscribe([this](const Platform::Unit&) { ClearFiltersSelections(); });
}

// Also works when Initialize() never ran: the flag exists from construction, and the loop then has
// no models to visit.
void NewCollectionFiltersService::Dispose() {
    _isMainOpened->Dispose();
    for (auto& [feature, model] : _filters) model->Dispose();
    _sceneChange.Dispose();
}

// Not a plain getter: the setters work on this feature from now on, so asking for another screen's
// filters redirects later edits. The map is searched with find() because operator[] would insert a
// null pointer for an unknown feature.
Platform::ReadOnlyReactiveProperty<NewCollectionFiltersService::ModelPtr> NewCollectionFiltersService::GetFiltersOf(FilterRelatedFeature feature) {
    _currentFeature = feature;
    auto found = _filters.find(feature);
    if (found == _filters.end()) return Platform::ReadOnlyReactiveProperty<ModelPtr>();
    return found->second->AsReadOnly();
}

NewCollectionFiltersService::ModelPtr NewCollectionFiltersService::CurrentFilters() const {
    const auto found = _filters.find(_currentFeature);
    return found == _filters.end() ? nullptr : found->second->Value();
}

// Copies before erasing, so the model passed in, which may already be published, stays unchanged.
// A null filter starts from a default model. Fields without a removal below, such as the card name
// and the sort options, are carried over as they are.
std::shared_ptr<NewCollectionFiltersModel> NewCollectionFiltersService::CreateNewFilter(const NewCollectionFiltersModel* filter,
                                                                                       const std::optional<NewCollectionFilterOption>& option) {
    auto model = filter ? std::make_shared<NewCollectionFiltersModel>(*filter) : std::make_shared<NewCollectionFiltersModel>();
    if (!option) return model;
    RemoveNotAllowedFilterValues(model->Colors, option->ElementsNotAllowed);
    RemoveNotAllowedFilterValues(model->Runes, option->RunesNotAllowed);
    RemoveNotAllowedFilterValues(model->PowerRanges, option->RangeTypesNotAllowed);
    RemoveNotAllowedFilterValues(model->Rarities, option->RaritiesNotAllowed);
    RemoveNotAllowedFilterValues(model->Grades, option->GradesNotAllowed);
    RemoveNotAllowedFilterValues(model->Collections, option->CollectionsNotAllowed);
    RemoveNotAllowedFilterValues(model->Possessions, option->PossessionsNotAllowed);
    RemoveNotAllowedFilterValues(model->Advancements, option->AdvancementsNotAllowed);
    RemoveNotAllowedFilterValues(model->Natures, option->NaturesNotAllowed);
    RemoveNotAllowedFilterValues(model->Qualities, option->QualitiesNotAllowed);
    return model;
}

// A null filter is ignored before the current feature moves, whereas an unknown feature does
// become current although nothing is published for it.
void NewCollectionFiltersService::ApplyTo(const NewCollectionFiltersModel* filter, FilterRelatedFeature feature) {
    if (!filter) return;
    _currentFeature = feature;
    auto found = _filters.find(feature);
    if (found == _filters.end()) return;
    found->second->SetValueAndForceNotify(CreateNewFilter(filter, _option));
}

// Replaces only this feature's model; the stored option stays and applies again at the next
// change.
void NewCollectionFiltersService::ResetFilterOf(FilterRelatedFeature feature) {
    _currentFeature = feature;
    auto found = _filters.find(feature);
    if (found == _filters.end()) return;
    found->second->SetValueAndForceNotify(std::make_shared<const NewCollectionFiltersModel>());
}

void NewCollectionFiltersService::SetNewFilter(std::optional<NewCollectionFilterOption> option) {
    // Stored before publishing, so a subscriber that reads Option() while being notified sees the
    // new restrictions. Models of other features are not refiltered now; the option reaches them
    // at their next ApplyTo().
    _option = std::move(option);
    auto found = _filters.find(_currentFeature);
    if (found == _filters.end()) return;
    found->second->SetValueAndForceNotify(std::make_shared<const NewCollectionFiltersModel>());
}

template <class Change>
void NewCollectionFiltersService::ChangeCurrent(Change change) {
    // Holding the shared pointer keeps the old model alive while it is copied.
    const ModelPtr current = CurrentFilters();
    if (!current) return;
    NewCollectionFiltersModel copy(*current);
    change(copy);
    // The whole copy is filtered, not just the edited field. If the option forbids element 2,
    // setting {1, 2} publishes {1}, and a forbidden rarity chosen earlier goes in the same step.
    ApplyTo(&copy, _currentFeature);
}

// The lambdas here and below capture the argument by reference and move from it, which holds
// because ChangeCurrent() runs them before returning and does not keep them.
void NewCollectionFiltersService::SetCardName(std::string cardName) {
    ChangeCurrent([&](NewCollectionFiltersModel& m) { m.CardName = std::move(cardName); });
}
void NewCollectionFiltersService::SetElements(std::vector<DTO::TcgCommon::CardElement> colors) {
    ChangeCurrent([&](NewCollectionFiltersModel& m) { m.Colors = std::move(colors); });
}
void NewCollectionFiltersService::SetRunes(std::vector<DTO::TcgCommon::ECardRune> runes) {
    ChangeCurrent([&](NewCollectionFiltersModel& m) { m.Runes = std::move(runes); });
}
void NewCollectionFiltersService::SetPowerRanges(std::vector<RangeType> ranges) {
    ChangeCurrent([&](NewCollectionFiltersModel& m) { m.PowerRanges = std::move(ranges); });
}
void NewCollectionFiltersService::SetRarities(std::vector<CardRarity> rarities) {
    ChangeCurrent([&](NewCollectionFiltersModel& m) { m.Rarities = std::move(rarities); });
}
void NewCollectionFiltersService::SetGrades(std::vector<DTO::TcgCommon::CardGrade> grades) {
    ChangeCurrent([&](NewCollectionFiltersModel& m) { m.Grades = std::move(grades); });
}
void NewCollectionFiltersService::SetCollections(std::vector<CollectionType> collections) {
    ChangeCurrent([&](NewCollectionFiltersModel& m) { m.Collections = std::move(collections); });
}
void NewCollectionFiltersService::SetPossession(std::vector<PossessionType> possessions) {
    ChangeCurrent([&](NewCollectionFiltersModel& m) { m.Possessions = std::move(possessions); });
}
void NewCollectionFiltersService::SetAdvancement(std::vector<DTO::TcgCommon::CardAdvancement> advancementTypes) {
    ChangeCurrent([&](NewCollectionFiltersModel& m) { m.Advancements = std::move(advancementTypes); });
}
void NewCollectionFiltersService::SetNature(std::vector<NatureType> natures) {
    ChangeCurrent([&](NewCollectionFiltersModel& m) { m.Natures = std::move(natures); });
}
void NewCollectionFiltersService::SetQuality(std::vector<QualityType> qualities) {
    ChangeCurrent([&](NewCollectionFiltersModel& m) { m.Qualities = std::move(qualities); });
}
void NewCollectionFiltersService::SetRanks(std::vector<RankType> ranks) {
    ChangeCurrent([&](NewCollectionFiltersModel& m) { m.Ranks = std::move(ranks); });
}
// The order of the entries survives, as the sort options pass through CreateNewFilter() untouched.
void NewCollectionFiltersService::SetSortOrder(std::vector<DTO::TcgApi::CardBattleSortOrder> sort) {
    ChangeCurrent([&](NewCollectionFiltersModel& m) { m.SortOptions = std::move(sort); });
}

void NewCollectionFiltersService::ChangeAvailableCardRaritiesOnContext(const NewCollectionFiltersRarityOptions& rarities) {
    // Built anew on each call, so no flag carries over from an earlier context. A rarity without a
    // line here would be absent from the table rather than false, which a reader using find() has
    // to tell apart.
    RarityTable table;
    table[CardRarity::COMMON] = rarities.ShowCommon;
    table[CardRarity::UNCOMMON] = rarities.ShowUncommon;
    table[CardRarity::RARE] = rarities.ShowRare;
    table[CardRarity::SPECIAL_RARE] = rarities.ShowSpecialRare;
    table[CardRarity::ULTRA_RARE] = rarities.ShowUltraRare;
    table[CardRarity::MYTHIC] = rarities.ShowMythic;
    table[CardRarity::UNIQUE] = rarities.ShowUnique;
    table[CardRarity::EXCLUSIVE] = rarities.ShowExclusive;
    table[CardRarity::DIVINE] = rarities.ShowDivine;
    _onAvailableCardRarities.OnNext(table);
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::Filters
