/*
 * Declares the pooled card grid that repaints its cells as they are re-bound and publishes the
 * card that was clicked. Listeners subscribe once to ClickEvent and need not know which cell was
 * hit, while the overridden pool hooks keep the state of each cell in maps. The service that does
 * the painting arrives through Construct.
 */
#pragma once

#include <map>
#include <memory>

#include "collection/operations/NewCollectionCardDisplayerPoolEntry.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"
#include "platform/task/CancellationToken.h"
#include "ui/pooling/GridPoolContainer.h"

namespace VMR::Core::Services::Cards {
class DisplayCardsService;
}

namespace VMR::Core::Scenes::Main::NewCollection::Branches::Sets {

using CardsSelection::View::NewCollectionCardDisplayerPoolEntry;

// The sets screen's grid of every owned copy, as full cards. Each binding paints under its own source, so
// a cell re-bound while scrolling stops painting the copy it no longer shows.
class NewCollectionGlobalCardsPoolContainer
    : public Core::UI::GridPoolContainer<NewCollectionCardDisplayerPoolEntry, std::shared_ptr<Services::Cards::CardModel>> {
public:
    using CardPtr = std::shared_ptr<Services::Cards::CardModel>;
    using Base = Core::UI::GridPoolContainer<NewCollectionCardDisplayerPoolEntry, CardPtr>;

    NewCollectionGlobalCardsPoolContainer() = default;
    // Takes over only the base and the service. The maps refer to the other grid's cells and hold
    // sources that can't be copied, so this grid starts with empty ones. It also gets its own
    // subject: subscribers of the original don't hear clicks from the copy.
    NewCollectionGlobalCardsPoolContainer(const NewCollectionGlobalCardsPoolContainer& other) : Base(other), _display(other._display) {}
    ~NewCollectionGlobalCardsPoolContainer() override;

    using InjectMethod = Platform::Deps<Platform::DiContainer>;
    void Construct(Platform::DiContainer& container);

    Platform::Observable<CardPtr> ClickEvent() const { return _clickSubject->AsObservable(); }
    // The models loaded so far, in list order.
    int LoadedCount() const { return Models ? static_cast<int>(Models->size()) : 0; }

protected:
    void ApplyModel(NewCollectionCardDisplayerPoolEntry& entry, const CardPtr& previousModel, const CardPtr& model) override;
    void CreateEntry(NewCollectionCardDisplayerPoolEntry& entry) override;
    void DestroyEntry(NewCollectionCardDisplayerPoolEntry& entry) override;
    void OnDestruction() override;
    void OnDestroy() override;

private:
    // Not owned, and null until Construct finds the service.
    Services::Cards::DisplayCardsService* _display = nullptr;
    std::map<const NewCollectionCardDisplayerPoolEntry*, std::unique_ptr<Platform::CancellationTokenSource>> _tokenSources;
    std::map<const NewCollectionCardDisplayerPoolEntry*, std::unique_ptr<Platform::CompositeDisposable>> _disposables;
    std::map<const NewCollectionCardDisplayerPoolEntry*, Platform::Disposable> _clicks;
    // Made with the object, so ClickEvent can be subscribed to before the first cell exists.
    std::unique_ptr<Platform::Subject<CardPtr>> _clickSubject = std::make_unique<Platform::Subject<CardPtr>>();
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::Sets
