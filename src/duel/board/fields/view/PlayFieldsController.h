#pragma once

#include <optional>

#include "contracts/common/CommonEnums.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"

namespace VMR::Core::Scenes::Main::Play::Root::Parameters {
struct PlayFieldParameters;
}

namespace VMR::Core::Scenes::Main::Play::Branches::Fields::View {

class PlayFieldWidget;

// The seven field visuals, one per element: a transition fades the old one out while the new one fades in.
class PlayFieldsController : public Platform::Behaviour {
public:
    using Element = std::optional<DTO::TcgCommon::CardElement>;
    struct Widgets {
        PlayFieldWidget* Air = nullptr;
        PlayFieldWidget* Dark = nullptr;
        PlayFieldWidget* Earth = nullptr;
        PlayFieldWidget* Fire = nullptr;
        PlayFieldWidget* Life = nullptr;
        PlayFieldWidget* Light = nullptr;
        PlayFieldWidget* Water = nullptr;
    };

    PlayFieldsController() = default;
    PlayFieldsController(const PlayFieldsController&) = default;

    void SetWidgets(const Widgets& widgets);

    // Nothing for no element, or for one whose widget is missing.
    PlayFieldWidget* GetWidget(Element element) const;
    Platform::Task<> TransitionAsync(Element from, Element to, const Root::Parameters::PlayFieldParameters& parameters,
                                     Platform::CancellationToken token);

protected:
    void Start() override;

private:
    Platform::Handle<PlayFieldWidget> _air, _dark, _earth, _fire, _life, _light, _water;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Fields::View
