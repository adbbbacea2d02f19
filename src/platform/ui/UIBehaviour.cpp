/*
 * Finds the rectangle of the object a component sits on, as a pointer that may be null or as a
 * reference obtained through Ensure.
 */
#include "platform/ui/UIBehaviour.h"

#include <stdexcept>

#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace VMR::Platform {

RectTransform* UIBehaviour::GetRectTransform() const { return RectTransform::Of(&GetTransform()); }

RectTransform& UIBehaviour::RectRef() const { return RectTransform::Ensure(GetGameObject()); }

}  // namespace VMR::Platform
