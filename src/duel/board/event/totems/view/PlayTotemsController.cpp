/*
 * Keeps a 4 by 4 grid of totem widgets in step with the changes it is told about. Showing a totem
 * creates a widget from a random template the first time a cell needs one and reuses it
 * afterwards. Moving swaps the two cells' handles at once and then slides the widgets, so the grid
 * already holds the final layout while they are still under way. The slides share one token,
 * cancelled when the component is destroyed.
 */
#include "duel/board/event/totems/view/PlayTotemsController.h"

#include "duel/board/event/totems/view/PlayTotemWidget.h"
#include "duel/scene/helpers/PlayCoordinatesService.h"
#include "duel/scene/parameters/PlayTotemsParameters.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/math/Random.h"
#include "utils/Interpolation.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Main::Play::Branches::Event::Totems::View {

namespace {
using Core::Utils::Extensions::CancellationTokenSourceExtensions;
constexpr int32_t TOTEMS_GRID_SIZE = 4;
}  // namespace

PlayTotemsController::~PlayTotemsController() { CancellationTokenSourceExtensions::CancelAndDispose(_token); }

void PlayTotemsController::OnDestroy() {
    CancellationTokenSourceExtensions::CancelAndDispose(_token);
    _token.reset();
}

void PlayTotemsController::SetTemplates(std::vector<Platform::Handle<PlayTotemWidget>> templates, Platform::Transform& container) {
    _templates = std::move(templates);
    _container = container;
}

void PlayTotemsController::Start() {
    // Templates only serve as sources for copies, so they are hidden themselves.
    for (auto& model : _templates)
        if (model) model->GetGameObject().SetActive(false);
}

void PlayTotemsController::SetVisible(const Coordinates& position, bool isVisible) {
    if (!_totems) _totems = std::make_unique<Play::Utils::Grid::ArrayGrid<Platform::Handle<PlayTotemWidget>>>(TOTEMS_GRID_SIZE, TOTEMS_GRID_SIZE);
    PlayTotemWidget* widget = _totems->Item(position).Get();
    // Only showing creates a widget; hiding a cell that never had one does nothing.
    if (!widget && isVisible) widget = Create(position);
    if (widget) widget->SetVisible(isVisible);
}

PlayTotemWidget* PlayTotemsController::Get(const Coordinates& position) {
    if (!_totems) {
        _log.Error("Totems grid is null, can't get!");
        return nullptr;
    }
    return _totems->Item(position).Get();
}

PlayTotemWidget* PlayTotemsController::Create(const Coordinates& position) {
    // Relies on SetVisible having built the grid. If templates or injected parts are absent,
    // nothing is created and the caller gets null.
    if (_templates.empty() || !_params || !_coordinates || !_totems->Contains(position)) return nullptr;
    // The upper bound must be exclusive: with 3 templates the valid indexes are 0 to 2.
    const auto& model = _templates[static_cast<size_t>(Platform::Random::Range(0, static_cast<int>(_templates.size())))];
    if (!model) return nullptr;
    auto& copy = Platform::Instantiate(model.Value(), _container.Get());
    // The copy stays inactive while it is set up and placed; its own SetVisible activates it when
    // the fade starts.
    copy.GetGameObject().SetActive(false);
    copy.Init(*_params);
    copy.SetPosition(_coordinates->GetPosition(position));
    _totems->SetItem(position, Platform::Handle<PlayTotemWidget>(&copy));
    return &copy;
}

void PlayTotemsController::MoveOrSwap(const Coordinates& from, const Coordinates& to) {
    // The source is made once and reused, so a new move does not cancel slides already running.
    if (!_token) _token = std::make_unique<Platform::CancellationTokenSource>();
    MoveOrSwapAsync(from, to, _token->Token()).Forget();
}

Platform::Task<> PlayTotemsController::MoveOrSwapAsync(Coordinates from, Coordinates to, Platform::CancellationToken token) {
    if (!_totems || !_totems->Contains(from) || !_totems->Contains(to)) co_return;
    // Both handles are copied before the cells are overwritten. An empty start cell ends the move
    // with the grid untouched.
    const Platform::Handle<PlayTotemWidget> moved = _totems->Item(from);
    if (!moved) co_return;
    const Platform::Handle<PlayTotemWidget> other = _totems->Item(to);
    _totems->SetItem(from, other);
    _totems->SetItem(to, moved);
    // The target cell may hold a visible totem or a hidden one kept for reuse; either goes to the
    // start cell, so no widget is lost. Its slide runs alongside the awaited one.
    if (other) LerpToAsync(other, from, token).Forget();
    auto sliding = LerpToAsync(moved, to, token);
    co_await sliding;
}

Platform::Task<> PlayTotemsController::LerpToAsync(Platform::Handle<PlayTotemWidget> widget, Coordinates to, Platform::CancellationToken token) {
    if (!widget || !_coordinates || !_params) co_return;
    // The slide starts from where the widget is now, not from its old cell's centre. From x = 0 to
    // x = 2, an eased value of 0.25 puts it at 0.5.
    const Platform::Vector3 start = widget->GetTransform().LocalPosition();
    const Platform::Vector3 end = _coordinates->GetPosition(to);
    Core::Utils::Interpolation::Progress step = [widget, start, end](float eased) {
        // The step holds a handle instead of a pointer, so a widget destroyed during the slide is
        // skipped.
        if (widget) widget->SetPosition(start + (end - start) * Platform::Mathf::Clamp01(eased));
    };
    co_await Core::Utils::Interpolation::Async(step, 0.0f, 1.0f, _params->TotemMoveDuration,
                                               Core::Utils::Easing::EasingFunction::EaseInOutCubic, token);
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Event::Totems::View
