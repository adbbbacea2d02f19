/*
 * Runs a paged popup from three buttons: one shows it, one steps forward and closes it after the
 * last page, one steps back. The page index is the shared state: the paging methods change it and
 * Refresh redraws from it, while Show and Hide only switch the container. Start subscribes to the
 * buttons and keeps the listener ids so that RemoveListeners can undo this later.
 */
#include "profile/leaderboard/ui/LeaderboardNoticePopupController.h"

#include "platform/engine/GameObject.h"

namespace VMR::Core::Scenes::Main::Leaderboard::UI {

// The button callbacks capture this, so they have to be gone before the object is. After OnDestroy
// the list is already empty and nothing happens here.
LeaderboardNoticePopupController::~LeaderboardNoticePopupController() { RemoveListeners(); }

void LeaderboardNoticePopupController::RemapReferences(const Platform::ReferenceMap& map) {
    map.RemapAll(_parts.ShowButton, _parts.NextButton, _parts.BackButton, _parts.Container, _parts.NextButtonText);
    for (auto& page : _parts.Pages) map.RemapAll(page);
}

void LeaderboardNoticePopupController::Start() {
    auto listen = [this](const Platform::Handle<Platform::Button>& handle, auto action) {
        // The handle is kept with the id, not the raw button, so removal looks the button up again
        // and skips it when there is none.
        if (auto* button = handle.Get()) _listeners.emplace_back(handle, button->OnClick().AddListener(action));
    };
    listen(_parts.ShowButton, [this] { Show(); });
    listen(_parts.NextButton, [this] { DisplayNext(); });
    listen(_parts.BackButton, [this] {
        if (_currentPageIndex <= 0) return;
        --_currentPageIndex;
        Refresh();
    });
    _currentPageIndex = 0;
    Refresh();
}

void LeaderboardNoticePopupController::OnDestroy() { RemoveListeners(); }

void LeaderboardNoticePopupController::RemoveListeners() {
    for (auto& [handle, id] : _listeners)
        if (auto* button = handle.Get()) button->OnClick().RemoveListener(id);
    _listeners.clear();
}

void LeaderboardNoticePopupController::Refresh() {
    // With three pages, index 2 gets the confirm text. With no pages the last index is -1, so
    // index 0 also confirms.
    if (auto* text = _parts.NextButtonText.Get()) text->SetKey(_currentPageIndex >= PageCount() - 1 ? CONFIRM_KEY : CONTINUE_KEY);
    if (auto* back = _parts.BackButton.Get()) back->GetGameObject().SetActive(_currentPageIndex > 0);
    for (int i = 0; i < PageCount(); ++i)
        if (auto* page = _parts.Pages[static_cast<size_t>(i)].Get()) page->SetActive(i == _currentPageIndex);
}

void LeaderboardNoticePopupController::DisplayNext() {
    // With three pages, index 2 becomes 3 and the popup hides without a Refresh, so the last page
    // stays the active one. Another call leaves the index at 3.
    if (_currentPageIndex < PageCount()) ++_currentPageIndex;
    // Past the last page: the popup closes and the index stays there.
    if (_currentPageIndex == PageCount())
        Hide();
    else
        Refresh();
}

void LeaderboardNoticePopupController::DisplayPrevious() {
    if (_currentPageIndex > 0) --_currentPageIndex;
    Refresh();
}

void LeaderboardNoticePopupController::ResetPopup() {
    _currentPageIndex = 0;
    Refresh();
}

void LeaderboardNoticePopupController::Show() {
    if (auto* container = _parts.Container.Get()) container->SetActive(true);
}

void LeaderboardNoticePopupController::Hide() {
    if (auto* container = _parts.Container.Get()) container->SetActive(false);
}

}  // namespace VMR::Core::Scenes::Main::Leaderboard::UI
