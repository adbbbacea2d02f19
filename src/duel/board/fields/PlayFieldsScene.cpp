/*
 * Builds the fields scene in code from a settings record. Register only stores a callback; when
 * the scene is built, that callback reads the record, creates one hidden overlay per element under
 * a common parent, and hands the widgets to the controller. The installer is attached last, once
 * the controller it binds exists. A record that can't be read stops the build with an exception.
 */
#include "duel/board/fields/PlayFieldsScene.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "duel/board/fields/PlayFieldsDebugger.h"
#include "duel/board/fields/PlayFieldsInstaller.h"
#include "duel/board/fields/view/PlayFieldWidget.h"
#include "duel/board/fields/view/PlayFieldsController.h"
#include "duel/scene/parameters/ParametersReader.h"
#include "platform/app/Application.h"
#include "platform/di/Di.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"
#include "utils/env/EnvUtils.h"

namespace VMR::Core::Scenes::Main::Play::Branches::Fields {

namespace {

using Platform::GameObject;
using Platform::Transform;

// What the fields scene's editor would have set: where the overlays lie and each element's colour.
struct PlayFieldsSceneSettings {
    float Altitude = 0.0f;
    Platform::Vector2 Size;
    Platform::Color Air, Dark, Earth, Fire, Life, Light, Water;
};

// Returns either a complete record or nothing. The fields are all read before Ok is asked, so a
// half-filled record never leaves this function.
std::optional<PlayFieldsSceneSettings> FieldsSettingsLoad(const std::string& path) {
    auto reader = Root::Parameters::ParametersReader::Open(path, PlayFieldsScene::NAME);
    if (!reader) return std::nullopt;
    PlayFieldsSceneSettings record;
    reader->Float("Altitude", record.Altitude);
    reader->Vector2("Size", record.Size);
    reader->Color("Air", record.Air);
    reader->Color("Dark", record.Dark);
    reader->Color("Earth", record.Earth);
    reader->Color("Fire", record.Fire);
    reader->Color("Life", record.Life);
    reader->Color("Light", record.Light);
    reader->Color("Water", record.Water);
    // The size is tested only if the reads went well, so an earlier failure is not followed by a
    // second one about the size. A size of 3 by 0 is refused, as either side at 0 or below fails.
    if (reader->Ok() && (record.Size.x <= 0.0f || record.Size.y <= 0.0f)) reader->Fail("Size must be above 0");
    if (!reader->Ok()) return std::nullopt;
    return record;
}

// Makes an object holding the widget and a child holding the mesh, for example "Air" with
// "AirOverlay" below it. Switching the outer object off therefore hides the overlay too.
View::PlayFieldWidget& FieldsWidget(const std::string& name, Transform& parent, const std::shared_ptr<Platform::Mesh>& mesh,
                                    Platform::Color color) {
    GameObject& object = GameObject::Create(name, parent);
    // Each widget gets its own material, because colour and fade value differ per element; the
    // mesh is shared by all seven.
    auto material = Platform::Material::Create("Unlit/Transparent");
    material->SetColor("_Color", color);
    // The fade property starts at 0 and the object starts inactive.
    material->SetFloat(View::PlayFieldWidget::PROPERTY, 0.0f);
    material->SetRenderQueue(Platform::Material::TransparentQueue);
    GameObject& visual = GameObject::Create(name + "Overlay", object.GetTransform());
    visual.AddComponent<Platform::MeshFilter>().SharedMesh = mesh;
    auto& renderer = visual.AddComponent<Platform::MeshRenderer>();
    renderer.SetSharedMaterials({material});
    auto& widget = object.AddComponent<View::PlayFieldWidget>();
    widget.SetRenderers({Platform::Handle<Platform::Renderer>(&renderer)});
    object.SetActive(false);
    return widget;
}

void BuildFields(Platform::SceneBuildContext& context, const PlayFieldsSceneSettings& settings) {
    GameObject& root = context.CreateRoot(std::string(PlayFieldsScene::NAME) + "Root");
    context.SetParentScene(std::string(PlayFieldsScene::PARENT));
    GameObject& fieldsObject = GameObject::Create("Fields", root.GetTransform());
    fieldsObject.GetTransform().SetLocalPosition({0.0f, settings.Altitude, 0.0f});
    auto mesh = Platform::Mesh::FlatQuad(settings.Size.x, settings.Size.y, "Field");
    Transform& parent = fieldsObject.GetTransform();
    // These designated initializers must keep the order in which Widgets declares its members. The
    // pointers refer to components owned by the objects just created.
    View::PlayFieldsController::Widgets widgets{
        .Air = &FieldsWidget("Air", parent, mesh, settings.Air),
        .Dark = &FieldsWidget("Dark", parent, mesh, settings.Dark),
        .Earth = &FieldsWidget("Earth", parent, mesh, settings.Earth),
        .Fire = &FieldsWidget("Fire", parent, mesh, settings.Fire),
        .Life = &FieldsWidget("Life", parent, mesh, settings.Life),
        .Light = &FieldsWidget("Light", parent, mesh, settings.Light),
        .Water = &FieldsWidget("Water", parent, mesh, settings.Water),
    };
    auto& fields = fieldsObject.AddComponent<View::PlayFieldsController>();
    fields.SetWidgets(widgets);
    // The debugger exists only in editor runs outside the live environment; both conditions must
    // hold.
    if (Platform::Application::IsEditor() && !Core::Utils::Env::EnvUtils::IsLive())
        GameObject::Create("Debugger", root.GetTransform()).AddComponent<PlayFieldsDebugger>();
    // The callback captures the shared pointer by value, which keeps the installer alive after
    // this function returns.
    auto installer = std::make_shared<PlayFieldsInstaller>(fields);
    context.SetInstaller([installer](Platform::DiContainer& container) { installer->InstallBindings(container); });
}

}  // namespace

void PlayFieldsScene::Register(Platform::SceneManager& scenes) {
    // A second call is harmless: a scene already registered under this name is left as it is.
    if (scenes.IsRegistered(NAME)) return;
    scenes.Register(std::string(PATH), [](Platform::SceneBuildContext& context) {
        const std::string path = Platform::Application::ReadOnlyDataPath() + "/" + std::string(FILE);
        const auto settings = FieldsSettingsLoad(path);
        // The record is read at build time, so a bad one shows up when the scene is built and not
        // at registration. The path goes into the message to make the file easy to find.
        if (!settings) throw std::runtime_error("the view record \"" + path + "\" is missing or invalid");
        BuildFields(context, *settings);
    });
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Fields
