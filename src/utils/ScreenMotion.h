#pragma once

namespace VMR::Core::Utils {

// A one-shot animation that carries things past the screen's edges or below a readable size on purpose
// (a slide in from below, a zoom through the screen) holds a scope while it runs, so that whatever reads
// the screen unattended can wait until it has come to rest. Looping, ambient motion holds none.
class ScreenMotion {
public:
    class Scope {
    public:
        Scope();
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
    };

    // Whether any such animation is running now.
    static bool Running();
};

}  // namespace VMR::Core::Utils
