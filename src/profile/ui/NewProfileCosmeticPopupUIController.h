/*
 * Declares the cosmetics page as a passive view: three events go out, and the setters bring the
 * resulting state back in. Its owner listens to the events, decides, and calls SelectTab and the
 * picture and loader setters. SetParts must come before Start, because that is when the buttons
 * and grids are subscribed to. The subscriptions capture this object, so they are ended when it is
 * destroyed.
 */
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/render/Texture.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Unit.h"
#include "profile/ui/CosmeticPoolEntry.h"

namespace VMR::Platform {
// Declared only, as the handles below need no more; the source file includes the full types.
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace VMR::Platform

namespace VMR::Core::Scenes::Transition::Profile::UI {

// Declared rather than included, so users of this header do not pull in the grid's code.
class CosmeticPoolContainer;

// The editor's profile page: tabs for avatar, frame and insignia, the portrait as chosen and a grid per tab.
class NewProfileCosmeticPopupUIController : public Platform::Behaviour {
public:
    using SpritePtr = std::shared_ptr<Platform::Sprite>;
    // Each tab has a button, a grid and a loader, plus the container of its part of the portrait.
    // A handle added here also needs a place in RemapReferences.
    struct Parts {
        Platform::Handle<Platform::GameObject> Container;
        Platform::Handle<Platform::Text> Title;
        Platform::Handle<Platform::Image> Avatar;
        Platform::Handle<Platform::GameObject> AvatarContainer;
        Platform::Handle<Platform::Image> Frame;
        Platform::Handle<Platform::GameObject> FrameContainer;
        Platform::Handle<Platform::Image> InsigniaIcon;
        Platform::Handle<Platform::GameObject> InsigniaContainer;
        Platform::Handle<Platform::RectTransform> NavSelectionBg;
        Platform::Handle<Platform::Button> AvatarBtn;
        Platform::Handle<Platform::Button> FrameBtn;
        Platform::Handle<Platform::Button> InsigniaBtn;
        Platform::Handle<CosmeticPoolContainer> AvatarPooler;
        Platform::Handle<CosmeticPoolContainer> FramePooler;
        Platform::Handle<CosmeticPoolContainer> InsigniaPooler;
        Platform::Handle<Platform::GameObject> AvatarLoader;
        Platform::Handle<Platform::GameObject> FrameLoader;
        Platform::Handle<Platform::GameObject> InsigniaLoader;
        Platform::Handle<Platform::Button> CloseBtn;
    };

    NewProfileCosmeticPopupUIController() = default;
    // Copies the parts alone. The copy gets its own subjects and an empty button map and
    // subscription list, so listeners of the source hear nothing from the copy, and the copy is
    // wired by its own Start.
    NewProfileCosmeticPopupUIController(const NewProfileCosmeticPopupUIController& other) : Platform::Behaviour(other), _parts(other._parts) {}
    // Repeats the disposal of OnDestroy for an object that is destructed without that call.
    ~NewProfileCosmeticPopupUIController() override { _lifeDisposables.Dispose(); }

    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    // The events are handed out as observables, so a listener can subscribe but is not given the
    // subject to publish on.
    Platform::Observable<Platform::Unit> QuitEvent() const { return _quitEvent->AsObservable(); }
    Platform::Observable<Logic::CosmeticType> SelectTabEvent() const { return _selectTabEvent->AsObservable(); }
    Platform::Observable<Service::CosmeticModelPtr> ClickOnCosmeticEvent() const { return _clickOnCosmeticEvent->AsObservable(); }

    // The title comes from the caller, as the page does no text lookup itself.
    void SelectTab(Logic::CosmeticType tab, const std::string& title);
    void SetUserAvatar(SpritePtr sprite);
    void SetUserFrame(SpritePtr sprite);
    // Only a picture is shown.
    void SetInsigniaIcon(SpritePtr sprite);
    void EnableAvatarLoader(bool enable);
    void EnableFrameLoader(bool enable);
    void EnableInsigniaLoader(bool enable);
    void Show(bool show);
    // Publishes the tab without changing the page. It serves the button clicks and also the first
    // announcement in Start.
    void OnClick(Logic::CosmeticType tab) { _selectTabEvent->OnNext(tab); }

protected:
    void Start() override;
    void OnDestroy() override { _lifeDisposables.Dispose(); }
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Parts _parts;
    // Button handles by tab, filled in Start and read by SelectTab to place the highlight.
    std::map<Logic::CosmeticType, Platform::Handle<Platform::Button>> _btnsMap;
    // The subjects are created with the object, so listeners can subscribe before Start.
    std::unique_ptr<Platform::Subject<Platform::Unit>> _quitEvent = std::make_unique<Platform::Subject<Platform::Unit>>();
    std::unique_ptr<Platform::Subject<Logic::CosmeticType>> _selectTabEvent = std::make_unique<Platform::Subject<Logic::CosmeticType>>();
    std::unique_ptr<Platform::Subject<Service::CosmeticModelPtr>> _clickOnCosmeticEvent =
        std::make_unique<Platform::Subject<Service::CosmeticModelPtr>>();
    // Declared last and thus destroyed first, ahead of the subjects that its callbacks publish to.
    Platform::CompositeDisposable _lifeDisposables;
};

}  // namespace VMR::Core::Scenes::Transition::Profile::UI
