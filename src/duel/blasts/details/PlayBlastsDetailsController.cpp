/*
 * Shows the details panel: three list entries, the texts of the selected one, and a fade in and
 * out. Entry clicks are turned into indexes and sent through one subject, but the selection
 * doesn't change here; PlayBlastsDetailsManager answers by calling SetSelection and the other
 * setters. Changing the selection also schedules a layout rebuild for the next frame, under a
 * token of its own that OnDestroy cancels.
 */
#include "duel/blasts/details/PlayBlastsDetailsController.h"

#include "duel/blasts/details/PlayBlastDetailsWidget.h"
#include "platform/engine/GameObject.h"
#include "platform/task/Awaiters.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/Clickable.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"
#include "utils/extensions/CanvasGroupExtensions.h"

namespace VMR::Core::Scenes::Main::Play::Branches::UI::BlastsDetails::View {

namespace {
using Core::Utils::Extensions::CancellationTokenSourceExtensions;
}

PlayBlastsDetailsController::PlayBlastsDetailsController() : _selectEvent(std::make_unique<Platform::Subject<int>>()) {}

PlayBlastsDetailsController::~PlayBlastsDetailsController() = default;

// Each subscription captures its own index, so the three entries can share one stream.
void PlayBlastsDetailsController::SetParts(Parts parts) {
    _parts = std::move(parts);
    const Platform::Handle<PlayBlastDetailsWidget> widgets[] = {_parts.First, _parts.Second, _parts.Third};
    for (int index = 0; index < 3; ++index)
        if (auto* widget = widgets[index].Get())
            _disposables.Add(widget->ClickEvent().Subscribe([this, index](const Platform::Unit&) { _selectEvent->OnNext(index); }));
}

// Subscriptions go first, so no entry can send into the completed subject; the cancel then stops a
// rebuild still waiting for its frame.
void PlayBlastsDetailsController::OnDestroy() {
    _disposables.Dispose();
    _selectEvent->OnCompleted();
    CancellationTokenSourceExtensions::CancelAndDispose(_token);
    _token.reset();
}

// Merges up to two sources. They are looked up at the time of the call, so SetParts must have run
// before; a missing one is left out.
Platform::Observable<Platform::Unit> PlayBlastsDetailsController::QuitEvent() const {
    std::vector<Platform::Observable<Platform::Unit>> sources;
    if (auto* close = _parts.CloseButton.Get()) sources.push_back(close->OnClickAsObservable());
    if (auto* background = _parts.Background.Get())
        sources.push_back(background->ClickEvent().Select([](const Core::UI::ClickEvent&) { return Platform::Unit{}; }));
    return Platform::Observable<Platform::Unit>::Merge(std::move(sources));
}

Platform::Task<> PlayBlastsDetailsController::SetVisibleAsync(bool isVisible, Platform::CancellationToken token) {
    auto* group = _parts.Group.Get();
    if (!group) co_return;
    auto fading = Core::Utils::Extensions::CanvasGroupExtensions::ShowAsync(*group, isVisible, token);
    co_await fading;
}

// Answers none for an index outside 0 to 2 without logging it; callers check the result.
PlayBlastDetailsWidget* PlayBlastsDetailsController::GetWidget(int index) const {
    if (index == 0) return _parts.First.Get();
    if (index == 1) return _parts.Second.Get();
    if (index == 2) return _parts.Third.Get();
    return nullptr;
}

void PlayBlastsDetailsController::SetSelection(int index, const std::string& name, const std::string& level) {
    if (auto* text = _parts.NameText.Get()) text->SetText(name);
    if (auto* text = _parts.LevelText.Get()) text->SetText(level);
    // Visits all three entries, so the former selection loses its mark: index 1 sets false, true,
    // false.
    for (int entry = 0; entry < 3; ++entry)
        if (auto* widget = GetWidget(entry)) widget->SetSelected(entry == index);
    // A new token per selection lets the latest rebuild replace one that still waits.
    _token = CancellationTokenSourceExtensions::Renew(_token);
    RebuildAsync(_token->Token()).Forget();
}

// The texts change the panel's size only once drawn: the layout is rebuilt on the next frame.
Platform::Task<> PlayBlastsDetailsController::RebuildAsync(Platform::CancellationToken token) {
    // The handle is copied and then checked after the wait, as the panel may be destroyed within
    // that frame; nothing past the wait uses this.
    const Platform::Handle<Platform::RectTransform> rect = _parts.Rect;
    auto frame = Platform::NextFrame(token);
    co_await frame;
    if (rect) Platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

void PlayBlastsDetailsController::SetBlast(int index, int level, std::shared_ptr<Platform::Sprite> artwork) {
    auto* widget = GetWidget(index);
    if (!widget) return;
    widget->SetLevel(level);
    widget->SetArtwork(std::move(artwork));
    // Undoes an earlier SetDisabled, for instance when the side shown before had fewer blasts.
    widget->GetGameObject().SetActive(true);
}

void PlayBlastsDetailsController::SetDisabled(int index) {
    if (auto* widget = GetWidget(index)) widget->GetGameObject().SetActive(false);
}

void PlayBlastsDetailsController::SetDescription(const std::string& description, std::shared_ptr<Platform::Sprite> icon) {
    if (auto* text = _parts.DescriptionText.Get()) text->SetText(description);
    if (auto* image = _parts.SelectedIcon.Get()) image->SetSprite(std::move(icon));
}

void PlayBlastsDetailsController::SetCost(const std::string& cost) {
    if (auto* text = _parts.CostText.Get()) text->SetText(cost);
}

void PlayBlastsDetailsController::SetUsesLeft(const std::string& uses) {
    if (auto* text = _parts.UsesText.Get()) text->SetText(uses);
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI::BlastsDetails::View
