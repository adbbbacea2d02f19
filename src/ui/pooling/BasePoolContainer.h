/*
 * Shows a long model list through a small pool of entries that are re-bound as the view scrolls.
 * `Init` checks the set-up and builds the pool, `Fill` binds the first models, and `Update` then
 * moves at most one row per frame between the ends and refreshes the focus. `_modelMin` to
 * `_modelMax` is the inclusive range of `Models` bound to the pool, and the clamp flags tell
 * `MoveRow` that an end is reached. Entries have two orders, pool order in `_instances` and
 * display order among the content's children; `Clear` brings them together again.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Unit.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/di/InstantiationService.h"
#include "systems/device/PlatformSystem.h"
#include "ui/pooling/BasePoolEntry.h"
#include "ui/pooling/PoolContainerSupport.h"
#include "ui/pooling/PoolScrollRect.h"

namespace VMR::Core::UI {

// A long list of models shown in a vertical scroll view through a small pool of entries: a row that
// leaves the view on one side moves to the other with the next or previous models, and the content
// shifts by one row so the picture does not jump. The content is only as tall as the pooled rows.
// Display position: an entry's child index in the content minus 1 (the hidden template stays first).
template <class TEntry, class TModel>
class BasePoolContainer : public Platform::Behaviour {
public:
    using Entry = TEntry;
    using Model = TModel;
    using ModelList = std::vector<TModel>;
    using Selector = std::function<bool(const TModel&)>;
    using Updater = std::function<TModel(const TModel&)>;
    using InjectMethod = Platform::Deps<Platform::DiContainer>;

    BasePoolContainer() = default;
    // Only the set-up is copied. The copy has no pool, models or listener and has to go through
    // `Init` itself.
    BasePoolContainer(const BasePoolContainer& other)
        : Platform::Behaviour(other),
          _instantiate(other._instantiate),
          _platformService(other._platformService),
          _incrementSelection(other._incrementSelection),
          _template(other._template) {}
    ~BasePoolContainer() override { Unsubscribe(); }

    // The instantiation service is the scene's; the platform system may be absent.
    void Construct(Platform::DiContainer& container) {
        _instantiate = container.TryResolve<Services::Instantiation::InstantiationService>();
        _platformService = container.TryResolve<Systems::Device::PlatformSystem>();
    }

    void SetTemplate(TEntry* entryTemplate) { _template = entryTemplate; }
    void SetIncrementSelection(bool increment) { _incrementSelection = increment; }

    // May be called again after a failure: `_isInit` stays false until each check has passed, so
    // the next `Fill` or `SetModel` retries.
    void Init() {
        if (_isInit) return;
        if (TEntry* entryTemplate = _template.Get()) entryTemplate->GetGameObject().SetActive(false);
        _scroll = GetComponent<PoolScrollRect>();
        if (PoolScrollRect* scroll = _scroll.Get()) {
            scroll->DisableScrollBars();
            _scrollRect = scroll->GetRectTransform();
            // Keeps a retried `Init` from adding a second listener.
            if (_valueListener == 0) {
                _valueListener = scroll->OnValueChanged().AddListener(
                    [this](Platform::Vector2 position) { _scrollUpdateSubject.OnNext(position); });
            }
        }
        if (!PoolContainerSupport::CheckContent(*this, _scroll.Get(), LayoutGroup())) return;
        if (!_template) {
            Utils::Logging::Log::Error("No entry template on " + PoolContainerSupport::PathOf(*this),
                                       PoolContainerSupport::LOG);
            return;
        }
        // `VisibleItemCount` divides by the row height, so it is checked before the pool is sized.
        if (!PoolContainerSupport::CheckRowHeight(*this, DeductRowHeight())) return;
        // Set before the sizing, which may call `Fill`; `Fill` would otherwise enter `Init` again.
        _isInit = true;
        RefreshPoolsizeAndInstances();
    }

    void Fill(const ModelList& models) {
        if (!_isInit) Init();
        if (!_isInit) return;
        // Comes before the window is reset, because `Clear` also resets the clamp flags and lines
        // the children up in pool order.
        Clear();
        ClearPooler();
        Models = std::make_shared<ModelList>(models);
        // 0 to −1 is an empty window; the loop below raises the upper end once per bound entry.
        _modelMin = 0;
        _modelMax = -1;
        _isClampedTop = true;
        if (_scroll->GetMovementType() == Platform::ScrollRect::MovementType::Unrestricted) {
            _scroll->SetMovementType(Platform::ScrollRect::MovementType::Clamped);
        }
        const int count = ModelCount();
        // After `Clear`, pool index equals display position. With 12 entries and 5 models, entries
        // 0 to 4 are bound, `_modelMax` ends at 4, the other 7 are emptied and the bottom counts
        // as reached.
        for (size_t i = 0; i < _instances.size(); ++i) {
            TEntry* entry = _instances[i].Get();
            if (!entry) continue;
            if (static_cast<int>(i) < count) {
                SetEntryModel(*entry, (*Models)[i]);
                ++_modelMax;
            } else {
                entry->SetEmpty();
                _isClampedBot = true;
            }
        }
        SelectFocusedRange(DeductItemCountByRow(), true, true);
        _needRefresh = false;
    }

    // Keeps the list itself; the pool is re-filled from it by the next pool sizing.
    void SetModel(std::shared_ptr<ModelList> models) {
        Models = std::move(models);
        // Makes the next sizing run although the items per row are unchanged. An initialised
        // container reaches it in `Update`, another one at once through `Init`.
        _needRefresh = true;
        if (!_isInit) Init();
    }

    void AddModels(const ModelList& models, bool addBefore) {
        if (addBefore) {
            // Backwards, because each insertion goes to the very front: [a, b] before [c] adds b,
            // then a, and gives [a, b, c].
            for (auto it = models.rbegin(); it != models.rend(); ++it) AddModel(*it, true);
        } else {
            for (const TModel& model : models) AddModel(model, false);
        }
    }

    void AddModel(const TModel& model, bool addBefore) {
        if (!model) return;
        // An empty list has no window to extend, so `Fill` sets one up, initialising the container
        // if needed.
        if (!Models || Models->empty()) {
            Fill(ModelList{model});
            return;
        }
        if (!_isInit || _instances.empty()) return;
        if (addBefore) {
            AddAtFront(model);
        } else {
            AddAtEnd(model);
        }
        SelectFocusedRange(_itemByRow, true, true);
    }

    void UpdateModel(const Updater& update, const Selector& selector) {
        if (!Models || !_hasPool || !selector) return;
        auto found = std::find_if(Models->begin(), Models->end(), selector);
        if (found == Models->end()) return;
        // A copy, since the list slot is overwritten below and `ApplyModel` still needs the old
        // value.
        const TModel model = *found;
        const TModel newModel = update ? update(model) : TModel{};
        *found = newModel;
        for (const auto& handle : _instances) {
            TEntry* entry = handle.Get();
            // Each entry keeps its own `Model`, not yet replaced here, so the selector is run on
            // the old one. A model outside the pool changes in the list only and shows up when its
            // row is bound.
            if (!entry || !entry->Model || !selector(entry->Model)) continue;
            entry->SetModel(newModel);
            ApplyModel(*entry, model, newModel);
            break;
        }
    }

    void RemoveModel(const TModel& model) {
        if (!Models || Models->empty() || !_hasPool || !model) return;
        auto found = std::find(Models->begin(), Models->end(), model);
        if (found == Models->end()) return;
        RemoveAt(static_cast<int>(found - Models->begin()));
    }
    void RemoveModel(const Selector& selector) {
        if (!Models || Models->empty() || !_hasPool || !selector) return;
        auto found = std::find_if(Models->begin(), Models->end(), selector);
        if (found == Models->end()) return;
        RemoveAt(static_cast<int>(found - Models->begin()));
    }

    // Empties the entries (content shown, no model) and returns the view to the top; Models stay.
    void Clear() {
        if (!_scroll || !_hasPool || _instances.empty()) return;
        ClearEntries();
        _scroll->SetVerticalNormalizedPosition(1.0f);
        for (const auto& handle : _instances) {
            TEntry* entry = handle.Get();
            if (!entry) continue;
            // Each entry goes to the end in turn, which leaves the children in pool order behind
            // the template: B, C, A becomes A, B, C.
            entry->GetTransform().SetAsLastSibling();
            entry->GetGameObject().SetActive(true);
            entry->SetModel(TModel{});
        }
        _isClampedTop = false;
        _isClampedBot = false;
        _poolSize = VisibleItemCount(DeductItemCountByRow());
    }

    // Unlike `Clear`, this keeps the scroll position, the child order and the model window.
    void ClearEntries() {
        if (!_hasPool) return;
        for (const auto& handle : _instances) {
            TEntry* entry = handle.Get();
            if (!entry) continue;
            ClearEntry(*entry);
            entry->SetSkeleton();
        }
    }

    void UpdateEntries() {
        for (const auto& handle : _instances) {
            if (TEntry* entry = handle.Get()) UpdateSelection(*entry);
        }
    }

    void Dispose() {
        for (const auto& handle : _instances) {
            TEntry* entry = handle.Get();
            if (!entry) continue;
            DestroyEntry(*entry);
            Platform::DestroyImmediate(*entry);
        }
        _instances.clear();
        _hasPool = false;
        OnDestruction();
    }

    const std::vector<Platform::Handle<TEntry>>& GetEntries() const { return _instances; }
    // Follows pool order, which can differ from display order, and includes the empty models of
    // unfilled entries.
    ModelList VisibleModels() const {
        ModelList models;
        for (const auto& handle : _instances) {
            if (const TEntry* entry = handle.Get()) models.push_back(entry->Model);
        }
        return models;
    }
    int DisplayedModelCount() const { return _modelMax - _modelMin + 1; }
    float GetCurrentScrollValue() const {
        const int count = ModelCount();
        // Stays below 1, as the last index is one less than the count: 11 of 30 gives about 0.37.
        return count == 0 ? 0.0f : static_cast<float>(_modelMax) / static_cast<float>(count);
    }
    Platform::Observable<Platform::Vector2> ScrollUpdateEvent() const { return _scrollUpdateSubject.AsObservable(); }
    int VisibleItemCount(int itemByRow) const {
        // Whole rows that fit plus five spare ones: a view of 600 with rows of 100 and two items
        // per row gives 2 × (6 + 5) = 22.
        return itemByRow * (static_cast<int>(std::trunc(ViewHeight() / DeductRowHeight())) + 5);
    }
    int IndexOf(float progress, int itemByRow, float rowHeight) const {
        return PoolContainerSupport::IndexOf(ViewHeight(), ContentY(), progress, itemByRow, rowHeight);
    }
    bool IsInitialized() const { return _isInit; }
    bool IsClampedTop() const { return _isClampedTop; }
    bool IsClampedBot() const { return _isClampedBot; }
    int ModelMin() const { return _modelMin; }
    int ModelMax() const { return _modelMax; }

    std::shared_ptr<ModelList> Models;

protected:
    virtual Platform::LayoutGroup* LayoutGroup() const = 0;
    virtual int DeductItemCountByRow() const = 0;
    virtual float DeductTotalHeight(int poolsize, int itemByRow) const = 0;
    virtual float DeductRowHeight() const = 0;
    virtual float DeductRowWidth() const = 0;
    // Runs after the entry has taken the new model; the old one is passed so that a subclass can
    // let go of it. Either may be empty.
    virtual void ApplyModel(TEntry& entry, const TModel& previousModel, const TModel& newModel) {
        (void)entry, (void)previousModel, (void)newModel;
    }
    // Called once per new entry, when it is already active and stored in `_instances`.
    virtual void CreateEntry(TEntry& entry) { (void)entry; }
    virtual void ApplySelection(TEntry& entry, bool isSelected) { (void)entry, (void)isSelected; }
    virtual void UpdateSelection(TEntry& entry) { (void)entry; }
    virtual void ClearPooler() {}
    virtual void ClearEntry(TEntry& entry) { (void)entry; }
    // `RemoveEntry` is for entries dropped when the pool shrinks, `DestroyEntry` for those taken
    // down by `Dispose`.
    virtual void RemoveEntry(TEntry& entry) { (void)entry; }
    virtual void DestroyEntry(TEntry& entry) { (void)entry; }
    virtual void OnDestruction() {}

    Platform::RectTransform* ContentRect() const {
        if (PoolScrollRect* scroll = _scroll.Get()) return scroll->Content();
        if (auto* scroll = GetComponent<PoolScrollRect>()) return scroll->Content();
        return nullptr;
    }
    TEntry* Template() const { return _template.Get(); }

    void Start() override {
        if (!_platformService) return;
        _resize = _platformService->ObservableResizeEvent().Subscribe([this](const Platform::Unit&) {
            if (_isInit) RefreshPoolsizeAndInstances();
        });
    }
    void OnDestroy() override { Unsubscribe(); }
    void RemapReferences(const Platform::ReferenceMap& map) override { map.Remap(_template); }

    void Update() override {
        if (!_isInit || !Models) return;
        RefreshPoolsizeAndInstances();
        if (Platform::LayoutGroup* layout = LayoutGroup()) {
            Platform::RectOffset padding = layout->Padding();
            padding.Top = 0;
            padding.Bottom = 0;
            if (!(padding == layout->Padding())) layout->SetPadding(padding);
        }
        const int n = WindowCount();
        if (Platform::RectTransform* content = ContentRect()) {
            content->SetSizeDelta({content->SizeDelta().x, DeductTotalHeight(n, _itemByRow)});
        }
        const float rowHeight = DeductRowHeight();
        Range range = FocusedRange(_itemByRow, rowHeight, n);
        if (std::max(0, range.Top) + std::max(0, n - (range.BottomRow + _itemByRow)) >= 1) {
            // Aims for equal spare rows on both sides. With one item per row, n = 11 and positions
            // 4 to 9 in view, 4 rows are above and 1 below, so the half is 2; 9 + 2 ≥ 11 moves the
            // first row to the end.
            const int margin = range.Above + range.Below >= 2 ? range.Half * _itemByRow : 0;
            if (range.Top - margin < 0) {
                if (MoveRow(false, _itemByRow, rowHeight)) {
                    // A row taken to the front pushes the visible entries back by one row, so the
                    // range follows instead of being measured again.
                    range.Top += _itemByRow;
                    range.Last += _itemByRow;
                }
            } else if (range.Last + margin >= n) {
                if (MoveRow(true, _itemByRow, rowHeight)) {
                    range.Top -= _itemByRow;
                    range.Last -= _itemByRow;
                }
            }
        }
        Widen(range);
        SelectFocusedEntries(range.Top, range.Last, false);
    }

private:
    // Display positions: `Top` and `Last` bound the entries in view and `BottomRow` is the first
    // position of the lowest row. `Above` and `Below` count whole spare rows, `Half` the rows due
    // on each side.
    struct Range {
        int Top = 0;
        int BottomRow = 0;
        int Last = 0;
        int Above = 0;
        int Below = 0;
        int Half = 0;
    };

    int ModelCount() const { return Models ? static_cast<int>(Models->size()) : 0; }
    int WindowCount() const { return std::min(_poolSize, ModelCount()); }
    float ViewHeight() const {
        const Platform::RectTransform* rect = _scrollRect.Get();
        return rect ? rect->GetRect().height : 0.0f;
    }
    float ContentY() const {
        const Platform::RectTransform* content = ContentRect();
        return content ? content->AnchoredPosition().y : 0.0f;
    }
    static bool IsPresent(const TModel& model) { return static_cast<bool>(model); }

    void Unsubscribe() {
        _resize.Dispose();
        if (_valueListener != 0) {
            if (PoolScrollRect* scroll = _scroll.Get()) scroll->OnValueChanged().RemoveListener(_valueListener);
            // Zero marks no listener, so a second call from the destructor does not remove it
            // again.
            _valueListener = 0;
        }
    }

    void SetEntryModel(TEntry& entry, const TModel& model) {
        const TModel previous = entry.Model;
        entry.SetModel(model);
        ApplyModel(entry, previous, model);
        entry.ApplyModel(model);
    }

    Range FocusedRange(int itemByRow, float rowHeight, int n) const {
        Range range;
        range.Top = IndexOf(0.0f, itemByRow, rowHeight);
        range.BottomRow = IndexOf(1.0f, itemByRow, rowHeight);
        range.Last = range.BottomRow + itemByRow - 1;
        // `_itemByRow` is 0 until the pool is first sized; the floor of 1 prevents a division by
        // zero.
        const int rowSize = std::max(1, _itemByRow);
        range.Above = std::max(0, range.Top) / rowSize;
        range.Below = std::max(0, n - (range.BottomRow + itemByRow)) / rowSize;
        range.Half = (range.Above + range.Below) / 2;
        return range;
    }
    void Widen(Range& range) const {
        if (!_incrementSelection) return;
        // One row more on each side, and only with a spare row per side: with two items per row, 4
        // to 13 becomes 2 to 15.
        const int widening = std::min(1, range.Half);
        range.Top -= widening * _itemByRow;
        range.Last += widening * _itemByRow;
    }
    void SelectFocusedRange(int itemByRow, bool isStart, bool widen) {
        Range range = FocusedRange(itemByRow, DeductRowHeight(), WindowCount());
        if (widen) Widen(range);
        SelectFocusedEntries(range.Top, range.Last, isStart);
    }

    void SelectFocusedEntries(int minSiblingIndex, int maxSiblingIndex, bool isStart) {
        for (const auto& handle : _instances) {
            TEntry* entry = handle.Get();
            if (!entry) continue;
            const int position = entry->GetTransform().GetSiblingIndex() - 1;
            entry->ApplySiblingIndex(position);
            const bool focused = minSiblingIndex <= position && position <= maxSiblingIndex;
            // Per-frame calls touch only entries whose focus changed. `isStart` forces all of
            // them, because a new binding has to receive its selection even when the flag is the
            // same.
            if (focused == entry->IsSelected && !isStart) continue;
            entry->SetSelected(focused);
            ApplySelection(*entry, focused);
            entry->ApplySelection(focused);
        }
    }

    int GetModelIndex(bool next) {
        const int count = ModelCount();
        const int poolCount = static_cast<int>(_instances.size());
        if (next) {
            if (_modelMax < count - 1) {
                const int oldMax = _modelMax++;
                // The window grows until it fills the pool, then slides. With 12 entries on 0 to
                // 11, the next model is 12: 11 − 0 + 2 = 13 exceeds 12, so the window becomes 1 to
                // 12.
                if (oldMax - _modelMin + 2 > poolCount) ++_modelMin;
                return _modelMax;
            }
            // No model is left: the moved entry is to be empty, and the window loses the model it
            // showed at the front.
            if (_modelMin < count) ++_modelMin;
            return -1;
        }
        if (_modelMin > 0) {
            const int oldMin = _modelMin--;
            // The mirror case: with 12 entries, 5 to 16 becomes 4 to 15 and 4 is returned.
            if (_modelMax - oldMin + 2 > poolCount) --_modelMax;
            return _modelMin;
        }
        if (_modelMax >= 0) --_modelMax;
        return -1;
    }

    void MoveItem(TEntry& entry, bool startToEnd) {
        const int index = GetModelIndex(startToEnd);
        if (index == -1) {
            entry.SetEmpty();
        } else {
            SetEntryModel(entry, (*Models)[static_cast<size_t>(index)]);
        }
        if (startToEnd) {
            entry.GetTransform().SetAsLastSibling();
        } else {
            // Index 1 is right behind the template. Going back, a row is filled from its end:
            // models 3 and 2 are placed in turn and stand as 2, 3.
            entry.GetTransform().SetSiblingIndex(1);
        }
        // Each moved entry rewrites both flags, so the last one of the row decides. With 29 models
        // and two items per row, the final row gets model 28 and an empty entry, and the bottom is
        // clamped.
        _isClampedTop = index == 0;
        _isClampedBot = index == -1 || index == ModelCount() - 1;
        entry.ApplySelection(false);
    }

    bool MoveRow(bool startToEnd, int itemByRow, float rowHeight) {
        // A refusal leaves the order and the scroll offset untouched, so a caller must then leave
        // its range alone too.
        if ((_isClampedBot && startToEnd) || (_isClampedTop && !startToEnd)) return false;
        Platform::RectTransform* content = ContentRect();
        if (!content) return false;
        for (int i = 0; i < itemByRow; ++i) {
            const int childCount = content->GetTransform().ChildCount();
            if (childCount < 2) break;
            // Looked up anew each time, since `MoveItem` has just changed the child order.
            Platform::Transform& child = content->GetTransform().GetChild(startToEnd ? 1 : childCount - 1);
            if (TEntry* entry = child.GetGameObject().template GetComponent<TEntry>()) MoveItem(*entry, startToEnd);
        }
        // A row leaving the top pulls the others up by its height, and the shift undoes that; a
        // row added at the top needs the opposite.
        _scroll->ShiftY(startToEnd ? -rowHeight : rowHeight);
        return true;
    }

    // Entries in display order, the template left out.
    std::vector<TEntry*> EntriesInDisplayOrder() const {
        std::vector<TEntry*> entries;
        const Platform::RectTransform* content = ContentRect();
        if (!content) return entries;
        const Platform::Transform& transform = content->GetTransform();
        for (int i = 1; i < transform.ChildCount(); ++i) {
            if (TEntry* entry = transform.GetChild(i).GetGameObject().template GetComponent<TEntry>()) {
                entries.push_back(entry);
            }
        }
        return entries;
    }

    void AddAtEnd(const TModel& model) {
        const std::vector<TEntry*> displayed = EntriesInDisplayOrder();
        if (!displayed.empty()) {
            const TModel& lastShown = displayed.back()->Model;
            auto found = std::find(Models->begin(), Models->end(), lastShown);
            const bool endInPool = IsPresent(lastShown) && found != Models->end() &&
                                   found - Models->begin() == static_cast<std::ptrdiff_t>(Models->size()) - 1;
            if (endInPool) {
                // With 12 entries on 12 models just filled, the top is clamped and `MoveRow`
                // refuses, so the flag has to be cleared here; a later move down can then bring in
                // the thirteenth model.
                if (_instances.size() == Models->size()) _isClampedBot = false;
                MoveRow(false, _itemByRow, DeductRowHeight());
            }
        }
        Models->push_back(model);
        // The first free entry in display order follows the last model shown, so the order holds.
        for (TEntry* entry : EntriesInDisplayOrder()) {
            if (!entry->IsSkeleton && !entry->IsEmpty) continue;
            SetEntryModel(*entry, model);
            ++_modelMax;
            break;
        }
    }

    // The window stays on the models it showed; with the start in view, it re-binds from the new first
    // model, so nothing is shown twice or skipped.
    void AddAtFront(const TModel& model) {
        Models->insert(Models->begin(), model);
        if (!_isClampedTop) {
            // Insertion shifts each index by one, so 5 to 16 becomes 6 to 17 for the same models.
            ++_modelMin;
            ++_modelMax;
            return;
        }
        const std::vector<TEntry*> displayed = EntriesInDisplayOrder();
        // 12 entries and 13 models show 12, window 0 to 11; with 5 models it is 0 to 4, the rest
        // is emptied and the bottom is clamped.
        const int shown = std::min(static_cast<int>(displayed.size()), ModelCount());
        for (int j = 0; j < static_cast<int>(displayed.size()); ++j) {
            if (j < shown) {
                SetEntryModel(*displayed[static_cast<size_t>(j)], (*Models)[static_cast<size_t>(j)]);
            } else {
                displayed[static_cast<size_t>(j)]->SetEmpty();
            }
        }
        _modelMin = 0;
        _modelMax = shown - 1;
        _isClampedBot = shown < static_cast<int>(displayed.size());
    }

    void RemoveAt(int index) {
        const int count = ModelCount();
        // Read first, because `Clear` and `Fill` return to the top and rewrite both flags.
        const float position = _scroll->VerticalNormalizedPosition();
        const bool clampedTop = _isClampedTop;
        const bool clampedBot = _isClampedBot;
        const float ratio = count < 2 ? 0.0f : static_cast<float>(index) / static_cast<float>(count - 1);
        Models->erase(Models->begin() + index);
        Clear();
        const ModelList copy = *Models;
        Fill(copy);
        const int itemByRow = DeductItemCountByRow();
        if (Platform::RectTransform* content = ContentRect()) {
            // Sized now instead of in the next `Update`, since the normalised position set below
            // depends on the content's height.
            content->SetSizeDelta({content->SizeDelta().x, DeductTotalHeight(WindowCount(), itemByRow)});
        }
        const int remaining = ModelCount();
        if (clampedTop) {
            _scroll->SetVerticalNormalizedPosition(1.0f);
        } else if (clampedBot) {
            _scroll->SetVerticalNormalizedPosition(0.0f);
        } else if (remaining > 0) {
            float next = position;
            if (ratio < position) next = std::clamp(position - 1.0f / static_cast<float>(remaining), 0.0f, 1.0f);
            _scroll->SetVerticalNormalizedPosition(next);
        }
        SelectFocusedRange(itemByRow, true, false);
    }

    void RefreshPoolsizeAndInstances() {
        const int itemByRow = DeductItemCountByRow();
        // `Update` calls this each frame; it goes on only when a new list waits or the items per
        // row have changed.
        if (!_needRefresh && itemByRow == _itemByRow) return;
        _itemByRow = itemByRow;
        _poolSize = VisibleItemCount(itemByRow);
        if (!_hasPool) {
            _instances.assign(static_cast<size_t>(_poolSize), {});
            _hasPool = true;
        }
        while (static_cast<int>(_instances.size()) > _poolSize) {
            Platform::Handle<TEntry> slot = _instances.front();
            _instances.erase(_instances.begin());
            if (TEntry* entry = slot.Get()) {
                RemoveEntry(*entry);
                // At once, so that child indices stay display positions.
                Platform::DestroyImmediate(entry->GetGameObject());
            }
        }
        Platform::RectTransform* content = ContentRect();
        for (int i = 0; i < _poolSize; ++i) {
            if (static_cast<int>(_instances.size()) <= i) _instances.emplace_back();
            // Live entries are kept, so only missing or destroyed ones are made anew.
            if (_instances[static_cast<size_t>(i)]) continue;
            TEntry& entry = NewEntry(content);
            entry.GetGameObject().SetName(std::to_string(i));
            entry.ApplyInstanceIndex(i);
            entry.SetSkeleton();
            entry.GetGameObject().SetActive(true);
            // Stored before `CreateEntry`, so the hook can find the entry in the pool.
            _instances[static_cast<size_t>(i)] = &entry;
            CreateEntry(entry);
        }
        if (Models) {
            const ModelList copy = *Models;
            // Binds old and new entries afresh, restores the child order and clears
            // `_needRefresh`.
            Fill(copy);
        }
    }

    TEntry& NewEntry(Platform::RectTransform* content) {
        Platform::Transform* parent = content ? &content->GetTransform() : nullptr;
        if (_instantiate) return _instantiate->Instantiate(*_template, parent);
        return Platform::Instantiate(*_template, parent);
    }

    // Resolved in `Construct` and not owned; when null, `NewEntry` falls back to plain
    // instantiation.
    Services::Instantiation::InstantiationService* _instantiate = nullptr;
    Systems::Device::PlatformSystem* _platformService = nullptr;
    bool _incrementSelection = false;
    Platform::Handle<TEntry> _template;
    Platform::Handle<PoolScrollRect> _scroll;
    Platform::Handle<Platform::RectTransform> _scrollRect;
    std::vector<Platform::Handle<TEntry>> _instances;
    bool _hasPool = false;
    bool _isInit = false;
    bool _isClampedTop = false;
    bool _isClampedBot = false;
    int _modelMin = 0;
    int _modelMax = -1;
    int _poolSize = 0;
    // Starting at 0, it differs from a real row's item count and lets the first sizing through.
    int _itemByRow = 0;
    bool _needRefresh = false;
    Platform::Subject<Platform::Vector2> _scrollUpdateSubject;
    Platform::Disposable _resize;
    uint64_t _valueListener = 0;
};

}  // namespace VMR::Core::UI
