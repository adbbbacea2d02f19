#pragma once

#include "platform/di/Di.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace VMR::Platform {
class Image;
class Text;
}  // namespace VMR::Platform
namespace VMR::Core::Services::Localization {
class LocalizationService;
}

namespace VMR::Core::Scenes::Transition::InfoReward::UI {

// One rank odd: the rank, a bar a quarter fuller per rank above the first, and the percentage.
class RankWidget : public Platform::Behaviour {
public:
    struct Parts {
        Platform::Handle<Platform::Text> RankLv;
        Platform::Handle<Platform::Text> Percentage;
        Platform::Handle<Platform::Image> Bar;
    };
    void SetParts(Parts parts) { _parts = std::move(parts); }

    using InjectMethod = Platform::Deps<Services::Localization::LocalizationService>;
    void Construct(Services::Localization::LocalizationService& localization) { _localization = &localization; }

    void SetPercentage(float value);
    // Rank 1 shows an empty bar, rank 5 a full one.
    void SetRankLv(int rank);

protected:
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Parts _parts;
    Services::Localization::LocalizationService* _localization = nullptr;
};

}  // namespace VMR::Core::Scenes::Transition::InfoReward::UI
