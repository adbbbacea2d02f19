/*
 * Plays a duel from the mulligan to the result by sending pointer input and reading the outcome
 * back from the game's own services. PlayAsync is the driver: it waits for the duel screen, runs
 * the mulligan, then loops over turns in which it tries to drag one card to the board, discards
 * once per duel, taps the end-turn button and waits for the turn number to change. Scene services
 * are looked up afresh through From, since they belong to scenes that load and unload. A required
 * wait that fails ends the script with false, while a card that cannot be played or discarded does
 * not.
 */
#include "scripted/DuelScript.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "duel/board/world/hand/PlayHandController.h"
#include "duel/board/world/hand/PlayHandWidget.h"
#include "duel/board/world/helpers/PlayCamera.h"
#include "duel/client/DuelStatusService.h"
#include "duel/client/models/protocol/entities/DuelMulliganCard.h"
#include "duel/client/models/protocol/steps/EndStep.h"
#include "duel/client/models/protocol/steps/MulliganStep.h"
#include "duel/hud/cardselection/PlayCardSelectionController.h"
#include "duel/hud/cardselection/PlayCardSelectionService.h"
#include "duel/hud/cardselection/PlayCardSelectionWidget.h"
#include "duel/scene/grid/Coordinates.h"
#include "duel/scene/helpers/PlayCoordinatesService.h"
#include "duel/scene/models/PlayCardModel.h"
#include "duel/scene/models/PlayParticipantStateModel.h"
#include "duel/scene/services/PlayBoardService.h"
#include "duel/scene/services/PlayHandService.h"
#include "duel/scene/services/PlayParticipantsService.h"
#include "duel/scene/services/PlaySwapTurnService.h"
#include "duel/scene/services/PlayTotemsService.h"
#include "duel/scene/ui/PlayUiService.h"
#include "cards/display/NewCardUIDisplayer.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/task/Awaiters.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TestInput.h"
#include "platform/ui/UiTreeQuery.h"
#include "scripted/RouteSteps.h"
#include "utils/json/EnumTable.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Services::Scripted {

using namespace Platform;
using Utils::Logging::Log;

