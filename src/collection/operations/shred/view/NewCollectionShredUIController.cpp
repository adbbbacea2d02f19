/*
 * Turns clicks on the shred panels into event streams and writes the state it is given back to the
 * widgets. Start wires the buttons and toggles once, from the parts set beforehand, and keeps
 * those subscriptions in _life until destruction. Toggle clicks and counter changes go out through
 * subjects, while the mode and confirm streams come straight from their buttons. Small helpers at
 * the top test each handle before use, so a part that is not there is skipped. Reward tiles are
 * cloned from a template and tracked in a list so that they can be cleared together.
 */
#include "collection/operations/shred/view/NewCollectionShredUIController.h"

#include <algorithm>

#include "cards/rewards/NewRewardWidget.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/widgets/NewCollectionFilterToggle.h"

namespace VMR::Core::Scenes::Main::NewCollection::Branches::Shred::View {

using namespace Platform;
using DTO::TcgCommon::CardRarity;

namespace ShredViewParts {

// Works for any component type, since the active flag belongs to the game object the component
// sits on.
template <class T>
void Show(const Handle<T>& part, bool show) {
    if (T* found = part.Get()) found->GetGameObject().SetActive(show);
}

void Write(const Handle<Text>& part, const std::string& text) {
    if (Text* found = part.Get()) found->SetText(text);
}

// Without a button the result is a default-constructed stream, which lets Start chain Subscribe
// without testing the handle.
Observable<Unit> Clicks(const Handle<Button>& part) {
    if (Button* found = part.Get()) return found->OnClickAsObservable();
    return Observable<Unit>();
}

// Returns null when the template or the container is not there, so callers must test the result
// before filling the tile. On success the tile is also recorded in the list, which is how
// ClearTiles finds it later.
template <class Widget>
Widget* CreateTile(const Handle<Widget>& source, const Handle<RectTransform>& container, std::vector<Handle<Widget>>& tiles) {
    Widget* model = source.Get();
    RectTransform* parent = container.Get();
    if (!model || !parent) return nullptr;
    Widget& tile = Platform::Instantiate(*model, parent);
    // Switched on explicitly, so the tile shows even when the template itself is kept inactive.
    tile.GetGameObject().SetActive(true);
    tiles.emplace_back(&tile);
    return &tile;
}

// A tile that is already gone is skipped, but its handle is still dropped with the rest, so the
// list ends empty in every case.
template <class Widget>
void ClearTiles(std::vector<Handle<Widget>>& tiles) {
    for (auto& handle : tiles)
        if (Widget* tile = handle.Get()) {
            // Hidden before it is destroyed, so the old tile is out of view at once and does not
            // depend on when the destruction takes effect.
            tile->GetGameObject().SetActive(false);
            Platform::Destroy(tile->GetGameObject());
        }
    tiles.clear();
}

}  // namespace ShredViewParts

// The subscriptions must end here, in the body. The subjects are declared after _life and so are
// destroyed before it; without this call a click could still reach a handler whose subject is
// gone.
NewCollectionShredUIController::~NewCollectionShredUIController() { _life.Dispose(); }

// Needs SetParts to have run: the subscriptions are made on the parts present now, and parts set
// later would not be wired.
void NewCollectionShredUIController::Start() {
    _life.Add(ShredViewParts::Clicks(_parts.ConfirmShredAllDuplicateCardsButton).Subscribe([this](const Unit&) {
        ShowShredDuplicateConfirmationPopup(true);
    }));
    _life.Add(ShredViewParts::Clicks(_parts.ShredDuplicateCancelButton).Subscribe([this](const Unit&) {
        ShowShredDuplicateConfirmationPopup(false);
    }));
    // The bool argument selects the stepping overload: false takes one off, true adds one.
    _life.Add(ShredViewParts::Clicks(_parts.ReduceQuantityClickable).Subscribe([this](const Unit&) { OnChangeKeepQuantity(false); }));
    _life.Add(ShredViewParts::Clicks(_parts.IncreaseQuantityClickable).Subscribe([this](const Unit&) { OnChangeKeepQuantity(true); }));
    ShowShredModeChoice(true);
    ShowShredAllDuplicateCards(false);
    // The counter field starts at 0, so this first call counts as a change and publishes 1 to
    // whoever has subscribed by now.
    SetKeepQuantity(1);

    _rankToggles.clear();
    // Ranks count from 1 and the list from 0, so rank 3 takes element 2. The loop stops at the
    // shorter of RANK_COUNT and the list: with three toggles only ranks 1 to 3 are mapped, and
    // with seven the last two are ignored.
    for (int rank = 1; rank <= RANK_COUNT && rank <= static_cast<int>(_parts.RankFilterToggles.size()); ++rank)
        _rankToggles[rank] = _parts.RankFilterToggles[static_cast<size_t>(rank - 1)];
    _rarityToggles = {{CardRarity::COMMON, _parts.CommonBtn},           {CardRarity::UNCOMMON, _parts.UncommonBtn},
                      {CardRarity::RARE, _parts.RareBtn},               {CardRarity::SPECIAL_RARE, _parts.SpecialRareBtn},
                      {CardRarity::ULTRA_RARE, _parts.UltraRareBtn},    {CardRarity::MYTHIC, _parts.MythicBtn}};
    for (const auto& [rank, handle] : _rankToggles)
        if (auto* toggle = handle.Get())
            _life.Add(toggle->ToggleClickedEvent().Subscribe([this, rank = rank, handle = handle](const bool& enabled) {
                // Published before the toggle is redrawn, so if a subscriber resets the toggles
                // from a model, the clicked one still ends up showing the clicked state.
                _rankChanged.OnNext({enabled, rank});
                // The handle is captured by value and looked up again, because the subscriber just
                // called may have removed the toggle.
                if (auto* shown = handle.Get()) shown->SetIsOnAndSelected(enabled);
            }));
    for (const auto& [rarity, handle] : _rarityToggles)
        if (auto* toggle = handle.Get())
            _life.Add(toggle->ToggleClickedEvent().Subscribe([this, rarity = rarity, handle = handle](const bool& enabled) {
                _rarityChanged.OnNext({enabled, rarity});
                if (auto* shown = handle.Get()) shown->SetIsOnAndSelected(enabled);
            }));
    // Both calls pass a member subject, and that matters: the handler keeps a reference to it long
    // after Start has returned. A local subject would leave the reference dangling.
    const auto include = [this](const Handle<FilterToggle>& handle, Subject<bool>& subject) {
        if (auto* toggle = handle.Get())
            _life.Add(toggle->ToggleClickedEvent().Subscribe([&subject, handle](const bool& enabled) {
                subject.OnNext(enabled);
                if (auto* shown = handle.Get()) shown->SetIsOnAndSelected(enabled);
            }));
    };
    include(_parts.NormalBtn, _includeNormal);
    include(_parts.FoilBtn, _includeFoil);
}

Observable<Unit> NewCollectionShredUIController::OnSelectCardsModeEvent() const { return ShredViewParts::Clicks(_parts.SelectCardsnModeButton); }
Observable<Unit> NewCollectionShredUIController::OnAllDuplicatesModeEvent() const { return ShredViewParts::Clicks(_parts.AllDuplicatesModeButton); }
// This is the button inside the popup, not the one that opens it. Unlike cancel, its click does
// not close the popup here, so the subscriber has to.
Observable<Unit> NewCollectionShredUIController::OnConfirmShredAllDuplicateCardsEvent() const {
    return ShredViewParts::Clicks(_parts.ShredDuplicateConfirmButton);
}

void NewCollectionShredUIController::ShowShredDisplayContainer(bool show) { ShredViewParts::Show(_parts.ShredDisplayContainer, show); }
void NewCollectionShredUIController::ShowRarities(bool show) { ShredViewParts::Show(_parts.RarityContainer, show); }
void NewCollectionShredUIController::ShowShredDuplicateConfirmationPopup(bool show) {
    ShredViewParts::Show(_parts.ShredDuplicateConfirmPopupContainer, show);
}

// The subtitle is always the opposite of the mode panel. The duplicates panel is not touched, so
// switching modes also takes a call to ShowShredAllDuplicateCards.
void NewCollectionShredUIController::ShowShredModeChoice(bool open) {
    ShredViewParts::Show(_parts.ShredModeSelectionPanel, open);
    EnableDuplicateCardsSubTitle(!open);
}

void NewCollectionShredUIController::ShowShredAllDuplicateCards(bool show) {
    ShredViewParts::Show(_parts.ShredAllDuplicateCardContainer, show);
    // The literal is an int, so this sets the quantity to 1 and does not step it. Reopening with
    // the counter at 4 publishes 1; with the counter already at 1 nothing is published.
    if (show) OnChangeKeepQuantity(1);
}

void NewCollectionShredUIController::SetTitle(const std::string& text) { ShredViewParts::Write(_parts.TitleText, text); }
void NewCollectionShredUIController::SetCardsMatchFoundCount(const std::string& text) {
    ShredViewParts::Write(_parts.CardsMatchFoundCountText, text);
}
void NewCollectionShredUIController::SetShredDuplicateCardsCountText(const std::string& text) {
    ShredViewParts::Write(_parts.ShredDiplicateCardsCountText, text);
}
void NewCollectionShredUIController::EnableDuplicateCardsSubTitle(bool enable) { ShredViewParts::Show(_parts.SubTitle, enable); }

// Shows a model on the toggles; the keep counter is left as it is. A default model lights rank 1,
// common, uncommon and normal. Before Start the rank and rarity maps are empty, so only the normal
// and foil toggles would follow.
void NewCollectionShredUIController::SetupAllDuplicatesPopupFilters(const Logic::ShredFilterModel& model) {
    // A null list counts as holding nothing, which turns its toggles off.
    const auto holds = [](const auto& list, const auto& value) { return list && std::find(list->begin(), list->end(), value) != list->end(); };
    for (const auto& [rank, handle] : _rankToggles)
        if (auto* toggle = handle.Get()) toggle->SetIsOnAndSelected(holds(model.Ranks, rank));
    for (const auto& [rarity, handle] : _rarityToggles)
        if (auto* toggle = handle.Get()) toggle->SetIsOnAndSelected(holds(model.Rarities, rarity));
    if (auto* toggle = _parts.NormalBtn.Get()) toggle->SetIsOnAndSelected(model.IncludeNormal);
    if (auto* toggle = _parts.FoilBtn.Get()) toggle->SetIsOnAndSelected(model.IncludeFoil);
}

// Swaps the preview texts for the no-match text. Reward tiles stay as they are, so clear them
// separately when nothing matches.
void NewCollectionShredUIController::UpdateShredPreview(bool hasMatchingCard) {
    ShredViewParts::Show(_parts.ReceiveText, hasMatchingCard);
    ShredViewParts::Show(_parts.PreviewWarningContainer, hasMatchingCard);
    ShredViewParts::Show(_parts.CardsMatchFoundCountText, hasMatchingCard);
    ShredViewParts::Show(_parts.NoCardMatchFiltersText, !hasMatchingCard);
    // With no match the confirmation popup should not be reachable, and this button is what opens
    // it.
    if (auto* button = _parts.ConfirmShredAllDuplicateCardsButton.Get()) button->SetInteractable(hasMatchingCard);
}

NewCollectionShredUIController::RewardWidget* NewCollectionShredUIController::CreateRewardWidget() {
    return ShredViewParts::CreateTile(_parts.RewardTemplate, _parts.RewardsContainer, _rewards);
}

void NewCollectionShredUIController::ClearRewards() { ShredViewParts::ClearTiles(_rewards); }

void NewCollectionShredUIController::OnChangeKeepQuantity(int quantity) { SetKeepQuantity(std::max(1, quantity)); }

// The floor is 1: a reduce click at 1 computes 0, is raised back to 1 and publishes nothing. From
// 3 an increase gives 4.
void NewCollectionShredUIController::OnChangeKeepQuantity(bool increase) {
    SetKeepQuantity(std::max(1, _keepQuantity + (increase ? 1 : -1)));
}

// Clamps nothing itself; callers must pass at least 1.
void NewCollectionShredUIController::SetKeepQuantity(int quantity) {
    const bool changed = quantity != _keepQuantity;
    _keepQuantity = quantity;
    ShredViewParts::Write(_parts.KeepQuantityCount, std::to_string(quantity));
    // Comes last, so a subscriber that reads KeepQuantity already gets the new value. Repeated
    // values are held back, which also ends a loop where a subscriber sets the same quantity
    // again.
    if (changed) _copiesToKeep.OnNext(quantity);
}

NewCollectionUnitShredPopupUIController::~NewCollectionUnitShredPopupUIController() { _life.Dispose(); }

// Either button closes the popup, so a subscriber to the confirm or cancel stream does not have
// to. The panel is not hidden at start; its first state is whatever it was set up with.
void NewCollectionUnitShredPopupUIController::Start() {
    _life.Add(ShredViewParts::Clicks(_parts.ConfirmButton).Subscribe([this](const Unit&) { ShowPopup(false); }));
    _life.Add(ShredViewParts::Clicks(_parts.CancelButton).Subscribe([this](const Unit&) { ShowPopup(false); }));
}

// A second subscription to the same button that Start listens to. The button is looked up when
// this is called, so call it after SetParts.
Observable<Unit> NewCollectionUnitShredPopupUIController::OnConfirmShredEvent() const { return ShredViewParts::Clicks(_parts.ConfirmButton); }
Observable<Unit> NewCollectionUnitShredPopupUIController::OnCancelShredEvent() const { return ShredViewParts::Clicks(_parts.CancelButton); }
void NewCollectionUnitShredPopupUIController::ShowPopup(bool show) { ShredViewParts::Show(_parts.Panel, show); }
void NewCollectionUnitShredPopupUIController::SetTitle(const std::string& title) { ShredViewParts::Write(_parts.TitleText, title); }
void NewCollectionUnitShredPopupUIController::ShowLastCardWarning(bool show) { ShredViewParts::Show(_parts.LastCardWarning, show); }

NewCollectionUnitShredPopupUIController::RewardWidget* NewCollectionUnitShredPopupUIController::CreateRewardWidget() {
    return ShredViewParts::CreateTile(_parts.RewardTemplate, _parts.RewardsContainer, _rewards);
}

void NewCollectionUnitShredPopupUIController::ClearRewards() { ShredViewParts::ClearTiles(_rewards); }

Observable<Unit> NewCollectionShredRewardPopupUIController::OnSelectCardsModeEvent() const {
    return ShredViewParts::Clicks(_parts.CollectButton);
}

// Overwrites the three widgets, so one popup can show several rewards in turn. It does not show
// the panel.
void NewCollectionShredRewardPopupUIController::ShowCollectableReward(const std::string& name, std::shared_ptr<Sprite> sprite,
                                                                      const std::string& quantity) {
    ShredViewParts::Write(_parts.RewardNameText, name);
    if (Image* icon = _parts.RewardIcon.Get()) icon->SetSprite(std::move(sprite));
    ShredViewParts::Write(_parts.RewardQuantity, quantity);
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::Shred::View
