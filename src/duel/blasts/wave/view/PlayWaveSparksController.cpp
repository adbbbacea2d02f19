/*
 * Runs four hoverable side zones whose sparks bend in the hovered zone's direction. SetActive
 * switches the whole group: on takes effect at once, off stops the sparks first and deactivates
 * the objects after a delay. While the sparks are on, Update reads the hovered side every frame
 * and passes it on as glow and deviation, together with the shared width settings.
 */
#include "duel/blasts/wave/view/PlayWaveSparksController.h"

#include "duel/blasts/wave/view/PlayWaveSparksWidget.h"
#include "duel/scene/parameters/blasts/BlastWaveParameters.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/task/Awaiters.h"
#include "ui/pointer/Hoverable.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Wave::View {

namespace {
using Core::Utils::Extensions::CancellationTokenSourceExtensions;
// Has to cover the sparks' fade, because the objects are deactivated when it runs out.
constexpr double WAVE_SPARKS_OFF_DELAY = 1.0;
}  // namespace

PlayWaveSparksController::~PlayWaveSparksController() = default;

void PlayWaveSparksController::SetZones(Zone left, Zone right, Zone top, Zone bottom) {
    _left = left;
    _right = right;
    _top = top;
    _bottom = bottom;
}

void PlayWaveSparksController::Start() {
    SetZonesActive(false);
    GetGameObject().SetActive(false);
}

void PlayWaveSparksController::OnDestroy() {
    CancellationTokenSourceExtensions::CancelAndDispose(_token);
    _token.reset();
}

void PlayWaveSparksController::SetZonesActive(bool isActive) {
    for (const Zone* zone : {&_left, &_right, &_top, &_bottom})
        if (auto* hover = zone->Hover.Get()) hover->GetGameObject().SetActive(isActive);
}

void PlayWaveSparksController::SetActive(bool isActive) {
    if (isActive) {
        // Cancels a deactivation still waiting from a recent hide, which would otherwise switch
        // the zones off again while they are in use.
        CancellationTokenSourceExtensions::CancelAndDispose(_token);
        _token.reset();
        SetZonesActive(true);
        GetGameObject().SetActive(true);
        SetGravityOff();
        SetSparksOn();
        return;
    }
    SetGravityOff();
    // Clears _isOn at once, so Update stops following the hover while the object stays active for
    // the fade.
    SetSparksOff();
    // The sparks fade out before the zones go.
    _token = CancellationTokenSourceExtensions::Renew(_token);
    DeactivateLaterAsync(_token->Token()).Forget();
}

Platform::Task<> PlayWaveSparksController::DeactivateLaterAsync(Platform::CancellationToken token) {
    const Platform::Handle<PlayWaveSparksController> self(this);
    auto wait = Platform::Delay(WAVE_SPARKS_OFF_DELAY, token);
    co_await wait;
    // A destroyed controller must not be touched, and a cancelled wait means the zones were wanted
    // again or a newer hide has taken over.
    if (!self || token.IsCancellationRequested()) co_return;
    SetZonesActive(false);
    GetGameObject().SetActive(false);
}

// Names the direction across the board from the hovered side, so the right zone gives WEST. If
// several zones report hover, the order of these tests decides: right, left, top, bottom.
std::optional<PlayWaveSparksController::Direction> PlayWaveSparksController::GetHoveredDirection() const {
    const auto hovered = [](const Zone& zone) { return zone.Hover && zone.Hover->IsHovered().Value(); };
    if (hovered(_right)) return Direction::WEST;
    if (hovered(_left)) return Direction::EAST;
    if (hovered(_top)) return Direction::SOUTH;
    if (hovered(_bottom)) return Direction::NORTH;
    return std::nullopt;
}

// The reverse of the mapping in GetHoveredDirection, so the two must change together. Any other
// direction gives null, which SetGlowing skips.
PlayWaveSparksWidget* PlayWaveSparksController::GetSparks(Direction side) const {
    switch (side) {
        case Direction::WEST:
            return _right.Sparks.Get();
        case Direction::EAST:
            return _left.Sparks.Get();
        case Direction::SOUTH:
            return _top.Sparks.Get();
        case Direction::NORTH:
            return _bottom.Sparks.Get();
        default:
            break;
    }
    return nullptr;
}

