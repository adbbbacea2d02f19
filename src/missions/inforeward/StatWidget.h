#pragma once

#include <memory>
#include <string>

#include "platform/di/Di.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/render/Texture.h"

namespace VMR::Platform {
class Image;
class Text;
}  // namespace VMR::Platform
namespace VMR::Core::Services::Localization {
class LocalizationService;
}

namespace VMR::Core::Scenes::Transition::InfoReward::UI {

// One odd of the statistics: its icon, its percentage and, in templates that have one, its name.
class StatWidget : public Platform::Behaviour {
public:
    struct Parts {
        Platform::Handle<Platform::Text> Percentage;
        // Missing in the templates that show an icon alone.
        Platform::Handle<Platform::Text> Title;
        Platform::Handle<Platform::Image> Icon;
    };
    void SetParts(Parts parts) { _parts = std::move(parts); }

    using InjectMethod = Platform::Deps<Services::Localization::LocalizationService>;
    void Construct(Services::Localization::LocalizationService& localization) { _localization = &localization; }

    void SetPercentage(float value);
    void SetTitle(const std::string& text);
    void SetIcon(std::shared_ptr<Platform::Sprite> sprite);

    // "{0}%" with the number in the current language's culture ("12.5%", "12,5%").
    static std::string PercentageText(float value, const Services::Localization::LocalizationService* localization);

protected:
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Parts _parts;
    Services::Localization::LocalizationService* _localization = nullptr;
};

}  // namespace VMR::Core::Scenes::Transition::InfoReward::UI
