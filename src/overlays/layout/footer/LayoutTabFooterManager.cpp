/*
 * Connects the tab bar to the layout service in both directions. A click publishes a footer model
 * for the clicked tab and plays a sound, but does not select the tab itself: showing the bar and
 * selecting a tab happen only in the Footer subscription. The claim flags take a separate path and
 * drive the dots on the shop and arena tabs.
 */
#include "overlays/layout/footer/LayoutTabFooterManager.h"

#include <memory>

#include "overlays/layout/IFreeClaims.h"
#include "overlays/layout/LayoutService.h"
#include "overlays/layout/LayoutSounds.h"
#include "overlays/layout/footer/LayoutTabFooterController.h"

namespace VMR::Core::Scenes::Context::Layout {

using namespace Platform;
using Services::Layout::LayoutFooterModel;
using Services::Layout::LayoutFooterTab;
using Services::Layout::LayoutService;

void LayoutTabFooterManager::Initialize() {
    _disposables.Add(_view.ClickEvent().Subscribe([this](const LayoutFooterTab& tab) { OnTabClicked(tab); }));
    _disposables.Add(_layout.Footer().Subscribe([this](const LayoutService::FooterPtr& model) {
        // The null test has to come first, because IsQuitOnly is read through the pointer. Past
        // this return Tab is dereferenced without another test, so a model that is not quit-only
        // must carry a tab.
        if (!model || model->IsQuitOnly()) {
            _view.SetVisible(false);
            return;
        }
        _view.SetVisible(true);
        _view.Select(*model->Tab);
    }));
    // A change of either flag runs the same handler, which ignores the delivered value.
    _disposables.Add(_claimable.CanClaimDailyArk()
                         .AsObservable()
                         .Merge(_claimable.CanClaimDailyStone().AsObservable())
                         .Subscribe([this](const bool&) { OnShopClaimUpdate(); }));
    _disposables.Add(_claimable.CanClaimIncubator().Subscribe([this](const bool& state) { OnIncubatorUpdate(state); }));
}

void LayoutTabFooterManager::OnTabClicked(LayoutFooterTab tab) {
    _layout.ShowFooter(std::make_shared<const LayoutFooterModel>(tab));
    LayoutSounds::Play(_container, Services::Audio::AudioUiSounds::sfx_ui_footer);
}

void LayoutTabFooterManager::OnShopClaimUpdate() {
    // Both flags are read anew: the dot goes off only once neither claim is open.
    const bool open = _claimable.CanClaimDailyStone().Value() || _claimable.CanClaimDailyArk().Value();
    _view.SetNotification(LayoutFooterTab::Shop, open);
}

void LayoutTabFooterManager::OnIncubatorUpdate(bool state) { _view.SetNotification(LayoutFooterTab::Arena, state); }

}  // namespace VMR::Core::Scenes::Context::Layout
