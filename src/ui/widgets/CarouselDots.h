#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/ui/RectTransform.h"

namespace VMR::Core::Scenes::Common::UI {

// The page dots of a carousel: empty dots with one filled dot at the current page's place.
class CarouselDots : public Platform::Behaviour {
public:
    CarouselDots() = default;
    CarouselDots(const CarouselDots& other)
        : Platform::Behaviour(other), _dotsContainer(other._dotsContainer), _emptyTemplate(other._emptyTemplate), _fill(other._fill) {}

    void SetParts(Platform::RectTransform* dotsContainer, Platform::RectTransform* emptyTemplate, Platform::RectTransform* fill) {
        _dotsContainer = dotsContainer;
        _emptyTemplate = emptyTemplate;
        _fill = fill;
    }

    // The row then holds `totalDots` dots, the filled one first.
    void Initialize(int totalDots);
    void Clear();
    // Moves the filled dot to the index-th place; an index outside the row's dots is ignored.
    void SelectFocusDot(int index);

protected:
    void RemapReferences(const Platform::ReferenceMap& map) override {
        map.RemapAll(_dotsContainer, _emptyTemplate, _fill);
        map.Remap(_dots);
    }

private:
    Platform::Handle<Platform::RectTransform> _dotsContainer;
    Platform::Handle<Platform::RectTransform> _emptyTemplate;
    Platform::Handle<Platform::RectTransform> _fill;
    std::vector<Platform::Handle<Platform::RectTransform>> _dots;
};

}  // namespace VMR::Core::Scenes::Common::UI
