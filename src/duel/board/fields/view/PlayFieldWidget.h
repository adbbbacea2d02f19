#pragma once

#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"

namespace VMR::Platform {
class Renderer;
}
namespace VMR::Core::Scenes::Main::Play::Root::Parameters {
struct PlayFieldParameters;
}

namespace VMR::Core::Scenes::Main::Play::Branches::Fields::View {

// One element's full-board visual: every material of its renderers fades through "_Alpha".
class PlayFieldWidget : public Platform::Behaviour {
public:
    static constexpr std::string_view PROPERTY = "_Alpha";

    PlayFieldWidget() = default;
    PlayFieldWidget(const PlayFieldWidget&) = default;

    void SetRenderers(std::vector<Platform::Handle<Platform::Renderer>> renderers) { _renderers = std::move(renderers); }

    void SetAlpha(float alpha);
    // The first renderer's, or 0 without renderers.
    float GetAlpha();
    // Fades from the alpha reached toward 1 or 0 over the field duration; a hidden widget ends inactive.
    Platform::Task<> SetVisibleAsync(bool isVisible, const Root::Parameters::PlayFieldParameters& parameters, Platform::CancellationToken token);

private:
    std::vector<Platform::Handle<Platform::Renderer>> _renderers;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Fields::View
