/*
 * Declares the visual side of one drone, which its controller makes by copying a template. The
 * parts are handles to scene objects that the widget does not own, and the methods test them
 * before use. The fades are tasks that work on private copies of the materials, made once for each
 * widget.
 */
#pragma once

#include <memory>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/math/Color.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"

namespace VMR::Platform {
class MeshRenderer;
class Transform;
}  // namespace VMR::Platform

namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Drone::View {

// One drone: its model, the grey and blue smokes, the grabbing beam, the cell glow and the hider that
// covers a vanishing card. Its three materials become its own on first use.
class PlayDroneWidget : public Platform::Behaviour {
public:
    static constexpr std::string_view TRANSPARENCY = "_Transparency";
    static constexpr std::string_view VISIBILITY = "_Visibility";
    static constexpr std::string_view EMISSION_COLOR = "_EmissionColor";

    // Transforms are only shown or moved, while the three renderers are the parts whose materials
    // get copied and faded.
    struct Parts {
        Platform::Handle<Platform::Transform> Drone, GreySmoke, BlueSmoke;
        Platform::Handle<Platform::MeshRenderer> Beam, Slot, Hidder;
    };

    PlayDroneWidget() = default;
    // Leaves out the duplicated flag and the slot colour on purpose: the new widget starts with
    // the flag false and so makes materials of its own.
    PlayDroneWidget(const PlayDroneWidget& other) : Platform::Behaviour(other), _parts(other._parts) {}

    // Belongs before the first fade, because materials are duplicated only once and renderers set
    // later would keep their shared ones.
    void SetParts(Parts parts) { _parts = parts; }
    const Parts& GetParts() const { return _parts; }
    bool AreMaterialsDuplicated() const { return _materialsDuplicated; }

    void ShowDrone();
    void ShowParticles(bool isGrey, float shift);
    void DuplicateMaterials();
    Platform::Task<> SetVisibleAsync(bool isVisible, std::string_view property, Platform::Handle<Platform::MeshRenderer> renderer,
                                     Platform::CancellationToken token);
    Platform::Task<> SetBeamVisibleAsync(bool isVisible, Platform::CancellationToken token);
    Platform::Task<> SetHidderVisibleAsync(bool isVisible, Platform::CancellationToken token);
    Platform::Task<> SetSlotVisibleAsync(bool isVisible, Platform::CancellationToken token);

protected:
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Platform::Task<> FadeObjectAsync(bool isVisible, std::string_view property, Platform::Handle<Platform::MeshRenderer> renderer,
                                     Platform::CancellationToken token);

    Parts _parts;
    bool _materialsDuplicated = false;
    // Holds the glow's real colour only after DuplicateMaterials has run.
    Platform::Color _slotColor;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Drone::View
