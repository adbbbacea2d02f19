/*
 * Runs the match history panel by linking the history service, the panel and the back key.
 * Initialize subscribes first, then fills the dropdown and requests the first fetch. A dropdown
 * choice leads to a new request, and the rows come back through MatchesRx into OnMatchesUpdate.
 * Opening and closing the panel switches the footer and the back key subscription.
 */
#include "profile/logic/MatchHistoryManager.h"

#include <optional>

#include "overlays/layout/LayoutService.h"
#include "profile/NewProfileService.h"
#include "profile/ui/MatchHistoryUIController.h"
#include "profile/ui/MatchPoolContainer.h"
#include "shell/back/BackService.h"
#include "shell/localization/LocalizationService.h"
#include "ui/widgets/LobbyDropdown.h"
#include "utils/json/EnumTable.h"

namespace VMR::Core::Scenes::Transition::Profile::Logic {

using namespace Platform;
using DTO::TcgCommon::DuelType;

namespace MatchHistoryFilter {
constexpr const char* TYPE_KEY = "profile/match-history/type/";
}

// Both the dropdown's labels and the lookup in OnSelectDropdown are built from this list, so its
// order must be the same on every call.
std::vector<DuelType> MatchHistoryManager::FilterTypes() {
    std::vector<DuelType> types;
    for (const auto& entry : Utils::Json::Detail::EnumTableOf<DuelType>.Names)
        if (entry.Value != DuelType::PVE) types.push_back(entry.Value);
    return types;
}

void MatchHistoryManager::Initialize() {
    _lifeDisposables = std::make_unique<CompositeDisposable>();
    _lifeDisposables->Add(_match.MatchesRx().Subscribe([this](const Service::MatchHistoryService::MatchesPtr& rows) { OnMatchesUpdate(rows); }));
    // The panel may have no dropdown; the history then still loads, without a filter.
    auto* dropdown = _ui.Dropdown();
    if (dropdown) _lifeDisposables->Add(dropdown->SelectOptionEvent().Subscribe([this](const int& index) { OnSelectDropdown(index); }));
    _lifeDisposables->Add(_ui.MatchHistoryStateChanged().Subscribe([this](const bool& open) { OnOpenMatchHistoryStateChanged(open); }));
    // The "all" entry takes position 0, which moves each duel type one place down from its index
    // in FilterTypes.
    std::vector<std::string> options{_localization.Get(std::string(MatchHistoryFilter::TYPE_KEY) + "all")};
    for (DuelType type : FilterTypes())
        options.push_back(_localization.Get(MatchHistoryFilter::TYPE_KEY + UI::MatchPoolContainer::KeyName(Utils::Json::EnumToName(type))));
    if (dropdown) {
        dropdown->SetOptions(std::move(options));
        // The caption names the filter of the first fetch.
        dropdown->SetValue(0);
    }
    // The history names no player: the server answers with the signed-in player's duels.
    if (_profile.IsOwnProfile) _match.RefreshMatch(std::nullopt);
}

void MatchHistoryManager::Dispose() {
    // Null until Initialize has run, so Dispose may be called without it.
    if (_lifeDisposables) _lifeDisposables->Dispose();
    _sceneBackDisposable.Dispose();
}

void MatchHistoryManager::OnSelectDropdown(int index) {
    if (auto* dropdown = _ui.Dropdown()) dropdown->SetValue(index);
    const auto types = FilterTypes();
    // Position 0 is "all"; a position outside the list is treated the same way and asks for every
    // type.
    if (index <= 0 || static_cast<size_t>(index) > types.size()) {
        _match.RefreshMatch(std::nullopt);
        return;
    }
    // Undoes the shift made by the "all" entry: position 2 reads types[1].
    _match.RefreshMatch(types[static_cast<size_t>(index) - 1]);
}

void MatchHistoryManager::OnOpenMatchHistoryStateChanged(bool open) {
    if (open) {
        // Drops the earlier subscription first, so opening twice in a row leaves a single back
        // handler.
        _sceneBackDisposable.Dispose();
        // The back key closes the panel as its close button does, footer included.
        _sceneBackDisposable = _backService.Subscribe([this] { OnOpenMatchHistoryStateChanged(false); });
        _layout.ShowFooter(nullptr);
        return;
    }
    // The back key reaches this point without the panel's own close button, so the panel has to be
    // hidden here.
    _ui.EnableMatchHistory(false);
    _sceneBackDisposable.Dispose();
    _sceneBackDisposable = Disposable();
    _layout.ShowFooter(std::make_shared<Services::Layout::LayoutFooterModel>(std::nullopt));
}

void MatchHistoryManager::OnMatchesUpdate(const Service::MatchHistoryService::MatchesPtr& rows) {
    // Null rows mean the list is not there yet: the loader shows and the pool keeps its rows. An
    // empty list is a finished answer, which hides the loader and shows the notice for no games.
    if (!rows) {
        _ui.EnableLoader(true);
        _ui.EnableNoGame(false);
        return;
    }
    _ui.EnableLoader(false);
    _ui.EnableNoGame(rows->empty());
    if (auto* pool = _ui.Pooler()) pool->Fill(*rows);
}

}  // namespace VMR::Core::Scenes::Transition::Profile::Logic