namespace DuelScriptSteps {

namespace Play = Scenes::Main::Play;
using Cell = Play::Utils::Grid::Coordinates;
using CardValue = std::shared_ptr<Play::Root::Gameplay::Models::PlayCardModel>;

constexpr const char* ROOT_SCENE = "PlayRootScene";
constexpr const char* HELPERS_SCENE = "PlayHelpersScene";
constexpr const char* WORLD_SCENE = "PlayWorldScene";
constexpr const char* HUD_SCENE = "PlayUiScene";
// PlayAsync takes the loading of this scene as the sign that the duel screen is up.
constexpr const char* LAST_SUB_SCENE = "PlayFieldsScene";
constexpr const char* END_SCENE = "PlayEndScene";
constexpr const char* VALIDATE_BUTTON = "CardSelection/ValidateButton";
// A hand card's height in its widget's units (its collider's).
constexpr float HAND_CARD_HEIGHT = 3.15f;
// How many cards the script sends back at the mulligan.
constexpr size_t MULLIGAN_MARKS = 2;
const RouteSteps STEPS{DuelScript::LOG, DuelScript::WAIT_SECONDS};

// Resolves a service from the container of a loaded scene. An unloaded scene, a scene without a
// container and an unregistered service all give null, which lets the conditions below be polled
// at any time.
template <class T>
T* From(std::string_view scene) {
    Scene* loaded = RouteSteps::LoadedScene(scene);
    DiContainer* container = loaded ? loaded->Container() : nullptr;
    return container ? container->TryResolve<T>() : nullptr;
}

// Takes the middle of two opposite corners: (100, 40) and (300, 100) give (200, 70). The result
// goes to TestInput unconverted, so it suits objects on a canvas whose world units are screen
// pixels; points on the board or in the hand go through ScreenOf instead.
Vector2 Centre(const GameObject& object) {
    const auto* rect = RectTransform::Of(&object.GetTransform());
    if (!rect) return {};
    const auto corners = rect->GetWorldCorners();
    return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
}

// Projects a world point through the duel's own camera and drops the depth. It gives nothing while
// the world scene, its rig or its camera is missing, and callers must test for that before they
// start a drag.
std::optional<Vector2> ScreenOf(Vector3 world) {
    auto* rig = From<Play::Branches::World::Helpers::PlayCamera>(WORLD_SCENE);
    Platform::Camera* camera = rig ? rig->GetCamera() : nullptr;
    if (!camera) return std::nullopt;
    const auto point = camera->WorldToScreenPoint(world);
    return Platform::Vector2(point.x, point.y);
}

GameObject* FindUnder(std::string_view scene, std::string_view path, bool byName) {
    Scene* loaded = RouteSteps::LoadedScene(scene);
    if (!loaded) return nullptr;
    // Tries the scene's roots in order and returns the first hit, so the path or name need not say
    // which root it lies under.
    for (GameObject* root : loaded->GetRootGameObjects()) {
        GameObject* found = byName ? UiTreeQuery::FindByName(*root, path, false) : UiTreeQuery::FindByPath(*root, path);
        if (found) return found;
    }
    return nullptr;
}

bool IsPlayersMove() {
    auto* turn = From<Play::Root::Gameplay::Services::PlaySwapTurnService>(ROOT_SCENE);
    // Both flags are needed: the turn can be the player's while playing is not yet allowed. A
    // missing service reads as not the player's move.
    return turn && turn->IsPlayersTurn().Value() && turn->IsPlayerAllowedToPlay().Value();
}

// The number of the turn under way; 0 before the first.
int32_t CurrentTurn() {
    auto* turn = From<Play::Root::Gameplay::Services::PlaySwapTurnService>(ROOT_SCENE);
    const auto swap = turn ? turn->SwapTurn().Value() : nullptr;
    return swap ? swap->TurnNumber : 0;
}

int32_t PlayablePower() {
    auto* participants = From<Play::Root::Gameplay::Services::PlayParticipantsService>(ROOT_SCENE);
    const auto state = participants ? participants->PlayerState().Value() : nullptr;
    // Without a state the power is 0, so FirstPlayable then accepts only cards that cost nothing.
    return state ? state->PlayablePower : 0;
}

// The first card of the hand the player can pay for, with its index in the hand.
std::optional<std::pair<int32_t, CardValue>> FirstPlayable() {
    auto* hand = From<Play::Root::Gameplay::Services::PlayHandService>(ROOT_SCENE);
    if (!hand) return std::nullopt;
    const int32_t power = PlayablePower();
    // Goes by hand order, not by cost. With 3 power and costs of 5, 4 and 2, it returns index 2
    // with that card; the index is kept because HandCardOnScreen finds the widget by it.
    for (int32_t i = 0; i < static_cast<int32_t>(hand->Cards().Count()); ++i) {
        const auto card = hand->Get(i);
        // The hand's own check: the power left pays for it.
        if (card && card->PowerCost() <= power) return std::pair{i, card};
    }
    return std::nullopt;
}

// Row by row from the player's side: the first cell with no card, totem or roots on it.
std::optional<Cell> FirstFreeCell() {
    auto* board = From<Play::Root::Gameplay::Services::PlayBoardService>(ROOT_SCENE);
    auto* totems = From<Play::Root::Gameplay::Services::PlayTotemsService>(ROOT_SCENE);
    if (!board || !totems) return std::nullopt;
    // Covers the 16 cells with x running fastest. If (0, 0) and (1, 0) are taken, the answer is
    // (2, 0); (0, 1) comes up only when the whole row y = 0 is taken.
    for (int32_t y = 0; y < 4; ++y)
        for (int32_t x = 0; x < 4; ++x) {
            const Cell cell(x, y);
            if (!board->Cards().Item(cell) && !totems->Totems().Item(cell) && !totems->Roots().Item(cell)) return cell;
        }
    return std::nullopt;
}

// Callers wait for this to turn false as the sign that a card was played or discarded. It is also
// false when the hand service is gone, as after the root scene is unloaded.
bool InHand(const std::string& uuid) {
    auto* hand = From<Play::Root::Gameplay::Services::PlayHandService>(ROOT_SCENE);
    return hand && hand->Get(uuid) != nullptr;
}

std::optional<Vector2> HandCardOnScreen(int32_t index) {
    auto* view = From<Play::Branches::World::Hand::View::PlayHandController>(WORLD_SCENE);
    auto* widget = view ? view->GetWidget(index) : nullptr;
    if (!widget) return std::nullopt;
    // Near the card's top edge: the HUD's footer covers the lower part of the fan's cards. The card's
    // half height is its collider's, under the hand's scale.
    const auto& transform = widget->GetTransform();
    // LossyScale includes the scale of the parents. At a scale of 1 the half height is 1.575, and
    // three quarters of it puts the point about 1.18 units above the card's centre. The offset
    // follows the card's own up direction, so it stays on a card tilted in the fan.
    const float halfHeight = 0.5f * HAND_CARD_HEIGHT * transform.LossyScale().y;
    return ScreenOf(transform.Position() + transform.Up() * (halfHeight * 0.75f));
}

// Presses the card, pulls it up out of the fan, carries it to the target and holds it there, as a
// player's drag does; the release is the caller's.
Task<> PullAsync(Vector2 from, Vector2 to) {
    // The drag uses pointer 0 from press to release. Whoever awaits this must send PointerUp for
    // pointer 0 on each path afterwards, or the press is still held when the next tap comes.
    TestInput::PointerDown(0, from);
    co_await NextFrame();
    Vector2 at = from;
    // Five moves of 25 add up to 125 pixels straight up, one per frame, so that the hand sees a
    // pull out of the fan before any sideways movement.
    for (int i = 0; i < 5; ++i) {
        at = at + Vector2(0.0f, 25.0f);
        TestInput::PointerMove(0, at);
        co_await NextFrame();
    }
    // Moves in six equal parts, measured from the fixed point where the pull ended. From (400,
    // 225) to (640, 465) each step adds (40, 40), and i = 6 lands exactly on the target.
    for (int i = 1; i <= 6; ++i) {
        TestInput::PointerMove(0, at + (to - at) * (static_cast<float>(i) / 6.0f));
        co_await NextFrame();
    }
    co_await RouteSteps::PauseAsync(0.4);
}

// A true result means that the duel can go on, not that cards were marked: it is also returned
// when there is no mulligan, when the duel has already started and when the selection closed
// before a mark was taken.
Task<bool> MulliganAsync(Duel::DuelStatusService& status) {
    const auto mulligan = status.Mulligan().Value();
    if (!mulligan || status.IsDuelStarted()) co_return true;
    std::vector<std::string> marks;
    // Takes the first cards that have a uuid, at most MULLIGAN_MARKS of them. If the first of five
    // has none, the second and third are marked; if none has one, the mulligan is validated
    // without marks.
    for (const auto& entry : mulligan->PlayerHand)
        if (entry.Card && entry.Card->Uuid() && marks.size() < MULLIGAN_MARKS) marks.push_back(*entry.Card->Uuid());
    using Selection = Play::Branches::Helpers::CardSelection::PlayCardSelectionController;
    // Finds the widget anew at each call and returns only a visible card, so the result can be
    // tapped at once but should not be kept across frames.
    const auto cardOf = [](const std::string& uuid) -> GameObject* {
        auto* selection = From<Selection>(HELPERS_SCENE);
        auto* widget = selection ? selection->WidgetOf(uuid) : nullptr;
        auto* card = widget ? widget->GetParts().Card.Get() : nullptr;
        return card && UiTreeQuery::IsVisible(card->GetGameObject()) ? &card->GetGameObject() : nullptr;
    };
    const auto open = [] {
        GameObject* button = FindUnder(HELPERS_SCENE, VALIDATE_BUTTON, false);
        return button && UiTreeQuery::IsVisible(*button);
    };
    // Holds once the cards to be marked are visible and the validate button is too. With no marks,
    // the button alone decides.
    std::function<bool()> dealt = [cardOf, marks, open] {
        for (const auto& uuid : marks)
            if (!cardOf(uuid)) return false;
        return open();
    };
    // A slow start (a sanitized build, its screens left on the way) can use up the mulligan's time: the
    // selection then closes and the hand stays as dealt, as a player's who did not choose.
    const auto closedInTime = [open] {
        if (open()) return false;
        Log::Info("the mulligan's time ran out before its marks: the hand stays as dealt", DuelScript::LOG);
        return true;
    };
    if (!co_await STEPS.WaitForAsync(dealt, "the mulligan's cards")) co_return false;
    // Past the cards' deal: a tap during it lands where a card no longer is.
    co_await RouteSteps::PauseAsync(2.0);
    // A tap before the cards are revealed marks nothing: each mark is checked in the selection itself.
    const auto isMarked = [](const std::string& uuid) {
        auto* service = From<Play::Branches::Helpers::CardSelection::PlayCardSelectionService>(HELPERS_SCENE);
        const auto selection = service ? service->Selection().Value() : std::nullopt;
        return selection && std::find(selection->begin(), selection->end(), uuid) != selection->end();
    };
    for (const auto& uuid : marks) {
        bool marked = false;
        // Allows five taps with up to 3 seconds of waiting after each, so at most about 15 seconds
        // per card. A new tap is sent only while the last one has not been taken and the selection
        // is still open.
        for (int tap = 0; tap < 5 && !marked && open(); ++tap) {
            if (GameObject* card = cardOf(uuid)) TestInput::Tap(Centre(*card));
            std::function<bool()> taken = [isMarked, uuid] { return isMarked(uuid); };
            marked = co_await STEPS.WaitForAsync(taken, "the mark of " + uuid, 3.0, true);
        }
        if (!marked) {
            // Tells two failures apart: a selection that has closed lets the duel go on with the
            // hand as dealt, while an open one that took no mark ends the script.
            if (closedInTime()) co_return true;
            Log::Error("the mulligan's card " + uuid + " took no mark", DuelScript::LOG);
            co_return false;
        }
        Log::Info("mark " + uuid + " at the mulligan", DuelScript::LOG);
        co_await RouteSteps::PauseAsync(1.0);
    }
    std::function<bool()> validateShown = open;
    if (!co_await STEPS.WaitForAsync(validateShown, "the mulligan's validation")) co_return false;
    // Looked up again after the wait. If the button has gone in between, nothing is tapped and
    // PlayAsync's wait for the duel's start decides.
    if (GameObject* button = FindUnder(HELPERS_SCENE, VALIDATE_BUTTON, false)) {
        TestInput::Tap(Centre(*button));
        Log::Info("validate the mulligan", DuelScript::LOG);
    }
    co_return true;
}

// Returns no result, because a turn without a play is still a valid turn: with nothing affordable,
// no free cell or a drag that did not take, the caller goes on to end the turn.
Task<> PlayFirstCardAsync() {
    const auto playable = FirstPlayable();
    const auto cell = FirstFreeCell();
    if (!playable || !cell) {
        Log::Info("no card to play this turn", DuelScript::LOG);
        co_return;
    }
    auto* coordinates = From<Play::Root::Helpers::PlayCoordinatesService>(ROOT_SCENE);
    const auto from = HandCardOnScreen(playable->first);
    // Two conversions: the grid cell to a world position, then that position to screen pixels
    // through the camera.
    const auto to = coordinates ? ScreenOf(coordinates->GetPosition(*cell)) : std::nullopt;
    if (!from || !to) {
        Log::Error("the hand or the board is not on screen", DuelScript::LOG);
        co_return;
    }
    // The uuid is read before the drag, because after the play the card can no longer be found in
    // the hand by its index.
    const std::string uuid = playable->second->Uuid().value_or("");
    Log::Info("drag " + uuid + " onto " + cell->ToString(), DuelScript::LOG);
    co_await PullAsync(*from, *to);
    TestInput::PointerUp(0, *to);
    // The card having left the hand is the proof of the play. Running past the 15 seconds only
    // leaves out the "played" line.
    std::function<bool()> played = [uuid] { return !InHand(uuid); };
    if (co_await STEPS.WaitForAsync(played, "the play of " + uuid, 15.0, false)) Log::Info("played " + uuid, DuelScript::LOG);
}

// The HUD's discard zone, on its overlay canvas whose world units are screen pixels; it takes the
// attack's place while a card is selected.
std::optional<Vector2> DiscardZoneOnScreen() {
    GameObject* zone = RouteSteps::Find(HUD_SCENE, std::string(DuelScript::DISCARD_ZONE));
    if (!zone) return std::nullopt;
    const auto at = zone->GetTransform().Position();
    return Vector2(at.x, at.y);
}

bool IsDiscardHovered() {
    auto* ui = From<Play::Root::UI::PlayUiService>(ROOT_SCENE);
    return ui && ui->IsDiscardHovered().Value();
}

// Takes the card at index 0 whatever it costs, unlike PlayFirstCardAsync, since no power is
// compared here. An empty hand ends it quietly.
Task<> DiscardFirstCardAsync() {
    auto* hand = From<Play::Root::Gameplay::Services::PlayHandService>(ROOT_SCENE);
    const auto card = hand && hand->Cards().Count() > 0 ? hand->Get(0) : nullptr;
    const auto from = HandCardOnScreen(0);
    const auto zone = DiscardZoneOnScreen();
    if (!card || !from) co_return;
    if (!zone) {
        Log::Error("the HUD shows no discard zone", DuelScript::LOG);
        co_return;
    }
    const std::string uuid = card->Uuid().value_or("");
    Log::Info("drag " + uuid + " to the discard zone", DuelScript::LOG);
    co_await PullAsync(*from, *zone);
    // The zone reports the pointer over it once the selected card has turned the footer to it.
    std::function<bool()> hovered = [] {
        // The condition also acts: at each check it moves the pointer to where the zone is now, so
        // the drag follows the zone while the footer turns. It must therefore run between the
        // press and the release.
        if (const auto at = DiscardZoneOnScreen()) TestInput::PointerMove(0, *at);
        return IsDiscardHovered();
    };
    if (!co_await STEPS.WaitForAsync(hovered, "the discard zone's hover", 5.0, false)) {
        // Gives up the discard but still releases the pointer, so that the later tap on the
        // end-turn button does not start with a press held.
        TestInput::PointerUp(0, *zone);
        co_return;
    }
    // Releases at the zone's present place, which may differ from where the drag was aimed; the
    // earlier point is used only if the zone can no longer be found.
    TestInput::PointerUp(0, DiscardZoneOnScreen().value_or(*zone));
    std::function<bool()> discarded = [uuid] { return !InHand(uuid); };
    if (co_await STEPS.WaitForAsync(discarded, "the discard of " + uuid, 15.0, false)) Log::Info("discarded " + uuid, DuelScript::LOG);
}

Task<bool> EndTurnAsync() {
    const auto pressable = [] {
        GameObject* button = RouteSteps::Find(HUD_SCENE, std::string(DuelScript::END_TURN_BUTTON));
        auto* component = button ? button->GetComponent<Button>() : nullptr;
        // Being visible is not enough: the button must also be interactable, or the tap would be
        // sent without ending the turn.
        return button && component && component->IsInteractable() && UiTreeQuery::IsVisible(*button) ? button : nullptr;
    };
    std::function<bool()> ready = [pressable] { return pressable() != nullptr; };
    if (!co_await STEPS.WaitForAsync(ready, "the HUD's end-turn button")) co_return false;
    // Asked again for the object itself, since the wait returns only whether the condition was
    // met. A null here ends the script instead of tapping nothing.
    GameObject* button = pressable();
    if (!button) co_return false;
    TestInput::Tap(Centre(*button));
    Log::Info("end the turn with the HUD's button", DuelScript::LOG);
    co_return true;
}

}  // namespace DuelScriptSteps

