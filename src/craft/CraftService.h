#pragma once

#include <memory>

#include "craft/AwakeCardInfo.h"
#include "platform/di/Di.h"
#include "platform/rx/Subject.h"

namespace VMR::Core::Services::Audio {
class AudioService;
}
namespace VMR::Core::Utils {
class IVerifiableDisposable;
}

namespace VMR::Core::Services::Craft {

// What crafting tells the rest of the run: a card was powered up, a card was awakened, and the craft
// views' ambient sound. The events do not replay; subscribers are called in subscription order.
class CraftService {
public:
    using CardPtr = std::shared_ptr<Cards::CardModel>;

    using Inject = Platform::Deps<Audio::AudioService>;
    explicit CraftService(Audio::AudioService& audio);
    ~CraftService();
    CraftService(const CraftService&) = delete;
    CraftService& operator=(const CraftService&) = delete;

    void NotifyCardPowerUp(const CardPtr& updatedCardModel) { _powerUpCardEvent.OnNext(updatedCardModel); }
    void NotifyCardAwakening(const CardPtr& destroyedCardModel, const CardPtr& newCardModel) {
        _awakeCardEvent.OnNext(AwakeCardInfo{destroyedCardModel, newCardModel});
    }
    // At most one loop: a craft view shown again while its animation ran starts twice in a row, and the
    // first loop would otherwise play on with no handle left to stop it.
    void SetCraftSfxLoopPlaying(bool playing);

    Platform::Observable<AwakeCardInfo> AwakeCardEvent() const { return _awakeCardEvent.AsObservable(); }
    Platform::Observable<CardPtr> PowerUpCardEvent() const { return _powerUpCardEvent.AsObservable(); }

private:
    void StopLoop();

    Audio::AudioService& _audio;
    std::shared_ptr<Utils::IVerifiableDisposable> _sound;
    Platform::Subject<AwakeCardInfo> _awakeCardEvent;
    Platform::Subject<CardPtr> _powerUpCardEvent;
};

}  // namespace VMR::Core::Services::Craft
