/*
 * Declares the controller that joins the craft reward service and its view to the shared card,
 * text, header, audio and reward services. The services are held by reference and must outlive it,
 * while the view is held by handle because the scene can remove it first. Its asynchronous runs
 * share the cancellation sources and the glow sound, which Dispose releases.
 */
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "collection/operations/CraftRewardService.h"
#include "platform/di/Di.h"
#include "platform/di/Roles.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Disposable.h"
#include "platform/task/Tasks.h"

namespace VMR::Core::Services::Audio {
class AudioService;
}
namespace VMR::Core::Services::Cards {
class DisplayCardsService;
}
namespace VMR::Core::Services::Layout {
class LayoutService;
struct LayoutHeaderModel;
}  // namespace VMR::Core::Services::Layout
namespace VMR::Core::Services::Localization {
class LocalizationService;
}
namespace VMR::Core::Scenes::Transition::NewReward::Service {
class NewRewardService;
}
namespace VMR::Core::Utils {
class IVerifiableDisposable;
}

namespace VMR::Core::Scenes::Main::NewCollection::CraftReward {

class CraftRewardUIController;

// The craft reward screen: the cards of the request one at a time, revealed by the intro for an animated
// request, then the extra rewards handed to the reward overlay and the screen closed.
class CraftRewardManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "CraftRewardManager";
    static constexpr std::string_view REVEAL_STATE = "Reveal2";
    static constexpr std::string_view IDLE_STATE = "Idle";
    // The glow's peak; the intro multiplies it by the tween's progress from 0 to 1.
    static constexpr float GLOW_STRENGTH = 0.387f;
    static constexpr float CARD_SCALE = 3.0f;
    // The local Euler angle given to all three axes when the card is shown without an intro.
    static constexpr float DIRECT_TILT = 1.15f;

    using Inject = Platform::Deps<CraftRewardService, CraftRewardUIController, Services::Cards::DisplayCardsService,
                                  Services::Localization::LocalizationService, Services::Layout::LayoutService, Services::Audio::AudioService,
                                  Transition::NewReward::Service::NewRewardService>;
    CraftRewardManager(CraftRewardService& service, CraftRewardUIController& view, Services::Cards::DisplayCardsService& display,
                       Services::Localization::LocalizationService& localization, Services::Layout::LayoutService& layout,
                       Services::Audio::AudioService& audio, Transition::NewReward::Service::NewRewardService& rewards);
    ~CraftRewardManager() override;
    // Not copyable: the subscriptions capture this object, and a copy would restore the header a
    // second time.
    CraftRewardManager(const CraftRewardManager&) = delete;
    CraftRewardManager& operator=(const CraftRewardManager&) = delete;

    // To be called once: a second call would subscribe again, and one Next press would then step
    // twice.
    void Initialize() override;
    void Dispose() override;

    // The first card's power count-up lasts this long: 0.3 s per gem of its grade.
    static float CountUpSeconds(int gemCount) { return 0.3f * static_cast<float>(gemCount); }

private:
    void Layout();
    void DisplayCard(const CraftRewardService::CardPtr& card);
    void DirectDisplay();
    void OnIntro();
    void OnNext();
    Platform::Task<> IntroAnimAsync(int gemCount, int basePower, int finalPower, CraftRewardBgBgType bgType, Platform::CancellationToken token);

    CraftRewardService& _service;
    Platform::Handle<CraftRewardUIController> _view;
    Services::Cards::DisplayCardsService& _display;
    Services::Localization::LocalizationService& _localization;
    Services::Layout::LayoutService& _layout;
    Services::Audio::AudioService& _audio;
    Transition::NewReward::Service::NewRewardService& _rewards;

    // The cards still to be shown, with the one on screen at the front.
    std::vector<CraftRewardService::CardPtr> _cards;
    std::shared_ptr<const Services::Layout::LayoutHeaderModel> _headerModel;
    // Kept apart from the intro's source, so stepping to the next card does not cancel a running
    // intro.
    std::unique_ptr<Platform::CancellationTokenSource> _displayToken;
    std::unique_ptr<Platform::CancellationTokenSource> _introToken;
    // Held after the intro ends, so the loop can be stopped by the next intro or by Dispose.
    std::shared_ptr<Utils::IVerifiableDisposable> _glowLoop;
    Platform::CompositeDisposable _lifeDisposables;
    bool _disposed = false;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::CraftReward
