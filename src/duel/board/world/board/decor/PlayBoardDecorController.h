/*
 * Holds the wanted visibility of the board's moss and the fade that brings the material to it. The
 * field subscription made in Start and direct calls both go through SetMossVisible, so the latest
 * request wins.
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
#include "utils/logging/Log.h"

namespace VMR::Platform {
class Renderer;
}
namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Services {
class PlayFieldService;
}
namespace VMR::Core::Scenes::Main::Play::Root::Parameters {
struct PlayFieldParameters;
}

namespace VMR::Core::Scenes::Main::Play::Branches::World::Board::Decor {

// Fades the board's moss (its renderer's second material) in while the field is LIFE, out otherwise.
class PlayBoardDecorController : public Platform::Behaviour {
public:
    // The shader property the fade writes, from 0 for hidden to 1 for shown; the moss material's
    // shader must have a float of this name.
    static constexpr std::string_view PROPERTY = "_Alpha";
    static constexpr std::string_view LOG = "PlayBoardDecorController";

    using InjectMethod = Platform::Deps<Root::Gameplay::Services::PlayFieldService, Root::Parameters::PlayFieldParameters>;
    // Has to run before Start, which makes no subscription without the service.
    void Construct(Root::Gameplay::Services::PlayFieldService& service, Root::Parameters::PlayFieldParameters& fieldParams) {
        _service = &service;
        _fieldParams = &fieldParams;
    }

    PlayBoardDecorController() = default;
    PlayBoardDecorController(const PlayBoardDecorController&) = delete;
    ~PlayBoardDecorController() override;

    // The renderer must carry at least two materials; otherwise a fade logs an error and ends.
    void SetRenderer(Platform::Renderer& renderer) { _renderer = renderer; }
    void SetMossVisible(bool isVisible);
    // Tells the last requested state, not the progress of the fade: it turns true as soon as a
    // fade in is asked for.
    bool IsMossVisible() const { return _isVisible; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Platform::Task<> SetMossVisibleAsync(bool isVisible, Platform::CancellationToken token);

    Root::Gameplay::Services::PlayFieldService* _service = nullptr;
    Root::Parameters::PlayFieldParameters* _fieldParams = nullptr;
    Platform::Handle<Platform::Renderer> _renderer;
    std::unique_ptr<Platform::CancellationTokenSource> _token;
    // Its callback captures this, so OnDestroy disposes it before the component goes.
    Platform::Disposable _sub;
    bool _isVisible = false;
    Core::Utils::Logging::Log _log{LOG};
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::World::Board::Decor
