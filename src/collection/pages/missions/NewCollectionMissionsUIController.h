#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace VMR::Platform {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace VMR::Platform

namespace VMR::Core::Scenes::Main::NewCollection {
struct NewCollectionSetModel;
}

namespace VMR::Core::Scenes::Main::NewCollection::Missions {

class NewCollectionMissionRewardWidget;

// The set missions' view: the set's box and counters, the three claim buttons, the gauge of the cards
// collected and the track of steps made from a hidden template.
class NewCollectionMissionsUIController : public Platform::Behaviour {
public:
    static constexpr std::string_view INCOMPLETE_COUNT_FORMAT = "<color=#ffffff>{0}</color>/{1}";
    static constexpr std::string_view COUNT_FORMAT = "{0}/{1}";
    static constexpr std::string_view FILL_PROPERTY = "_Fill1";

    struct Parts {
        Platform::Handle<Platform::RectTransform> SetContainer;
        Platform::Handle<Platform::Image> BoxImage;
        Platform::Handle<Platform::RectTransform> FlagContainer;
        Platform::Handle<Platform::Text> FoilCountText, CardCountText, MaxGradeCountText;
        Platform::Handle<Platform::Button> GeneralClaimButton, FoilClaimButton, GradeClaimButton;
        Platform::Handle<Platform::RectTransform> GeneralCheck, FoilCheck, GradeCheck;
        Platform::Handle<NewCollectionMissionRewardWidget> StepTemplate;
        Platform::Handle<Platform::RectTransform> StepContainer;
        Platform::Handle<Platform::Image> GaugeFill, GaugeFillEffect;
        Platform::Handle<Platform::RectTransform> NextRewardEffect;
        Platform::Handle<Platform::Button> ProfileButton;
    };

    NewCollectionMissionsUIController() = default;
    NewCollectionMissionsUIController(const NewCollectionMissionsUIController&) = delete;
    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    Platform::Observable<Platform::Unit> OnClaimGeneralEvent() const;
    Platform::Observable<Platform::Unit> OnClaimFoilEvent() const;
    Platform::Observable<Platform::Unit> OnClaimGradeEvent() const;
    Platform::Observable<Platform::Unit> OnProfileEvent() const;

    void RefreshSetInfos(const NewCollectionSetModel& set);
    void SetGeneralClaimable(bool state);
    void SetFoilClaimable(bool state);
    void SetGradeClaimable(bool state);
    // Clamped to 0..1; the next-reward effect shows while the gauge is not full.
    void SetGaugeFill(float fill);
    NewCollectionMissionRewardWidget* CreateWidget();
    void OnClaimSucceed();
    void ClearClaimableNotifications();
    // Widget 0 is the start marker: flag i goes to widget i + 1.
    void UpdateRewardsClaimableState(const std::vector<bool>& flags);

    const std::vector<Platform::Handle<NewCollectionMissionRewardWidget>>& Widgets() const { return _widgets; }

protected:
    void Awake() override;

private:
    Parts _parts;
    std::vector<Platform::Handle<NewCollectionMissionRewardWidget>> _widgets;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Missions
