/*
 * Builds a ring of hoverable orbs around the board once the cell positions are known, then scales
 * them in and out together and reports which one is hovered. Start and Update both try to place
 * them until one attempt succeeds. From then on SetVisible animates the stored list and the hover
 * queries search it, so before placement the animation does nothing and the queries return false.
 */
#include "duel/blasts/wave/view/PlayWaveOrbsController.h"

#include <algorithm>

#include "duel/blasts/wave/view/PlayWaveOrbWidget.h"
#include "duel/scene/helpers/PlayCoordinatesService.h"
#include "duel/scene/parameters/blasts/BlastWaveParameters.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/loop/Time.h"
#include "platform/task/Awaiters.h"
#include "ui/pointer/Hoverable.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Wave::View {

namespace {
using Core::Utils::Extensions::CancellationTokenSourceExtensions;
// Cells along one side. Place also writes the far edge as index 3, so the two must change
// together.
constexpr int WAVE_ORBS_BOARD = 4;
// The first orb of a pair gets this negated and the last gets it as it is, so their strips scroll
// opposite ways.
constexpr float WAVE_DISTORTION_SPEED = 5.0f;
}  // namespace

PlayWaveOrbsController::~PlayWaveOrbsController() = default;

void PlayWaveOrbsController::SetParts(PlayWaveOrbWidget& orbTemplate, Platform::Transform& columns, Platform::Transform& lines,
                                      Platform::Transform& distortions) {
    _orbTemplate = orbTemplate;
    _columnsContainer = columns;
    _linesContainer = lines;
    _distortionsContainer = distortions;
}

void PlayWaveOrbsController::Start() {
    if (_orbTemplate) _orbTemplate->GetGameObject().SetActive(false);
    Place();
}

// The world scene measures the cells after this one may have started; until then every orb would
// stand at the origin.
void PlayWaveOrbsController::Update() {
    if (!_placed) Place();
}

void PlayWaveOrbsController::OnDestroy() {
    CancellationTokenSourceExtensions::CancelAndDispose(_token);
    _token.reset();
}

// Needs a live template, which Place checks beforehand. The orb starts at scale zero because
// SetVisibleAsync grows from the current scale, so the first showing begins from nothing.
PlayWaveOrbWidget& PlayWaveOrbsController::Spawn(Coordinates cell, Direction direction, Platform::Vector3 position,
                                                 Platform::Transform* parent) {
    auto& orb = Platform::Instantiate(*_orbTemplate, parent);
    orb.GetTransform().SetPosition(position);
    orb.GetTransform().SetLocalScale({0.0f, 0.0f, 0.0f});
    orb.GetGameObject().SetName(cell.ToString());
    _orbs.push_back({Platform::Handle<PlayWaveOrbWidget>(&orb), cell, direction});
    return orb;
}

void PlayWaveOrbsController::Place() {
    // Every requirement is tested before _placed is set, so a failed attempt changes nothing and
    // Update can try again.
    if (_placed || !_params || !_coordinates || !_coordinates->IsReady() || !_orbTemplate) return;
    _placed = true;
    const float altitude = _params->OrbsAltitude;
    const Platform::Vector2 distance = _params->OrbsDistance;
    // Shifts a cell's position sideways and replaces its height: a cell at x 2, z 3 with dz -1.5
    // and altitude 0.5 gives (2, 0.5, 1.5).
    const auto at = [&](Coordinates cell, float dx, float dz) {
        Platform::Vector3 position = _coordinates->GetPosition(cell);
        return Platform::Vector3{position.x + dx, altitude, position.z + dz};
    };
    // Links two opposite orbs both ways and lays both their strips at the midpoint: ends at z -3
    // and 9 put them at z 3. Both orbs must already be positioned.
    const auto pair = [&](PlayWaveOrbWidget& first, PlayWaveOrbWidget& last, bool isVertical) {
        first.SetFacing(last, *_params);
        last.SetFacing(first, *_params);
        const Platform::Vector3 middle = (first.GetTransform().Position() + last.GetTransform().Position()) * 0.5f;
        if (auto* container = _distortionsContainer.Get()) {
            first.SetDistortion(middle, isVertical, -WAVE_DISTORTION_SPEED, *container);
            last.SetDistortion(middle, isVertical, WAVE_DISTORTION_SPEED, *container);
        }
    };
    // With a = 2 this places orbs beside cells (2, 0) and (2, 3), pointing NORTH and SOUTH towards
    // each other. Four passes fill the first eight entries of _orbs.
    for (int32_t a = 0; a < WAVE_ORBS_BOARD; ++a) {
        auto& before = Spawn(Coordinates(a, 0), Direction::NORTH, at(Coordinates(a, 0), 0.0f, -distance.y), _columnsContainer.Get());
        auto& after = Spawn(Coordinates(a, 3), Direction::SOUTH, at(Coordinates(a, 3), 0.0f, distance.y), _columnsContainer.Get());
        pair(before, after, true);
    }
    // Rows follow the columns, so b = 1 lands at entries 10 and 11, beside cells (0, 1) and (3,
    // 1).
    for (int32_t b = 0; b < WAVE_ORBS_BOARD; ++b) {
        auto& before = Spawn(Coordinates(0, b), Direction::EAST, at(Coordinates(0, b), -distance.x, 0.0f), _linesContainer.Get());
        auto& after = Spawn(Coordinates(3, b), Direction::WEST, at(Coordinates(3, b), distance.x, 0.0f), _linesContainer.Get());
        pair(before, after, false);
    }
    // Built hidden: the drag shows them.
    for (const auto& orb : _orbs)
        if (orb.Widget) orb.Widget->GetGameObject().SetActive(false);
}

