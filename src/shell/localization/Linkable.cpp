/*
 * Turns a click on rich text into a browser launch: the text component found at start reports
 * which link lies under the pointer, and that link's id serves as the address once it passes the
 * https check.
 */
#include "shell/localization/Linkable.h"

#include "platform/browser/SystemBrowser.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventData.h"
#include "platform/ui/Text.h"
#include "shell/localization/ParseCustomTagService.h"

namespace VMR::Core::UI {

void Linkable::Start() { _text = GetComponent<Platform::Text>(); }

void Linkable::OnPointerClick(Platform::PointerEventData& eventData) {
    Platform::Text* text = _text.Get();
    if (!text) return;
    const Platform::Canvas* canvas = _canvas.Get();
    // An overlay canvas is drawn directly in screen space, so the hit test gets no camera; a
    // missing canvas is treated the same way.
    const Platform::Camera* camera = !canvas || canvas->GetRenderMode() == Platform::RenderMode::ScreenSpaceOverlay
                                         ? nullptr
                                         : Platform::Camera::Main();
    const int index = text->FindIntersectingLink(eventData.Position, camera);
    if (index < 0 || static_cast<size_t>(index) >= text->LinkInfo().size()) return;
    const std::string& id = text->LinkInfo()[static_cast<size_t>(index)].Id;
    if (!Services::Localization::ParseCustomTagService::IsOpenableLink(id)) {
        _log.Error("Refused to open a link that is not an https address");
        return;
    }
    Platform::SystemBrowser::OpenUrl(id);
}

}  // namespace VMR::Core::UI
