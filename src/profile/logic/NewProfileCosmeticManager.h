/*
 * Declares the go-between for the cosmetic popups and the cosmetics service. The selection itself
 * lives in the service; the state kept here is the header to put back, the subscriptions and the
 * current back handler. Initialize makes the subscriptions that lead events into the public
 * handlers, and Dispose ends them. The collaborators are held by reference and must outlive the
 * manager.
 */
#pragma once

#include <memory>
#include <string_view>

#include "platform/di/Di.h"
#include "platform/rx/Disposable.h"
#include "profile/NewProfileCosmeticService.h"
#include "profile/NewProfileDataService.h"
#include "profile/ui/CosmeticPoolEntry.h"

namespace VMR::Core::Services::Layout {
class LayoutService;
// An incomplete type is enough here, because the header model is only held through a shared
// pointer.
struct LayoutHeaderModel;
}  // namespace VMR::Core::Services::Layout
namespace VMR::Core::Services::Navigation::Back {
class BackService;
}
namespace VMR::Core::Scenes::Transition::Profile::UI {
class NewProfileEditionUIController;
class NewProfileCosmeticPopupUIController;
class NewProfileInGameCosmeticPopupUIController;
// The fixed underlying type lets the enum be passed by value without its definition; the full
// definition must keep int as well.
enum class InGameCosmetics : int;
}  // namespace VMR::Core::Scenes::Transition::Profile::UI

namespace VMR::Core::Scenes::Transition::Profile::Logic {

// The cosmetic editor's profile and board pages: the lists into their grids, a click into the selection
// being edited, the preview following it, the save when a page is left, and the bars while it is open.
class NewProfileCosmeticManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    using Inject = Platform::Deps<UI::NewProfileEditionUIController, UI::NewProfileCosmeticPopupUIController,
                                  UI::NewProfileInGameCosmeticPopupUIController, Service::NewProfileCosmeticService,
                                  Service::NewProfileDataService, Services::Localization::LocalizationService,
                                  Services::Navigation::Back::BackService, Services::Layout::LayoutService>;
    // The parameters follow the order of the types in Inject. Construction only binds references,
    // so no event arrives before Initialize.
    NewProfileCosmeticManager(UI::NewProfileEditionUIController& optionsUI, UI::NewProfileCosmeticPopupUIController& cosmeticPopup,
                              UI::NewProfileInGameCosmeticPopupUIController& inGameCosmeticPopup,
                              Service::NewProfileCosmeticService& cosmetic, Service::NewProfileDataService& userData,
                              Services::Localization::LocalizationService& localization,
                              Services::Navigation::Back::BackService& backService, Services::Layout::LayoutService& layout)
        : _optionsUI(optionsUI), _cosmeticPopup(cosmeticPopup), _inGameCosmeticPopup(inGameCosmeticPopup), _cosmetic(cosmetic),
          _userData(userData), _localization(localization), _backService(backService), _layout(layout) {}
    ~NewProfileCosmeticManager() override;

    void Initialize() override;
    void Dispose() override;

    void OnShowCosmeticPopup(bool show);
    void OnClickOnCosmetic(const Service::CosmeticModelPtr& model);
    void OnUserCosmeticInfoChange(const Service::NewProfileCosmeticService::SelectionPtr& info);
    void OnProfileChange(const Service::NewProfileDataService::InfoPtr& model);
    void OnProfileCosmeticTabChange(CosmeticType tab);
    void OnInGameCosmeticTabChange(UI::InGameCosmetics tab);
    // A board item's preview request opens the popup of its kind.
    void OnShowVideoPreview(const Service::CosmeticModelPtr& model);
    void OnQuitCosmetic();
    void OnQuitInGameCosmetic();

private:
    UI::NewProfileEditionUIController& _optionsUI;
    UI::NewProfileCosmeticPopupUIController& _cosmeticPopup;
    UI::NewProfileInGameCosmeticPopupUIController& _inGameCosmeticPopup;
    Service::NewProfileCosmeticService& _cosmetic;
    Service::NewProfileDataService& _userData;
    Services::Localization::LocalizationService& _localization;
    Services::Navigation::Back::BackService& _backService;
    Services::Layout::LayoutService& _layout;
    // Holds the header from opening to closing of the popup; shared ownership keeps it alive while
    // the layout shows none. Null until the first opening.
    std::shared_ptr<const Services::Layout::LayoutHeaderModel> _headerModel;
    // Null until Initialize, which is why Dispose tests it.
    std::unique_ptr<Platform::CompositeDisposable> _lifeDisposables;
    // Lives from one opening to its closing, a shorter span than the subscriptions above, hence a
    // member of its own.
    Platform::Disposable _popupBackDisposable;
};

}  // namespace VMR::Core::Scenes::Transition::Profile::Logic
