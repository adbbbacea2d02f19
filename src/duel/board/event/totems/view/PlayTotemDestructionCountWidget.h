/*
 * Declares the component that writes a count into a text and toggles its own game object. The text
 * is optional: without it, visibility still follows the count.
 */
#pragma once

#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace VMR::Platform {
class Text;
}

namespace VMR::Core::Scenes::Main::Play::Branches::Event::Totems::View {

// One side's count of destroyed totems; shown only once that side has destroyed one.
class PlayTotemDestructionCountWidget : public Platform::Behaviour {
public:
    PlayTotemDestructionCountWidget() = default;
    PlayTotemDestructionCountWidget(const PlayTotemDestructionCountWidget&) = default;

    void SetText(Platform::Text& countText) { _countText = countText; }
    void SetCount(int32_t count);
    // Null until SetText has supplied a text.
    Platform::Text* CountText() const { return _countText.Get(); }

protected:
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    // A handle to a text this widget does not own.
    Platform::Handle<Platform::Text> _countText;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Event::Totems::View
