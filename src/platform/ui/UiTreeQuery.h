#pragma once

#include <string>
#include <string_view>

namespace VMR::Platform {

class GameObject;
class Transform;

// Lets tests read what the player would see: find an element by path or name, and write a subtree as
// stable text (one line per object: name, inactive mark, alpha, text, sprite, toggle and value states).
class UiTreeQuery {
public:
    // A '/'-separated path below root ("Panel/Ok/Label"); null when absent.
    static GameObject* FindByPath(const GameObject& root, std::string_view path);
    // The first object of that name in the subtree (root included), depth first.
    static GameObject* FindByName(const GameObject& root, std::string_view name, bool includeInactive = true);
    static std::string Dump(const GameObject& root);
    // Whether a player can see the element: active, not faded out by its canvas groups, and not wholly
    // outside the masks above it (a row scrolled out of a masked viewport reads as not visible).
    static bool IsVisible(const GameObject& object);
};

}  // namespace VMR::Platform
