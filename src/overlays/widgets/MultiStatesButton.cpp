/*
 * Steps an index through a list of displays, one step per click, and publishes the new index.
 * Start registers the click listener on the button from SetParts, so the parts must be set first;
 * Release removes that listener.
 */
#include "overlays/widgets/MultiStatesButton.h"

namespace VMR::Core::Scenes::Common::UI {

MultiStatesButton::~MultiStatesButton() { Release(); }

void MultiStatesButton::SetParts(Platform::Button* button, const std::vector<Platform::GameObject*>& statesDisplay,
                                 std::vector<std::string> audioEvents) {
    _button = button;
    _statesDisplay.assign(statesDisplay.begin(), statesDisplay.end());
    _audioEvents = std::move(audioEvents);
}

void MultiStatesButton::Start() {
    if (Platform::Button* button = _button.Get()) _listener = button->OnClick().AddListener([this] { OnPress(); });
}

void MultiStatesButton::Display(int index, bool shown) {
    if (index < 0 || index >= static_cast<int>(_statesDisplay.size())) return;
    if (Platform::GameObject* display = _statesDisplay[static_cast<size_t>(index)].Get()) display->SetActive(shown);
}

void MultiStatesButton::OnPress() {
    if (_statesDisplay.empty()) return;
    // A state without an entry in the sound list is left silently, and the press still advances.
    if (_audio && _currentIndex >= 0 && _currentIndex < static_cast<int>(_audioEvents.size()))
        _audio->PlaySound(_audioEvents[static_cast<size_t>(_currentIndex)], std::nullopt, 0.0f);
    Display(_currentIndex, false);
    // Wraps at the end: with three displays, index 2 gives (2 + 1) % 3 = 0. The empty check above
    // rules out a division by zero.
    _currentIndex = (_currentIndex + 1) % static_cast<int>(_statesDisplay.size());
    Display(_currentIndex, true);
    _currentStateIndex.OnNext(_currentIndex);
}

void MultiStatesButton::ApplyStateWithIndex(int index) {
    if (index < 0 || index >= static_cast<int>(_statesDisplay.size())) return;
    // Hides all displays, not just the current one, in case several were active.
    for (int i = 0; i < static_cast<int>(_statesDisplay.size()); ++i) Display(i, false);
    _currentIndex = index;
    Display(index, true);
}

void MultiStatesButton::Release() {
    // Zero means nothing is registered, so the destructor's call after OnDestroy does nothing.
    if (_listener == 0) return;
    if (Platform::Button* button = _button.Get()) button->OnClick().RemoveListener(_listener);
    _listener = 0;
}

void MultiStatesButton::OnDestroy() {
    Release();
    _currentStateIndex.OnCompleted();
}

}  // namespace VMR::Core::Scenes::Common::UI
