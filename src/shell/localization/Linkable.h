#pragma once

#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/ui/EventHandlers.h"
#include "utils/logging/Log.h"

namespace VMR::Platform {
class Canvas;
class Text;
}  // namespace VMR::Platform

namespace VMR::Core::UI {

// Opens the link under a click in the rich text of its object in the system browser. Link targets come
// from downloaded texts, so only https addresses leave the client.
class Linkable : public Platform::Behaviour, public Platform::IPointerClickHandler {
public:
    static constexpr std::string_view LOG = "Linkable";

    Linkable() = default;
    Linkable(const Linkable& other)
        : Platform::Behaviour(other), Platform::IPointerClickHandler(other), _canvas(other._canvas) {}

    void SetCanvas(Platform::Canvas* canvas) { _canvas = canvas; }

    void OnPointerClick(Platform::PointerEventData& eventData) override;

protected:
    void Start() override;
    void RemapReferences(const Platform::ReferenceMap& map) override { map.Remap(_canvas); }

private:
    Platform::Handle<Platform::Canvas> _canvas;
    Platform::Handle<Platform::Text> _text;
    Utils::Logging::Log _log{LOG};
};

}  // namespace VMR::Core::UI
