/*
 * Runs the card-back panel by joining the view's clicks, the deck page's reports and the server's
 * list. A reported deck updates the display at once, then the tiles are rebuilt, and only then is
 * the deck's own card back looked up among them. A click changes just the local selection and
 * preview; ConfirmAsync is the step that saves. Coroutines take the lifetime token by value and
 * test it after each wait before touching the manager, because Dispose cancels it.
 */
#include "collection/decks/NewCollectionCardBackManager.h"

#include <optional>

#include "cards/DeckNetService.h"
#include "collection/decks/CardBackWidget.h"
#include "collection/decks/NewCollectionCardBackController.h"
#include "collection/decks/NewCollectionCardBackService.h"
#include "collection/decks/NewCollectionDeckBuilderService.h"
#include "collection/decks/NewCollectionDeckContentService.h"
#include "overlays/layout/LayoutFooterModel.h"
#include "overlays/layout/LayoutService.h"
#include "overlays/loading/BlockingCover.h"
#include "overlays/loading/LoadingService.h"
#include "platform/engine/GameObject.h"
#include "shell/back/BackService.h"
#include "platform/di/InstantiationService.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Main::NewCollection {

using namespace Platform;

NewCollectionCardBackManager::NewCollectionCardBackManager(NewCollectionCardBackController& ui, NewCollectionCardBackService& service,
                                                           NewCollectionDeckContentService& content, NewCollectionDeckBuilderService& builder,
                                                           Transition::Loading::LoadingService& loading, Services::Layout::LayoutService& layout,
                                                           Services::Navigation::Back::BackService& back, Services::Cards::DeckNetService& net,
                                                           Services::Instantiation::InstantiationService& instantiation)
    : _ui(ui),
      _service(service),
      _content(content),
      _builder(builder),
      _loading(loading),
      _layout(layout),
      _back(back),
      _net(net),
      _instantiation(instantiation) {}

// Dispose may already have run by now; its flag makes this second call do nothing.
NewCollectionCardBackManager::~NewCollectionCardBackManager() { Dispose(); }

// The token source has to exist before the subscriptions, whose handlers read it, and the view
// needs its instantiation service before the refresh builds tiles.
void NewCollectionCardBackManager::Initialize() {
    _tokenLife = std::make_unique<CancellationTokenSource>();
    _ui.SetInstantiation(&_instantiation);
    _disposables.Add(_ui.ShowCardBackPanelEvent().Subscribe([this](const Unit&) { OpenPanel(); }));
    _disposables.Add(_ui.SelectCardBackEvent().Subscribe([this](const std::shared_ptr<CardBackModel>& model) { SelectCardBack(model); }));
    _disposables.Add(_ui.ConfirmCardBackEvent().Subscribe([this](const Unit&) { ConfirmAsync(_tokenLife->Token()).Forget(); }));
    _disposables.Add(_service.OnDeckUpdateEvent().Subscribe(
        [this](const std::shared_ptr<CardBackModel>& model) { ShowDeckCardBackAsync(model, _tokenLife->Token()).Forget(); }));
    _disposables.Add(_service.ClearEvent().Subscribe([this](const Unit&) { _ui.Clear(); }));
    RefreshCardBackAsync(_tokenLife->Token()).Forget();
}

void NewCollectionCardBackManager::Dispose() {
    if (std::exchange(_disposed, true)) return;
    // Cancelled first, so a coroutine that resumes later sees the cancelled token and leaves
    // without using members.
    Utils::Extensions::CancellationTokenSourceExtensions::CancelAndDispose(_tokenLife);
    _disposables.Dispose();
    _backDisposable.Dispose();
}

// Fetches the card backs and replaces the tiles. On a failed reply the tiles already shown are
// left in place.
Task<> NewCollectionCardBackManager::RefreshCardBackAsync(CancellationToken token) {
    // The manager may be gone when the reply comes: only the token is read before the check.
    auto response = co_await _net.GetCardBackManyAsync(token);
    if (token.IsCancellationRequested()) co_return;
    if (!response.IsSuccess()) {
        _log.Error("Error when trying to feck user cardbacks");
        co_return;
    }
    std::vector<Task<std::shared_ptr<CardBackModel>>> builds;
    for (const auto& record : *response.Data()) builds.push_back(_builder.GetCardBackModelAsync(record, token));
    auto all = WhenAll(std::move(builds));
    auto models = co_await all;
    if (token.IsCancellationRequested()) co_return;
    // CreateCardBacks appends, so the old tiles go first. No wait lies between the two calls: when
    // two refreshes overlap, the later one replaces the earlier one's tiles instead of doubling
    // them.
    _ui.Clear();
    _ui.CreateCardBacks(models);
    // New tiles start unmarked; the mark is restored from the selection, which survived the
    // rebuild.
    MarkSelected();
}

