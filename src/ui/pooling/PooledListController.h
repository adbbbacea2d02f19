/*
 * Shows a long list of models with a small fixed set of entries under the content. Init creates
 * the entries once and subscribes OnScroll to the scroll view; OnScroll, AddModel and
 * CenterOnModel call Init themselves, so the parts must be set before them. SetFirstEntryIndex
 * jumps to a window of the list and OnScroll slides that window by one row, both filling entries
 * from Models through Bind. Which model a row shows depends on FirstEntryIndex and on the order of
 * the children, so code that changes one has to keep the other in step.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"
#include "platform/ui/RectTransform.h"
#include "ui/camera/CameraBindingService.h"
#include "ui/pooling/PoolContainerSupport.h"
#include "ui/pooling/PoolEntry.h"
#include "ui/pooling/PoolScrollRect.h"
#include "utils/extensions/RectTransformExtensions.h"
#include "utils/logging/Log.h"

namespace VMR::Core::UI {

// A simple virtualised vertical list: one entry per row that fits in the view plus two, and one entry at
// a time recycled from one end of the content to the other. The position of an entry among the
// content's children gives its model index relative to FirstEntryIndex.
template <class TModel, class TEntry>
class PooledListController : public Platform::Behaviour {
public:
    static constexpr float VERTICAL_POSITION_EPSILON = 0.01f;
    using InjectMethod = Platform::Deps<Services::Camera::CameraBindingService>;

    PooledListController() = default;
    // A copy takes the models and part references but not _isInit, FirstEntryIndex, _lastValue or
    // _valueListener. It therefore runs its own Init and registers its own listener; with a copied
    // id, Detach on the copy could remove the original's subscription.
    PooledListController(const PooledListController& other)
        : Platform::Behaviour(other),
          Models(other.Models),
          _entryTemplate(other._entryTemplate),
          _viewport(other._viewport),
          _content(other._content),
          _poolScrollRect(other._poolScrollRect),
          _topArrow(other._topArrow),
          _bottomArrow(other._bottomArrow),
          _camera(other._camera) {}
    ~PooledListController() override { Detach(); }

    void Construct(Services::Camera::CameraBindingService& camera) { _camera = &camera; }

    void SetParts(TEntry* entryTemplate, Platform::RectTransform* viewport, Platform::RectTransform* content,
                  PoolScrollRect* scroll) {
        _entryTemplate = entryTemplate;
        _viewport = viewport;
        _content = content;
        _poolScrollRect = scroll;
    }

    // _isInit is set last, so a call that stops at a missing part or a rejected row height leaves
    // it false and the next call tries again. With a viewport 500 high and a template 120 high,
    // GetMaxEntryCountInViewport gives 5 + 1 = 6, and 7 entries are created.
    void Init() {
        if (_isInit) return;
        if (!_entryTemplate || !_viewport || !_content || !_poolScrollRect) {
            Utils::Logging::Log::Error(
                "A template, a viewport, a content and a scroll view are needed: " + PoolContainerSupport::PathOf(*this),
                LOG);
            return;
        }
        if (!PoolContainerSupport::CheckRowHeight(*this, TemplateHeight())) return;
        const int entries = GetMaxEntryCountInViewport() + 1;
        for (int i = 0; i < entries; ++i) {
            TEntry& entry = Platform::Instantiate(*_entryTemplate, &_content->GetTransform());
            entry.GetGameObject().SetName(std::to_string(i));
        }
        _valueListener = _poolScrollRect->OnValueChanged().AddListener([this](Platform::Vector2 value) { OnScroll(value); });
        _lastValue = _content->AnchoredPosition().y;
        _isInit = true;
    }

    // Rows needed to cover the view, rounded up, plus one for the row cut off at the other edge
    // while scrolling. The test written as !(height > 0) also turns away a NaN height before the
    // division.
    int GetMaxEntryCountInViewport() const {
        const float height = TemplateHeight();
        if (!(height > 0.0f) || !_viewport) return 0;
        return static_cast<int>(std::ceil(_viewport->GetRect().height / height)) + 1;
    }

    // The active entries are taken to be a block at the front of the children, so the search stops
    // at the first inactive one: with the first 5 of 7 children active it returns 4, with none
    // active -1. Not const because it may run Init.
    int GetLastActiveEntryIndex() {
        Init();
        if (!_content) return -1;
        const Platform::Transform& content = _content->GetTransform();
        for (int i = 0; i < content.ChildCount(); ++i) {
            if (!content.GetChild(i).GetGameObject().ActiveInHierarchy()) return i - 1;
        }
        return content.ChildCount() - 1;
    }

    // Model index of the child at position 0; child j stands for model FirstEntryIndex + j. While
    // it is -1, OnScroll recycles nothing.
    int FirstEntryIndex = -1;
    int LastEntryIndex() { return FirstEntryIndex + GetLastActiveEntryIndex(); }
    float ScrollRectNormalizedPosition() const {
        PoolScrollRect* scroll = _poolScrollRect.Get();
        return scroll ? scroll->VerticalNormalizedPosition() : 0.0f;
    }
    std::vector<TEntry*> Entries() const { return GetComponentsInChildren<TEntry>(); }
    Platform::Observable<float> ScrollEvent() const { return _scrollEvent.AsObservable(); }

    // Reports the movement since the last handled position, then recycles one entry at most. The
    // movement event goes out even when the check below stops the recycling.
    void OnScroll(Platform::Vector2 value) {
        (void)value;
        Init();
        if (!_isInit) return;
        const int k = GetLastActiveEntryIndex();
        const float diff = _content->AnchoredPosition().y - _lastValue;
        _scrollEvent.OnNext(diff);
        Platform::Transform& content = _content->GetTransform();
        const int count = ModelCount();
        // Recycling needs a placed list with no more than one child hidden at the end: with 7
        // children, k has to be 5 or 6.
        if (FirstEntryIndex == -1 || count < k || k < content.ChildCount() - 2 || k < 0) return;
        using Utils::Extensions::RectTransformExtensions;
        const Platform::Rect view = RectTransformExtensions::GetScreenRect(*_viewport);
        auto* first = Platform::RectTransform::Of(&content.GetChild(0));
        auto* last = Platform::RectTransform::Of(&content.GetChild(k));
        // A written FirstEntryIndex may lie anywhere: an entry moves only to show a model of the list, and
        // the indices are worked out wide so that no sum overflows.
        if (diff > 0.0f && first) {
            // The model after the last one shown: with FirstEntryIndex 3 and k 6 the rows show 3
            // to 9, so the first entry is reused for 10 and FirstEntryIndex becomes 4.
            const int64_t index = static_cast<int64_t>(FirstEntryIndex) + k + 1;
            if (!Overlaps(RectTransformExtensions::GetScreenRect(*first), view) && InModels(index)) {
                first->GetTransform().SetAsLastSibling();
                // Taking a row from the top moves the remaining rows up by its height; shifting
                // the content by the same height makes up for it.
                _poolScrollRect->ShiftY(-first->GetRect().height);
                ++FirstEntryIndex;
                Bind(*first, static_cast<int>(index), static_cast<int>(index));
            }
        } else if (diff < 0.0f && last) {
            const int64_t index = static_cast<int64_t>(FirstEntryIndex) - 1;
            if (!Overlaps(RectTransformExtensions::GetScreenRect(*last), view) && InModels(index)) {
                last->GetTransform().SetAsFirstSibling();
                _poolScrollRect->ShiftY(last->GetRect().height);
                --FirstEntryIndex;
                Bind(*last, FirstEntryIndex, FirstEntryIndex);
            }
        }
        // Read again after the shift, so that the correction is not taken for scrolling in the
        // next call.
        _lastValue = _content->AnchoredPosition().y;
    }

    // Uses the first equal model and returns false when there is none. With 20 models and a
    // viewport count of 6, half is 3: index 1 shows the list from 0 at the top, index 18 shows 13
    // to 19 at the bottom, and index 8 shows 5 to 11 with the model in the middle row.
    bool CenterOnModel(const TModel& model) {
        Init();
        if (!_isInit) return false;
        auto found = std::find(Models.begin(), Models.end(), model);
        if (found == Models.end()) return false;
        const int index = static_cast<int>(found - Models.begin());
        const int most = GetMaxEntryCountInViewport();
        const int half = most / 2;
        const int count = ModelCount();
        if (index < half) {
            SetFirstEntryIndex(0);
            _poolScrollRect->SetNormalizedPosition({0.0f, 1.0f});
        } else if (index > count - 1 - half) {
            SetFirstEntryIndex(std::max(0, count - 1 - most));
            _poolScrollRect->SetNormalizedPosition({0.0f, 0.0f});
        } else {
            SetFirstEntryIndex(index - half);
            _poolScrollRect->SetNormalizedPosition({0.0f, 0.5f});
        }
        return true;
    }

    // All entries are hidden first, so a row that gets no model does not go on showing an old one.
    // The index is not clamped: with -2 the first two entries stay hidden and the third shows
    // model 0.
    void SetFirstEntryIndex(int index) {
        FirstEntryIndex = index;
        if (!_content) return;
        const int shown = std::min(GetMaxEntryCountInViewport() + 1, ModelCount());
        Platform::Transform& content = _content->GetTransform();
        for (int j = 0; j < content.ChildCount(); ++j) content.GetChild(j).GetGameObject().SetActive(false);
        for (int j = 0; j < shown && j < content.ChildCount(); ++j) {
            const int64_t modelIndex = static_cast<int64_t>(FirstEntryIndex) + j;
            if (modelIndex >= ModelCount()) break;
            // An entry whose model index lies outside the list stays hidden.
            if (!InModels(modelIndex)) continue;
            Platform::Transform& child = content.GetChild(j);
            child.GetGameObject().SetActive(true);
            Bind(child, static_cast<int>(modelIndex), static_cast<int>(modelIndex));
        }
    }

    // Looks first for an entry holding an empty model, so TModel must convert to bool, as a
    // pointer does. Where an entry is filled here, OnSetModel runs before the model is put into
    // Models, so an override cannot count on finding it there.
    void AddModel(const TModel& model, bool atStart) {
        Init();
        if (!_isInit) return;
        if (FirstEntryIndex == -1) FirstEntryIndex = 0;
        Platform::Transform& content = _content->GetTransform();
        for (int j = 0; j < content.ChildCount(); ++j) {
            Platform::Transform& child = content.GetChild(j);
            TEntry* entry = child.GetGameObject().template GetComponent<TEntry>();
            if (!entry || static_cast<bool>(entry->Model())) continue;
            entry->SetModel(model, j);
            OnSetModel(*entry, model);
            child.GetGameObject().SetActive(true);
            if (atStart) {
                child.SetAsFirstSibling();
                Models.insert(Models.begin(), model);
            } else {
                Models.push_back(model);
            }
            return;
        }
        // No entry is free, so the new model goes in above the window. The shown models each move
        // up one index, and FirstEntryIndex follows so that the rows need not change.
        if (atStart) {
            ++FirstEntryIndex;
            Models.insert(Models.begin(), model);
            return;
        }
        // At the bottom the new model is shown at once by reusing the first entry. With 7 entries,
        // FirstEntryIndex 13 and 20 models, it gets index 20 and FirstEntryIndex becomes 14, so
        // position 6 matches 14 + 6. Further up the model is only stored, and OnScroll can bring
        // it in later.
        if (ScrollRectNormalizedPosition() < VERTICAL_POSITION_EPSILON && content.ChildCount() > 0) {
            auto* first = Platform::RectTransform::Of(&content.GetChild(0));
            first->SetAsLastSibling();
            if (TEntry* entry = first->GetGameObject().template GetComponent<TEntry>()) {
                entry->SetModel(model, content.ChildCount() - 1);
                OnSetModel(*entry, model);
            }
            _poolScrollRect->ShiftY(-first->GetRect().height);
            ++FirstEntryIndex;
        }
        Models.push_back(model);
    }

    // The entries are kept; giving them an empty model marks them as free, so AddModel can fill
    // them again.
    void Clear() {
        Models.clear();
        FirstEntryIndex = -1;
        if (!_content) return;
        Platform::Transform& content = _content->GetTransform();
        for (int j = 0; j < content.ChildCount(); ++j) content.GetChild(j).GetGameObject().SetActive(false);
        for (int j = 0; j < content.ChildCount(); ++j) {
            if (TEntry* entry = content.GetChild(j).GetGameObject().template GetComponent<TEntry>()) entry->SetModel(TModel{}, j);
        }
    }

    void RemplaceModel(const TModel& model) {
        if (!_content) return;
        Platform::Transform& content = _content->GetTransform();
        for (int j = 0; j < content.ChildCount(); ++j) {
            TEntry* entry = content.GetChild(j).GetGameObject().template GetComponent<TEntry>();
            if (entry && entry->Model() == model) entry->SetModel(model, j);
        }
    }

    bool IsInitialized() const { return _isInit; }

    std::vector<TModel> Models;

protected:
    virtual void OnSetModel(TEntry& entry, const TModel& model) { (void)entry, (void)model; }

    void OnDestroy() override { Detach(); }
    void RemapReferences(const Platform::ReferenceMap& map) override {
        map.RemapAll(_entryTemplate, _viewport, _content, _poolScrollRect, _topArrow, _bottomArrow);
    }

private:
    static constexpr std::string_view LOG = "PooledListController";

    int ModelCount() const { return static_cast<int>(Models.size()); }
    bool InModels(int64_t index) const { return index >= 0 && index < static_cast<int64_t>(Models.size()); }
    float TemplateHeight() const {
        const TEntry* entryTemplate = _entryTemplate.Get();
        const auto* rect = entryTemplate ? entryTemplate->GetGameObject().template GetComponent<Platform::RectTransform>() : nullptr;
        return rect ? rect->GetRect().height : 0.0f;
    }
    // Strict on every edge: rectangles that only touch do not overlap.
    static bool Overlaps(const Platform::Rect& a, const Platform::Rect& b) {
        return a.XMax() > b.x && b.XMax() > a.x && a.YMax() > b.y && b.YMax() > a.y;
    }
    void Bind(Platform::Transform& child, int modelIndex, int placeInList) {
        TEntry* entry = child.GetGameObject().template GetComponent<TEntry>();
        if (!entry || !InModels(modelIndex)) return;
        const TModel& model = Models[static_cast<size_t>(modelIndex)];
        entry->SetModel(model, placeInList);
        OnSetModel(*entry, model);
    }
    // Called from both OnDestroy and the destructor; 0 means no listener, so a second call does
    // nothing. The listener holds a raw this, so it must be removed before the controller goes
    // away.
    void Detach() {
        if (_valueListener == 0) return;
        if (PoolScrollRect* scroll = _poolScrollRect.Get()) scroll->OnValueChanged().RemoveListener(_valueListener);
        _valueListener = 0;
    }

    Platform::Handle<TEntry> _entryTemplate;
    Platform::Handle<Platform::RectTransform> _viewport;
    Platform::Handle<Platform::RectTransform> _content;
    Platform::Handle<PoolScrollRect> _poolScrollRect;
    Platform::Handle<Platform::GameObject> _topArrow;
    Platform::Handle<Platform::GameObject> _bottomArrow;
    Services::Camera::CameraBindingService* _camera = nullptr;
    float _lastValue = 0.0f;
    bool _isInit = false;
    Platform::Subject<float> _scrollEvent;
    uint64_t _valueListener = 0;
};

}  // namespace VMR::Core::UI
