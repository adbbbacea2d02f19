/*
 * Declares the selector's parts, events and owned resources. SetParts has to come before Start,
 * which registers listeners only for the buttons held at that moment. The marker and buttons are
 * held by handle, while the listener ids, subject and token source belong to this instance alone.
 */
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Subject.h"
#include "platform/task/CancellationToken.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

namespace VMR::Core::Scenes::Common::UI {

// A row of buttons whose selection marker slides to the chosen one. A click only reports its index: the
// owner answers with SetSelectedIndex.
class SlideSelector : public Platform::Behaviour {
public:
    static constexpr float SLIDE_DURATION = 0.25f;

    SlideSelector() = default;
    // A copy takes over the parts but no listeners, subscribers or running slide; its own Start
    // registers new listeners.
    SlideSelector(const SlideSelector& other)
        : Platform::Behaviour(other), _selectIcon(other._selectIcon), _items(other._items) {}
    ~SlideSelector() override;

    void SetParts(Platform::RectTransform* selectIcon, const std::vector<Platform::Button*>& items);

    Platform::Observable<int> SelectEvent() const { return _select.AsObservable(); }
    void SetSelectedIndex(int index);
    void DisableIndex(int index);

protected:
    void Start() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::ReferenceMap& map) override {
        map.Remap(_selectIcon);
        map.Remap(_items);
    }

private:
    // The last test rejects an empty handle, so callers may dereference the item straight away.
    // The bounds come first, as they guard the indexing.
    bool IsButtonIndex(int index) const { return index >= 0 && index < static_cast<int>(_items.size()) && _items[static_cast<size_t>(index)]; }
    void Release();

    Platform::Handle<Platform::RectTransform> _selectIcon;
    std::vector<Platform::Handle<Platform::Button>> _items;
    std::vector<std::pair<Platform::Handle<Platform::Button>, uint64_t>> _listeners;
    Platform::Subject<int> _select;
    std::unique_ptr<Platform::CancellationTokenSource> _slideToken;
};

}  // namespace VMR::Core::Scenes::Common::UI
