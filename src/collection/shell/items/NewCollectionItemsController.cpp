/*
 * Shows a long text list with a small pool of row objects. Start builds all texts, sizes the
 * content for the full list and clones just enough rows to cover the viewport. Each scroll change
 * then runs Rebind, which works out the first index from the content's offset and gives every
 * pooled row a new position and text.
 */
#include "collection/shell/items/NewCollectionItemsController.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "utils/CompositeFormat.h"

namespace VMR::Core::Scenes::Main::NewCollection::Branches::Items {

using namespace Platform;

void NewCollectionItemsController::Start() {
    _texts.clear();
    _texts.reserve(ROW_COUNT);
    // A text that fails to format becomes an empty string, so later rows keep their index.
    for (int i = 0; i < ROW_COUNT; ++i) _texts.push_back(Utils::CompositeFormat::Format(ROW_FORMAT, {std::to_string(i)}).value_or(std::string()));
    // Subscribed before the check of the list parts, so the back button works even when the list
    // can't be built.
    if (auto* back = _parts.BackButton.Get())
        _subscriptions.Add(back->OnClickAsObservable().Subscribe([this](const Unit&) { _backClick.OnNext(Unit{}); }));
    RectTransform* content = _parts.Content.Get();
    RectTransform* viewport = _parts.Viewport.Get();
    RectTransform* rowTemplate = _parts.RowTemplate.Get();
    if (!content || !viewport || !rowTemplate) return;
    rowTemplate->GetGameObject().SetActive(false);
    // The full height gives the scroll view its whole range although only the pooled rows exist.
    content->SetSizeDelta({content->SizeDelta().x, ROW_HEIGHT * static_cast<float>(_texts.size())});
    // One spare row goes above the view and one covers a row cut off at the edge. A viewport 5.5
    // rows high gives 6 + 2 = 8 rows, or fewer if the list is shorter.
    const int pooled = std::min(static_cast<int>(_texts.size()), static_cast<int>(std::ceil(viewport->GetRect().height / ROW_HEIGHT)) + 2);
    for (int i = 0; i < pooled; ++i) {
        GameObject& row = Platform::Instantiate(rowTemplate->GetGameObject(), &content->GetTransform());
        row.SetName("Row" + std::to_string(i));
        _rows.emplace_back(row.GetComponent<RectTransform>());
    }
    if (auto* scroll = _parts.Scroll.Get())
        _subscriptions.Add(scroll->OnValueChangedAsObservable().Subscribe([this](const Vector2&) { Rebind(); }));
    // Fills the rows for the resting position, without waiting for a scroll event.
    Rebind();
}

void NewCollectionItemsController::Rebind() {
    const RectTransform* content = _parts.Content.Get();
    if (!content) return;
    // The content's top sits at the viewport's top at rest and rises as the list scrolls down.
    const float scrolled = std::max(0.0f, content->AnchoredPosition().y);
    // Starts one row above the view and stops where the pool reaches the end. With 100 texts and 8
    // rows, an offset of 10.5 rows gives 10 - 1 = 9, so rows 9 to 16 are bound; at the bottom the
    // limit is 92.
    const int first = std::clamp(static_cast<int>(scrolled / ROW_HEIGHT) - 1, 0, std::max(0, static_cast<int>(_texts.size()) - static_cast<int>(_rows.size())));
    for (size_t i = 0; i < _rows.size(); ++i) {
        RectTransform* row = _rows[i].Get();
        if (!row) continue;
        const int index = first + static_cast<int>(i);
        const bool shown = index < static_cast<int>(_texts.size());
        row->GetGameObject().SetActive(shown);
        if (!shown) continue;
        // Index 3 goes to -3.5 row heights, the middle of its slot, since y falls towards the
        // bottom.
        row->SetAnchoredPosition({0.0f, -ROW_HEIGHT * (static_cast<float>(index) + 0.5f)});
        if (auto* text = row->GetComponentInChildren<Text>(true)) text->SetText(_texts[static_cast<size_t>(index)]);
    }
}

// Covers every active row, including spare ones just outside the viewport. The negated y grows
// downwards, so sorting the pairs gives the texts from top to bottom.
std::vector<std::string> NewCollectionItemsController::ShownTexts() const {
    std::vector<std::pair<float, std::string>> shown;
    for (const auto& handle : _rows) {
        const RectTransform* row = handle.Get();
        if (!row || !row->GetGameObject().ActiveSelf()) continue;
        if (const auto* text = row->GetComponentInChildren<Text>(true)) shown.emplace_back(-row->AnchoredPosition().y, text->GetText());
    }
    std::sort(shown.begin(), shown.end());
    std::vector<std::string> texts;
    for (auto& [position, text] : shown) texts.push_back(std::move(text));
    return texts;
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::Items
