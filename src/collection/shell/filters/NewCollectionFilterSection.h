#pragma once

#include <tuple>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ReferenceMap.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Subject.h"
#include "ui/widgets/NewCollectionFilterToggle.h"

namespace VMR::Core::Scenes::Main::NewCollection::Filters {

// What every filter section shares: the toggles of one criterion in the full panel and, for some, in the
// quick-filter bar, a click event carrying (value, new on state), and the redraw operations. A section
// holds no filter: the panel logic redraws it from the model after each click.
template <class T>
class NewCollectionFilterSection : public Platform::Behaviour {
public:
    using Toggles = std::vector<std::pair<T, Platform::Handle<NewCollectionFilterToggle>>>;
    // The toggles in the section's own value order; the panels may be absent where a section has none.
    struct Parts {
        Toggles Main;
        Toggles Shortcuts;
        Platform::Handle<Platform::GameObject> TitlePanel;
        Platform::Handle<Platform::GameObject> Panel;
        Platform::Handle<Platform::GameObject> ShortcutPanel;
    };
    NewCollectionFilterSection() = default;
    NewCollectionFilterSection(const NewCollectionFilterSection&) = delete;
    ~NewCollectionFilterSection() override { _subscriptions.Dispose(); }
    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    void SetSelectedFilter(T value, bool state) {
        SetIn(_parts.Main, value, state);
        SetIn(_parts.Shortcuts, value, state);
    }
    // The main toggle only: its quick-filter twin stays as it is.
    void EnableFilter(T value, bool state) {
        if (auto* toggle = Find(_parts.Main, value)) toggle->GetGameObject().SetActive(state);
    }
    void DisplayFilter(bool state) {
        for (auto* panel : {_parts.TitlePanel.Get(), _parts.Panel.Get()})
            if (panel) panel->SetActive(state);
    }
    void Clear() {
        for (const auto& [value, toggle] : _parts.Main) SetSelectedFilter(value, false);
        for (const auto& [value, toggle] : _parts.Shortcuts) SetSelectedFilter(value, false);
    }

protected:
    // (value, new on state, from the quick-filter bar)
    using Click = std::tuple<T, bool, bool>;

    void Awake() override {
        Listen(_parts.Main, false);
        Listen(_parts.Shortcuts, true);
    }
    void OnDestroy() override { _subscriptions.Dispose(); }
    void RemapReferences(const Platform::ReferenceMap& map) override {
        for (auto& [value, toggle] : _parts.Main) map.Remap(toggle);
        for (auto& [value, toggle] : _parts.Shortcuts) map.Remap(toggle);
        map.RemapAll(_parts.TitlePanel, _parts.Panel, _parts.ShortcutPanel);
    }
    void ShowShortcutPanel(bool state) {
        if (auto* panel = _parts.ShortcutPanel.Get()) panel->SetActive(state);
    }
    Platform::Observable<std::pair<T, bool>> PairClicks() const {
        return _clicks.AsObservable().Select(
            [](const Click& click) { return std::pair<T, bool>(std::get<0>(click), std::get<1>(click)); });
    }
    static NewCollectionFilterToggle* Find(const Toggles& toggles, T value) {
        for (const auto& [key, toggle] : toggles)
            if (key == value) return toggle.Get();
        return nullptr;
    }
    static void SetIn(const Toggles& toggles, T value, bool state) {
        if (auto* toggle = Find(toggles, value)) toggle->SetIsOnAndSelected(state);
    }

    Parts _parts;
    Platform::Subject<Click> _clicks;
    Platform::CompositeDisposable _subscriptions;

private:
    void Listen(const Toggles& toggles, bool shortcut) {
        for (const auto& [value, toggle] : toggles)
            if (auto* live = toggle.Get())
                _subscriptions.Add(live->ToggleClickedEvent().Subscribe([this, value = value, shortcut](bool isOn) {
                    _clicks.OnNext(Click(value, isOn, shortcut));
                }));
    }
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Filters
