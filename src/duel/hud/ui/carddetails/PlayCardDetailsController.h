/*
 * Declares the view of the zoomed card overlay, which displays what it is given and reports input
 * as observables without deciding when to open or close. Its owner hands over the parts and
 * services, subscribes to the events and awaits ShowAsync with a card, or with none to hide. The
 * parts, the services and the current alteration lines are the state that the show, rune and tilt
 * calls work on.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/math/Vector2.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"
#include "platform/task/Task.h"

namespace VMR::Platform {
class Button;
class CancellationToken;
class CanvasGroup;
class Image;
class RectTransform;
class ScrollRect;
class Sprite;
class Text;
template <class T>
class Subject;
}  // namespace VMR::Platform
namespace VMR::Core::UI {
class Clickable;
class Draggable;
struct DragEvent;
}  // namespace VMR::Core::UI
namespace VMR::Core::Services::Cards {
class NewCardUIDisplayer;
class ICardDisplayer;
}  // namespace VMR::Core::Services::Cards
namespace VMR::Core::Services::Addressables {
class GlobalCardExtrasService;
class CardExtrasLibrary;
}  // namespace VMR::Core::Services::Addressables
namespace VMR::Core::Services::Localization {
class LocalizationService;
}
namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Models {
class PlayCardModel;
class PlayAlterationModel;
}  // namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Models

namespace VMR::Core::Scenes::Main::Play::Branches::UI::CardDetails::View {

class PlayCardDetailsWidget;
class PlayCardDetailsRuneWidget;

// The zoomed card over the board: the card, tilted by drags, its name and title, who owns and controls
// it, one line per alteration in a panel that scrolls past three, and its runes explained on request.
class PlayCardDetailsController : public Platform::Behaviour {
public:
    using Card = Root::Gameplay::Models::PlayCardModel;
    using Alteration = Root::Gameplay::Models::PlayAlterationModel;
    using Sprites = std::vector<std::shared_ptr<Platform::Sprite>>;
    // Length in seconds of the show and of the hide alike; an animation that starts halfway still
    // takes this long.
    static constexpr float SHOW_SECONDS = 0.25f;

    // Handles to the objects of the overlay's subtree. They do not own their targets, and each use
    // tests for null first.
    struct Parts {
        Platform::Handle<Platform::CanvasGroup> Group;
        // The alterations panel; its height is set per card and its pivot is animated to slide it
        // in and out.
        Platform::Handle<Platform::RectTransform> Effects;
        Platform::Handle<Platform::ScrollRect> Scroll;
        // The model that alteration lines are instantiated from; it is inactive once Awake has
        // run.
        Platform::Handle<PlayCardDetailsWidget> Template;
        Platform::Handle<Platform::RectTransform> Container;
        Platform::Handle<Core::Services::Cards::NewCardUIDisplayer> CardDisplayer;
        // Carries the tilt, the bottom offset above the panel and the show and hide scale.
        Platform::Handle<Platform::RectTransform> CardDisplayerRect;
        Platform::Handle<Platform::Text> CardName;
        Platform::Handle<Platform::Text> CardLabel;
        Platform::Handle<Platform::Text> Owner;
        Platform::Handle<Platform::Text> Control;
        Platform::Handle<Platform::RectTransform> RunesContainer;
        Platform::Handle<Platform::Button> RunesButton;
        // Prepared entries, filled in order; their number limits how many runes can be explained.
        std::vector<Platform::Handle<PlayCardDetailsRuneWidget>> Runes;
        Platform::Handle<Platform::Text> NoAlteration;
        Platform::Handle<Platform::Image> BottomGradient;
        Platform::Handle<Core::UI::Clickable> Clickable;
        Platform::Handle<Core::UI::Draggable> Draggable;
        // The one icon used for a capture-immune alteration without elements. It is shared and not
        // a handle, so RemapReferences leaves it out and copies use the same sprite.
        std::shared_ptr<Platform::Sprite> CaptureImmuneSprite;
    };

    PlayCardDetailsController();
    PlayCardDetailsController(const PlayCardDetailsController& other);
    ~PlayCardDetailsController() override;

    // Has to come before Awake, which connects the clickable, the button and the draggable once
    // and does not look at them again.
    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }
    void SetServices(Core::Services::Addressables::GlobalCardExtrasService* extras, Core::Services::Addressables::CardExtrasLibrary* cardExtras,
                     Core::Services::Localization::LocalizationService* localization);

    // The three events complete when the controller is destroyed.
    Platform::Observable<Platform::Unit> QuitEvent() const;
    Platform::Observable<Platform::Unit> ToggleRunesEvent() const;
    Platform::Observable<Core::UI::DragEvent> DragEvent() const;
    // False as well when the runes container is gone.
    bool AreRunesVisibles() const;

    // Fills the overlay with the card and shows it; hides it for none.
    Platform::Task<> ShowAsync(std::shared_ptr<Card> card, std::string owner, std::string controller, Platform::CancellationToken token);
    // Animates in either direction without touching the contents. The group is active from the
    // start of a show and goes inactive after a hide that was not cancelled.
    Platform::Task<> ShowAsync(bool isVisible, Platform::CancellationToken token);
    void SetRunesOverlayVisible(bool isVisible);
    // Also closes the runes overlay and hides its button when the card has no model or no runes.
    void SetRunes(const Card& card);
    // The icons of one alteration line; absent when it has none.
    std::optional<Sprites> GetSprites(const Alteration* alteration) const;
    // Null once the displayer is gone.
    Core::Services::Cards::ICardDisplayer* GetCardDisplayer() const;
    // Takes Euler angles in degrees about the x and y axes and keeps z at zero; limiting them is
    // up to the caller.
    void Tilt(Platform::Vector2 orientation);

    // The alterations panel's height for a number of alterations.
    static float PanelHeight(size_t alterations);
    // The source text's fallback: the type's name in lower case with spaces, first letter upper-cased.
    static std::string FallbackName(std::string_view typeName);

    // The lines of the last card shown. They outlive a hide and are destroyed when the next card
    // is shown.
    const std::vector<Platform::Handle<PlayCardDetailsWidget>>& Widgets() const { return _widgets; }

protected:
    void Awake() override;
    void RemapReferences(const Platform::ReferenceMap& map) override;
    void OnDestroy() override;

private:
    std::string SourceText(const Alteration& alteration) const;
    std::string Text(const std::string& key) const;

    Parts _parts;
    // The three services are borrowed and may be null: icons then come out as null and texts as
    // empty strings, or as the fallback name for an alteration's source.
    Core::Services::Addressables::GlobalCardExtrasService* _extras = nullptr;
    Core::Services::Addressables::CardExtrasLibrary* _cardExtras = nullptr;
    Core::Services::Localization::LocalizationService* _localization = nullptr;
    std::unique_ptr<Platform::Subject<Platform::Unit>> _quit;
    std::unique_ptr<Platform::Subject<Platform::Unit>> _toggleRunes;
    std::unique_ptr<Platform::Subject<Core::UI::DragEvent>> _drag;
    // Holds the click and drag subscriptions; the button's listener is not among them.
    Platform::CompositeDisposable _disposables;
    std::vector<Platform::Handle<PlayCardDetailsWidget>> _widgets;
    // Set by the first Awake and deliberately not copied, so that a copy connects its own parts.
    bool _wired = false;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI::CardDetails::View
