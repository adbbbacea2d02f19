/*
 * Declares a small display component that keeps none of the values it shows: it receives its parts
 * through SetParts and the localization service through Construct, and the setters then push
 * values straight into those parts.
 */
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

// One grade odd: the grade's gems, its name and the percentage.
class GradeStatWidget : public Platform::Behaviour {
public:
    struct Parts {
        Platform::Handle<Platform::Text> GradeName;
        Platform::Handle<Platform::Text> Percentage;
        Platform::Handle<Platform::Image> Gems;
    };
    void SetParts(Parts parts) { _parts = std::move(parts); }

    using InjectMethod = Platform::Deps<Services::Localization::LocalizationService>;
    // Stores the address only, so the service must outlive the widget.
    void Construct(Services::Localization::LocalizationService& localization) { _localization = &localization; }

    void SetPercentage(float value);
    void SetGrade(const std::string& grade);
    void SetGems(std::shared_ptr<Platform::Sprite> sprite);

protected:
    // Has to name each handle in Parts; a handle added there and left out here would not be
    // remapped.
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Parts _parts;
    Services::Localization::LocalizationService* _localization = nullptr;
};

}  // namespace VMR::Core::Scenes::Transition::InfoReward::UI
