#pragma once

#include <map>
#include <memory>
#include <string>

#include "assets/libraries/SeasonExtrasLibrary.h"
#include "platform/di/Di.h"

namespace VMR::Core::Services::Addressables {

// Set icons by season and set, indexed once at start; the first icon of a season and set wins.
class SeasonExtrasService : public Platform::IInitializable {
public:
    using Inject = Platform::Deps<SeasonExtrasLibrary>;
    explicit SeasonExtrasService(SeasonExtrasLibrary& icon) : _icon(icon) {}

    void Initialize() override;

    // The library's common icon for a season and set without one of its own.
    std::shared_ptr<Platform::Sprite> GetSeasonSprite(int season, int set) const;

private:
    static std::string KeyOf(int season, int set) { return std::to_string(season) + "-" + std::to_string(set); }

    SeasonExtrasLibrary& _icon;
    std::map<std::string, std::shared_ptr<Platform::Sprite>> _dictionnary;
};

}  // namespace VMR::Core::Services::Addressables
