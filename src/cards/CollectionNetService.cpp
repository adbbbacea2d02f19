/*
 * Turns card, crafting, lock, preset and special-attack requests into GraphQL operations and sends
 * them over _net. The sending methods share one path: they build the operation's Request, from
 * filled Variables where it takes input, and give SendApiRoot the response member that holds the
 * answer; its task goes straight back to the caller. Filter models are translated by
 * NewCollectionFilterUtils, except for saved presets, which ToPresetInput converts field by field
 * with its help. The methods keep nothing between calls, so paging, the current filter and the
 * selected preset are the caller's to remember.
 */
#include "cards/CollectionNetService.h"

#include <algorithm>

#include "cards/ApiRootRequest.h"
#include "cards/filters/NewCollectionFilterUtils.h"
#include "contracts/api/operations/CardBattleAllNominalPowerVariationsStackFindManyGQL.h"
#include "contracts/api/operations/CardBattleFindManyByIanGQL.h"
#include "contracts/api/operations/CardBattleStackFindManyGQL.h"
#include "contracts/api/operations/CardFindAllGQL.h"
#include "contracts/api/operations/CardFindByUuidGQL.h"
#include "contracts/api/operations/CardFindManyByUuidsGQL.h"
#include "contracts/api/operations/CardFindManyGQL.h"
#include "contracts/api/operations/CardGetSkinStatusGQL.h"
#include "contracts/api/operations/CardLockCardsGQL.h"
#include "contracts/api/operations/CardMergeFillPreviewGQL.h"
#include "contracts/api/operations/CardUnlockCardsGQL.h"
#include "contracts/api/operations/CraftAwakenToAltComboGQL.h"
#include "contracts/api/operations/CraftBulkPowerUpAndAwakenGQL.h"
#include "contracts/api/operations/CraftBulkPowerUpAndAwakenPreviewGQL.h"
#include "contracts/api/operations/DeckFindManySpecialAttackGQL.h"
#include "contracts/api/operations/UserExtraUpdateOneGQL.h"
#include "contracts/api/records/CardCraftingFilters.h"
#include "utils/json/Json.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Services::Cards {

namespace Api = DTO::TcgApi;
using Platform::CancellationToken;
using Scenes::Main::NewCollection::Filters::NatureType;
using Scenes::Main::NewCollection::Filters::NewCollectionFilterUtils;
using Scenes::Main::NewCollection::Filters::PossessionType;
using Scenes::Main::NewCollection::Filters::QualityType;
using Scenes::Main::NewCollection::Filters::RangeType;
using DTO::TcgCommon::BlockchainState;

