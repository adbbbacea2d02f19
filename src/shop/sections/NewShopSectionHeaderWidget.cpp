/*
 * Fills a section header and turns clicks on its info button into an event that carries the
 * section's series. Set can be called again for another section: it overwrites the texts and icon
 * and replaces the click subscription. The event stream itself survives such calls, so subscribers
 * stay connected until the widget is destroyed.
 */
#include "shop/sections/NewShopSectionHeaderWidget.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ReferenceMap.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shop/content/NewShopContentModel.h"

namespace VMR::Core::Scenes::Main::NewShop::Content::Sections::View::Widgets {

using namespace Platform;

NewShopSectionHeaderWidget::~NewShopSectionHeaderWidget() { _infoClick.Dispose(); }

void NewShopSectionHeaderWidget::RemapReferences(const ReferenceMap& map) {
    map.RemapAll(_parts.HeaderTitle, _parts.HeaderSubtitle, _parts.TimeRemaining, _parts.HeaderIcon, _parts.InfoButton);
}

void NewShopSectionHeaderWidget::OnDestroy() {
    _infoClick.Dispose();
    _infoEvent.Dispose();
}

void NewShopSectionHeaderWidget::Set(const Common::Models::NewShopSectionModel* section) {
    // A null section leaves the header as it was, including its series and its click subscription.
    if (!section) return;
    if (auto* title = _parts.HeaderTitle.Get()) title->SetText(section->Title);
    if (auto* subtitle = _parts.HeaderSubtitle.Get()) subtitle->SetText(section->Subtitle);
    if (auto* icon = _parts.HeaderIcon.Get()) {
        icon->SetSprite(section->Icon);
        // A section without an icon hides the image, so the sprite of an earlier section does not
        // linger.
        icon->GetGameObject().SetActive(section->Icon != nullptr);
    }
    _serie = section->Serie;
    // Dropped before subscribing anew, as otherwise a second Set would leave two subscriptions and
    // one click would raise the event twice.
    _infoClick.Dispose();
    if (auto* info = _parts.InfoButton.Get()) {
        info->GetGameObject().SetActive(_serie.has_value());
        _infoClick = info->OnClickAsObservable().Subscribe([this](const Unit&) {
            if (_serie) _infoEvent.OnNext(*_serie);
        });
    }
}

void NewShopSectionHeaderWidget::SetTimeRemaining(const std::string& text) {
    if (auto* time = _parts.TimeRemaining.Get()) time->SetText(text);
}

}  // namespace VMR::Core::Scenes::Main::NewShop::Content::Sections::View::Widgets
