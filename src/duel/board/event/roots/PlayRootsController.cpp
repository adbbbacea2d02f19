/*
 * Shows and hides roots through a 4 by 4 grid of widget handles that fills on demand. SetVisible
 * looks up the cell, lets Create clone a random template if roots must appear where no widget
 * exists, and leaves the fade to the widget. Hidden widgets stay in the grid, so a cell normally
 * keeps the model it first drew.
 */
#include "duel/board/event/roots/PlayRootsController.h"

#include "duel/board/event/roots/PlayRootWidget.h"
#include "duel/scene/helpers/PlayCoordinatesService.h"
#include "duel/scene/parameters/PlayTotemsParameters.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/math/Random.h"

namespace VMR::Core::Scenes::Main::Play::Branches::Event::Roots {

void PlayRootsController::SetTemplates(std::vector<Platform::Handle<PlayRootWidget>> templates, Platform::Transform& container) {
    _templates = std::move(templates);
    _container = container;
}

void PlayRootsController::Start() {
    for (auto& model : _templates)
        if (model) model->GetGameObject().SetActive(false);
}

void PlayRootsController::SetVisible(const Coordinates& position, bool isVisible) {
    if (!_roots) _roots = std::make_unique<Play::Utils::Grid::ArrayGrid<Platform::Handle<PlayRootWidget>>>(4, 4);
    PlayRootWidget* widget = _roots->Item(position).Get();
    // Hiding a cell without a widget creates nothing.
    if (!widget && isVisible) widget = Create(position);
    if (widget) widget->SetVisible(isVisible);
}

PlayRootWidget* PlayRootsController::Get(const Coordinates& position) const { return _roots ? _roots->Item(position).Get() : nullptr; }

PlayRootWidget* PlayRootsController::Create(const Coordinates& position) {
    // Relies on SetVisible having made the grid; an empty template list would leave no index to
    // draw.
    if (_templates.empty() || !_params || !_coordinates || !_roots->Contains(position)) return nullptr;
    // The upper bound has to be exclusive: with 3 templates the index may be 0, 1 or 2.
    const auto& model = _templates[static_cast<size_t>(Platform::Random::Range(0, static_cast<int>(_templates.size())))];
    if (!model) return nullptr;
    auto& copy = Platform::Instantiate(model.Value(), _container.Get());
    copy.GetGameObject().SetActive(false);
    copy.Init(*_params);
    copy.SetPosition(_coordinates->GetPosition(position));
    _roots->SetItem(position, Platform::Handle<PlayRootWidget>(&copy));
    return &copy;
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Event::Roots
