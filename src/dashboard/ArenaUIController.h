/*
 * Declares the view side of the arena panel: other code pushes texts, icons and on/off states into
 * it and gets button presses back as observables. The scene's objects come in through SetParts,
 * and the service kept for creating widgets through Construct, so both belong before the first
 * widget is asked for. Reward and deck widgets are kept in three lists that callers can read but
 * not change. Slides share one cancellation source, which a copy of the controller does not take
 * over.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/di/Di.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/render/Texture.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"
#include "platform/task/Tasks.h"

namespace VMR::Platform {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace VMR::Platform
namespace VMR::Core::Services::Instantiation {
class InstantiationService;
}
namespace VMR::Core::Services::Matchmaking {
class DeckSelectionWidget;
}
namespace VMR::Core::Scenes::Common::UI {
class ExtendedScrollRect;
}

namespace VMR::Core::Scenes::Main::Dashboard::UI {

class ArenaRewardWidget;

// The arena panel: a sliding panel over a dimmed backdrop with the mode's title and description, the rank
// block (tier icon, name, points and the weekly rewards, or the event's rewards) and the deck carousel
// with Fight, cancel and new-deck buttons. Each block has its own spinner until its data has come.
class ArenaUIController : public Platform::Behaviour {
public:
    // Length of a slide in seconds; together with the alpha below it is a compile-time constant,
    // so a change reaches users of this header only after they are rebuilt.
    static constexpr float SLIDE_SECONDS = 0.5f;
    static constexpr float SHOWN_BACKDROP_ALPHA = 0.9f;

    // The handles are grouped in one struct so that SetParts can replace them in one go and the
    // copy constructor can take them over as a unit. A fresh copy therefore starts with the same
    // handles as its original.
    struct Parts {
        Platform::Handle<Platform::Text> TitleMode;
        Platform::Handle<Platform::Text> DescriptionMode;
        Platform::Handle<Platform::Text> RankName;
        Platform::Handle<Platform::Text> RankPoints;
        Platform::Handle<Platform::Image> Bg;
        Platform::Handle<Platform::Image> RankIcon;
        Platform::Handle<Common::UI::ExtendedScrollRect> ScrollRect;
        Platform::Handle<Platform::RectTransform> MainContainer;
        Platform::Handle<Platform::RectTransform> PanelContainer;
        Platform::Handle<Platform::RectTransform> RankContainer;
        Platform::Handle<Platform::RectTransform> DeckPanelContainer;
        Platform::Handle<Platform::RectTransform> NoDeckContainer;
        Platform::Handle<Platform::RectTransform> DeckListContainer;
        Platform::Handle<Platform::RectTransform> RewardSpinner;
        Platform::Handle<Platform::RectTransform> DeckSpinner;
        Platform::Handle<Platform::RectTransform> RewardContainer;
        Platform::Handle<Platform::RectTransform> RewardEventContainer;
        Platform::Handle<ArenaRewardWidget> RewardTemplate;
        Platform::Handle<Platform::RectTransform> DeckContainer;
        Platform::Handle<Services::Matchmaking::DeckSelectionWidget> DeckTemplate;
        Platform::Handle<Platform::Button> BgBtn;
        Platform::Handle<Platform::Button> CancelBtn;
        Platform::Handle<Platform::Button> FightBtn;
        Platform::Handle<Platform::Button> NewDeckBtn;
        std::vector<Platform::Handle<Platform::GameObject>> RankedObjects;
        std::vector<Platform::Handle<Platform::GameObject>> EventObjects;
        // Content units between two deck tiles: tile i is placed at i times this from the first.
        float DeckSpacing = 0.0f;
    };
    ArenaUIController() = default;
    // A running slide belongs to the original.
    ArenaUIController(const ArenaUIController& other) : Platform::Behaviour(other), _parts(other._parts) {}
    // Declared here and defined out of line. Declaring it, like the copy constructor, also keeps
    // the compiler from generating move operations, so moving a controller falls back to the copy
    // above.
    ~ArenaUIController() override;

    // Replaces the whole set, with no merging: a handle left unset in the argument is unset here
    // afterwards, and DeckSpacing returns to 0 unless it is filled in too.
    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    using InjectMethod = Platform::Deps<Services::Instantiation::InstantiationService>;
    // Keeps just the address, so the service must outlive this controller. A copied controller
    // starts with a null pointer again and needs its own call.
    void Construct(Services::Instantiation::InstantiationService& instantiation) { _instantiation = &instantiation; }

    // Hands out a plain pointer without ownership; callers should fetch it when needed rather than
    // store it beyond the scene object's life.
    Common::UI::ExtendedScrollRect* ScrollRect() const { return _parts.ScrollRect.Get(); }
    // The three button events carry a Unit, which holds no data: a subscriber learns that the
    // button was pressed and must take the chosen deck or mode from elsewhere.
    Platform::Observable<Platform::Unit> CancelEvent() const;
    Platform::Observable<Platform::Unit> FightEvent() const;
    Platform::Observable<Platform::Unit> NewDeckEvent() const;

    // Starts the slide without waiting; a newer one stops it where it is.
    void Show(bool state);
    // Unlike Show, this returns a task, so a caller can wait for the slide and bring its own token
    // to end it.
    Platform::Task<> ShowAsync(bool state, Platform::CancellationToken token);
    void EnableEvent(bool state);

    ArenaRewardWidget* CreateRewardWiget(bool isEvent);
    Services::Matchmaking::DeckSelectionWidget* CreateDeckWidget();
    void ClearRewardWidgets();
    void ClearEventRewardWidgets();
    void ClearDeckWidgets();
    // The three getters return the live vectors, not snapshots. Adding or clearing widgets while a
    // caller loops over one would invalidate its iterators, so copy the list first if the loop
    // body can change it.
    const std::vector<Platform::Handle<ArenaRewardWidget>>& RewardWidgets() const { return _rewardWidgets; }
    const std::vector<Platform::Handle<ArenaRewardWidget>>& RewardEventWidgets() const { return _rewardEventWidgets; }
    const std::vector<Platform::Handle<Services::Matchmaking::DeckSelectionWidget>>& DeckWidgets() const { return _deckWidgets; }

    void SetTitleEvent(const std::string& text);
    void SetDescription(const std::string& text);
    void SetRankName(const std::string& text);
    void SetRankPoints(const std::string& text);
    void SetRankIcon(std::shared_ptr<Platform::Sprite> icon);
    void SetFightInteractable(bool interactable);
    void EnableDeckSpinner(bool state);
    void EnableRewardSpinner(bool state);
    void EnableRankContainer(bool state);
    void EnableDeckPanel(bool state);
    void EnableNoDeck(bool state);
    void EnableDeckList(bool state);

protected:
    void Awake() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    void SlideTo(float progress);

    Parts _parts;
    // Not owned, and null until Construct has run.
    Services::Instantiation::InstantiationService* _instantiation = nullptr;
    // Owned by this instance alone. Being a unique_ptr it cannot be copied, which is why the copy
    // constructor is written by hand and why assigning one controller to another does not compile.
    std::unique_ptr<Platform::CancellationTokenSource> _animToken;
    // These three lists start empty in a copied controller, since the copy constructor passes on
    // just the base and the parts; widgets tracked by the original are not tracked twice.
    std::vector<Platform::Handle<Services::Matchmaking::DeckSelectionWidget>> _deckWidgets;
    std::vector<Platform::Handle<ArenaRewardWidget>> _rewardWidgets;
    std::vector<Platform::Handle<ArenaRewardWidget>> _rewardEventWidgets;
};

}  // namespace VMR::Core::Scenes::Main::Dashboard::UI
