/*
 * Declares the view component through which the page's logic reaches its widgets: setters push
 * data in, event getters hand clicks out. The handles arrive together in one Parts value, which
 * the scene's build code fills and passes to SetParts before anything is bound. No decision about
 * the copy is taken here beyond which labels and containers a given value shows.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "collection/pages/CardBadges.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace VMR::Platform {
class Button;
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace VMR::Platform
namespace VMR::Core::Services::Cards {
class NewCardUIDisplayer;
}
namespace VMR::Core::Scenes::Common {
class ToggleSwitch;
}
namespace VMR::DTO::TcgCommon {
// Fixing the underlying type lets the enum be passed by value below without its full definition;
// it must match the type given where the enum is defined.
enum class BlockchainState : int32_t;
}

namespace VMR::Core::Scenes::Main::NewCollection::Branches::ItemDetails {

// The card-details view of an owned copy. It only shows; the manager fills it and listens to it.
class ItemDetailsUIController : public Platform::Behaviour {
public:
    // A plain bundle of handles, left unset until the scene builder assigns them. CardDisplayer
    // has no setter in this class, so code that draws the card takes it from GetParts.
    struct Parts {
        Platform::Handle<Platform::GameObject> RootSceneObject, PendingMintPopup, CraftLockPanel, ConvertContainer, Web3Container;
        Platform::Handle<Services::Cards::NewCardUIDisplayer> CardDisplayer;
        Platform::Handle<Common::ToggleSwitch> LockSwitch;
        Platform::Handle<Platform::Button> ConvertButton, MarketButton, ShredButton, CraftButton, PendingMintCancelButton;
        CardBadges Badges;
        Platform::Handle<Platform::Image> RankCircle, BlockchainIcon, NumberingChronoIcon;
        Platform::Handle<Platform::Text> CardName, CardTitle, CardNumero, Rank, BlockchainStateName, Numbering, Web3Numbering;
    };

    // Replaces the whole bundle, so a handle missing from the new value is lost even if an earlier
    // call had set it.
    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    Platform::Observable<Platform::Unit> ToggleLockEvent() const;
    Platform::Observable<Platform::Unit> ConvertEvent() const;
    Platform::Observable<Platform::Unit> MarketEvent() const;
    Platform::Observable<Platform::Unit> ShredEvent() const;
    Platform::Observable<Platform::Unit> CraftBtnClickEvent() const;
    Platform::Observable<Platform::Unit> PendingMintPopupCancelButtonClickEvent() const;

    // The switch is on while the copy is free.
    void SetCardLocked(bool locked);
    // True shows the panel lying over the craft button; the button itself is not switched.
    void SetCraftLocked(bool shown);
    void SetFactionIcon(std::shared_ptr<Platform::Sprite> sprite);
    void SetSeasonIcon(std::shared_ptr<Platform::Sprite> sprite);
    void SetBlockchainIcon(std::shared_ptr<Platform::Sprite> sprite);
    void SetAdvancement(std::shared_ptr<Platform::Sprite> circle, std::shared_ptr<Platform::Sprite> icon);
    void SetRarity(std::shared_ptr<Platform::Sprite> circle, const std::string& text);
    void SetRank(int rank);
    void SetCardName(const std::string& text);
    void SetCardTitle(const std::string& text);
    void SetCardNumero(const std::string& text);
    void SetCardBlockchainState(DTO::TcgCommon::BlockchainState state);
    void SetNumbering(int numbering);
    void SetBlockchainStateName(const std::string& name);
    void SetWeb3NumberingText(const std::string& text);
    void SetWeb3NumberingVisible(bool shown);
    void SetWeb3NumberingIconVisible(bool shown);
    void EnableConvert(bool shown);
    void EnableConvertBtn(bool shown);
    // Enabling means visible here: false deactivates the button's whole object instead of greying
    // it out.
    void EnableMarketBtn(bool shown);
    void EnableShredBtn(bool shown);
    void ShowRoot(bool shown);
    void ShowPendingMintPopup(bool shown);

protected:
    // Keeps the stored handles in line with a reference map, the nested badges included.
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Parts _parts;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::ItemDetails
