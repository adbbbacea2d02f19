#include "ui/widgets/ScrollRectFocusItem.h"

#include <cmath>
#include <limits>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/ObservableTriggers.h"
#include "ui/Clickable.h"

namespace VMR::Core::Scenes::Common::UI {

ScrollRectFocusItem::ScrollRectFocusItem(const ScrollRectFocusItem& other)
    : Platform::Behaviour(other),
      BiggerSizeItem(other.BiggerSizeItem),
      SmallerSizeItem(other.SmallerSizeItem),
      _scrollRect(other._scrollRect),
      _viewport(other._viewport),
      _contentRect(other._contentRect),
      _horizontalLayout(other._horizontalLayout) {}

ScrollRectFocusItem::~ScrollRectFocusItem() { _disposables.Dispose(); }

void ScrollRectFocusItem::SetParts(const Parts& parts) {
    _scrollRect = parts.ScrollRect;
    _viewport = parts.Viewport;
    _contentRect = parts.ContentRect;
    _horizontalLayout = parts.HorizontalLayout;
}

void ScrollRectFocusItem::RemapReferences(const Platform::ReferenceMap& map) {
    map.RemapAll(_scrollRect, _viewport, _contentRect, _horizontalLayout);
    map.Remap(_listItem);
    map.Remap(_listItemHide);
}

Platform::Observable<ScrollRectFocusItem::PointerRef> ScrollRectFocusItem::ScrollRectDragEvent() const {
    if (Platform::ScrollRect* scroll = _scrollRect.Get()) return Platform::ObservableTriggers::OnDragAsObservable(scroll->GetGameObject());
    return {};
}

Platform::Observable<ScrollRectFocusItem::PointerRef> ScrollRectFocusItem::ScrollRectDragEndEvent() const {
    if (Platform::ScrollRect* scroll = _scrollRect.Get()) return Platform::ObservableTriggers::OnEndDragAsObservable(scroll->GetGameObject());
    return {};
}

void ScrollRectFocusItem::Start() {
    _disposables.Add(ScrollRectDragEvent().Subscribe([this](const PointerRef&) { CheckItemCloser(false); }));
    _disposables.Add(ScrollRectDragEndEvent().Subscribe([this](const PointerRef&) { CheckItemCloser(true); }));
    AddSpacer();
    AddSpacer();
    PlaceSpacers();
    CheckItemCloser(false);
}

// Room at both ends, so the first and the last items can reach the centre.
void ScrollRectFocusItem::AddSpacer() {
    Platform::RectTransform* content = _contentRect.Get();
    const Platform::RectTransform* viewport = _viewport.Get();
    if (!content || !viewport) return;
    const float spacing = _horizontalLayout ? _horizontalLayout->Spacing() : 0.0f;
    Platform::RectTransform& spacer = Platform::RectTransform::Create("Spacer", *content);
    spacer.GetGameObject().AddComponent<Platform::LayoutElement>().SetPreferredWidth(
        viewport->GetRect().width * 0.5f - (_widthDefaultItem + spacing) * 0.5f - spacing * 0.5f);
    _listItemHide.emplace_back(&spacer);
    CheckItemCloser(false);
}

void ScrollRectFocusItem::PlaceSpacers() {
    if (_listItemHide.size() < 2) return;
    if (Platform::RectTransform* first = _listItemHide[0].Get()) first->SetAsFirstSibling();
    if (Platform::RectTransform* last = _listItemHide[1].Get()) last->SetAsLastSibling();
}

void ScrollRectFocusItem::AddItem(Platform::RectTransform& item, int index) {
    if (auto* clickable = item.GetGameObject().GetComponent<Core::UI::Clickable>()) {
        _disposables.Add(clickable->ClickEvent().Subscribe([this, index](const Core::UI::ClickEvent&) {
            _indexCloset = index;
            ScaleItem(index);
            FocusItem(index, false);
            _focusItemEvent.OnNext(index);
        }));
    }
    _listItem.emplace_back(&item);
    _widthDefaultItem = item.GetRect().width;
    _heightDefaultItem = item.GetRect().height;
    PlaceSpacers();
}

void ScrollRectFocusItem::CheckItemCloser(bool force) {
    if (_listItem.empty()) return;
    const Platform::RectTransform* content = _contentRect.Get();
    const Platform::RectTransform* viewport = _viewport.Get();
    if (!content || !viewport) return;
    const float centre = viewport->GetRect().width * 0.5f;
    int nearest = -1;
    float best = std::numeric_limits<float>::infinity();
    for (size_t i = 0; i < _listItem.size(); ++i) {
        const Platform::RectTransform* item = _listItem[i].Get();
        if (!item) continue;
        const float distance = std::abs(item->AnchoredPosition().x + content->AnchoredPosition().x - centre);
        if (distance < best) {
            best = distance;
            nearest = static_cast<int>(i);
        }
    }
    if (nearest < 0) return;
    if (nearest != _indexCloset) {
        _indexCloset = nearest;
        ScaleItem(nearest);
        _focusItemEvent.OnNext(nearest);
    }
    if (force) {
        FocusItem(nearest, false);
        _focusItemEvent.OnNext(nearest);
    }
}

void ScrollRectFocusItem::Resize(Platform::RectTransform& item, float extra) {
    Platform::GameObject& object = item.GetGameObject();
    auto* element = object.GetComponent<Platform::LayoutElement>();
    if (!element) element = &object.AddComponent<Platform::LayoutElement>();
    element->SetPreferredWidth(_widthDefaultItem + extra);
    element->SetPreferredHeight(_heightDefaultItem + extra);
}

void ScrollRectFocusItem::RebuildContent() {
    if (Platform::RectTransform* content = _contentRect.Get()) Platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
}

void ScrollRectFocusItem::ScaleItem(int index) {
    if (!IsItemIndex(index)) return;
    for (size_t i = 0; i < _listItem.size(); ++i) {
        Platform::RectTransform* item = _listItem[i].Get();
        if (!item) continue;
        const int distance = std::abs(static_cast<int>(i) - index);
        Resize(*item, distance == 0 ? static_cast<float>(BiggerSizeItem) : distance == 1 ? static_cast<float>(SmallerSizeItem) : 0.0f);
    }
    RebuildContent();
}

void ScrollRectFocusItem::FocusItem(int index, bool force) {
    if (!IsItemIndex(index)) return;
    if (force) ScaleItem(index);
    Platform::ScrollRect* scroll = _scrollRect.Get();
    Platform::RectTransform* content = _contentRect.Get();
    const Platform::RectTransform* viewport = _viewport.Get();
    if (!content || !viewport) return;
    if (scroll) scroll->SetVelocity(Platform::Vector2::Zero());
    const float x = viewport->GetRect().width * 0.5f - _listItem[static_cast<size_t>(index)]->AnchoredPosition().x;
    content->SetAnchoredPosition({x, content->AnchoredPosition().y});
    if (force) RebuildContent();
}

void ScrollRectFocusItem::Clear() {
    for (auto& item : _listItem)
        if (Platform::RectTransform* rect = item.Get()) Platform::Destroy(rect->GetGameObject());
    _listItem.clear();
}

void ScrollRectFocusItem::OnDestroy() {
    _disposables.Dispose();
    _focusItemEvent.OnCompleted();
}

}  // namespace VMR::Core::Scenes::Common::UI
