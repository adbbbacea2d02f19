#pragma once

#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Unit.h"
#include "platform/task/Tasks.h"

namespace VMR::Platform {
class Button;
class GameObject;
class Image;
class InputField;
class RectTransform;
}  // namespace VMR::Platform

namespace VMR::Core::Scenes::Main::NewCollection::Filters {

class NewCollectionFilterToggle;

// The card name search: the panel's field and a quick-access popup in the quick-filter bar that slides
// in over the card list. It publishes what the player types or confirms and holds no filter: the panel
// logic writes the model's name back with SetFilter.
class NewCollectionNameFilter : public Platform::Behaviour {
public:
    static constexpr float BACKGROUND_SHOWN_ALPHA = 0.92f;
    static constexpr float REDUCED_MIN_Y = -0.07f;

    struct Parts {
        Platform::Handle<Platform::GameObject> FilterPanel;
        Platform::Handle<Platform::InputField> NameInput;
        Platform::Handle<Platform::Button> ClearButton;
        Platform::Handle<Platform::GameObject> GlassIcon;
        Platform::Handle<Platform::GameObject> NameShortcutPanel;
        Platform::Handle<NewCollectionFilterToggle> ShowShortcutToggle;
        Platform::Handle<Platform::RectTransform> SlidingPopup;
        Platform::Handle<Platform::InputField> ShortcutNameInput;
        Platform::Handle<Platform::Button> ClearShortcutButton;
        Platform::Handle<Platform::Image> ShortcutBackground;
        Platform::Handle<Platform::Button> ShortcutBackgroundButton;
        Platform::Handle<Platform::Button> ShortcutCancelButton;
        Platform::Handle<Platform::Button> ShortcutConfirmButton;
        // Both every tween's length and every wait of the open and close sequences, in seconds.
        float AnimDelay = 0.25f;
    };
    NewCollectionNameFilter() = default;
    NewCollectionNameFilter(const NewCollectionNameFilter&) = delete;
    ~NewCollectionNameFilter() override;
    void SetParts(Parts parts) { _parts = std::move(parts); }
    void SetAnimDelay(float seconds) { _parts.AnimDelay = seconds; }

    Platform::Observable<std::string> NameChangeEvent() const { return _nameChange.AsObservable(); }
    Platform::Observable<Platform::Unit> ClearEvent() const { return _clear.AsObservable(); }

    // Publishes nothing; the clear buttons stay as they are.
    void SetFilter(const std::string& name);
    // Only an empty or absent name empties the fields.
    void ClearMain(const std::string* name = nullptr);
    void ClearShortcut();
    void Clear() { ClearMain(); }
    void ShowClearBtn(bool state);
    void DisplayFilter(bool state);
    void DisplayNameFilterShortcut(bool state);
    void FocusInputField();
    void ShowQuickAccessPanel(bool show);
    void ReduceQuickAccessPanel(bool reduce);
    void ShowQuickAccessBackground(bool show);
    void SetQuickAccessBackgroundAlpha(float value);
    void ShowClearQuickAccessBtn(bool state);
    void CloseShortcutPanel();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnMainText(const std::string& text);
    void OnPopupText(const std::string& text);
    void OnPopupFocus();
    void OnPopupClear();
    Platform::Task<> OpenAsync(Platform::CancellationToken token);
    Platform::Task<> CloseAsync(Platform::CancellationToken token);
    Platform::Task<> WaitAnimDelay(Platform::CancellationToken token);
    void Release();

    Parts _parts;
    Platform::Subject<std::string> _nameChange;
    Platform::Subject<Platform::Unit> _clear;
    Platform::CompositeDisposable _subscriptions;
    uint64_t _submitListener = 0;
    uint64_t _selectListener = 0;
    std::unique_ptr<Platform::CancellationTokenSource> _showPanelToken;
    std::unique_ptr<Platform::CancellationTokenSource> _reducePanelToken;
    std::unique_ptr<Platform::CancellationTokenSource> _showBackgroundToken;
    // Ends the open and close sequences with the widget.
    std::unique_ptr<Platform::CancellationTokenSource> _lifeToken;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Filters
