#pragma once

#include <memory>

#include "platform/di/Di.h"
#include "platform/rx/Disposable.h"
#include "profile/EmoteService.h"

namespace VMR::Core::Scenes::Transition::Profile::Service {
class NewProfileCosmeticService;
}
namespace VMR::Core::Scenes::Transition::Profile::UI {
class NewProfileEditionUIController;
class NewProfileEmotePopupUIController;
}  // namespace VMR::Core::Scenes::Transition::Profile::UI

namespace VMR::Core::Scenes::Transition::Profile::Logic {

// The cosmetic editor's emote page: the owned emotes into the grid, a tap toggling one in the selection, a
// slot's tap emptying it, the slots following the selection, and the save when the page is left.
class NewProfileEmoteManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    using Inject = Platform::Deps<Service::NewProfileCosmeticService, Service::EmoteService, UI::NewProfileEmotePopupUIController,
                                  UI::NewProfileEditionUIController>;
    NewProfileEmoteManager(Service::NewProfileCosmeticService& cosmetic, Service::EmoteService& emote,
                           UI::NewProfileEmotePopupUIController& ui, UI::NewProfileEditionUIController& optionsUI)
        : _cosmetic(cosmetic), _emote(emote), _ui(ui), _optionsUI(optionsUI) {}
    ~NewProfileEmoteManager() override = default;

    void Initialize() override;
    void Dispose() override;

    void OnQuit();
    void OnEmotesUpdate(const Service::EmoteService::ListPtr& emotes);
    void OnSelectedEmotesChange(const Service::EmoteService::ListPtr& emotes);

private:
    Service::NewProfileCosmeticService& _cosmetic;
    Service::EmoteService& _emote;
    UI::NewProfileEmotePopupUIController& _ui;
    UI::NewProfileEditionUIController& _optionsUI;
    std::unique_ptr<Platform::CompositeDisposable> _lifeDisposables;
};

}  // namespace VMR::Core::Scenes::Transition::Profile::Logic
