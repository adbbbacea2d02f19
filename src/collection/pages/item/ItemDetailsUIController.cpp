/*
 * Turns calls from the page's logic into changes on the placed widgets, and widget clicks into
 * streams that logic can subscribe to. The setters go through small helpers that look a handle up
 * and do nothing when it yields null, so a partly filled view still works. Apart from the handles
 * in _parts no state is kept here: what was last shown lives in the widgets themselves. Several
 * setters work on nested or overlapping objects, so what the player sees can depend on more than
 * one call. SetParts has to come before the rest.
 */
#include "collection/pages/item/ItemDetailsUIController.h"

#include "cards/CardModel.h"
#include "cards/display/NewCardUIDisplayer.h"
#include "collection/pages/item/ItemDetailsRules.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ReferenceMap.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/widgets/ToggleSwitch.h"

namespace VMR::Core::Scenes::Main::NewCollection::Branches::ItemDetails {

namespace ItemDetailsParts {

// Overload resolution prefers this non-template form for a GameObject handle, which is switched
// directly; handles to components go to the template below, which switches the object they sit on.
void Show(const Platform::Handle<Platform::GameObject>& part, bool show) {
    if (auto* found = part.Get()) found->SetActive(show);
}
template <class T>
void Show(const Platform::Handle<T>& part, bool show) {
    if (T* found = part.Get()) found->GetGameObject().SetActive(show);
}
// The button is looked up when this runs, not when a click comes. A stream taken before SetParts
// therefore stays unconnected to the button placed later, and a null handle gives a
// default-constructed stream.
Platform::Observable<Platform::Unit> Clicks(const Platform::Handle<Platform::Button>& part) {
    if (auto* found = part.Get()) return found->OnClickAsObservable();
    return Platform::Observable<Platform::Unit>();
}
void Write(const Platform::Handle<Platform::Text>& part, const std::string& text) {
    if (auto* found = part.Get()) found->SetText(text);
}
void Draw(const Platform::Handle<Platform::Image>& part, std::shared_ptr<Platform::Sprite> sprite) {
    if (auto* found = part.Get()) found->SetSprite(std::move(sprite));
}

}  // namespace ItemDetailsParts

using ItemDetailsParts::Clicks;
using ItemDetailsParts::Draw;
using ItemDetailsParts::Show;
using ItemDetailsParts::Write;
using DTO::TcgCommon::BlockchainState;

Platform::Observable<Platform::Unit> ItemDetailsUIController::ToggleLockEvent() const {
    if (auto* lock = _parts.LockSwitch.Get()) return lock->ClickEvent();
    return Platform::Observable<Platform::Unit>();
}
Platform::Observable<Platform::Unit> ItemDetailsUIController::ConvertEvent() const { return Clicks(_parts.ConvertButton); }
Platform::Observable<Platform::Unit> ItemDetailsUIController::MarketEvent() const { return Clicks(_parts.MarketButton); }
Platform::Observable<Platform::Unit> ItemDetailsUIController::ShredEvent() const { return Clicks(_parts.ShredButton); }
Platform::Observable<Platform::Unit> ItemDetailsUIController::CraftBtnClickEvent() const { return Clicks(_parts.CraftButton); }
Platform::Observable<Platform::Unit> ItemDetailsUIController::PendingMintPopupCancelButtonClickEvent() const {
    return Clicks(_parts.PendingMintCancelButton);
}

// Inverted on purpose: the switch means free, so locked = true turns it off and locked = false
// turns it on.
void ItemDetailsUIController::SetCardLocked(bool locked) {
    if (auto* lock = _parts.LockSwitch.Get()) lock->SetIsOn(!locked);
}
void ItemDetailsUIController::SetCraftLocked(bool shown) { Show(_parts.CraftLockPanel, shown); }
void ItemDetailsUIController::SetFactionIcon(std::shared_ptr<Platform::Sprite> sprite) { _parts.Badges.SetFactionIcon(std::move(sprite)); }
void ItemDetailsUIController::SetSeasonIcon(std::shared_ptr<Platform::Sprite> sprite) { _parts.Badges.SetSeasonIcon(std::move(sprite)); }
void ItemDetailsUIController::SetBlockchainIcon(std::shared_ptr<Platform::Sprite> sprite) { Draw(_parts.BlockchainIcon, std::move(sprite)); }
void ItemDetailsUIController::SetAdvancement(std::shared_ptr<Platform::Sprite> circle, std::shared_ptr<Platform::Sprite> icon) {
    _parts.Badges.SetAdvancement(std::move(circle), std::move(icon));
}
void ItemDetailsUIController::SetRarity(std::shared_ptr<Platform::Sprite> circle, const std::string& text) {
    _parts.Badges.SetRarity(std::move(circle), text);
}
// Number and ring are two widgets fed from the same rank, so both are set here to keep them in
// step; either one may be absent without stopping the other.
void ItemDetailsUIController::SetRank(int rank) {
    Write(_parts.Rank, std::to_string(rank));
    if (auto* circle = _parts.RankCircle.Get()) circle->SetFillAmount(ItemDetailsRules::RankFill(rank));
}
void ItemDetailsUIController::SetCardName(const std::string& text) { Write(_parts.CardName, text); }
void ItemDetailsUIController::SetCardTitle(const std::string& text) { Write(_parts.CardTitle, text); }
void ItemDetailsUIController::SetCardNumero(const std::string& text) { Write(_parts.CardNumero, text); }
// Decides only whether the web3 block is shown: MINTED, FROZEN and PHYSICAL open it, any other
// value closes it. The state's name, icon and numbering have their own setters and are left as
// they were.
void ItemDetailsUIController::SetCardBlockchainState(BlockchainState state) {
    Show(_parts.Web3Container, state == BlockchainState::MINTED || state == BlockchainState::FROZEN || state == BlockchainState::PHYSICAL);
}
// The numbering and the state name share one spot in the row, so each setter hides the other's
// label before showing its own. The last of the two calls wins.
void ItemDetailsUIController::SetNumbering(int numbering) {
    Show(_parts.BlockchainStateName, false);
    Show(_parts.Numbering, true);
    Write(_parts.Numbering, ItemDetailsRules::NumberingLabel(numbering));
}
void ItemDetailsUIController::SetBlockchainStateName(const std::string& name) {
    Show(_parts.Numbering, false);
    Show(_parts.BlockchainStateName, true);
    Write(_parts.BlockchainStateName, name);
}
void ItemDetailsUIController::SetWeb3NumberingText(const std::string& text) { Write(_parts.Web3Numbering, text); }
// Switches the text's parent, not the text, so the chrono icon beside it goes too. The block also
// sits inside Web3Container: it is seen only when SetCardBlockchainState has opened that as well.
void ItemDetailsUIController::SetWeb3NumberingVisible(bool shown) {
    if (auto* text = _parts.Web3Numbering.Get())
        if (auto* parent = text->GetTransform().Parent()) parent->GetGameObject().SetActive(shown);
}
void ItemDetailsUIController::SetWeb3NumberingIconVisible(bool shown) { Show(_parts.NumberingChronoIcon, shown); }
// Shows the container around the convert button, while EnableConvertBtn switches the button inside
// it. The button is visible only when both are on.
void ItemDetailsUIController::EnableConvert(bool shown) { Show(_parts.ConvertContainer, shown); }
void ItemDetailsUIController::EnableConvertBtn(bool shown) { Show(_parts.ConvertButton, shown); }
void ItemDetailsUIController::EnableMarketBtn(bool shown) { Show(_parts.MarketButton, shown); }
void ItemDetailsUIController::EnableShredBtn(bool shown) { Show(_parts.ShredButton, shown); }
// Covers the card and its info panel. The pending-mint popup hangs beside that root, so it keeps
// its own state when the root is hidden.
void ItemDetailsUIController::ShowRoot(bool shown) { Show(_parts.RootSceneObject, shown); }
void ItemDetailsUIController::ShowPendingMintPopup(bool shown) { Show(_parts.PendingMintPopup, shown); }

// Each handle in Parts is named here, and Badges passes the map on to its own. A handle added to
// Parts must join this list, or it is left out of the remapping.
void ItemDetailsUIController::RemapReferences(const Platform::ReferenceMap& map) {
    auto& p = _parts;
    map.RemapAll(p.RootSceneObject, p.PendingMintPopup, p.CraftLockPanel, p.ConvertContainer, p.Web3Container, p.CardDisplayer, p.LockSwitch,
                 p.ConvertButton, p.MarketButton, p.ShredButton, p.CraftButton, p.PendingMintCancelButton, p.RankCircle, p.BlockchainIcon,
                 p.NumberingChronoIcon, p.CardName, p.CardTitle, p.CardNumero, p.Rank, p.BlockchainStateName, p.Numbering, p.Web3Numbering);
    p.Badges.RemapReferences(map);
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::ItemDetails
