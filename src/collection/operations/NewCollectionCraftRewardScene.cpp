/*
 * Registers the craft reward scene and builds it in code when it is loaded. Build creates the
 * canvas, then BuildCard and BuildData fill one Parts record with handles to what they make, and
 * the finished record goes to the controller that the installer binds. The card's reveal is driven
 * by an animator whose states come from a record file, or from two built-in states without it.
 * CraftRewardRevealScale reads that animator on each update and turns its progress into the card's
 * scale.
 */
#include "collection/operations/NewCollectionCraftRewardScene.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "cards/display/CardViewSettings.h"
#include "cards/display/CardViewTemplates.h"
#include "cards/display/NewCardUIDisplayer.h"
#include "collection/operations/CraftRewardManager.h"
#include "collection/operations/CraftRewardUIController.h"
#include "collection/operations/NewCollectionCraftRewardInstaller.h"
#include "collection/shell/NewCollectionConsts.h"
#include "collection/shell/ui/NewCollectionPageElements.h"
#include "overlays/common/CanvasOrder.h"
#include "overlays/common/OverlayElements.h"
#include "platform/app/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/render/Animator.h"
#include "platform/render/Material.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/localization/Localizable.h"
#include "utils/RecordFile.h"
#include "utils/json/Json.h"

namespace VMR::Core::Scenes::Main::NewCollection::CraftReward {

using namespace Platform;
using E = Context::OverlayElements;
using C = NewCollectionConsts;

namespace CraftRewardSceneLayout {

using namespace NewCollection::PageElements;
namespace Json = Utils::Json;

constexpr Color BACKDROP{0.04f, 0.05f, 0.09f, 0.94f};
constexpr Color PANEL{0.11f, 0.14f, 0.20f, 1.0f};
constexpr Color FIELD{0.08f, 0.09f, 0.13f, 1.0f};
constexpr Color SOFT{0.72f, 0.76f, 0.84f, 1.0f};
constexpr Color GOLD{0.95f, 0.78f, 0.30f, 1.0f};
constexpr Color FLASH{1.0f, 1.0f, 1.0f, 0.35f};
constexpr Color IDLE{0.30f, 0.40f, 0.60f, 0.20f};
constexpr Color BLUE{0.20f, 0.45f, 0.95f, 0.25f};
constexpr Color ORANGE{0.95f, 0.55f, 0.15f, 0.25f};
constexpr Color GLOW{1.0f, 0.90f, 0.55f, 0.25f};
constexpr Color IMPACT{1.0f, 1.0f, 1.0f, 0.15f};
constexpr Vector2 CARD{300, 420};
constexpr Vector2 CARD_AT{-330, 10};
// The card keeps its 300 by 420 layout and is enlarged by its holder, so it shows at 450 by 630.
constexpr float CARD_SHOWN_SCALE = 1.5f;

struct StateRecord {
    std::string Name;
    float Length = 1.0f;
    bool Loop = false;
    std::string Next;

    // The field table is built on the first call and reused by later ones.
    static const Json::RecordTable<StateRecord>& JsonTable() {
        static const Json::RecordTable<StateRecord> table{Json::Rules::Media, {
            Json::Field<&StateRecord::Name>("Name"),
            Json::Field<&StateRecord::Length>("Length"),
            Json::Field<&StateRecord::Loop>("Loop"),
            Json::Field<&StateRecord::Next>("Next"),
        }};
        return table;
    }
};

struct AnimatorRecord {
    std::vector<StateRecord> States;

