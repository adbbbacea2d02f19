/*
 * Declares the link between three event sources, namely hand selection, rune input and screen
 * size, and the hint box. Initialize makes the subscriptions and Dispose releases them. The
 * handlers keep no state between events and build the text anew each time.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/di/Di.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Disposable.h"

namespace VMR::Core::Services::Localization {
class LocalizationService;
}
namespace VMR::Core::Services::Cards {
struct RuneModel;
}
namespace VMR::Core::Systems::Device {
class PlatformSystem;
}
namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Services {
class PlayHandService;
}
namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Models {
class PlayCardModel;
}
namespace VMR::Core::Scenes::Main::Play::Branches::Helpers::RuneInput {
class PlayRuneInputService;
}

namespace VMR::Core::Scenes::Main::Play::Branches::UI::RunesHint {

class PlayRunesHintController;

// Feeds the runes hint from the hand's selection and the rune being aimed; whichever changed last wins.
class PlayRunesHintManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "PlayRunesHintManager";

    using Inject = Platform::Deps<Core::Services::Localization::LocalizationService, Root::Gameplay::Services::PlayHandService,
                                  Helpers::RuneInput::PlayRuneInputService, PlayRunesHintController, Core::Systems::Device::PlatformSystem>;
    // The parameters follow the order of the types in Inject; keep the two in step. The services
    // are held by reference and must outlive this object.
    PlayRunesHintManager(Core::Services::Localization::LocalizationService& localization, Root::Gameplay::Services::PlayHandService& hand,
                         Helpers::RuneInput::PlayRuneInputService& runeInput, PlayRunesHintController& view,
                         Core::Systems::Device::PlatformSystem& platform);

    // Sets the box's height before subscribing.
    void Initialize() override;
    void Dispose() override;

    // The box's anchored Y for a screen shape (MiddleNormalized, clamped).
    static float PositionY(float middleNormalized);

private:
    // Lists the card's runes with their levels, or hides the box when there are none.
    void OnHandSelection(const std::shared_ptr<Root::Gameplay::Models::PlayCardModel>& card);
    // An empty optional means no rune is being aimed and hides the box, even if a card is still
    // selected.
    void OnRuneHintChanged(const std::optional<Core::Services::Cards::RuneModel>& rune);
    // Reads the current screen shape from the platform system, so the event's own value is not
    // needed.
    void OnResize();

    Core::Services::Localization::LocalizationService& _localization;
    Root::Gameplay::Services::PlayHandService& _hand;
    Helpers::RuneInput::PlayRuneInputService& _runeInput;
    // Resolved on every event; once the view is gone the handlers do nothing.
    Platform::Handle<PlayRunesHintController> _view;
    Core::Systems::Device::PlatformSystem& _platform;
    // Holds the subscriptions whose callbacks capture this, so it has to be disposed before the
    // object goes away.
    Platform::CompositeDisposable _disposables;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI::RunesHint
