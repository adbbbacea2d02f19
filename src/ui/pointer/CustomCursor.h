#pragma once

#include <memory>

#include "platform/engine/Component.h"

namespace VMR::Platform {
class Texture2D;
}

namespace VMR::Core::UI {

// Sets the system cursor's image when it starts.
class CustomCursor : public Platform::Behaviour {
public:
    CustomCursor() = default;
    CustomCursor(const CustomCursor&) = default;

    std::shared_ptr<Platform::Texture2D> cursorTex;

protected:
    void Start() override;
};

}  // namespace VMR::Core::UI
