/*
 * Carries out changes to the board's cards on their 3D objects: it updates a grid of handles at
 * once and lets coroutines catch up with the visuals. Create, Insert, Move, Swap and Delete
 * therefore leave the grid in its new state before the matching animation has finished. The
 * coroutines work on a card handle and not on a cell, so a later change to the grid does not
 * redirect them. Services come from Construct and scene objects from SetParts; where one is
 * absent, the methods fall back to a default or skip that step.
 */
#include "duel/board/world/board/cards/PlayBoardCardsController.h"

#include <string>

#include "duel/board/world/board/cards/PlayBoardSplineController.h"
#include "duel/board/world/board/slots/PlayBoardSlotsController.h"
#include "duel/board/world/helpers/TransformState.h"
#include "duel/scene/helpers/PlayCardDisplayer3D.h"
#include "platform/render/Renderer.h"
#include "duel/scene/helpers/PlayCoordinatesService.h"
#include "duel/scene/parameters/PlayBoardParameters.h"
#include "duel/scene/parameters/blasts/BlastFireballParameters.h"
#include "overlays/audio/AudioPlaySounds.h"
#include "overlays/audio/AudioService.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/task/Awaiters.h"
#include "utils/Easing.h"
#include "utils/Interpolation.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Scenes::Main::Play::Branches::World::Board::Cards::View {

namespace {
using Core::Utils::Extensions::CancellationTokenSourceExtensions;
using Core::Utils::Logging::Log;
using Core::Utils::Easing;

// Replaces the first {0} with a and the first {1} with b. Without b a {1} stays in the text.
std::string BoardCardsText(std::string_view text, const Play::Utils::Grid::Coordinates& a,
                           const std::optional<Play::Utils::Grid::Coordinates>& b = std::nullopt) {
    std::string line(text);
    if (const auto at = line.find("{0}"); at != std::string::npos) line.replace(at, 3, a.ToString());
    if (const auto at = line.find("{1}"); b && at != std::string::npos) line.replace(at, 3, b->ToString());
    return line;
}
}  // namespace

// The grid exists from construction with an empty handle in each cell, so lookups work before
// Construct or SetParts has run.
PlayBoardCardsController::PlayBoardCardsController()
    : _cards(std::make_unique<Play::Utils::Grid::ArrayGrid<Platform::Handle<Displayer>>>(BOARD_SIZE, BOARD_SIZE)) {}

// Stops animations still running if OnDestroy has not already done so.
PlayBoardCardsController::~PlayBoardCardsController() { CancellationTokenSourceExtensions::CancelAndDispose(_token); }

// Keeps plain pointers without taking ownership, so the services must outlive their use here.
void PlayBoardCardsController::Construct(Services::Audio::AudioService& audio, Root::Parameters::PlayBoardParameters& params,
                                         Root::Helpers::PlayCoordinatesService& coordinates,
                                         Root::Parameters::Blasts::BlastFireballParameters& fireball, PlayBoardSplineController& splines,
                                         Slots::View::PlayBoardSlotsController& slots) {
    _audio = &audio;
    _params = &params;
    _coordinates = &coordinates;
    _fireball = &fireball;
    _splines = &splines;
    _slots = &slots;
}

void PlayBoardCardsController::SetParts(Displayer& cardTemplate, Platform::Transform& container, Platform::MeshRenderer& hackCard) {
    _template = cardTemplate;
    _container = container;
    _hackCard = hackCard;
}

void PlayBoardCardsController::OnDestroy() {
    CancellationTokenSourceExtensions::CancelAndDispose(_token);
    _token.reset();
}

// Creates the shared source on first use. All animations started here take their token from it, so
// cancelling it stops them together.
Platform::CancellationToken PlayBoardCardsController::Token() {
    if (!_token) _token = std::make_unique<Platform::CancellationTokenSource>();
    return _token->Token();
}

// Gives null for an empty cell as well as for a card whose object has been destroyed.
PlayBoardCardsController::Displayer* PlayBoardCardsController::Get(const Coordinates& coordinates) const {
    if (!_cards) {
        Log::Error("Cards grid is null, can't get!", LOG);
        return nullptr;
    }
    return _cards->Item(coordinates).Get();
}

