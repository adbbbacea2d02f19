/*
 * Declares the view of the products screen, a passive component that holds handles to the UI parts
 * and offers setters and click streams over them. It decides nothing about cards or sets: the
 * scene builder fills Parts and hands it over once, and the manager then drives the setters. The
 * counters share one private routine and differ in their parts, their own colour and whether an
 * unfinished count is tagged.
 */
#pragma once

#include <memory>
#include <string_view>

#include "platform/engine/Engine.h"
#include "platform/math/Color.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace VMR::Platform {
class Button;
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace VMR::Platform

namespace VMR::Core::Scenes::Main::NewCollection::Branches::Products {

class NewCollectionProductPoolContainer;

// The card designs of a set: the set's box with its three counters above the grid of designs.
class NewCollectionProductsController : public Platform::Behaviour {
public:
    // {0} is the current count and {1} the maximum. The colour tag wraps the first number alone,
    // so the rest keeps the label's colour.
    static constexpr std::string_view INCOMPLETE_COUNT_FORMAT = "<color=#ffffff>{0}</color>/{1}";
    static constexpr std::string_view COUNT_FORMAT = "{0}/{1}";
    // Prestige sets hide the counters and the missions, so their box is 140 units shorter than the
    // usual 680.
    static constexpr float PRESTIGE_BOX_HEIGHT = 540.0f;
    static constexpr float BOX_HEIGHT = 680.0f;

    // Handles to what the scene builder placed. They are references for use, and the methods test
    // them for null before touching a part.
    struct Parts {
        Platform::Handle<NewCollectionProductPoolContainer> Pooler;
        Platform::Handle<Platform::Button> FilterButton;
        Platform::Handle<Platform::Button> MissionButton;
        Platform::Handle<Platform::Image> BoxImage;
        Platform::Handle<Platform::Text> FoilCountText, CardsCountText, GradeCountText;
        // Colour a counter's text takes when its count equals the maximum; the builder may replace
        // this default before SetParts.
        Platform::Color CompletedColor{0.98f, 0.80f, 0.30f, 1.0f};
        Platform::Handle<Platform::RectTransform> SetContainer;
        Platform::Handle<Platform::RectTransform> CanvasContainer;
        Platform::Handle<Platform::RectTransform> FlagContainer;
        Platform::Handle<Platform::RectTransform> MissionContainer;
        Platform::Handle<Platform::RectTransform> FoilComplete, CardsComplete, GradeComplete;
        Platform::Handle<Platform::RectTransform> LoadingSpinner;
        Platform::Handle<Platform::RectTransform> NoCardsFoundRect;
        Platform::Handle<Platform::RectTransform> ClaimableNotification;
        Platform::Handle<Platform::RectTransform> PrestigeTextRect;
    };

    NewCollectionProductsController() = default;
    NewCollectionProductsController(const NewCollectionProductsController&) = delete;
    void SetParts(Parts parts);
    const Parts& GetParts() const { return _parts; }

    // The button is looked up at the call, so ask for these streams after SetParts.
    Platform::Observable<Platform::Unit> ToggleFilterEvent() const;
    Platform::Observable<Platform::Unit> OpenMissionEvent() const;

    void EnableCanvas(bool state);
    void EnableFlags(bool state);
    void EnableMissions(bool state);
    void SetFoil(int current, int max);
    void SetCards(int current, int max);
    // Always plain: the grade counter never tags its count.
    void SetGrade(int current, int max);
    void SetNotification(bool enable);
    void SetBoxPosition(bool isPrestige);
    void SetBoxSprite(std::shared_ptr<Platform::Sprite> box);
    void ShowPrestigeTitle(bool isPrestige);
    void EnableLoading(bool state);
    void ShowNoCardsFound(bool show);

    // Null when no pool was placed; callers must check before subscribing to it or filling it.
    NewCollectionProductPoolContainer* Pooler() const { return _parts.Pooler.Get(); }

private:
    void SetCounter(const Platform::Handle<Platform::Text>& text, const Platform::Handle<Platform::RectTransform>& complete,
                    Platform::Color ownColor, int current, int max, bool tagIncomplete);

    // Default-built until SetParts, which leaves the handles unset and the setters without a part
    // to act on.
    Parts _parts;
    // Each counter's own colour, taken back when it is no longer complete.
    Platform::Color _foilColor{1, 1, 1, 1}, _cardsColor{1, 1, 1, 1}, _gradeColor{1, 1, 1, 1};
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::Products
