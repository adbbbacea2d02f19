/*
 * Connects the shortcut buttons to one click event and redraws the row when the selection changes.
 * Start adds a listener to each button found; a click first marks the shortcut and then publishes
 * its rating. Selecting from code goes through the same marking but publishes nothing.
 */
#include "profile/leaderboard/ui/RankShortcutController.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace VMR::Core::Scenes::Main::Leaderboard::UI {

RankShortcutController::~RankShortcutController() { RemoveListeners(); }

void RankShortcutController::Start() {
    for (size_t i = 0; i < _parts.Shortcuts.size(); ++i) {
        auto* button = _parts.Shortcuts[i].Button.Get();
        if (!button) continue;
        const int index = static_cast<int>(i);
        const DTO::TcgCommon::ERating rating = _parts.Shortcuts[i].ERating;
        // The listener captures this, so it must be removed before the controller goes away;
        // OnDestroy and the destructor both see to that.
        _listeners.push_back(button->OnClick().AddListener([this, index, rating] {
            SetSelectedShortcut(index);
            _leaderBoardPositionClickEvent->OnNext({rating, DTO::TcgApi::LeaderboardPosition::TOP});
        }));
        _shortcutButtons.emplace_back(button);
    }
}

void RankShortcutController::OnDestroy() { RemoveListeners(); }

void RankShortcutController::RemoveListeners() {
    // Start adds to both lists in pairs, so the same position holds a listener's id and its
    // button. Clearing the ids afterwards makes a second call do nothing.
    for (size_t i = 0; i < _listeners.size() && i < _shortcutButtons.size(); ++i)
        if (auto* button = _shortcutButtons[i].Get()) button->OnClick().RemoveListener(_listeners[i]);
    _listeners.clear();
}

void RankShortcutController::SetSelectedShortcut(int index) {
    for (size_t i = 0; i < _shortcutButtons.size(); ++i)
        if (auto* button = _shortcutButtons[i].Get()) Mark(*button, static_cast<int>(i) == index);
}

void RankShortcutController::SetSelectedShortcut(DTO::TcgCommon::ERating rating) {
    for (size_t i = 0; i < _parts.Shortcuts.size(); ++i)
        if (_parts.Shortcuts[i].ERating == rating) {
            SetSelectedShortcut(static_cast<int>(i));
            return;
        }
    // No shortcut has this rating: -1 equals no position, so every button is unmarked.
    SetSelectedShortcut(-1);
}

void RankShortcutController::Mark(Platform::Button& button, bool selected) const {
    Platform::GameObject& object = button.GetGameObject();
    if (auto* image = object.GetComponent<Platform::Image>()) image->SetSprite(selected ? _parts.SelectedSprite : _parts.NormalSprite);
    for (Platform::Image* picture : object.GetComponentsInChildren<Platform::Image>(true)) {
        // The search also yields the button's own image, which must stay in place while the
        // pictures inside it move.
        if (&picture->GetGameObject() == &object) continue;
        if (auto* rect = Platform::RectTransform::Of(&picture->GetTransform())) {
            const Platform::Vector2 at = rect->AnchoredPosition();
            // Sets an absolute height instead of adding to the old one, so marking a button twice
            // does not raise its pictures twice; unmarking returns them to 0.
            rect->SetAnchoredPosition({at.x, selected ? _parts.SelectedShiftY : 0.0f});
        }
    }
    const auto texts = object.GetComponentsInChildren<Platform::Text>(true);
    if (!texts.empty()) texts.front()->GetGameObject().SetActive(selected);
}

}  // namespace VMR::Core::Scenes::Main::Leaderboard::UI
