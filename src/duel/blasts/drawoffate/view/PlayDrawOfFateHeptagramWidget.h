#pragma once

#include <memory>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/math/Vector3.h"
#include "platform/rx/Observable.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"
#include "ui/pointer/ClickEvent.h"

namespace VMR::Platform {
class Image;
class RectTransform;
class Sprite;
}  // namespace VMR::Platform
namespace VMR::Core::UI {
class Clickable;
}
namespace VMR::Core::Scenes::Main::Play::Root::Parameters::Blasts {
struct BlastDrawOfFateParameters;
}

namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::DrawOfFate::View {

// One element of the draw of fate's wheel: an icon held out from the centre by its anchor, its
// material split in two halves when the pick fails.
class PlayDrawOfFateHeptagramWidget : public Platform::Behaviour {
public:
    static constexpr std::string_view LEFT = "_LeftPart";
    static constexpr std::string_view RIGHT = "_RightPart";
    static constexpr std::string_view MAIN_ALPHA = "_Display_Light";
    static constexpr std::string_view ELEMENT_ALPHA = "_Display_Element";

    struct Parts {
        Platform::Handle<Platform::RectTransform> Anchor;
        Platform::Handle<Platform::Image> Renderer;
        Platform::Handle<::VMR::Core::UI::Clickable> Clickable;
    };

    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    Platform::Observable<::VMR::Core::UI::ClickEvent> ClickEvent() const;
    // Each widget's material values are its own.
    void DupliaceMaterial();
    void SetSprite(std::shared_ptr<Platform::Sprite> icon);
    // The icon keeps upright: the anchor turns back by what the widget turns.
    void SetAngle(float angle);
    void SetLength(float length);
    float GetLength() const;
    // Clickable exactly while it shows.
    void SetScale(float scale);
    float GetScale() const;
    void SetMainAlpha(float alpha);
    void SetElementAlpha(float alpha);
    float GetMainAlpha() const;
    float GetElementAlpha() const;
    void SetShift(float shift);
    float GetShift() const;
    void SetTilt(float tilt);
    float GetTilt() const { return _tilt; }
    void ResetPosition();
    Platform::Vector3 GetPosition() const;
    void SetPosition(Platform::Vector3 position);
    Platform::Task<> BreakAsync(const Root::Parameters::Blasts::BlastDrawOfFateParameters& parameters, Platform::CancellationToken token);

protected:
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Parts _parts;
    float _tilt = 0.0f;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::DrawOfFate::View
