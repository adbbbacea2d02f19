#pragma once

#include <string>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"

namespace VMR::Platform {
class Button;
class GameObject;
class RectTransform;
class Text;
class Transform;
struct RectOffset;
}  // namespace VMR::Platform
namespace VMR::Core::UI {
class Clickable;
class PoolScrollRect;
}  // namespace VMR::Core::UI
namespace VMR::Core::Scenes::Main::Play::Branches::UI::Heptagram::View {
class PlayHeptagramController;
}

// The small parts the collection's pages build in code, in their shared look.
namespace VMR::Core::Scenes::Main::NewCollection::PageElements {

inline constexpr Platform::Color KEY{0.22f, 0.46f, 0.62f, 1.0f};
inline constexpr Platform::Color INK{0.95f, 0.95f, 0.95f, 1.0f};

// A text the pointer goes through.
Platform::Text& Still(Platform::Text& text);
Platform::RectTransform& Painted(const std::string& name, Platform::Transform& parent, Platform::Vector2 position,
                                 Platform::Vector2 size, Platform::Color color);
// A painted part the pointer goes through, hidden until shown.
Platform::RectTransform& Mark(const std::string& name, Platform::Transform& parent, Platform::Vector2 position,
                              Platform::Vector2 size, Platform::Color color);
// A key whose label is the translation of a text key.
Platform::Button& KeyButton(const std::string& name, Platform::Transform& parent, Platform::Vector2 position,
                            Platform::Vector2 size, std::string key, float fontSize = 28);
// A vertical pooled scroll view, masked and clamped, over a content of the view's size laid out as a grid of
// fixed columns: the entry template goes in `Content`, the pool on `View`.
struct PooledGrid {
    Platform::RectTransform& View;
    Core::UI::PoolScrollRect& Scroll;
    Platform::RectTransform& Content;
};
PooledGrid BuildPooledGrid(const std::string& name, Platform::Transform& parent, Platform::Vector2 position, Platform::Vector2 size,
                           Platform::Vector2 cell, int columns, Platform::Vector2 spacing, const Platform::RectOffset& padding);
// The deck screens' element wheel over the page, hidden until opened: a shade whose tap closes it, and a
// panel with the wheel under its title.
struct ElementWheel {
    Platform::GameObject& Shade;
    Core::UI::Clickable& ShadeClick;
    Play::Branches::UI::Heptagram::View::PlayHeptagramController& View;
};
ElementWheel BuildElementWheel(Platform::RectTransform& canvas);
// A key whose label is a sign, drawn as given.
Platform::Button& SignButton(const std::string& name, Platform::Transform& parent, Platform::Vector2 position,
                             Platform::Vector2 size, const std::string& sign);

}  // namespace VMR::Core::Scenes::Main::NewCollection::PageElements
