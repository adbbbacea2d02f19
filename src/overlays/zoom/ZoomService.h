#pragma once

#include <memory>
#include <string_view>

#include "platform/di/Di.h"
#include "platform/rx/Subject.h"
#include "platform/task/Tasks.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Services::Navigation {
class NavigationService;
}
namespace VMR::Core::Services::Cards {
class CardModel;
}

namespace VMR::Core::Scenes::Transition::Zoom {

// Opens the card zoom overlay and hands it the card once its scene has loaded.
class ZoomService {
public:
    static constexpr std::string_view LOG = "ZoomService";
    using CardPtr = std::shared_ptr<Services::Cards::CardModel>;

    using Inject = Platform::Deps<Services::Navigation::NavigationService>;
    explicit ZoomService(Services::Navigation::NavigationService& nav) : _nav(nav) {}

    // Keeps no value: a card published before the scene listens is lost.
    Platform::Observable<CardPtr> DisplayCardResultEvent() const { return _displayCardResultEvent.AsObservable(); }

    void Show(CardPtr model);
    Platform::Task<> ShowAsync(CardPtr model);

private:
    Services::Navigation::NavigationService& _nav;
    Platform::Subject<CardPtr> _displayCardResultEvent;
    Utils::Logging::Log _log{LOG};
};

}  // namespace VMR::Core::Scenes::Transition::Zoom