Task<bool> DuelScript::PlayAsync(DiContainer& application) {
    namespace Steps = DuelScriptSteps;
    // Comes from the application's container, not from a scene's, so it is resolved once and
    // followed through the whole duel.
    auto* status = application.TryResolve<Duel::DuelStatusService>();
    if (!status) {
        Log::Error("no duel services to play with", LOG);
        co_return false;
    }
    std::function<bool()> screen = [] { return RouteSteps::LoadedScene(Steps::LAST_SUB_SCENE) != nullptr; };
    if (!co_await Steps::STEPS.WaitForAsync(screen, "the duel screen")) co_return false;
    Steps::STEPS.Reached("the duel screen shows");
    // Accepts a duel that has already started, so arriving after the mulligan does not use up the
    // wait; MulliganAsync then returns at once.
    std::function<bool()> opened = [status] { return status->Mulligan().Value() != nullptr || status->IsDuelStarted(); };
    if (!co_await Steps::STEPS.WaitForAsync(opened, "the mulligan")) co_return false;
    if (!co_await Steps::MulliganAsync(*status)) co_return false;
    std::function<bool()> started = [status] { return status->IsDuelStarted(); };
    if (!co_await Steps::STEPS.WaitForAsync(started, "the duel's start")) co_return false;
    Steps::STEPS.Reached("the duel starts");

    // Limits the discard to one try per duel: it is set before the attempt, so a failed discard is
    // not repeated on the next turn.
    bool discarded = false;
    while (!status->IsDuelEnded()) {
        // The duel's end has to be part of this condition: if the opponent's move ends it, the
        // player's turn never comes and the wait would run out.
        std::function<bool()> move = [status] { return status->IsDuelEnded() || Steps::IsPlayersMove(); };
        if (!co_await Steps::STEPS.WaitForAsync(move, "the player's turn")) co_return false;
        if (status->IsDuelEnded()) break;
        // Past the turn's banner and the draw.
        co_await RouteSteps::PauseAsync(2.5);
        Steps::STEPS.Reached("the player's turn");
        co_await Steps::PlayFirstCardAsync();
        co_await RouteSteps::PauseAsync(2.0);
        if (!discarded && !status->IsDuelEnded()) {
            discarded = true;
            co_await Steps::DiscardFirstCardAsync();
            co_await RouteSteps::PauseAsync(1.5);
        }
        if (status->IsDuelEnded()) break;
        // Must be read before the button is tapped. If turn 3 is being ended, any other number
        // ends the wait below, be it 4 or already 5; at 4, the wait at the top of the loop still
        // holds the script until the player may move.
        const int32_t ended = Steps::CurrentTurn();
        auto ending = Steps::EndTurnAsync();
        if (!co_await ending) co_return false;
        // The opponent's whole turn may come in one frame: its turn number tells it has passed.
        std::function<bool()> passed = [status, ended] { return status->IsDuelEnded() || Steps::CurrentTurn() != ended; };
        if (!co_await Steps::STEPS.WaitForAsync(passed, "the opponent's turn")) co_return false;
        // Past the flight of the card the opponent played, so the step shows where it landed.
        co_await RouteSteps::PauseAsync(1.5);
        Steps::STEPS.Reached("the opponent's turn");
    }
    // The end step is used for the log alone, so a missing one is written as "none" and does not
    // fail the script.
    const auto end = status->End().Value();
    Log::Info("the end step: " + (end ? Utils::Json::NameOrNumber(end->Result) + " by " + Utils::Json::NameOrNumber(end->WinType) : std::string("none")), LOG);
    std::function<bool()> ending = [] { return RouteSteps::LoadedScene(Steps::END_SCENE) != nullptr; };
    if (!co_await Steps::STEPS.WaitForAsync(ending, "the end scene")) co_return false;
    // Waited for apart from the end scene, because the scene being loaded does not tell that the
    // status service has its result.
    std::function<bool()> result = [status] { return status->Result().Value() != nullptr; };
    if (!co_await Steps::STEPS.WaitForAsync(result, "the duel's result")) co_return false;
    // Past the hand's way out, which the duel's end starts.
    co_await RouteSteps::PauseAsync(1.0);
    Steps::STEPS.Reached("the duel's result shows");
    co_return true;
}

}  // namespace VMR::Core::Services::Scripted
