/*
 * Loads one side's sword and impact objects for up to three attack levels and hands out the best
 * one available. FillAsync takes the levels in turn through BuildAsync, which loads both templates
 * and instantiates them under the container; MakeLevel then sets their layer, hides them and
 * collects the components an attack drives. Afterwards GetLevel picks a level by number and Stop
 * hides whatever is loaded. Scene objects are kept as handles, so they are tested before use.
 */
#include "duel/hud/ui/sword/PlayAttackHolder.h"

#include <string>

#include "assets/AddressablesService.h"
#include "cards/skins/PlaySkinParameters.h"
#include "contracts/helpers/StringUtils.h"
#include "platform/content/ContentBundle.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/Animator.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "utils/Layers.h"

namespace VMR::Core::Scenes::Main::Play::Branches::UI::Sword {

void PlayAttackHolderLevel::SetTrailsEmitting(bool isEmitting) {
    for (const auto& trail : Trails)
        if (auto* live = trail.Get()) live->Emitting = isEmitting;
}

// Hides both objects and ends the trails but leaves the sword's scale as it is; the next attack
// sets that back to one.
void PlayAttackHolderLevel::Stop() {
    if (auto* impact = Impact.Get()) impact->SetActive(false);
    if (auto* anchor = Anchor.Get()) anchor->GetGameObject().SetActive(false);
    SetTrailsEmitting(false);
}

Platform::Task<bool> PlayAttackHolder::FillAsync(Platform::Transform& container,
                                                 Core::Services::Addressables::AddressablesService& addressables) {
    // The container can be destroyed while a load is awaited, so it is kept as a handle and tested
    // again before each further level.
    Platform::Handle<Platform::Transform> held(&container);
    // Level 1 has no blank-key test because it is the required one: its result alone decides what
    // the task returns.
    auto first = BuildAsync(_skin->AttackLevel1Key, _skin->ImpactLevel1Key, container, addressables);
    _level1 = co_await first;
    const auto blank = [](const std::string& key) { return Core::Utils::StringUtils::IsBlank(key); };
    // Levels 2 and 3 are optional and need both keys. A skin that names a sword but no impact for
    // a level gets no such level, and GetLevel falls back.
    if (held && !blank(_skin->AttackLevel2Key) && !blank(_skin->ImpactLevel2Key)) {
        auto second = BuildAsync(_skin->AttackLevel2Key, _skin->ImpactLevel2Key, *held, addressables);
        _level2 = co_await second;
    }
    if (held && !blank(_skin->AttackLevel3Key) && !blank(_skin->ImpactLevel3Key)) {
        auto third = BuildAsync(_skin->AttackLevel3Key, _skin->ImpactLevel3Key, *held, addressables);
        _level3 = co_await third;
    }
    co_return _level1 != nullptr;
}

Platform::Task<std::shared_ptr<PlayAttackHolderLevel>> PlayAttackHolder::BuildAsync(
    const std::string& swordKey, const std::string& impactKey, Platform::Transform& container,
    Core::Services::Addressables::AddressablesService& addressables) {
    Platform::Handle<Platform::Transform> held(&container);
    auto swordLoad = addressables.GetSingleAsync<Platform::ContentTemplate>(swordKey, true);
    auto sword = co_await swordLoad;
    if (!sword) co_return nullptr;
    auto impactLoad = addressables.GetSingleAsync<Platform::ContentTemplate>(impactKey, true);
    auto impact = co_await impactLoad;
    if (!impact || !held) co_return nullptr;
    Platform::GameObject* swordObject = sword->Instantiate(held.Get());
    Platform::GameObject* impactObject = impact->Instantiate(held.Get());
    // A level has both objects or does not exist, so when one instantiation fails the other object
    // is destroyed and no stray stays under the container.
    if (!swordObject || !impactObject) {
        if (swordObject) Platform::Destroy(*swordObject);
        if (impactObject) Platform::Destroy(*impactObject);
        co_return nullptr;
    }
    co_return MakeLevel(*swordObject, *impactObject);
}

namespace {
// Goes through all descendants, because a camera's culling mask tests each object's own layer and
// children do not take over their parent's.
void SwordLayer(Platform::Transform& transform, int layer) {
    transform.GetGameObject().SetLayer(layer);
    for (int i = 0; i < transform.ChildCount(); ++i) SwordLayer(transform.GetChild(i), layer);
}
}  // namespace

std::shared_ptr<PlayAttackHolderLevel> PlayAttackHolder::MakeLevel(Platform::GameObject& sword, Platform::GameObject& impact) {
    // Only the sword's own camera draws them, above the HUD.
    if (const int layer = Platform::LayerMask::NameToLayer(Core::Utils::Layers::HUD_SWORD); layer >= 0) {
        SwordLayer(sword.GetTransform(), layer);
        SwordLayer(impact.GetTransform(), layer);
    }
    sword.SetActive(false);
    impact.SetActive(false);
    auto level = std::make_shared<PlayAttackHolderLevel>();
    level->Anchor = sword.GetTransform();
    level->Animator = sword.GetComponent<Platform::Animator>();
    // True includes inactive children, which is needed here since both objects have just been
    // switched off.
    for (auto* trail : sword.GetComponentsInChildren<Platform::TrailRenderer>(true)) level->Trails.emplace_back(trail);
    level->Impact = &impact;
    for (auto* particles : impact.GetComponentsInChildren<Platform::ParticleSystem>(true)) level->ImpactParticles.emplace_back(particles);
    return level;
}

PlayAttackHolderLevel* PlayAttackHolder::GetLevel(int level) const {
    // With levels 1 and 2 loaded, a request for 3 or 5 gives level 2. A request for 1, 0 or less
    // gives level 1, or null when that is absent.
    if (level >= 3) return _level3 ? _level3.get() : _level2 ? _level2.get() : _level1.get();
    if (level == 2) return _level2 ? _level2.get() : _level1.get();
    return _level1.get();
}

void PlayAttackHolder::SetLevel(int level, std::shared_ptr<PlayAttackHolderLevel> objects) {
    (level >= 3 ? _level3 : level == 2 ? _level2 : _level1) = std::move(objects);
}

void PlayAttackHolder::Stop() {
    for (auto* level : {_level1.get(), _level2.get(), _level3.get()})
        if (level) level->Stop();
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI::Sword
