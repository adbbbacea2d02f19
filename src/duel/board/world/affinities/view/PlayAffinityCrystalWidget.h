/*
 * Declares a scene behaviour that holds handles to the objects and renderers of one crystal effect
 * and switches that effect through a single entry point, SetVisible. SetParts has to supply the
 * objects first. The showing, hiding and concord steps are coroutines that take a cancellation
 * token, and the widget owns one token source, so they are built to be stopped midway. The
 * behaviour is copyable because PlayAffinityCrystalsController instantiates each link's crystal
 * from a template widget.
 */
#pragma once

#include <memory>
#include <string_view>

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

// The crystal of one link: it grows in, idles (with the concord overlay when the link is one) and breaks.
class PlayAffinityCrystalWidget : public Platform::Behaviour {
public:
    // Shader property names. They have to match the properties of the materials exactly, including
    // the leading underscore.
    static constexpr std::string_view BASE_COLOR = "_Base_Color";
    static constexpr std::string_view EMISSIVE_COLOR = "_Emissive_Color";
    static constexpr std::string_view CRACK_COLOR = "_Crack_Color";
    static constexpr std::string_view COLOR = "_Color";
    static constexpr std::string_view CRACK = "_Crack";
    static constexpr std::string_view TRANSPARENCY = "_Transparency";
    static constexpr std::string_view SEED = "_Seed";
    static constexpr std::string_view OPACITY = "_Opacity";
    static constexpr std::string_view EMISSIVE = "_Emissive";
    static constexpr float CONCORD_DURATION = 0.25f;

    // Plain bundle of references for SetParts. The pointers own nothing, and each starts as null,
    // so a part that is left out is null and not garbage.
    struct Parts {
        Platform::GameObject* Idle = nullptr;
        Platform::Renderer* IdleRenderer = nullptr;
        Platform::Renderer* IdleParticlesRenderer = nullptr;
        Platform::Renderer* IdleElectricityParticlesRenderer = nullptr;
        Platform::Renderer* IdleElectricityFlashRenderer = nullptr;
        Platform::Renderer* Concord = nullptr;
        Platform::GameObject* Appearance = nullptr;
        Platform::ParticleSystem* AppearanceParticles = nullptr;
        Platform::Renderer* AppearanceParticlesRenderer = nullptr;
        Platform::GameObject* Break = nullptr;
        Platform::ParticleSystem* BreakLeftParticles = nullptr;
        Platform::Renderer* BreakLeftParticlesRenderer = nullptr;
        Platform::Renderer* BreakRightParticlesRenderer = nullptr;
        Platform::Renderer* BreakOutParticlesRenderer = nullptr;
    };

    PlayAffinityCrystalWidget() = default;
    // Written by hand because the unique_ptr in _token can't be copied, which would otherwise
    // delete the implicit copy constructor.
    PlayAffinityCrystalWidget(const PlayAffinityCrystalWidget& other);
    ~PlayAffinityCrystalWidget() override;

    void SetParts(const Parts& parts);

    // isPlayer picks the side and isConcord tells whether the link is a concord one.
    // PlayAffinityCrystalsController passes false for both when it hides a crystal, so they carry
    // no meaning then.
    void SetVisible(bool isVisible, const Root::Parameters::PlayAffinityParameters& parameters, bool isPlayer, bool isConcord);

    // The getters hand out raw pointers taken from the handles. Callers don't own them and should
    // check for null before use.
    Platform::GameObject* Idle() const { return _idle.Get(); }
    Platform::GameObject* Appearance() const { return _appearance.Get(); }
    Platform::GameObject* Broken() const { return _break.Get(); }
    Platform::Renderer* IdleRenderer() const { return _idleRenderer.Get(); }
    Platform::Renderer* IdleParticlesRenderer() const { return _idleParticlesRenderer.Get(); }
    Platform::Renderer* Concord() const { return _concord.Get(); }

protected:
    void OnDestroy() override;
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    // The coroutine frame stores parameters as a reference and not as a copy, so the referenced
    // object must outlive the task.
    Platform::Task<> ShowAsync(const Root::Parameters::PlayAffinityParameters& parameters, bool isPlayer, bool isConcord,
                               Platform::CancellationToken token);
    Platform::Task<> HideAsync(const Root::Parameters::PlayAffinityParameters& parameters, bool isPlayer, Platform::CancellationToken token);
    Platform::Task<> ShowConcordAsync(bool isVisible, Platform::CancellationToken token);
    void DuplicateMaterials();
    void ApplyColors(const Root::Parameters::PlayAffinityParameters& parameters, bool isPlayer);

    // Handles to the objects passed in Parts, in the same order. A new part needs a field in both
    // lists.
    Platform::Handle<Platform::GameObject> _idle;
    Platform::Handle<Platform::Renderer> _idleRenderer;
    Platform::Handle<Platform::Renderer> _idleParticlesRenderer;
    Platform::Handle<Platform::Renderer> _idleElectricityParticlesRenderer;
    Platform::Handle<Platform::Renderer> _idleElectricityFlashRenderer;
    Platform::Handle<Platform::Renderer> _concord;
    Platform::Handle<Platform::GameObject> _appearance;
    Platform::Handle<Platform::ParticleSystem> _appearanceParticles;
    Platform::Handle<Platform::Renderer> _appearanceParticlesRenderer;
    Platform::Handle<Platform::GameObject> _break;
    Platform::Handle<Platform::ParticleSystem> _breakLeftParticles;
    Platform::Handle<Platform::Renderer> _breakLeftParticlesRenderer;
    Platform::Handle<Platform::Renderer> _breakRightParticlesRenderer;
    Platform::Handle<Platform::Renderer> _breakOutParticlesRenderer;
    // Owned by this instance alone; null while there is no source.
    std::unique_ptr<Platform::CancellationTokenSource> _token;
    // Belongs to the instance, since each crystal has its own materials to prepare.
    bool _isMaterialsDuplicationDone = false;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::World::Affinities::View
