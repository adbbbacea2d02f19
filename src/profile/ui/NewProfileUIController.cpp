/*
 * Puts profile values on screen: each setter forwards one value to one label, image or object
 * through the small helpers at the top, and the controller keeps no copy of it. The helpers look
 * their target up on each call and skip a handle that yields nothing, so a layout may lack some of
 * the parts. Start switches the header to its loading state and wires the two popup buttons;
 * leaving that state is up to the caller, through EnableLoading and EnableContainer. Clicks on the
 * success and portal buttons are handed out as observables instead of being handled here.
 */
#include "profile/ui/NewProfileUIController.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ReferenceMap.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace VMR::Core::Scenes::Transition::Profile::UI {

using namespace Platform;

namespace ProfileHeaderParts {

void Write(const Handle<Text>& handle, const std::string& text) {
    if (auto* label = handle.Get()) label->SetText(text);
}
void Show(const Handle<GameObject>& handle, bool shown) {
    if (auto* object = handle.Get()) object->SetActive(shown);
}
// The sprite is set before the object is activated, so an image that was hidden does not come up
// with its former picture. A null sprite is passed on like any other, and with activate set the
// object is still turned on.
void Paint(const Handle<Image>& handle, std::shared_ptr<Sprite> sprite, bool activate) {
    auto* image = handle.Get();
    if (!image) return;
    image->SetSprite(std::move(sprite));
    if (activate) image->GetGameObject().SetActive(true);
}
// An empty handle gives a default-constructed Observable, so callers get a value back whether or
// not the layout has the button.
Observable<Unit> ClicksOf(const Handle<Button>& handle) {
    if (auto* button = handle.Get()) return button->OnClickAsObservable();
    return Observable<Unit>();
}

}  // namespace ProfileHeaderParts

// Reads the button handles once, so the parts have to be in place before it runs. The popup itself
// is left as the layout has it.
void NewProfileUIController::Start() {
    EnableContainer(false);
    EnableLoading(true);
    // The handler holds a raw this, so the subscription must be kept in _subscriptions and
    // disposed before the controller goes away.
    if (auto* open = _parts.OpenEMBtn.Get()) _subscriptions.Add(open->OnClickAsObservable().Subscribe([this](const Unit&) { ShowEMPopup(true); }));
    if (auto* close = _parts.CloseEMBtn.Get())
        _subscriptions.Add(close->OnClickAsObservable().Subscribe([this](const Unit&) { ShowEMPopup(false); }));
}

void NewProfileUIController::RemapReferences(const ReferenceMap& map) {
    // Lists every handle of Parts. One added to the struct has to be added here too, or it would
    // be left out of the remapping.
    map.RemapAll(_parts.Container, _parts.Loading, _parts.PrivateButtonsContainer, _parts.OpenEMBtn, _parts.CloseEMBtn,
                 _parts.OpenSuccessBtn, _parts.SuccessNotif, _parts.PlayerNameText, _parts.PlayerLevelText, _parts.InsigniaLevelText,
                 _parts.UserCurrentXP, _parts.NextLevelXP, _parts.SuccessPointsText, _parts.AdventurePointsText,
                 _parts.CollectionPointsText, _parts.RankedRankText, _parts.EMText, _parts.EMPortalRedirectionText,
                 _parts.EMPortalRedirectionBtn, _parts.InsigniaImage, _parts.AvatarImage, _parts.AvatarFrameImage, _parts.RankImage,
                 _parts.XPGaugeImage, _parts.InsigniaRt, _parts.EMContainer, _parts.EMPopupContainer);
}

// The stream belongs to the button the handle yields at the time of the call; a caller that
// replaces the parts later has to ask for it again.
Observable<Unit> NewProfileUIController::OpenSuccessEvent() const { return ProfileHeaderParts::ClicksOf(_parts.OpenSuccessBtn); }
Observable<Unit> NewProfileUIController::PortalRedirectionEvent() const {
    return ProfileHeaderParts::ClicksOf(_parts.EMPortalRedirectionBtn);
}

