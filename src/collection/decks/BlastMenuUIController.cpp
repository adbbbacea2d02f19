/*
 * Builds and clears the blast entries by cloning a template under a container. Start hides the
 * template, CreateBlastWidget clones, activates and records an entry, and ClearWidgets destroys
 * the recorded ones. Parts are reached through handles that are tested first, so an unset part is
 * skipped.
 */
#include "collection/decks/BlastMenuUIController.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/di/InstantiationService.h"

namespace VMR::Core::Scenes::Main::NewCollection::Branches::Blast::UI {

Platform::Observable<Platform::Unit> BlastMenuWidget::ClickEvent() const {
    if (Platform::Button* button = _btn.Get()) return button->OnClickAsObservable();
    return Platform::Observable<Platform::Unit>();
}

void BlastMenuWidget::SetIcon(std::shared_ptr<Platform::Sprite> sprite) {
    if (auto* icon = _icon.Get()) icon->SetSprite(std::move(sprite));
}

void BlastMenuWidget::SetSeason(std::shared_ptr<Platform::Sprite> sprite) {
    if (auto* season = _season.Get()) season->SetSprite(std::move(sprite));
}

void BlastMenuWidget::SetName(const std::string& text) {
    if (auto* name = _name.Get()) name->SetText(text);
}

void BlastMenuUIController::Start() {
    if (auto* blastTemplate = _blastTemplate.Get()) blastTemplate->GetGameObject().SetActive(false);
}

BlastMenuWidget* BlastMenuUIController::CreateBlastWidget() {
    // The list exists from the first call on, even if that call returns null below.
    if (!_widgets) _widgets.emplace();
    auto* blastTemplate = _blastTemplate.Get();
    auto* container = _blastContainer.Get();
    if (!blastTemplate || !container || !_instantiation) return nullptr;
    BlastMenuWidget& widget = _instantiation->Instantiate(*blastTemplate, container);
    // The template is hidden by Start, so its clone has to be switched on.
    widget.GetGameObject().SetActive(true);
    _widgets->emplace_back(&widget);
    return &widget;
}

void BlastMenuUIController::ClearWidgets() {
    if (!_widgets || _widgets->empty()) return;
    // An entry may already have been destroyed elsewhere; its handle then gives null and is passed
    // over.
    for (const auto& widget : *_widgets)
        if (auto* live = widget.Get()) Platform::Destroy(live->GetGameObject());
    _widgets->clear();
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::Blast::UI
