/*
 * Runs the board page of the cosmetic editor: taps become events, SelectTab switches between the
 * two halves, and a preview popup plays an item's video. Start wires the buttons and grids to the
 * subjects and then publishes the first tab. A preview passes from ShowPreviewPopup through
 * StopPreview to PlayPreviewAsync. Both kinds share one token source, one key and one surface, so
 * at most one preview is current. SetParts has to come before Start, and empty handles are
 * skipped.
 */
#include "profile/ui/NewProfileInGameCosmeticPopupUIController.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ReferenceMap.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "profile/ui/CosmeticPoolContainer.h"
#include "systems/video/system/VideosSystem.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Scenes::Transition::Profile::UI {

using namespace Platform;

// A free function declared here without a header: its signature must match the definition exactly,
// or the mismatch shows up only at link time.
void MoveTabHighlightUnder(const Handle<RectTransform>& highlight, const Handle<Button>& button);

namespace BoardPageParts {

void Show(const Handle<GameObject>& handle, bool shown) {
    if (auto* object = handle.Get()) object->SetActive(shown);
}
void ShowGrid(const Handle<CosmeticPoolContainer>& handle, bool shown) {
    if (auto* grid = handle.Get()) grid->GetGameObject().SetActive(shown);
}
void Paint(const Handle<Image>& handle, std::shared_ptr<Sprite> sprite) {
    if (auto* image = handle.Get()) image->SetSprite(std::move(sprite));
}

}  // namespace BoardPageParts

void NewProfileInGameCosmeticPopupUIController::Start() {
    // The map takes copies of the two handles, so a SetParts after Start doesn't reach it. Before
    // Start it is empty, and SelectTab then leaves the highlight where it is.
    _btnsMap = {{InGameCosmetics::EndTurnAttack, _parts.EndTurnAttackBtn}, {InGameCosmetics::BlastGauge, _parts.BlastGaugeBtn}};
    for (const auto& [type, handle] : _btnsMap) {
        // A named copy for the lambda, since capturing a structured binding isn't allowed before
        // C++20.
        const InGameCosmetics tab = type;
        if (auto* button = handle.Get())
            _lifeDisposables.Add(button->OnClickAsObservable().Subscribe([this, tab](const Unit&) { _selectTabEvent->OnNext(tab); }));
    }
    // Both grids feed the same two subjects, so a listener has to tell the kind from the model or
    // from the tab it last selected.
    for (const auto* grid : {&_parts.EndTurnAttackPooler, &_parts.BlastGaugePooler}) {
        auto* pool = grid->Get();
        if (!pool) continue;
        _lifeDisposables.Add(pool->ClickOnCosmeticEvent().Subscribe(
            [this](const Service::CosmeticModelPtr& model) { _clickOnCosmeticEvent->OnNext(model); }));
        _lifeDisposables.Add(pool->ShowVideoPreviewEvent().Subscribe(
            [this](const Service::CosmeticModelPtr& model) { _clickShowVideoPreviewEvent->OnNext(model); }));
    }
    if (auto* quit = _parts.QuitBtn.Get())
        _lifeDisposables.Add(quit->OnClickAsObservable().Subscribe([this](const Unit&) { _quitEvent->OnNext(Unit{}); }));
    if (auto* close = _parts.CloseEndTurnAttackPreview.Get())
        _lifeDisposables.Add(close->OnClickAsObservable().Subscribe([this](const Unit&) { ShowEndTurnAttackPreviewPopup(false, nullptr); }));
    if (auto* close = _parts.CloseBlastGaugePreview.Get())
        _lifeDisposables.Add(close->OnClickAsObservable().Subscribe([this](const Unit&) { ShowBlastGaugePreviewPopup(false, nullptr); }));
    // Published last and only as an event: the containers change when SelectTab is called in
    // answer. A subject doesn't replay to late listeners, so one that needs this first tab must
    // subscribe before Start.
    _selectTabEvent->OnNext(InGameCosmetics::EndTurnAttack);
}

