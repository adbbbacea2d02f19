#include "platform/ui/UIBehaviour.h"

#include <stdexcept>

#include "platform/engine/ComponentCast.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace VMR::Platform {

RectTransform* UIBehaviour::GetRectTransform() const { return ComponentCast<RectTransform>(&GetTransform()); }

RectTransform& UIBehaviour::RectRef() const { return RectTransform::Ensure(GetGameObject()); }

}  // namespace VMR::Platform
