/*
 * Builds the board's interactive cells from the tile meshes of the scene and animates the tiles
 * afterwards. Scan, run from Start, gives each usable tile a separate collider, forwards its
 * clicks and hovers to three subjects, and registers the cells' positions before marking the
 * coordinates ready. Later calls find their tile through SlotAt. SetElevated and Impact both move
 * the tile's height and share the slot's token, so a new animation replaces the old one, except
 * that an elevation request is ignored during an impact.
 */
#include "duel/board/world/board/slots/PlayBoardSlotsController.h"

#include <vector>

#include "duel/board/world/board/captures/PlayBoardCapturesPreviewController.h"
#include "duel/board/world/helpers/TransformState.h"
#include "duel/scene/helpers/PlayCoordinatesService.h"
#include "duel/scene/parameters/PlayBoardParameters.h"
#include "duel/scene/utils/PlaySlotUtils.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/StaticFlags.h"
#include "platform/engine/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"
#include "ui/Clickable.h"
#include "ui/pointer/Hoverable.h"
#include "utils/Easing.h"
#include "utils/Interpolation.h"
#include "utils/Layers.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Scenes::Main::Play::Branches::World::Board::Slots::View {

namespace {
using Core::Utils::Extensions::CancellationTokenSourceExtensions;
using Core::Utils::Logging::Log;

// Puts the cell in place of the first {0}; the 3 below is the length of that marker. Text without
// the marker comes back unchanged.
std::string SlotsFormat(std::string_view text, const Play::Utils::Grid::Coordinates& cell) {
    std::string line(text);
    const auto at = line.find("{0}");
    if (at != std::string::npos) line.replace(at, 3, cell.ToString());
    return line;
}
}  // namespace

// Reached from both OnDestroy and the destructor, so the token is left empty for the second call.
void PlayBoardSlotsController::Slot::Dispose() {
    CancellationTokenSourceExtensions::CancelAndDispose(Token);
    Token.reset();
}

// The subjects exist from construction on, before Start has scanned a single tile.
PlayBoardSlotsController::PlayBoardSlotsController()
    : _leftClickEvent(std::make_unique<Platform::Subject<Coordinates>>()),
      _rightClickEvent(std::make_unique<Platform::Subject<Coordinates>>()),
      _hoverEvent(std::make_unique<Platform::Subject<Hover>>()) {}

PlayBoardSlotsController::~PlayBoardSlotsController() {
    if (!_slots) return;
    for (int32_t y = 0; y < BOARD_SIZE; ++y)
        for (int32_t x = 0; x < BOARD_SIZE; ++x)
            if (const auto& slot = _slots->Item(Coordinates(x, y))) slot->Dispose();
}

// Must be called before Start, because Scan finds no tiles without both containers. The preview
// may be null; the cells then get no capture preview.
void PlayBoardSlotsController::SetParts(Captures::View::PlayBoardCapturesPreviewController* preview, Platform::Transform& meshesContainer,
                                        Platform::Transform& collidersContainer, std::shared_ptr<Platform::Material> defaultMaterial,
                                        std::shared_ptr<Platform::Material> controlledMaterial) {
    _preview = preview;
    _meshesContainer = meshesContainer;
    _collidersContainer = collidersContainer;
    _defaultMaterial = std::move(defaultMaterial);
    _controlledMaterial = std::move(controlledMaterial);
}

void PlayBoardSlotsController::Start() { Scan(); }