// Places a new card in one of three ways. On reconnection it appears at its cell at once; a hack
// card is put there hidden and revealed by HackAsync; any other card starts with its back showing
// and is handed to the spline controller. Reconnection takes precedence when both flags are set.
PlayBoardCardsController::Displayer* PlayBoardCardsController::Create(const Coordinates& coordinates,
                                                                      const std::shared_ptr<Platform::Sprite>& cardBack, bool isControlled,
                                                                      bool isHack, bool isReconnection) {
    if (!_cards) {
        Log::Error("Cards grid is null, can't create!", LOG);
        return nullptr;
    }
    if (!_template || !_container) return nullptr;
    auto& card = Platform::Instantiate(_template.Value(), &_container.Value());
    const float scale = _params ? _params->BoardCardScale : 1.0f;
    card.GetTransform().SetLocalScale(Platform::Vector3::One() * scale);
    // Only a hack outside a reconnection starts inactive; HackAsync is then what makes it visible.
    card.GetGameObject().SetActive(isReconnection || !isHack);
    if (cardBack) card.SetBackSide(cardBack->GetTexture());
    // Without the coordinates service the card lands at the origin.
    const Platform::Vector3 position = _coordinates ? _coordinates->GetPosition(coordinates) : Platform::Vector3::Zero();
    const Platform::Handle<Displayer> handle(&card);
    if (isReconnection || isHack) {
        card.GetTransform().SetPosition(position);
        card.GetTransform().SetLocalRotation(Platform::Quaternion::Identity());
        // A rebuilt board wins over the reveal.
        if (!isReconnection && isHack) HackAsync(handle, position, Token()).Forget();
    } else {
        // The card lies in its container's X-Y plane: a half turn about Y shows its back.
        card.GetTransform().SetLocalRotation(Platform::Quaternion::AngleAxis(180.0f, Platform::Vector3::Up()));
        if (_splines) _splines->Put(card, position, coordinates, isControlled);
    }
    // HackAsync may already be under way here; it holds its own handle and does not look the card
    // up in the grid.
    _cards->SetItem(coordinates, handle);
    return &card;
}

// Takes over an existing displayer, so nothing is instantiated: the same object changes parent and
// travels to the cell.
void PlayBoardCardsController::Insert(const Coordinates& coordinates, Displayer& card) {
    if (!_cards) {
        Log::Error("Cards grid is null, can't insert!", LOG);
        return;
    }
    card.SetRunesBumping(false, 0);
    // The parent has to be settled before LerpToAsync, which takes its start state from the card's
    // transform.
    if (_container) card.GetTransform().SetParent(_container.Value(), true);
    _cards->SetItem(coordinates, Platform::Handle<Displayer>(&card));
    const Platform::Vector3 position = _coordinates ? _coordinates->GetPosition(coordinates) : Platform::Vector3::Zero();
    // Passing the cell as the slot impact selects the diving curve, the full transfer duration and
    // the impact on the slot at landing.
    LerpToAsync(card, position, coordinates, false, Token()).Forget();
}

void PlayBoardCardsController::Delete(const Coordinates& coordinates) {
    if (!_cards) return;
    const Platform::Handle<Displayer> card = _cards->Item(coordinates);
    // The cell is freed before the dissolve begins, so a new card can take it while the old one is
    // still fading. The local handle keeps the old card reachable.
    _cards->SetItem(coordinates, nullptr);
    if (!card) {
        Log::Error(BoardCardsText("Failed to find a card at {0}, can't delete!", coordinates), LOG);
        return;
    }
    DissolveAsync(card, Token()).Forget();
}

bool PlayBoardCardsController::Move(const Coordinates& from, const Coordinates& to) {
    if (!_cards) return false;
    // The handle is read before the grid moves it, since afterwards this cell no longer holds the
    // card.
    const Platform::Handle<Displayer> card = _cards->Item(from);
    if (!card) {
        Log::Error(BoardCardsText("Failed to find a card at {0}, can't move!", from), LOG);
        return false;
    }
    if (!_cards->Move(from, to)) {
        Log::Error(BoardCardsText("Failed to move from {0} to {1}!", from, to), LOG);
        return false;
    }
    const Platform::Vector3 position = _coordinates ? _coordinates->GetPosition(to) : Platform::Vector3::Zero();
    // No slot impact but a forced duration: the card glides with TransferEasing over
    // TransferDuration, without a dive.
    LerpToAsync(card, position, std::nullopt, true, Token()).Forget();
    return true;
}

