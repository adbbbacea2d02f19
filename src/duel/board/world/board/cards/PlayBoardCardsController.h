/*
 * Declares the view that maps board cells to card displayers and animates their changes. Callers
 * address cards by coordinates; the grid of handles turns these into scene objects, and the
 * private coroutines then work on the handles. Construct supplies services and tuning values,
 * while SetParts supplies the template, the container and the hack effect. Move and Swap report
 * failure through their result, Create and Get through a null pointer, and Insert and Delete
 * through the log where they report it.
 */
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "duel/scene/grid/ArrayGrid.h"
#include "duel/scene/grid/Coordinates.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"

namespace VMR::Platform {
class MeshRenderer;
class Sprite;
class Transform;
}  // namespace VMR::Platform
namespace VMR::Core::Services::Audio {
class AudioService;
}
namespace VMR::Core::Scenes::Main::Play::Root::Helpers {
class PlayCardDisplayer3D;
class PlayCoordinatesService;
}  // namespace VMR::Core::Scenes::Main::Play::Root::Helpers
namespace VMR::Core::Scenes::Main::Play::Root::Parameters {
struct PlayBoardParameters;
}
namespace VMR::Core::Scenes::Main::Play::Root::Parameters::Blasts {
struct BlastFireballParameters;
}
namespace VMR::Core::Scenes::Main::Play::Branches::World::Board::Slots::View {
class PlayBoardSlotsController;
}

namespace VMR::Core::Scenes::Main::Play::Branches::World::Board::Cards::View {

class PlayBoardSplineController;

// The 3D cards of the board, in a grid parallel to the board's state: creation on a cell, the take-over of
// a card played from the hand, moves, swaps, dissolves, the hack reveal, the glow and the resting height.
// Every animation runs under one source that only the view's destruction cancels.
class PlayBoardCardsController : public Platform::Behaviour {
public:
    using Coordinates = Play::Utils::Grid::Coordinates;
    using Displayer = Root::Helpers::PlayCardDisplayer3D;
    static constexpr std::string_view LOG = "PlayBoardCardsController";
    // Name of the material's float property that HackAsync drives between 0 and 1.
    static constexpr std::string_view TEXTURE_AMOUNT = "_Texture_Amount";
    // Length of one half of the reveal: the rise and the fall take 0.25 each, 0.5 together, with
    // the card appearing in between.
    static constexpr float HACK_HALF_DURATION = 0.25f;
    // Opacity of the texts on cards that do not glow; low, but not fully hidden.
    static constexpr float DIMMED_TEXTS_ALPHA = 0.05f;
    // Side of the square grid. The constructor and the loops over the cells share it, giving 4 x 4
    // = 16 cells.
    static constexpr int32_t BOARD_SIZE = 4;

    using InjectMethod = Platform::Deps<Services::Audio::AudioService, Root::Parameters::PlayBoardParameters,
                                        Root::Helpers::PlayCoordinatesService, Root::Parameters::Blasts::BlastFireballParameters,
                                        PlayBoardSplineController, Slots::View::PlayBoardSlotsController>;
    // The parameters follow the order of the types in InjectMethod; a change to one list needs the
    // same change in the other.
    void Construct(Services::Audio::AudioService& audio, Root::Parameters::PlayBoardParameters& params,
                   Root::Helpers::PlayCoordinatesService& coordinates, Root::Parameters::Blasts::BlastFireballParameters& fireball,
                   PlayBoardSplineController& splines, Slots::View::PlayBoardSlotsController& slots);

    PlayBoardCardsController();
    PlayBoardCardsController(const PlayBoardCardsController&) = delete;
    ~PlayBoardCardsController() override;

    void SetParts(Displayer& cardTemplate, Platform::Transform& container, Platform::MeshRenderer& hackCard);
    Platform::Transform* Container() const { return _container.Get(); }

    Displayer* Get(const Coordinates& coordinates) const;
    // The result is null when the template or container is missing; otherwise the new card is
    // already registered at its cell.
    Displayer* Create(const Coordinates& coordinates, const std::shared_ptr<Platform::Sprite>& cardBack, bool isControlled, bool isHack,
                      bool isReconnection);
    // The displayer must already exist; it becomes a child of the container when there is one.
    void Insert(const Coordinates& coordinates, Displayer& card);
    void Delete(const Coordinates& coordinates);
    // True means that the grid has changed and the animation has been started, not that the card
    // has arrived.
    bool Move(const Coordinates& from, const Coordinates& to);
    bool Swap(const Coordinates& from, const Coordinates& to);
    void SetGlowing(bool areGlowing);
    void SetGlowColorsAt(const Coordinates& coordinates, Platform::Color baseColor, Platform::Color highlightColor);
    void ResetAltitudes();

protected:
    void OnDestroy() override;

private:
    Platform::CancellationToken Token();
    // A slotImpact adds the dive and the landing impact; forceDuration gives a timed transfer
    // without them.
    Platform::Task<> LerpToAsync(Platform::Handle<Displayer> card, Platform::Vector3 position, std::optional<Coordinates> slotImpact,
                                 bool forceDuration, Platform::CancellationToken token);
    Platform::Task<> HackAsync(Platform::Handle<Displayer> card, Platform::Vector3 position, Platform::CancellationToken token);
    Platform::Task<> DissolveAsync(Platform::Handle<Displayer> card, Platform::CancellationToken token);

    // This pointer and the five below stay null until Construct; none of them is owned.
    Services::Audio::AudioService* _audio = nullptr;
    Root::Parameters::PlayBoardParameters* _params = nullptr;
    Root::Helpers::PlayCoordinatesService* _coordinates = nullptr;
    Root::Parameters::Blasts::BlastFireballParameters* _fireball = nullptr;
    PlayBoardSplineController* _splines = nullptr;
    Slots::View::PlayBoardSlotsController* _slots = nullptr;
    Platform::Handle<Displayer> _template;
    Platform::Handle<Platform::Transform> _container;
    Platform::Handle<Platform::MeshRenderer> _hackCard;
    // Owns the grid but not the cards: clearing a cell drops a handle and does not destroy the
    // card's object.
    std::unique_ptr<Play::Utils::Grid::ArrayGrid<Platform::Handle<Displayer>>> _cards;
    // Stays empty until the first animation asks for a token.
    std::unique_ptr<Platform::CancellationTokenSource> _token;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::World::Board::Cards::View
