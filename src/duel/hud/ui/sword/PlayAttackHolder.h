#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Handle.h"
#include "platform/task/Task.h"

namespace VMR::Platform {
class Animator;
class GameObject;
class ParticleSystem;
class TrailRenderer;
class Transform;
}  // namespace VMR::Platform
namespace VMR::Core::Services::Addressables {
class AddressablesService;
}
namespace VMR::Core::Scenes::Main::Play::Root::Parameters::Skins {
struct PlaySkinParameters;
}

namespace VMR::Core::Scenes::Main::Play::Branches::UI::Sword {

// The sword and impact objects of one attack level, built once when the skin loads.
struct PlayAttackHolderLevel {
    Platform::Handle<Platform::Transform> Anchor;
    Platform::Handle<Platform::Animator> Animator;
    std::vector<Platform::Handle<Platform::TrailRenderer>> Trails;
    Platform::Handle<Platform::GameObject> Impact;
    std::vector<Platform::Handle<Platform::ParticleSystem>> ImpactParticles;

    void SetTrailsEmitting(bool isEmitting);
    void Stop();
};

// One side's swords, per level; a level whose assets failed is absent.
class PlayAttackHolder {
public:
    using Skin = Root::Parameters::Skins::PlaySkinParameters;

    explicit PlayAttackHolder(const Skin& skin) : _skin(&skin) {}

    // True when level 1 loaded; the levels load one after the other.
    Platform::Task<bool> FillAsync(Platform::Transform& container, Core::Services::Addressables::AddressablesService& addressables);
    // Level 3 or more falls back to 2 then 1, level 2 to 1; null when nothing is there.
    PlayAttackHolderLevel* GetLevel(int level) const;
    void Stop();
    const Skin& GetSkin() const { return *_skin; }

private:
    static Platform::Task<std::shared_ptr<PlayAttackHolderLevel>> BuildAsync(const std::string& swordKey, const std::string& impactKey,
                                                                           Platform::Transform& container,
                                                                           Core::Services::Addressables::AddressablesService& addressables);

    const Skin* _skin;
    std::shared_ptr<PlayAttackHolderLevel> _level1;
    std::shared_ptr<PlayAttackHolderLevel> _level2;
    std::shared_ptr<PlayAttackHolderLevel> _level3;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI::Sword
