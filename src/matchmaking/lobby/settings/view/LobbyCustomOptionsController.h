/*
 * Declares the panel that edits the options of a custom duel. The parts are set from outside with
 * SetParts, then the panel is filled, given a selection, and read back with Get. It sends no event
 * when a choice changes, so whoever needs the options asks for them, for example when CloseEvent
 * fires.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"
#include "platform/task/Tasks.h"

namespace VMR::Platform {
class Button;
}
namespace VMR::Core::UI {
class CustomDropdown;
}
namespace VMR::Core::Scenes::Common::UI {
class AnimatedCanvasGroup;
}
namespace VMR::Core::Services::Duel::Models::Protocol::Entities {
class DuelCustomOptions;
class DuelCustomOptionsAvailableValues;
}  // namespace VMR::Core::Services::Duel::Models::Protocol::Entities

namespace VMR::Core::Scenes::Transition::Lobby::Settings::View {

// The custom duel options panel: six dropdowns of texts, a number as its digits and -1 as "Unlimited".
class LobbyCustomOptionsController : public Platform::Behaviour {
public:
    // These texts are both what the player sees and what Get compares with, so a changed or
    // translated text must come from the same constant on both sides.
    static constexpr std::string_view RANDOM = "Random";
    static constexpr std::string_view HOST = "Host";
    static constexpr std::string_view JOINER = "Joiner";
    static constexpr std::string_view UNLIMITED = "Unlimited";

    // The handles may be empty: the methods check each part before using it.
    struct Parts {
        Platform::Handle<Common::UI::AnimatedCanvasGroup> Group;
        Platform::Handle<Platform::Button> CloseButton;
        Platform::Handle<Platform::Button> BackgroundButton;
        Platform::Handle<Core::UI::CustomDropdown> StartingPlayer;
        Platform::Handle<Core::UI::CustomDropdown> TurnTime;
        Platform::Handle<Core::UI::CustomDropdown> StartHealth;
        Platform::Handle<Core::UI::CustomDropdown> StartPower;
        Platform::Handle<Core::UI::CustomDropdown> PowerPerRound;
        Platform::Handle<Core::UI::CustomDropdown> MaxPlayablePower;
    };
    using Options = Services::Duel::Models::Protocol::Entities::DuelCustomOptions;
    using AvailableValues = Services::Duel::Models::Protocol::Entities::DuelCustomOptionsAvailableValues;

    LobbyCustomOptionsController() = default;
    // Copies the handles as they are, so the copy names the same targets as the source until
    // RemapReferences redirects them.
    LobbyCustomOptionsController(const LobbyCustomOptionsController& other) : Platform::Behaviour(other), _parts(other._parts) {}

    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    Platform::Observable<Platform::Unit> CloseEvent() const;
    bool IsVisible() const;
    void SetVisible(bool isVisible);
    Platform::Task<> SetVisibleAwaitable(bool isVisible);

    // Takes a pointer so that null can mean "no values known": the call then does nothing.
    // SetSelection treats null the same way.
    void Fill(const AvailableValues* values);
    static std::vector<std::string> Stringify(const std::optional<std::vector<int32_t>>& values);
    static std::string Stringify(int32_t value);
    void SetSelection(const Options* options);
    // Affects the dropdowns only; the close and background buttons keep working when the options
    // are read-only.
    void SetInteractable(bool isInteractable);
    std::shared_ptr<const Options> Get() const;

protected:
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    // In a fixed order, with null for a missing dropdown.
    std::vector<Core::UI::CustomDropdown*> Dropdowns() const;
    Parts _parts;
};

}  // namespace VMR::Core::Scenes::Transition::Lobby::Settings::View