NewProfileInGameCosmeticPopupUIController::~NewProfileInGameCosmeticPopupUIController() {
    _lifeDisposables.Dispose();
    // StopPreview leaves a renewed token source behind, even when called from OnDestroy, so the
    // last one is ended here.
    Utils::Extensions::CancellationTokenSourceExtensions::CancelAndDispose(_videoToken);
}

void NewProfileInGameCosmeticPopupUIController::OnDestroy() {
    _lifeDisposables.Dispose();
    StopPreview();
}

void NewProfileInGameCosmeticPopupUIController::ShowEndTurnAttackPreviewPopup(bool show, const Service::CosmeticModelPtr& model) {
    ShowPreviewPopup(_parts.EndTurnAttackPreviewPopup, _parts.EndTurnAttackPreviewImage, show, model);
}

void NewProfileInGameCosmeticPopupUIController::ShowBlastGaugePreviewPopup(bool show, const Service::CosmeticModelPtr& model) {
    ShowPreviewPopup(_parts.BlastGaugePreviewPopup, _parts.BlastGaugePreviewImage, show, model);
}

// The previous preview's video is let go first: a hidden popup must not keep a looping reader alive.
void NewProfileInGameCosmeticPopupUIController::StopPreview() {
    // Cancelled before the unbinding, so that a preparation still under way can't bind its video
    // again after it was let go.
    _videoToken = Utils::Extensions::CancellationTokenSourceExtensions::Renew(_videoToken);
    RawImage* image = _previewImage.Get();
    // Needs a recorded key and a surface that still exists. The key and handle are cleared below
    // in either case, which makes a second call in a row unbind nothing.
    if (_videos && image && !_previewKey.empty()) _videos->Unbind(_previewKey, image);
    _previewKey.clear();
    _previewImage = {};
}

void NewProfileInGameCosmeticPopupUIController::ShowPreviewPopup(const Handle<GameObject>& popup, const Handle<RawImage>& image, bool show,
                                                                 const Service::CosmeticModelPtr& model) {
    StopPreview();
    // The surface stays hidden until the new video is bound, so nothing of the previous one shows
    // in the reopened popup.
    if (auto* shown = image.Get()) shown->GetGameObject().SetActive(false);
    BoardPageParts::Show(popup, show);
    // The popup is already switched by now: with show true and a null model it opens without a
    // video. The model must be checked here because the next lines dereference it.
    if (!model || !show) return;
    if (model->PreviewVideoKey.empty() || !_videos) {
        Utils::Logging::Log("NewProfileInGameCosmeticPopupUIController").Warning("No preview video for " + model->Id);
        return;
    }
    // The token is taken after StopPreview renewed the source, so it belongs to this preview
    // alone. Nobody awaits the task.
    PlayPreviewAsync(image, model->PreviewVideoKey, _videoToken->Token()).Forget();
}

// Bound to the page: a close of the scene during a preparation ends here without touching it.
Task<> NewProfileInGameCosmeticPopupUIController::PlayPreviewAsync(Handle<RawImage> image, std::string key, CancellationToken token) {
    // The parameters are copies and the service is held in a local, so after an await the
    // coroutine reads no member of a page that may be gone.
    auto& videos = *_videos;
    // Recorded before the first await, so a StopPreview during the preparation knows what to
    // unbind.
    _previewKey = key;
    _previewImage = image;
    try {
        co_await videos.PrepareAsync(key, true, 0, 0, true, true, true, true, {}, token);
    } catch (const OperationCanceledException&) {
        co_return;
    }
    // A cancellation can also arrive without an exception, when the preparation finishes just
    // before it; without this check a closed preview would be bound again.
    if (token.IsCancellationRequested()) co_return;
    if (RawImage* surface = image.Get()) videos.Bind(key, surface);
    // Leaving here keeps the surface hidden, as it is activated only at the very end; the binding
    // made above lasts until the next StopPreview.
    if (!videos.IsExistingRemotely(key)) {
        Utils::Logging::Log("NewProfileInGameCosmeticPopupUIController").Warning("The preview video " + key + " is not on the server");
        co_return;
    }
    // Played once more from its start, without looping, now that the file is here.
    try {
        co_await videos.PrepareAsync(key, false, 0, 0, false, true, true, true, {}, token);
    } catch (const OperationCanceledException&) {
        co_return;
    }
    if (token.IsCancellationRequested()) co_return;
    // Resolved anew instead of reusing the earlier pointer, since the image can be destroyed
    // during the await.
    RawImage* surface = image.Get();
    if (!surface) co_return;
    videos.Bind(key, surface);
    surface->GetGameObject().SetActive(true);
}

