/*
 * Drives the height of the outlines around the cells and around the whole board. One outline per
 * cell is copied from a template as soon as the cell positions are known, and until then requests
 * for cells have no outlines to act on. Hovering cells, hovering board and impact each have their
 * own token source, so restarting one kind of animation leaves the others running. The animations
 * work on handles, so an outline destroyed midway is skipped.
 */
#include "duel/blasts/fireball/view/PlayFireballEdgesController.h"

#include <algorithm>
#include <utility>

#include "duel/blasts/fireball/view/PlayFireballEdgesWidget.h"
#include "duel/scene/grid/ArrayGrid.h"
#include "duel/scene/helpers/PlayCoordinatesService.h"
#include "duel/scene/parameters/blasts/BlastFireballParameters.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Material.h"
#include "platform/task/Awaiters.h"
#include "utils/Easing.h"
#include "utils/Interpolation.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Fireball::View {

namespace {
using Core::Utils::Extensions::CancellationTokenSourceExtensions;
// Shared by the hover tweens of the cells and of the board; impacts take their times from the
// parameters.
constexpr float FIREBALL_EDGES_DURATION = 0.25f;
// Cells per side, so indices run from 0 to 3 and there are 16 outlines. The corner cells used for
// the board's centre in Place are written out as 0 and 3 and have to change along with this
// number.
constexpr int32_t FIREBALL_EDGES_BOARD = 4;
}  // namespace

PlayFireballEdgesController::PlayFireballEdgesController() = default;
PlayFireballEdgesController::~PlayFireballEdgesController() = default;

void PlayFireballEdgesController::SetParts(PlayFireballEdgesWidget& boardEdges, Platform::Transform& slotEdgesContainer,
                                           PlayFireballEdgesWidget& slotEdgesTemplate) {
    _boardEdges = boardEdges;
    _slotEdgesContainer = slotEdgesContainer;
    _slotEdgesTemplate = slotEdgesTemplate;
}

// The first try at placing the outlines, which may do nothing if the coordinates are not ready;
// Update then tries again on each frame.
void PlayFireballEdgesController::Start() {
    if (_boardEdges) _boardEdges->SetHeight(0.0f);
    Place();
}

// The world scene measures the cells after this scene may have started: until it has, every cell would
// stand at the origin, so the outlines wait for the measure.
void PlayFireballEdgesController::Update() {
    if (!_slots) Place();
}

void PlayFireballEdgesController::Place() {
    // A filled _slots doubles as the mark that placing is done, so the copies are made once. A
    // missing template also ends here, and leaves _slots empty for the next try.
    if (_slots || !_coordinates || !_coordinates->IsReady() || !_slotEdgesTemplate) return;
    const auto base = _slotEdgesTemplate->GetMaterial();
    _slots = std::make_unique<Play::Utils::Grid::ArrayGrid<Platform::Handle<PlayFireballEdgesWidget>>>(FIREBALL_EDGES_BOARD,
                                                                                                       FIREBALL_EDGES_BOARD);
    for (int32_t x = 0; x < FIREBALL_EDGES_BOARD; ++x) {
        for (int32_t y = 0; y < FIREBALL_EDGES_BOARD; ++y) {
            const Coordinates cell(x, y);
            auto& copy = Platform::Instantiate(*_slotEdgesTemplate, _slotEdgesContainer.Get());
            // Each cell rises on its own: the copies must not share the template's material.
            if (base) copy.SetMaterial(base->Copy());
            copy.SetHeight(0.0f);
            copy.GetGameObject().SetName(cell.ToString());
            copy.GetTransform().SetLocalPosition(_coordinates->GetPosition(cell));
            _slots->SetItem(cell, Platform::Handle<PlayFireballEdgesWidget>(&copy));
        }
    }
    // The board's outline stands around the middle of its four corner cells.
    if (_boardEdges) {
        // The average of the four corners. If cells stood one unit apart from 0 to 3, each axis
        // would give (0 + 3 + 0 + 3) * 0.25 = 1.5, the middle between the second and third cell.
        const Platform::Vector3 centre = (_coordinates->GetPosition(Coordinates(0, 0)) + _coordinates->GetPosition(Coordinates(3, 3)) +
                                          _coordinates->GetPosition(Coordinates(0, 3)) + _coordinates->GetPosition(Coordinates(3, 0))) *
                                         0.25f;
        _boardEdges->GetTransform().SetLocalPosition(centre);
    }
}

// Cancels the three kinds of animation, since their coroutines were started without anyone waiting
// for them.
void PlayFireballEdgesController::OnDestroy() {
    CancellationTokenSourceExtensions::CancelAndDispose(_slotsToken);
    CancellationTokenSourceExtensions::CancelAndDispose(_boardToken);
    CancellationTokenSourceExtensions::CancelAndDispose(_impactToken);
    _slotsToken.reset();
    _boardToken.reset();
    _impactToken.reset();
}

// Null until Place has filled the grid, so callers have to test the result.
PlayFireballEdgesWidget* PlayFireballEdgesController::GetSlot(const Coordinates& cell) const {
    return _slots ? _slots->Item(cell).Get() : nullptr;
}

