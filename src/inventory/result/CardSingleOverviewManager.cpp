/*
 * Runs the enlarged card from scene start to close. Initialize subscribes to the quit event and
 * starts OpenAsync, which clones the source view, records its starting pose and tweens it to the
 * shown pose. CloseAsync stops that tween, returns the copy to the recorded pose, destroys it and
 * closes the service's request. Both directions move the copy through Place. _tokenSource spans
 * the manager's life, while _openingToken is linked to it and covers the opening tween alone.
 */
#include "inventory/result/CardSingleOverviewManager.h"

#include "cards/CardModel.h"
#include "cards/DisplayCardsService.h"
#include "cards/display/CardViewTemplates.h"
#include "cards/display/NewCardUIDisplayer.h"
#include "inventory/result/CardSingleOverviewController.h"
#include "inventory/result/CardSingleOverviewService.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "utils/Interpolation.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Transition::CardSingleOverview {

using namespace Platform;
using Utils::Easing;
using Utils::Interpolation;
using Utils::Extensions::CancellationTokenSourceExtensions;

CardSingleOverviewManager::CardSingleOverviewManager(CardSingleOverviewService& service, CardSingleOverviewController& ui,
                                                     Services::Cards::DisplayCardsService& display)
    : _service(service), _ui(&ui), _display(display) {}

CardSingleOverviewManager::~CardSingleOverviewManager() { Dispose(); }

void CardSingleOverviewManager::Initialize() {
    // Created first, because OpenAsync and CloseAsync both return at once without it.
    _tokenSource = std::make_unique<CancellationTokenSource>();
    if (auto* ui = _ui.Get()) _disposables.Add(ui->QuitBtnClickEvent().Subscribe([this](const Unit&) { CloseAsync().Forget(); }));
    OpenAsync().Forget();
}

// The destructor calls this as well, so it has to bear running twice. Once _tokenSource is null, a
// late CloseAsync does nothing.
void CardSingleOverviewManager::Dispose() {
    CancellationTokenSourceExtensions::CancelAndDispose(_openingToken);
    _openingToken.reset();
    CancellationTokenSourceExtensions::CancelAndDispose(_tokenSource);
    _tokenSource.reset();
    _disposables.Dispose();
}

void CardSingleOverviewManager::Place(Vector3 fromScale, Vector3 fromPosition, float fromHeight, Vector3 toScale, Vector3 toPosition,
                                      float toHeight, float p) {
    // Looked up on each step, since the copy may be gone while a tween still runs.
    auto* rect = _displayerRectTransform.Get();
    if (!rect) return;
    rect->SetLocalScale(Vector3::LerpUnclamped(fromScale, toScale, p));
    rect->SetLocalPosition(Vector3::LerpUnclamped(fromPosition, toPosition, p));
    // The height is interpolated by hand, unclamped like the two vectors above: from 400 to 1200
    // at p = 0.25 it is 400 + 800 * 0.25 = 600.
    rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, fromHeight + (toHeight - fromHeight) * p);
}

Task<> CardSingleOverviewManager::OpenAsync() {
    auto* ui = _ui.Get();
    auto* source = _service.SourceDisplayer();
    const auto model = _service.CardModel();
    if (!ui || !source || !model || !_tokenSource) co_return;
    // Created under the source's own parent, so the copy starts from the source's place before it
    // moves into the container.
    auto& copy = Platform::Instantiate<Services::Cards::NewCardUIDisplayer>(*source, source->GetTransform().Parent());
    // The source may be a grid's thumbnail; grown to full size the copy reads as a full card.
    Services::Cards::CardViewTemplates::ShowAtFullSize(copy);
    _displayer = &copy;
    // Filling the card runs beside the tween and takes the manager's token, not the opening's, so
    // quitting early does not cancel it.
    _display.DisplayCardAsync(model, &copy, true, _tokenSource->Token(), std::nullopt, false, std::nullopt, true, false, {}, false, false)
        .Forget();
    if (auto* container = ui->DisplayerContainer()) copy.GetTransform().SetParent(*container, true);
    auto* rect = RectTransform::Of(&copy.GetTransform());
    _displayerRectTransform = rect;
    if (!rect) co_return;
    // Read only after the change of parent: local values are relative to the container, where both
    // tweens run. CloseAsync uses the same three values as its target.
    _displayerStartScale = rect->LocalScale();
    _displayerStartPosition = rect->LocalPosition();
    _displayerStartHeight = rect->GetRect().height;
    // Linked, so cancelling the manager's token in Dispose stops the opening too.
    _openingToken = CancellationTokenSource::CreateLinkedTokenSource({_tokenSource->Token()});
    auto step = [this](float p) {
        if (auto* group = _ui.Get() ? _ui->CanvasGroup() : nullptr) group->SetAlpha(p);
        Place(_displayerStartScale, _displayerStartPosition, _displayerStartHeight, SHOWN_SCALE, SHOWN_POSITION, SHOWN_HEIGHT, p);
    };
    Task<> tween = Interpolation::Async(step, 0, 1, OPEN_DURATION, Easing::EasingFunction::EaseOutQuint, _openingToken->Token());
    co_await tween;
}

Task<> CardSingleOverviewManager::CloseAsync() {
    // _isClosing is never set back, so further clicks on quit are ignored and the request is
    // closed once.
    if (_isClosing || !_tokenSource) co_return;
    _isClosing = true;
    // The opening must stop before the pose is read below; otherwise two tweens would write to the
    // same copy.
    CancellationTokenSourceExtensions::CancelAndDispose(_openingToken);
    _openingToken.reset();
    // From wherever the opening left the copy: its end pose once it has finished.
    auto* rect = _displayerRectTransform.Get();
    auto* group = _ui.Get() ? _ui->CanvasGroup() : nullptr;
    // If there is no copy, the shown pose stands in; Place then does nothing, but the fade and the
    // final Close still run.
    const Vector3 fromScale = rect ? rect->LocalScale() : SHOWN_SCALE;
    const Vector3 fromPosition = rect ? rect->LocalPosition() : SHOWN_POSITION;
    const float fromHeight = rect ? rect->GetRect().height : SHOWN_HEIGHT;
    const float fromAlpha = group ? group->Alpha() : 1.0f;
    auto step = [this, fromScale, fromPosition, fromHeight, fromAlpha](float p) {
        // Fades from the alpha the opening had reached, so an early quit does not jump: from 0.6,
        // halfway through gives 0.6 * 0.5 = 0.3.
        if (auto* canvas = _ui.Get() ? _ui->CanvasGroup() : nullptr) canvas->SetAlpha(fromAlpha * (1.0f - p));
        Place(fromScale, fromPosition, fromHeight, _displayerStartScale, _displayerStartPosition, _displayerStartHeight, p);
    };
    Task<> tween = Interpolation::Async(step, 0, 1, CLOSE_DURATION, Easing::EasingFunction::EaseOutQuint, _tokenSource->Token());
    co_await tween;
    if (auto* copy = _displayer.Get()) Platform::Destroy(copy->GetGameObject());
    _displayer = {};
    _displayerRectTransform = {};
    // Comes last, so the request stays open until the copy has travelled back and been destroyed.
    _service.Close();
}

}  // namespace VMR::Core::Scenes::Transition::CardSingleOverview
