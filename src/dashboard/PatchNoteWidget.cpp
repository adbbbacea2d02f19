/*
 * Fills one version's widget by copying templates held in its parts and placing the copies under
 * its own transform. AddCategoryBlock makes the blocks through InstantiateBlock and the gaps
 * through AddSpace; both record what they make in one list and push the bottom marker back to the
 * end. CalaculateLineLenght then measures from the line to that marker, so it has to run after the
 * blocks are added and laid out.
 */
#include "dashboard/PatchNoteWidget.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ReferenceMap.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/di/InstantiationService.h"

namespace VMR::Core::Scenes::Main::Dashboard::UI {

using namespace Platform;

void PatchNoteCategoryWidget::RemapReferences(const ReferenceMap& map) { map.Remap(LineRectTransform); }

// Each handle in the parts is passed on, the two visual lists one by one. A handle newly added to
// Parts has to be added here as well.
void PatchNoteWidget::RemapReferences(const ReferenceMap& map) {
    map.RemapAll(_parts.VersionText, _parts.TitleText, _parts.DateText, _parts.CanvasGroup, _parts.CategoryTitleTemplate,
                 _parts.CategoryCategoryTemplate, _parts.CategorySubtitleTemplate, _parts.CategoryContentTemplate, _parts.Spacement,
                 _parts.LimitePatchRect, _parts.LineRect);
    for (auto& visual : _parts.PatchVisuals) map.Remap(visual);
    for (auto& visual : _parts.HotfixVisuals) map.Remap(visual);
}

// The three block templates are only copied from, so they are hidden; the title object is shown
// itself.
void PatchNoteWidget::Start() {
    if (auto* title = _parts.CategoryTitleTemplate.Get()) title->SetActive(true);
    for (const auto* block : {&_parts.CategoryCategoryTemplate, &_parts.CategorySubtitleTemplate, &_parts.CategoryContentTemplate})
        if (auto* live = block->Get()) live->SetActive(false);
}

// Without a live label the stored version stays unchanged too, so GetVersionFull tells what was
// last put on the label. SetTypeText works the same way.
void PatchNoteWidget::SetVersionText(const std::string& version) {
    auto* text = _parts.VersionText.Get();
    if (!text) return;
    text->SetText(version);
    _versionFull = version;
}

void PatchNoteWidget::SetTypeText(const std::string& type) {
    auto* text = _parts.TitleText.Get();
    if (!text) return;
    text->SetText(type);
    _type = type;
}

void PatchNoteWidget::SetDateText(const std::string& date) {
    if (auto* text = _parts.DateText.Get()) text->SetText(date);
}

void PatchNoteWidget::ShowType(bool isPatch, bool isHotfix) {
    _isPatch = isPatch;
    _isHotfix = isHotfix;
    for (auto& visual : _parts.PatchVisuals)
        if (auto* live = visual.Get()) live->GetGameObject().SetActive(isPatch);
    for (auto& visual : _parts.HotfixVisuals)
        if (auto* live = visual.Get()) live->GetGameObject().SetActive(isHotfix);
}

void PatchNoteWidget::AddCategoryBlock(const std::string& category, const std::string& subtitle, const std::string& content) {
    // The flag turns true on the first call, so no gap is put above the first block. Later calls
    // add a gap only when they bring a category: category, subtitle, content, category puts one
    // gap, before the fourth.
    if (!_isFirstCategory) _isFirstCategory = true;
    else if (!category.empty()) AddSpace(CATEGORY_SPACING);
    GameObject* made = InstantiateBlock(_parts.CategoryCategoryTemplate, category, false);
    InstantiateBlock(_parts.CategorySubtitleTemplate, subtitle, false);
    InstantiateBlock(_parts.CategoryContentTemplate, content, false);
    // The height recorded is that of the title object, not of the new block; CalaculateLineLenght
    // subtracts it.
    if (made)
        if (auto* title = _parts.CategoryTitleTemplate.Get())
            if (auto* rect = RectTransform::Of(&title->GetTransform())) _patchTitleBlockLenght = rect->GetRect().height;
}

GameObject* PatchNoteWidget::InstantiateBlock(const Handle<GameObject>& blockTemplate, const std::string& content, bool addSpace) {
    GameObject* original = blockTemplate.Get();
    // Empty text makes no block. This lets AddCategoryBlock pass all three texts on although an
    // entry from the parser fills just one.
    if (content.empty() || !original || !_instantiate) return nullptr;
    GameObject& block = _instantiate->Instantiate(*original, &GetTransform());
    if (auto* text = block.GetComponentInChildren<Text>(true)) text->SetText(content);
    // The copy may come from a template that Start has hidden, so it is switched on here.
    block.SetActive(true);
    _childs.emplace_back(&block);
    // The bottom marker stays under the last block.
    if (auto* marker = _parts.LimitePatchRect.Get()) marker->SetAsLastSibling();
    if (addSpace) AddSpace(std::nullopt);
    return &block;
}

void PatchNoteWidget::AddSpace(std::optional<float> preferredHeight) {
    auto* spacer = _parts.Spacement.Get();
    if (!spacer || !_instantiate) return;
    LayoutElement& created = _instantiate->Instantiate(*spacer, &GetTransform());
    created.GetGameObject().SetActive(true);
    _childs.emplace_back(&created.GetGameObject());
    // Without a height the copy keeps the one set on the template.
    if (preferredHeight) created.SetPreferredHeight(*preferredHeight);
    if (auto* marker = _parts.LimitePatchRect.Get()) marker->SetAsLastSibling();
}

void PatchNoteWidget::CalaculateLineLenght() {
    auto* line = _parts.LineRect.Get();
    auto* marker = _parts.LimitePatchRect.Get();
    if (!line || !marker) return;
    // With the line at y -20, the marker at y -500, a title height of 30 and a marker height of
    // 10, the length is -20 + 500 - 30 - 10 = 440. The line is drawn 5 shorter, at 435, while
    // LineLength still reports 440.
    _lineLenght = line->AnchoredPosition().y - marker->AnchoredPosition().y - _patchTitleBlockLenght - marker->GetRect().height;
    line->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, _lineLenght - 5);
}

int PatchNoteWidget::GetHeight() const {
    const auto* rect = RectTransform::Of(&GetTransform());
    // The cast drops the fraction, so 120.9 gives 120.
    return rect ? static_cast<int>(rect->GetRect().height) : 0;
}

void PatchNoteWidget::SetAlpha(float alpha) {
    if (auto* group = _parts.CanvasGroup.Get()) group->SetAlpha(alpha);
}

}  // namespace VMR::Core::Scenes::Main::Dashboard::UI