    static const Json::RecordTable<AnimatorRecord>& JsonTable() {
        static const Json::RecordTable<AnimatorRecord> table{Json::Rules::Media, {
            Json::Field<&AnimatorRecord::States>("States"),
        }};
        return table;
    }
};

// What the reveal clip does to the card: it shrinks from the skeleton's scale to its place while the
// reveal state plays, and rests there.
class CraftRewardRevealScale : public Behaviour {
public:
    Handle<Platform::Animator> Reveal;
    Handle<Transform> Card;

protected:
    void Update() override {
        auto* animator = Reveal.Get();
        auto* card = Card.Get();
        // BuildCard leaves the animator disabled, so the card keeps its scale until the animator
        // is enabled.
        if (!animator || !card || !animator->Enabled()) return;
        const auto state = animator->GetCurrentAnimatorStateInfo(0);
        // Any other state leaves the scale as the last update set it.
        if (!state.IsName(CraftRewardManager::REVEAL_STATE) && !state.IsName(CraftRewardManager::IDLE_STATE)) return;
        // Idle counts as the end of the reveal. Without that, a reveal whose last update fell at
        // 0.95 would leave the card slightly off its final scale. The clamp keeps a time past the
        // state's end from carrying the scale beyond 1.
        const float t = state.IsName(CraftRewardManager::IDLE_STATE) ? 1.0f : std::clamp(state.NormalizedTime, 0.0f, 1.0f);
        // Linear from CARD_SCALE at t = 0 to exactly 1 at t = 1. Were CARD_SCALE 1.4, t = 0.5
        // would give 1.4 - 0.4 * 0.5 = 1.2.
        const float scale = CraftRewardManager::CARD_SCALE + (1.0f - CraftRewardManager::CARD_SCALE) * t;
        card->SetLocalScale({scale, scale, scale});
    }
};

void ApplyAnimatorRecord(Animator& animator) {
    const auto record = Utils::RecordFile::Read<AnimatorRecord>(
        Application::ReadOnlyDataPath() + "/" + std::string(NewCollectionCraftRewardScene::ANIMATOR_FILE), "NewCollectionCraftRewardScene");
    // Without the record the reveal still runs: its state lasts the shortest wait.
    if (!record) {
        // The reveal plays once and names idle as its next state; idle loops, so the animator has
        // a state to rest in.
        animator.AddState(std::string(CraftRewardManager::REVEAL_STATE), 0.45f, false, std::string(CraftRewardManager::IDLE_STATE));
        animator.AddState(std::string(CraftRewardManager::IDLE_STATE), 1.0f, true);
        return;
    }
    // The names in the record have to match REVEAL_STATE and IDLE_STATE, since
    // CraftRewardRevealScale compares against those and ignores other states.
    for (const auto& state : record->States) animator.AddState(state.Name, state.Length, state.Loop, state.Next);
}

Text& Authored(Text& text, std::string key) { return Services::Localization::Localizable::Author(text, std::move(key)); }

RectTransform& Effect(const std::string& name, Transform& parent, Vector2 at, Vector2 size, Color color) {
    RectTransform& rect = Mark(name, parent, at, size, color);
    return rect;
}

// The rect must already carry an Image, as the component is used without a check. Each call
// creates a material for that image, and the image is returned so that the caller can keep a
// handle to it.
Image& WithMaterial(RectTransform& rect, const std::string& shader) {
    Image* image = rect.GetComponent<Image>();
    image->SetMaterial(Material::Create(shader));
    return *image;
}

// One settings object for the program's life, so the reference passed to BuildNewCard outlives the
// scene.
const Services::Cards::CardViewSettings& CardSettings() {
    static const Services::Cards::CardViewSettings settings = [] {
        Services::Cards::CardViewSettings made;
        made.TransparentSprite = Services::Cards::CardViewSettings::MakeTransparentSprite();
        return made;
    }();
    return settings;
}

// The card's block: title over it, the effects behind and over the card.
void BuildCard(RectTransform& canvas, CraftRewardUIController::Parts& parts) {
    RectTransform& stage = E::Box("CardStage", canvas, CARD_AT, {CARD.x * CARD_SHOWN_SCALE, CARD.y * CARD_SHOWN_SCALE});
    // Siblings draw in the order they are made. The idle particles and the glow come before the
    // holder and so lie behind the card; the impact particles come after it and lie over the card.
    parts.IdleParticles = &Effect("IdleParticles", stage, {0, 0}, {520, 680}, IDLE);
    parts.IdleBlueBgParticles = &Effect("IdleBlueBgParticles", stage, {0, 0}, {540, 700}, BLUE);
    parts.IdleOrangeBgParticles = &Effect("IdleOrangeBgParticles", stage, {0, 0}, {540, 700}, ORANGE);
    RectTransform& glow = Effect("GlowParticles", stage, {0, 0}, {500, 670}, GLOW);
    parts.GlowParticles = &glow;
    parts.GlowParticleMesh = &WithMaterial(glow, "Particles/Glow");
    RectTransform& holder = E::Box("CardHolder", stage, {0, 0}, CARD);
    // The enlargement sits on the holder, which leaves the card's own local scale free for
    // CraftRewardRevealScale: a card scale of 1 is the resting size.
    holder.SetLocalScale({CARD_SHOWN_SCALE, CARD_SHOWN_SCALE, 1.0f});
    auto& card = Services::Cards::CardViewTemplates::BuildNewCard("Card", holder, CardSettings());
    parts.CardDisplayer = &card;
    // A child of the holder rather than of the card, so it is enlarged with the holder but does
    // not follow the card's shrinking.
    RectTransform& mask = Effect("CardMaskFx", holder, {0, 0}, CARD, Color{1, 1, 1, 0.0f});
    mask.GetGameObject().SetActive(true);
    parts.CardMaskFx = &WithMaterial(mask, "UI/CardMaskFx");
    parts.ImpactParticles = &Effect("ImpactParticles", stage, {0, 0}, {470, 650}, IMPACT);
    // Parented to the canvas to cover the 1920 by 1080 layout, not just the stage. It is made
    // after the titles and the stage but before the data block and the next button, so it draws
    // over the former and under the latter.
    RectTransform& flash = Effect("FlashParticles", canvas, {0, 0}, {1920, 1080}, FLASH);
    parts.FlashParticles = &flash;
    parts.FlashParticleMesh = &WithMaterial(flash, "Particles/Flash");
    auto& animator = stage.GetGameObject().AddComponent<Animator>();
    ApplyAnimatorRecord(animator);
    // The states are in place but nothing plays yet; the reveal waits until the animator is
    // enabled through the parts.
    animator.SetEnabled(false);
    parts.Animator = &animator;
    auto& reveal = stage.GetGameObject().AddComponent<CraftRewardRevealScale>();
    reveal.Reveal = &animator;
    reveal.Card = &card.GetTransform();
}

// Makes one row of the data block and hands its value label back through `value`, so the caller
// can store the handle next to the row's own. An empty key leaves the caption out.
RectTransform& Block(const std::string& name, Transform& parent, Vector2 at, std::string key, Handle<Text>& value) {
    RectTransform& block = Painted(name, parent, at, {520, 64}, FIELD);
    block.GetComponent<Image>()->SetRaycastTarget(false);
    if (!key.empty()) Still(Authored(E::Label("Caption", block, {-130, 0}, {240, 56}, 26, SOFT), std::move(key)));
    value = &Still(E::Label("Value", block, {key.empty() ? 0.0f : 130.0f, 0}, {240, 56}, 30, GOLD));
    return block;
}

void BuildData(RectTransform& canvas, CraftRewardUIController::Parts& parts) {
    RectTransform& data = E::Box("CardData", canvas, {380, 10}, {640, 640});
    // The group sits on the block's root, so one alpha fades the name, the description and the
    // rows together.
    parts.CGroup = &data.GetGameObject().AddComponent<CanvasGroup>();
    parts.CardNameText = &Still(E::Label("CardName", data, {0, 250}, {620, 70}, 46, PageElements::INK));
    parts.CardDescriptionText = &Still(E::Label("CardDescription", data, {0, 185}, {620, 50}, 28, SOFT));
    RectTransform& evolution = E::Box("EvolutionContainer", data, {0, -40}, {560, 360});
    parts.EvolutionContainer = &evolution;
    // The rows are 80 apart and 64 high, which leaves gaps of 16 between them.
    parts.GradeWidget = &Block("GradeWidget", evolution, {0, 130}, "collection/crafting/reward/grade", parts.GradeText);
    parts.RankWidget = &Block("RankWidget", evolution, {0, 50}, "collection/crafting/reward/rank", parts.RankText);
    parts.PowerWidget = &Block("PowerWidget", evolution, {0, -30}, "collection/crafting/reward/power", parts.BonusPowerText);
    // The rune row has no value to fill: it is made without a caption, and its value label takes
    // the localized text instead. The handle stays local because the controller is given only the
    // row.
    Handle<Text> runeCaption;
    parts.RuneWidget = &Block("RuneWidget", evolution, {0, -110}, "", runeCaption);
    Authored(*runeCaption, "collection/crafting/reward/runes");
}

void Build(SceneBuildContext& context) {
    context.SetParentScene(std::string(C::NEW_COLLECTION_ROOT_SCENE));
    // One step below the overlay scenes, so those draw over this screen.
    RectTransform& canvas = E::CanvasRoot(context, std::string(NewCollectionCraftRewardScene::CANVAS), Context::CanvasOrder::OVERLAY_SCENES - 1);
    E::ScaleWithScreen(canvas);
    // Covers the branch beneath and takes its taps.
    E::Paint(E::Stretch("Backdrop", canvas), BACKDROP);
    CraftRewardUIController::Parts parts;
    parts.PageTitleText = &Still(E::Label("PageTitle", canvas, {0, 460}, {1400, 80}, 54, PageElements::INK));
    parts.CongratText = &Still(E::Label("CongratText", canvas, {0, 390}, {1400, 50}, 30, SOFT));
    BuildCard(canvas, parts);
    BuildData(canvas, parts);
    parts.NextBtn = &KeyButton("NextButton", canvas, {0, -450}, {320, 80}, std::string(NewCollectionCraftRewardScene::NEXT_KEY), 32);
    // Editor-set: interactable only once the card is revealed.
    parts.NextBtn.Get()->SetInteractable(false);
    auto& controller = canvas.GetGameObject().AddComponent<CraftRewardUIController>();
    // The record is moved from here, so each part has to be set before this call.
    controller.SetParts(std::move(parts));
    // The installer gets a handle to this very controller, which it later binds as the scene's
    // view.
    context.SetInstaller(Injection::BaseLocalInstaller::AsSceneInstaller(
        std::make_shared<NewCollectionCraftRewardInstaller>(Handle<CraftRewardUIController>(&controller))));
}

}  // namespace CraftRewardSceneLayout

// A repeated call changes nothing once the scene is registered. Build is only handed over here; it
// runs when the scene is built.
void NewCollectionCraftRewardScene::Register(SceneManager& scenes) {
    if (!scenes.IsRegistered(C::NEW_COLLECTION_CRAFT_REWARD_SCENE)) scenes.Register(std::string(PATH), CraftRewardSceneLayout::Build);
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::CraftReward
