#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cards/models/DeckModel.h"
#include "contracts/api/records/FGqlCard.h"
#include "contracts/api/records/FGqlDeckBasic.h"
#include "contracts/api/records/FGqlDeckExtended.h"
#include "contracts/api/records/FGqlDeckSpecialAttack.h"
#include "platform/di/Di.h"
#include "platform/task/Tasks.h"

namespace VMR::Core::Services::Addressables {
class AddressablesService;
class DeckBoxExtrasLibrary;
}  // namespace VMR::Core::Services::Addressables
namespace VMR::Core::Services::Localization {
class LocalizationService;
}
namespace VMR::Core::Services::Catalogs {
class CatalogsService;
}
namespace VMR::Core::Scenes::Main::Play::Branches::UI::Blasts::View {
class PlayBlastsLibrary;
}

namespace VMR::Core::Services::Cards {

class NetCardService;

// Turns the API server's deck records into deck models: the full record with its cards converted, a
// deck list entry with counts only, and a full record without converting its cards. The card
// conversions run under no token: a deck is either converted whole or not at all.
class DeckExtrasService {
public:
    using DeckModel = Scenes::Main::NewCollection::DeckModel;
    using DeckPtr = std::shared_ptr<DeckModel>;
    using PlayBlastsLibrary = Scenes::Main::Play::Branches::UI::Blasts::View::PlayBlastsLibrary;

    using Inject = Platform::Deps<Addressables::AddressablesService, NetCardService, Localization::LocalizationService, PlayBlastsLibrary,
                                  Addressables::DeckBoxExtrasLibrary, Catalogs::CatalogsService>;
    DeckExtrasService(Addressables::AddressablesService& addressables, NetCardService& cards, Localization::LocalizationService& localization,
                      PlayBlastsLibrary& blasts, Addressables::DeckBoxExtrasLibrary& boxes, Catalogs::CatalogsService& catalogs)
        : _addressables(addressables), _cards(cards), _localization(localization), _blasts(blasts), _boxes(boxes), _catalogs(catalogs) {}

    // Absent for no record. A showcased card missing from the record's cards is added to the deck.
    Platform::Task<DeckPtr> ParseDeckResponseToDeckModelAsync(std::optional<DTO::TcgApi::FGqlDeckExtended> deck);
    // An empty model for no record; the cards are not converted.
    Platform::Task<DeckPtr> ParseDeckManyResponseToDeckModel(std::optional<DTO::TcgApi::FGqlDeckBasic> deck);
    // The list conversion's steps on a full record; the token is not observed.
    Platform::Task<DeckPtr> ParseDeckOneToReduceDeckModelAsync(std::optional<DTO::TcgApi::FGqlDeckExtended> deck,
                                                               Platform::CancellationToken token);
    Platform::Task<> AddCardToDeckAsync(DeckPtr deck, DTO::TcgApi::FGqlCard card, Platform::CancellationToken token);
    // Exactly three slots; slot i takes the entry of server level i + 1 (a later one replaces an earlier
    // one), entries of other levels are skipped.
    std::shared_ptr<DeckModel::SpecialAttackList> ParseToSAModel(const std::optional<std::vector<DTO::TcgApi::FGqlDeckSpecialAttack>>& blasts) const;

private:
    template <class R>
    void SetSummary(DeckModel& model, const R& record) const;
    // The list conversion's steps: identity, showcased card, summary, the counts given, card back.
    template <class R>
    Platform::Task<DeckPtr> SummaryAsync(std::optional<R> deck, int32_t fieldCount, int32_t totalCards);
    Platform::Task<> LoadCardBackAsync(DeckPtr deck, std::optional<std::string> key);
    int32_t FieldCount(const std::optional<std::vector<DTO::TcgApi::FGqlCard>>& cards) const;

    Addressables::AddressablesService& _addressables;
    NetCardService& _cards;
    Localization::LocalizationService& _localization;
    PlayBlastsLibrary& _blasts;
    Addressables::DeckBoxExtrasLibrary& _boxes;
    Catalogs::CatalogsService& _catalogs;
};

}  // namespace VMR::Core::Services::Cards
