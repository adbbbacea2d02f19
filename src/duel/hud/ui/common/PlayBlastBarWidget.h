/*
 * Declares three cooperating widgets: a blast slot, the power gauge that holds three of them, and
 * the button with its two pictures. Each receives its scene objects through SetParts and is then
 * driven by plain setters, while the gauge also needs SetParameters for timings and curves. The
 * gauge passes icons and availability on to its dots, and keeps its fill in shader properties that
 * are reached through ReadProperty and WriteProperty. Long-running work sits in private
 * coroutines, with the matching token sources held as members.
 */
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/math/AnimationCurve.h"
#include "platform/rx/Observable.h"
#include "platform/task/Task.h"
#include "ui/pointer/ClickEvent.h"

namespace VMR::Platform {
class CancellationTokenSource;
class CancellationToken;
class Graphic;
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace VMR::Platform
namespace VMR::Core::UI {
class Clickable;
}
namespace VMR::Core::Scenes::Main::Play::Root::Parameters {
struct PlayBlastBarParameters;
namespace Skins {
struct PlaySkinParameters;
struct PlaySkinBlastBarAssets;
}  // namespace Skins
}  // namespace VMR::Core::Scenes::Main::Play::Root::Parameters

namespace VMR::Core::Scenes::Main::Play::Branches::UI::Common {

class PlayBumper;

// One blast slot of a gauge: its icon usable, used up or locked.
class PlayBlastBarDotWidget : public Platform::Behaviour {
public:
    struct Parts {
        Platform::Handle<Platform::Image> Enabled;
        Platform::Handle<Platform::Image> Disabled;
        Platform::Handle<Platform::Image> Lock;
    };
    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    // A null sprite hides both icons; a sprite turns both on until SetEnabled picks one.
    void SetBlast(std::shared_ptr<Platform::Sprite> blast);
    // Empty: an empty or locked slot.
    void SetEnabled(std::optional<bool> isEnabled);

private:
    Parts _parts;
};

// A participant's playable power drawn by the gauge material: a front fill, a back fill that lags on a
// loss, previews, the floating difference, the gain per turn, the loot charges and three blast dots.
class PlayBlastBarWidget : public Platform::Behaviour {
public:
    // These names must match the properties of the gauge shader, since they are looked up by text.
    static constexpr std::string_view PROPERTY_FILL = "_Fill";
    static constexpr std::string_view PROPERTY_PARTICLES = "_Particles";
    static constexpr std::string_view PROPERTY_BLAST = "_Blast";
    static constexpr std::string_view PROPERTY_REFLECT = "_Reflect";
    // Particle amount at a full gauge; it scales with the committed fill, so half power gives 0.4.
    static constexpr float MAX_PARTICLES = 0.8f;
    static constexpr float BLAST_SECONDS = 0.25f;

    struct Parts {
        Platform::Handle<PlayBumper> Bumper;
        Platform::Handle<Platform::Image> Body;
        Platform::Handle<Platform::Image> MainRenderer;
        Platform::Handle<Platform::Image> SubRenderer;
        Platform::Handle<Platform::Text> ValueText;
        Platform::Handle<Platform::Text> GainText;
        Platform::Handle<Core::UI::Clickable> Clickable;
        Platform::Handle<Platform::Text> PowerDiffText;
        // Direction of the floating difference: true moves it towards positive y, false towards
        // negative y. It does not depend on the sign of the difference.
        bool IsPowerDiffAscending = true;
        Platform::Handle<Platform::RectTransform> LootChargesContainer;
        Platform::Handle<Platform::Text> LootChargesText;
        Platform::Handle<PlayBlastBarDotWidget> FirstDot;
        Platform::Handle<PlayBlastBarDotWidget> SecondDot;
        Platform::Handle<PlayBlastBarDotWidget> ThirdDot;
    };

    PlayBlastBarWidget() = default;
    // Defined in the source file, where CancellationTokenSource is complete, as the unique_ptr
    // members require.
    ~PlayBlastBarWidget() override;

    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }
    // Keeps a pointer, so the record must outlive the widget. The pointer is never set back to
    // null, which lets a coroutine check it once at the start and use it in later steps.
    void SetParameters(const Root::Parameters::PlayBlastBarParameters& params) { _params = &params; }

    Platform::Observable<Core::UI::ClickEvent> LeftClickEvent() const;
    Platform::Observable<Core::UI::ClickEvent> RightClickEvent() const;