void PlayFireballEdgesController::ShowSlotsEdges(const std::vector<Coordinates>& positions) {
    if (!_slots || !_parameters) return;
    // Drags report every frame: restarting the tween for the same cells would hold them where they stand,
    // near the floor, so the same cells again let the running tween go on.
    std::vector<Coordinates> shown = positions;
    // Sorting and removing duplicates makes the comparison independent of order and repeats:
    // (1,2), (0,0), (1,2) counts as the same set as (0,0), (1,2).
    std::sort(shown.begin(), shown.end());
    shown.erase(std::unique(shown.begin(), shown.end()), shown.end());
    if (shown == _shownSlots) return;
    _shownSlots = std::move(shown);
    std::vector<Change> raised;
    std::vector<Change> lowered;
    for (int32_t x = 0; x < FIREBALL_EDGES_BOARD; ++x) {
        for (int32_t y = 0; y < FIREBALL_EDGES_BOARD; ++y) {
            const Coordinates cell(x, y);
            const auto& widget = _slots->Item(cell);
            if (!widget) continue;
            // The height is read from the widget as it stands, so a cell caught halfway through an
            // earlier tween continues from there and does not jump.
            const float height = widget->GetHeight();
            // Searches the caller's list, because shown was moved into _shownSlots above and can
            // no longer be relied on.
            const bool listed = std::find(positions.begin(), positions.end(), cell) != positions.end();
            if (listed && height < 1.0f) raised.push_back({widget, height});
            else if (!listed && height > 0.0f) lowered.push_back({widget, height});
        }
    }
    if (raised.empty() && lowered.empty()) return;
    _slotsToken = CancellationTokenSourceExtensions::Renew(_slotsToken);
    SlotsAsync(std::move(raised), std::move(lowered), _parameters->SlotsEdgesHoverHeight, _slotsToken->Token()).Forget();
}

// Unlike the cells, the board has no check for a repeated request: each call starts a new tween
// from the current height.
void PlayFireballEdgesController::ShowBoardEdges(bool isVisible) {
    if (!_parameters) return;
    _boardToken = CancellationTokenSourceExtensions::Renew(_boardToken);
    BoardAsync(isVisible ? _parameters->BoardEdgesHoverHeight : 0.0f, _boardToken->Token()).Forget();
}

void PlayFireballEdgesController::Impact(bool impactBoard, const std::vector<Coordinates>& slots) {
    // An impact with neither the board nor a cell ends before the token is renewed, so it does not
    // disturb an impact that is still playing.
    if (!_parameters || (!impactBoard && slots.empty())) return;
    std::vector<Platform::Handle<PlayFireballEdgesWidget>> widgets;
    for (const auto& cell : slots)
        if (auto* widget = GetSlot(cell)) widgets.emplace_back(widget);
    _impactToken = CancellationTokenSourceExtensions::Renew(_impactToken);
    ImpactAsync(impactBoard, std::move(widgets), _impactToken->Token()).Forget();
}

Platform::Task<> PlayFireballEdgesController::SlotsAsync(std::vector<Change> raised, std::vector<Change> lowered, float hover,
                                                         Platform::CancellationToken token) {
    // One tween moves both groups. Halfway, a cell rising from 0.2 to a hover height of 1 stands
    // at 0.6, and one sinking from 0.8 stands at 0.4. The lists are moved into the callback, which
    // therefore does not need the controller.
    Core::Utils::Interpolation::Progress step = [raised = std::move(raised), lowered = std::move(lowered), hover](float eased) {
        const float p = std::clamp(eased, 0.0f, 1.0f);
        for (const auto& change : raised)
            if (change.Widget) change.Widget->SetHeight(change.From + p * (hover - change.From));
        for (const auto& change : lowered)
            if (change.Widget) change.Widget->SetHeight(change.From * (1.0f - p));
    };
    auto tween = Core::Utils::Interpolation::Async(step, 0.0f, 1.0f, FIREBALL_EDGES_DURATION,
                                                   Core::Utils::Easing::EasingFunction::EaseInOutCubic, token);
    co_await tween;
}

Platform::Task<> PlayFireballEdgesController::BoardAsync(float end, Platform::CancellationToken token) {
    const Platform::Handle<PlayFireballEdgesWidget> board = _boardEdges;
    if (!board) co_return;
    // Starting from the present height lets a show interrupted by a hide turn round smoothly: from
    // 0.5 down to 0, the halfway point is 0.25.
    const float start = board->GetHeight();
    Core::Utils::Interpolation::Progress step = [board, start, end](float eased) {
        if (board) board->SetHeight(start + std::clamp(eased, 0.0f, 1.0f) * (end - start));
    };
    auto tween = Core::Utils::Interpolation::Async(step, 0.0f, 1.0f, FIREBALL_EDGES_DURATION,
                                                   Core::Utils::Easing::EasingFunction::EaseInOutCubic, token);
    co_await tween;
}

Platform::Task<> PlayFireballEdgesController::ImpactAsync(bool impactBoard, std::vector<Platform::Handle<PlayFireballEdgesWidget>> widgets,
                                                          Platform::CancellationToken token) {
    const Parameters& parameters = *_parameters;
    // Waits for ImpactDuration, the same parameter that times the ball's fall, so the outlines
    // pulse when the ball lands. A change to either use has to keep the two in step.
    auto landing = Platform::Delay(parameters.ImpactDuration, token);
    co_await landing;
    if (impactBoard && _boardEdges) widgets.push_back(_boardEdges);
    const float height = parameters.EdgesImpactHeight;
    const auto curve = parameters.EdgesImpactEasing;
    Core::Utils::Interpolation::Progress step = [widgets = std::move(widgets), height, curve](float p) {
        // The height is set outright from the curve, whatever it was before, and is the same for
        // the listed outlines: a curve value of 0.5 with an EdgesImpactHeight of 3 gives 1.5.
        // After the pulse they stay at the curve's last value times that height.
        const float value = curve.Evaluate(std::clamp(p, 0.0f, 1.0f)) * height;
        for (const auto& widget : widgets)
            if (widget) widget->SetHeight(value);
    };
    auto pulse = Core::Utils::Interpolation::Async(step, 0.0f, 1.0f, parameters.EdgesImpactDuration,
                                                   Core::Utils::Easing::EasingFunction::Linear, token);
    co_await pulse;
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Fireball::View
