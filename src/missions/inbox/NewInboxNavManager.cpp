/*
 * Swaps the layout's header and footer for the inbox's own at the start, and puts the earlier ones
 * back before leaving the scene.
 */
#include "missions/inbox/NewInboxNavManager.h"

#include "overlays/layout/LayoutService.h"
#include "shell/localization/LocalizationService.h"
#include "shell/navigation/NavigationService.h"

namespace VMR::Core::Scenes::Transition::NewInbox::Logic {

using Services::Layout::LayoutClickType;
using Services::Layout::LayoutFooterModel;
using Services::Layout::LayoutHeaderCurrency;
using Services::Layout::LayoutHeaderModel;

void NewInboxNavManager::Initialize() {
    // Both models are read before the Show calls below replace them; read any later, they would be
    // the inbox's own bars.
    _previousHeaderModel = _layout.Header().Value();
    _previousFooterModel = _layout.Footer().Value();
    _layout.ShowHeader(std::make_shared<LayoutHeaderModel>(
        _localization.Get(TITLE_KEY), LayoutHeaderModel::Currencies{LayoutHeaderCurrency::Rir, LayoutHeaderCurrency::Vudoru,
                                                                    LayoutHeaderCurrency::StaticStones, LayoutHeaderCurrency::EternalStones}));
    _layout.ShowFooter(std::make_shared<LayoutFooterModel>(std::nullopt));
    // The click's type is ignored, so whatever the layout reports as a click leaves the inbox.
    _subs.Add(_layout.ClickEvent().Subscribe([this](const LayoutClickType&) { OnBackBtnClick(); }));
}

void NewInboxNavManager::OnBackBtnClick() {
    _layout.ShowHeader(_previousHeaderModel);
    _layout.ShowFooter(_previousFooterModel);
    _nav.Pop();
}

}  // namespace VMR::Core::Scenes::Transition::NewInbox::Logic
