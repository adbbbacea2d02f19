/*
 * Paints card models into the entries of a pooled grid. ApplyModel starts a display task that it
 * does not wait for, so every task gets the token of _lifeToken, which teardown cancels.
 * CreateEntry passes entries on to an optional callback.
 */
#include "inventory/result/OpeningPoolContainer.h"

#include "cards/CardModel.h"
#include "cards/DisplayCardsService.h"
#include "cards/display/NewCardUIDisplayer.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Transition::OpeningResult {

using Utils::Extensions::CancellationTokenSourceExtensions;

OpeningPoolContainer::~OpeningPoolContainer() { CancellationTokenSourceExtensions::CancelAndDispose(_lifeToken); }

void OpeningPoolContainer::Construct(Platform::DiContainer& container) {
    Base::Construct(container);
    _display = container.TryResolve<Services::Cards::DisplayCardsService>();
}

void OpeningPoolContainer::ApplyModel(OpeningPoolEntry& entry, const std::shared_ptr<Services::Cards::CardModel>& previousModel,
                                      const std::shared_ptr<Services::Cards::CardModel>& model) {
    (void)previousModel;
    // Made on first use because the copy constructor leaves the source out: a copied container
    // gets its own, and ending one does not cancel the other's cards.
    if (!_lifeToken) _lifeToken = std::make_unique<Platform::CancellationTokenSource>();
    auto* card = entry.Card.Get();
    if (!_display || !card || !model) return;
    _display->DisplayCardAsync(model, card, false, _lifeToken->Token(), std::nullopt, false, std::nullopt, true, false, {}, false, false)
        .Forget();
}

void OpeningPoolContainer::CreateEntry(OpeningPoolEntry& entry) {
    if (_entryCreated) _entryCreated(entry);
}

void OpeningPoolContainer::OnDestruction() {
    // The callback goes first, so an entry created during the rest of the teardown reaches nobody.
    _entryCreated = nullptr;
    CancellationTokenSourceExtensions::CancelAndDispose(_lifeToken);
    _lifeToken.reset();
}

void OpeningPoolContainer::OnDestroy() {
    OnDestruction();
    Base::OnDestroy();
}

}  // namespace VMR::Core::Scenes::Transition::OpeningResult
