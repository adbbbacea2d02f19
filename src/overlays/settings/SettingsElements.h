#pragma once

#include <string>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"

namespace VMR::Platform {
class Button;
class RectTransform;
class Text;
class Transform;
}  // namespace VMR::Platform

namespace VMR::Core::UI {
class CustomCheckbox;
class CustomDropdown;
class CustomSlider;
class CustomToggle;
}  // namespace VMR::Core::UI

namespace VMR::Core::Scenes::Transition::Settings {

// The settings scene's building blocks, laid out in code as the editor would: every widget hangs from
// the left middle of its section at an x offset, so a section reads as one row.
class SettingsElements {
public:
    static constexpr float ROW_HEIGHT = 64.0f;
    static constexpr Platform::Color PANEL{0.12f, 0.14f, 0.21f, 1.0f};
    static constexpr Platform::Color KEY{0.25f, 0.28f, 0.38f, 1.0f};
    static constexpr Platform::Color ACCENT{0.95f, 0.72f, 0.22f, 1.0f};
    static constexpr Platform::Color INK{0.95f, 0.95f, 0.95f, 1.0f};

    // A section of the vertical stack: its panel, with its title at the left.
    static Platform::RectTransform& Section(std::string name, Platform::Transform& parent, std::string title, float height);
    // A box hanging from the left middle of its parent.
    static Platform::RectTransform& Row(std::string name, Platform::Transform& parent, float x, Platform::Vector2 size);
    static Platform::Text& Caption(std::string name, Platform::Transform& parent, float x, float width, std::string text);
    static Platform::Button& TextButton(std::string name, Platform::Transform& parent, float x, float width, std::string label);
    // A 0..1 track with its fill, its handle and the percentage to the right.
    static UI::CustomSlider& Slider(std::string name, Platform::Transform& parent, float x, float width);
    static UI::CustomToggle& Toggle(std::string name, Platform::Transform& parent, float x);
    static UI::CustomCheckbox& Checkbox(std::string name, Platform::Transform& parent, Platform::Vector2 position);
    // A body one row tall with its own canvas, and the list of entries it opens.
    static UI::CustomDropdown& Dropdown(std::string name, Platform::Transform& parent, float x, float width);
};

}  // namespace VMR::Core::Scenes::Transition::Settings
