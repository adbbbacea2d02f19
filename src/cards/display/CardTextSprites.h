#pragma once

#include <memory>
#include <string>
#include <vector>

namespace VMR::Platform {
class TextSpriteSet;
}

namespace VMR::Core::Services::Cards {

// The pictures card labels show inline: the artist's and the copyright's marks, each season's icon and the
// token-state marks.
// They are drawn here as placeholders (a coloured disc or ring each) until the content ships its own.
class CardTextSprites {
public:
    static constexpr const char* ARTIST = "artist";
    static constexpr const char* COPYRIGHT = "copyright";

    // Every name the set holds: the two marks, the season icons card views can name, then the token states.
    static std::vector<std::string> Names();
    static std::shared_ptr<Platform::TextSpriteSet> Build();
    // Makes the set the one labels read when they are given none.
    static void InstallAsDefault();
};

}  // namespace VMR::Core::Services::Cards
