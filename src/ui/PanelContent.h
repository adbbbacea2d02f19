#pragma once

#include <utility>

namespace VMR::Platform {
class Component;
class RectTransform;
}  // namespace VMR::Platform

namespace VMR::Core::UI {

namespace PanelContentDetail {
// Builds under the owner's object and injects what the build added from the scene's container before it
// wakes, as the scene's own objects were.
void Make(const Platform::Component& owner, void (*build)(Platform::RectTransform& root, void* context), void* context);
}  // namespace PanelContentDetail

// A hidden panel's parts: given whole, or made under the panel's root the first time its controller needs
// one of them. Most starts never open the panel, and the scene's build pays for none of it. The build is
// a plain function: it holds nothing that could outlive the panel.
template <class Parts>
class PanelContent {
public:
    using Builder = void (*)(Platform::RectTransform& root, Parts& parts);

    void Set(Parts parts) {
        _parts = std::move(parts);
        _builder = nullptr;
    }
    // The parts the root itself carries are in `parts`; the builder adds the rest under the root.
    void Defer(Parts parts, Builder builder) {
        _parts = std::move(parts);
        _builder = builder;
    }
    bool IsMade() const { return _builder == nullptr; }
    // The parts as they stand, made or not.
    const Parts& Current() const { return _parts; }
    // True when this call made them.
    bool Make(const Platform::Component& owner) {
        if (!_builder) return false;
        struct Call {
            Builder Build;
            Parts* Made;
        } call{std::exchange(_builder, nullptr), &_parts};
        PanelContentDetail::Make(
            owner, [](Platform::RectTransform& root, void* context) {
                auto* made = static_cast<Call*>(context);
                made->Build(root, *made->Made);
            },
            &call);
        return true;
    }

private:
    Parts _parts;
    Builder _builder = nullptr;
};

}  // namespace VMR::Core::UI