    // The committed fill, which during a change is the animated value and not yet the target. A
    // preview does not show here.
    float Fill() const { return _fill; }
    void SetSkin(const Root::Parameters::Skins::PlaySkinParameters& skin, const Root::Parameters::Skins::PlaySkinBlastBarAssets& assets);
    void SetPlayablePower(int power, int maxPower, int powerDiff);
    // useMainFill selects the front layer, otherwise the back one. The number is replaced as well,
    // and it stays until another preview or SetPlayablePower writes it.
    void PreviewPlayablePower(int power, int maxPower, bool useMainFill);
    void SetPlayablePowerGain(int gain);
    // The index runs from 0 to 2; an empty value marks the slot as locked.
    void SetBlastAvailable(int index, std::optional<bool> isAvailable);
    void SetBlastSprites(std::shared_ptr<Platform::Sprite> first, std::shared_ptr<Platform::Sprite> second,
                         std::shared_ptr<Platform::Sprite> third);
    void SetLootCharges(int current, int max);
    void Bump();

    // A property as the renderer draws it; 0 without a material.
    static float ReadProperty(const Platform::Graphic* graphic, std::string_view name);
    // Written to the own material and to the one drawn with.
    static void WriteProperty(Platform::Graphic* graphic, std::string_view name, float value);

protected:
    void OnDestroy() override;

private:
    void SetBlasting(bool isBlasting);
    // Also refreshes the particles, from _fill and not from the argument.
    void WriteFrontFill(float fill);
    void WriteBackFill(float fill);
    // Expects a power already raised to at least 0, as both callers do.
    static float EndFillOf(int shown, int maxPower);
    Platform::Task<> SetAsync(float endFill, Platform::CancellationToken token);
    Platform::Task<> PreviewAsync(float endFill, bool useMainFill, Platform::CancellationToken token);
    Platform::Task<> BlastingAsync(bool isBlasting, Platform::CancellationToken token);
    Platform::Task<> PowerDiffAsync(int powerDiff, bool isAscending, Platform::CancellationToken token);

    Parts _parts;
    // Null until SetParameters; SetAsync, PreviewAsync and PowerDiffAsync then do nothing.
    const Root::Parameters::PlayBlastBarParameters* _params = nullptr;
    float _fill = 0.0f;
    // One source for each animation, so a floating number or a blast blend goes on when the fill
    // is restarted.
    std::unique_ptr<Platform::CancellationTokenSource> _setToken;
    std::unique_ptr<Platform::CancellationTokenSource> _mainPreviewToken;
    std::unique_ptr<Platform::CancellationTokenSource> _subPreviewToken;
    std::unique_ptr<Platform::CancellationTokenSource> _blastingToken;
    std::unique_ptr<Platform::CancellationTokenSource> _powerDiffToken;
    // The latest committed change, kept only to hold back previews while it is pending.
    Platform::Task<> _setTask;
};

// The button that opens and closes the blast bar, cross-fading between the skin's two pictures.
class PlayBlastButtonWidget : public Platform::Behaviour {
public:
    struct Parts {
        Platform::Handle<Core::UI::Clickable> Clickable;
        Platform::Handle<Platform::Image> Underlay;
        Platform::Handle<Platform::Image> Overlay;
        Platform::Handle<PlayBumper> Bumper;
        float Duration = 0.25f;
        // Maps fade progress to the overlay's alpha. It should end at 1, because the underlay
        // changes picture right after the last step.
        Platform::AnimationCurve Easing;
    };

    PlayBlastButtonWidget() = default;
    ~PlayBlastButtonWidget() override;

    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    Platform::Observable<Core::UI::ClickEvent> LeftClickEvent() const;
    Platform::Observable<Core::UI::ClickEvent> RightClickEvent() const;
    void SetSkin(const Root::Parameters::Skins::PlaySkinBlastBarAssets& assets);
    // Shows the close picture when opened and the open picture when closed. It has no effect until
    // SetSkin has supplied both.
    void SetState(bool isOpened);
    void Bump();

protected:
    void OnDestroy() override;

private:
    Platform::Task<> FadeAsync(std::shared_ptr<Platform::Sprite> target, Platform::CancellationToken token);

    Parts _parts;
    // Shared with the skin assets, so a picture stays alive while a fade still needs it.
    std::shared_ptr<Platform::Sprite> _openSprite;
    std::shared_ptr<Platform::Sprite> _closeSprite;
    std::unique_ptr<Platform::CancellationTokenSource> _token;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI::Common
