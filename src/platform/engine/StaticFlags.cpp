#include "platform/engine/StaticFlags.h"

#include <unordered_set>

namespace VMR::Platform {

namespace {
// Few objects carry the flag, so a set of them costs nothing for the others.
std::unordered_set<const GameObject*>& StaticObjects() {
    static std::unordered_set<const GameObject*> objects;
    return objects;
}
}  // namespace

bool StaticFlags::IsStatic(const GameObject& object) { return StaticObjects().contains(&object); }

void StaticFlags::SetStatic(GameObject& object, bool isStatic) {
    if (isStatic)
        StaticObjects().insert(&object);
    else
        StaticObjects().erase(&object);
}

void StaticFlags::Forget(const GameObject& object) { StaticObjects().erase(&object); }

void StaticFlags::Copy(const GameObject& from, GameObject& to) {
    if (IsStatic(from)) StaticObjects().insert(&to);
}

}  // namespace VMR::Platform
