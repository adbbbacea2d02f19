#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "platform/di/Di.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Disposable.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"
#include "utils/logging/Log.h"

namespace VMR::DTO::TcgCommon {
enum class CardGrade : int32_t;
}
namespace VMR::Core::Services::Cards {
class CardModel;
class DisplayCardsService;
class NewCardUIDisplayer;
}  // namespace VMR::Core::Services::Cards

namespace VMR::Core::Scenes::Transition::AwakeningAnimations {

class AwakeningAnimationController;
class AwakeningAnimationService;
class CardRevealController;
class GemsController;

// The reveal's logic: when its scene starts it takes the service's card and runs the staged reveal, light,
// crystals, the grade's gems and the final burst, then ends the overlay. A skip ends it at any stage; its
// disposal with the scene stops the sequence before it touches the scene again.
class AwakeningAnimationManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "AwakeningAnimationManager";
    static constexpr float STAGE_DURATION = 1.0f;
    static constexpr float GEM_DURATION = 0.5f;
    static constexpr int END_DELAY_MS = 500;

    using Inject = Platform::Deps<AwakeningAnimationService, AwakeningAnimationController, CardRevealController, GemsController,
                                  Services::Cards::NewCardUIDisplayer, Services::Cards::DisplayCardsService>;
    AwakeningAnimationManager(AwakeningAnimationService& service, AwakeningAnimationController& controller,
                              CardRevealController& reveal, GemsController& gems, Services::Cards::NewCardUIDisplayer& displayer,
                              Services::Cards::DisplayCardsService& display);
    ~AwakeningAnimationManager() override;

    void Initialize() override;
    void Dispose() override;

    static int GetGemCountFromGrade(DTO::TcgCommon::CardGrade grade);
    // The sequence is running (started and neither ended nor stopped).
    bool IsRevealing() const { return _revealing; }

private:
    Platform::Task<> RunAnimation(Platform::CancellationToken token);

    AwakeningAnimationService& _service;
    Platform::Handle<AwakeningAnimationController> _controller;
    Platform::Handle<CardRevealController> _reveal;
    Platform::Handle<GemsController> _gems;
    Platform::Handle<Services::Cards::NewCardUIDisplayer> _displayer;
    Services::Cards::DisplayCardsService& _display;
    std::shared_ptr<Services::Cards::CardModel> _model;
    std::unique_ptr<Platform::CancellationTokenSource> _source;
    Platform::CompositeDisposable _subs;
    bool _revealing = false;
    Utils::Logging::Log _log{LOG};
};

}  // namespace VMR::Core::Scenes::Transition::AwakeningAnimations
