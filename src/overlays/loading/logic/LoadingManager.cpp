/*
 * Runs the loading overlay while its scene is up. Initialize reads the mode and message from
 * LoadingService: the blocking mode just shows the cover, while the animated mode makes the cards
 * if needed and starts two loops, one drawing and turning cards, the other cycling the dots. The
 * loops are not awaited; they end when the animation token is cancelled, which Dispose does. They
 * reach cards and text through handles, looked up again after a wait because the object may be
 * gone by then.
 */
#include "overlays/loading/logic/LoadingManager.h"

#include <string>
#include <vector>

#include "assets/AddressablesService.h"
#include "cards/CardModel.h"
#include "cards/DisplayCardsService.h"
#include "cards/LoadingCardsService.h"
#include "cards/display/NewCardUIDisplayer.h"
#include "cards/display/OpeningCardDisplayer.h"
#include "overlays/loading/LoadingService.h"
#include "overlays/loading/ui/BlockingLoadingUIController.h"
#include "overlays/loading/ui/LoadingUIController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/render/Texture.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "shell/localization/LocalizationService.h"
#include "utils/Easing.h"
#include "utils/Interpolation.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Transition::Loading::Logic {

using namespace Platform;
using Services::Cards::CardModel;
using Utils::Extensions::CancellationTokenSourceExtensions;

// After Dispose both pointers are already empty, so this matters when the manager is destroyed
// without it.
LoadingManager::~LoadingManager() {
    CancellationTokenSourceExtensions::CancelAndDispose(_token);
    CancellationTokenSourceExtensions::CancelAndDispose(_animtoken);
}

void LoadingManager::Initialize() {
    _token = std::make_unique<CancellationTokenSource>();
    const std::string message = _service.Message().value_or("");
    if (_service.IsBlocking()) {
        if (auto* container = _uiBlocking.Container.Get()) {
            container->SetActive(true);
            if (auto* text = _uiBlocking.LoadingText()) text->SetText(message);
        }
        // The blocking mode stops here: no cards are made, no loop starts and _animtoken stays
        // empty.
        return;
    }
    // True only on the call that made the parts, so the new objects are injected once.
    if (_ui.MakeParts()) {
        // Made after the scene's injection (the container had no children before): injected the same way.
        if (auto* container = _ui.GetParts().Container.Get()) {
            Transform& animated = container->GetTransform();
            for (int i = 0; i < animated.ChildCount(); ++i) Engine::Current().Inject(animated.GetChild(i).GetGameObject(), _container);
        }
    }
    const auto& parts = _ui.GetParts();
    if (auto* custom = parts.CustomText.Get()) {
        custom->SetText(message);
        custom->GetGameObject().SetActive(true);
    }
    if (auto* group = parts.Group.Get()) group->SetAlpha(1.0f);
    if (auto* container = parts.Container.Get()) container->SetActive(true);
    // Both loops get this source's token, so one cancel ends the cards and the dots together. The
    // card fronts use _token instead.
    _animtoken = CancellationTokenSourceExtensions::Renew(_animtoken);
    LoadingAnimAsync(_animtoken->Token()).Forget();
}

// The cancel comes before the reset because the loops hold tokens from these sources and must see
// them cancelled. The empty _token also makes a later SetCardFront return early.
void LoadingManager::Dispose() {
    CancellationTokenSourceExtensions::CancelAndDispose(_token);
    CancellationTokenSourceExtensions::CancelAndDispose(_animtoken);
    _token.reset();
    _animtoken.reset();
}

void LoadingManager::SetYRotation(Card& card, float angle) {
    Transform& transform = card.GetTransform();
    // A rotation applies its y turn last, so taking the current turn off leaves the card's own x and z tilt.
    const Quaternion tilt = Quaternion::AngleAxis(-YRotation(card), Vector3::Up()) * transform.LocalRotation();
    // Going from 90 to 120 degrees, the tilt is the rotation with 90 taken off, and 120 is then
    // put on it. Each step builds on the last result, so normalizing keeps rounding errors from
    // piling up.
    transform.SetLocalRotation((Quaternion::AngleAxis(angle, Vector3::Up()) * tilt).Normalized());
    // Stored only now: the tilt above needs the previous angle from YRotation.
    _angles[&card] = angle;
    // Past a quarter turn the back faces the player.
    const bool faceUp = angle <= 90.0f;
    // On a turn from 180 to 0 the back shows until the angle reaches 90, where the card is
    // edge-on, and the face from there on.
    if (auto* face = card.CardDisplayer()) face->GetGameObject().SetActive(faceUp);
    card.EnableCardBack(!faceUp);
}

float LoadingManager::YRotation(const Card& card) const {
    auto it = _angles.find(&card);
    return it == _angles.end() ? card.GetTransform().LocalEulerAngles().y : it->second;
}