namespace {

template <class T>
bool Has(const std::vector<T>& list, T value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

// The crafting calls that take isEternal know only these two states: eternal cards are asked for
// as MINTED and the rest as NOT_MINTABLE. Other blockchain states cannot be requested through that
// flag.
BlockchainState CollectionNetService::StateOf(bool isEternal) { return isEternal ? BlockchainState::MINTED : BlockchainState::NOT_MINTABLE; }

// One page per call: the caller moves skip forward itself, so the third page starts at 2 *
// PAGE_SIZE. ignorePending goes unchanged into the filter conversion.
Platform::Task<CollectionNetService::ListResponse<Api::FGqlCard>> CollectionNetService::GetAllCardsAsync(const FiltersModel* filter,
                                                                                                         CancellationToken token,
                                                                                                         int32_t skip, bool ignorePending) {
    using GQL = Api::CardFindAllGQL;
    GQL::Variables variables;
    variables.Input.Take = PAGE_SIZE;
    variables.Input.Skip = skip;
    variables.Input.Filters = NewCollectionFilterUtils::CreateCardFilterFromModel(filter, ignorePending);
    // An empty sort list is left out, so the input keeps its default; the two stack queries below
    // copy the list even when it is empty.
    if (filter && !filter->SortOptions.empty()) variables.Input.SortOptions = filter->SortOptions;
    // The member pointer names the response field that SendApiRoot takes as the result, so it has
    // to belong to the same operation as GQL. The request is moved in, as variables is not needed
    // again.
    return SendApiRoot<GQL>(_net, GQL::Request(std::move(variables)), &GQL::Response::CardFindAll, std::move(token));
}

Platform::Task<CollectionNetService::ListResponse<Api::FCardBattleStackPreview>> CollectionNetService::GetCardBattleStackAsync(
    const FiltersModel* filter, bool, CancellationToken token, int32_t skip) {
    using GQL = Api::CardBattleStackFindManyGQL;
    GQL::Variables variables;
    variables.Input.Take = PAGE_SIZE;
    variables.Input.Skip = skip;
    // ignorePending is fixed to false for stacks, while GetAllCardsAsync leaves it to its caller.
    variables.Input.Filters = NewCollectionFilterUtils::CreateCardFilterFromModel(filter, false);
    variables.Input.Art = false;
    if (filter) variables.Input.SortOptions = filter->SortOptions;
    return SendApiRoot<GQL>(_net, GQL::Request(std::move(variables)), &GQL::Response::CardBattleStackFindMany, std::move(token));
}

Platform::Task<CollectionNetService::ListResponse<Api::FCardBattleAllNominalPowerVariationsStackFindManyPreview>>
CollectionNetService::GetCardBattleAllNominalPower(const FiltersModel* filter, CancellationToken token, int32_t skip) {
    using GQL = Api::CardBattleAllNominalPowerVariationsStackFindManyGQL;
    GQL::Variables variables;
    variables.Input.Take = PAGE_SIZE;
    variables.Input.Skip = skip;
    // The same conversion and sort handling as in GetCardBattleStackAsync; a change to one has to
    // be repeated here if the two queries are to select alike.
    variables.Input.Filters = NewCollectionFilterUtils::CreateCardFilterFromModel(filter, false);
    if (filter) variables.Input.SortOptions = filter->SortOptions;
    return SendApiRoot<GQL>(_net, GQL::Request(std::move(variables)), &GQL::Response::CardBattleAllNominalPowerVariationsStackFindMany,
                     std::move(token));
}

Platform::Task<CollectionNetService::ListResponse<Api::FGqlCard>> CollectionNetService::CardFindManyAsync(const FiltersModel* filter,
                                                                                                          CancellationToken token,
                                                                                                          int32_t skip) {
    using GQL = Api::CardFindManyGQL;
    GQL::Variables variables;
    variables.Input.Skip = skip;
    variables.Input.Take = PAGE_SIZE;
    // The filter goes through CreateCardFindManyFilterFromModel instead of the conversion the
    // other queries use, and the sort options are not set on this input.
    variables.Input.Filters = NewCollectionFilterUtils::CreateCardFindManyFilterFromModel(filter);
    return SendApiRoot<GQL>(_net, GQL::Request(std::move(variables)), &GQL::Response::CardFindMany, std::move(token));
}

Platform::Task<CollectionNetService::ListResponse<Api::FCardBattleFindManyByIanPreview>> CollectionNetService::GetCardFindManyByIanAsync(
    std::string cardIan, CancellationToken token, const FiltersModel* filter, int32_t skip, bool ignorePending) {
    using GQL = Api::CardBattleFindManyByIanGQL;
    GQL::Variables variables;
    variables.Input.Ian = std::move(cardIan);
    variables.Input.Take = PAGE_SIZE;
    variables.Input.Skip = skip;
    // No filter leaves Filters unset, unlike the list queries above, which run the conversion even
    // for null; ignorePending then has no effect.
    if (filter) variables.Input.Filters = NewCollectionFilterUtils::CreateCardFilterFromModel(filter, ignorePending);
    return SendApiRoot<GQL>(_net, GQL::Request(std::move(variables)), &GQL::Response::CardBattleFindManyByIan, std::move(token));
}

Platform::Task<CollectionNetService::Response<Api::FGqlCard>> CollectionNetService::GetCardFindByUuidAsync(std::string uuid,
                                                                                                           CancellationToken token) {
    using GQL = Api::CardFindByUuidGQL;
    GQL::Variables variables;
    variables.Input.CardUuid = std::move(uuid);
    return SendApiRoot<GQL>(_net, GQL::Request(std::move(variables)), &GQL::Response::CardFindByUuid, std::move(token));
}

Platform::Task<CollectionNetService::ListResponse<Api::FGqlCard>> CollectionNetService::GetCardFindManyByUuidsAsync(Uuids uuids,
                                                                                                                    CancellationToken token) {
    using GQL = Api::CardFindManyByUuidsGQL;
    GQL::Variables variables;
    // The list goes out as given, absent or empty included; it is not split, so a long list
    // travels in one request.
    variables.Input.CardsUuids = std::move(uuids);
    return SendApiRoot<GQL>(_net, GQL::Request(std::move(variables)), &GQL::Response::CardFindManyByUuids, std::move(token));
}

Api::UserExtraCardFilterPresetInput CollectionNetService::ToPresetInput(const FiltersModel& model) {
    Api::UserExtraCardFilterPresetInput preset;
    preset.Name = model.Name;
    preset.CardName = model.CardName;
    preset.Elements = model.Colors;
    if (!model.PowerRanges.empty()) {
        // FIELD wins over the battle bands, because the preset expresses it as a card type and not
        // as a power range: {FIELD, HIGH} gives Type FIELD and no range, {SMALL, HIGH} gives two
        // ranges and no Type.
        if (Has(model.PowerRanges, RangeType::FIELD)) {
            preset.Type = DTO::TcgCommon::CardType::FIELD;
        } else {
            preset.BattlePowerRange.emplace();
            for (const RangeType band : model.PowerRanges) {
                // PowerBounds is asked only for the three battle bands. An unknown value is logged
                // and skipped, so the list can end up present but empty.
                if (band != RangeType::SMALL && band != RangeType::MEDIUM && band != RangeType::HIGH) {
                    Utils::Logging::Log::Error("Unexptected Power Range Type value : " + std::to_string(static_cast<int>(band)), "");
                    continue;
                }
                preset.BattlePowerRange->push_back(NewCollectionFilterUtils::PowerBounds(band));
            }
        }
    }
    preset.Rarities = model.Rarities;
    preset.Grade = model.Grades;
    // Choosing both qualities or neither means no restriction, so Foil is set only when exactly
    // one is chosen: NORMAL alone gives normal true and foil false, which differ, and Foil becomes
    // false. With both chosen they are equal and Foil stays unset.
    const bool normal = Has(model.Qualities, QualityType::NORMAL), foil = Has(model.Qualities, QualityType::FOIL);
    if (normal != foil) preset.Foil = foil;
    // The same rule as for Foil: OWNED alone gives true, UNOWNED alone gives false, both or
    // neither leave the field unset.
    const bool owned = Has(model.Possessions, PossessionType::OWNED), unowned = Has(model.Possessions, PossessionType::UNOWNED);
    if (owned != unowned) preset.Owned = owned;
    preset.Advancement = model.Advancements;
    // The states of the chosen natures are joined into one list in the order chosen. States shared
    // by two natures are not merged, so one can occur twice. Without natures the field is left as
    // it was made, not filled with an empty list.
    if (!model.Natures.empty()) {
        preset.BlockchainStates.emplace();
        for (const NatureType nature : model.Natures) {
            const auto states = NewCollectionFilterUtils::StatesOf(nature, false);
            preset.BlockchainStates->insert(preset.BlockchainStates->end(), states.begin(), states.end());
        }
    }
    preset.SortOptions = model.SortOptions;
    return preset;
}

Platform::Task<CollectionNetService::Response<Api::FSuccess>> CollectionNetService::UpdateUserPresetsAsync(
    const std::vector<std::shared_ptr<const FiltersModel>>& filters, int32_t selectedPreset, CancellationToken token) {
    using GQL = Api::UserExtraUpdateOneGQL;
    GQL::Variables variables;
    // A negative selection, such as -1, becomes 0, while 2 stays 2; keeping it below the number of
    // presets is left to the caller.
    variables.Input.SelectedCardFilterPreset = std::max(selectedPreset, 0);
    // Made present before the loop, so that no filters at all still gives an empty list and not an
    // absent field. Null models are skipped, so three entries with one null send two presets.
    variables.Input.CardFilterPresets.emplace();
    for (const auto& model : filters)
        if (model) variables.Input.CardFilterPresets->push_back(ToPresetInput(*model));
    return SendApiRoot<GQL>(_net, GQL::Request(std::move(variables)), &GQL::Response::UserExtraUpdateOne, std::move(token));
}

Platform::Task<CollectionNetService::Response<Api::FCardGetSkinStatusResponse>> CollectionNetService::GetSkinStatusAsync(
    std::string ian, CancellationToken token) {
    using GQL = Api::CardGetSkinStatusGQL;
    GQL::Variables variables;
    variables.Input.CardIan = std::move(ian);
    return SendApiRoot<GQL>(_net, GQL::Request(std::move(variables)), &GQL::Response::CardGetSkinStatus, std::move(token));
}

Platform::Task<CollectionNetService::Response<Api::FCardMergeFillPreview>> CollectionNetService::CardMergePreviewAsync(
    std::string ian, bool isFoil, bool isEternal, Uuids manualUuids, CancellationToken token) {
    using GQL = Api::CardMergeFillPreviewGQL;
    GQL::Variables variables;
    variables.Input.TargetIan = std::move(ian);
    Api::CardCraftingFilters filters;
    filters.BlockchainState = StateOf(isEternal);
    filters.Foil = isFoil;
    variables.Input.Filters = std::move(filters);
    // Absent and empty lists are treated alike, and CardsUuidToSacrifice is then left unset, so
    // Autofill true never goes out together with a list of cards chosen by hand.
    if (!manualUuids || manualUuids->empty()) {
        variables.Input.Autofill = true;
    } else {
        variables.Input.Autofill = false;
        variables.Input.CardsUuidToSacrifice = std::move(manualUuids);
    }
    return SendApiRoot<GQL>(_net, GQL::Request(std::move(variables)), &GQL::Response::CardMergeFillPreview, std::move(token));
}

// Fills the same four inputs as BulkPowerUpAndAwakenAsync, so a preview speaks for the real call
// only when both get the same arguments. A new input field belongs in both.
Platform::Task<CollectionNetService::Response<Api::FCraftBulkPowerUpAndAwakenPreviewResponse>>
CollectionNetService::PreviewBulkPowerUpAndAwakenAsync(std::string ian, Uuids uuids, bool isFoil, bool isEternal, CancellationToken token) {
    using GQL = Api::CraftBulkPowerUpAndAwakenPreviewGQL;
    GQL::Variables variables;
    variables.Input.TargetIan = std::move(ian);
    variables.Input.CardsUuids = std::move(uuids);
    variables.Input.Foil = isFoil;
    variables.Input.BlockchainState = StateOf(isEternal);
    return SendApiRoot<GQL>(_net, GQL::Request(std::move(variables)), &GQL::Response::CraftBulkPowerUpAndAwakenPreview, std::move(token));
}

Platform::Task<CollectionNetService::Response<Api::FCraftBulkPowerUpAndAwakenResponse>> CollectionNetService::BulkPowerUpAndAwakenAsync(
    std::string ian, Uuids uuids, bool isFoil, bool isEternal, CancellationToken token) {
    using GQL = Api::CraftBulkPowerUpAndAwakenGQL;
    GQL::Variables variables;
    variables.Input.TargetIan = std::move(ian);
    variables.Input.CardsUuids = std::move(uuids);
    variables.Input.Foil = isFoil;
    variables.Input.BlockchainState = StateOf(isEternal);
    return SendApiRoot<GQL>(_net, GQL::Request(std::move(variables)), &GQL::Response::CraftBulkPowerUpAndAwaken, std::move(token));
}

// Takes the cards to sacrifice as given, with no autofill and no foil or blockchain filter, unlike
// CardMergePreviewAsync; the caller has to bring the full list.
Platform::Task<CollectionNetService::Response<Api::FCraftAwakenToAltComboResult>> CollectionNetService::MergeAsync(std::string ian,
                                                                                                                   Uuids uuids,
                                                                                                                   CancellationToken token) {
    using GQL = Api::CraftAwakenToAltComboGQL;
    GQL::Variables variables;
    variables.Input.TargetIan = std::move(ian);
    variables.Input.CardToSacrificeUuids = std::move(uuids);
    return SendApiRoot<GQL>(_net, GQL::Request(std::move(variables)), &GQL::Response::CraftAwakenToAltCombo, std::move(token));
}

// Locking and unlocking are separate operations with separately named input fields, so neither
// toggles: the caller has to know which state it wants.
Platform::Task<CollectionNetService::Response<Api::FSuccess>> CollectionNetService::LockCardsAsync(Uuids uuids, CancellationToken token) {
    using GQL = Api::CardLockCardsGQL;
    GQL::Variables variables;
    variables.Input.CardsToLock = std::move(uuids);
    return SendApiRoot<GQL>(_net, GQL::Request(std::move(variables)), &GQL::Response::CardLockCards, std::move(token));
}

Platform::Task<CollectionNetService::Response<Api::FSuccess>> CollectionNetService::UnlockCardsAsync(Uuids uuids, CancellationToken token) {
    using GQL = Api::CardUnlockCardsGQL;
    GQL::Variables variables;
    variables.Input.CardsToUnlock = std::move(uuids);
    return SendApiRoot<GQL>(_net, GQL::Request(std::move(variables)), &GQL::Response::CardUnlockCards, std::move(token));
}

// The operation is given no input: a default Request is sent, with no filter and no paging.
Platform::Task<CollectionNetService::ListResponse<Api::FDeckSpecialAttack>> CollectionNetService::GetDeckSpecialAttacksAsync(
    CancellationToken token) {
    using GQL = Api::DeckFindManySpecialAttackGQL;
    return SendApiRoot<GQL>(_net, GQL::Request(), &GQL::Response::DeckFindManySpecialAttack, std::move(token));
}

}  // namespace VMR::Core::Services::Cards
