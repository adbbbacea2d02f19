#pragma once

#include "platform/engine/Engine.h"
#include "platform/task/Tasks.h"

namespace VMR::Platform {
class GameObject;
class Image;
class RectTransform;
class Transform;
}  // namespace VMR::Platform
namespace VMR::Core::UI {
class Flipbook;
}
namespace VMR::Core::Scenes::Main::Play::Root::Parameters {
class PlayEndDefeatParameters;
}

namespace VMR::Core::Scenes::Main::Play::End {

// The layered images of the full-screen defeat sequence, also played for a draw, played by its tuning record's steps.
class PlayEndDefeatController : public Platform::Behaviour {
public:
    struct Parts {
        Platform::Handle<Platform::Image> Background, Explosion, Smoke, Bubble1, Bubble2, BigRocks, SmallRocks, Sparks;
        Platform::Handle<Platform::Transform> ShakeTarget;
        Platform::Handle<Platform::Transform> ShakeHidder;
        Platform::Handle<UI::Flipbook> Flipbook;
    };
    PlayEndDefeatController() = default;
    PlayEndDefeatController(const PlayEndDefeatController&) = default;
    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    // Every layer back to its start, so that the sequence can play again.
    void Hide();
    Platform::Task<> SequenceAsync(const Root::Parameters::PlayEndDefeatParameters& parameters, Platform::CancellationToken token);

protected:
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Parts _parts;
};

}  // namespace VMR::Core::Scenes::Main::Play::End