void NewProfileUIController::EnableContainer(bool enable) { ProfileHeaderParts::Show(_parts.Container, enable); }
void NewProfileUIController::EnableLoading(bool enable) { ProfileHeaderParts::Show(_parts.Loading, enable); }
void NewProfileUIController::SetPlayerName(const std::string& text) { ProfileHeaderParts::Write(_parts.PlayerNameText, text); }
void NewProfileUIController::SetPlayerLevel(const std::string& text) { ProfileHeaderParts::Write(_parts.PlayerLevelText, text); }
void NewProfileUIController::SetInsigniaLevel(const std::string& text) { ProfileHeaderParts::Write(_parts.InsigniaLevelText, text); }
void NewProfileUIController::SetCurrentXP(const std::string& text) { ProfileHeaderParts::Write(_parts.UserCurrentXP, text); }
void NewProfileUIController::SetNextLevelXP(const std::string& text) { ProfileHeaderParts::Write(_parts.NextLevelXP, text); }
void NewProfileUIController::SetRankedRankTextCount(const std::string& text) { ProfileHeaderParts::Write(_parts.RankedRankText, text); }
// Plain decimal digits with no grouping: 12500 is written as "12500".
void NewProfileUIController::SetSuccessPointsTextCount(int count) {
    ProfileHeaderParts::Write(_parts.SuccessPointsText, std::to_string(count));
}
void NewProfileUIController::SetAdventurePointsTextCount(int count) {
    ProfileHeaderParts::Write(_parts.AdventurePointsText, std::to_string(count));
}
void NewProfileUIController::SetCollectionPointsPointsTextCount(int count) {
    ProfileHeaderParts::Write(_parts.CollectionPointsText, std::to_string(count));
}
// The only image setter that does not activate its object: showing the insignia is left to
// EnableInsignia, which works on the separate InsigniaRt object.
void NewProfileUIController::SetInsigniaIcon(SpritePtr sprite) { ProfileHeaderParts::Paint(_parts.InsigniaImage, std::move(sprite), false); }
void NewProfileUIController::SetAvatar(SpritePtr sprite) { ProfileHeaderParts::Paint(_parts.AvatarImage, std::move(sprite), true); }
void NewProfileUIController::SetAvatarFrame(SpritePtr sprite) { ProfileHeaderParts::Paint(_parts.AvatarFrameImage, std::move(sprite), true); }
void NewProfileUIController::SetRankIcon(SpritePtr sprite) { ProfileHeaderParts::Paint(_parts.RankImage, std::move(sprite), true); }
// Passed on unchanged and independent of the two XP labels, so the caller works out the ratio, for
// example 0.25 for 50 of 200, and sets the gauge along with the texts.
void NewProfileUIController::SetXPGaugeFill(float fill) {
    if (auto* gauge = _parts.XPGaugeImage.Get()) gauge->SetFillAmount(fill);
}
void NewProfileUIController::EnableInsignia(bool enable) { ProfileHeaderParts::Show(_parts.InsigniaRt, enable); }
void NewProfileUIController::ShowPrivateButtonsContainer(bool show) { ProfileHeaderParts::Show(_parts.PrivateButtonsContainer, show); }
void NewProfileUIController::EnableSuccessNotif(bool enable) { ProfileHeaderParts::Show(_parts.SuccessNotif, enable); }
void NewProfileUIController::EnableEM(bool enable) { ProfileHeaderParts::Show(_parts.EMContainer, enable); }
void NewProfileUIController::ShowEMPopup(bool show) { ProfileHeaderParts::Show(_parts.EMPopupContainer, show); }
void NewProfileUIController::SetEM(const std::string& text) { ProfileHeaderParts::Write(_parts.EMText, text); }
void NewProfileUIController::SetEMPortalRedirection(const std::string& text) {
    ProfileHeaderParts::Write(_parts.EMPortalRedirectionText, text);
}

}  // namespace VMR::Core::Scenes::Transition::Profile::UI
