/*
 * Declares the views of the shred scene, which hold widgets and display state but make no shred
 * request themselves. Each view gets its widgets as a struct of handles through SetParts, and the
 * two views that override Start subscribe to them there. Outside code listens to the streams and
 * answers by calling the show, set and create methods. The keep counter is the one value that the
 * duplicates view works out itself, and it announces each change of it.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "collection/operations/shred/ShredFilterModel.h"
#include "collection/operations/shred/ShredReward.h"
#include "contracts/common/CommonEnums.h"
#include "platform/engine/Engine.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Unit.h"

namespace VMR::Platform {
class Button;
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace VMR::Platform
namespace VMR::Core::Scenes::Main::NewCollection::Filters {
class NewCollectionFilterToggle;
}
namespace VMR::Core::Scenes::Transition::NewReward::UI {
class NewRewardWidget;
}

namespace VMR::Core::Scenes::Main::NewCollection::Branches::Shred::View {

// The shred display: the mode choice, the duplicates panel with its toggles, keep counter, preview texts
// and reward tiles, and the duplicates confirmation popup. Input is published; the manager decides.
class NewCollectionShredUIController : public Platform::Behaviour {
public:
    using FilterToggle = Filters::NewCollectionFilterToggle;
    using RewardWidget = Transition::NewReward::UI::NewRewardWidget;
    // The highest rank a toggle can stand for; toggles beyond the fifth in the list are not wired.
    static constexpr int RANK_COUNT = 5;

    // Handles refer to widgets and may lead to nothing, so each use in the source file looks the
    // widget up and tests it first.
    struct Parts {
        Platform::Handle<Platform::RectTransform> ShredDisplayContainer;
        Platform::Handle<Platform::Text> TitleText;
        Platform::Handle<Platform::RectTransform> SubTitle;
        Platform::Handle<Platform::RectTransform> ShredModeSelectionPanel;
        Platform::Handle<Platform::Button> SelectCardsnModeButton;
        Platform::Handle<Platform::Button> AllDuplicatesModeButton;
        Platform::Handle<Platform::RectTransform> ShredAllDuplicateCardContainer;
        // Order matters: the first entry is rank 1, the second rank 2, and so on.
        std::vector<Platform::Handle<FilterToggle>> RankFilterToggles;
        Platform::Handle<Platform::RectTransform> RarityContainer;
        Platform::Handle<FilterToggle> CommonBtn, UncommonBtn, RareBtn, SpecialRareBtn, UltraRareBtn, MythicBtn;
        Platform::Handle<FilterToggle> NormalBtn, FoilBtn;
        Platform::Handle<Platform::Button> ReduceQuantityClickable, IncreaseQuantityClickable;
        Platform::Handle<Platform::Text> KeepQuantityCount;
        Platform::Handle<Platform::Text> CardsMatchFoundCountText;
        Platform::Handle<Platform::RectTransform> PreviewWarningContainer;
        Platform::Handle<Platform::Text> ReceiveText;
        Platform::Handle<Platform::RectTransform> RewardsContainer;
        // The model that reward tiles are cloned from. It is never filled or cleared itself, so it
        // has to stay alive as long as tiles are needed.
        Platform::Handle<RewardWidget> RewardTemplate;
        Platform::Handle<Platform::RectTransform> NoCardMatchFiltersText;
        // Opens the confirmation popup; ShredDuplicateConfirmButton below is the one that gives
        // the final consent.
        Platform::Handle<Platform::Button> ConfirmShredAllDuplicateCardsButton;
        Platform::Handle<Platform::RectTransform> ShredDuplicateConfirmPopupContainer;
        Platform::Handle<Platform::Text> ShredDiplicateCardsCountText;
        Platform::Handle<Platform::Button> ShredDuplicateConfirmButton, ShredDuplicateCancelButton;
    };

    NewCollectionShredUIController() = default;
    // The handlers made in Start capture this object's address, so a copy could not take them
    // over. Deleting the copy also leaves the class without a move.
    NewCollectionShredUIController(const NewCollectionShredUIController&) = delete;
    ~NewCollectionShredUIController() override;
    // Call it before Start. It replaces the handles but does not move subscriptions already made
    // on the old widgets.
    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    // This stream and the next two are taken from the buttons at the time of the call, so ask for
    // them after SetParts. The subject-based ones below can be subscribed to earlier.
    Platform::Observable<Platform::Unit> OnSelectCardsModeEvent() const;
    Platform::Observable<Platform::Unit> OnAllDuplicatesModeEvent() const;
    Platform::Observable<Platform::Unit> OnConfirmShredAllDuplicateCardsEvent() const;
    // The bool is the toggle's new state and the int its rank: {false, 2} means rank 2 was
    // switched off. One pair covers one toggle, not the whole selection.
    Platform::Observable<std::pair<bool, int>> RankSelectionChanged() const { return _rankChanged.AsObservable(); }
    Platform::Observable<std::pair<bool, DTO::TcgCommon::CardRarity>> RaritiesSelectionChanged() const { return _rarityChanged.AsObservable(); }
    Platform::Observable<bool> IncludeNormalCardsEvent() const { return _includeNormal.AsObservable(); }
    Platform::Observable<bool> IncludeFoilCardsEvent() const { return _includeFoil.AsObservable(); }
    // Raised only when the number changes. Subscribe before Start to receive the initial 1, or
    // read KeepQuantity afterwards.
    Platform::Observable<int> CopiesToKeepCountChangedEvent() const { return _copiesToKeep.AsObservable(); }
    // Declared for the shred's own reward panel; the flows close the scene and show rewards through the
    // shred service and the reward overlay, so nothing raises these.
    Platform::Observable<Platform::Unit> CloseShredEvent() const { return _closeShred.AsObservable(); }
    Platform::Observable<Platform::Unit> AllRewardsClaimedEvent() const { return _allRewardsClaimed.AsObservable(); }
    Platform::ReadOnlyReactiveProperty<Logic::ShredRewardType> OnPopShredReward() const { return _popShredReward.AsReadOnly(); }

    void ShowShredDisplayContainer(bool show);
    void ShowRarities(bool show);
    void ShowShredDuplicateConfirmationPopup(bool show);
    void ShowShredModeChoice(bool open);
    // Showing also puts the keep counter back to 1; hiding leaves it alone.
    void ShowShredAllDuplicateCards(bool show);
    void SetTitle(const std::string& text);
    void SetCardsMatchFoundCount(const std::string& text);
    void SetShredDuplicateCardsCountText(const std::string& text);
    void EnableDuplicateCardsSubTitle(bool enable);
    // Call it after Start, which fills the rank and rarity maps it walks through.
    void SetupAllDuplicatesPopupFilters(const Logic::ShredFilterModel& model);
    void UpdateShredPreview(bool hasMatchingCard);
    // May return null when the template or container is missing. The view keeps a handle to the
    // tile for ClearRewards, so the caller should not destroy it or use the pointer after
    // clearing.
    RewardWidget* CreateRewardWidget();
    void ClearRewards();

    // The argument's type picks the overload: an int sets the quantity, with anything below 1
    // raised to 1, and a bool steps it. Passing 1 and passing true therefore do different things.
    void OnChangeKeepQuantity(int quantity);
    void OnChangeKeepQuantity(bool increase);
    // Returns 0 until Start has run, and at least 1 from then on.
    int KeepQuantity() const { return _keepQuantity; }

protected:
    // The wiring of waking and starting in one step: the parts are set after the component is added.
    void Start() override;

private:
    // The one place that writes the counter, so the field, the text and the event stay in step.
    void SetKeepQuantity(int quantity);

    Parts _parts;
    // 0 is a value the counter never shows, which makes the first set to 1 in Start count as a
    // change.
    int _keepQuantity = 0;
    // Keyed by rank from 1, not by list position. Start clears and refills it.
    std::map<int, Platform::Handle<FilterToggle>> _rankToggles;
    std::vector<std::pair<DTO::TcgCommon::CardRarity, Platform::Handle<FilterToggle>>> _rarityToggles;
    // Tiles created since the last clear. A new preview should clear first, or its tiles are added
    // to the old ones.
    std::vector<Platform::Handle<RewardWidget>> _rewards;
    // Declared before the subjects and therefore destroyed after them, which is why the destructor
    // disposes it explicitly.
    Platform::CompositeDisposable _life;
    Platform::Subject<std::pair<bool, int>> _rankChanged;
    Platform::Subject<std::pair<bool, DTO::TcgCommon::CardRarity>> _rarityChanged;
    Platform::Subject<bool> _includeNormal;
    Platform::Subject<bool> _includeFoil;
    Platform::Subject<int> _copiesToKeep;
    Platform::Subject<Platform::Unit> _closeShred;
    Platform::Subject<Platform::Unit> _allRewardsClaimed;
    Platform::ReactiveProperty<Logic::ShredRewardType> _popShredReward{Logic::ShredRewardType::STATIC_STONES};
};

// The confirmation of a shred of chosen copies: its title, reward tiles, last-copy warning and buttons.
class NewCollectionUnitShredPopupUIController : public Platform::Behaviour {
public:
    using RewardWidget = Transition::NewReward::UI::NewRewardWidget;

    // The panel is separate from the component, so ShowPopup can switch it without addressing the
    // component's own game object.
    struct Parts {
        Platform::Handle<Platform::RectTransform> Panel;
        Platform::Handle<Platform::Text> TitleText;
        Platform::Handle<Platform::RectTransform> RewardsContainer;
        Platform::Handle<RewardWidget> RewardTemplate;
        Platform::Handle<Platform::RectTransform> LastCardWarning;
        Platform::Handle<Platform::Button> CancelButton;
        Platform::Handle<Platform::Button> ConfirmButton;
    };

    NewCollectionUnitShredPopupUIController() = default;
    // Not copyable, because the click handlers hold the address of this object.
    NewCollectionUnitShredPopupUIController(const NewCollectionUnitShredPopupUIController&) = delete;
    ~NewCollectionUnitShredPopupUIController() override;
    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    // The popup also closes itself on this click, so the listener has just the shred to start.
    Platform::Observable<Platform::Unit> OnConfirmShredEvent() const;
    Platform::Observable<Platform::Unit> OnCancelShredEvent() const;
    void ShowPopup(bool show);
    void SetTitle(const std::string& title);
    // Independent of ShowPopup: the warning keeps its last state, so set it for every opening,
    // with false as well as true.
    void ShowLastCardWarning(bool show);
    // Null when the template or container is missing. Call ClearRewards before listing a new set,
    // since closing the popup does not remove the tiles.
    RewardWidget* CreateRewardWidget();
    void ClearRewards();

protected:
    void Start() override;

private:
    Parts _parts;
    std::vector<Platform::Handle<RewardWidget>> _rewards;
    // Holds the two closing subscriptions; the destructor ends them so that no later click reaches
    // this object.
    Platform::CompositeDisposable _life;
};

// One collectable reward of a shred: its name, icon and quantity, and a collect button. The shred scene
// does not place it; a reward panel that lists rewards one by one does.
class NewCollectionShredRewardPopupUIController : public Platform::Behaviour {
public:
    // Panel is carried for whoever places the popup; this class's own methods do not switch it.
    struct Parts {
        Platform::Handle<Platform::RectTransform> Panel;
        Platform::Handle<Platform::Text> RewardNameText;
        Platform::Handle<Platform::Image> RewardIcon;
        Platform::Handle<Platform::Text> RewardQuantity;
        Platform::Handle<Platform::Button> CollectButton;
    };

    NewCollectionShredRewardPopupUIController() = default;
    NewCollectionShredRewardPopupUIController(const NewCollectionShredRewardPopupUIController&) = delete;
    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    // The collect button's click (the name the reward panels know it by).
    Platform::Observable<Platform::Unit> OnSelectCardsModeEvent() const;
    // The quantity comes formatted, as a shred reward carries it.
    void ShowCollectableReward(const std::string& name, std::shared_ptr<Platform::Sprite> sprite, const std::string& quantity);

private:
    // The class makes no subscriptions of its own, so it needs neither a Start nor a disposable
    // beside these handles.
    Parts _parts;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::Shred::View
