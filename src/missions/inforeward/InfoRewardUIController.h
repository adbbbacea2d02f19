#pragma once

#include <string>
#include <vector>

#include "platform/di/Di.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Unit.h"

namespace VMR::Platform {
class Button;
class CanvasGroup;
class GameObject;
class RectTransform;
class Text;
}  // namespace VMR::Platform
namespace VMR::Core::Services::Instantiation {
class InstantiationService;
}
namespace VMR::Core::Scenes::Transition::NewReward::UI {
class NewRewardWidget;
}

namespace VMR::Core::Scenes::Transition::InfoReward::UI {

class GradeStatWidget;
class RankWidget;
class StatWidget;

// The reward detail panel: the large reward tile, a subtitle, the description area and the statistics
// area with its six sections of odds, each filled with copies of its entry template.
class InfoRewardUIController : public Platform::Behaviour {
public:
    // One statistics section: shown or hidden whole, its entries created under their container.
    template <class W>
    struct Section {
        Platform::Handle<Platform::GameObject> MainContainer;
        Platform::Handle<Platform::RectTransform> Container;
        Platform::Handle<W> Template;
    };
    struct Parts {
        Platform::Handle<NewReward::UI::NewRewardWidget> RewardDisplayer;
        Platform::Handle<Platform::GameObject> Container;
        Platform::Handle<Platform::Button> BgBtn;
        Platform::Handle<Platform::CanvasGroup> CGroup;
        Platform::Handle<Platform::Text> SubTitle;
        Platform::Handle<Platform::GameObject> OutcomeContainer;
        Platform::Handle<Platform::GameObject> DescriptionContainer;
        Section<StatWidget> Rarity;
        Section<StatWidget> Advancement;
        Section<StatWidget> State;
        Section<RankWidget> Rank;
        Section<GradeStatWidget> Grade;
        Section<StatWidget> Season;
    };

    InfoRewardUIController() = default;
    InfoRewardUIController(const InfoRewardUIController&) = delete;

    void SetParts(Parts parts) { _parts = std::move(parts); }
    using InjectMethod = Platform::Deps<Services::Instantiation::InstantiationService>;
    void Construct(Services::Instantiation::InstantiationService& instantiation) { _instantiation = &instantiation; }

    NewReward::UI::NewRewardWidget* RewardDisplayer() const;
    // A tap on the background.
    Platform::Observable<Platform::Unit> HideEvent() const { return _hideEvent.AsObservable(); }

    void OnClickBg();
    void SetAlpha(float alpha);
    void SetSubTitle(const std::string& text);
    void EnableRewardInfo(bool show);
    void EnableDescription(bool show);
    void EnableOutcome(bool show);
    void EnableRarityStat(bool show);
    void EnableAdvancementStat(bool show);
    void EnableStateStat(bool show);
    void EnableRankStat(bool show);
    void EnableGradeStat(bool show);
    void EnableSeasonStat(bool show);
    // None only when the section has no template.
    StatWidget* CreateRarityWidget();
    StatWidget* CreateAdvancementWidget();
    StatWidget* CreateStateWidget();
    RankWidget* CreateRankWidget();
    GradeStatWidget* CreateGradeWidget();
    StatWidget* CreateSeasonWidget();
    void ClearOutcome();

protected:
    // Hides the templates before the manager starts, so that no template shows for a frame.
    void Awake() override;
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    template <class W>
    W* Create(const Section<W>& section, std::vector<Platform::Handle<W>>& widgets);
    template <class W>
    static void Clear(std::vector<Platform::Handle<W>>& widgets);

    Parts _parts;
    Services::Instantiation::InstantiationService* _instantiation = nullptr;
    std::vector<Platform::Handle<StatWidget>> _rarityWidgets;
    std::vector<Platform::Handle<StatWidget>> _advancementWidgets;
    std::vector<Platform::Handle<StatWidget>> _stateWidgets;
    std::vector<Platform::Handle<RankWidget>> _rankWidgets;
    std::vector<Platform::Handle<GradeStatWidget>> _gradeWidgets;
    std::vector<Platform::Handle<StatWidget>> _seasonWidgets;
    Platform::Subject<Platform::Unit> _hideEvent;
};

}  // namespace VMR::Core::Scenes::Transition::InfoReward::UI
