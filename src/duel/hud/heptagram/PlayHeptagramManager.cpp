/*
 * Runs the element wheel's state: whether it is open, which element is selected and how large it
 * is drawn. Visibility has a single source, the flag in the UI service: quit taps and the back
 * action only set that flag, and its subscription does the actual showing or hiding. Selection
 * taps come from the view and go back to it as arrows and tints for each element. The wheel is
 * filled once, after the card extras report ready.
 */
#include "duel/hud/heptagram/PlayHeptagramManager.h"

#include <algorithm>
#include <vector>

#include "assets/GlobalCardExtrasService.h"
#include "duel/hud/heptagram/PlayHeptagramController.h"
#include "duel/scene/ui/PlayUiService.h"
#include "duel/scene/utils/PlayElementsUtils.h"
#include "platform/task/Awaiters.h"
#include "platform/task/CancellationToken.h"
#include "shell/back/BackService.h"
#include "systems/device/PlatformSystem.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Main::Play::Branches::UI::Heptagram::Logic {

using Core::Utils::Extensions::CancellationTokenSourceExtensions;
using Elements = Play::Utils::PlayElementsUtils;

PlayHeptagramManager::PlayHeptagramManager(Root::UI::PlayUiService& ui, Core::Services::Addressables::GlobalCardExtrasService& extras,
                                           View::PlayHeptagramController& view, Core::Systems::Device::PlatformSystem& platform,
                                           Core::Services::Navigation::Back::BackService& back)
    : _ui(ui), _extras(extras), _view(&view), _platform(platform), _back(back) {}

PlayHeptagramManager::~PlayHeptagramManager() = default;

void PlayHeptagramManager::Initialize() {
    // Toggles may arrive before the wheel is filled; the view then skips the elements it has no
    // widget for.
    _disposables.Add(_ui.IsHeptagramVisible().Subscribe([this](const bool& isVisible) { OnHeptagramToggle(isVisible); }));
    if (auto* view = _view.Get()) {
        _disposables.Add(view->QuitEvent().Subscribe([this](const Platform::Unit&) { _ui.SetHeptagramVisible(false); }));
        _disposables.Add(view->SelectionEvent().Subscribe([this](const CardElement& element) { OnSelection(element); }));
    }
    _disposables.Add(_platform.ObservableResizeEvent().Subscribe([this](const Platform::Unit&) { OnResize(); }));
    _initToken = std::make_unique<Platform::CancellationTokenSource>();
    InitializeAsync(_initToken->Token()).Forget();
}

void PlayHeptagramManager::Dispose() {
    // Subscriptions go first, so no late toggle can renew a token that is cancelled below.
    _disposables.Dispose();
    _backDisposable.Dispose();
    CancellationTokenSourceExtensions::CancelAndDispose(_toggleToken);
    CancellationTokenSourceExtensions::CancelAndDispose(_initToken);
}

// Input outside 0 to 1 is clamped, so the scale runs from 1 to 1.3; 0.5 gives 1.15.
float PlayHeptagramManager::ScaleFor(float middleNormalized) { return 1.0f + 0.3f * std::clamp(middleNormalized, 0.0f, 1.0f); }

Platform::Task<> PlayHeptagramManager::InitializeAsync(Platform::CancellationToken token) {
    auto& extras = _extras;
    co_await Platform::WaitUntil([&extras] { return extras.IsReady(); }, token);
    // A cancelled wait must not go on to Create, which uses this object's members.
    if (token.IsCancellationRequested()) co_return;
    Create();
}

void PlayHeptagramManager::Create() {
    auto* view = _view.Get();
    // Without a view the flag stays unset, so a later call can still build. Once built, further
    // calls do nothing, which keeps Fill from adding a second set of widgets.
    if (!view || _isCreated) return;
    _isCreated = true;
    std::vector<View::PlayHeptagramController::Entry> entries;
    for (const CardElement element : Elements::Elements()) entries.emplace_back(element, _extras.GetElementIconSprite(element));
    view->Fill(entries);
    // Sets the first scale without waiting for a resize event.
    OnResize();
}

void PlayHeptagramManager::OnResize() {
    if (auto* view = _view.Get()) view->SetScale(ScaleFor(_platform.MiddleNormalized()));
}

void PlayHeptagramManager::OnHeptagramToggle(bool isVisible) {
    if (isVisible) {
        Clear();
        // The old back subscription is dropped before the new one is made, so being told to open
        // twice does not leave two handlers.
        _backDisposable.Dispose();
        _backDisposable = _back.Subscribe([this] { _ui.SetHeptagramVisible(false); });
    } else {
        _backDisposable.Dispose();
    }
    _toggleToken = CancellationTokenSourceExtensions::Renew(_toggleToken);
    if (auto* view = _view.Get()) view->SetVisibleAsync(isVisible, _toggleToken->Token()).Forget();
}

void PlayHeptagramManager::OnSelection(CardElement selected) {
    auto* view = _view.Get();
    if (!view) return;
    // A tap on the element already selected takes the selection away.
    if (_selection == selected) {
        Clear();
        return;
    }
    _selection = selected;
    view->SetSelected(selected);
    const CardElement beatenBy = Elements::Disadvantages().at(selected);
    // The partner is the second item of the affinity entry, so both tables need an entry for every
    // element and this one at least two items.
    const CardElement partner = Elements::Affinities().at(selected)[1];
    // Every element is written, the unrelated ones with empty values, so marks of the previous
    // selection vanish without a call to Clear. The branches exclude each other: the selected
    // element gets the advantage arrow and its tint, beatenBy only the disadvantage arrow, partner
    // only the tint.
    for (const CardElement element : Elements::Elements()) {
        std::optional<bool> advantage;
        std::optional<CardElement> affinity;
        if (element == selected) {
            advantage = true;
            affinity = selected;
        } else if (element == beatenBy) {
            advantage = false;
        } else if (element == partner) {
            affinity = selected;
        }
        view->SetAdvantage(element, advantage);
        view->SetAffinity(element, affinity);
    }
}

void PlayHeptagramManager::Clear() {
    // Reset before the view is checked, so the selection is forgotten even when there is no view.
    _selection.reset();
    auto* view = _view.Get();
    if (!view) return;
    view->SetSelected(std::nullopt);
    for (const CardElement element : Elements::Elements()) {
        view->SetAdvantage(element, std::nullopt);
        view->SetAffinity(element, std::nullopt);
    }
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI::Heptagram::Logic
