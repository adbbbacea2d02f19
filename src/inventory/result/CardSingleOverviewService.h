#pragma once

#include <memory>
#include <string_view>

#include "platform/di/Di.h"
#include "platform/engine/Handle.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Services::Navigation {
class NavigationService;
}
namespace VMR::Core::Services::Cards {
class CardModel;
class NewCardUIDisplayer;
}  // namespace VMR::Core::Services::Cards

namespace VMR::Core::Scenes::Transition::CardSingleOverview {

// Opens "CardSingleOverviewScene" for one clicked card view and closes it. The overlay copies the view
// when it starts, so a later Open changes nothing on the overlay already shown.
class CardSingleOverviewService {
public:
    static constexpr std::string_view LOG = "CardSingleOverviewService";
    static constexpr std::string_view SCENE = "CardSingleOverviewScene";
    using CardPtr = std::shared_ptr<Services::Cards::CardModel>;

    using Inject = Platform::Deps<Services::Navigation::NavigationService>;
    explicit CardSingleOverviewService(Services::Navigation::NavigationService& nav) : _nav(nav) {}

    // A handle, so that a view destroyed since the click reads as absent.
    void Open(CardPtr model, Platform::Handle<Services::Cards::NewCardUIDisplayer> sourceDisplayer);
    void Close();

    const CardPtr& CardModel() const { return _cardModel; }
    Services::Cards::NewCardUIDisplayer* SourceDisplayer() const { return _sourceDisplayer.Get(); }

private:
    Services::Navigation::NavigationService& _nav;
    CardPtr _cardModel;
    Platform::Handle<Services::Cards::NewCardUIDisplayer> _sourceDisplayer;
    Utils::Logging::Log _log{LOG};
};

}  // namespace VMR::Core::Scenes::Transition::CardSingleOverview
