/*
 * Drives the field visuals from the field service. A field value is reduced to its optional
 * element, compared with the last one seen, and on a difference queued as an old-to-new pair. The
 * queue hands pairs to ProcessAsync, which awaits the view's cross-fade and logs a failure without
 * passing it on. Cancellation is the exception: it travels back to the queue.
 */
#include "duel/board/fields/logic/PlayFieldsManager.h"

#include <exception>

#include "duel/board/fields/view/PlayFieldsController.h"
#include "duel/scene/models/PlayFieldModel.h"
#include "duel/scene/parameters/PlayFieldParameters.h"
#include "duel/scene/services/PlayFieldService.h"
#include "utils/json/Json.h"

namespace VMR::Core::Scenes::Main::Play::Branches::Fields::Logic {

namespace {
std::string FieldsElementName(const PlayFieldsManager::Element& element) {
    return element ? std::string(Core::Utils::Json::EnumToName(*element)) : std::string("none");
}
}  // namespace

PlayFieldsManager::PlayFieldsManager(Root::Gameplay::Services::PlayFieldService& service, View::PlayFieldsController& view,
                                     Root::Parameters::PlayFieldParameters& fieldParams)
    : _service(service), _view(view), _fieldParams(fieldParams) {}

PlayFieldsManager::~PlayFieldsManager() = default;

void PlayFieldsManager::Initialize() {
    _sub = _service.Field().Subscribe(
        [this](const Root::Gameplay::Services::PlayFieldService::FieldValue& field) { OnFieldChanged(field.get()); });
}

void PlayFieldsManager::Dispose() {
    // Unsubscribing first keeps a late field value from being enqueued on a queue already
    // disposed. The queue is null if the element never changed.
    _sub.Dispose();
    if (_queue) _queue->Dispose();
}

PlayFieldsManager::Element PlayFieldsManager::GetElement(const Root::Gameplay::Models::PlayFieldModel* field) {
    return field ? Element(field->Element) : std::nullopt;
}

void PlayFieldsManager::OnFieldChanged(const Root::Gameplay::Models::PlayFieldModel* field) {
    // The raw pointer is read only during this call; what is queued holds plain elements, so the
    // model need not outlive it.
    const Element element = GetElement(field);
    // A change of the remaining turns alone shows nothing.
    if (element == _element) return;
    if (!_queue)
        _queue = std::make_unique<Core::Utils::AsyncQueue<Transition>>(
            [this](Transition transition, Platform::CancellationToken token) { return ProcessAsync(transition, std::move(token)); });
    // The old element is captured before _element moves on, and _element moves when the pair is
    // queued, not when it is shown. Fire, then water, then no field therefore queues none-fire,
    // fire-water and water-none, each starting where the previous one ends.
    const Transition transition{_element, element};
    _element = element;
    _queue->Enqueue(transition);
}

Platform::Task<> PlayFieldsManager::ProcessAsync(Transition transition, Platform::CancellationToken token) {
    // A failing transition costs itself only: the next change still plays.
    try {
        auto fading = _view.TransitionAsync(transition.first, transition.second, _fieldParams, token);
        co_await fading;
    } catch (const Platform::OperationCanceledException&) {
        // Cancellation is rethrown ahead of the general handler, so stopping the queue is not
        // logged as a failed transition.
        throw;
    } catch (const std::exception& error) {
        _log.Error("Failed to show the field change from " + FieldsElementName(transition.first) + " to " +
                   FieldsElementName(transition.second) + ": " + error.what());
    }
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Fields::Logic
