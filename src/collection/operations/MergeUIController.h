/*
 * Declares the view of the merge screen: it keeps handles to the placed parts, offers button
 * clicks as observables and gives its caller small setters for what is shown. SetParts has to come
 * before Awake and Start, which prepare the parts, and before an event is asked for, since the
 * button is looked up at that moment. Construct supplies the service that makes the copies of the
 * templates. Fodders, grades and separators made that way are tracked in three lists until Clear
 * removes them.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/di/Di.h"
#include "platform/engine/Engine.h"
#include "platform/math/Color.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace VMR::Platform {
// Declarations are enough for the handles and pointers in this header. Code that works on a part
// must include that part's own header.
class Button;
class CanvasGroup;
class GameObject;
class Image;
class RawImage;
class RectTransform;
class SpriteRenderer;
class Sprite;
class Text;
class Texture;
}  // namespace VMR::Platform
namespace VMR::Core::Services::Cards {
class ArtworkDisplayerUI;
class CardColorWidget;
}  // namespace VMR::Core::Services::Cards
namespace VMR::Core::Services::Instantiation {
class InstantiationService;
}
namespace VMR::Core::Scenes::Common::UI {
class SlideSelector;
}
namespace VMR::Core::UI {
class Clickable;
}

namespace VMR::Core::Scenes::Main::NewCollection::Merge::UI {

class FooderWidget;
class GradeWidget;

// The merge screen: the target card, the fodder ring built from its templates, the price and action
// area, the effect layers of the merge animation and the information popup. The manager decides what
// it shows.
class MergeUIController : public Platform::Behaviour {
public:
    // Shader property names, which must match the material's exactly. TWIRL_STRENGTH goes to the
    // effect image; TRANSPARENCY goes to it and to both black hole renderers.
    static constexpr std::string_view TWIRL_STRENGTH = "_TwirlStrength";
    static constexpr std::string_view TRANSPARENCY = "_Transparency";

    // Everything the screen works on, handed over as one value. An entry may be unset or its
    // object already destroyed, so the methods here test the result of Get before using it.
    struct Parts {
        // The artwork, colour, slide and clickable handles are reached from outside through
        // GetParts; the methods of this class do not touch them.
        Platform::Handle<Services::Cards::ArtworkDisplayerUI> ArtworkdTarget;
        Platform::Handle<Services::Cards::CardColorWidget> CardColor;
        Platform::Handle<Common::UI::SlideSelector> FoilSlide, StateSlide;
        Platform::Handle<Core::UI::Clickable> FooderClickable;
        // The models for the copies. They must stay alive as long as the Create methods are
        // called, since each copy is made from them.
        Platform::Handle<FooderWidget> FooderTemplate;
        Platform::Handle<GradeWidget> GradeTemplate;
        Platform::Handle<Platform::RectTransform> SeparatorTemplate;
        Platform::Handle<Platform::RectTransform> FooderContainer, GradeContainer, SeparatorContainer, UiContainer;
        Platform::Handle<Platform::Image> RarityBorder, TraitIcon, RingImage, TargetBackground, ActionImage;
        // Treated as a pair: visibility, alpha and angle are each applied to both.
        Platform::Handle<Platform::SpriteRenderer> BlackHole, BlackHoleParticles;
        Platform::Handle<Platform::RawImage> Vfx;
        Platform::Handle<Platform::Text> PowerGain, RarityName, TargetPower, TargetTitle, TargetDescription, PriceCost, PriceTitle, Feedback;
        Platform::Handle<Platform::Button> Back, Action, Info, Stat, Cost, Quit, Background;
        std::vector<Platform::Handle<Platform::CanvasGroup>> GlobalGroups;
        Platform::Handle<Platform::RectTransform> StartParticles, IdleParticles, FlashParticles;
        Platform::Handle<Platform::CanvasGroup> TargetGroup;
        Platform::Handle<Platform::RectTransform> InfoContainer;
        // Held by shared_ptr, so both stay loaded while EnableActionBtn switches ActionImage
        // between them.
        std::shared_ptr<Platform::Sprite> DisableBtnSprite, EnableBtnSprite;
    };

    MergeUIController() = default;
    // A copy would share the listed widgets, and its popup callbacks would still act on the first
    // screen.
    MergeUIController(const MergeUIController&) = delete;
    // Only stores the value. Parts replaced after Start would miss the set-up done there: hit
    // thresholds, hidden templates and popup subscriptions.
    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    using InjectMethod = Platform::Deps<Services::Instantiation::InstantiationService>;
    // Keeps a plain pointer, so the service must outlive the screen. Without this call the copies
    // come from the platform's own Instantiate.
    void Construct(Services::Instantiation::InstantiationService& instantiation) { _instantiation = &instantiation; }

    // The caller owns what it subscribes to these four events; _popupButtons covers only the
    // popup's own buttons.
    Platform::Observable<Platform::Unit> BackEvent() const { return ClicksOf(_parts.Back); }
    Platform::Observable<Platform::Unit> ActionEvent() const { return ClicksOf(_parts.Action); }
    Platform::Observable<Platform::Unit> StatEvent() const { return ClicksOf(_parts.Stat); }
    Platform::Observable<Platform::Unit> CostEvent() const { return ClicksOf(_parts.Cost); }

    void EnableStatBtn(bool state);
    void EnableCostBtn(bool state);
    // Fodders first, then separators, then grades.
    void Clear();
    // The Create methods return a pointer that the caller does not own, or null without a
    // template. It holds until Clear destroys the copy, so keep a Handle for anything longer.
    FooderWidget* CreateFooder();
    GradeWidget* CreateGrade();
    Platform::RectTransform* CreateSeparator();
    void EnableUi(bool state);
    void SetPowerGain(const std::string& text);
    void SetPower(int power);
    void SetRarityName(const std::string& text);
    void SetRarityBorder(std::shared_ptr<Platform::Sprite> sprite);
    void SetTargetTitle(const std::string& text);
    void SetTargetDescription(const std::string& text);
    void SetPrice(const std::string& title, const std::string& cost);
    void SetColorPrice(float r, float g, float b, float a);
    void SetActionInteractable(bool state);
    void SetFeedback(const std::string& text);
    // Only the sprite: whether the button reacts is SetActionInteractable's.
    void EnableActionBtn(bool state);
    void ShowInfoPopup(bool state);
    // These return the live lists in order of creation. Index i means the same slot in all three
    // only if the copies are made in step, and calling Clear or a Create method while looping over
    // one invalidates the loop.
    const std::vector<Platform::Handle<GradeWidget>>& GetGrades() const { return _gradeWidgets; }
    const std::vector<Platform::Handle<FooderWidget>>& GetFooders() const { return _fooderWidgets; }
    const std::vector<Platform::Handle<Platform::RectTransform>>& GetSeparators() const { return _separators; }
    void EnableVfx(bool state);
    void SetVfxTexture(std::shared_ptr<Platform::Texture> texture);
    void EnableStartParticles(bool state);
    void EnableIdleParticles(bool state);
    void EnableFlashParticles(bool state);
    void EnableFooders(bool state);
    void EnableBlackHole(bool state);
    void SetBlackHoleAlpha(float alpha);
    void SetBlackHoleAngle(float angle);
    void SetTwirlStrength(float strength);
    void SetTwirlAlpha(float alpha);
    void SetTargetAlpha(float alpha);
    void EnableGlobalContainer(bool state);
    void SetColorIcon(std::shared_ptr<Platform::Sprite> sprite);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override { _popupButtons.Dispose(); }

private:
    static Platform::Observable<Platform::Unit> ClicksOf(const Platform::Handle<Platform::Button>& button);
    void SetVfxFloat(std::string_view property, float value);

    Parts _parts;
    Services::Instantiation::InstantiationService* _instantiation = nullptr;
    // Handles and not pointers, because a copy can be destroyed without passing through Clear.
    std::vector<Platform::Handle<FooderWidget>> _fooderWidgets;
    std::vector<Platform::Handle<GradeWidget>> _gradeWidgets;
    std::vector<Platform::Handle<Platform::RectTransform>> _separators;
    Platform::CompositeDisposable _popupButtons;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Merge::UI
