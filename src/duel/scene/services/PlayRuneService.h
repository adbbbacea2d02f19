/*
 * Declares a pass-through from one caller of Trigger to many observers of RuneEvent. It keeps no
 * last value, so an observer has to subscribe before a trigger to receive it.
 */
#pragma once

#include <memory>
#include <string_view>

#include "duel/scene/models/PlayRuneTriggerModel.h"
#include "platform/di/Di.h"
#include "platform/rx/Subject.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Services {

// Publishes each rune the server reports as triggered, for the board's rune effects.
class PlayRuneService : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "PlayRuneService";

    // Creates the subject, so RuneEvent can be subscribed to before Initialize has run.
    PlayRuneService();
    ~PlayRuneService() override;

    void Initialize() override;
    void Dispose() override;

    Platform::Observable<Models::PlayRuneTriggerModel> RuneEvent() const {
        return _runeEvent->AsObservable();
    }

    void Trigger(const Models::PlayRuneTriggerModel& rune);

private:
    Core::Utils::Logging::Log _log{LOG};
    // Owned solely by this service; outsiders get just the observable side and publish through
    // Trigger.
    std::unique_ptr<Platform::Subject<Models::PlayRuneTriggerModel>> _runeEvent;
};

}  // namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Services
