#pragma once

#include <map>
#include <memory>
#include <string_view>

#include "platform/di/Di.h"
#include "platform/engine/Handle.h"
#include "platform/task/Tasks.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Services::Addressables {
class AddressablesService;
}
namespace VMR::Core::Services::Cards {
class CardModel;
}
namespace VMR::Core::Services::Localization {
class LocalizationService;
}
namespace VMR::Core::Scenes::Transition::OpeningResult {
class OpeningCardDisplayer;
}

namespace VMR::Core::Scenes::Transition::Loading {

class LoadingService;
namespace UI {
class BlockingLoadingUIController;
class LoadingUIController;
}  // namespace UI

namespace Logic {

// Reads the service once when the overlay starts and runs the mode it asked for until the overlay goes.
class LoadingManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "LoadingManager";
    static constexpr std::string_view LOADING_KEY = "common/loading";
    static constexpr double STEP_SECONDS = 0.25;
    static constexpr float TURN_SECONDS = 0.4f;
    static constexpr double TEXT_SECONDS = 0.75;
    static constexpr int CARD_COUNT = 3;

    // The card services belong to the cards subsystem and are looked up when used.
    using Inject = Platform::Deps<Services::Addressables::AddressablesService, UI::LoadingUIController,
                                  UI::BlockingLoadingUIController, LoadingService,
                                  Services::Localization::LocalizationService, Platform::DiContainer>;
    LoadingManager(Services::Addressables::AddressablesService& addressables, UI::LoadingUIController& ui,
                   UI::BlockingLoadingUIController& uiBlocking, LoadingService& service,
                   Services::Localization::LocalizationService& localization, Platform::DiContainer& container)
        : _addressables(addressables), _ui(ui), _uiBlocking(uiBlocking), _service(service),
          _localizationService(localization), _container(container) {}
    ~LoadingManager() override;

    void Initialize() override;
    void Dispose() override;

private:
    using Card = OpeningResult::OpeningCardDisplayer;

    Platform::Task<> LoadingAnimAsync(Platform::CancellationToken token);
    Platform::Task<> AnimTextAsync(Platform::CancellationToken token);
    Platform::Task<> SetCardBackAsync(int32_t season, Platform::Handle<Card> card);
    void SetCardFront(const std::shared_ptr<Services::Cards::CardModel>& model, Card& card);
    Platform::Task<> RevealCardAsync(Platform::Handle<Card> card, bool reverse, Platform::CancellationToken token);
    // The y turn is kept here: read back from the rotation, 180 degrees comes out as a flip of x and z.
    // Until a card is first turned, its turn is read from its rotation.
    void SetYRotation(Card& card, float angle);
    float YRotation(const Card& card) const;

    Services::Addressables::AddressablesService& _addressables;
    UI::LoadingUIController& _ui;
    UI::BlockingLoadingUIController& _uiBlocking;
    LoadingService& _service;
    Services::Localization::LocalizationService& _localizationService;
    Platform::DiContainer& _container;
    std::unique_ptr<Platform::CancellationTokenSource> _token;
    std::unique_ptr<Platform::CancellationTokenSource> _animtoken;
    std::map<const Card*, float> _angles;
    Utils::Logging::Log _log{LOG};
};

}  // namespace Logic
}  // namespace VMR::Core::Scenes::Transition::Loading
