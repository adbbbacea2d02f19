/*
 * Declares a passive cell that holds an item id and handles to its visuals. The owner fills it
 * through the setters and decides itself what locked or selected means, since the cell derives
 * neither from the other. Plain clicks are reached through the Clickable part, special ones
 * through a stream carrying the id.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/render/Texture.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"

namespace VMR::Platform {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace VMR::Platform
namespace VMR::Core::UI {
class Clickable;
}
namespace VMR::Core::Scenes::Common {
class Tooltip;
}

namespace VMR::Core::Scenes::Transition::Profile::UI {

// One cell of a cosmetic grid: the item's picture, its lock, its selection mark and the tooltip that says
// how it is obtained.
class ProfileCosmeticWidget : public Platform::Behaviour {
public:
    struct Parts {
        Platform::Handle<Core::UI::Clickable> Clickable;
        Platform::Handle<Platform::GameObject> Lock;
        Platform::Handle<Platform::GameObject> Selected;
        Platform::Handle<Platform::Image> ArtImage;
        Platform::Handle<Common::Tooltip> Tooltip;
        Platform::Handle<Platform::GameObject> TooltipHowTo;
        Platform::Handle<Platform::Text> TooltipObtentionTxt;
        Platform::Handle<Platform::Button> ShowSpecial;
    };

    ProfileCosmeticWidget() = default;
    // The id is not copied, and the copy gets a new subject of its own, so listeners of the source
    // do not hear the copy. The owner has to call SetId on each copy and subscribe to it.
    ProfileCosmeticWidget(const ProfileCosmeticWidget& other) : Platform::Behaviour(other), _parts(other._parts) {}
    ~ProfileCosmeticWidget() override { _specialSubscription.Dispose(); }

    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }
    // May be null when the layout has no such part, so callers check it before use.
    Core::UI::Clickable* Clickable() const { return _parts.Clickable.Get(); }

    void SetArt(std::shared_ptr<Platform::Sprite> sprite);
    void EnableLock(bool enable);
    void EnableSelected(bool enable);
    void SetBtnInteractable(bool interactable);
    void SetTooltipTexts(bool showHowTo, const std::string& desc);
    void SetId(std::string id) { _cosmeticId = std::move(id); }
    const std::string& Id() const { return _cosmeticId; }
    Platform::Observable<std::string> ClickShowSpecialEvent() const { return _clickShowSpecial->AsObservable(); }

protected:
    void Start() override;
    void OnDestroy() override { _specialSubscription.Dispose(); }
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Parts _parts;
    std::string _cosmeticId;
    // Created with the object and not in Start, so the owner can subscribe to
    // ClickShowSpecialEvent as soon as the cell exists.
    std::unique_ptr<Platform::Subject<std::string>> _clickShowSpecial = std::make_unique<Platform::Subject<std::string>>();
    // Its handler captures this; both OnDestroy and the destructor dispose it.
    Platform::Disposable _specialSubscription;
};

}  // namespace VMR::Core::Scenes::Transition::Profile::UI
