#pragma once

#include <memory>
#include <string_view>

#include "platform/di/Di.h"
#include "platform/engine/Handle.h"
#include "platform/math/Vector3.h"
#include "platform/rx/Disposable.h"
#include "platform/task/Tasks.h"

namespace VMR::Platform {
class RectTransform;
}
namespace VMR::Core::Services::Cards {
class DisplayCardsService;
class NewCardUIDisplayer;
}  // namespace VMR::Core::Services::Cards

namespace VMR::Core::Scenes::Transition::CardSingleOverview {

class CardSingleOverviewController;
class CardSingleOverviewService;

// Lifts a copy of the clicked card view from its place to the middle of the screen while the overlay
// fades in, and plays that backwards on quit before closing. The clicked view itself is never touched.
class CardSingleOverviewManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "CardSingleOverviewManager";
    static constexpr float OPEN_DURATION = 0.4f;
    static constexpr float CLOSE_DURATION = 0.2f;
    static constexpr Platform::Vector3 SHOWN_POSITION{0, 100, 0};
    static constexpr Platform::Vector3 SHOWN_SCALE{1, 1, 1};
    static constexpr float SHOWN_HEIGHT = 1200;

    using Inject = Platform::Deps<CardSingleOverviewService, CardSingleOverviewController, Services::Cards::DisplayCardsService>;
    CardSingleOverviewManager(CardSingleOverviewService& service, CardSingleOverviewController& ui,
                              Services::Cards::DisplayCardsService& display);
    ~CardSingleOverviewManager() override;

    void Initialize() override;
    void Dispose() override;

    // The copy being shown, absent before the opening and after the closing.
    Services::Cards::NewCardUIDisplayer* Displayer() const { return _displayer.Get(); }

private:
    Platform::Task<> OpenAsync();
    Platform::Task<> CloseAsync();
    // The copy's scale, position and height at p between two poses.
    void Place(Platform::Vector3 fromScale, Platform::Vector3 fromPosition, float fromHeight, Platform::Vector3 toScale,
               Platform::Vector3 toPosition, float toHeight, float p);

    CardSingleOverviewService& _service;
    Platform::Handle<CardSingleOverviewController> _ui;
    Services::Cards::DisplayCardsService& _display;
    Platform::Handle<Services::Cards::NewCardUIDisplayer> _displayer;
    Platform::Handle<Platform::RectTransform> _displayerRectTransform;
    Platform::Vector3 _displayerStartScale{1, 1, 1};
    Platform::Vector3 _displayerStartPosition{0, 0, 0};
    float _displayerStartHeight = 0;
    bool _isClosing = false;
    std::unique_ptr<Platform::CancellationTokenSource> _tokenSource;
    // The opening's tween alone: a quit stops it and closes from where the copy stands.
    std::unique_ptr<Platform::CancellationTokenSource> _openingToken;
    Platform::CompositeDisposable _disposables;
};

}  // namespace VMR::Core::Scenes::Transition::CardSingleOverview
