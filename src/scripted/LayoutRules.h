#pragma once

#include <string>
#include <vector>

namespace VMR::Platform {
class GameObject;
}

namespace VMR::Core::Services::Scripted {

// One element that breaks a rule of what a player must be able to read and tap.
struct LayoutFailure {
    // "overflow", "off-screen", "small", "missing-glyph", "covered" or "stale-bar".
    std::string Rule;
    // The scene, then the object names down the tree: "Scene: Root/Child/Label".
    std::string Path;
    std::string Detail;

    std::string Line() const { return Rule + " " + Path + ": " + Detail; }
};

// The rules over what the screens show, read from the UI tree as it would draw now.
class LayoutRules {
public:
    // Glyphs of a 12 px font are the smallest a player reads at a glance.
    static constexpr float MIN_TEXT_PIXELS = 12.0f;
    // Ink may pass its box by the pixel that antialiasing and rounding give it.
    static constexpr float INK_SLACK_PIXELS = 1.0f;

    static std::string PathOf(const Platform::GameObject& object);

    // Each visible label under the root: ink outside its box or off the screen, a size below the least,
    // and characters that draw the missing-glyph box.
    static void CheckLabels(const Platform::GameObject& root, std::vector<LayoutFailure>& out);
    // Each interactive element under the root that a tap at its centre cannot reach because another
    // canvas takes it first; a panel of that canvas taking taps over most of the screen is open over it on
    // purpose.
    static void CheckCovered(const Platform::GameObject& root, std::vector<LayoutFailure>& out);
};

}  // namespace VMR::Core::Services::Scripted
