/*
 * Holds what one wheel element needs: handles to its scene parts, a subject for its clicks and the
 * element those clicks report. SetParts has to come before Awake for clicks to work, because Awake
 * looks the button up in the parts.
 */
#pragma once

#include <memory>

#include "contracts/common/CommonEnums.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/math/Color.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"

namespace VMR::Platform {
class Button;
class Image;
class RectTransform;
class Sprite;
template <class T>
class Subject;
}  // namespace VMR::Platform

namespace VMR::Core::Scenes::Main::Play::Branches::UI::Heptagram::View {

// One element of the wheel: turned to its place, its icon kept upright, with an arrow and an affinity mark.
class PlayHeptagramWidget : public Platform::Behaviour {
public:
    using CardElement = DTO::TcgCommon::CardElement;

    // A handle may stay empty; the setter that uses it then leaves that part alone.
    struct Parts {
        Platform::Handle<Platform::RectTransform> Rect;
        Platform::Handle<Platform::Button> Button;
        // Turned opposite to Rect, by the same amount.
        Platform::Handle<Platform::RectTransform> Compensated;
        Platform::Handle<Platform::Image> Element;
        Platform::Handle<Platform::Image> Arrow;
        Platform::Handle<Platform::Image> Affinity;
    };

    PlayHeptagramWidget();
    // A clone publishes its own clicks.
    PlayHeptagramWidget(const PlayHeptagramWidget& other);
    // Defined in the .cpp because destroying _onClick needs the full Subject type, which is only
    // declared here.
    ~PlayHeptagramWidget() override;

    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    // Emits the element on a click and completes in OnDestroy.
    Platform::Observable<CardElement> ClickEvent() const;
    CardElement Element() const { return _cardElement; }
    void SetElement(std::shared_ptr<Platform::Sprite> icon, CardElement cardElement);
    void SetOrientation(float angle);
    void SetAdvantage(std::shared_ptr<Platform::Sprite> arrow);
    void SetAffinity(Platform::Color color);

protected:
    void Awake() override;
    void RemapReferences(const Platform::ReferenceMap& map) override;
    void OnDestroy() override;

private:
    Parts _parts;
    std::unique_ptr<Platform::Subject<CardElement>> _onClick;
    // True once the click listener is attached; a clone starts again from false.
    bool _wired = false;
    // Clicks report this value until SetElement replaces it, and a clone inherits it.
    CardElement _cardElement = CardElement::FIRE;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI::Heptagram::View