// Art and texts are shown before the wait so the page needn't wait for the list. The selection has
// to follow the refresh, as it searches the new tiles.
Task<> NewCollectionCardBackManager::ShowDeckCardBackAsync(std::shared_ptr<CardBackModel> model, CancellationToken token) {
    _ui.SetDeckCardBack(model ? model->CardBackSprite : nullptr);
    if (model) _ui.SetData(model->CardBackSprite, model->Name, model->Description);
    else _ui.SetData(nullptr, "", "");
    co_await RefreshCardBackAsync(token);
    if (token.IsCancellationRequested()) co_return;
    SelectCurrentCardBack();
}

// Null when the deck has no card back of its own and the default hasn't loaded yet, so callers
// test the result.
std::shared_ptr<CardBackModel> NewCollectionCardBackManager::DeckCardBack() const {
    // A deck read without a card back carries one with no id: it is shown with the default.
    const auto& current = _service.CurrentCardBack;
    return current && !current->Id.empty() ? current : _builder.CardBackMain;
}

// Resets the selection to the deck's card back, taking the model from the matching tile. If no
// tile matches, the selection ends up null and no tile is marked.
void NewCollectionCardBackManager::SelectCurrentCardBack() {
    auto model = DeckCardBack();
    if (!model) {
        _log.Error("Default Card Back null!");
        return;
    }
    _selected = nullptr;
    for (const auto& tile : _ui.Tiles())
        if (auto* widget = tile.Get(); widget && widget->Model && widget->Model->Id == model->Id) {
            _selected = widget->Model;
            break;
        }
    if (!_selected) _log.Error("Card Back not find in Widget list!");
    MarkSelected();
}

// Compares ids, not pointers, because each refresh builds new model objects for the same card
// backs. With a null selection it unmarks the tiles.
void NewCollectionCardBackManager::MarkSelected() {
    for (const auto& tile : _ui.Tiles())
        if (auto* widget = tile.Get()) widget->EnableSelected(_selected && widget->Model && widget->Model->Id == _selected->Id);
}

// Changes only what is marked and previewed; the deck keeps its card back until the choice is
// confirmed.
void NewCollectionCardBackManager::SelectCardBack(const std::shared_ptr<CardBackModel>& model) {
    if (!model) return;
    _selected = model;
    MarkSelected();
    _ui.SetData(model->CardBackSprite, model->Name, model->Description);
}

void NewCollectionCardBackManager::OpenPanel() {
    _ui.ShowPanelCardBack(true);
    // Drops the handler of an earlier opening, so opening twice leaves one back handler, not two.
    _backDisposable.Dispose();
    _backDisposable = _back.Subscribe([this] { ClosePanel(); });
    _layout.ShowFooter(nullptr);
}

void NewCollectionCardBackManager::ClosePanel() {
    _ui.ShowPanelCardBack(false);
    _backDisposable.Dispose();
    _layout.ShowFooter(std::make_shared<Services::Layout::LayoutFooterModel>(std::nullopt));
}

// Saves only a real change, then closes the panel. If a deck without its own card back shows the
// default and the default is picked, the ids match and no request is sent.
Task<> NewCollectionCardBackManager::ConfirmAsync(CancellationToken token) {
    // Nothing picked (the deck's back was not offered) or the deck's own back: nothing to save.
    auto selected = _selected;
    const auto current = DeckCardBack();
    if (selected && !(current && current->Id == selected->Id)) {
        Transition::Loading::BlockingCover cover(_loading);
        co_await _content.SaveCardBackAsync(selected, token);
        // Closed before the token test, so the cover is lifted on the cancelled path as well.
        cover.Close();
        if (token.IsCancellationRequested()) co_return;
    }
    ClosePanel();
}

}  // namespace VMR::Core::Scenes::Main::NewCollection
