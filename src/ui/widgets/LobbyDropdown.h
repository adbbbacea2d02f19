#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/di/DiContainer.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"
#include "platform/ui/BaseRaycaster.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/di/InstantiationService.h"

namespace VMR::Core::Scenes::Common::UI {

// A dropdown built from a template item. Open, it draws above everything with a transparent blocker under
// it that closes it on a click elsewhere. A pick is only reported: the owner answers with SetValue.
class LobbyDropdown : public Platform::Behaviour {
public:
    static constexpr int SORTING_ORDER = 30000;
    static constexpr const char* SORTING_LAYER = "UI";
    using InjectMethod = Platform::Deps<Services::Instantiation::InstantiationService>;

    struct Parts {
        Platform::Button* DropdownButton = nullptr;
        Platform::Text* CaptionText = nullptr;
        Platform::GameObject* Content = nullptr;
        Platform::Transform* TemplateContainer = nullptr;
        Platform::GameObject* ItemTemplate = nullptr;
        Platform::Canvas* RootCanvas = nullptr;
    };

    LobbyDropdown() = default;
    LobbyDropdown(const LobbyDropdown& other);
    ~LobbyDropdown() override;

    void Construct(Services::Instantiation::InstantiationService& instantiation) { _instantiation = &instantiation; }
    void SetParts(const Parts& parts);

    int Value() const { return _value.Value(); }
    bool IsOpen() const { return _isVisible.Value(); }
    void SetOptions(std::vector<std::string> options) { _options.SetValue(std::move(options)); }
    // Ignored outside the options.
    void SetValue(int index);
    Platform::Observable<int> SelectOptionEvent() const { return _selectOption.AsObservable(); }
    const std::vector<Platform::Handle<Platform::GameObject>>& Items() const { return _items; }

protected:
    void Start() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    void ApplyVisibility(bool visible);
    void ApplyOptions(const std::optional<std::vector<std::string>>& options);
    void ApplyValue(int index);
    void CreateBlocker(const Platform::Canvas& dropdownCanvas);
    void Close() { _isVisible.SetValue(false); }
    void Pick(int index);
    void TearDownOverlay();
    void Release();

    Services::Instantiation::InstantiationService* _instantiation = nullptr;
    Platform::Handle<Platform::Button> _dropdownBtn;
    Platform::Handle<Platform::Text> _captionText;
    Platform::Handle<Platform::GameObject> _content;
    Platform::Handle<Platform::Transform> _templateContainer;
    Platform::Handle<Platform::GameObject> _itemTemplate;
    Platform::Handle<Platform::Canvas> _rootCanvas;

    Platform::ReactiveProperty<std::optional<std::vector<std::string>>> _options{std::nullopt};
    Platform::ReactiveProperty<bool> _isVisible{false};
    Platform::ReactiveProperty<int> _value{0};
    std::vector<Platform::Handle<Platform::GameObject>> _items;
    Platform::Subject<int> _selectOption;
    Platform::Handle<Platform::GameObject> _blocker;
    Platform::Handle<Platform::Canvas> _canvas;
    Platform::Handle<Platform::GraphicRaycaster> _raycaster;
    Platform::CompositeDisposable _disposables;
    uint64_t _buttonListener = 0;
};

}  // namespace VMR::Core::Scenes::Common::UI
