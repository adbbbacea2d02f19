/*
 * Turns the state of the affinity links into crystals, slot effects, toasts and sounds. Once the
 * board's coordinates are ready, InitializeAsync creates one crystal and two slot effects for each
 * link; after that, every replaced link passes through OnAffinityChanged, which updates the views
 * one by one. The service's collection is the source of truth: the manager stores no link state,
 * and looks through the collection again when it must know who still holds a cell. Dispose ends
 * both the subscription and a wait still under way.
 */
#include "duel/board/world/affinities/logic/PlayAffinitiesManager.h"

#include <functional>
#include <optional>

#include "duel/board/world/affinities/view/PlayAffinityCrystalsController.h"
#include "duel/board/world/affinities/view/PlayAffinitySlotsController.h"
#include "duel/board/world/affinities/view/PlayAffinityToastsController.h"
#include "duel/scene/helpers/PlayCoordinatesService.h"
#include "duel/scene/models/PlayAffinityModel.h"
#include "duel/scene/services/PlayAffinitiesService.h"
#include "overlays/audio/AudioPlaySounds.h"
#include "overlays/audio/AudioService.h"
#include "platform/task/Awaiters.h"
#include "shell/localization/LocalizationService.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Main::Play::Branches::World::Affinities::Logic {

namespace {
using Core::Utils::Extensions::CancellationTokenSourceExtensions;
}

PlayAffinitiesManager::PlayAffinitiesManager(Services::Localization::LocalizationService& localization, Services::Audio::AudioService& audio,
                                             Root::Helpers::PlayCoordinatesService& coordinates,
                                             Root::Gameplay::Services::PlayAffinitiesService& service, View::PlayAffinityCrystalsController& crystals,
                                             View::PlayAffinitySlotsController& slots, View::PlayAffinityToastsController& toast)
    : _localization(localization),
      _audio(audio),
      _coordinates(coordinates),
      _service(service),
      _crystals(crystals),
      _slots(slots),
      _toast(toast) {}

// Also stops the wait in InitializeAsync when the manager is destroyed without Dispose, since that
// coroutine uses its members afterwards.
PlayAffinitiesManager::~PlayAffinitiesManager() { CancellationTokenSourceExtensions::CancelAndDispose(_token); }

void PlayAffinitiesManager::Initialize() {
    _token = std::make_unique<Platform::CancellationTokenSource>();
    InitializeAsync(_token->Token()).Forget();
    // Listens to replacements only: a link changes by being swapped for a new model in its place.
    // A link added later would get no crystal here.
    _disposables.Add(_service.Affinities().ObserveReplace().Subscribe(
        [this](const Platform::CollectionReplaceEvent<Root::Gameplay::Services::PlayAffinitiesService::Link>& change) {
            OnAffinityChanged(change.OldValue, change.NewValue);
        }));
}

void PlayAffinitiesManager::Dispose() {
    // Unsubscribes first, so no further change is handled while the rest is taken down.
    _disposables.Dispose();
    CancellationTokenSourceExtensions::CancelAndDispose(_token);
    _token.reset();
}

// Turns the direction seen from a link's start into the one seen from its end. A value outside the
// four named ones gives Right.
PlayAffinitiesManager::Direction PlayAffinitiesManager::Opposite(Direction direction) {
    switch (direction) {
        case Direction::Left: return Direction::Right;
        case Direction::Right: return Direction::Left;
        case Direction::Top: return Direction::Bottom;
        case Direction::Bottom: return Direction::Top;
        default: return Direction::Right;
    }
}

Platform::Task<> PlayAffinitiesManager::InitializeAsync(Platform::CancellationToken token) {
    auto& coordinates = _coordinates;
    // Cell positions can be read only when the coordinates are ready, so nothing is created before
    // that.
    if (!coordinates.IsReady()) {
        // Captures the service and not the manager, so the repeated test does not touch this
        // object.
        std::function<bool()> ready = [&coordinates] { return coordinates.IsReady(); };
        co_await Platform::WaitUntil(ready, token);
    }
    const auto& links = _service.Affinities();
    for (size_t i = 0; i < links.Count(); ++i) {
        const auto& link = links[i];
        if (!link) continue;
        const auto p1 = _coordinates.GetPosition(link->Start);
        const auto p2 = _coordinates.GetPosition(link->End);
        // The crystal sits halfway between its cells: x = -3 and x = -1 give -2. Its height is set
        // to 0, so a raised cell does not lift it.
        auto middle = (p1 + p2) * 0.5f;
        middle.y = 0.0f;
        _crystals.Create(middle, link->Start, link->End);
        // Runs for each end of each link, so a cell that several links share is passed more than
        // once.
        _slots.Create(p1, link->Start);
        _slots.Create(p2, link->End);
    }
}

