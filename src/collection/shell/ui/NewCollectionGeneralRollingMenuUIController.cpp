#include "collection/shell/ui/NewCollectionGeneralRollingMenuUIController.h"

#include <string>
#include <utility>

#include "overlays/common/OverlayElements.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ReferenceMap.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/localization/Localizable.h"

namespace VMR::Core::Scenes::Main::NewCollection::UI {

namespace RollingMenuLayout {

using namespace Platform;
using E = Context::OverlayElements;

constexpr Color PANEL{0.11f, 0.14f, 0.20f, 1.0f};
constexpr Color KEY{0.22f, 0.46f, 0.62f, 1.0f};
constexpr Color INK{0.95f, 0.95f, 0.95f, 1.0f};

// A painted key with its centred label: a text key's label is localised, a sign's is drawn as given.
Button& MenuKey(const std::string& name, Transform& parent, Vector2 position, Vector2 size, const char* textKey,
                const std::string& sign = {}) {
    RectTransform& rect = E::Box(name, parent, position, size);
    E::Paint(rect, KEY);
    Text& label = textKey ? E::Label("Label", rect, {0, 0}, {size.x - 16, size.y - 8}, 28, INK)
                          : E::Label("Label", rect, {0, 0}, {size.x - 8, size.y - 8}, 30, INK);
    label.SetRaycastTarget(false);
    if (textKey)
        Services::Localization::Localizable::Author(label, textKey);
    else
        label.SetText(sign);
    return rect.GetGameObject().AddComponent<Button>();
}

}  // namespace RollingMenuLayout

NewCollectionGeneralRollingMenuUIController& NewCollectionGeneralRollingMenuUIController::Build(Platform::Transform& parent) {
    using namespace RollingMenuLayout;
    RectTransform& root = E::Box("GeneralRollingMenu", parent, {860, -300}, {140, 300});
    Button& open = MenuKey("OpenRollingMenuButton", root, {0, -110}, {90, 80}, nullptr, "\u2261");
    RectTransform& container = E::Box("Container", root, {0, 50}, {120, 200});
    E::Paint(container, PANEL);
    container.GetComponent<Image>()->SetRaycastTarget(false);
    Button& sa = MenuKey("SaButton", container, {0, 45}, {110, 80}, "collection/menus/sa");
    Button& shred = MenuKey("ShredButton", container, {0, -45}, {110, 80}, nullptr, "\u2702");
    container.GetGameObject().SetActive(false);
    auto& menu = root.GetGameObject().AddComponent<NewCollectionGeneralRollingMenuUIController>();
    menu.SetMenuParts({Handle<Button>(&open), Handle<GameObject>(&container.GetGameObject())});
    menu.SetParts({Handle<Button>(&sa), Handle<Button>(&shred), Handle<GameObject>(&root.GetGameObject())});
    return menu;
}

void NewCollectionGeneralRollingMenuUIController::Start() {
    NewCollectionBaseRollingMenu::Start();
    if (auto* sa = _parts.SaButton.Get())
        _buttons.Add(sa->OnClickAsObservable().Subscribe([this](const Platform::Unit&) { _saClick->OnNext(Platform::Unit{}); }));
    if (auto* shred = _parts.ShredButton.Get())
        _buttons.Add(shred->OnClickAsObservable().Subscribe([this](const Platform::Unit&) { _shredClick->OnNext(Platform::Unit{}); }));
}

void NewCollectionGeneralRollingMenuUIController::OnDestroy() {
    _buttons.Dispose();
    NewCollectionBaseRollingMenu::OnDestroy();
}

void NewCollectionGeneralRollingMenuUIController::EnableShred(bool enable) {
    if (auto* shred = _parts.ShredButton.Get()) shred->SetInteractable(enable);
}

void NewCollectionGeneralRollingMenuUIController::Show() {
    if (auto* root = _parts.Root.Get()) root->SetActive(true);
}

void NewCollectionGeneralRollingMenuUIController::CloseAndHide() {
    if (auto* container = _menu.Container.Get()) container->SetActive(false);
    if (auto* root = _parts.Root.Get()) root->SetActive(false);
}

void NewCollectionGeneralRollingMenuUIController::RemapReferences(const Platform::ReferenceMap& map) {
    NewCollectionBaseRollingMenu::RemapReferences(map);
    map.RemapAll(_parts.SaButton, _parts.ShredButton, _parts.Root);
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::UI
