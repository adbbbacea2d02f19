#include "duel/hud/PlayHelpersScene.h"

#include <memory>
#include <string>

#include "duel/hud/PlayHelpersInstaller.h"
#include "duel/hud/slotselection/PlaySlotSelectionController.h"
#include "platform/di/Di.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"

namespace VMR::Core::Scenes::Main::Play::Branches::Helpers {

namespace {

// A flat square lying on the board (the XZ plane), a little smaller than a cell.
std::shared_ptr<Platform::Mesh> HelpersMarkerMesh() {
    auto mesh = Platform::Mesh::Create("SlotMarker");
    constexpr float half = 0.45f;
    mesh->Vertices = {{-half, 0, -half}, {half, 0, -half}, {half, 0, half}, {-half, 0, half}};
    mesh->UV = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    mesh->Normals = {Platform::Vector3::Up(), Platform::Vector3::Up(), Platform::Vector3::Up(), Platform::Vector3::Up()};
    mesh->Triangles = {0, 2, 1, 0, 3, 2};
    mesh->RecalculateBounds();
    return mesh;
}

Platform::MeshRenderer& HelpersMarkerTemplate(const std::string& name, Platform::Transform& parent,
                                              const std::shared_ptr<Platform::Mesh>& mesh) {
    Platform::GameObject& object = Platform::GameObject::Create(name, parent);
    object.AddComponent<Platform::MeshFilter>().SharedMesh = mesh;
    auto& renderer = object.AddComponent<Platform::MeshRenderer>();
    renderer.SetSharedMaterial(Platform::Material::Create("Duel/SlotSelector"));
    object.SetActive(false);
    return renderer;
}

}  // namespace

void PlayHelpersScene::Register(Platform::SceneManager& scenes) {
    if (scenes.IsRegistered(NAME)) return;
    scenes.Register(std::string(PATH), [](Platform::SceneBuildContext& context) {
        Platform::GameObject& root = context.CreateRoot(std::string(NAME) + "Root");
        context.SetParentScene(std::string(PARENT));

        Platform::GameObject& slots = Platform::GameObject::Create("SlotSelection", root.GetTransform());
        auto& slotSelection = slots.AddComponent<SlotSelection::PlaySlotSelectionController>();
        const auto mesh = HelpersMarkerMesh();
        slotSelection.SelectorTemplate = HelpersMarkerTemplate("SelectorTemplate", slots.GetTransform(), mesh);
        slotSelection.SelectorsContainer = Platform::GameObject::Create("Selectors", slots.GetTransform()).GetTransform();
        slotSelection.SelectedTemplate = HelpersMarkerTemplate("SelectedTemplate", slots.GetTransform(), mesh);
        slotSelection.SelectedsContainer = Platform::GameObject::Create("Selecteds", slots.GetTransform()).GetTransform();

        auto installer = std::make_shared<PlayHelpersInstaller>(slotSelection);
        context.SetInstaller([installer](Platform::DiContainer& container) { installer->InstallBindings(container); });
    });
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Helpers
