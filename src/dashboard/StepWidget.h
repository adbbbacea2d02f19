#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace VMR::Platform {
class Image;
class Text;
}  // namespace VMR::Platform

namespace VMR::Core::Scenes::Main::Dashboard::UI {

// One marker of the event's chain of missions: its goal, whether it is the one shown in detail, whether
// its reward was claimed.
class StepWidget : public Platform::Behaviour {
public:
    struct Parts {
        Platform::Handle<Platform::Image> SeeIcon;
        Platform::Handle<Platform::Image> ClaimedIcon;
        Platform::Handle<Platform::Text> GoalText;
    };
    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    void EnableSee(bool state);
    void EnableClaimed(bool state);
    void SetGoal(int goal);

protected:
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Parts _parts;
};

}  // namespace VMR::Core::Scenes::Main::Dashboard::UI