void PlayBoardSlotsController::Scan() {
    _disposables = std::make_unique<Platform::CompositeDisposable>();
    _slots = std::make_unique<Play::Utils::Grid::ArrayGrid<std::shared_ptr<Slot>>>(BOARD_SIZE, BOARD_SIZE);
    // Leaves an empty grid and the coordinates not marked ready.
    if (!_meshesContainer || !_collidersContainer) return;
    // The colliders go elsewhere and the tiles get renamed: the children are collected first.
    std::vector<Platform::Handle<Platform::Transform>> tiles;
    for (int i = 0; i < _meshesContainer->ChildCount(); ++i) tiles.emplace_back(&_meshesContainer->GetChild(i));
    const int tilesLayer = Platform::LayerMask::NameToLayer(Core::Utils::Layers::TILES);
    for (const auto& handle : tiles) {
        if (!handle) continue;
        Platform::Transform& tile = handle.Value();
        Platform::GameObject& tileObject = tile.GetGameObject();
        const std::string name = tileObject.Name();
        Coordinates cell;
        // The tile's name is the source of its cell. A tile rejected here or by the two checks
        // below gets no slot, and its cell is reported again when positions are registered.
        if (!Play::Utils::PlaySlotUtils::TryParseName(name, cell)) {
            Log::Error("Failed to parse board slot name: " + name, LOG);
            continue;
        }
        auto* filter = tileObject.GetComponent<Platform::MeshFilter>();
        if (!filter) {
            Log::Error(SlotsFormat("Failed to find a mesh filter at position: {0}", cell), LOG);
            continue;
        }
        auto* renderer = tileObject.GetComponent<Platform::MeshRenderer>();
        // Checked, like the filter, before the collider is created, so that a rejected tile leaves
        // no stray object behind.
        if (!renderer) {
            Log::Error(SlotsFormat("Failed to find a mesh renderer at position: {0}", cell), LOG);
            continue;
        }
        // The collider is an object of its own so that it stays at rest while the mesh sinks or
        // bounces; the area that reacts to the pointer does not move with the animation.
        Platform::GameObject& colliderObject = Platform::GameObject::Create(name + " (collider)", _collidersContainer.Value());
        // An unknown layer name gives a negative number, in which case the collider keeps its
        // default layer.
        if (tilesLayer >= 0) colliderObject.SetLayer(tilesLayer);
        Helpers::TransformState(tile, false, false).ApplyTo(colliderObject.GetTransform(), false, false);
        auto& collider = colliderObject.AddComponent<Platform::BoxCollider>();
        // A static tile gets a fixed box instead of its mesh bounds. With a centre at 0.05 and a
        // height of 0.1, the box spans local heights 0 to 0.1.
        if (Platform::StaticFlags::IsStatic(tileObject)) {
            Log::Error("Tile meshes are marked as static but shouldn't, some animations won't work!", LOG);
            collider.Center = {0.0f, 0.05f, 0.0f};
            collider.Size = {1.02f, 0.1f, 1.48f};
        } else if (filter->SharedMesh) {
            const auto& bounds = filter->SharedMesh->GetBounds();
            collider.Center = bounds.center;
            // Extents are half sizes, so they are doubled: an extent of 0.5 makes a side of 1. A
            // filter with no mesh leaves the box at its default size.
            collider.Size = bounds.extents * 2.0f;
        }
        auto& clickable = colliderObject.AddComponent<::VMR::Core::UI::Clickable>();
        auto& hoverable = colliderObject.AddComponent<::VMR::Core::UI::Hoverable>();
        // The cell is captured by value, since the loop variable is gone when a click arrives. The
        // callbacks also capture this, which is why OnDestroy disposes them.
        _disposables->Add(clickable.LeftClickEvent().Subscribe([this, cell](const ::VMR::Core::UI::ClickEvent&) { _leftClickEvent->OnNext(cell); }));
        _disposables->Add(clickable.ObservableRightOrLongEvent().Subscribe([this, cell](const Platform::Unit&) { _rightClickEvent->OnNext(cell); }));
        // The hover event reports where the mesh is at that moment, including any sinking. The
        // handle covers a tile destroyed in the meantime, for which the position is zero.
        const Platform::Handle<Platform::Transform> mesh(&tile);
        _disposables->Add(hoverable.IsHovered().Subscribe([this, cell, mesh](const bool& isHovered) {
            _hoverEvent->OnNext(Hover{cell, mesh ? mesh->Position() : Platform::Vector3::Zero(), isHovered});
        }));
        // Renamed after parsing; the collider was already named from the saved text.
        tileObject.SetName(name + " (mesh)");
        if (_preview) _preview->Create(cell, tile.Position());
        auto slot = std::make_shared<Slot>();
        slot->Renderer = renderer;
        slot->Collider = collider;
        // A cell off the board keeps its collider publishing but stores nothing.
        _slots->SetItem(cell, std::move(slot));
    }
    if (!_coordinates) return;
    const float altitude = _boardParams ? _boardParams->BoardCardAltitude : 0.0f;
    for (int32_t y = 0; y < BOARD_SIZE; ++y) {
        for (int32_t x = 0; x < BOARD_SIZE; ++x) {
            const Coordinates cell(x, y);
            const auto& slot = _slots->Item(cell);
            // A gap does not stop the loop: the other cells are still registered.
            if (!slot || !slot->Collider) {
                Log::Error(SlotsFormat("No board slot at {0}: its position is not registered", cell), LOG);
                continue;
            }
            // Measured from the collider because the mesh may be displaced by an animation. A
            // collider at height 0.2 with an altitude of 0.05 puts the card at 0.25.
            _coordinates->Populate(cell, slot->Collider->GetTransform().Position() + Platform::Vector3::Up() * altitude);
        }
    }
    // Set after the loop, so that the positions found are all in place by the time the service
    // reports ready. Cells logged as having no slot do not hold it back.
    _coordinates->SetReady(true);
}

void PlayBoardSlotsController::OnDestroy() {
    // The input subscriptions go before the subjects they publish to, so no click or hover reaches
    // a disposed subject.
    if (_disposables) _disposables->Dispose();
    _leftClickEvent->Dispose();
    _rightClickEvent->Dispose();
    _hoverEvent->Dispose();
    if (!_slots) return;
    for (int32_t y = 0; y < BOARD_SIZE; ++y)
        for (int32_t x = 0; x < BOARD_SIZE; ++x)
            if (const auto& slot = _slots->Item(Coordinates(x, y))) slot->Dispose();
}

