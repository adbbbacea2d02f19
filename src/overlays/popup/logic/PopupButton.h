#pragma once

#include <functional>
#include <string>
#include <utility>

namespace VMR::Core::Scenes::Context::Popup::Logic {

// One button of a popup: its label, what it does (may be empty) and which template it is made from.
struct PopupButton {
    PopupButton(std::string name, std::function<void()> clickCallback, bool isEmphasized)
        : Name(std::move(name)), ClickCallback(std::move(clickCallback)), IsEmphasized(isEmphasized) {}

    std::string Name;
    std::function<void()> ClickCallback;
    bool IsEmphasized = true;
};

}  // namespace VMR::Core::Scenes::Context::Popup::Logic
