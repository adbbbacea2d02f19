/*
 * Builds the craft panel as a scene of its own and registers that build with the scene manager.
 * `Register` only hands over `Build`, which does the work when it is called with a scene context.
 * It sets the parent scene, lays the panel out under a new canvas, then passes the panel's three
 * views to `CraftInstaller` for binding.
 */
#include "craft/CraftScene.h"

#include <string>

#include "assets/libraries/EditorAssets.h"
#include "cards/display/CardViewSettings.h"
#include "craft/AwakeningAnimationController.h"
#include "craft/CraftController.h"
#include "craft/CraftInstaller.h"
#include "craft/CraftPanelView.h"
#include "craft/ICraftCollection.h"
#include "craft/PowerUpAnimationController.h"
#include "overlays/common/CanvasOrder.h"
#include "overlays/common/OverlayElements.h"
#include "platform/app/Application.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/RectTransform.h"

namespace VMR::Core::Scenes::Main::Craft {

using namespace Platform;
using E = Context::OverlayElements;

namespace {

// Made on the first call and kept until the program ends, so each build gets a reference to the
// same settings.
const Services::Cards::CardViewSettings& CardSettings() {
    static const Services::Cards::CardViewSettings settings = [] {
        Services::Cards::CardViewSettings made;
        made.TransparentSprite = Services::Cards::CardViewSettings::MakeTransparentSprite();
        return made;
    }();
    return settings;
}

void Build(SceneBuildContext& context) {
    const Services::Addressables::EditorAssets* assets = nullptr;
    // With no current engine or no application container, `assets` stays null, which the panel
    // accepts by leaving sprites and materials plain.
    if (Engine* engine = Engine::TryCurrent()) {
        if (DiContainer* app = engine->Scenes().ApplicationContainer())
            assets = app->TryResolve<Services::Addressables::EditorAssets>();
    }
    // The collection-wide services (current item, craft requests, merge, card stack) live in its root.
    context.SetParentScene(std::string(ICraftCollectionScenes::ROOT_SCENE));
    RectTransform& canvas = E::CanvasRoot(context, "CraftSceneCanvas", Context::CanvasOrder::MAIN_SCENES);
    E::ScaleWithScreen(canvas);
    Scene::CraftPanelView::Built panel =
        Scene::CraftPanelView::Build(canvas, CardSettings(), assets, Application::ReadOnlyDataPath());
    // The panel comes back with its root inactive; without this call the scene would open with
    // nothing of it shown.
    panel.Root.GetGameObject().SetActive(true);
    context.SetInstaller(CraftInstaller(Handle<Scene::CraftController>(&panel.Controller),
                                        Handle<Scene::PowerUpAnimationController>(&panel.PowerUp),
                                        Handle<Scene::AwakeningAnimationController>(&panel.Awakening))
                             .AsSceneInstaller());
}

}  // namespace

bool CraftScene::Register(SceneManager& scenes) {
    // A repeated call reports success without registering again.
    if (scenes.IsRegistered(NAME))
        return true;
    return scenes.Register(std::string(PATH), Build);
}

}  // namespace VMR::Core::Scenes::Main::Craft
