/*
 * Registers the splash scene and builds its object tree by hand when the scene manager asks for
 * it. One canvas holds the backdrop and three looks, a still logo, a glitch picture and an
 * animated logo, each with its controller on its own root object. The controllers and the intro's
 * parameters then go to the scene's installer, so the tree has to be complete before that last
 * step.
 */
#include "account/init/InitScene.h"

#include <filesystem>
#include <memory>
#include <string>

#include "account/init/InitInstaller.h"
#include "account/init/ui/InitController.h"
#include "account/init/ui/InitGlitchController.h"
#include "account/init/ui/InitVarrowController.h"
#include "assets/libraries/EditorAssets.h"
#include "overlays/common/CanvasOrder.h"
#include "overlays/common/OverlayElements.h"
#include "platform/app/Application.h"
#include "platform/di/Di.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "utils/GameInfo.h"

namespace VMR::Core::Scenes::Main::Init {

using namespace Platform;
using E = Scenes::Context::OverlayElements;

namespace {

constexpr Color BACKDROP{0.06f, 0.07f, 0.11f, 1.0f};
constexpr Color TITLE{0.93f, 0.86f, 0.66f, 1.0f};
// White with zero alpha: the two logo pictures carry it and get no sprite here, so they start out
// unseen.
constexpr Color HIDDEN{1.0f, 1.0f, 1.0f, 0.0f};
constexpr Vector2 LOGO_SIZE{1000, 360};

Image& Picture(RectTransform& rect, Color color) {
    Image& image = rect.GetGameObject().AddComponent<Image>();
    image.SetColor(color);
    image.SetRaycastTarget(false);
    return image;
}

// Starts at a fill of 0, so a stroke stays unseen until InitVarrowController::LateUpdate raises
// the amount from the material's progress.
Image& Stroke(std::string name, RectTransform& parent, float y) {
    RectTransform& rect = E::Box(std::move(name), parent, {0, y}, {880, 28});
    Image& image = Picture(rect, TITLE);
    image.SetType(Image::Type::Filled);
    image.SetFillMethod(Image::FillMethod::Horizontal);
    image.SetFillAmount(0.0f);
    return image;
}

Logic::InitAnimationParams ReadParams(SceneManager& scenes) {
    const Services::Addressables::EditorAssets* assets = nullptr;
    // Stays null when there is no application container yet or it has no EditorAssets; the record
    // is loaded all the same.
    if (auto* container = scenes.ApplicationContainer()) assets = container->TryResolve<Services::Addressables::EditorAssets>();
    const auto path = std::filesystem::path(Application::ReadOnlyDataPath()) / std::string(Logic::InitAnimationParams::FILE_NAME);
    // Without its record the splash shows the still logo and goes on.
    auto params = Logic::InitAnimationParams::Load(path.string(), assets);
    return params ? std::move(*params) : Logic::InitAnimationParams{};
}

void Build(SceneManager& scenes, SceneBuildContext& context, const std::optional<Logic::InitAnimationParams>& given) {
    RectTransform& canvas = E::CanvasRoot(context, "InitCanvas", Scenes::Context::CanvasOrder::MAIN_SCENES);
    E::ScaleWithScreen(canvas);
    E::Paint(E::Stretch("Background", canvas), BACKDROP);

    // Stays empty without a container or a GameInfo, and both labels then show no text.
    std::string name;
    if (auto* container = scenes.ApplicationContainer())
        if (const auto* game = container->TryResolve<Utils::GameInfo>()) name = game->GameName;

    RectTransform& still = E::Box("Logo", canvas, {0, 0}, LOGO_SIZE);
    Image& stillImage = Picture(still, HIDDEN);
    E::Label("Title", still, {0, 0}, {900, 160}, 96, TITLE).SetText(name);
    auto& controller = still.GetGameObject().AddComponent<UI::InitController>();
    controller.SetImage(stillImage);

    RectTransform& glitch = E::Stretch("Glitch", canvas);
    auto& glitchController = glitch.GetGameObject().AddComponent<UI::InitGlitchController>();
    glitchController.SetImage(Picture(glitch, {1, 1, 1, 1}));

    RectTransform& varrow = E::Box("Varrow", canvas, {0, 0}, LOGO_SIZE);
    Image& varrowImage = Picture(varrow, HIDDEN);
    UI::InitVarrowController::Parts parts;
    // The group sits on the logo's root, and the strokes and name are its children, so one alpha
    // fades them all and a shake of the root moves them together.
    parts.Group = varrow.GetGameObject().AddComponent<CanvasGroup>();
    parts.BlueStroke = Stroke("BlueStroke", varrow, 120);
    parts.OrangeStroke = Stroke("OrangeStroke", varrow, -120);
    Text& label = E::Label("Name", varrow, {0, 0}, {900, 160}, 96, TITLE);
    label.SetText(name);
    parts.Name = label;
    auto& varrowController = varrow.GetGameObject().AddComponent<UI::InitVarrowController>();
    varrowController.SetImage(varrowImage);
    varrowController.SetParts(std::move(parts));

    // Given parameters win, and the data folder is then not read; they are copied, not moved, so
    // the builder still has them if it runs again.
    context.SetInstaller(Injection::BaseLocalInstaller::AsSceneInstaller(std::make_shared<Logic::InitInstaller>(
        given ? *given : ReadParams(scenes), controller, glitchController, varrowController)));
}

}  // namespace

// A second call changes nothing, not even the parameters. The check goes by NAME and the
// registration by PATH, so both constants must keep naming the same scene.
void InitScene::Register(SceneManager& scenes, std::optional<Logic::InitAnimationParams> params) {
    if (scenes.IsRegistered(std::string(NAME))) return;
    scenes.Register(std::string(PATH), [&scenes, given = std::move(params)](SceneBuildContext& context) {
        Build(scenes, context, given);
    });
}

}  // namespace VMR::Core::Scenes::Main::Init
