/*
 * Exposes the emotes as two observables and the mute state as a read-only property, so that
 * consumers can watch them but not write to them. The constructor makes all three, so they can be
 * subscribed to before Initialize. The mute flag is false until then and follows the account
 * setting afterwards.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/di/Di.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"

namespace VMR::Core::Services::Persistance {
class PersistanceService;
}
namespace VMR::Core::Systems::Persistance {
// Declared without an underlying type, a scoped enum uses int; the full definition has to agree
// with that.
enum class AccountSettings;
}

namespace VMR::Core::Scenes::Main::Play::Root::Supplement::Services {

// The emotes of both sides, one stream each, silenced for both while the player mutes opponents.
class PlayEmoteService : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "PlayEmoteService";

    using Inject = Platform::Deps<Core::Services::Persistance::PersistanceService>;
    explicit PlayEmoteService(Core::Services::Persistance::PersistanceService& persistance);
    ~PlayEmoteService() override;

    void Initialize() override;
    void Dispose() override;

    Platform::ReadOnlyReactiveProperty<bool> IsMuted() const { return _isMuted->AsReadOnly(); }
    Platform::Observable<std::string> PlayerEmoteEvent() const { return _playerEmoteEvent->AsObservable(); }
    Platform::Observable<std::string> OpponentEmoteEvent() const { return _opponentEmoteEvent->AsObservable(); }

    // The id is passed on unchecked to the stream that isPlayer selects.
    void TriggerEmote(bool isPlayer, const std::string& emoteId);
    // Handler of the setting event. A call with any setting other than MuteOpponents changes
    // nothing.
    void OnEmoteMuteChanged(Core::Systems::Persistance::AccountSettings settings);

private:
    Core::Services::Persistance::PersistanceService& _persistance;
    std::unique_ptr<Platform::ReactiveProperty<bool>> _isMuted;
    std::unique_ptr<Platform::Subject<std::string>> _playerEmoteEvent;
    std::unique_ptr<Platform::Subject<std::string>> _opponentEmoteEvent;
    // Its callback points back at this object, so both Dispose and the destructor end it.
    Platform::Disposable _muteSubscription;
};

}  // namespace VMR::Core::Scenes::Main::Play::Root::Supplement::Services
