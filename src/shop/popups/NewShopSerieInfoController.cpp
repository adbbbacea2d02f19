/*
 * Builds the rules popup's text by cloning two hidden templates for each pair of title and
 * paragraph. SetParts has to come before Show, which destroys the clones of the previous call,
 * makes new ones under the container and then reveals the popup. The clones are remembered as
 * handles so that the next Show can remove them.
 */
#include "shop/popups/NewShopSerieInfoController.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace VMR::Core::Scenes::Main::NewShop::Popups::Serie {

using namespace Platform;

// The templates are hidden as soon as they are known: the popup is placed hidden and may never start.
void NewShopSerieInfoController::SetParts(Parts parts) {
    _parts = std::move(parts);
    if (auto* title = _parts.TitleTemplate.Get()) title->GetGameObject().SetActive(false);
    if (auto* paragraph = _parts.ParagraphTemplate.Get()) paragraph->GetGameObject().SetActive(false);
}

void NewShopSerieInfoController::Show(const std::vector<std::string>& titles, const std::vector<std::string>& paragraphs) {
    // A label that is already gone gives null here and is skipped.
    for (auto& text : _texts)
        if (auto* live = text.Get()) Destroy(live->GetGameObject());
    _texts.clear();
    auto* titleTemplate = _parts.TitleTemplate.Get();
    auto* paragraphTemplate = _parts.ParagraphTemplate.Get();
    auto* container = _parts.Container.Get();
    // The shorter list sets the limit: 4 titles with 3 paragraphs give 3 pairs, so 6 labels. If a
    // template or the container is missing, no label is made but the popup still opens.
    for (size_t i = 0; i < titles.size() && i < paragraphs.size() && titleTemplate && paragraphTemplate && container; ++i) {
        Text& title = Platform::Instantiate<Text>(*titleTemplate, container);
        title.SetText(titles[i]);
        // The template is inactive, so its clone has to be switched on. The text is set first, so
        // the label does not appear with the template's wording.
        title.GetGameObject().SetActive(true);
        _texts.emplace_back(title);
        // Made straight after its title, so the container receives the labels in reading order.
        Text& paragraph = Platform::Instantiate<Text>(*paragraphTemplate, container);
        paragraph.SetText(paragraphs[i]);
        paragraph.GetGameObject().SetActive(true);
        _texts.emplace_back(paragraph);
    }
    SetVisible(true);
}

void NewShopSerieInfoController::SetVisible(bool visible) { GetGameObject().SetActive(visible); }

Observable<Unit> NewShopSerieInfoController::QuitEvent() const {
    auto* back = _parts.BackButton.Get();
    auto* background = _parts.BackgroundButton.Get();
    return (back ? back->OnClickAsObservable() : Observable<Unit>()).Merge(background ? background->OnClickAsObservable() : Observable<Unit>());
}

}  // namespace VMR::Core::Scenes::Main::NewShop::Popups::Serie
