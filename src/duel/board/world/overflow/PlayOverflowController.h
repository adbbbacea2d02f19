#pragma once

#include "platform/di/DiContainer.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/math/AnimationCurve.h"
#include "platform/math/Vector3.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"

namespace VMR::Core::Services::Audio {
class AudioService;
}
namespace VMR::Core::Scenes::Main::Play::Root::Helpers {
class CardDisplayer3D;
}

namespace VMR::Core::Scenes::Main::Play::Branches::World::Overflow::View {

// The card a full hand could not take: it flies along its path while it grows, waits, then dissolves.
class PlayOverflowController : public Platform::Behaviour {
public:
    struct Path {
        float Duration = 0.0f;
        float Scale = 1.0f;
        Platform::AnimationCurve Easing;
        Platform::Vector3 Start;
        Platform::Vector3 End;
        float DissolveDelay = 0.0f;
        float DissolveDuration = 0.0f;
    };

    using InjectMethod = Platform::Deps<Services::Audio::AudioService>;
    void Construct(Services::Audio::AudioService& audio) { _audio = &audio; }

    void SetParts(Root::Helpers::CardDisplayer3D& card, Path path);
    Root::Helpers::CardDisplayer3D* GetDisplayer() const { return _card.Get(); }
    // Ends when the card is hidden, or where it stands when cancelled.
    Platform::Task<> MoveAndHideAsync(Platform::CancellationToken token);

private:
    Services::Audio::AudioService* _audio = nullptr;
    Platform::Handle<Root::Helpers::CardDisplayer3D> _card;
    Path _path;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::World::Overflow::View
