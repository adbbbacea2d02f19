#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "inventory/opening/BoosterAnimationLibrary.h"
#include "inventory/opening/BoosterAnimationParameters.h"
#include "inventory/opening/DisplayAnimationLibrary.h"
#include "inventory/opening/DisplayAnimationModel.h"
#include "platform/di/Di.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Tasks.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Services::Cards {
class CardModel;
}
namespace VMR::Core::Services::Navigation {
class NavigationService;
}

namespace VMR::Core::Scenes::Transition::DisplayAnimation::Service {

// The display-box and booster openings after chests were opened: it picks the cards worth showing,
// keeps the request where the overlay's manager reads it when its scene starts, adds the overlay and
// waits until the manager closes the request (or the caller cancels), then removes it without waiting.
// Requests come one at a time: the chest opening awaits each one.
class OpeningAnimationService {
public:
    static constexpr std::string_view LOG = "OpeningAnimationService";
    static constexpr std::string_view SCENE_NAME = "NewDisplayAnimationScene";
    static constexpr size_t MAX_DISPLAYED_CARDS = 5;
    using CardPtr = std::shared_ptr<Services::Cards::CardModel>;

    using Inject = Platform::Deps<Services::Navigation::NavigationService, Asset::DisplayAnimationLibrary,
                                  BoosterAnimation::Asset::BoosterAnimationLibrary>;
    OpeningAnimationService(Services::Navigation::NavigationService& navigation, Asset::DisplayAnimationLibrary& displays,
                            BoosterAnimation::Asset::BoosterAnimationLibrary& boosters);
    virtual ~OpeningAnimationService() = default;

    // Whether a display animation serves this chest type; booster looks do not count.
    virtual bool KeyExist(const std::string& key) const;
    // Completes once the manager closed the overlay or the token is cancelled, never with a cancellation.
    virtual Platform::Task<> PlayOpeningAnimation(std::string key, std::vector<CardPtr> cardModels, int boosterCount,
                                                  Platform::CancellationToken token);
    // The manager's end of a request: past the last card, a box without cards, or a skip.
    void Close();

    // At most five cards of the main season, one per IAN, never EXCLUSIVE, weakest first; the input is
    // left as it is.
    static std::vector<CardPtr> ExtractCardToDisplay(const std::vector<CardPtr>& rawDisplayContent);

    const std::optional<Asset::DisplayAnimationModel>& CurrentDisplayModel() const { return _currentDisplayModel; }
    const std::optional<BoosterAnimation::Logic::BoosterAnimationParameters>& CurrentBoosterModel() const { return _currentBoosterModel; }
    const std::optional<std::vector<CardPtr>>& CardModels() const { return _cardModels; }
    int BoosterCount() const { return _boosterCount; }

protected:
    // For doubles of the chest opening's tests, which replace both virtual members.
    OpeningAnimationService() = default;

private:
    Platform::Task<> PlayAnimation(std::vector<CardPtr> cardModels, Platform::CancellationToken token);

    Services::Navigation::NavigationService* _navigation = nullptr;
    Asset::DisplayAnimationLibrary* _displays = nullptr;
    BoosterAnimation::Asset::BoosterAnimationLibrary* _boosters = nullptr;
    Utils::Logging::Log _log{LOG};
    std::optional<Asset::DisplayAnimationModel> _currentDisplayModel;
    std::optional<BoosterAnimation::Logic::BoosterAnimationParameters> _currentBoosterModel;
    std::optional<std::vector<CardPtr>> _cardModels;
    int _boosterCount = 0;
    bool _closed = false;
};

}  // namespace VMR::Core::Scenes::Transition::DisplayAnimation::Service
