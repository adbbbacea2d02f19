/*
 * Runs the element wheel: it fills the view with icons, scales it to the screen and turns a pick
 * into marks on the wheel. Initialize subscribes to the view and the platform, then starts a build
 * that waits until the icons are ready. A pick arrives in OnSelection, which remembers it and
 * writes the marks back to the view; picking the same element again clears them. Dispose ends the
 * subscriptions and cancels the build.
 */
#include "collection/shell/NewCollectionHeptagramManager.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "assets/GlobalCardExtrasService.h"
#include "collection/shell/NewCollectionConsts.h"
#include "collection/shell/NewCollectionHeptagramService.h"
#include "collection/shell/NewCollectionNavigationService.h"
#include "duel/hud/heptagram/PlayHeptagramController.h"
#include "duel/scene/utils/PlayElementsUtils.h"
#include "systems/device/PlatformSystem.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Main::NewCollection {

using Play::Utils::PlayElementsUtils;
using Utils::Extensions::CancellationTokenSourceExtensions;

NewCollectionHeptagramManager::NewCollectionHeptagramManager(View& view, Services::Addressables::GlobalCardExtrasService& extras,
                                                             Systems::Device::PlatformSystem& platform, NewCollectionNavigationService& navigation,
                                                             NewCollectionHeptagramService& service)
    : _view(view), _extras(extras), _platform(platform), _navigation(navigation), _service(service) {}

NewCollectionHeptagramManager::~NewCollectionHeptagramManager() {
    // Comes first, so that a readiness check still being polled learns that its owner has gone.
    // The subscriptions capture this object and are therefore ended here too, even without an
    // earlier Dispose.
    EndLifetime();
    _disposables.Dispose();
}

void NewCollectionHeptagramManager::Initialize() {
    // Set before the build starts, which goes through this list to collect the icons.
    _elements = PlayElementsUtils::Elements();
    _disposables.Add(_view.SelectionEvent().Subscribe([this](const CardElement& element) { OnSelection(element); }));
    _disposables.Add(_platform.ObservableResizeEvent().Subscribe([this](const Platform::Unit&) { OnResize(); }));
    _initToken = std::make_unique<Platform::CancellationTokenSource>();
    BuildAsync(_initToken->Token()).Forget();
}

void NewCollectionHeptagramManager::Dispose() {
    _disposables.Dispose();
    CancellationTokenSourceExtensions::CancelAndDispose(_initToken);
    CancellationTokenSourceExtensions::CancelAndDispose(_toggleToken);
    _initToken.reset();
    _toggleToken.reset();
}

Platform::Task<> NewCollectionHeptagramManager::BuildAsync(Platform::CancellationToken token) {
    // Also while the wheel is hidden: the branch shows it later with its icons in place.
    // Named, not a temporary of the await: a cancelled wait ends by throwing through it.
    // It polls past this manager's end too, so it reads nothing of it but its life.
    const auto ready = [owner = Platform::LifetimeOf(*this), &extras = _extras] { return owner.HasGone() || extras.IsReady(); };
    if (!_extras.IsReady()) co_await Platform::WaitUntil(ready, token);
    // The token is the coroutine's own copy, so it can be checked before any member is touched;
    // after a cancel the view and the service are left alone.
    if (token.IsCancellationRequested()) co_return;
    std::vector<View::Entry> entries;
    entries.reserve(_elements.size());
    for (CardElement element : _elements) entries.emplace_back(element, _extras.GetElementIconSprite(element));
    _view.Fill(entries);
    // Reported only after the view has its icons. OnResize then sets the first scale without
    // waiting for a resize event.
    _service.OnInitIsDone();
    OnResize();
}

void NewCollectionHeptagramManager::OnResize() {
    // The clamp keeps the scale between 1.0 and 1.3: an input of 0.5 gives 1.15, and 1.4 counts as
    // 1 and gives 1.3.
    const float t = std::clamp(_platform.MiddleNormalized(), 0.0f, 1.0f);
    _view.SetScale(1.0f + 0.3f * t);
}

void NewCollectionHeptagramManager::OnSelection(CardElement element) {
    // An empty selection equals no element, so the first pick always goes on to select.
    if (_selection == element) {
        Clear();
        return;
    }
    _selection = element;
    _view.SetSelected(element);
    const CardElement beatenBy = PlayElementsUtils::Disadvantages().at(element);
    const CardElement affine = PlayElementsUtils::Affinities().at(element)[1];
    // The wizard's own widget handling owns the marks while it is anywhere in the history.
    const auto stacked = _navigation.MainScenes();
    const bool wizardStacked =
        std::find(stacked.begin(), stacked.end(), NewCollectionConsts::NEW_COLLECTION_AUTO_DECK_SCENE) != stacked.end();
    // The pick is already remembered and shown as selected at this point; only the advantage and
    // affinity marks are skipped.
    if (wizardStacked) return;
    // Goes through the whole wheel so that marks of the previous pick are overwritten. The picked
    // element gets advantage true and its own colour, the one that beats it gets false and no
    // colour, and the affine one gets only the picked colour. The rest get empty values. The order
    // of the tests matters: an element that is both beating and affine is marked as beating.
    for (CardElement x : _elements) {
        std::optional<bool> advantage;
        std::optional<CardElement> colour;
        if (x == element) {
            advantage = true;
            colour = element;
        } else if (x == beatenBy) {
            advantage = false;
        } else if (x == affine) {
            colour = element;
        }
        _view.SetAdvantage(x, advantage);
        _view.SetAffinity(x, colour);
    }
}

// Empties the remembered pick as well as the view, so the next pick of the same element selects it
// again.
void NewCollectionHeptagramManager::Clear() {
    _selection.reset();
    _view.SetSelected(std::nullopt);
    for (CardElement x : _elements) {
        _view.SetAdvantage(x, std::nullopt);
        _view.SetAffinity(x, std::nullopt);
    }
}

}  // namespace VMR::Core::Scenes::Main::NewCollection
