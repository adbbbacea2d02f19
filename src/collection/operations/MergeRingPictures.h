#pragma once

#include <memory>
#include <string>

#include "platform/math/Color.h"

namespace VMR::Platform {
class Sprite;
}

namespace VMR::Core::Scenes::Main::NewCollection::Merge::Logic {

// The ring's band and its border circles, drawn at the size the ring takes on the screen: a small sheet
// picture scaled up shows its steps along the band's edges.
struct MergeRingPictures {
    // The side in pixels of a picture covering the ring's square, drawn that many UI units wide under a
    // canvas that scales its reference of 1920 x 1080 to fit the screen.
    static int SideFor(float drawnUnits, int screenWidth, int screenHeight);
    // The band between the ring's two radii, white, its edges smoothed over one pixel.
    static std::shared_ptr<Platform::Sprite> Band(const std::string& name, int side);
    // The same band in that colour: solid along both edges, translucent between them.
    static std::shared_ptr<Platform::Sprite> Border(const std::string& name, int side, Platform::Color color);
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Merge::Logic
