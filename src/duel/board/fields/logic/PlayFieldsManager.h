/*
 * Declares the link between the field service and the field view. It keeps the last element seen
 * and a queue of element pairs, where an empty optional stands for no field. Initialize must run
 * before anything is shown, since it opens the subscription that feeds the queue, and Dispose
 * closes both.
 */
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "contracts/common/CommonEnums.h"
#include "platform/di/DiContainer.h"
#include "platform/di/Roles.h"
#include "platform/rx/Disposable.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"
#include "utils/AsyncQueue.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Services {
class PlayFieldService;
}
namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Models {
class PlayFieldModel;
}
namespace VMR::Core::Scenes::Main::Play::Root::Parameters {
struct PlayFieldParameters;
}
namespace VMR::Core::Scenes::Main::Play::Branches::Fields::View {
class PlayFieldsController;
}

namespace VMR::Core::Scenes::Main::Play::Branches::Fields::Logic {

// Shows the element field: each change of element queues one cross-fade, played after the previous one.
class PlayFieldsManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "PlayFieldsManager";
    using Element = std::optional<DTO::TcgCommon::CardElement>;
    using Transition = std::pair<Element, Element>;
    using Inject = Platform::Deps<Root::Gameplay::Services::PlayFieldService, View::PlayFieldsController, Root::Parameters::PlayFieldParameters>;

    // The three references are stored, not owned, so the service, the view and the parameters must
    // outlive this object and its queued fades.
    PlayFieldsManager(Root::Gameplay::Services::PlayFieldService& service, View::PlayFieldsController& view,
                      Root::Parameters::PlayFieldParameters& fieldParams);
    ~PlayFieldsManager() override;

    void Initialize() override;
    void Dispose() override;

    // A null field maps to an empty optional, so the end of a field compares and queues like any
    // other change.
    static Element GetElement(const Root::Gameplay::Models::PlayFieldModel* field);

private:
    void OnFieldChanged(const Root::Gameplay::Models::PlayFieldModel* field);
    Platform::Task<> ProcessAsync(Transition transition, Platform::CancellationToken token);

    Root::Gameplay::Services::PlayFieldService& _service;
    View::PlayFieldsController& _view;
    Root::Parameters::PlayFieldParameters& _fieldParams;
    Core::Utils::Logging::Log _log{LOG};
    Platform::Disposable _sub;
    // The last element queued, which can run ahead of what is on screen while earlier fades play.
    // It starts empty, so a first value without a field queues nothing.
    Element _element;
    // Created on the first change of element and null until then.
    std::unique_ptr<Core::Utils::AsyncQueue<Transition>> _queue;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Fields::Logic
