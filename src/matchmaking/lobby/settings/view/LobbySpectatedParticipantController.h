/*
 * Declares the panel with the two tiles and the looks they switch between. SetParts supplies
 * tiles, colours and sprites, Construct supplies the localization service, and both should come
 * before the names are set. Names and selection are independent of each other, so they can be set
 * in either order. The bool in each call and in the click stream means the same: true for the
 * host, false for the joiner.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/di/Di.h"
#include "platform/engine/Engine.h"
#include "platform/math/Color.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Disposable.h"
#include "platform/task/Tasks.h"

namespace VMR::Platform {
class Sprite;
}
namespace VMR::Core::Scenes::Common::UI {
class AnimatedCanvasGroup;
}
namespace VMR::Core::Services::Localization {
class LocalizationService;
}

namespace VMR::Core::Scenes::Transition::Lobby::Settings::View {

class LobbySpectatedParticipantWidget;

// A spectator's choice of side: the host's tile and the joiner's.
class LobbySpectatedParticipantController : public Platform::Behaviour {
public:
    static constexpr std::string_view WAITING_KEY = "lobby/waiting";

    struct Parts {
        Platform::Handle<Common::UI::AnimatedCanvasGroup> Group;
        Platform::Handle<LobbySpectatedParticipantWidget> SpectateHost;
        Platform::Handle<LobbySpectatedParticipantWidget> SpectateJoiner;
        // All four colours start as opaque white, so the two looks differ only once the parts are
        // filled in.
        Platform::Color SelectedTextColor{1, 1, 1, 1};
        Platform::Color SelectedBackgroundColor{1, 1, 1, 1};
        std::shared_ptr<Platform::Sprite> SelectedBackgroundSprite;
        Platform::Color NotSelectedTextColor{1, 1, 1, 1};
        Platform::Color NotSelectedBackgroundColor{1, 1, 1, 1};
        std::shared_ptr<Platform::Sprite> NotSelectedBackgroundSprite;
    };

    LobbySpectatedParticipantController() = default;
    // The click subject and the subscriptions are left out: a copy starts with its own empty ones
    // and subscribes in its own Awake. Sharing them would tie the copy's clicks to the source's
    // lifetime.
    LobbySpectatedParticipantController(const LobbySpectatedParticipantController& other)
        : Platform::Behaviour(other), _parts(other._parts), _localization(other._localization) {}

    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }
    // Injected when the scene's objects are, so the waiting text is read in the player's language.
    using InjectMethod = Platform::Deps<Services::Localization::LocalizationService>;
    // Keeps only the address, so the service must outlive this object.
    void Construct(Services::Localization::LocalizationService& localization) { _localization = &localization; }

    // True for the host's tile.
    Platform::Observable<bool> ClickEvent() const { return _clickEvent.AsObservable(); }
    bool IsVisible() const;
    void SetVisible(bool isVisible);
    // A blank name shows the waiting text, in italics and dimmed.
    void SetName(bool isHost, const std::string& name);
    // Changes the look only and sends no click event.
    void SetSelected(bool isHost);

protected:
    void Awake() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    void SetLook(LobbySpectatedParticipantWidget* tile, bool isSelected);

    Parts _parts;
    // Null until Construct has run; SetName checks for that.
    Services::Localization::LocalizationService* _localization = nullptr;
    // Outlives the single tile clicks: listeners subscribe to this one stream and never to the
    // tiles.
    Platform::Subject<bool> _clickEvent;
    // Holds the subscriptions made in Awake, so that OnDestroy can end them together.
    Platform::CompositeDisposable _clicks;
};

}  // namespace VMR::Core::Scenes::Transition::Lobby::Settings::View
