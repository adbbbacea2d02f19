/*
 * Declares a view with no profile logic of its own: the owner supplies the handles, pushes values
 * in through the setters and listens to two click streams. Strings arrive ready to show, while the
 * three point totals arrive as integers and are turned into text inside. The handles in Parts and
 * the popup subscriptions are its whole state, so nothing pushed in can be read back from it.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/render/Texture.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace VMR::Platform {
// Forward declarations are enough here, since the header only names these types as handle
// arguments; the source file includes the full ones.
class Button;
class GameObject;
class Image;
class Text;
}  // namespace VMR::Platform

namespace VMR::Core::Scenes::Transition::Profile::UI {

// The header block of the profile page: who the player is, their level, points, tier, multiplier and
// insignia, and the buttons only the own profile offers.
class NewProfileUIController : public Platform::Behaviour {
public:
    using SpritePtr = std::shared_ptr<Platform::Sprite>;
    // Handles to the objects the controller drives. Container and Loading are switched separately,
    // so a caller showing the finished header has to turn one on and the other off.
    struct Parts {
        Platform::Handle<Platform::GameObject> Container;
        Platform::Handle<Platform::GameObject> Loading;
        Platform::Handle<Platform::GameObject> PrivateButtonsContainer;
        Platform::Handle<Platform::Button> OpenEMBtn;
        Platform::Handle<Platform::Button> CloseEMBtn;
        Platform::Handle<Platform::Button> OpenSuccessBtn;
        Platform::Handle<Platform::GameObject> SuccessNotif;
        Platform::Handle<Platform::Text> PlayerNameText;
        Platform::Handle<Platform::Text> PlayerLevelText;
        Platform::Handle<Platform::Text> InsigniaLevelText;
        Platform::Handle<Platform::Text> UserCurrentXP;
        Platform::Handle<Platform::Text> NextLevelXP;
        Platform::Handle<Platform::Text> SuccessPointsText;
        Platform::Handle<Platform::Text> AdventurePointsText;
        Platform::Handle<Platform::Text> CollectionPointsText;
        Platform::Handle<Platform::Text> RankedRankText;
        Platform::Handle<Platform::Text> EMText;
        Platform::Handle<Platform::Text> EMPortalRedirectionText;
        // Over the link: a tap opens the portal.
        Platform::Handle<Platform::Button> EMPortalRedirectionBtn;
        Platform::Handle<Platform::Image> InsigniaImage;
        Platform::Handle<Platform::Image> AvatarImage;
        Platform::Handle<Platform::Image> AvatarFrameImage;
        Platform::Handle<Platform::Image> RankImage;
        Platform::Handle<Platform::Image> XPGaugeImage;
        Platform::Handle<Platform::GameObject> InsigniaRt;
        Platform::Handle<Platform::GameObject> EMContainer;
        Platform::Handle<Platform::GameObject> EMPopupContainer;
    };

    NewProfileUIController() = default;
    // Copies the handles but starts with an empty _subscriptions: the source's handlers captured
    // the source's this, and the copy makes its own in Start.
    NewProfileUIController(const NewProfileUIController& other) : Platform::Behaviour(other), _parts(other._parts) {}
    // Covers an object that is deleted without OnDestroy having run; otherwise a later click could
    // call into a destroyed controller.
    ~NewProfileUIController() override { _subscriptions.Dispose(); }

    // To be called before Start, which subscribes to the popup buttons found in the parts at that
    // moment; handles set afterwards get no popup handlers.
    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    Platform::Observable<Platform::Unit> OpenSuccessEvent() const;
    Platform::Observable<Platform::Unit> PortalRedirectionEvent() const;
    void EnableContainer(bool enable);
    void EnableLoading(bool enable);
    void SetPlayerName(const std::string& text);
    void SetPlayerLevel(const std::string& text);
    void SetInsigniaLevel(const std::string& text);
    void SetCurrentXP(const std::string& text);
    void SetNextLevelXP(const std::string& text);
    // Takes finished text, unlike the three point setters below, so any formatting of the rank is
    // done by the caller.
    void SetRankedRankTextCount(const std::string& text);
    void SetSuccessPointsTextCount(int count);
    void SetAdventurePointsTextCount(int count);
    void SetCollectionPointsPointsTextCount(int count);
    void SetInsigniaIcon(SpritePtr sprite);
    void SetAvatar(SpritePtr sprite);
    void SetAvatarFrame(SpritePtr sprite);
    void SetRankIcon(SpritePtr sprite);
    void SetXPGaugeFill(float fill);
    void EnableInsignia(bool enable);
    void ShowPrivateButtonsContainer(bool show);
    void EnableSuccessNotif(bool enable);
    void EnableEM(bool enable);
    // Called by the open and close buttons with true and false, and open to outside callers as
    // well.
    void ShowEMPopup(bool show);
    void SetEM(const std::string& text);
    void SetEMPortalRedirection(const std::string& text);

protected:
    void Start() override;
    void OnDestroy() override { _subscriptions.Dispose(); }
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Parts _parts;
    // Holds the popup buttons' handlers, whose captured this limits them to the controller's
    // lifetime.
    Platform::CompositeDisposable _subscriptions;
};

}  // namespace VMR::Core::Scenes::Transition::Profile::UI
