/*
 * Holds what the event decor needs between calls: two injected services, handles to the decor
 * object and the hole's renderer, one token source and one field subscription. Construct and
 * SetParts belong before Start, which reads the status and may go straight on to the parts. A copy
 * takes over the two handles alone, and RemapReferences lets the map redirect them.
 */
#pragma once

#include <memory>
#include <string_view>

#include "platform/di/DiContainer.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Disposable.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"

namespace VMR::Platform {
class GameObject;
class Renderer;
}  // namespace VMR::Platform
namespace VMR::Core::Services::Duel {
class DuelStatusService;
}
namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Models {
class PlayFieldModel;
}
namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Services {
class PlayFieldService;
}

namespace VMR::Core::Scenes::Main::Play::Branches::Event::Decor {

// The event mode's decor around the board, shown only in that mode; its hole fades away while an element
// field covers the board and comes back once none does.
class PlayDecorController : public Platform::Behaviour {
public:
    // The material float behind the hole: 1 shows it, 0 hides it.
    static constexpr std::string_view PROPERTY = "_Alpha";
    // Length of a whole fade, however little alpha is left to cover.
    static constexpr float HOLE_DURATION = 0.25f;

    using InjectMethod = Platform::Deps<Core::Services::Duel::DuelStatusService, Root::Gameplay::Services::PlayFieldService>;
    void Construct(Core::Services::Duel::DuelStatusService& status, Root::Gameplay::Services::PlayFieldService& fields) {
        _status = &status;
        _fields = &fields;
    }

    PlayDecorController() = default;
    // A copy starts with nothing running and no subscription.
    PlayDecorController(const PlayDecorController& other) : Behaviour(other), _decor(other._decor), _holeRenderer(other._holeRenderer) {}
    ~PlayDecorController() override;

    void SetParts(Platform::GameObject& decor, Platform::Renderer& holeRenderer);
    Platform::GameObject* Decor() const { return _decor.Get(); }
    float HoleAlpha() const;

protected:
    void Start() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    void SetDecor();
    Platform::Task<> StartAsync(Platform::CancellationToken token);
    void OnFieldChanged(const std::shared_ptr<const Root::Gameplay::Models::PlayFieldModel>& field);
    Platform::Task<> SetHoleVisibleAsync(bool isVisible, Platform::CancellationToken token);

    // Not owned. Null until Construct, also in a copy, which needs its own injection before Start
    // does anything.
    Core::Services::Duel::DuelStatusService* _status = nullptr;
    Root::Gameplay::Services::PlayFieldService* _fields = nullptr;
    Platform::Handle<Platform::GameObject> _decor;
    Platform::Handle<Platform::Renderer> _holeRenderer;
    // Used by the wait for the duel and later by the hole's fades; empty until one of them starts
    // and again after OnDestroy.
    std::unique_ptr<Platform::CancellationTokenSource> _token;
    // Filled by SetDecor in the event mode; its callback holds this, so it must be disposed before
    // the component goes away.
    Platform::Disposable _fieldSub;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Event::Decor
