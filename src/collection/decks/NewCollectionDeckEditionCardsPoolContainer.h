#pragma once

#include <map>
#include <memory>
#include <string_view>

#include "collection/operations/NewCollectionSquarePoolEntry.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"
#include "platform/task/CancellationToken.h"
#include "ui/pooling/GridPoolContainer.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Services::Cards {
class DisplayCardsService;
}
namespace VMR::Core::Scenes::Main::NewCollection {
class NewCollectionDeckEditionService;
}

namespace VMR::Core::Scenes::Main::NewCollection::Branches::DeckEdition {

// The editor's pool of owned cards. Each entry marks its card as in the deck, or with the swap mark when
// choosing it would replace the deck's card of the same root design; a re-bound entry cancels the painting
// and the marks of the card it no longer shows.
class NewCollectionDeckEditionCardsPoolContainer
    : public Core::UI::GridPoolContainer<CardsSelection::View::NewCollectionSquarePoolEntry, std::shared_ptr<Services::Cards::CardModel>> {
public:
    static constexpr std::string_view LOG = "NewCollectionDeckEditionCardsPoolContainer";

    using Entry = CardsSelection::View::NewCollectionSquarePoolEntry;
    using CardPtr = std::shared_ptr<Services::Cards::CardModel>;
    using Base = Core::UI::GridPoolContainer<Entry, CardPtr>;

    NewCollectionDeckEditionCardsPoolContainer() = default;
    NewCollectionDeckEditionCardsPoolContainer(const NewCollectionDeckEditionCardsPoolContainer& other)
        : Base(other), _service(other._service), _display(other._display) {}
    ~NewCollectionDeckEditionCardsPoolContainer() override;

    using InjectMethod = Platform::Deps<Platform::DiContainer>;
    void Construct(Platform::DiContainer& container);

    Platform::Observable<CardPtr> ClickEvent() const { return _clickSubject->AsObservable(); }

protected:
    void ApplyModel(Entry& entry, const CardPtr& previousModel, const CardPtr& model) override;
    void CreateEntry(Entry& entry) override;
    void DestroyEntry(Entry& entry) override;
    void OnDestruction() override;
    void OnDestroy() override;

private:
    NewCollectionDeckEditionService* _service = nullptr;
    Services::Cards::DisplayCardsService* _display = nullptr;
    Utils::Logging::Log _log{LOG};
    std::map<const Entry*, std::unique_ptr<Platform::CancellationTokenSource>> _tokenSources;
    std::map<const Entry*, std::unique_ptr<Platform::CompositeDisposable>> _disposables;
    std::map<const Entry*, Platform::Disposable> _clicks;
    std::unique_ptr<Platform::Subject<CardPtr>> _clickSubject = std::make_unique<Platform::Subject<CardPtr>>();
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::DeckEdition
