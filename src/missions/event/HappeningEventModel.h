/*
 * Groups an event's end time, name and two banner pictures into one plain value.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "utils/DateTime.h"

namespace VMR::Platform {
class Sprite;
}

namespace VMR::Core::Services::Event {

// An event as a banner would show it. Nothing fills it yet.
struct HappeningEventModel {
    HappeningEventModel() = default;
    // The name and sprites are taken by value and moved in, so a caller that moves its arguments
    // avoids copies.
    HappeningEventModel(Utils::DateTime missionEnd, std::string name, std::shared_ptr<Platform::Sprite> newsBanner,
                        std::shared_ptr<Platform::Sprite> showcaseBanner)
        : MissionEnd(missionEnd), Name(std::move(name)), NewsBanner(std::move(newsBanner)), ShowcaseBanner(std::move(showcaseBanner)) {}

    Utils::DateTime MissionEnd{};
    std::string Name;
    // Shared with other holders; null in a default-made model.
    std::shared_ptr<Platform::Sprite> NewsBanner;
    std::shared_ptr<Platform::Sprite> ShowcaseBanner;
};

}  // namespace VMR::Core::Services::Event