// Takes the same directions as GetHoveredDirection: WEST comes from the right zone and so pulls
// from the right. Any other value removes the pull.
void PlayWaveSparksController::SetDirection(Direction direction) {
    switch (direction) {
        case Direction::WEST:
            return SetGravityFromRight();
        case Direction::EAST:
            return SetGravityFromLeft();
        case Direction::SOUTH:
            return SetGravityFromTop();
        case Direction::NORTH:
            return SetGravityFromBottom();
        default:
            return SetGravityOff();
    }
}

void PlayWaveSparksController::SetGlowing(std::optional<Direction> direction) {
    if (!_params) return;
    // An empty direction equals none of the four sides, so passing nullopt turns every glow off.
    for (const Direction side : {Direction::WEST, Direction::EAST, Direction::SOUTH, Direction::NORTH})
        if (auto* sparks = GetSparks(side)) sparks->SetOrbGlowing(direction == side, *_params);
}

// Writes both pairs on every call, so a change from a sideways to an up-down pull clears the
// sideways one.
void PlayWaveSparksController::SetDeviations(Platform::Vector3 leftRight, Platform::Vector3 topBottom) {
    for (const Zone* zone : {&_left, &_right})
        if (auto* sparks = zone->Sparks.Get()) sparks->SetDeviation(leftRight);
    for (const Zone* zone : {&_top, &_bottom})
        if (auto* sparks = zone->Sparks.Get()) sparks->SetDeviation(topBottom);
}

void PlayWaveSparksController::SetGravityOff() { SetDeviations({}, {}); }
// With Intensity at 0.5 the left and right sparks get (-0.5, 0, 0), while the top and bottom ones
// get zero.
void PlayWaveSparksController::SetGravityFromRight() { SetDeviations(Platform::Vector3{-1.0f, 0.0f, 0.0f} * Intensity, {}); }
void PlayWaveSparksController::SetGravityFromLeft() { SetDeviations(Platform::Vector3{1.0f, 0.0f, 0.0f} * Intensity, {}); }
void PlayWaveSparksController::SetGravityFromTop() { SetDeviations({}, Platform::Vector3{0.0f, 0.0f, -1.0f} * Intensity); }
void PlayWaveSparksController::SetGravityFromBottom() { SetDeviations({}, Platform::Vector3{0.0f, 0.0f, 1.0f} * Intensity); }

void PlayWaveSparksController::SetSparksOn() {
    _isOn = true;
    for (const Zone* zone : {&_left, &_right, &_top, &_bottom})
        if (auto* sparks = zone->Sparks.Get()) sparks->SetOn();
}

void PlayWaveSparksController::SetSparksOff() {
    _isOn = false;
    for (const Zone* zone : {&_left, &_right, &_top, &_bottom})
        if (auto* sparks = zone->Sparks.Get()) sparks->SetOff();
}

// Switches the colliders and leaves the hover objects' active state alone, unlike SetZonesActive.
// Zones without a hover part or collider are skipped.
void PlayWaveSparksController::SetCollidersActive(bool isActive) {
    for (const Zone* zone : {&_left, &_right, &_top, &_bottom}) {
        if (!zone->Hover) continue;
        if (auto* collider = zone->Hover->GetGameObject().GetComponent<Platform::Collider>()) collider->SetEnabled(isActive);
    }
}

void PlayWaveSparksController::Update() {
    if (!_isOn) return;
    const auto direction = GetHoveredDirection();
    // While the sparks are on, this and the step below replace any glow or direction set from
    // outside on the next update.
    SetGlowing(direction);
    if (direction)
        SetDirection(*direction);
    else
        SetGravityOff();
    // Filled once and then reused, so SetZones has to run before the sparks are first updated.
    if (_sparks.empty()) _sparks = {_left.Sparks, _right.Sparks, _top.Sparks, _bottom.Sparks};
    for (const auto& handle : _sparks) {
        auto* sparks = handle.Get();
        if (!sparks) continue;
        sparks->Profile = Profile;
        // An empty list leaves each widget its own widths, whereas the profile is copied every
        // frame regardless.
        if (!WidthMultiplicatorDistribution.empty()) sparks->WidthMultiplicatorDistribution = WidthMultiplicatorDistribution;
    }
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Wave::View
