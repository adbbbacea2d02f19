/*
 * Turns a reported rune trigger into a log line and then an event; no trigger is stored.
 */
#include "duel/scene/services/PlayRuneService.h"

#include <string>

#include "utils/json/Json.h"

namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Services {

PlayRuneService::PlayRuneService()
    : _runeEvent(std::make_unique<Platform::Subject<Models::PlayRuneTriggerModel>>()) {}

PlayRuneService::~PlayRuneService() = default;

void PlayRuneService::Initialize() {}

void PlayRuneService::Dispose() {
    _runeEvent->Dispose();
}

void PlayRuneService::Trigger(const Models::PlayRuneTriggerModel& rune) {
    const auto name = Core::Utils::Json::EnumToName(rune.Name);
    // A rune number without a name is logged as the number itself: number 12 at level 2 reads
    // "Rune 12 (level: 2) triggered".
    std::string line = "Rune " +
                       (name.empty() ? std::to_string(static_cast<int32_t>(rune.Name)) : std::string(name)) +
                       " (level: " + std::to_string(rune.Level) + ") triggered";
    if (rune.EffectPosition)
        line += " at " + rune.EffectPosition->ToString();
    // Logged before publishing, so the line precedes whatever the observers log in response.
    _log.Info(line);
    _runeEvent->OnNext(rune);
}

}  // namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Services
