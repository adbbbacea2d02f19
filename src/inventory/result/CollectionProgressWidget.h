#pragma once

#include <memory>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/math/Color.h"

namespace VMR::Platform {
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace VMR::Platform
namespace VMR::Core::Scenes::Main::Loot::Models {
struct CardChestOpeningStatsModel;
}

namespace VMR::Core::Scenes::Transition::CollectionProgress {

// One page of the collection progress: a set's box, the headline and the card and foil lines, each
// before, gained and after.
class CollectionProgressWidget : public Platform::Behaviour {
public:
    struct Parts {
        Platform::Handle<Platform::RectTransform> Rect;
        Platform::Handle<Platform::Image> Box;
        Platform::Handle<Platform::Text> TotalNewCardsCount;
        Platform::Handle<Platform::Text> PreviousCardCount;
        Platform::Handle<Platform::Text> NewCardsCount;
        Platform::Handle<Platform::Text> FinalCardsCount;
        Platform::Handle<Platform::Text> PreviousFoilCardCount;
        Platform::Handle<Platform::Text> NewFoilCardsCount;
        Platform::Handle<Platform::Text> FinalFoilCardsCount;
        Platform::Color WhiteColor{1, 1, 1, 1};
        Platform::Color GreenColor{1, 1, 1, 1};
    };
    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }
    Platform::RectTransform* Rect() const;

    void Show(bool visible);
    void Set(std::shared_ptr<Platform::Sprite> box, const Main::Loot::Models::CardChestOpeningStatsModel& model);

    // "count/total", the count coloured while it is below the total.
    static std::string CountText(int count, int total, Platform::Color color);

protected:
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Parts _parts;
};

}  // namespace VMR::Core::Scenes::Transition::CollectionProgress
