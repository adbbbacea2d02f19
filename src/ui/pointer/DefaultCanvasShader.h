#pragma once

#include <optional>
#include <string>

#include "platform/engine/Component.h"

namespace VMR::Core::UI {

// Replaces the shader of the default canvas material, so every UI graphic without a material of its
// own is drawn with it.
class DefaultCanvasShader : public Platform::Behaviour {
public:
    DefaultCanvasShader() = default;
    DefaultCanvasShader(const DefaultCanvasShader&) = default;

    std::optional<std::string> Default;

protected:
    void Start() override;
};

}  // namespace VMR::Core::UI