// One cycle draws three cards, dresses them while their backs show, turns them up one by one and
// then turns them back the same way.
Task<> LoadingManager::LoadingAnimAsync(CancellationToken token) {
    const auto& parts = _ui.GetParts();
    const std::vector<Handle<Card>> cards = {parts.FirstCard, parts.SecondCard, parts.ThirdCard};
    const std::string backKey = _ui.VarrowCardBackKey;
    auto loadBack = _addressables.GetSingleAsync<Sprite>(backKey, true);
    std::shared_ptr<Sprite> back = co_await loadBack;
    for (const Handle<Card>& handle : cards) {
        Card* card = handle.Get();
        if (!card) continue;
        SetYRotation(*card, 180.0f);
        card->SetCardback(back);
    }
    AnimTextAsync(token).Forget();
    while (!token.IsCancellationRequested()) {
        // Looked up on each cycle, so a service bound after the overlay started is found by a
        // later draw. While there is none, the draw counts as empty.
        auto* staticCards = _container.TryResolve<Services::Cards::LoadingCardsService>();
        std::vector<std::shared_ptr<CardModel>> drawn;
        if (staticCards) {
            auto draw = staticCards->GetRandomStaticCardAsync(CARD_COUNT, token);
            drawn = co_await draw;
        }
        // The wait matches the pauses and turns of a full cycle, 6 x 0.25 + 6 x 0.4 = 3.9 seconds.
        // This branch also guards the indexing of drawn below.
        if (static_cast<int>(drawn.size()) < CARD_COUNT) {
            // Too few cards to turn: the cards stay as they are for one cycle, then the next draw.
            co_await Delay(6 * STEP_SECONDS + 6 * TURN_SECONDS, token);
            continue;
        }
        for (int i = 0; i < CARD_COUNT; ++i) SetCardBackAsync(drawn[i]->Season, cards[i]).Forget();
        for (int i = 0; i < CARD_COUNT; ++i) {
            if (auto* card = cards[i].Get()) SetCardFront(drawn[i], *card);
        }
        // Each card waits 0.25 seconds and then turns for 0.4, and the next starts after that, so
        // the row takes about 1.95 seconds.
        for (int i = 0; i < CARD_COUNT; ++i) {
            co_await Delay(STEP_SECONDS, token);
            auto reveal = RevealCardAsync(cards[i], false, token);
            co_await reveal;
        }
        for (int i = 0; i < CARD_COUNT; ++i) SetCardBackAsync(drawn[i]->Season, cards[i]).Forget();
        for (int i = 0; i < CARD_COUNT; ++i) {
            co_await Delay(STEP_SECONDS, token);
            auto turnBack = RevealCardAsync(cards[i], true, token);
            co_await turnBack;
        }
    }
}

Task<> LoadingManager::AnimTextAsync(CancellationToken token) {
    const std::string base = _localizationService.Get(LOADING_KEY);
    Handle<Text> text = _ui.GetParts().LoadingText;
    int dots = 0;
    while (!token.IsCancellationRequested()) {
        if (auto* label = text.Get()) label->SetText(base + std::string(static_cast<size_t>(dots), '.'));
        // Runs 0, 1, 2, 3 and back to 0, so a round of dots takes 4 x 0.75 = 3 seconds.
        dots = (dots + 1) % 4;
        co_await Delay(TEXT_SECONDS, token);
    }
}

// Takes a handle, not a reference, because the card may be destroyed while its sprite loads; the
// sprite is then dropped.
Task<> LoadingManager::SetCardBackAsync(int32_t season, Handle<Card> card) {
    const std::string key = _ui.GetCardBackKey(season);
    auto load = _addressables.GetSingleAsync<Sprite>(key, true);
    std::shared_ptr<Sprite> sprite = co_await load;
    if (auto* live = card.Get()) live->SetCardback(std::move(sprite));
}

void LoadingManager::SetCardFront(const std::shared_ptr<CardModel>& model, Card& card) {
    auto* display = _container.TryResolve<Services::Cards::DisplayCardsService>();
    auto* face = card.CardDisplayer();
    // Leaves the old front in place when the card service is not bound, the card has no face, or
    // Dispose has already run.
    if (!display || !face || !_token) return;
    display->DisplayCardAsync(model, face, false, _token->Token(), std::nullopt, std::nullopt,
                              std::nullopt, true, false, nullptr, false, false)
        .Forget();
}

Task<> LoadingManager::RevealCardAsync(Handle<Card> card, bool reverse, CancellationToken token) {
    Card* target = card.Get();
    if (!target) co_return;
    // Named, not temporaries of the co_await expression: the compiler may destroy those twice.
    Utils::Interpolation::Progress progress = [this, card](float angle) {
        if (auto* live = card.Get()) SetYRotation(*live, angle);
    };
    // The turn starts from the kept angle, not a fixed one. A reveal from 180 to 0 is linear, so
    // it passes 90, where face and back swap, after 0.2 seconds.
    const float to = reverse ? 180.0f : 0.0f;
    auto turn = Utils::Interpolation::Async(std::move(progress), YRotation(*target), to, TURN_SECONDS,
                                            Utils::Easing::EasingFunction::Linear, token);
    co_await turn;
}

}  // namespace VMR::Core::Scenes::Transition::Loading::Logic
