/*
 * Builds the requests for minting a card and for previewing that mint, and sends them through
 * SendApiRoot. Both name the card by uuid and return the task directly, so errors reach the caller
 * inside the response.
 */
#include "wallet/MintNetService.h"

#include "cards/ApiRootRequest.h"
#include "contracts/api/operations/CardMintGQL.h"
#include "contracts/api/operations/CardMintPreviewGQL.h"

namespace VMR::Core::Services::Blockchain {

namespace Api = DTO::TcgApi;
using Cards::SendApiRoot;

// Card and timestamp travel in the same input, so the server receives them together.
Platform::Task<MintNetService::Response<Api::FCardMintResponse>> MintNetService::MintCardAsync(std::string uuid, std::string timestamp,
                                                                                            Platform::CancellationToken token) {
    using GQL = Api::CardMintGQL;
    GQL::Variables variables;
    variables.Input.CardToMint = std::move(uuid);
    variables.Input.Timestamp = std::move(timestamp);
    return SendApiRoot<GQL>(_net, GQL::Request(std::move(variables)), &GQL::Response::CardMint, std::move(token));
}

// Unlike the mint, the preview sends no timestamp, only the card.
Platform::Task<MintNetService::Response<Api::FCardMintPreview>> MintNetService::PreviewMintCardAsync(std::string uuid,
                                                                                                  Platform::CancellationToken token) {
    using GQL = Api::CardMintPreviewGQL;
    GQL::Variables variables;
    variables.Input.CardToMint = std::move(uuid);
    return SendApiRoot<GQL>(_net, GQL::Request(std::move(variables)), &GQL::Response::CardMintPreview, std::move(token));
}

}  // namespace VMR::Core::Services::Blockchain
