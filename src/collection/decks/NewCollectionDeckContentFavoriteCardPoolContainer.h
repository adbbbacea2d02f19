#pragma once

#include <map>
#include <memory>

#include "collection/decks/CardForSelectionPoolEntry.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"
#include "platform/task/CancellationToken.h"
#include "ui/pooling/GridPoolContainer.h"

namespace VMR::Core::Services::Cards {
class DisplayCardsService;
}
namespace VMR::Core::Scenes::Main::NewCollection {
class NewCollectionDeckContentService;
}

namespace VMR::Core::Scenes::Main::NewCollection::Branches::DeckContent {

// The showcase list: the deck's own cards in a pooled grid, the showcased one marked from the page's deck
// and from each pick, every click reported. Each binding paints under its own source, so a cell re-bound
// while scrolling cancels the painting of the card it no longer shows.
class NewCollectionDeckContentFavoriteCardPoolContainer
    : public Core::UI::GridPoolContainer<CardForSelectionPoolEntry, std::shared_ptr<Services::Cards::CardModel>> {
public:
    using CardPtr = std::shared_ptr<Services::Cards::CardModel>;
    using Base = Core::UI::GridPoolContainer<CardForSelectionPoolEntry, CardPtr>;

    NewCollectionDeckContentFavoriteCardPoolContainer() = default;
    NewCollectionDeckContentFavoriteCardPoolContainer(const NewCollectionDeckContentFavoriteCardPoolContainer& other)
        : Base(other), _service(other._service), _display(other._display) {}
    ~NewCollectionDeckContentFavoriteCardPoolContainer() override;

    using InjectMethod = Platform::Deps<Platform::DiContainer>;
    void Construct(Platform::DiContainer& container);

    Platform::Observable<CardPtr> ClickEvent() const { return _clickSubject->AsObservable(); }

protected:
    void ApplyModel(CardForSelectionPoolEntry& entry, const CardPtr& previousModel, const CardPtr& model) override;
    void CreateEntry(CardForSelectionPoolEntry& entry) override;
    void DestroyEntry(CardForSelectionPoolEntry& entry) override;
    void OnDestruction() override;
    void OnDestroy() override;

private:
    NewCollectionDeckContentService* _service = nullptr;
    Services::Cards::DisplayCardsService* _display = nullptr;
    std::map<const CardForSelectionPoolEntry*, std::unique_ptr<Platform::CancellationTokenSource>> _tokenSources;
    std::map<const CardForSelectionPoolEntry*, std::unique_ptr<Platform::CompositeDisposable>> _disposables;
    // The click stream of each cell's card, for as long as the cell lives.
    std::map<const CardForSelectionPoolEntry*, Platform::Disposable> _clicks;
    std::unique_ptr<Platform::Subject<CardPtr>> _clickSubject = std::make_unique<Platform::Subject<CardPtr>>();
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::DeckContent
