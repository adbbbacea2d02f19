#pragma once

#include <optional>
#include <vector>

#include "duel/board/world/helpers/TransformState.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "ui/pointer/ClickEvent.h"

namespace VMR::Platform {
class Camera;
}
namespace VMR::Core::Systems::Device {
class PlatformSystem;
}
namespace VMR::Core::Scenes::Main::Play::Root::Parameters {
struct PlayHandParameters;
}

namespace VMR::Core::Scenes::Main::Play::Branches::World::Hand::View {

class PlayHandWidget;

// The fan's layout: every frame each widget still in the fan moves toward its place, which depends on its
// rank, the scroll position, hover and emphasis; a sideways drag scrolls the fan.
class PlayHandBehaviour : public Platform::Behaviour {
public:
    struct Widths {
        float CardWidth = 1.0f;
        float CardHalf = 0.5f;
        float TotalWidth = 1.0f;

        Widths() = default;
        Widths(float cardWidth, int count, float spacing)
            : CardWidth(cardWidth), CardHalf(cardWidth * 0.5f), TotalWidth(static_cast<float>(count) * cardWidth + static_cast<float>(count - 1) * spacing) {}
    };

    using InjectMethod = Platform::Deps<Root::Parameters::PlayHandParameters, Systems::Device::PlatformSystem>;
    void Construct(Root::Parameters::PlayHandParameters& parameters, Systems::Device::PlatformSystem& platform);

    PlayHandBehaviour();
    PlayHandBehaviour(const PlayHandBehaviour& other);
    ~PlayHandBehaviour() override;

    void Tick(const std::vector<Platform::Handle<PlayHandWidget>>& widgets, std::optional<int> emphasizedIndex);
    // The target pose, in the container's space, of the widget at rank index among count.
    Helpers::TransformState Move(int index, int count, bool isEmphasized, bool isHovered, const Widths& widths) const;
    void Swipe(const ::VMR::Core::UI::DragEvent& drag);
    // Clamped to the margin of the last laid-out count.
    void SetProgress(float progress);
    float Progress() const { return _progress; }

private:
    Root::Parameters::PlayHandParameters* _parameters = nullptr;
    Systems::Device::PlatformSystem* _platform = nullptr;
    float _progress = 0.5f;
    int _count = 0;
    Platform::Handle<Platform::Camera> _cam;
    std::vector<PlayHandWidget*> _actives;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::World::Hand::View
