#include "ui/widgets/LobbyDropdown.h"

#include "platform/engine/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace VMR::Core::Scenes::Common::UI {

LobbyDropdown::LobbyDropdown(const LobbyDropdown& other)
    : Platform::Behaviour(other),
      _instantiation(other._instantiation),
      _dropdownBtn(other._dropdownBtn),
      _captionText(other._captionText),
      _content(other._content),
      _templateContainer(other._templateContainer),
      _itemTemplate(other._itemTemplate),
      _rootCanvas(other._rootCanvas) {}

LobbyDropdown::~LobbyDropdown() { Release(); }

void LobbyDropdown::SetParts(const Parts& parts) {
    _dropdownBtn = parts.DropdownButton;
    _captionText = parts.CaptionText;
    _content = parts.Content;
    _templateContainer = parts.TemplateContainer;
    _itemTemplate = parts.ItemTemplate;
    _rootCanvas = parts.RootCanvas;
}

void LobbyDropdown::RemapReferences(const Platform::ReferenceMap& map) {
    map.RemapAll(_dropdownBtn, _captionText, _content, _templateContainer, _itemTemplate, _rootCanvas);
}

void LobbyDropdown::SetValue(int index) {
    const auto& options = _options.Value();
    if (!options || index < 0 || index >= static_cast<int>(options->size())) return;
    _value.SetValue(index);
}

void LobbyDropdown::Start() {
    if (Platform::GameObject* content = _content.Get()) content->SetActive(false);
    if (Platform::GameObject* item = _itemTemplate.Get()) item->SetActive(false);
    _disposables.Add(_value.Subscribe([this](const int& index) { ApplyValue(index); }));
    _disposables.Add(_options.Subscribe([this](const std::optional<std::vector<std::string>>& options) { ApplyOptions(options); }));
    _disposables.Add(_isVisible.Subscribe([this](const bool& visible) { ApplyVisibility(visible); }));
    if (Platform::Button* button = _dropdownBtn.Get())
        _buttonListener = button->OnClick().AddListener([this] { _isVisible.SetValue(!_isVisible.Value()); });
}

void LobbyDropdown::ApplyVisibility(bool visible) {
    if (!visible) {
        if (Platform::GameObject* content = _content.Get()) content->SetActive(false);
        TearDownOverlay();
        return;
    }
    if (Platform::GameObject* content = _content.Get()) content->SetActive(true);
    Platform::GameObject& self = GetGameObject();
    if (!_canvas) {
        Platform::Canvas& canvas = self.AddComponent<Platform::Canvas>();
        canvas.SetOverrideSorting(true);
        canvas.SetSortingLayerName(SORTING_LAYER);
        canvas.SetSortingOrder(SORTING_ORDER);
        _canvas = &canvas;
    }
    if (!_raycaster) _raycaster = &self.AddComponent<Platform::GraphicRaycaster>();
    if (!_blocker) CreateBlocker(*_canvas);
}

void LobbyDropdown::CreateBlocker(const Platform::Canvas& dropdownCanvas) {
    Platform::Canvas* root = _rootCanvas.Get();
    if (!root) return;
    Platform::RectTransform& rect = Platform::RectTransform::Create("Blocker");
    rect.SetParent(root->GetTransform(), false);
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    rect.SetAnchoredPosition({0, 0});
    Platform::GameObject& blocker = rect.GetGameObject();
    Platform::Canvas& canvas = blocker.AddComponent<Platform::Canvas>();
    canvas.SetOverrideSorting(true);
    canvas.SetSortingLayerName(dropdownCanvas.SortingLayerName());
    canvas.SetSortingOrder(dropdownCanvas.SortingOrder() - 1);
    blocker.AddComponent<Platform::GraphicRaycaster>();
    blocker.AddComponent<Platform::Image>().SetColor(Platform::Color::Clear());
    Platform::Handle<LobbyDropdown> self(this);
    blocker.AddComponent<Platform::Button>().OnClick().AddListener([self] {
        if (LobbyDropdown* dropdown = self.Get()) dropdown->Close();
    });
    _blocker = &blocker;
}

void LobbyDropdown::TearDownOverlay() {
    if (Platform::GameObject* blocker = _blocker.Get()) Platform::Destroy(*blocker);
    if (Platform::GraphicRaycaster* raycaster = _raycaster.Get()) Platform::Destroy(*raycaster);
    if (Platform::Canvas* canvas = _canvas.Get()) Platform::Destroy(*canvas);
    _blocker = nullptr;
    _raycaster = nullptr;
    _canvas = nullptr;
}

void LobbyDropdown::ApplyOptions(const std::optional<std::vector<std::string>>& options) {
    if (!options) return;
    const size_t count = options->size();
    for (size_t i = 0; i < count; ++i) {
        if (i >= _items.size() || !_items[i]) {
            const Platform::GameObject* itemTemplate = _itemTemplate.Get();
            if (!itemTemplate) break;
            Platform::Transform* parent = _templateContainer.Get();
            Platform::GameObject& item = _instantiation ? _instantiation->Instantiate(*itemTemplate, parent)
                                                        : Platform::Instantiate(*itemTemplate, parent);
            item.SetActive(true);
            if (i < _items.size())
                _items[i] = &item;
            else
                _items.emplace_back(&item);
        }
        Platform::GameObject& item = *_items[i];
        if (auto* text = item.GetComponentInChildren<Platform::Text>(true)) text->SetText((*options)[i]);
        if (auto* button = item.GetComponentInChildren<Platform::Button>(true)) {
            button->OnClick().RemoveAllListeners();
            const int index = static_cast<int>(i);
            Platform::Handle<LobbyDropdown> self(this);
            button->OnClick().AddListener([self, index] {
                if (LobbyDropdown* dropdown = self.Get()) dropdown->Pick(index);
            });
        }
    }
    while (_items.size() > count) {
        if (Platform::GameObject* surplus = _items.back().Get()) Platform::Destroy(*surplus);
        _items.pop_back();
    }
    // The caption follows the new texts.
    _value.SetValueAndForceNotify(_value.Value());
}

void LobbyDropdown::ApplyValue(int index) {
    const auto& options = _options.Value();
    if (!options || index < 0 || index >= static_cast<int>(options->size())) return;
    Close();
    if (Platform::Text* caption = _captionText.Get()) caption->SetText((*options)[static_cast<size_t>(index)]);
}

void LobbyDropdown::Pick(int index) {
    Close();
    _selectOption.OnNext(index);
}

void LobbyDropdown::Release() {
    if (_buttonListener != 0) {
        if (Platform::Button* button = _dropdownBtn.Get()) button->OnClick().RemoveListener(_buttonListener);
        _buttonListener = 0;
    }
    _disposables.Dispose();
}

void LobbyDropdown::OnDestroy() {
    Release();
    // Left behind, the blocker would swallow every tap on the screen.
    if (Platform::GameObject* blocker = _blocker.Get()) Platform::Destroy(*blocker);
    _blocker = nullptr;
    _selectOption.OnCompleted();
    _options.Dispose();
    _isVisible.Dispose();
    _value.Dispose();
}

}  // namespace VMR::Core::Scenes::Common::UI
