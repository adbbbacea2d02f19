/*
 * Declares the component that picks one of two counter widgets by side. It holds handles to the
 * widgets and does not own them; SetWidgets has to supply them before a count can be shown.
 */
#pragma once

#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace VMR::Core::Scenes::Main::Play::Branches::Event::Totems::View {

class PlayTotemDestructionCountWidget;

// The two sides' destroyed-totem counters, both hidden until a count arrives.
class PlayTotemDestructionCountController : public Platform::Behaviour {
public:
    PlayTotemDestructionCountController() = default;
    PlayTotemDestructionCountController(const PlayTotemDestructionCountController&) = default;

    void SetWidgets(PlayTotemDestructionCountWidget& player, PlayTotemDestructionCountWidget& opponent) {
        _player = player;
        _oppopnent = opponent;
    }
    void SetCount(bool isPlayer, int32_t count);
    // Returns null when that side's handle is empty, so callers must test the result.
    PlayTotemDestructionCountWidget* Widget(bool isPlayer) const { return isPlayer ? _player.Get() : _oppopnent.Get(); }

protected:
    void Start() override;
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    // Both handles are passed through RemapReferences; a new handle has to be added there too.
    Platform::Handle<PlayTotemDestructionCountWidget> _player;
    Platform::Handle<PlayTotemDestructionCountWidget> _oppopnent;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Event::Totems::View
