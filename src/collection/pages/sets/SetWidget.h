/*
 * Holds a set's two boxes of UI parts and one flag for which box is in front, and defines the
 * proxy that receives animation events by name for the widget. Parts come in through SetParts, and
 * the texts, backgrounds and completion states follow through separate setters. Clicks leave as
 * observables without data, so a subscriber has to know which widget it subscribed to. Copying is
 * written by hand in both classes: handles are carried over, and RemapReferences then gets a map
 * to redirect them.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/render/Animator.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"
#include "platform/task/Tasks.h"
#include "platform/ui/EventHandlers.h"

namespace VMR::Platform {
class Button;
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace VMR::Platform

namespace VMR::Core::Scenes::Main::NewCollection::Branches::Sets {

// One card set on the set list: the normal box with the player's progress and, once a prestige summary
// of the same set is applied, the prestige box behind it, swapped by the button or a swipe to the right.
class SetWidget : public Platform::Behaviour, public Platform::IEndDragHandler {
public:
    static constexpr float MIN_DRAG_DISTANCE_TO_SWAP_BOXES = 50.0f;
    static constexpr double REORDER_DELAY_SECONDS = 0.5;
    static constexpr std::string_view CARD_TO_PRESTIGE = "FromCardToPrestige";
    static constexpr std::string_view PRESTIGE_TO_CARD = "FromPrestigeToCard";

    // Kept in one struct so that the copy constructor and SetParts carry the parts over as a
    // whole; a handle added here needs no change in either.
    struct Parts {
        Platform::Handle<Platform::RectTransform> CardCollectionContainer;
        Platform::Handle<Platform::Image> CardBackgroundImage;
        // Foil, card and max grade each have a count text, a claimable rect and a checkmark rect,
        // in the same order as the parameters of SetCardCollectionData.
        Platform::Handle<Platform::Text> CardFoilCountText;
        Platform::Handle<Platform::Text> CardCardCountText;
        Platform::Handle<Platform::Text> CardMaxGradeCountText;
        Platform::Handle<Platform::RectTransform> CardFoilClaimableRect;
        Platform::Handle<Platform::RectTransform> CardCardClaimableRect;
        Platform::Handle<Platform::RectTransform> CardMaxGradeClaimableRect;
        Platform::Handle<Platform::RectTransform> CardFoilCheckmarkRect;
        Platform::Handle<Platform::RectTransform> CardCardCheckmarkRect;
        Platform::Handle<Platform::RectTransform> CardMaxGradeCheckmarkRect;
        Platform::Handle<Platform::Button> CardOpenSetButton;
        Platform::Handle<Platform::RectTransform> PrestigeCollectionContainer;
        Platform::Handle<Platform::Image> PrestigeBackgroundImage;
        Platform::Handle<Platform::Button> PrestigeOpenSetButton;
        Platform::Handle<Platform::Button> SwapBoxesButton;
        Platform::Handle<Platform::RectTransform> DotsContainer;
        Platform::Handle<Platform::Animator> Animator;
    };

    SetWidget() = default;
    // Takes the base and the handles only. The unique_ptr member rules out a default copy, and the
    // remaining members start fresh: the front flag is true again, and subscriptions and
    // cancellation source are empty, so the copy shares no running work with its source.
    SetWidget(const SetWidget& other) : Platform::Behaviour(other), _parts(other._parts) {}
    ~SetWidget() override;
    // Replaces the whole struct: a part left out of the new one becomes a default handle and does
    // not keep its former value.
    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    void Init();
    // Three groups in the order foil, cards, max grade, each a finished count text, a completed
    // flag and a claimable flag. An absent claimable value is a third state, distinct from false.
    // A plain bool converts to the optional, so two bools passed in the wrong order still compile.
    void SetCardCollectionData(const std::shared_ptr<Platform::Sprite>& background, const std::string& foilCount, bool isFoilCompleted,
                               std::optional<bool> isFoilClaimable, const std::string& cardCount, bool isCardCompleted,
                               std::optional<bool> isCardClaimable, const std::string& maxGradeCount, bool isMaxGradeCompleted,
                               std::optional<bool> isMaxGradeClaimable);
    void SetPrestigeCollectionData(const std::shared_ptr<Platform::Sprite>& background);
    void ShowSwapBoxButtons(bool show);
    Platform::Task<> SwapBoxes();
    void SetSwapBoxesButtonInteractable(bool interactable);
    void EnableSwapBoxButton() { SetSwapBoxesButtonInteractable(true); }
    void DisableSwapBoxButton() { SetSwapBoxesButtonInteractable(false); }
    bool IsCardCollectionBoxInFront() const { return _cardCollectionBoxIsInFront; }

    Platform::Observable<Platform::Unit> OpenCardCollectionEvent() const;
    Platform::Observable<Platform::Unit> OpenPrestigeCollectionEvent() const;

    void OnEndDrag(Platform::PointerEventData& eventData) override;

protected:
    void Start() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Parts _parts;
    bool _cardCollectionBoxIsInFront = true;
    Platform::CompositeDisposable _subscriptions;
    std::unique_ptr<Platform::CancellationTokenSource> _life;
};

// On the widget's animated object: hands the swap animations' two events to the widget.
class NewCollectionSetWidgetAnimationProxy : public Platform::Behaviour, public Platform::IAnimationEventReceiver {
public:
    // The texts are spelled like SetWidget's two methods without arguments, but nothing ties them
    // at compile time: renaming a method leaves its text as it was.
    static constexpr std::string_view ENABLE_SWAP_BOX_BUTTON = "EnableSwapBoxButton";
    static constexpr std::string_view DISABLE_SWAP_BOX_BUTTON = "DisableSwapBoxButton";

    NewCollectionSetWidgetAnimationProxy() = default;
    NewCollectionSetWidgetAnimationProxy(const NewCollectionSetWidgetAnimationProxy& other)
        : Platform::Behaviour(other), _handler(other._handler) {}
    void SetHandler(SetWidget* handler) { _handler = handler; }
    void OnAnimationEvent(std::string_view function) override;

protected:
    // A copied proxy starts with its source's handler, and this call lets the map redirect it, for
    // example to the copied widget.
    void RemapReferences(const Platform::ReferenceMap& map) override { map.RemapAll(_handler); }

private:
    Platform::Handle<SetWidget> _handler;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::Sets
