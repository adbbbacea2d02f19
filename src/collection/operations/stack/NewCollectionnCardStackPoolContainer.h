/*
 * Declares the pool behind the stack's grid, which adds painting, live card events and a click
 * stream to the generic grid container. The base class decides when entries are made, bound and
 * destroyed and calls the overrides; this class only keeps what belongs to each entry. Clicks
 * leave through one subject shared by all entries, so listeners need not know which cells exist.
 */
#pragma once

#include <map>
#include <memory>

#include "collection/operations/NewCollectionSquarePoolEntry.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"
#include "platform/task/CancellationToken.h"
#include "ui/pooling/GridPoolContainer.h"

namespace VMR::Core::Services::Cards {
class DisplayCardsService;
class LockCardService;
}  // namespace VMR::Core::Services::Cards
namespace VMR::Core::Services::Blockchain {
class MintCardService;
}

namespace VMR::Core::Scenes::Main::NewCollection::Branches::CardStack {

// The copies of one design as square cards. Each bound entry follows its copy's minting and locking while
// it is shown, and paints under its own source so that a re-bound entry never receives a late paint.
class NewCollectionnCardStackPoolContainer
    : public Core::UI::GridPoolContainer<CardsSelection::View::NewCollectionSquarePoolEntry, std::shared_ptr<Services::Cards::CardModel>> {
public:
    using Entry = CardsSelection::View::NewCollectionSquarePoolEntry;
    using CardPtr = std::shared_ptr<Services::Cards::CardModel>;
    using Base = Core::UI::GridPoolContainer<Entry, CardPtr>;

    NewCollectionnCardStackPoolContainer() = default;
    // Copies the base and the service pointers only. Sources and groups belong to the original's
    // entries, and a subject of its own keeps clicks in the copy from reaching the original's
    // listeners.
    NewCollectionnCardStackPoolContainer(const NewCollectionnCardStackPoolContainer& other)
        : Base(other), _display(other._display), _mint(other._mint), _lock(other._lock) {}
    ~NewCollectionnCardStackPoolContainer() override;

    using InjectMethod = Platform::Deps<Platform::DiContainer>;
    void Construct(Platform::DiContainer& container);

    // The subject exists from construction on, so a listener can subscribe before Construct has
    // run or any entry is made.
    Platform::Observable<CardPtr> ClickEvent() const { return _clickSubject->AsObservable(); }

protected:
    void ApplyModel(Entry& entry, const CardPtr& previousModel, const CardPtr& model) override;
    void CreateEntry(Entry& entry) override;
    void DestroyEntry(Entry& entry) override;
    void OnDestruction() override;
    void OnDestroy() override;

private:
    void Paint(Entry& entry, const CardPtr& model);

    // Not owned, and null when the container has no such binding.
    Services::Cards::DisplayCardsService* _display = nullptr;
    Services::Blockchain::MintCardService* _mint = nullptr;
    Services::Cards::LockCardService* _lock = nullptr;
    // Holds one source per bound entry, replaced at each binding. The key is only an address and
    // does not keep the entry alive.
    std::map<const Entry*, std::unique_ptr<Platform::CancellationTokenSource>> _tokenSources;
    std::map<const Entry*, std::unique_ptr<Platform::CompositeDisposable>> _disposables;
    // Holds the click subscriptions, which span all bindings of an entry. They capture this
    // object, so they are disposed in OnDestruction before the members go.
    Platform::CompositeDisposable _life;
    std::unique_ptr<Platform::Subject<CardPtr>> _clickSubject = std::make_unique<Platform::Subject<CardPtr>>();
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::CardStack
