#include "collection/shell/NewCollectionNavigationService.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <optional>

#include "collection/shell/NewCollectionConsts.h"
#include "collection/shell/NewCollectionDeckBundleService.h"
#include "overlays/layout/LayoutService.h"
#include "overlays/popup/PopupService.h"
#include "platform/task/Lifetime.h"
#include "shell/navigation/NavigationService.h"
#include "systems/env/EnvVariables.h"


namespace VMR::Core::Scenes::Main::NewCollection {

using Services::Layout::LayoutHeaderCurrency;
using Services::Layout::LayoutHeaderModel;
using C = NewCollectionConsts;

namespace CollectionNavigationDetail {

bool IsBlank(std::string_view name) {
    return std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace CollectionNavigationDetail

using CollectionNavigationDetail::IsBlank;

NewCollectionNavigationService::NewCollectionNavigationService(Services::Layout::LayoutService& layout,
                                                               Services::Navigation::NavigationService& navigation,
                                                               Systems::Env::EnvVariables& env, Context::Popup::PopupService& popup,
                                                               NewCollectionDeckBundleService& deckBundle)
    : _layout(layout), _navigation(navigation), _env(env), _popup(popup), _deckBundle(deckBundle) {}

const std::vector<std::string>& NewCollectionNavigationService::ExternalScenesLocked() {
    static const std::vector<std::string> locked = {std::string(C::NEW_COLLECTION_MERGE_SCENE),
                                                    std::string(C::NEW_COLLECTION_ITEM_DETAILS_SCENE),
                                                    std::string(C::NEW_COLLECTION_SHRED_SCENE)};
    return locked;
}

void NewCollectionNavigationService::Initialize() {
    for (std::string_view name : C::NEW_COLLECTION_LIFETIME_TRANSISITION_SCENES)
        _navigation.AddTransitionSceneAsync(std::string(name)).Forget();
    // A named deck to edit opens from the deck list too, which hands it to that deck's page.
    const bool toDecks = _deckBundle.CollectionAsksForNewDeck() || _deckBundle.EditDeck;
    ReplaceAsync(std::string(toDecks ? C::NEW_COLLECTION_DECK_SELECTION_SCENE : C::NEW_COLLECTION_SETS_SCENE)).Forget();
    // The list is registered now (nothing was shown before it): the new-deck choice goes with it.
    if (toDecks) _deckBundle.HandOverCreateDeck();
}

void NewCollectionNavigationService::Dispose() {
    Leave();
}

bool NewCollectionNavigationService::IsRefused(std::string_view sceneName) const {
    if (!_env.ParseBool(Systems::Env::EnvVariables::KEY_IS_EXTERNAL_TEST)) return false;
    const auto& locked = ExternalScenesLocked();
    if (std::find(locked.begin(), locked.end(), sceneName) == locked.end()) return false;
    _popup.DisplayQuitable(std::string(LOCKED_MESSAGE), std::string(LOCKED_TITLE), nullptr, {});
    return true;
}

void NewCollectionNavigationService::ApplyHeader(std::string_view sceneName) {
    std::optional<LayoutHeaderModel::Currencies> currencies;
    using enum LayoutHeaderCurrency;
    if (sceneName == C::NEW_COLLECTION_SETS_SCENE) {
        currencies = LayoutHeaderModel::Currencies{Rir, StaticStones, EternalStones, Vudoru};
    } else if (sceneName == C::NEW_COLLECTION_DECK_CONTENT_SCENE) {
        currencies = LayoutHeaderModel::Currencies{EternalStones, Rir, StaticStones, Vudoru};
    } else if (sceneName == C::NEW_COLLECTION_ITEM_DETAILS_SCENE) {
        currencies = LayoutHeaderModel::Currencies{VmrToken, FreeMint};
    } else if (sceneName == C::NEW_COLLECTION_AUTO_DECK_SCENE) {
        _layout.ShowHeader(nullptr);
        return;
    } else {
        return;
    }
    _layout.ShowHeader(std::make_shared<const LayoutHeaderModel>(std::string(), currencies));
}

bool NewCollectionNavigationService::IsRootLeft() const {
    // The application navigation names the next main scene before it unloads this one.
    return _navigation.CurrentSceneName() != C::NEW_COLLECTION_ROOT_SCENE;
}

bool NewCollectionNavigationService::IsEntering(std::string_view sceneName) const {
    return std::find(_entering.begin(), _entering.end(), sceneName) != _entering.end();
}

void NewCollectionNavigationService::Entered(std::string_view sceneName) {
    const auto found = std::find(_entering.begin(), _entering.end(), sceneName);
    if (found != _entering.end()) _entering.erase(found);
}

Platform::Task<> NewCollectionNavigationService::LoadSceneAsync(std::string sceneName) {
    // A branch asked for while the root is being left would be built after it, with nothing to resolve from.
    if (IsRootLeft()) co_return;
    // A scene the application navigation refuses still counts as entered: the header follows the request.
    co_await _navigation.AddTransitionSceneAsync(sceneName);
    ApplyHeader(sceneName);
}

Platform::Task<> NewCollectionNavigationService::EnterAsync(std::string sceneName, bool replace) {
    // A second tap on what opens a branch asks for it again while it is on its way: one entry, not two, or
    // the back over the copy would ask for the scene still loaded and leave no branch on screen.
    if (IsEntering(sceneName)) co_return;
    _entering.push_back(sceneName);
    try {
        if (!_mainScenes.empty()) {
            co_await UnloadSceneAsync(_mainScenes.back());
            if (replace && !_mainScenes.empty()) _mainScenes.pop_back();
        }
        co_await LoadSceneAsync(sceneName);
    } catch (const Platform::OwnerGoneException&) {
        throw;
    } catch (...) {
        Entered(sceneName);
        throw;
    }
    Entered(sceneName);
    if (replace) {
        // A branch already in the history is returned to: what lies above it was left, and a second entry
        // would pile up with every round trip (the deck list pushed over a page the list then replaces).
        const auto stacked = std::find(_mainScenes.begin(), _mainScenes.end(), sceneName);
        if (stacked != _mainScenes.end()) {
            _mainScenes.erase(std::next(stacked), _mainScenes.end());
            co_return;
        }
    }
    _mainScenes.push_back(std::move(sceneName));
}

Platform::Task<> NewCollectionNavigationService::UnloadSceneAsync(std::string sceneName) {
    co_await _navigation.RemoveTransitionSceneAsync(std::move(sceneName));
}

Platform::Task<> NewCollectionNavigationService::PushAsync(std::string sceneName) {
    if (IsRefused(sceneName)) co_return;
    if (IsBlank(sceneName)) {
        _log.Error(BLANK_NAME);
        co_return;
    }
    co_await EnterAsync(std::move(sceneName), false);
}

Platform::Task<> NewCollectionNavigationService::ReplaceAsync(std::string sceneName) {
    if (IsRefused(sceneName)) co_return;
    if (IsBlank(sceneName)) {
        _log.Error(BLANK_NAME_REPLACE);
        co_return;
    }
    co_await EnterAsync(std::move(sceneName), true);
}

Platform::Task<> NewCollectionNavigationService::AddAsync(std::string sceneName) {
    if (IsRefused(sceneName)) co_return;
    if (IsBlank(sceneName)) {
        _log.Error(BLANK_NAME);
        co_return;
    }
    if (IsRootLeft()) co_return;
    co_await _navigation.AddTransitionSceneAsync(sceneName);
    _transitionScenes.insert(sceneName);
    _addEvent.OnNext(sceneName);
    ApplyHeader(sceneName);
}

Platform::Task<> NewCollectionNavigationService::RemoveAsync(std::string sceneName) {
    if (IsBlank(sceneName)) {
        _log.Error(BLANK_NAME);
        co_return;
    }
    co_await _navigation.RemoveTransitionSceneAsync(sceneName);
    _transitionScenes.erase(sceneName);
    _removeEvent.OnNext(sceneName);
}

void NewCollectionNavigationService::Back() {
    if (_mainScenes.size() < 2) {
        _log.Error(NO_PREVIOUS);
        return;
    }
    std::string top = std::move(_mainScenes.back());
    _mainScenes.pop_back();
    UnloadSceneAsync(std::move(top)).Forget();
    LoadSceneAsync(_mainScenes.back()).Forget();
    // The filter panel hears it while both scene changes still run.
    _backEvent.OnNext(Platform::Unit{});
}

void NewCollectionNavigationService::ForceBack(const std::string& sceneName) {
    if (_mainScenes.empty()) {
        _log.Error(NO_PREVIOUS);
        return;
    }
    const std::vector<std::string> bottomUp = _mainScenes;
    const std::string top = bottomUp.back();
    // Everything above the deepest entry of that name, up to but not including the top, is dropped.
    bool passed = false;
    for (size_t i = 0; i + 1 < bottomUp.size(); ++i) {
        if (passed) _mainScenes.pop_back();
        if (bottomUp[i] == sceneName) passed = true;
    }
    _mainScenes.pop_back();
    _mainScenes.push_back(top);
    Back();
}

void NewCollectionNavigationService::Leave() {
    const std::string top = _mainScenes.empty() ? std::string() : _mainScenes.back();
    for (const std::string& name : _transitionScenes) _navigation.RemoveTransitionSceneAsync(name).Forget();
    for (std::string_view name : C::NEW_COLLECTION_LIFETIME_TRANSISITION_SCENES)
        _navigation.RemoveTransitionSceneAsync(std::string(name)).Forget();
    if (!IsBlank(top)) _navigation.RemoveTransitionSceneAsync(top).Forget();
    // Ignored while the application navigation itself changes the main scene, as when the root unloads.
    _navigation.Pop();
}

std::vector<std::string> NewCollectionNavigationService::MainScenes() const {
    return std::vector<std::string>(_mainScenes.rbegin(), _mainScenes.rend());
}

}  // namespace VMR::Core::Scenes::Main::NewCollection
