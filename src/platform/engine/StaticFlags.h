#pragma once

namespace VMR::Platform {

class GameObject;

// The editor's static flag of an object (marked as never moving). The stand-in draws such an object like
// any other; code that animates scene content reads the flag to warn about it. Copies keep the flag.
class StaticFlags {
public:
    static bool IsStatic(const GameObject& object);
    static void SetStatic(GameObject& object, bool isStatic);
    // For the engine: an object goes, or a copy takes its original's flag.
    static void Forget(const GameObject& object);
    static void Copy(const GameObject& from, GameObject& to);
};

}  // namespace VMR::Platform