void NewProfileInGameCosmeticPopupUIController::RemapReferences(const ReferenceMap& map) {
    // The handles kept outside _parts, in the tab map and for the preview surface, aren't listed:
    // a copy starts with both empty.
    map.RemapAll(_parts.Container, _parts.Title, _parts.EndTurnAttack, _parts.EndTurnAttackContainer, _parts.BlastGauge,
                 _parts.BlastGaugeContainer, _parts.NavSelectionBg, _parts.EndTurnAttackBtn, _parts.BlastGaugeBtn, _parts.EndTurnAttackPooler,
                 _parts.BlastGaugePooler, _parts.EndTurnAttackLoader, _parts.BlastGaugeLoader, _parts.QuitBtn, _parts.EndTurnAttackPreviewPopup,
                 _parts.CloseEndTurnAttackPreview, _parts.EndTurnAttackPreviewImage, _parts.BlastGaugePreviewPopup, _parts.CloseBlastGaugePreview,
                 _parts.BlastGaugePreviewImage);
}

void NewProfileInGameCosmeticPopupUIController::SelectTab(InGameCosmetics tab, const std::string& title) {
    // Uses find because operator[] would insert an empty handle for an unknown tab.
    auto button = _btnsMap.find(tab);
    if (button != _btnsMap.end()) MoveTabHighlightUnder(_parts.NavSelectionBg, button->second);
    // Each half is compared with the tab, so exactly the matching one shows: for BlastGauge the
    // end-turn container and grid get false and the blast gauge ones true.
    BoardPageParts::Show(_parts.EndTurnAttackContainer, tab == InGameCosmetics::EndTurnAttack);
    BoardPageParts::Show(_parts.BlastGaugeContainer, tab == InGameCosmetics::BlastGauge);
    BoardPageParts::ShowGrid(_parts.EndTurnAttackPooler, tab == InGameCosmetics::EndTurnAttack);
    BoardPageParts::ShowGrid(_parts.BlastGaugePooler, tab == InGameCosmetics::BlastGauge);
    if (auto* text = _parts.Title.Get()) text->SetText(title);
}

void NewProfileInGameCosmeticPopupUIController::SetEndTurnAttackAvatar(SpritePtr sprite) {
    BoardPageParts::Paint(_parts.EndTurnAttack, std::move(sprite));
}
void NewProfileInGameCosmeticPopupUIController::SetBlastGauge(SpritePtr sprite) { BoardPageParts::Paint(_parts.BlastGauge, std::move(sprite)); }
void NewProfileInGameCosmeticPopupUIController::EnableEndTurnAttackLoader(bool enable) { BoardPageParts::Show(_parts.EndTurnAttackLoader, enable); }
void NewProfileInGameCosmeticPopupUIController::EnableBlastGaugeLoader(bool enable) { BoardPageParts::Show(_parts.BlastGaugeLoader, enable); }
void NewProfileInGameCosmeticPopupUIController::Show(bool show) { BoardPageParts::Show(_parts.Container, show); }

}  // namespace VMR::Core::Scenes::Transition::Profile::UI
