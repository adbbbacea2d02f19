#pragma once

#include <string>
#include <vector>

#include "utils/json/Json.h"

namespace VMR::Core::Scenes::Main::Auth::Logic {

// The download screen's slideshow as the scene sets it: cards (catalogue ids) in showing order and the
// sprite names of their pictures, picture i for card i.
struct AuthDownloadSlides {
    std::vector<std::string> Ians;
    std::vector<std::string> Sprites;

    static const Utils::Json::RecordTable<AuthDownloadSlides>& JsonTable() {
        static const Utils::Json::RecordTable<AuthDownloadSlides> table{{
            Utils::Json::Field<&AuthDownloadSlides::Ians>("Ians").Required(),
            Utils::Json::Field<&AuthDownloadSlides::Sprites>("Sprites").Required(),
        }};
        return table;
    }
};

}  // namespace VMR::Core::Scenes::Main::Auth::Logic
