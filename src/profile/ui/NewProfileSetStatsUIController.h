/*
 * Declares the statistics panel and the two pair types that tie a row widget to the rarity or
 * advancement it stands for. The panel keeps nothing but its handles, so what it shows is whatever
 * the last setter wrote. Callers supply the parts first, then write the set and its rows, and
 * choose between ShowAll and HideAll.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "contracts/common/CommonEnums.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/render/Texture.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "profile/ui/NewProfileCollectionStatsWidget.h"

namespace VMR::Core::Scenes::Transition::Profile::UI {

// Links a row to its rarity. A pair whose Rarity is left unset counts as COMMON and, if it comes
// first in the list, receives the values meant for that row.
struct RarityWidgetPair {
    Platform::Handle<NewProfileCollectionStatsWidget> Widget;
    DTO::TcgCommon::CardRarity Rarity = DTO::TcgCommon::CardRarity::COMMON;
};

// The same link for advancements, with STANDARD as the value of an unset pair.
struct AdvancementWidgetPair {
    Platform::Handle<NewProfileCollectionStatsWidget> Widget;
    DTO::TcgCommon::CardAdvancement Advancement = DTO::TcgCommon::CardAdvancement::STANDARD;
};

// The collection statistics panel of the profile: the focused set's picture, name, blast, completion and
// counts, one row per rarity and per advancement, or the message that the statistics are private.
class NewProfileSetStatsUIController : public Platform::Behaviour {
public:
    struct Parts {
        Platform::Handle<Platform::GameObject> Container;
        Platform::Handle<Platform::GameObject> CarouselContainer;
        Platform::Handle<Platform::GameObject> Loading;
        Platform::Handle<Platform::Text> SetTitleText;
        Platform::Handle<Platform::Text> SetCompletionText;
        Platform::Handle<Platform::Text> CurrentCardCountText;
        Platform::Handle<Platform::Text> MaxCardCountText;
        Platform::Handle<Platform::Image> SetCompletionGaugeFill;
        Platform::Handle<Platform::Image> BackgroundArtwork;
        Platform::Handle<Platform::Image> BlastIcon;
        // Searched from the front by the enum value, so the order matters only when two pairs
        // carry the same one.
        std::vector<RarityWidgetPair> RarityWidgets;
        std::vector<AdvancementWidgetPair> AdvancementWidgets;
        Platform::Handle<Platform::GameObject> PrivateProfileContainer;
    };

    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    void EnableContainer(bool show);
    void EnableLoading(bool show);
    // Counts and completion arrive as finished text, and fill goes to the gauge as given, so the
    // caller has to keep the three in step.
    void SetSet(std::shared_ptr<Platform::Sprite> background, std::shared_ptr<Platform::Sprite> blast, const std::string& title,
                const std::string& completion, float fill, const std::string& current, const std::string& max, bool isCompleted);
    void SetRarityInfos(DTO::TcgCommon::CardRarity rarity, const std::string& current, const std::string& max, float fill, bool showFill,
                        bool isCompleted, bool active);
    void SetAdvancementInfos(DTO::TcgCommon::CardAdvancement advancement, const std::string& current, const std::string& max, float fill,
                             bool isCompleted, bool active);
    void ShowAll();
    void HideAll();
    void ShowPrivateProfileMessage(bool show);

protected:
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    // The only state, and made of copyable members, so unlike the controllers with subjects this
    // class needs no copy constructor of its own.
    Parts _parts;
};

}  // namespace VMR::Core::Scenes::Transition::Profile::UI
