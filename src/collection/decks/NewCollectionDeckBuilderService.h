#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cards/DeckNetService.h"
#include "cards/models/CardBackModel.h"
#include "cards/models/DeckModel.h"
#include "contracts/api/records/FCommandResult.h"
#include "contracts/api/records/FGqlCosmetic.h"
#include "contracts/common/CommonEnums.h"
#include "platform/di/Di.h"
#include "platform/di/Roles.h"
#include "platform/task/Tasks.h"

namespace VMR::Core::Services::Cards {
class DeckExtrasService;
class NetCardService;
}  // namespace VMR::Core::Services::Cards
namespace VMR::Core::Services::Localization {
class LocalizationService;
}
namespace VMR::Core::Services::Addressables {
class AddressablesService;
class DeckBoxExtrasLibrary;
}  // namespace VMR::Core::Services::Addressables
namespace VMR::Core::Services::Matchmaking {
class DeckSelectionService;
}

namespace VMR::Core::Scenes::Main::NewCollection {

// The collection's whole-deck server operations, each reduced to what a screen needs: a deck, an id, a
// string, a flag, or the server response itself where the caller reads its errors. It shows, logs and
// publishes nothing: the screens own the overlay, the popups and the locked-deck reaction.
class NewCollectionDeckBuilderService : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "NewCollectionDeckBuilderService";
    static constexpr std::string_view CARD_BACK_ID_MAIN = CardBackModel::DEFAULT_ID;

    using DeckPtr = std::shared_ptr<DeckModel>;
    using CommandResponse = Services::Cards::DeckNetService::Response<DTO::TcgApi::FCommandResult>;
    using Inject = Platform::Deps<Services::Cards::DeckNetService, Services::Cards::DeckExtrasService, Services::Localization::LocalizationService,
                                  Services::Addressables::AddressablesService, Services::Cards::NetCardService,
                                  Services::Addressables::DeckBoxExtrasLibrary, Services::Matchmaking::DeckSelectionService>;
    NewCollectionDeckBuilderService(Services::Cards::DeckNetService& net, Services::Cards::DeckExtrasService& extras,
                                    Services::Localization::LocalizationService& localization,
                                    Services::Addressables::AddressablesService& addressables, Services::Cards::NetCardService& cards,
                                    Services::Addressables::DeckBoxExtrasLibrary& boxes, Services::Matchmaking::DeckSelectionService& deckSelection);
    ~NewCollectionDeckBuilderService() override;

    // Starts building the default card back; CardBackMain stays absent until its picture has loaded.
    void Initialize() override;
    void Dispose() override;

    Platform::Task<std::shared_ptr<CardBackModel>> GetCardBackModelAsync(DTO::TcgApi::FGqlCosmetic cardback, Platform::CancellationToken token = {});
    // Absent on a failure, a missing deck or a cancelled token.
    Platform::Task<DeckPtr> GetDeckFindOneAsync(std::string deckUuid, Platform::CancellationToken token);
    // The deck the string describes; the server saves nothing.
    Platform::Task<DeckPtr> ImportDeckAsync(std::string deckString, Platform::CancellationToken token);
    // The new, empty deck's id; the empty string when refused or cancelled.
    Platform::Task<std::string> DeckCreateOneAsync(std::string name, Platform::CancellationToken token);
    Platform::Task<CommandResponse> DeckUpdateOneAsync(DeckPtr deck, Platform::CancellationToken token);
    // Creates a deck of the record's name, writes its id into the record and saves the record there. A
    // failed save leaves the created deck on the server, empty, and gives no id.
    Platform::Task<std::optional<std::string>> DuplicateDeckAsync(DeckPtr deck, Platform::CancellationToken token);
    Platform::Task<std::string> ExportStringDeckAsync(std::string deckUuid, Platform::CancellationToken token);
    // A deleted deck is also forgotten by the duel's deck picker.
    Platform::Task<bool> DeleteDeckAsync(std::string deckUuid, Platform::CancellationToken token);
    // An unsaved deck holding the server's pick, its box from its largest element group and its strongest
    // card showcased; the blast list is the one given.
    Platform::Task<DeckPtr> GetAutoDeck(std::string name, std::shared_ptr<DeckModel::SpecialAttackList> specialAttacks,
                                        std::vector<DTO::TcgCommon::CardElement> cardElements, std::vector<std::string> prefilledUuids,
                                        Platform::CancellationToken token);
    // Into the prefilled deck when given, else into a new deck of the model's name.
    Platform::Task<std::optional<CommandResponse>> SaveAutoDeckAsync(DeckPtr model, DeckPtr prefilledDeck, Platform::CancellationToken token);

    // The box element of a card list: the largest element group, ties going to the first in wheel order;
    // absent when the cards without an element outnumber every element.
    static std::optional<DTO::TcgCommon::CardElement> BoxElement(const std::vector<DeckModel::CardModelPtr>& cards);
    // The strongest card whose IAN is a number, the higher IAN among equals.
    static DeckModel::CardModelPtr Showcase(const std::vector<DeckModel::CardModelPtr>& cards);

    std::shared_ptr<CardBackModel> CardBackMain;

private:
    Platform::Task<> BuildMainCardBackAsync();

    Services::Cards::DeckNetService& _net;
    Services::Cards::DeckExtrasService& _extras;
    Services::Localization::LocalizationService& _localization;
    Services::Addressables::AddressablesService& _addressables;
    Services::Cards::NetCardService& _cards;
    Services::Addressables::DeckBoxExtrasLibrary& _boxes;
    Services::Matchmaking::DeckSelectionService& _deckSelection;
    std::unique_ptr<Platform::CancellationTokenSource> _life;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection
