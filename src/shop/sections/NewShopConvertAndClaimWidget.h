#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Unit.h"

namespace VMR::Platform {
class Button;
class GameObject;
class Text;
}  // namespace VMR::Platform
namespace VMR::Core::Scenes::Main::Play::Branches::UI::Common {
class PlayBumper;
}

namespace VMR::Core::Scenes::Main::NewShop::Content::Sections::View::Widgets {

// The block after a currency section: its conversion's ratio and convert button, and its daily claim's
// amount, claim button, claimed overlay and time to the daily reset.
class NewShopConvertAndClaimWidget : public Platform::Behaviour {
public:
    using Bumper = Play::Branches::UI::Common::PlayBumper;
    struct Parts {
        Platform::Handle<Platform::Button> ConvertBackgroundButton;
        Platform::Handle<Platform::GameObject> ConvertFooterButton;
        Platform::Handle<Bumper> ConvertBumper;
        Platform::Handle<Platform::Text> Ratio;
        Platform::Handle<Platform::Button> ClaimBackgroundButton;
        Platform::Handle<Platform::GameObject> ClaimFooterButton;
        Platform::Handle<Bumper> ClaimBumper;
        Platform::Handle<Platform::GameObject> ClaimedContainer;
        Platform::Handle<Platform::Text> ClaimQuantity;
        Platform::Handle<Platform::Text> TimeRemainingText;
    };
    NewShopConvertAndClaimWidget() = default;
    NewShopConvertAndClaimWidget(const NewShopConvertAndClaimWidget&) = delete;
    ~NewShopConvertAndClaimWidget() override { _clicks.Dispose(); }
    // Wires the two background buttons at once: the block is placed hidden and may never start.
    void SetParts(Parts parts);

    void SetConvertInteractable(bool isInteractable);
    // The claim background button's interactable flag and the claim footer button.
    void SetClaimInteractable(bool isInteractable);
    void EnableClaimed(bool state);
    void SetRatio(const std::string& text);
    void SetClaimQuantity(const std::string& text);
    void SetTimeRemaining(const std::string& text);
    Platform::Observable<Platform::Unit> ConvertEvent() const { return _convertEvent.AsObservable(); }
    Platform::Observable<Platform::Unit> ClaimEvent() const { return _claimEvent.AsObservable(); }

protected:
    void OnDestroy() override;

private:
    Parts _parts;
    Platform::CompositeDisposable _clicks;
    Platform::Subject<Platform::Unit> _convertEvent;
    Platform::Subject<Platform::Unit> _claimEvent;
};

}  // namespace VMR::Core::Scenes::Main::NewShop::Content::Sections::View::Widgets
