/*
 * Repaints one statistics row from ready-made texts and flags. SetInfos first has Remember record
 * the authored colours, then resets the row to them, and then applies the new state on top. This
 * order makes the result independent of what the row showed before. Completion colours and greying
 * are applied last, because they alter what the earlier steps set.
 */
#include "profile/ui/NewProfileCollectionStatsWidget.h"

#include "platform/engine/GameObject.h"

namespace VMR::Core::Scenes::Transition::Profile::UI {

void NewProfileCollectionStatsWidget::RemapReferences(const Platform::ReferenceMap& map) {
    map.RemapAll(_parts.CurrentCountText, _parts.CountDash, _parts.MaxCountText, _parts.GaugeContainer, _parts.GaugeFill, _parts.CompletedContainer);
    // Both lists have to be remapped before the first SetInfos, since Remember copies their
    // handles into _defaultGraphicColors, which is not remapped here.
    for (auto& graphic : _parts.GreyedGraphics) map.RemapAll(graphic);
    for (auto& graphic : _parts.GraphicToGreyedOnCompleted) map.RemapAll(graphic);
}

// Runs its body once, before the first paint. Recording again later would take completed or greyed
// colours for the authored ones, and the row could no longer be reset.
void NewProfileCollectionStatsWidget::Remember() {
    if (_isInitialized) return;
    _isInitialized = true;
    if (auto* text = _parts.CurrentCountText.Get()) _currentCountTextColor = text->GetColor();
    if (auto* gauge = _parts.GaugeFill.Get()) _defaultGaugeColor = gauge->GetColor();
    // A graphic that is in both lists is recorded twice with the same colour, so restoring it
    // twice changes nothing.
    for (const auto* list : {&_parts.GreyedGraphics, &_parts.GraphicToGreyedOnCompleted})
        for (const auto& handle : *list)
            if (auto* graphic = handle.Get()) _defaultGraphicColors.emplace_back(handle, graphic->GetColor());
}

// Drops the material and replaces only the alpha, keeping the current red, green and blue: (1,
// 0.5, 0, 1) becomes (1, 0.5, 0, 0.33).
void NewProfileCollectionStatsWidget::Grey(const std::vector<Platform::Handle<Platform::Graphic>>& graphics) const {
    for (const auto& handle : graphics)
        if (auto* graphic = handle.Get()) {
            graphic->SetMaterial(nullptr);
            Platform::Color color = graphic->GetColor();
            color.a = GREYED_ALPHA;
            graphic->SetColor(color);
        }
}

void NewProfileCollectionStatsWidget::SetInfos(const std::string& current, const std::string& max, float fill, bool showFill, bool isCompleted,
                                               bool active) {
    Remember();
    auto* currentText = _parts.CurrentCountText.Get();
    auto* maxText = _parts.MaxCountText.Get();
    auto* dash = _parts.CountDash.Get();
    auto* gauge = _parts.GaugeContainer.Get();
    auto* gaugeFill = _parts.GaugeFill.Get();
    auto* completed = _parts.CompletedContainer.Get();
    // Back to the row as authored before painting: a row is repainted for every set.
    if (currentText) {
        currentText->SetText("");
        currentText->SetColor(_currentCountTextColor);
    }
    if (maxText) {
        maxText->SetText("");
        maxText->GetGameObject().SetActive(false);
    }
    if (dash) dash->SetActive(false);
    if (gauge) gauge->SetActive(false);
    if (completed) completed->SetActive(false);
    if (gaugeFill) {
        gaugeFill->SetFillAmount(0.0f);
        gaugeFill->SetColor(_defaultGaugeColor);
    }
    // Undoes the greying of an earlier call, for both lists, whether or not this call greys them
    // again.
    for (auto& [handle, color] : _defaultGraphicColors)
        if (auto* graphic = handle.Get()) {
            graphic->SetMaterial(nullptr);
            graphic->SetColor(color);
        }

    if (currentText) currentText->SetText(current);
    if (maxText) maxText->SetText(max);
    // Without showFill the maximum is still written, but its object, the dash and the gauge stay
    // hidden from the reset above. With showFill and an inactive row, the count is shown without
    // the gauge.
    if (showFill) {
        if (maxText) maxText->GetGameObject().SetActive(true);
        if (dash) dash->SetActive(true);
        if (gauge) gauge->SetActive(active);
    }
    if (gaugeFill) gaugeFill->SetFillAmount(fill);
    if (completed) completed->SetActive(isCompleted);
    if (isCompleted) {
        if (gaugeFill) gaugeFill->SetColor(_parts.ColorOnCompleted);
        if (currentText) currentText->SetColor(_parts.ColorOnCompleted);
        Grey(_parts.GraphicToGreyedOnCompleted);
    }
    // Comes after the completion colours, so a graphic in this list keeps such a colour and only
    // loses opacity.
    if (!active) Grey(_parts.GreyedGraphics);
}

}  // namespace VMR::Core::Scenes::Transition::Profile::UI