bool PlayBoardCardsController::Swap(const Coordinates& from, const Coordinates& to) {
    if (!_cards) return false;
    // Both cards are looked up before the grid is touched, so a missing one leaves the grid
    // unchanged.
    const Platform::Handle<Displayer> first = _cards->Item(from);
    const Platform::Handle<Displayer> second = _cards->Item(to);
    if (!first) {
        Log::Error(BoardCardsText("Failed to find a card at {0}, can't swap!", from), LOG);
        return false;
    }
    if (!second) {
        Log::Error(BoardCardsText("Failed to find a card at {0}, can't swap!", to), LOG);
        return false;
    }
    if (!_cards->Swap(from, to)) {
        Log::Error(BoardCardsText("Failed to swap from {0} to {1}!", from, to), LOG);
        return false;
    }
    // The targets are crossed: the card that stood on from goes to the position of to, and the
    // other way round.
    const auto toPosition = _coordinates ? _coordinates->GetPosition(to) : Platform::Vector3::Zero();
    const auto fromPosition = _coordinates ? _coordinates->GetPosition(from) : Platform::Vector3::Zero();
    // Neither a slot impact nor a forced duration: both cards stand on each other's cell at once.
    LerpToAsync(first, toPosition, std::nullopt, false, Token()).Forget();
    LerpToAsync(second, fromPosition, std::nullopt, false, Token()).Forget();
    return true;
}

void PlayBoardCardsController::SetGlowing(bool areGlowing) {
    if (!_cards) return;
    for (int32_t y = 0; y < BOARD_SIZE; ++y)
        for (int32_t x = 0; x < BOARD_SIZE; ++x)
            if (Displayer* card = _cards->Item(Coordinates(x, y)).Get()) {
                // Glow and text opacity change together: texts are fully opaque on glowing cards
                // and drop to 0.05 on the rest.
                card->SetGlowing(areGlowing);
                card->SetTextsAlpha(areGlowing ? 1.0f : DIMMED_TEXTS_ALPHA);
            }
}

void PlayBoardCardsController::SetGlowColorsAt(const Coordinates& coordinates, Platform::Color baseColor, Platform::Color highlightColor) {
    if (!_cards) return;
    // An empty cell is skipped without an error, so callers need not check it first.
    if (Displayer* card = _cards->Item(coordinates).Get()) card->SetGlowColors(baseColor, highlightColor);
}

void PlayBoardCardsController::ResetAltitudes() {
    if (!_cards || !_params) return;
    for (int32_t y = 0; y < BOARD_SIZE; ++y)
        for (int32_t x = 0; x < BOARD_SIZE; ++x)
            if (Displayer* card = _cards->Item(Coordinates(x, y)).Get()) {
                auto position = card->GetTransform().LocalPosition();
                // Cards lie in the container's X-Y plane, so height runs along negative Z: an
                // altitude of 0.2 gives a local Z of -0.2. X and Y keep the values they have.
                position.z = -_params->BoardCardAltitude;
                card->GetTransform().SetLocalPosition(position);
            }
}

// Brings a card from its present transform to a cell, upright and at board scale. The arguments
// choose the style: Insert passes a slot and gets the dive, Move forces the duration without a
// dive, and Swap passes neither and so gets a duration of 0. Without board parameters the card
// does not move at all.
Platform::Task<> PlayBoardCardsController::LerpToAsync(Platform::Handle<Displayer> card, Platform::Vector3 position,
                                                       std::optional<Coordinates> slotImpact, bool forceDuration,
                                                       Platform::CancellationToken token) {
    if (!card || !_params) co_return;
    const float scale = _params->BoardCardScale;
    const Helpers::TransformState start(card->GetTransform(), false, true);
    const Helpers::TransformState end(position, Platform::Quaternion::Identity(), Platform::Vector3::One() * scale);
    const float duration = (forceDuration || slotImpact) ? _params->TransferDuration : 0.0f;
    const Platform::AnimationCurve curve = slotImpact ? _params->TransferWithDiveEasing : _params->TransferEasing;
    // Curves and altitude are copied before the first wait, so the steps below use one set of
    // values for the whole transfer.
    const Platform::AnimationCurve dive = _params->DiveEasing;
    const float diveAltitude = _params->DiveAltitude;
    const bool withDive = slotImpact.has_value();
    Core::Utils::Interpolation::Progress step = [card, start, end, curve, dive, diveAltitude, withDive](float p) {
        // The card can be destroyed during the transfer, for example when a dissolve started by
        // Delete completes first.
        if (!card) return;
        const float t = curve.Evaluate(p);
        auto state = Helpers::TransformState::Lerp(start, end, t);
        // The dive is read at the eased t and not at the raw p. If the curve gives 0.8 at half
        // time, the dive is taken at 0.8; a dive value of 0.5 with an altitude of 2 then adds 1 to
        // Y.
        if (withDive) state.Position.y += dive.Evaluate(t) * diveAltitude;
        state.ApplyTo(card->GetTransform(), false, true);
    };
    // Progress runs linearly because the step applies its own curve; another easing here would
    // shape the motion twice.
    co_await Core::Utils::Interpolation::Async(step, 0.0f, 1.0f, duration, Easing::EasingFunction::Linear, token);
    // Drop sound and slot impact belong to a completed landing, so a cancelled transfer or a
    // vanished card ends here.
    if (token.IsCancellationRequested() || !card) co_return;
    if (_audio) _audio->PlaySound(Services::Audio::AudioPlaySounds::sfx_play_card_drop);
    if (slotImpact && _slots) _slots->Impact(*slotImpact, &card->GetTransform());
}

