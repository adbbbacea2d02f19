#pragma once

#include <optional>
#include <string>

#include "contracts/common/CommonEnums.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"

namespace VMR::Platform {
class Button;
class Image;
class Text;
}  // namespace VMR::Platform
namespace VMR::Core::Scenes::Main::NewShop::Common::Models {
struct NewShopSectionModel;
}

namespace VMR::Core::Scenes::Main::NewShop::Content::Sections::View::Widgets {

// A section's title, subtitle and icon, its countdown label, and the info button of a section that sells
// a booster series.
class NewShopSectionHeaderWidget : public Platform::Behaviour {
public:
    struct Parts {
        Platform::Handle<Platform::Text> HeaderTitle;
        Platform::Handle<Platform::Text> HeaderSubtitle;
        Platform::Handle<Platform::Text> TimeRemaining;
        Platform::Handle<Platform::Image> HeaderIcon;
        Platform::Handle<Platform::Button> InfoButton;
    };
    NewShopSectionHeaderWidget() = default;
    // A copy keeps the parts only: its series and its stream are its own.
    NewShopSectionHeaderWidget(const NewShopSectionHeaderWidget& other) : Behaviour(other), _parts(other._parts) {}
    ~NewShopSectionHeaderWidget() override;
    void SetParts(Parts parts) { _parts = std::move(parts); }

    void Set(const Common::Models::NewShopSectionModel* section);
    void SetTimeRemaining(const std::string& text);
    Platform::Observable<DTO::TcgCommon::ECardSerie> InfoEvent() const { return _infoEvent.AsObservable(); }

protected:
    void RemapReferences(const Platform::ReferenceMap& map) override;
    void OnDestroy() override;

private:
    Parts _parts;
    std::optional<DTO::TcgCommon::ECardSerie> _serie;
    Platform::Disposable _infoClick;
    Platform::Subject<DTO::TcgCommon::ECardSerie> _infoEvent;
};

}  // namespace VMR::Core::Scenes::Main::NewShop::Content::Sections::View::Widgets
