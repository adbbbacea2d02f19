#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/math/Color.h"
#include "platform/rx/Observable.h"

namespace VMR::Platform {
class Button;
class ParticleSystem;
class PlayableDirector;
class Renderer;
class Texture;
class Transform;
}  // namespace VMR::Platform
namespace VMR::Core::Scenes::Main::Play::Root::Helpers {
class CardDisplayer3D;
}

namespace VMR::Core::Scenes::Transition::BoosterAnimation::Scene {

class AnimationEventHolder;

// The booster animation scene's view: the booster model, the backdrop, the effects, both timelines, the
// skip button, the card paths and the event holders.
class BoosterAnimationController : public Platform::MonoBehaviour {
public:
    static constexpr const char* BOOSTER_TEXTURE = "_MainTexture";
    static constexpr const char* COLOR = "_Color";
    static constexpr const char* BACKGROUND_COLOR = "_BackgroundColor";

    struct Parts {
        // First material: the wrapper's texture and dissolve stroke; second: its outline.
        Platform::Handle<Platform::Renderer> BoosterRenderer;
        Platform::Handle<Main::Play::Root::Helpers::CardDisplayer3D> CardDisplayer3D;
        Platform::Handle<Platform::Renderer> BackgroundRenderer;
        Platform::Handle<Platform::ParticleSystem> OpeningParticleSystem;
        Platform::Handle<Platform::ParticleSystem> TrailExplosion;
        Platform::Handle<Platform::ParticleSystem> ReturnEffect;
        Platform::Handle<Platform::ParticleSystem> BackgroundParticles;
        Platform::Handle<Platform::PlayableDirector> BoosterPlayableDirector;
        Platform::Handle<Platform::PlayableDirector> ChestPlayableDirector;
        Platform::Handle<Platform::Button> SkipButton;
        // Children 0 and 1 of the first root start and end the cards' first move; children 1 to last of
        // every root are one path's control points.
        std::vector<Platform::Handle<Platform::Transform>> CardPathRoot;
        Platform::Handle<AnimationEventHolder> AnimationHolder;
    };

    BoosterAnimationController() = default;
    BoosterAnimationController(const BoosterAnimationController& other) = default;
    void SetParts(Parts parts);
    const Parts& GetParts() const { return _parts; }

    Platform::PlayableDirector* BoosterPlayableDirector() const;
    Platform::PlayableDirector* ChestPlayableDirector() const;
    Platform::Button* SkipButton() const;
    const std::vector<Platform::Handle<Platform::Transform>>& CardPathRoot() const { return _parts.CardPathRoot; }
    void SetSkipButtonShown(bool shown);

    // The keys of every event holder below, active when read, merged.
    Platform::Observable<std::string> AnimationEvents() const;
    Platform::Observable<std::string> SoundAnimationEvents() const;

    void SetBoosterTexture(const std::shared_ptr<Platform::Texture>& texture);
    void SetCardBackTexture(const std::shared_ptr<Platform::Texture>& texture);
    void SetVFXColors(Platform::Color openingParticlesColor, Platform::Color trailExplosionColor);
    void SetBackgroundColor(Platform::Color color);
    void SetBoosterDissolveColor(Platform::Color color);
    void SetBoosterOutlineColor(Platform::Color color);

protected:
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Parts _parts;
};

}  // namespace VMR::Core::Scenes::Transition::BoosterAnimation::Scene