void PlayWaveOrbsController::SetVisible(bool isVisible) {
    _token = CancellationTokenSourceExtensions::Renew(_token);
    SetVisibleAsync(isVisible, _token->Token()).Forget();
}

Platform::Task<> PlayWaveOrbsController::SetVisibleAsync(bool isVisible, Platform::CancellationToken token) {
    if (_orbs.empty() || !_orbs.front().Widget || !_params) co_return;
    const Platform::Handle<PlayWaveOrbsController> self(this);
    // The first orb speaks for the rest, as they share one scale. Starting from the present value
    // lets a hide that interrupts a showing at 0.4 shrink from 0.4 without a jump.
    const float start = _orbs.front().Widget->GetTransform().LocalScale().x;
    const float end = isVisible ? 1.0f : 0.0f;
    const auto each = [this](auto&& apply) {
        for (const auto& orb : _orbs)
            if (orb.Widget) apply(*orb.Widget);
    };
    // Orbs are activated before they grow and deactivated only after they have shrunk, so both
    // animations can be seen.
    if (isVisible) each([](PlayWaveOrbWidget& orb) { orb.GetGameObject().SetActive(true); });
    const float duration = std::max(_params->OrbsDuration, 0.0f);
    // The curve overshoots on the way in only; the way out stays within 0..1 so no orb turns inside out.
    const auto apply = [&](float t) {
        float e = _params->OrbsEasing.Evaluate(t);
        if (!isVisible) e = std::clamp(e, 0.0f, 1.0f);
        const float scale = start + e * (end - start);
        each([scale](PlayWaveOrbWidget& orb) { orb.GetTransform().SetLocalScale({scale, scale, scale}); });
    };
    float elapsed = 0.0f;
    // A zero or negative duration skips the loop and goes straight to the final scale.
    while (duration > 0.0f && elapsed < duration) {
        apply(elapsed / duration);
        auto frame = Platform::NextFrame(token);
        co_await frame;
        // The handle is checked before the lambdas use this again. A cancelled run stops at its
        // current scale and skips the deactivation below.
        if (!self || token.IsCancellationRequested()) co_return;
        elapsed += static_cast<float>(Platform::Time::DeltaTime());
    }
    // The loop ends without evaluating the last point, so this call settles the orbs there.
    apply(1.0f);
    if (!isVisible) each([](PlayWaveOrbWidget& orb) { orb.GetGameObject().SetActive(false); });
}

// Returns the first hovered orb in list order, skipping destroyed widgets. The pointer refers into
// _orbs and would be invalidated if the vector grew.
const PlayWaveOrbsController::Orb* PlayWaveOrbsController::Hovered() const {
    for (const auto& orb : _orbs)
        if (orb.Widget && orb.Widget->IsHovered().Value()) return &orb;
    return nullptr;
}

bool PlayWaveOrbsController::GetHoveredPosition(Platform::Vector3& position) const {
    const auto* orb = Hovered();
    position = orb ? orb->Widget->GetTransform().Position() : Platform::Vector3();
    return orb != nullptr;
}

bool PlayWaveOrbsController::GetHoveredCoordinates(Coordinates& coordinates, Direction& direction) const {
    const auto* orb = Hovered();
    // With nothing hovered the outputs become (0, 0) and EAST, which could pass for a real answer,
    // so callers must test the return value.
    coordinates = orb ? orb->Cell : Coordinates(0, 0);
    direction = orb ? orb->Direction : Direction::EAST;
    return orb != nullptr;
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Wave::View
