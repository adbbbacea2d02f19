/*
 * Builds a small pop-out menu in code and turns taps on its two inner buttons into streams other
 * code can observe. The static builder lays out the object tree, attaches the controller to its
 * root and hands over handles to the parts; the start step then subscribes to those buttons and
 * forwards taps into the subjects. Visibility has two levels, the whole menu and the inner
 * container, and closing resets both. Subscriptions capture the controller, so they are dropped
 * when it is destroyed.
 */
#include "collection/shell/ui/NewCollectionGeneralRollingMenuUIController.h"

#include "collection/shell/ui/NewCollectionPageElements.h"
#include "overlays/common/OverlayElements.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ReferenceMap.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace VMR::Core::Scenes::Main::NewCollection::UI {

namespace RollingMenuLayout {

using namespace Platform;
using E = Context::OverlayElements;

constexpr Color PANEL{0.11f, 0.14f, 0.20f, 1.0f};

}  // namespace RollingMenuLayout

NewCollectionGeneralRollingMenuUIController& NewCollectionGeneralRollingMenuUIController::Build(Platform::Transform& parent) {
    using namespace RollingMenuLayout;
    using namespace PageElements;
    // Everything hangs under this one root, so switching it off hides the open button and the
    // container together.
    RectTransform& root = E::Box("GeneralRollingMenu", parent, {860, -300}, {140, 300});
    Button& open = SignButton("OpenRollingMenuButton", root, {0, -110}, {90, 80}, "\u2261");
    RectTransform& container = Painted("Container", root, {0, 50}, {120, 200}, PANEL);
    // The panel's own image lets the pointer through, so the gaps around its buttons do not block
    // what lies behind the menu.
    container.GetComponent<Image>()->SetRaycastTarget(false);
    // The two keys sit 90 apart (45 and -45) and are 80 tall, which leaves a gap of 10; a taller
    // key needs wider offsets.
    Button& sa = KeyButton("SaButton", container, {0, 45}, {110, 80}, "collection/menus/sa");
    Button& shred = SignButton("ShredButton", container, {0, -45}, {110, 80}, "\u2702");
    container.GetGameObject().SetActive(false);
    auto& menu = root.GetGameObject().AddComponent<NewCollectionGeneralRollingMenuUIController>();
    // The base gets the open button and the container, this class the two inner buttons and the
    // root. Start reads these handles to subscribe, so they must be set before it runs.
    menu.SetMenuParts({Handle<Button>(&open), Handle<GameObject>(&container.GetGameObject())});
    menu.SetParts({Handle<Button>(&sa), Handle<Button>(&shred), Handle<GameObject>(&root.GetGameObject())});
    return menu;
}

void NewCollectionGeneralRollingMenuUIController::Start() {
    NewCollectionBaseRollingMenu::Start();
    // An empty handle skips its subscription, so a menu without one of the buttons still starts.
    if (auto* sa = _parts.SaButton.Get())
        _buttons.Add(sa->OnClickAsObservable().Subscribe([this](const Platform::Unit&) { _saClick->OnNext(Platform::Unit{}); }));
    if (auto* shred = _parts.ShredButton.Get())
        _buttons.Add(shred->OnClickAsObservable().Subscribe([this](const Platform::Unit&) { _shredClick->OnNext(Platform::Unit{}); }));
}

void NewCollectionGeneralRollingMenuUIController::OnDestroy() {
    // The click lambdas hold a bare `this`, so they are cut off before the base tears down its
    // part.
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
    // The container is closed as well as the root: otherwise a later Show would bring the menu
    // back already popped open.
    if (auto* container = _menu.Container.Get()) container->SetActive(false);
    if (auto* root = _parts.Root.Get()) root->SetActive(false);
}

// The copy constructor copies the handles as they are, so a copy still points at the source's
// objects until this maps them to its own. A new handle in Parts must be added to the list here.
void NewCollectionGeneralRollingMenuUIController::RemapReferences(const Platform::ReferenceMap& map) {
    NewCollectionBaseRollingMenu::RemapReferences(map);
    map.RemapAll(_parts.SaButton, _parts.ShredButton, _parts.Root);
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::UI
