/*
 * Holds the layout's earlier bars for as long as the inbox is open: Initialize fills the two saved
 * models and subscribes to clicks, and the click handler hands the models back. The services are
 * kept by reference, so they have to outlive the manager.
 */
#pragma once

#include <memory>
#include <string_view>

#include "platform/di/Di.h"
#include "platform/rx/Disposable.h"

namespace VMR::Core::Services::Layout {
class LayoutService;
struct LayoutFooterModel;
struct LayoutHeaderModel;
}  // namespace VMR::Core::Services::Layout
namespace VMR::Core::Services::Localization {
class LocalizationService;
}
namespace VMR::Core::Services::Navigation {
class NavigationService;
}

namespace VMR::Core::Scenes::Transition::NewInbox::Logic {

// The inbox's header and quit footer; the footer's quit hands the bars back as they were and pops.
class NewInboxNavManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view TITLE_KEY = "inbox/title";

    using Inject = Platform::Deps<Services::Navigation::NavigationService, Services::Layout::LayoutService,
                                  Services::Localization::LocalizationService>;
    NewInboxNavManager(Services::Navigation::NavigationService& nav, Services::Layout::LayoutService& layout,
                       Services::Localization::LocalizationService& localization)
        : _nav(nav), _layout(layout), _localization(localization) {}

    void Initialize() override;
    // Drops the click subscription, whose lambda holds a bare this, so that no later click reaches
    // a destroyed manager.
    void Dispose() override { _subs.Dispose(); }

private:
    void OnBackBtnClick();

    Services::Navigation::NavigationService& _nav;
    Services::Layout::LayoutService& _layout;
    Services::Localization::LocalizationService& _localization;
    // Null until Initialize has run. Sharing ownership keeps the earlier model alive while the
    // inbox's header is up, and const means the same object goes back unchanged.
    std::shared_ptr<const Services::Layout::LayoutHeaderModel> _previousHeaderModel;
    std::shared_ptr<const Services::Layout::LayoutFooterModel> _previousFooterModel;
    Platform::CompositeDisposable _subs;
};

}  // namespace VMR::Core::Scenes::Transition::NewInbox::Logic
