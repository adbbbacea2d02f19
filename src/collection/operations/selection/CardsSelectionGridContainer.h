#pragma once

#include <map>
#include <memory>
#include <vector>

#include "cards/CardModel.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Unit.h"
#include "platform/task/CancellationToken.h"
#include "ui/Clickable.h"
#include "ui/pooling/GridPoolContainer.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Services::Cards {
class DisplayCardsService;
}
namespace VMR::Core::Scenes::Main::NewCollection {
class NewCollectionCardsSelectionService;
}

namespace VMR::Core::Scenes::Main::NewCollection::Branches::CardsSelection::View {

// What the grids of owned copies share: one paint source and one subscription group per entry, renewed
// on every binding so a re-bound entry never receives a late paint or a stale selection, and the
// clicks of each entry's card published with the model the entry holds at the time of the click.
template <class TEntry>
class CardsSelectionGridContainer : public Core::UI::GridPoolContainer<TEntry, std::shared_ptr<Services::Cards::CardModel>> {
public:
    using CardPtr = std::shared_ptr<Services::Cards::CardModel>;
    using CardsPtr = std::shared_ptr<const std::vector<CardPtr>>;
    using Base = Core::UI::GridPoolContainer<TEntry, CardPtr>;

    CardsSelectionGridContainer() = default;
    CardsSelectionGridContainer(const CardsSelectionGridContainer& other) : Base(other), _display(other._display), _selection(other._selection) {}
    ~CardsSelectionGridContainer() override { ReleaseAll(); }

    Platform::Observable<CardPtr> ClickEvent() const { return _clickSubject->AsObservable(); }
    // Emitted by the add control of an empty entry, where a grid's entries have one.
    Platform::Observable<Platform::Unit> AddEvent() const { return _addSubject->AsObservable(); }

    static bool Holds(const std::vector<CardPtr>& cards, const CardPtr& model) {
        if (!model || !model->Uuid) return false;
        for (const CardPtr& card : cards)
            if (card && card->Uuid == model->Uuid) return true;
        return false;
    }

protected:
    virtual Core::UI::Clickable* ClickableOf(TEntry& entry) const = 0;

    void CreateEntry(TEntry& entry) override {
        Core::UI::Clickable* clickable = ClickableOf(entry);
        if (!clickable) return;
        Platform::Handle<TEntry> handle(&entry);
        _life.Add(clickable->LeftClickEvent().Subscribe([this, handle](const Core::UI::ClickEvent&) {
            if (TEntry* shown = handle.Get()) _clickSubject->OnNext(shown->Model);
        }));
    }

    // Lives until the grid is disposed.
    void KeepForLife(Platform::Disposable subscription) { _life.Add(std::move(subscription)); }

    // Ends the entry's previous paint and subscriptions and starts new ones for its next model.
    Platform::CompositeDisposable& Rebind(TEntry& entry) {
        Release(entry);
        _tokenSources[&entry] = std::make_unique<Platform::CancellationTokenSource>();
        auto& group = _disposables[&entry];
        group = std::make_unique<Platform::CompositeDisposable>();
        return *group;
    }
    Platform::CancellationToken PaintToken(const TEntry& entry) const {
        auto found = _tokenSources.find(&entry);
        return found != _tokenSources.end() && found->second ? found->second->Token() : Platform::CancellationToken();
    }

    void DestroyEntry(TEntry& entry) override {
        Release(entry);
        _tokenSources.erase(&entry);
        _disposables.erase(&entry);
    }
    void OnDestruction() override { ReleaseAll(); }
    void OnDestroy() override {
        ReleaseAll();
        Base::OnDestroy();
    }

    Services::Cards::DisplayCardsService* _display = nullptr;
    NewCollectionCardsSelectionService* _selection = nullptr;
    std::unique_ptr<Platform::Subject<Platform::Unit>> _addSubject = std::make_unique<Platform::Subject<Platform::Unit>>();

private:
    void Release(const TEntry& entry) {
        if (auto found = _disposables.find(&entry); found != _disposables.end() && found->second) found->second->Dispose();
        if (auto found = _tokenSources.find(&entry); found != _tokenSources.end())
            Utils::Extensions::CancellationTokenSourceExtensions::CancelAndDispose(found->second);
    }
    void ReleaseAll() {
        _life.Dispose();
        for (auto& [entry, group] : _disposables)
            if (group) group->Dispose();
        _disposables.clear();
        for (auto& [entry, source] : _tokenSources) Utils::Extensions::CancellationTokenSourceExtensions::CancelAndDispose(source);
        _tokenSources.clear();
    }

    std::map<const TEntry*, std::unique_ptr<Platform::CancellationTokenSource>> _tokenSources;
    std::map<const TEntry*, std::unique_ptr<Platform::CompositeDisposable>> _disposables;
    Platform::CompositeDisposable _life;
    std::unique_ptr<Platform::Subject<CardPtr>> _clickSubject = std::make_unique<Platform::Subject<CardPtr>>();
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::CardsSelection::View
