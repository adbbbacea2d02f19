#pragma once

#include <memory>

#include "overlays/layout/LayoutClickType.h"
#include "overlays/layout/LayoutFooterModel.h"
#include "overlays/layout/LayoutHeaderModel.h"
#include "platform/di/Di.h"
#include "platform/rx/Observable.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Unit.h"

namespace VMR::Core::Services::Layout {

// The bars the layout scene draws over every main scene. Screens publish the header and footer they want;
// the models outlive scene changes, so a screen that publishes nothing keeps the bars of the one before.
class LayoutService : public Platform::IInitializable, public Platform::IDisposable {
public:
    using HeaderPtr = std::shared_ptr<const LayoutHeaderModel>;
    using FooterPtr = std::shared_ptr<const LayoutFooterModel>;

    LayoutService() = default;
    ~LayoutService() override = default;
    LayoutService(const LayoutService&) = delete;
    LayoutService& operator=(const LayoutService&) = delete;

    void Initialize() override;
    void Dispose() override;

    // Absent while no bar of that kind is asked for; a subscriber gets the current model at once.
    Platform::ReadOnlyReactiveProperty<HeaderPtr> Header() const { return _header->AsReadOnly(); }
    Platform::ReadOnlyReactiveProperty<FooterPtr> Footer() const { return _footer->AsReadOnly(); }
    Platform::Observable<LayoutClickType> ClickEvent() const { return _clickEvent->AsObservable(); }
    // The quit clicks only; each call builds a new filtered view of the click stream.
    Platform::Observable<Platform::Unit> QuitEvent() const;

    // An equivalent model publishes nothing, so the bar does not animate again.
    void ShowHeader(HeaderPtr header);
    virtual void ShowFooter(FooterPtr footer);
    void TriggerClick(LayoutClickType type);

private:
    std::unique_ptr<Platform::ReactiveProperty<HeaderPtr>> _header = std::make_unique<Platform::ReactiveProperty<HeaderPtr>>();
    std::unique_ptr<Platform::ReactiveProperty<FooterPtr>> _footer = std::make_unique<Platform::ReactiveProperty<FooterPtr>>();
    std::unique_ptr<Platform::Subject<LayoutClickType>> _clickEvent = std::make_unique<Platform::Subject<LayoutClickType>>();
};

}  // namespace VMR::Core::Services::Layout
