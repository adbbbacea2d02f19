#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "cards/CardModel.h"
#include "cards/models/CardBackModel.h"
#include "cards/models/DeckModel.h"
#include "collection/decks/NewCollectionDeckBuilderService.h"
#include "contracts/common/CommonEnums.h"
#include "platform/di/Di.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Unit.h"
#include "platform/task/Tasks.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Scenes::Main::NewCollection {

class NewCollectionConsultationService;

// The deck the deck page shows, held for the collection's lifetime, and every write the page makes to it.
// A save changes the shown deck in place before its request and never rolls it back; after a successful
// write the deck is read again and published. A refusal naming a locked deck is published on its own.
class NewCollectionDeckContentService {
public:
    static constexpr std::string_view LOG = "NewCollectionDeckContentService";
    static constexpr std::string_view LOCK_DECK_MUTATION_ERROR = "DECK_CANNOT_DO_THAT_NOW";

    using DeckPtr = std::shared_ptr<NewCollection::DeckModel>;
    using Inject = Platform::Deps<NewCollectionDeckBuilderService, NewCollectionConsultationService>;
    NewCollectionDeckContentService(NewCollectionDeckBuilderService& deckBuilder, NewCollectionConsultationService& consultation)
        : _deckBuilder(deckBuilder), _consultationService(consultation) {}

    // Published again only when another deck object comes (a rename forces it).
    Platform::ReadOnlyReactiveProperty<DeckPtr> DeckModel() const { return _deckModel.AsReadOnly(); }
    Platform::Observable<std::shared_ptr<Services::Cards::CardModel>> ShowcasedCardChangedEvent() const { return _showcasedCardChanged.AsObservable(); }
    Platform::Observable<Platform::Unit> DeckIsLockedEvent() const { return _deckIsLocked.AsObservable(); }

    // Reads the open deck; without an open deck nothing is sent and the deck stays.
    Platform::Task<> RefreshDeckModelAsync(Platform::CancellationToken token);
    Platform::Task<> SaveCardBackAsync(std::shared_ptr<CardBackModel> model, Platform::CancellationToken token);
    // True only when both the write and the fresh read succeeded.
    Platform::Task<bool> SaveBlastAsync(DTO::TcgCommon::SpecialAttack blast, int level, Platform::CancellationToken token);
    Platform::Task<> SaveFavoriteCardAsync(std::shared_ptr<Services::Cards::CardModel> card, Platform::CancellationToken token);
    // No fresh read: the renamed deck itself is published again.
    Platform::Task<bool> SaveDeckNameAsync(std::string name, Platform::CancellationToken token);
    // Writes the given deck whole, then reads the open deck again.
    Platform::Task<> SaveDeckEditAsync(DeckPtr deck, Platform::CancellationToken token);
    // Only the showcase's own mark follows; the server hears of it at the showcase's save.
    void UpdateShowcasedCard(std::shared_ptr<Services::Cards::CardModel> card);
    void OnQuit() { _deckModel.SetValue(nullptr); }

    static bool IsLockedResponse(const NewCollectionDeckBuilderService::CommandResponse& response);

private:
    // Writes the shown deck, then reads it again: false on a refusal, a cancel or a failed read.
    Platform::Task<bool> SaveAndReadAsync(DeckPtr deck, Platform::CancellationToken token);

    NewCollectionDeckBuilderService& _deckBuilder;
    NewCollectionConsultationService& _consultationService;
    Platform::ReactiveProperty<DeckPtr> _deckModel{nullptr};
    Platform::Subject<std::shared_ptr<Services::Cards::CardModel>> _showcasedCardChanged;
    Platform::Subject<Platform::Unit> _deckIsLocked;
    std::string _deckUuid;
    Utils::Logging::Log _log{LOG};
};

}  // namespace VMR::Core::Scenes::Main::NewCollection
