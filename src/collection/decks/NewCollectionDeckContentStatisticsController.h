#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "cards/CardModel.h"
#include "platform/di/Di.h"
#include "platform/engine/Engine.h"
#include "platform/render/Texture.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"

namespace VMR::Platform {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace VMR::Platform
namespace VMR::Core::Services::Instantiation {
class InstantiationService;
}
namespace VMR::Core::UI {
class Clickable;
}

namespace VMR::Core::Scenes::Main::NewCollection {

class NewCollectionDeckRuneDetails;

// What the statistics panel shows of a list of cards.
struct NewCollectionDeckStatistics {
    // The elements in the panel's order.
    static constexpr std::array<DTO::TcgCommon::CardElement, 7> ELEMENTS = {
        DTO::TcgCommon::CardElement::FIRE, DTO::TcgCommon::CardElement::LIFE,  DTO::TcgCommon::CardElement::EARTH,
        DTO::TcgCommon::CardElement::DARK, DTO::TcgCommon::CardElement::LIGHT, DTO::TcgCommon::CardElement::AIR,
        DTO::TcgCommon::CardElement::WATER};
    static constexpr int RUNE_COUNT = 5;
    static constexpr int RUNE_LEVELS = 3;

    long long TotalPower = 0;
    long long AveragePower = 0;
    int FieldCards = 0;
    // Indexed as ELEMENTS.
    std::array<int, 7> ElementCounts{};
    std::array<float, 7> GaugeFills{};
    // [rune value][level - 1]; entries of an unknown rune or a level outside 1 to 3 are left out.
    std::array<std::array<int, RUNE_LEVELS>, RUNE_COUNT> RuneCounts{};

    static NewCollectionDeckStatistics Of(const std::vector<std::shared_ptr<Services::Cards::CardModel>>& cards);
};

// The statistics panel of the deck screens: power totals, element gauges and the rune table.
class NewCollectionDeckContentStatisticsController : public Platform::Behaviour {
public:
    struct ElementLine {
        Platform::Handle<Platform::Image> Gauge;
        Platform::Handle<Platform::Text> Count;
    };
    struct Parts {
        Platform::Handle<Platform::RectTransform> StatsContainer;
        Platform::Handle<Platform::Button> OpenStatsBtn;
        Platform::Handle<UI::Clickable> StatsBackgroundBtn;
        Platform::Handle<Platform::Button> CloseStatsBtn;
        Platform::Handle<Platform::Text> StatsTotalPowerText;
        Platform::Handle<Platform::Text> StatsAveragePowerText;
        Platform::Handle<Platform::Text> StatsFieldCardsCountText;
        // In the order of NewCollectionDeckStatistics::ELEMENTS.
        std::array<ElementLine, 7> Elements;
        Platform::Handle<NewCollectionDeckRuneDetails> RuneInfosTemplate;
        Platform::Handle<Platform::RectTransform> RuneInfosContainer;
    };

    NewCollectionDeckContentStatisticsController() = default;
    NewCollectionDeckContentStatisticsController(const NewCollectionDeckContentStatisticsController&) = delete;
    ~NewCollectionDeckContentStatisticsController() override { _subscriptions.Dispose(); }

    using InjectMethod = Platform::Deps<Services::Instantiation::InstantiationService>;
    void Construct(Services::Instantiation::InstantiationService& instantiation) { _instantiation = &instantiation; }
    // The rune column template is hidden as soon as the panel has it: only its copies show.
    void SetParts(Parts parts);
    const Parts& GetParts() const { return _parts; }

    Platform::Observable<bool> ShowStatsEvent() const { return _onShowStats.AsObservable(); }
    void ShowStatisticsPanel(bool show);
    void SetStats(const std::vector<std::shared_ptr<Services::Cards::CardModel>>& cards);
    // The three lists are indexed by rune value; a missing entry leaves that part of the column empty.
    void SetRunes(const std::vector<std::shared_ptr<Platform::Sprite>>& runesIcon, const std::vector<std::string>& runesTooltipName,
                  const std::vector<std::string>& runesTooltipDesc, const std::vector<std::shared_ptr<Services::Cards::CardModel>>& cards);
    void Clear();
    static float GetGaugeFillAmount(int cardCount, int totalCardCount);
    const std::vector<Platform::Handle<NewCollectionDeckRuneDetails>>& Runes() const { return _runes; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override { _subscriptions.Dispose(); }
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Parts _parts;
    Services::Instantiation::InstantiationService* _instantiation = nullptr;
    Platform::Subject<bool> _onShowStats;
    std::vector<Platform::Handle<NewCollectionDeckRuneDetails>> _runes;
    Platform::CompositeDisposable _subscriptions;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection
