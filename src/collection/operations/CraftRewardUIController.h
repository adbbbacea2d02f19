/*
 * Declares a view that holds handles to its scene parts and offers one setter for each visible
 * aspect. The parts arrive as one set through SetParts, and every getter and setter reads from
 * that set. They should be in place before Awake runs, because that is where the mask's material
 * is copied.
 */
#pragma once

#include <string>
#include <string_view>

#include "collection/operations/CraftRewardService.h"
#include "platform/engine/Engine.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace VMR::Platform {
// Names are enough here, since the header only forms handles and pointers of these types; the
// source file includes the full definitions.
class Animator;
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace VMR::Platform
namespace VMR::Core::Services::Cards {
class NewCardUIDisplayer;
}

namespace VMR::Core::Scenes::Main::NewCollection::CraftReward {

// The craft reward screen's view: the card, its texts and blocks, the reveal's animator and effects.
// Each operation sets one thing; the manager decides.
class CraftRewardUIController : public Platform::Behaviour {
public:
    static constexpr std::string_view BONUS_FORMAT = "+{0}";
    // This and the next three are shader property names, passed to Material::SetFloat. They have
    // to match the shaders of the flash, glow and mask materials, and the compiler cannot check
    // that.
    static constexpr std::string_view FLASH_OPACITY = "_Transparency";
    static constexpr std::string_view GLOW_STRENGTH = "_CenterPower";
    static constexpr std::string_view MASK_STRENGTH = "_Flash";
    static constexpr std::string_view MASK_OPACITY = "_Opacity";

    // Each entry is resolved on use and may give null, so code that reads a part tests the result
    // first.
    struct Parts {
        Platform::Handle<Services::Cards::NewCardUIDisplayer> CardDisplayer;
        // The member bears the name of its type, which is why the type is written with its
        // namespace.
        Platform::Handle<Platform::Animator> Animator;
        // The controller uses these transforms only to reach their game objects and switch them on
        // or off.
        Platform::Handle<Platform::RectTransform> FlashParticles, IdleParticles, IdleBlueBgParticles, IdleOrangeBgParticles, GlowParticles,
            ImpactParticles;
        // Images whose materials receive the animated values; the mask's colour alpha is changed
        // as well.
        Platform::Handle<Platform::Image> FlashParticleMesh, GlowParticleMesh, CardMaskFx;
        Platform::Handle<Platform::Text> PageTitleText, CongratText, CardNameText, CardDescriptionText, GradeText, RankText, BonusPowerText;
        Platform::Handle<Platform::RectTransform> GradeWidget, RankWidget, PowerWidget, RuneWidget, EvolutionContainer;
        Platform::Handle<Platform::CanvasGroup> CGroup;
        Platform::Handle<Platform::Button> NextBtn;
    };

    CraftRewardUIController() = default;
    // A copy would hold the same handles, and two controllers would then write to one set of
    // parts.
    CraftRewardUIController(const CraftRewardUIController&) = delete;
    // Replaces the whole set. A mask handed over after Awake does not get its own material copy.
    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    Services::Cards::NewCardUIDisplayer* CardDisplayer() const;
    Platform::Animator* GetAnimator() const;

    // The button is looked up when this is called, so subscribe after the parts are set.
    Platform::Observable<Platform::Unit> NextEvent() const;
    void SetNextInteractable(bool state);
    void SetEvolutionContainerVisible(bool visible);
    void ShowGradeWidget(bool show);
    void ShowRankWidget(bool show);
    void ShowPowerWidget(bool show);
    void ShowRuneWidget(bool show);
    void SetPageTitle(const std::string& title);
    void SetCardName(const std::string& text);
    void SetCardDescription(const std::string& text);
    void SetCongratText(const std::string& text);
    void SetGrade(const std::string& grade);
    void SetRank(int rank);
    void SetBonusPower(int power);
    void EnableIdleParticles(bool state, CraftRewardBgBgType bgType);
    void EnableFlashParticles(bool state);
    void EnableImpact(bool state);
    void EnableGlow(bool state);
    void SetFlashOpacity(float alpha);
    void SetGlowStrength(float strength);
    void SetMaskStrength(float strength);
    void SetMaskOpacity(float alpha);
    void SetDataAlpha(float alpha);

protected:
    void Awake() override;

private:
    Parts _parts;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::CraftReward
