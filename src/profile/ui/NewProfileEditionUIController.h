/*
 * Holds the part handles, the two event streams and the open flag behind the options menu, and
 * declares the calls that switch its panels. Callers hand in the handles with SetParts and listen
 * through the two observables, while the subjects that publish stay private. Both streams carry a
 * bool, so a listener learns the new state and not merely that something changed. Subscriptions
 * gather in one composite, which OnDestroy and the destructor both dispose.
 */
#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"

namespace VMR::Platform {
class Button;
class GameObject;
}  // namespace VMR::Platform
namespace VMR::Core::UI {
class MultiToggleSwitch;
}
namespace VMR::Core::Scenes::Common::UI {
class OutsideClickDetectionWithEvent;
}
namespace VMR::Core::Scenes::Common {
class ToggleSwitch;
}

namespace VMR::Core::Scenes::Transition::Profile::UI {

// The options menu of the own profile: it opens the cosmetic editor on one of its three pages and carries
// the private-profile switch.
class NewProfileEditionUIController : public Platform::Behaviour {
public:
    // The page numbers are distinct and run from 0 to 2. SwitchPopup, ShowPage and OpenPage take
    // their index as a plain int, so the compiler won't stop a value outside that range.
    static constexpr int EMOTES_PAGE = 0;
    static constexpr int BOARD_PAGE = 1;
    static constexpr int PROFILE_PAGE = 2;

    struct Parts {
        Platform::Handle<Platform::Button> OpenOptionsBtn;
        Platform::Handle<Common::UI::OutsideClickDetectionWithEvent> OutsideClickDetection;
        Platform::Handle<Platform::GameObject> OptionsContainer;
        Platform::Handle<Platform::Button> EditProfileBtn;
        Platform::Handle<Platform::Button> EditBoardBtn;
        Platform::Handle<Platform::Button> EditEmotesBtn;
        Platform::Handle<Common::ToggleSwitch> PrivateProfileSwitch;
        Platform::Handle<Platform::GameObject> CosmeticsPopup;
        Platform::Handle<Platform::GameObject> ProfileCosmeticsContainer;
        Platform::Handle<Platform::GameObject> BoardCosmeticsContainer;
        Platform::Handle<Platform::GameObject> EmotesCosmeticsContainer;
        Platform::Handle<Core::UI::MultiToggleSwitch> CosmeticsNavSwitch;
    };

    NewProfileEditionUIController() = default;
    // Written by hand because the unique_ptr subjects can't be copied. Only the base and the part
    // handles carry over: the copy gets subjects of its own, an empty subscription list and a
    // closed options flag, so listeners of the source hear nothing from the copy.
    NewProfileEditionUIController(const NewProfileEditionUIController& other) : Platform::Behaviour(other), _parts(other._parts) {}
    ~NewProfileEditionUIController() override { _subscriptions.Dispose(); }

    void SetParts(Parts parts) { _parts = std::move(parts); }
    // Returns a reference into the controller: it lasts no longer than the controller and shows
    // the effect of a later SetParts.
    const Parts& GetParts() const { return _parts; }

    // The editor's new visibility.
    Platform::Observable<bool> OpenCosmeticPopupEvent() const { return _onOpenCosmeticPopup->AsObservable(); }
    // The switch's state after the player's flip.
    Platform::Observable<bool> TogglePrivateEvent() const { return _onTogglePrivateSwitch->AsObservable(); }

    void EnableOptionsPanel(bool show);
    void ShowGlobalCosmeticsPopup(bool show);
    void ShowProfileContainer(bool show);
    void ShowBoardContainer(bool show);
    void ShowEmotesContainer(bool show);
    void HideAll();
    void SwitchPopup(int index);
    // Shows the stored flag, without publishing it.
    void SetPrivateSwitch(bool isOn);
    bool IsCosmeticsPopupShown() const;

protected:
    void Start() override;
    void OnDestroy() override { _subscriptions.Dispose(); }
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    void ShowPage(const Platform::Handle<Platform::GameObject>& page, bool show, int index);
    void OpenPage(int index);

    Parts _parts;
    std::unique_ptr<Platform::Subject<bool>> _onOpenCosmeticPopup = std::make_unique<Platform::Subject<bool>>();
    std::unique_ptr<Platform::Subject<bool>> _onTogglePrivateSwitch = std::make_unique<Platform::Subject<bool>>();
    bool _optionsAreOpened = false;
    Platform::CompositeDisposable _subscriptions;
};

}  // namespace VMR::Core::Scenes::Transition::Profile::UI
