/*
 * Changes the shared canvas material once at start, and only if a shader is set.
 */
#include "ui/pointer/DefaultCanvasShader.h"

#include "platform/render/Material.h"
#include "platform/ui/CanvasMaterial.h"

namespace VMR::Core::UI {

void DefaultCanvasShader::Start() {
    if (Default) Platform::CanvasMaterial::Default()->SetShader(*Default);
}

}  // namespace VMR::Core::UI
