/*
 * Shows a burst at a board cell by cloning a hidden template, placing and activating the clone,
 * and destroying it when none of its particle systems plays. PlayAt starts a separate wait for
 * each clone, while one shared token source lets OnDestroy cancel them together. The template has
 * to be set before Start, which hides it.
 */
#include "duel/board/event/explosions/PlayExplosionsController.h"

#include <functional>

#include "duel/board/event/explosions/PlayExplosionWidget.h"
#include "duel/scene/helpers/PlayCoordinatesService.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/ParticleSystem.h"
#include "platform/task/Awaiters.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Main::Play::Branches::Event::Explosions {

// With no live particle system this is false, so such a copy is ready for removal at once.
bool PlayExplosionWidget::IsPlaying() const {
    for (const auto& particles : _particles)
        if (particles && particles->IsPlaying()) return true;
    return false;
}

void PlayExplosionWidget::RemapReferences(const Platform::ReferenceMap& map) { map.Remap(_particles); }

PlayExplosionsController::~PlayExplosionsController() { Core::Utils::Extensions::CancellationTokenSourceExtensions::CancelAndDispose(_token); }

void PlayExplosionsController::OnDestroy() {
    Core::Utils::Extensions::CancellationTokenSourceExtensions::CancelAndDispose(_token);
    _token.reset();
}

void PlayExplosionsController::SetTemplate(PlayExplosionWidget& model, Platform::Transform& container) {
    _template = model;
    _container = container;
}

void PlayExplosionsController::Start() {
    if (_template) _template->GetGameObject().SetActive(false);
}

void PlayExplosionsController::PlayAt(const Coordinates& position) {
    if (!_template || !_coordinates) return;
    auto& copy = Platform::Instantiate(_template.Value(), _container.Get());
    copy.GetTransform().SetLocalPosition(_coordinates->GetPosition(position));
    // Activated after it is placed, so the burst does not begin at the template's position.
    copy.GetGameObject().SetActive(true);
    // Created once and then kept: renewing it for each explosion would cancel the waits of earlier
    // copies.
    if (!_token) _token = std::make_unique<Platform::CancellationTokenSource>();
    AwaitAndDestroyAsync(Platform::Handle<PlayExplosionWidget>(&copy), _token->Token()).Forget();
}

Platform::Task<> PlayExplosionsController::AwaitAndDestroyAsync(Platform::Handle<PlayExplosionWidget> widget, Platform::CancellationToken token) {
    // The handle also ends the wait if something else destroys the copy first.
    std::function<bool()> ended = [widget] { return !widget || !widget->IsPlaying(); };
    co_await Platform::WaitUntil(ended, token);
    if (widget) Platform::Destroy(widget->GetGameObject());
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Event::Explosions
