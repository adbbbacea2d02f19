#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "duel/board/world/hand/PlayHandSelectionModel.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/math/Color.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"
#include "utils/AsyncQueue.h"

namespace VMR::Platform {
class Transform;
}
namespace VMR::Core::Services::Audio {
class AudioService;
}
namespace VMR::Core::Scenes::Main::Play::Root::Parameters {
struct PlayHandParameters;
}

namespace VMR::Core::Scenes::Main::Play::Branches::World::Hand::View {

class PlayHandBehaviour;
class PlayHandWidget;

// The player's fan of 3D cards: creates and deletes the widgets in hand order, plays the draws one after
// another, emphasises one card, lends a card out of its widget and takes it back, shows and hides the
// whole hand, and reports clicks, drags and long presses on the cards. It holds no game state.
class PlayHandController : public Platform::Behaviour {
public:
    using Displayer = Root::Helpers::PlayCardDisplayer3D;
    static constexpr std::string_view LOG = "PlayHandController";

    using InjectMethod = Platform::Deps<Services::Audio::AudioService, Root::Parameters::PlayHandParameters>;
    void Construct(Services::Audio::AudioService& audio, Root::Parameters::PlayHandParameters& handParams);

    PlayHandController();
    PlayHandController(const PlayHandController&) = delete;
    ~PlayHandController() override;

    void SetParts(Platform::Transform& container, Platform::Transform& stash, PlayHandWidget& widgetTemplate, PlayHandBehaviour& behaviour);
    Platform::Transform* Container() const { return _container.Get(); }
    PlayHandBehaviour* Behaviour() const { return _behaviour.Get(); }

    Platform::Observable<PlayHandSelectionModel> SelectionEvent() const { return _selectionEvent->AsObservable(); }
    Platform::Observable<PlayHandSelectionModel> CardDetailsEvent() const { return _cardDetailsEvent->AsObservable(); }
    bool IsAnimating() const;

    // An index past the end of the fan places the widget at the end.
    Displayer* Create(int32_t index, const std::string& cardUuid, bool isGlowing, bool isAnimated);
    Displayer* Get(int32_t index) const;
    PlayHandWidget* GetWidget(int32_t index) const;
    // The fan position of the card's widget; -1 while it flies in or when there is none.
    int32_t IndexOf(std::string_view cardUuid) const;
    // The card's displayer in the fan or on a widget still flying in; null when neither holds it.
    Displayer* Find(std::string_view cardUuid) const;
    int32_t Count() const { return static_cast<int32_t>(_cards.size()); }
    // The widget of a card that left the hand, found by its uuid, also while it still flies in.
    void Delete(std::string_view cardUuid, bool isTransfer, bool isDiscarded, bool isHack);
    Displayer* Extract(int32_t index);
    void Insert(int32_t index, Displayer* displayer);
    void Move(int32_t source, int32_t target);
    void Emphasize(int32_t index, bool isEmphasized);
    std::optional<int32_t> EmphasizedIndex() const { return _emphasizedIndex; }
    void Swipe(const ::VMR::Core::UI::DragEvent& drag);
    void SetVisible(bool isVisible, bool useDelay);
    void SetGlowing(int32_t index, bool isGlowing);
    void SetGlowColors(Platform::Color baseColor, Platform::Color highlightColor);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    struct Drawn {
        Platform::Handle<PlayHandWidget> Widget;
        int32_t Index = 0;
    };

    void Subscribe(PlayHandWidget& widget);
    void Unsubscribe(const PlayHandWidget& widget);
    void Join(PlayHandWidget& widget, int32_t index);
    std::vector<Platform::Handle<PlayHandWidget>>::const_iterator FindDrawing(std::string_view cardUuid) const;
    PlayHandSelectionModel SelectionOf(const Platform::Handle<PlayHandWidget>& widget) const;
    Platform::Task<> ShowDrawnAsync(Drawn drawn, Platform::CancellationToken token);
    Platform::Task<> ShowAsync(bool isVisible, bool useDelay, Platform::CancellationToken token);

    Services::Audio::AudioService* _audio = nullptr;
    Root::Parameters::PlayHandParameters* _handParams = nullptr;
    Platform::Handle<Platform::Transform> _container;
    Platform::Handle<Platform::Transform> _stash;
    Platform::Handle<PlayHandWidget> _template;
    Platform::Handle<PlayHandBehaviour> _behaviour;
    std::vector<Platform::Handle<PlayHandWidget>> _cards;
    // The widgets still flying in, in queue order.
    std::vector<Platform::Handle<PlayHandWidget>> _drawing;
    std::unordered_map<const PlayHandWidget*, std::unique_ptr<Platform::CompositeDisposable>> _subs;
    std::unique_ptr<Platform::Subject<PlayHandSelectionModel>> _selectionEvent;
    std::unique_ptr<Platform::Subject<PlayHandSelectionModel>> _cardDetailsEvent;
    std::optional<int32_t> _emphasizedIndex;
    std::unique_ptr<Core::Utils::AsyncQueue<Drawn>> _drawQueue;
    Platform::Task<> _showTask;
    std::unique_ptr<Platform::CancellationTokenSource> _showToken;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::World::Hand::View
