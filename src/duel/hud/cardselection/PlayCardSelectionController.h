/*
 * Declares the view side of a card selection: it holds the overlay's parts, reports validation,
 * card clicks, drags and reveal-board clicks as streams, and takes orders to add, mark, show, turn
 * and hide cards. It decides nothing about the picks; the service that drives it keeps them and
 * tells it by uuid which cards to mark. For one selection that service calls Clear, then Add for
 * each card, then ShowAsync, RevealAsync and at last HideAsync, awaiting each animation before the
 * next step. The timer, title and button setters are called in between.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/di/Roles.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/math/Color.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Unit.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"
#include "ui/pointer/ClickEvent.h"
#include "utils/logging/Log.h"

namespace VMR::Platform {
class Button;
class CanvasGroup;
class RectTransform;
class Sprite;
class Text;
}  // namespace VMR::Platform
namespace VMR::Core::UI {
class Clickable;
}
namespace VMR::Core::Services::Audio {
class AudioService;
}
namespace VMR::Core::Services::Cards {
class ICardDisplayer;
}
namespace VMR::Core::Systems::Device {
class PlatformSystem;
}
namespace VMR::Core::Scenes::Main::Play::Root::Parameters {
struct PlayCardSelectionParameters;
}

namespace VMR::Core::Scenes::Main::Play::Branches::Helpers::CardSelection {

class PlayCardSelectionWidget;

// The card selection's screen overlay: a fan of card widgets turning about a point below the screen, a
// title, a countdown, the validation button and the reveal-board button.
class PlayCardSelectionController : public Platform::Behaviour {
public:
    static constexpr std::string_view LOG = "PlayCardSelectionController";

    // Handles to scene objects, held without owning them. RemapReferences gets the map that ties a
    // copy to objects of its own.
    struct Parts {
        Platform::Handle<PlayCardSelectionWidget> Template;
        Platform::Handle<Platform::RectTransform> Container;
        Platform::Handle<Platform::Button> ValidateButton;
        Platform::Handle<Core::UI::Clickable> RevealBoardButton;
        Platform::Handle<Platform::CanvasGroup> Group;
        Platform::Handle<Platform::Text> TitleText;
        Platform::Handle<Platform::RectTransform> Separator;
        Platform::Handle<Platform::RectTransform> TimerContainer;
        Platform::Handle<Platform::Text> TimerTitleText;
        Platform::Handle<Platform::Text> TimerValueText;
    };
    // What the editor set on the view.
    struct Look {
        Platform::Color PositiveSelectionColor;
        Platform::Color NegativeSelectionColor;
        std::shared_ptr<Platform::Sprite> PositiveSelectionIcon;
        std::shared_ptr<Platform::Sprite> NegativeSelectionIcon;
        // Degrees of fan rotation per unit of horizontal drag.
        float DragFactor = 0.0f;
    };

    PlayCardSelectionController();
    // A copy shows no cards and has streams of its own.
    PlayCardSelectionController(const PlayCardSelectionController& other);
    ~PlayCardSelectionController() override;

    using InjectMethod = Platform::Deps<Core::Services::Audio::AudioService, Root::Parameters::PlayCardSelectionParameters,
                                        Systems::Device::PlatformSystem>;
    // The three dependencies are kept as plain pointers, null until this runs, so they have to
    // outlive the view.
    void Construct(Core::Services::Audio::AudioService& audio, const Root::Parameters::PlayCardSelectionParameters& parameters,
                   Systems::Device::PlatformSystem& platform);

    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }
    void SetLook(Look look) { _look = std::move(look); }
    const Look& GetLook() const { return _look; }

    // Carries no data; the listener looks up the picks in its own state.
    Platform::Observable<Platform::Unit> ValidateEvent() const;
    Platform::Observable<std::string> CardClickEvent() const { return _cardClickEvent->AsObservable(); }
    Platform::Observable<Core::UI::DragEvent> DragEvent() const { return _dragEvent->AsObservable(); }
    // Carries presses as well as releases; the listener tells them apart by the event's phase to
    // hide the overlay only while the button is held.
    Platform::Observable<Core::UI::ClickEvent> RevealBoardClickEvent() const;

    // Called at the start of each selection, even one with no cards, and again on a turn swap.
    void Clear();
    // The card view to paint, turned to show its back; none without a template or for a uuid shown already.
    Core::Services::Cards::ICardDisplayer* Add(const std::string& cardUuid, std::shared_ptr<Platform::Sprite> cardBack,
                                         bool isPositiveSelection);
    // Called for each card after each change of the picks, so it often receives the state a card
    // already has.
    void SetSelected(const std::string& cardUuid, bool isSelected);
    // Awaited before any countdown to the start date begins, with the cards still face down.
    Platform::Task<> ShowAsync(Platform::CancellationToken token);
    // Run once the start date has passed; clicks on cards count only after it has finished.
    Platform::Task<> RevealAsync(Platform::CancellationToken token);
    // Absent list: no card leaves as selected.
    Platform::Task<> HideAsync(std::optional<std::vector<std::string>> discardeds, Platform::CancellationToken token);
    void SetTitle(const std::optional<std::string>& title);
    void SetTimerVisible(bool isVisible);
    void SetTimerTitle(const std::string& title);
    // Fed once a frame with the seconds left while a countdown runs.
    void SetTimerValue(float seconds);
    void SetValidationButtonInteractable(bool isInteractable);
    // Apart from interactable: the service shows the button to the Player role alone, and switches
    // it on and off as the picks change.
    void SetValidationButtonVisible(bool isVisible);
    void SetRevealBoardButtonVisible(bool isVisible);
    void SetShiftY(float shiftY);
    // The service passes 0 while the reveal-board button is pressed and 1 on release.
    void SetGrouplAlpha(float alpha);
    // The step is the raw horizontal drag; the service forwards it unscaled, even before the cards
    // are turned up.
    void RotateCards(float step);

    float HalfAngle() const { return _halfAngle; }
    // The widgets in display order.
    std::vector<PlayCardSelectionWidget*> Widgets() const;
    PlayCardSelectionWidget* WidgetOf(const std::string& cardUuid) const;

protected:
    void Awake() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Parts _parts;
    Look _look;
    Core::Services::Audio::AudioService* _audio = nullptr;
    const Root::Parameters::PlayCardSelectionParameters* _parameters = nullptr;
    Systems::Device::PlatformSystem* _platform = nullptr;
    // Held by pointer, so a copied view can be given fresh streams in place of the source's
    // subscribers.
    std::unique_ptr<Platform::Subject<std::string>> _cardClickEvent;
    std::unique_ptr<Platform::Subject<Core::UI::DragEvent>> _dragEvent;
    Platform::CompositeDisposable _disposables;
    // Pairs in a vector, which keeps the order of the fan where a map keyed by uuid would lose it.
    std::vector<std::pair<std::string, Platform::Handle<PlayCardSelectionWidget>>> _cards;
    float _halfAngle = 0.0f;
    Core::Utils::Logging::Log _log{LOG};
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Helpers::CardSelection
