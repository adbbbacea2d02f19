#pragma once

#include <memory>

#include "cards/models/CardBackModel.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Unit.h"

namespace VMR::Core::Scenes::Main::NewCollection {

// The deck page's channel into the card-back panel: the page reports the card back of the deck it shows
// and clears it before showing another.
class NewCollectionCardBackService {
public:
    void OnDeckUpdate(std::shared_ptr<CardBackModel> model) {
        CurrentCardBack = model;
        _deckUpdate.OnNext(std::move(model));
    }
    void Clear() { _clear.OnNext(Platform::Unit{}); }
    void ConfirmCardBackSelection(std::shared_ptr<CardBackModel> model) {
        CurrentCardBack = model;
        _confirm.OnNext(std::move(model));
    }

    Platform::Observable<std::shared_ptr<CardBackModel>> OnDeckUpdateEvent() const { return _deckUpdate.AsObservable(); }
    Platform::Observable<Platform::Unit> ClearEvent() const { return _clear.AsObservable(); }
    Platform::Observable<std::shared_ptr<CardBackModel>> OnConfirmCardBackSelectionEvent() const { return _confirm.AsObservable(); }

    std::shared_ptr<CardBackModel> CurrentCardBack;

private:
    Platform::Subject<std::shared_ptr<CardBackModel>> _deckUpdate;
    Platform::Subject<Platform::Unit> _clear;
    Platform::Subject<std::shared_ptr<CardBackModel>> _confirm;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection
