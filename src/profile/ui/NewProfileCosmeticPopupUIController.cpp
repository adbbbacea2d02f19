/*
 * Runs the cosmetics page: it turns button and grid clicks into events and shows the tab, portrait
 * and loaders it is told to show. A click on a tab changes nothing by itself; it goes out through
 * the select-tab event, and the page changes when SelectTab is called with the tab and its title.
 * Start wires the buttons and grids and then announces the avatar tab. Parts that are missing are
 * skipped throughout.
 */
#include "profile/ui/NewProfileCosmeticPopupUIController.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ReferenceMap.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "profile/ui/CosmeticPoolContainer.h"

namespace VMR::Core::Scenes::Transition::Profile::UI {

using namespace Platform;
using Logic::CosmeticType;

namespace CosmeticPageParts {

void Show(const Handle<GameObject>& handle, bool shown) {
    if (auto* object = handle.Get()) object->SetActive(shown);
}
// The handle points to the grid component, so its game object is what gets switched.
void ShowGrid(const Handle<CosmeticPoolContainer>& handle, bool shown) {
    if (auto* grid = handle.Get()) grid->GetGameObject().SetActive(shown);
}
void Paint(const Handle<Image>& handle, std::shared_ptr<Sprite> sprite) {
    if (auto* image = handle.Get()) image->SetSprite(std::move(sprite));
}

}  // namespace CosmeticPageParts

// Puts the tab highlight behind the tab's button, drawn first.
void MoveTabHighlightUnder(const Handle<RectTransform>& highlight, const Handle<Button>& button) {
    auto* background = highlight.Get();
    auto* target = button.Get();
    if (!background || !target) return;
    background->SetParent(target->GetTransform(), true);
    const Vector3 position = background->LocalPosition();
    // Only the local x is reset, which lines the highlight up with the button's origin; y and z
    // stay as they were after the change of parent.
    background->SetLocalPosition({0.0f, position.y, position.z});
    background->SetAsFirstSibling();
}

void NewProfileCosmeticPopupUIController::Start() {
    // Until this has run the map is empty, and SelectTab then switches the containers and grids
    // but cannot move the highlight.
    _btnsMap = {{CosmeticType::Avatar, _parts.AvatarBtn}, {CosmeticType::Frame, _parts.FrameBtn}, {CosmeticType::Insignia, _parts.InsigniaBtn}};
    for (const auto& [type, handle] : _btnsMap) {
        // A local copy, so that the callback holds its own tab value rather than the loop's
        // structured binding.
        const CosmeticType tab = type;
        if (auto* button = handle.Get()) _lifeDisposables.Add(button->OnClickAsObservable().Subscribe([this, tab](const Unit&) { OnClick(tab); }));
    }
    // The three grids feed one event; a listener gets the model and no mention of the grid it came
    // from.
    for (const auto* grid : {&_parts.AvatarPooler, &_parts.FramePooler, &_parts.InsigniaPooler})
        if (auto* pool = grid->Get())
            _lifeDisposables.Add(pool->ClickOnCosmeticEvent().Subscribe(
                [this](const Service::CosmeticModelPtr& model) { _clickOnCosmeticEvent->OnNext(model); }));
    if (auto* close = _parts.CloseBtn.Get())
        _lifeDisposables.Add(close->OnClickAsObservable().Subscribe([this](const Unit&) { _quitEvent->OnNext(Unit{}); }));
    // Announces the first tab as if it had been clicked. A subject does not replay past values, so
    // a listener has to subscribe before Start to receive it.
    OnClick(CosmeticType::Avatar);
}

// Has to happen before Start, which copies the button handles into _btnsMap and subscribes to the
// parts found at that moment.
void NewProfileCosmeticPopupUIController::RemapReferences(const ReferenceMap& map) {
    map.RemapAll(_parts.Container, _parts.Title, _parts.Avatar, _parts.AvatarContainer, _parts.Frame, _parts.FrameContainer,
                 _parts.InsigniaIcon, _parts.InsigniaContainer, _parts.NavSelectionBg, _parts.AvatarBtn, _parts.FrameBtn, _parts.InsigniaBtn,
                 _parts.AvatarPooler, _parts.FramePooler, _parts.InsigniaPooler, _parts.AvatarLoader, _parts.FrameLoader,
                 _parts.InsigniaLoader, _parts.CloseBtn);
}

// Raises no event, so a listener of SelectTabEvent can call it in response without starting a
// loop.
void NewProfileCosmeticPopupUIController::SelectTab(CosmeticType tab, const std::string& title) {
    auto button = _btnsMap.find(tab);
    if (button != _btnsMap.end()) MoveTabHighlightUnder(_parts.NavSelectionBg, button->second);
    switch (tab) {
        case CosmeticType::Avatar:
            CosmeticPageParts::Show(_parts.AvatarContainer, true);
            CosmeticPageParts::Show(_parts.FrameContainer, false);
            CosmeticPageParts::Show(_parts.InsigniaContainer, false);
            break;
        case CosmeticType::Frame:
            // The avatar stays visible on the frame tab, so the frame is seen together with the
            // portrait; on the avatar tab the frame is hidden.
            CosmeticPageParts::Show(_parts.AvatarContainer, true);
            CosmeticPageParts::Show(_parts.FrameContainer, true);
            CosmeticPageParts::Show(_parts.InsigniaContainer, false);
            break;
        case CosmeticType::Insignia:
            CosmeticPageParts::Show(_parts.AvatarContainer, false);
            CosmeticPageParts::Show(_parts.FrameContainer, false);
            CosmeticPageParts::Show(_parts.InsigniaContainer, true);
            break;
        // Any other type leaves the three containers as they are, yet the comparisons below still
        // hide all grids and the title is still replaced.
        default: break;
    }
    CosmeticPageParts::ShowGrid(_parts.AvatarPooler, tab == CosmeticType::Avatar);
    CosmeticPageParts::ShowGrid(_parts.FramePooler, tab == CosmeticType::Frame);
    CosmeticPageParts::ShowGrid(_parts.InsigniaPooler, tab == CosmeticType::Insignia);
    if (auto* text = _parts.Title.Get()) text->SetText(title);
}

// Null is passed on to the image here, unlike in SetInsigniaIcon, which hides the object instead.
void NewProfileCosmeticPopupUIController::SetUserAvatar(SpritePtr sprite) { CosmeticPageParts::Paint(_parts.Avatar, std::move(sprite)); }
void NewProfileCosmeticPopupUIController::SetUserFrame(SpritePtr sprite) { CosmeticPageParts::Paint(_parts.Frame, std::move(sprite)); }
void NewProfileCosmeticPopupUIController::SetInsigniaIcon(SpritePtr sprite) {
    auto* icon = _parts.InsigniaIcon.Get();
    if (!icon) return;
    // The visibility is set before the sprite is moved from, since the pointer would be empty
    // afterwards. With null the old sprite stays in the hidden image.
    icon->GetGameObject().SetActive(sprite != nullptr);
    if (sprite) icon->SetSprite(std::move(sprite));
}
// The loaders are independent of the selected tab: SelectTab does not touch them, so the caller
// has to switch each one off again.
void NewProfileCosmeticPopupUIController::EnableAvatarLoader(bool enable) { CosmeticPageParts::Show(_parts.AvatarLoader, enable); }
void NewProfileCosmeticPopupUIController::EnableFrameLoader(bool enable) { CosmeticPageParts::Show(_parts.FrameLoader, enable); }
void NewProfileCosmeticPopupUIController::EnableInsigniaLoader(bool enable) { CosmeticPageParts::Show(_parts.InsigniaLoader, enable); }
// Switches the container only; the selected tab and the subscriptions are kept while the page is
// hidden.
void NewProfileCosmeticPopupUIController::Show(bool show) { CosmeticPageParts::Show(_parts.Container, show); }

}  // namespace VMR::Core::Scenes::Transition::Profile::UI