// The views follow every change, but a sound needs a link to become active or inactive. When an
// active link merely passes to the other side, its colours change and a toast appears in silence.
void PlayAffinitiesManager::OnAffinityChanged(const std::shared_ptr<const Model>& oldValue, const std::shared_ptr<const Model>& newValue) {
    if (!newValue) {
        _log.Error("Affinity changed event has a null new value!");
        return;
    }
    SetCrystal(*newValue);
    SetSlots(*newValue);
    SetToast(*newValue);
    // State is optional and empty means no affinity; a null old model counts as inactive too.
    const bool wasActive = oldValue && oldValue->State;
    if (newValue->State && !wasActive)
        _audio.PlaySound(Services::Audio::AudioPlaySounds::sfx_play_affinity_created);
    else if (!newValue->State && wasActive)
        _audio.PlaySound(Services::Audio::AudioPlaySounds::sfx_play_affinity_deleted);
}

// The pair of start and end names the crystal, in the same order as it was given to Create.
void PlayAffinitiesManager::SetCrystal(const Model& newAffinity) {
    _crystals.SetState(newAffinity.Start, newAffinity.End, newAffinity.State, newAffinity.IsConcord);
}

// A cell can belong to several links, so a removed link must not darken a slot that another one
// still holds. If link A-B is removed while the opponent holds A-C, slot A stays visible in the
// opponent's colours, and slot B goes dark unless another active link touches it.
void PlayAffinitiesManager::SetSlots(const Model& newAffinity) {
    using DTO::TcgCommon::AffinityState;
    // The owner of an active link that touches each end: after a removal, the slot it keeps lit wears its colours.
    std::optional<bool> startOwner;
    std::optional<bool> endOwner;
    const auto& links = _service.Affinities();
    // The first active link found for an end decides its owner, and the search stops once both
    // ends have one. Null and inactive links are skipped.
    for (size_t i = 0; i < links.Count() && !(startOwner && endOwner); ++i) {
        const auto& link = links[i];
        if (!link || !link->State) continue;
        const bool isPlayers = *link->State == AffinityState::PLAYER;
        if (!startOwner && (link->Start == newAffinity.Start || link->End == newAffinity.Start)) startOwner = isPlayers;
        if (!endOwner && (link->Start == newAffinity.End || link->End == newAffinity.End)) endOwner = isPlayers;
    }
    // False for an empty State as well, so the calls below test State first and fall back on the
    // owner found above.
    const bool isPlayer = newAffinity.State == AffinityState::PLAYER;
    const auto direction = newAffinity.GetDirection();
    _slots.SetVisible(newAffinity.Start, startOwner.has_value(), newAffinity.State ? isPlayer : startOwner.value_or(false), direction);
    _slots.SetVisible(newAffinity.End, endOwner.has_value(), newAffinity.State ? isPlayer : endOwner.value_or(false), Opposite(direction));
}

void PlayAffinitiesManager::SetToast(const Model& newAffinity) {
    // Keeps the cells' mean height, unlike the crystal's position, which is flattened to 0.
    auto position = (_coordinates.GetPosition(newAffinity.Start) + _coordinates.GetPosition(newAffinity.End)) * 0.5f;
    auto text = _localization.Get(newAffinity.State ? CREATED_KEY : REMOVED_KEY);
    // Puts each word on its own line, as the toast's text does not wrap: two words take two lines.
    for (auto& c : text)
        if (c == ' ') c = '\n';
    _toast.Spawn(newAffinity.State.has_value(), text, position);
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::World::Affinities::Logic