// Gives null before the scan and for a cell whose tile was rejected, so callers must test the
// result.
PlayBoardSlotsController::Slot* PlayBoardSlotsController::SlotAt(const Coordinates& cell) const {
    if (!_slots) return nullptr;
    const auto& slot = _slots->Item(cell);
    return slot ? slot.get() : nullptr;
}

void PlayBoardSlotsController::SetElevated(const Coordinates& cell, bool isElevated) {
    Slot* slot = SlotAt(cell);
    // During an impact the request is dropped, not postponed; the impact itself brings the tile
    // back towards height 0.
    if (!slot || !slot->Renderer || slot->ImpactTack.IsPending()) return;
    slot->Token = CancellationTokenSourceExtensions::Renew(slot->Token);
    const Platform::Handle<Platform::Transform> tile(&slot->Renderer->GetTransform());
    // Elevated means lowered here: with a sinking of 0.1 the tile goes to -0.1, and a false flag
    // brings it back to 0.
    const float target = isElevated ? -(_boardParams ? _boardParams->BoardSlotSinking : 0.0f) : 0.0f;
    Core::Utils::Interpolation::Progress step = [tile](float height) {
        if (!tile) return;
        // The position is read afresh and only its height replaced, so x and z are left as they
        // are.
        auto position = tile->LocalPosition();
        position.y = height;
        tile->SetLocalPosition(position);
    };
    // Starts from the current height, so reversing a half-finished move continues without a jump.
    slot->ElevationTask = Core::Utils::Interpolation::Async(step, tile->LocalPosition().y, target, ELEVATION_DURATION,
                                                            Core::Utils::Easing::EasingFunction::EaseInOutCubic, slot->Token->Token());
}

// Plays the landing on the tile and, if a card is given, on the card too. The card should already
// be at its final place, since its position now is the one it is held around.
void PlayBoardSlotsController::Impact(const Coordinates& cell, Platform::Transform* card) {
    Slot* slot = SlotAt(cell);
    if (!slot || !slot->Renderer || !_boardParams) return;
    // Stops an elevation or an earlier impact on this tile, which would otherwise keep writing the
    // same position.
    slot->Token = CancellationTokenSourceExtensions::Renew(slot->Token);
    const Platform::Handle<Platform::Transform> tile(&slot->Renderer->GetTransform());
    const Platform::Handle<Platform::Transform> landed(card);
    const Platform::Vector3 start = tile->LocalPosition();
    // The rest height is 0, so a sunk tile is raised during the impact. Starting at -0.1, it
    // stands at -0.05 halfway, before the curve's offset is added.
    const Platform::Vector3 end(start.x, 0.0f, start.z);
    const Platform::Vector3 anchor = card ? card->LocalPosition() : Platform::Vector3::Zero();
    // The curve and depth are copied into the step, so it uses neither the controller nor its
    // parameters while it runs.
    const Platform::AnimationCurve curve = _boardParams->SlotImpactEasing;
    const float depth = _boardParams->SlotImpactDepth;
    const bool withCard = card != nullptr;
    Core::Utils::Interpolation::Progress step = [tile, landed, start, end, anchor, curve, depth, withCard](float p) {
        // The offset is added on top of the return to rest, so the tile ends at exactly 0 only if
        // the curve ends at 0.
        const float offset = curve.Evaluate(p) * depth;
        if (tile) {
            auto position = start + (end - start) * Platform::Mathf::Clamp01(p);
            position.y += offset;
            tile->SetLocalPosition(position);
        }
        // The card takes the same offset along its local z with the sign reversed: an offset of
        // -0.1 lowers the tile by 0.1 and adds 0.1 to the card's z. Its x and y stay at the
        // anchor.
        if (withCard && landed) landed->SetLocalPosition(Platform::Vector3(anchor.x, anchor.y, anchor.z - offset));
    };
    // While this task is pending, SetElevated leaves the tile alone.
    slot->ImpactTack = Core::Utils::Interpolation::Async(step, 0.0f, 1.0f, _boardParams->SlotImpactDuration,
                                                         Core::Utils::Easing::EasingFunction::Linear, slot->Token->Token());
}

void PlayBoardSlotsController::SetEmphasized(const Coordinates& cell, bool isEmphasized) {
    Slot* slot = SlotAt(cell);
    if (!slot || !slot->Renderer) return;
    // Assigning the shared material swaps which asset the tile uses, without making a copy for
    // each renderer.
    slot->Renderer->SetSharedMaterial(isEmphasized ? _controlledMaterial : _defaultMaterial);
}

// The renderer belongs to the scene. The result is null if the cell has no slot or its renderer
// has been destroyed.
Platform::MeshRenderer* PlayBoardSlotsController::GetMesh(const Coordinates& cell) const {
    Slot* slot = SlotAt(cell);
    return slot ? slot->Renderer.Get() : nullptr;
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::World::Board::Slots::View
