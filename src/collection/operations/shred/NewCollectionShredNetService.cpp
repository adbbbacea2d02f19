/*
 * Fills the GraphQL variables for four disenchant operations and sends each through SendApiRoot,
 * handing back the task it gets. Two operations take listed card ids, one to preview and one to
 * shred, and two take a filter, split the same way. Both filter operations get their input from
 * DuplicateInput, so an unchanged model makes the preview and the shred ask for the same cards.
 * Nothing is remembered between requests.
 */
#include "collection/operations/shred/NewCollectionShredNetService.h"

#include "cards/ApiRootRequest.h"
#include "contracts/api/operations/CardDisenchantCardsDuplicateGQL.h"
#include "contracts/api/operations/CardDisenchantCardsDuplicatePreviewGQL.h"
#include "contracts/api/operations/CardDisenchantCardsGQL.h"
#include "contracts/api/operations/CardDisenchantCardsPreviewGQL.h"
#include "net/NetworkSystem.h"

namespace VMR::Core::Scenes::Main::NewCollection::Branches::Shred::Logic {

namespace Api = DTO::TcgApi;
using Platform::CancellationToken;
using Services::Cards::SendApiRoot;

Api::CardDisenchantCardsDuplicateInput NewCollectionShredNetService::DuplicateInput(const ShredFilterModel& model) {
    Api::CardDisenchantCardsDuplicateInput input;
    input.IncludeStatic = true;
    input.IncludeFlex = false;
    input.IncludeNonFoil = model.IncludeNormal;
    input.IncludeFoil = model.IncludeFoil;
    // A null list in the model goes out as an empty one, so the field is set either way; the same
    // holds for the rarities.
    input.Ranks = model.Ranks ? *model.Ranks : std::vector<int32_t>{};
    input.Rarities = model.Rarities ? *model.Rarities : std::vector<DTO::TcgCommon::CardRarity>{};
    input.CopiesToKeep = model.CopiesToKeep;
    if (!model.IAN.empty()) input.Ian = model.IAN;
    // Season and set travel as a pair, only when both are positive: season 3 with set 0 sends
    // neither, and the -1 and -1 written for a card stack leave the field unset too.
    if (model.Season > 0 && model.Set > 0) input.SeasonAndSet = Api::CardDisenchantCardsDuplicateSeasonAndSet{model.Season, model.Set};
    return input;
}

Platform::Task<NewCollectionShredNetService::Response<Api::FCardDisenchantCardsPreviewResponse>>
NewCollectionShredNetService::GetDisenchantCardsPreview(Uuids uuids, CancellationToken token) {
    using GQL = Api::CardDisenchantCardsPreviewGQL;
    GQL::Variables variables;
    variables.Input.CardUuids = std::move(uuids);
    // The cards are chosen by uuid alone, so the NFT list is sent explicitly empty.
    variables.Input.NftIds = std::vector<std::string>{};
    return SendApiRoot<GQL>(_net, GQL::Request(std::move(variables)), &GQL::Response::CardDisenchantCardsPreview, std::move(token));
}

Platform::Task<NewCollectionShredNetService::Response<Api::FCardDisenchantCardsResponse>> NewCollectionShredNetService::ShredSelectionAsync(
    Uuids uuids, CancellationToken token) {
    using GQL = Api::CardDisenchantCardsGQL;
    GQL::Variables variables;
    variables.Input.CardUuids = std::move(uuids);
    variables.Input.NftIds = std::vector<std::string>{};
    return SendApiRoot<GQL>(_net, GQL::Request(std::move(variables)), &GQL::Response::CardDisenchantCards, std::move(token));
}

Platform::Task<NewCollectionShredNetService::Response<Api::FCardDisenchantCardsDuplicatePreviewResponse>>
NewCollectionShredNetService::GetShredDuplicatesPreview(const ShredFilterModel& model, CancellationToken token) {
    using GQL = Api::CardDisenchantCardsDuplicatePreviewGQL;
    GQL::Variables variables;
    // This is no coroutine: the model is copied into the input before the call returns, so the
    // reference need not live as long as the task.
    variables.Input = DuplicateInput(model);
    return SendApiRoot<GQL>(_net, GQL::Request(std::move(variables)), &GQL::Response::CardDisenchantCardsDuplicatePreview,
                            std::move(token));
}

Platform::Task<NewCollectionShredNetService::Response<Api::FCardDisenchantCardsDuplicateResponse>>
NewCollectionShredNetService::ShredAllDuplicatesAsync(const ShredFilterModel& model, CancellationToken token) {
    using GQL = Api::CardDisenchantCardsDuplicateGQL;
    GQL::Variables variables;
    variables.Input = DuplicateInput(model);
    return SendApiRoot<GQL>(_net, GQL::Request(std::move(variables)), &GQL::Response::CardDisenchantCardsDuplicate, std::move(token));
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::Shred::Logic
