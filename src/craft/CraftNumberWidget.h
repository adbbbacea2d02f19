/*
 * Declares the number button that the rank wheel clones from a template. Its parts are set once
 * from outside; afterwards the wheel listens to the clicks, sets the text and chooses the
 * background, and the widget runs its own fades.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/math/Color.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"

namespace VMR::Platform {
class Button;
class Image;
class Text;
}  // namespace VMR::Platform

namespace VMR::Core::Scenes::Main::Craft::Scene {

// One numbered button of the rank wheel, on one of three stacked backgrounds that only alpha and
// activation tell apart.
class CraftNumberWidget : public Platform::Behaviour {
public:
    // The values double as indices into the three images, so they must stay 0 to 2 without gaps.
    enum class BackgroundType : int { blue = 0, clearBlue = 1, yellow = 2 };
    static constexpr float COLOR_SWITCH_DURATION = 0.3f;

    // Handles and colours that can be copied freely. The text colours default to white, and a
    // handle may be empty, which the methods check before use.
    struct Parts {
        Platform::Handle<Platform::Image> BlueBackgroundImg, ClearBlueBackgroundImg, YellowBackgroundImg;
        Platform::Color BlueBgTextColor{1, 1, 1, 1}, ClearBlueBgTextColor{1, 1, 1, 1},
            YellowBgTextColor{1, 1, 1, 1};
        Platform::Handle<Platform::Text> NumberText;
        Platform::Handle<Platform::Button> Button;
    };

    CraftNumberWidget() = default;
    // Leaves out the token source, which cannot be copied. The clone gets a new one from the
    // member initialiser below, so cancelling a fade on one widget does not touch the other.
    CraftNumberWidget(const CraftNumberWidget& other) : Behaviour(other), _parts(other._parts) {}
    ~CraftNumberWidget() override;

    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    Platform::Observable<Platform::Unit> ClickEvent() const;
    void SetNumberText(const std::string& numberText);
    void SetBackgroundType(BackgroundType backgroundType, bool instant);
    Platform::Color GetNumberColor(BackgroundType bgType) const;

protected:
    // The number rides the turning wheel but is read upright wherever the wheel stands.
    void LateUpdate() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    void SetBackgroundTypeSync(BackgroundType type);
    Platform::Task<> SetBackgroundTypeAsync(BackgroundType type, Platform::CancellationToken token);
    Platform::Image* ImageOf(int index) const;

    Parts _parts;
    // Made together with the widget, so a source exists before the first change of background.
    std::unique_ptr<Platform::CancellationTokenSource> _tokenSource =
        std::make_unique<Platform::CancellationTokenSource>();
};

}  // namespace VMR::Core::Scenes::Main::Craft::Scene
