/*
 * Each save except SaveDeckEditAsync takes the deck held in _deckModel, edits that object and
 * sends it whole through the deck builder; SaveDeckEditAsync sends the deck its caller passes. The
 * answer is tested for the lock refusal first, which goes out on _deckIsLocked, and only then for
 * general success. Card back, blast and favourite card share SaveAndReadAsync, which publishes a
 * freshly read object, while a rename republishes the object it changed.
 */
#include "collection/decks/NewCollectionDeckContentService.h"

#include "collection/shell/NewCollectionConsultationService.h"

namespace VMR::Core::Scenes::Main::NewCollection {

bool NewCollectionDeckContentService::IsLockedResponse(const NewCollectionDeckBuilderService::CommandResponse& response) {
    // This test guards the dereference of Errors() below. One matching message among several is
    // enough, and the match is exact.
    if (!response.HasErrors()) return false;
    for (const auto& error : *response.Errors())
        if (error.Message == LOCK_DECK_MUTATION_ERROR) return true;
    return false;
}

Platform::Task<> NewCollectionDeckContentService::RefreshDeckModelAsync(Platform::CancellationToken token) {
    // A missing uuid becomes an empty string, so the one test below covers both cases.
    _deckUuid = _consultationService.DeckUuidOpen.value_or("");
    if (_deckUuid.empty()) co_return;
    // The local copy keeps the request and the log line on the same uuid, even if another refresh
    // changes _deckUuid while this one is suspended.
    const std::string uuid = _deckUuid;
    auto fresh = co_await _deckBuilder.GetDeckFindOneAsync(uuid, token);
    if (fresh)
        _deckModel.SetValue(std::move(fresh));
    else if (!token.IsCancellationRequested())
        // A page left while its deck was read cancels the read: nothing failed.
        _log.Error("Refresh Deck Model failed! | uuid : " + uuid);
}

Platform::Task<bool> NewCollectionDeckContentService::SaveAndReadAsync(DeckPtr deck, Platform::CancellationToken token) {
    auto response = co_await _deckBuilder.DeckUpdateOneAsync(deck, token);
    // Tested before the cancellation, so a lock refusal is published even when the token was
    // cancelled meanwhile.
    if (IsLockedResponse(response)) {
        _deckIsLocked.OnNext(Platform::Unit{});
        co_return false;
    }
    // A cancel at this point skips the read and the publishing; it does not take back a write that
    // already went through.
    if (token.IsCancellationRequested() || !response.IsSuccess()) co_return false;
    auto fresh = co_await _deckBuilder.GetDeckFindOneAsync(deck->Uuid.value_or(""), token);
    if (token.IsCancellationRequested() || !fresh) co_return false;
    _deckModel.SetValue(std::move(fresh));
    co_return true;
}

// Without a shown deck (the page saves only once it shows one) nothing is sent and the save fails.
Platform::Task<> NewCollectionDeckContentService::SaveCardBackAsync(std::shared_ptr<CardBackModel> model, Platform::CancellationToken token) {
    DeckPtr deck = _deckModel.Value();
    if (!deck) co_return;
    deck->CardBack = std::move(model);
    co_await SaveAndReadAsync(deck, token);
}

Platform::Task<bool> NewCollectionDeckContentService::SaveBlastAsync(DTO::TcgCommon::SpecialAttack blast, int level,
                                                                      Platform::CancellationToken token) {
    DeckPtr deck = _deckModel.Value();
    // The level serves as an index below, and a negative one would turn into a huge size_t.
    if (!deck || level < 0) co_return false;
    if (!deck->SpecialAttacks) deck->SpecialAttacks = std::make_shared<NewCollection::DeckModel::SpecialAttackList>();
    // Level 2 on a list of one entry grows it to three; slot 1 is then a default entry.
    if (deck->SpecialAttacks->size() <= static_cast<size_t>(level)) deck->SpecialAttacks->resize(static_cast<size_t>(level) + 1);
    SAModel entry;
    entry.Id = blast;
    entry.Level = level;
    (*deck->SpecialAttacks)[static_cast<size_t>(level)] = entry;
    co_return co_await SaveAndReadAsync(deck, token);
}

Platform::Task<> NewCollectionDeckContentService::SaveFavoriteCardAsync(std::shared_ptr<Services::Cards::CardModel> card, Platform::CancellationToken token) {
    DeckPtr deck = _deckModel.Value();
    if (!deck) co_return;
    deck->ShowcasedCard = std::move(card);
    co_await SaveAndReadAsync(deck, token);
}

Platform::Task<bool> NewCollectionDeckContentService::SaveDeckNameAsync(std::string name, Platform::CancellationToken token) {
    DeckPtr deck = _deckModel.Value();
    if (!deck) co_return false;
    deck->Name = std::move(name);
    auto response = co_await _deckBuilder.DeckUpdateOneAsync(deck, token);
    if (IsLockedResponse(response)) {
        _deckIsLocked.OnNext(Platform::Unit{});
        co_return false;
    }
    // The pointer is the one already held, so a plain SetValue would see no change and tell
    // nobody.
    if (response.IsSuccess()) _deckModel.SetValueAndForceNotify(deck);
    co_return response.IsSuccess();
}

Platform::Task<> NewCollectionDeckContentService::SaveDeckEditAsync(DeckPtr deck, Platform::CancellationToken token) {
    if (!deck) co_return;
    auto response = co_await _deckBuilder.DeckUpdateOneAsync(deck, token);
    if (IsLockedResponse(response)) {
        _deckIsLocked.OnNext(Platform::Unit{});
        co_return;
    }
    if (!response.IsSuccess()) co_return;
    // This reads the deck open in the consultation service, whichever deck was passed in.
    co_await RefreshDeckModelAsync(token);
}

void NewCollectionDeckContentService::UpdateShowcasedCard(std::shared_ptr<Services::Cards::CardModel> card) {
    // The event below goes out even when no deck is held.
    if (const DeckPtr& deck = _deckModel.Value()) deck->ShowcasedCard = card;
    _showcasedCardChanged.OnNext(card);
}

}  // namespace VMR::Core::Scenes::Main::NewCollection
