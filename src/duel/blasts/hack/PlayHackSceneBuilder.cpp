/*
 * Builds the hack's object tree under the canvas: one root, a container per level, and inside them
 * four tinted images made by one helper. The images start inactive with their animated shader
 * values at zero. The controller is added to the root last and receives the containers and images
 * as one set of parts, so it never holds a half-filled set.
 */
#include "duel/blasts/hack/PlayHackSceneBuilder.h"

#include <memory>
#include <string>

#include "duel/blasts/hack/view/PlayHackEffectsController.h"
#include "duel/scene/parameters/blasts/BlastHackParameters.h"
#include "overlays/common/OverlayElements.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Material.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Hack {

namespace {

using E = Context::OverlayElements;
constexpr const char* HACK_DOWNLOAD_SHADER = "UI/HackDownload";
constexpr const char* HACK_DISPLAY_SHADER = "UI/HackDisplay";

Platform::Image& HackImage(const std::string& name, Platform::Transform& parent, const char* shader, Platform::Color color) {
    auto& rect = E::Stretch(name, parent);
    auto& image = rect.GetGameObject().AddComponent<Platform::Image>();
    image.SetColor(color);
    // The image stretches over its parent, so as a raycast target it would take the clicks meant
    // for the controls beneath it.
    image.SetRaycastTarget(false);
    // A new material for each image keeps the two that share a shader apart: animating level 1's
    // download leaves level 2's at its own value.
    auto material = Platform::Material::Create(shader);
    // The same four properties are zeroed whichever shader was passed, which lets the download and
    // the display images share this helper.
    for (const auto property : {View::PlayHackEffectsController::DISPLAY_1, View::PlayHackEffectsController::DISPLAY_2,
                                View::PlayHackEffectsController::DOWNLOAD_BAR, View::PlayHackEffectsController::DISPLAY})
        material->SetFloat(property, 0.0f);
    image.SetMaterial(material);
    rect.GetGameObject().SetActive(false);
    return image;
}

}  // namespace

Platform::Handle<View::PlayHackEffectsController> BuildHackViews(Platform::RectTransform& canvas) {
    auto& root = E::Stretch("HackEffects", canvas);
    auto& level1 = E::Stretch("Level1", root);
    auto& level1Image = HackImage("Download", level1, HACK_DOWNLOAD_SHADER, {0.2f, 1.0f, 0.45f, 0.35f});
    auto& level2 = E::Stretch("Level2", root);
    auto& level2Image = HackImage("Download", level2, HACK_DOWNLOAD_SHADER, {1.0f, 0.3f, 0.25f, 0.35f});
    auto& level3 = E::Stretch("Level3", root);
    auto& granted = HackImage("Granted", level3, HACK_DISPLAY_SHADER, {0.2f, 1.0f, 0.45f, 0.4f});
    auto& hacked = HackImage("Hacked", level3, HACK_DISPLAY_SHADER, {1.0f, 0.2f, 0.2f, 0.4f});
    // Level 3 is off twice, at the container and at both images, so showing one of its images
    // takes activating the container as well. The containers of levels 1 and 2 stay on, and only
    // their images are off.
    level3.GetGameObject().SetActive(false);
    auto& controller = root.GetGameObject().AddComponent<View::PlayHackEffectsController>();
    View::PlayHackEffectsController::Parts parts;
    parts.Level1Container = level1;
    parts.Level2Container = level2;
    parts.Level3Container = level3;
    parts.Level1Renderer = level1Image;
    parts.Level2Renderer = level2Image;
    parts.Level3GrantedRenderer = granted;
    parts.Level3HackedRenderer = hacked;
    controller.SetParts(parts);
    return controller;
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Hack
