/*
 * Keeps a colour in a reactive property that outside code can write, and carries its values to the
 * materials through a subscription made in Start. The callback captures the component, so the
 * subscription is dropped in OnDestroy and again in the destructor.
 */
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/math/Color.h"
#include "platform/render/Renderer.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/ui/Image.h"

namespace VMR::Core::Scenes::Common {

// Tints the material of a video surface (a raw image or a renderer of its object) with an observable colour.
class VideoColorMultiply : public Platform::Behaviour {
public:
    static constexpr const char* COLOR_PROPERTY = "_Color";

    VideoColorMultiply() = default;
    // Takes only the current colour. The copy has a property of its own, so later changes to the
    // original do not tint it.
    VideoColorMultiply(const VideoColorMultiply& other) : Platform::Behaviour(other), _color(other._color.Value()) {}
    ~VideoColorMultiply() override { _subscription.Dispose(); }

    Platform::ReactiveProperty<Platform::Color>& Color() { return _color; }

protected:
    void Start() override;
    void OnDestroy() override { _subscription.Dispose(); }

private:
    void Apply(Platform::Color color);

    Platform::ReactiveProperty<Platform::Color> _color{Platform::Color::White()};
    Platform::Handle<Platform::RawImage> _img;
    Platform::Handle<Platform::Renderer> _renderer;
    Platform::Disposable _subscription;
};

}  // namespace VMR::Core::Scenes::Common
