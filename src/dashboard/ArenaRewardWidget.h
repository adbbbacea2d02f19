#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "utils/IcuLocaleFwd.h"

namespace VMR::Platform {
class Text;
}
namespace VMR::Core::Scenes::Transition::NewReward::UI {
class NewRewardWidget;
}

namespace VMR::Core::Scenes::Main::Dashboard::UI {

// One reward tile of the arena: the painted reward and, beside it, its odds or bonus percentage.
class ArenaRewardWidget : public Platform::Behaviour {
public:
    struct Parts {
        Platform::Handle<Transition::NewReward::UI::NewRewardWidget> RewardDisplayer;
        Platform::Handle<Platform::Text> PercentageText;
    };
    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    Transition::NewReward::UI::NewRewardWidget* RewardDisplayer() const { return _parts.RewardDisplayer.Get(); }
    // "{0}%" in the culture's general number format: 50 gives "50%", 12.5 gives "12.5%" in English.
    void SetPercentage(float percentage, const icu::Locale& culture);
    std::string Percentage() const;

protected:
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Parts _parts;
};

}  // namespace VMR::Core::Scenes::Main::Dashboard::UI
