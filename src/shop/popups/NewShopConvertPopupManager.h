/*
 * Declares the presenter of the conversion popup, which keeps the state of one open conversion:
 * the copied model, its direction and the chosen quantity. SetupConversion fills that state, the
 * quantity handlers change it, and OnConfirm reads it to start the conversion. All collaborators
 * are held by reference, so they must outlive the manager.
 */
#pragma once

#include <optional>

#include "platform/di/Di.h"
#include "platform/rx/Disposable.h"
#include "shop/popups/NewShopConvertModel.h"

namespace VMR::Core::Services::Localization {
class LocalizationService;
}
namespace VMR::Core::Services::Addressables {
class IconLibrary;
}
namespace VMR::Core::Services::User {
class UserService;
}
namespace VMR::Core::Services::Navigation::Back {
class BackService;
}
namespace VMR::Core::Scenes::Main::NewShop {
class NewShopLibrary;
}
namespace VMR::Core::Scenes::Main::NewShop::Services {
class NewShopConvertService;
}
namespace VMR::Core::Scenes::Main::NewShop::Content::Sections::View {
class NewShopSectionsController;
}

namespace VMR::Core::Scenes::Main::NewShop::Popups::Convert {

class NewShopConvertPopupController;

// Opens the conversion popup from a block's convert button once its preview is known, steps the
// quantity between the preview's bounds (never clamped to the balance: an unaffordable choice only
// disables the confirm button) and hands a confirmed conversion to the service.
class NewShopConvertPopupManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    using Inject = Platform::Deps<Core::Services::Localization::LocalizationService, NewShopLibrary, Services::NewShopConvertService,
                                  Core::Services::Addressables::IconLibrary, Core::Services::User::UserService,
                                  Core::Services::Navigation::Back::BackService, NewShopConvertPopupController,
                                  Content::Sections::View::NewShopSectionsController>;
    NewShopConvertPopupManager(Core::Services::Localization::LocalizationService& localization, NewShopLibrary& library,
                               Services::NewShopConvertService& convert, Core::Services::Addressables::IconLibrary& icon,
                               Core::Services::User::UserService& user, Core::Services::Navigation::Back::BackService& back,
                               NewShopConvertPopupController& view, Content::Sections::View::NewShopSectionsController& sections)
        : _localization(localization), _library(library), _convert(convert), _icon(icon), _user(user), _back(back), _view(view), _sections(sections) {}
    // Releases just the back subscription; the ones collected in _disposables are ended by
    // Dispose.
    ~NewShopConvertPopupManager() override;

    void Initialize() override;
    void Dispose() override;

    void OnArksConvertClicked();
    void OnStonesConvertClicked();
    void OnConfirm();
    // Cancelling sends nothing to the service; the chosen quantity is overwritten at the next
    // opening.
    void OnCancel() { Close(); }
    void OnQuantityIncrementClicked();
    void OnQuantityDecrementClicked();
    void OnQuantityMinClicked();
    void OnQuantityMaxClicked();
    // Expects a model that is present; the click handlers check the preview before they call it.
    void SetupConversion(bool isVudoruToArk, const NewShopConvertModel& model);
    // To be called after every change of _quantity, since the view holds no numbers of its own.
    void RefreshResult();
    void Close();

private:
    Core::Services::Localization::LocalizationService& _localization;
    NewShopLibrary& _library;
    Services::NewShopConvertService& _convert;
    Core::Services::Addressables::IconLibrary& _icon;
    Core::Services::User::UserService& _user;
    Core::Services::Navigation::Back::BackService& _back;
    NewShopConvertPopupController& _view;
    Content::Sections::View::NewShopSectionsController& _sections;
    // Lives only while the popup is open, unlike the subscriptions in _disposables, which last
    // from Initialize to Dispose.
    Platform::Disposable _backDisposable;
    Platform::CompositeDisposable _disposables;
    // A snapshot taken at opening, so price and bounds stay the same until the popup is opened
    // again.
    NewShopConvertModel _model;
    bool _isVudoruToArk = true;
    // Counts steps, not currency: 3 with a Step of 10 costs 30. The initial 1 is replaced by the
    // model's DefaultQuantity at opening.
    int _quantity = 1;
};

}  // namespace VMR::Core::Scenes::Main::NewShop::Popups::Convert
