#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Subject.h"
#include "platform/ui/EventData.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace VMR::Core::Scenes::Common::UI {

// A horizontal carousel that enlarges the item nearest the view's centre, and its neighbours a little,
// and snaps the nearest item to the centre when a drag ends.
class ScrollRectFocusItem : public Platform::Behaviour {
public:
    using PointerRef = std::shared_ptr<Platform::PointerEventData>;

    struct Parts {
        Platform::ScrollRect* ScrollRect = nullptr;
        Platform::RectTransform* Viewport = nullptr;
        Platform::RectTransform* ContentRect = nullptr;
        Platform::HorizontalLayoutGroup* HorizontalLayout = nullptr;
    };

    ScrollRectFocusItem() = default;
    ScrollRectFocusItem(const ScrollRectFocusItem& other);
    ~ScrollRectFocusItem() override;

    void SetParts(const Parts& parts);
    int BiggerSizeItem = 70;
    int SmallerSizeItem = 40;

    void AddItem(Platform::RectTransform& item, int index);
    void Clear();
    void FocusItem(int index, bool force);
    void CheckItemCloser(bool force);
    void ScaleItem(int index);
    int FocusedIndex() const { return _indexCloset; }

    Platform::Observable<PointerRef> ScrollRectDragEvent() const;
    Platform::Observable<PointerRef> ScrollRectDragEndEvent() const;
    Platform::Observable<int> FocusItemEvent() const { return _focusItemEvent.AsObservable(); }

protected:
    void Start() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    void AddSpacer();
    void PlaceSpacers();
    void Resize(Platform::RectTransform& item, float extra);
    void RebuildContent();
    bool IsItemIndex(int index) const { return index >= 0 && index < static_cast<int>(_listItem.size()) && _listItem[static_cast<size_t>(index)]; }

    Platform::Handle<Platform::ScrollRect> _scrollRect;
    Platform::Handle<Platform::RectTransform> _viewport;
    Platform::Handle<Platform::RectTransform> _contentRect;
    Platform::Handle<Platform::HorizontalLayoutGroup> _horizontalLayout;
    std::vector<Platform::Handle<Platform::RectTransform>> _listItem;
    std::vector<Platform::Handle<Platform::RectTransform>> _listItemHide;
    int _indexCloset = -1;
    float _widthDefaultItem = 0.0f;
    float _heightDefaultItem = 0.0f;
    Platform::Subject<int> _focusItemEvent;
    Platform::CompositeDisposable _disposables;
};

}  // namespace VMR::Core::Scenes::Common::UI
