#pragma once

#include <memory>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/math/AnimationCurve.h"
#include "platform/math/Vector4.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"

namespace VMR::Platform {
class Renderer;
class Transform;
}  // namespace VMR::Platform
namespace VMR::Core::Scenes::Main::NewCollection {
struct CardSprites;
}

namespace VMR::Core::Scenes::Main::Play::Root::Helpers {

// Up to three rune icons of a 3D card in a frame sized to their count, and the looping rune bump.
class RunesDisplayer3D : public Platform::MonoBehaviour {
public:
    static constexpr float DEFAULT_SCALE = 1.4f;
    static constexpr float ONE_RUNE_MULTIPLIER = 1.3f;
    static constexpr float TWO_RUNE_MULTIPLIER = 1.15f;
    static constexpr float THREE_RUNE_MULTIPLIER = 1.0f;
    static constexpr std::string_view TEXTURE = "_BaseMap";

    struct Parts {
        Platform::Handle<Platform::Renderer> SmallContainer, MediumContainer, BigContainer;
        Platform::Handle<Platform::Renderer> Icon1, Icon2, Icon3;
        Platform::Handle<Platform::Transform> BumpTarget;
        Platform::AnimationCurve BumpEasing;
        float BumpDuration = 0.0f;
    };

    RunesDisplayer3D() = default;
    // A copy runs no bump of its own.
    RunesDisplayer3D(const RunesDisplayer3D& other) : Platform::MonoBehaviour(other), _parts(other._parts) {}
    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    // One, two or three runes take their icons and frame; any other count sets no picture, shows no frame
    // and shows the first three icons with whatever they held.
    void Display(const NewCollection::CardSprites* sprites);
    // Unclamped: a negative scale turns the runes over.
    void SetScale(float scale);
    // Stops the running bump; starting one loops it until the next call, stopping puts the scale back to 1.
    void SetBumping(bool isBumping, int runesCount);
    Platform::Task<> BumpAsync(int runesCount, Platform::CancellationToken token);

    // On the six materials: small, medium and big frame, then icons 1 to 3.
    void SetVector(std::string_view propertyName, Platform::Vector4 vector);
    void SetFloat(std::string_view propertyName, float value);
    void SetRenderQueue(int renderQueue);
    void DuplicateMaterials();

protected:
    void OnDestroy() override;
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    template <class F>
    void ForEachRenderer(F&& apply);

    Parts _parts;
    std::unique_ptr<Platform::CancellationTokenSource> _token;
};

}  // namespace VMR::Core::Scenes::Main::Play::Root::Helpers
