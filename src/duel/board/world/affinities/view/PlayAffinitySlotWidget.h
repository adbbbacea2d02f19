/*
 * Declares the behaviour for one cell's slot effect, together with the direction table that shapes
 * its sweep. SetParts supplies the renderers and particles, and SetVisible then starts or stops
 * the effect. Visibility, the material flag and the token source belong to each instance and
 * aren't carried over when the template is copied.
 */
#pragma once

#include <memory>
#include <string_view>

#include "duel/scene/models/AffinityDirection.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"

namespace VMR::Platform {
class GameObject;
class ParticleSystem;
class Renderer;
}  // namespace VMR::Platform
namespace VMR::Core::Scenes::Main::Play::Root::Parameters {
struct PlayAffinityParameters;
}

namespace VMR::Core::Scenes::Main::Play::Branches::World::Affinities::View {

// The slot effect of one cell, shown while an active link touches it: a reflection sweeps it once, toward
// the link, with electricity.
class PlayAffinitySlotWidget : public Platform::Behaviour {
public:
    using Direction = Root::Gameplay::Models::AffinityDirection;
    // Shader property names, which must match the materials. REFLECT is the animated one; ROTATION
    // is set once at the start of each show.
    static constexpr std::string_view REFLECT = "_Reflect";
    static constexpr std::string_view ROTATION = "_Rotation";
    static constexpr std::string_view COLOR = "_Color";
    static constexpr std::string_view EMISSIVE = "_Emissive";
    static constexpr std::string_view SEED = "_Seed";

    PlayAffinitySlotWidget() = default;
    // Leaves out _token and both flags on purpose: a copy starts hidden, with no running task, and
    // prepares its own materials on its first show. The copied handles still refer to the source's
    // objects until RemapReferences runs.
    PlayAffinitySlotWidget(const PlayAffinitySlotWidget& other)
        : Behaviour(other),
          _reflectRenderer(other._reflectRenderer),
          _electricityAppearanceParticles(other._electricityAppearanceParticles),
          _electricityAppearanceRenderer(other._electricityAppearanceRenderer) {}
    ~PlayAffinitySlotWidget() override;

    void SetParts(Platform::Renderer& reflect, Platform::ParticleSystem& electricity, Platform::Renderer& electricityRenderer);

    void SetVisible(bool isVisible, const Root::Parameters::PlayAffinityParameters& parameters, bool isPlayer, Direction direction);
    // Reports the last requested state and not whether the sweep is still running; it stays true
    // once the effect has played out.
    bool IsVisible() const { return _isVisible; }
    Platform::Renderer* ReflectRenderer() const { return _reflectRenderer.Get(); }

    // The direction table: where the sweep starts and ends, and the reflection's rotation.
    static float GetStart(Direction direction);
    // Mirrors GetStart with the opposite sign, so each of the four directions covers a distance of
    // 2.
    static float GetEnd(Direction direction);
    static float GetRotation(Direction direction);

protected:
    void OnDestroy() override;
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    // Takes parameters by reference and reads it up to the first wait; the easing is copied for
    // use after that.
    Platform::Task<> ShowAsync(const Root::Parameters::PlayAffinityParameters& parameters, Direction direction, Platform::CancellationToken token);
    void Hide();
    void DuplicateMaterials();
    void ApplyColors(const Root::Parameters::PlayAffinityParameters& parameters, bool isPlayer);

    Platform::Handle<Platform::Renderer> _reflectRenderer;
    Platform::Handle<Platform::ParticleSystem> _electricityAppearanceParticles;
    Platform::Handle<Platform::Renderer> _electricityAppearanceRenderer;
    // Exists from a show until the next hide or destruction, and is replaced by each new show.
    std::unique_ptr<Platform::CancellationTokenSource> _token;
    bool _isMaterialsDuplicationDone = false;
    // Starts false, which matches the inactive object that the controller creates; a first hide
    // therefore does nothing.
    bool _isVisible = false;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::World::Affinities::View