// Reveals a hidden card behind an effect: the texture amount rises from 0 to 1, the card is
// switched on at the peak, and the amount falls back to 0. The effect is one scene object moved to
// the cell, not a copy per card.
Platform::Task<> PlayBoardCardsController::HackAsync(Platform::Handle<Displayer> card, Platform::Vector3 position,
                                                     Platform::CancellationToken token) {
    if (!_hackCard) {
        // Create left the card inactive and counts on this coroutine to show it, so it must be
        // activated even without an effect.
        if (card) card->GetGameObject().SetActive(true);
        co_return;
    }
    const Platform::Handle<Platform::MeshRenderer> hack = _hackCard;
    Platform::Transform* effect = hack->GetTransform().Parent();
    // Uses the renderer's parent when it has one, so that moving and switching cover the whole
    // effect; otherwise the renderer's own transform stands in.
    const Platform::Handle<Platform::Transform> effectHandle(effect ? effect : &hack->GetTransform());
    effectHandle->SetPosition(position);
    const auto material = hack->GetMaterial();
    // The amount is reset before the effect is activated, so it does not appear with a value left
    // by an earlier run.
    material->SetFloat(TEXTURE_AMOUNT, 0.0f);
    effectHandle->GetGameObject().SetActive(true);
    Core::Utils::Interpolation::Progress amount = [material](float value) { material->SetFloat(TEXTURE_AMOUNT, value); };
    co_await Core::Utils::Interpolation::Async(amount, 0.0f, 1.0f, HACK_HALF_DURATION, Easing::EasingFunction::EaseInOutCubic, token);
    if (token.IsCancellationRequested()) co_return;
    // A card deleted in the meantime is skipped, but the effect still fades out and is switched
    // off.
    if (card) card->GetGameObject().SetActive(true);
    co_await Core::Utils::Interpolation::Async(amount, 1.0f, 0.0f, HACK_HALF_DURATION, Easing::EasingFunction::EaseInOutCubic, token);
    if (token.IsCancellationRequested() || !effectHandle) co_return;
    effectHandle->GetGameObject().SetActive(false);
}

Platform::Task<> PlayBoardCardsController::DissolveAsync(Platform::Handle<Displayer> card, Platform::CancellationToken token) {
    // Without fireball parameters both the delay and the dissolve take 0. With a delay of 0.3 and
    // a duration of 0.5, the card is destroyed about 0.8 after Delete.
    co_await Platform::Delay(_fireball ? _fireball->DissolveDelay : 0.0f, token);
    // The card may have been destroyed during the delay, so the handle is tested again.
    if (!card) co_return;
    Core::Utils::Interpolation::Progress dissolve = [card](float value) {
        if (card) card->SetDissolve(value);
    };
    co_await Core::Utils::Interpolation::Async(dissolve, 0.0f, 1.0f, _fireball ? _fireball->DissolveDuration : 0.0f,
                                               Easing::EasingFunction::EaseInOutCubic, token);
    if (token.IsCancellationRequested() || !card) co_return;
    // The object goes only after a dissolve that ran to its end; a cancelled one leaves it in
    // place.
    Platform::Destroy(card->GetGameObject());
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::World::Board::Cards::View
