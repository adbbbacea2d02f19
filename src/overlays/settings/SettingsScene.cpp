/*
 * Builds the whole settings scene in code and registers it with the scene manager. Build makes the
 * canvas, the background and a column, then calls one function per section. Each of these creates
 * its widgets, adds the section's controller to the section object and returns it. The results are
 * gathered in SettingsController::Parts, and the finished root controller is given to the
 * installer that binds the managers. Horizontal positions are fixed numbers measured from the
 * section's left edge, so changing one width means checking the widgets to its right.
 */
#include "overlays/settings/SettingsScene.h"

#include <memory>
#include <string>

#include "cards/display/NewCardUIDisplayer.h"
#include "overlays/common/CanvasOrder.h"
#include "overlays/common/OverlayElements.h"
#include "overlays/settings/SettingsController.h"
#include "overlays/settings/SettingsElements.h"
#include "overlays/settings/SettingsInstaller.h"
#include "overlays/settings/accessibility/SettingsAccessibilityController.h"
#include "overlays/settings/account/SettingsAccountActionPopupController.h"
#include "overlays/settings/account/SettingsAccountController.h"
#include "overlays/settings/audio/SettingsAudioController.h"
#include "overlays/settings/effects/SettingsEffectsController.h"
#include "overlays/settings/gameplay/SettingsGameplayController.h"
#include "overlays/settings/system/SettingsSystemController.h"
#include "overlays/settings/video/SettingsVideoController.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/BaseRaycaster.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/widgets/CustomCheckbox.h"
#include "ui/widgets/CustomDropdown.h"
#include "ui/widgets/CustomSlider.h"
#include "ui/widgets/CustomToggle.h"

namespace VMR::Core::Scenes::Transition::Settings {

using namespace Platform;
using E = Context::OverlayElements;
using S = SettingsElements;

namespace {

constexpr Color BACKGROUND{0.04f, 0.05f, 0.08f, 1.0f};
constexpr Color DIM{0.0f, 0.0f, 0.0f, 0.6f};
constexpr float COLUMN_MARGIN = 200.0f;
constexpr float ROW = S::ROW_HEIGHT;
// Holds the 156 high sample cards with 7 to spare above and below.
constexpr float ACCESSIBILITY_HEIGHT = 170.0f;
// Matches the end of the section title, which runs from 24 to 260.
constexpr float FIRST_X = 260.0f;
// Above the dropdowns' own canvases, which sit 10 to 30 over the scene's.
constexpr int POPUP_SORTING_DELTA = 50;

SettingsAudioController& BuildAudio(Transform& column) {
    RectTransform& section = S::Section("Audio", column, "Audio", ROW);
    S::Caption("MusicLabel", section, FIRST_X, 120, "Music");
    // The slider covers 390 to 750 and its percentage 766 to 856, which leaves 24 before the next
    // caption at 880.
    UI::CustomSlider& music = S::Slider("MusicSlider", section, FIRST_X + 130, 360);
    S::Caption("SfxLabel", section, FIRST_X + 620, 120, "Sounds");
    UI::CustomSlider& sfx = S::Slider("SfxSlider", section, FIRST_X + 750, 360);
    // The controller sits on the section's own object and is added once the widgets it needs
    // exist.
    auto& view = section.GetGameObject().AddComponent<SettingsAudioController>();
    view.SetParts(music, sfx);
    return view;
}

SettingsEffectsController& BuildEffects(Transform& column) {
    RectTransform& section = S::Section("Effects", column, "Effects", ROW);
    S::Caption("VideoLabel", section, FIRST_X, 110, "Videos");
    UI::CustomToggle& videos = S::Toggle("VideoToggle", section, FIRST_X + 110);
    S::Caption("GameFoilLabel", section, FIRST_X + 250, 130, "Duel foil");
    // Covers 640 to 900, with the percentage from 916 to 1006. The next caption starts at 1020, so
    // there are only 14 units left for a wider slider.
    UI::CustomSlider& gameFoil = S::Slider("GameFoilSlider", section, FIRST_X + 380, 260);
    S::Caption("MenuFoilLabel", section, FIRST_X + 760, 130, "Menu foil");
    UI::CustomSlider& menuFoil = S::Slider("MenuFoilSlider", section, FIRST_X + 890, 260);
    auto& view = section.GetGameObject().AddComponent<SettingsEffectsController>();
    view.SetParts(videos, gameFoil, menuFoil);
    return view;
}

SettingsGameplayController& BuildGameplay(Transform& column) {
    RectTransform& section = S::Section("Gameplay", column, "Gameplay", ROW);
    S::Caption("MuteOpponentsLabel", section, FIRST_X, 240, "Mute opponents");
    // Toggles are 110 wide and have no percentage, so this one ends at 610 and the next caption
    // can start at 660.
    UI::CustomToggle& mute = S::Toggle("MuteOpponentsToggle", section, FIRST_X + 240);
    S::Caption("LandmarksLabel", section, FIRST_X + 400, 150, "Landmarks");
    UI::CustomToggle& landmarks = S::Toggle("LandmarksToggle", section, FIRST_X + 550);
    S::Caption("CaptureIndicatorLabel", section, FIRST_X + 710, 240, "Capture preview");
    UI::CustomToggle& capture = S::Toggle("CaptureIndicatorToggle", section, FIRST_X + 950);
    auto& view = section.GetGameObject().AddComponent<SettingsGameplayController>();
    view.SetParts(mute, landmarks, capture);
    return view;
}

// A sample card with its glow behind it.
Services::Cards::NewCardUIDisplayer& SampleCard(std::string name, Transform& section, float x, Image*& glow) {
    RectTransform& holder = S::Row(std::move(name), section, x, {120, 156});
    RectTransform& glowRect = E::Stretch("Glow", holder);
    E::Paint(glowRect, Color::White());
    // Goes back through the reference parameter, as the return value is already taken by the card.
    glow = glowRect.GetGameObject().GetComponent<Image>();
    glow->SetRaycastTarget(false);
    RectTransform& face = E::Stretch("CardDisplayer", holder);
    // An inset of 10 on each side makes the face 100 by 136 inside the 120 by 156 holder, so the
    // glow shows as a border 10 wide.
    face.SetOffsetMin({10, 10});
    face.SetOffsetMax({-10, -10});
    E::Paint(face, {0.18f, 0.17f, 0.22f, 1.0f});
    face.GetGameObject().GetComponent<Image>()->SetRaycastTarget(false);
    return face.GetGameObject().AddComponent<Services::Cards::NewCardUIDisplayer>();
}

SettingsAccessibilityController& BuildAccessibility(Transform& column) {
    RectTransform& section = S::Section("Accessibility", column, "Accessibility", ACCESSIBILITY_HEIGHT);
    SettingsAccessibilityController::Parts parts;
    parts.ColorblindModeDropdown = &S::Dropdown("ColorblindModeDropdown", section, FIRST_X, 320);
    S::Caption("SeverityLabel", section, FIRST_X + 350, 120, "Severity");
    // Covers 730 to 1010, and its percentage ends at 1116, just before the first card at 1140.
    parts.ColorblindSeveritySlider = &S::Slider("ColorblindSeveritySlider", section, FIRST_X + 470, 280);
    // SampleCard fills these in, so they may be copied into the parts only after both calls.
    Image* playerGlow = nullptr;
    Image* opponentGlow = nullptr;
    parts.PlayerCard = &SampleCard("PlayerCard", section, FIRST_X + 880, playerGlow);
    // The player's card ends at 1140 + 120 = 1260 and this one starts at 1290, a gap of 30.
    parts.OpponentCard = &SampleCard("OpponentCard", section, FIRST_X + 1030, opponentGlow);
    parts.PlayerGlow = playerGlow;
    parts.OpponentGlow = opponentGlow;
    auto& view = section.GetGameObject().AddComponent<SettingsAccessibilityController>();
    view.SetParts(parts);
    return view;
}

SettingsAccountController& BuildAccount(Transform& column) {
    RectTransform& section = S::Section("Account", column, "Account", ROW);
    SettingsAccountController::Parts parts;
    // Built with no text; the label found below is passed to the controller as the place for it.
    parts.ProfileIdButton = &S::TextButton("ProfileIdButton", section, FIRST_X, 520, "");
    // TextButton returns only the button, so its text is looked up by path. The result is used
    // without a check: the button's name here and the "Label" name in TextButton must match this
    // string.
    parts.ProfileIdTxt = section.GetTransform().Find("ProfileIdButton/Label")->GetGameObject().GetComponent<Text>();
    parts.EditButton = &S::TextButton("EditButton", section, FIRST_X + 540, 180, "Edit");
    parts.LogoutButton = &S::TextButton("LogoutButton", section, FIRST_X + 740, 180, "Log out");
    parts.DeactivateButton = &S::TextButton("DeactivateButton", section, FIRST_X + 940, 260, "Deactivate");
    auto& view = section.GetGameObject().AddComponent<SettingsAccountController>();
    view.SetParts(parts);
    return view;
}

SettingsSystemController& BuildSystem(Transform& column) {
    RectTransform& section = S::Section("System", column, "System", ROW);
    UI::CustomDropdown& languages = S::Dropdown("LanguageDropdown", section, FIRST_X + 60, 360);
    // The flag covers 260 to 308, in the space left free by starting the dropdown at 320.
    RectTransform& flag = S::Row("Flag", section, FIRST_X, {48, 32});
    Image& flagImage = flag.GetGameObject().AddComponent<Image>();
    flagImage.SetRaycastTarget(false);
    // Holds no sprite of its own: clear, the selected language's flag shows on the dropdown.
    flagImage.SetColor({1, 1, 1, 0});
    Text& version = S::Caption("VersionText", section, FIRST_X + 700, 400, "");
    auto& view = section.GetGameObject().AddComponent<SettingsSystemController>();
    view.SetParts(languages, &flagImage, version);
    return view;
}

SettingsVideoController& BuildVideo(Transform& column) {
    // The object is named "Video" while the visible title is "Display"; the two are independent
    // arguments.
    RectTransform& section = S::Section("Video", column, "Display", ROW);
    UI::CustomDropdown& modes = S::Dropdown("DisplayModeDropdown", section, FIRST_X, 280);
    UI::CustomDropdown& ratios = S::Dropdown("RatioDropdown", section, FIRST_X + 300, 160);
    UI::CustomDropdown& resolutions = S::Dropdown("ResolutionDropdown", section, FIRST_X + 480, 240);
    // The resolution dropdown ends at 980, so this button stands 40 away from it, twice the gap
    // between the dropdowns.
    Button& apply = S::TextButton("ApplyButton", section, FIRST_X + 760, 180, "Apply");
    auto& view = section.GetGameObject().AddComponent<SettingsVideoController>();
    view.SetParts(modes, ratios, resolutions, apply);
    return view;
}

SettingsAccountActionPopupController& BuildAccountActionPopup(RectTransform& root) {
    // The holder stays active, so the popup's view starts even while the popup is hidden.
    RectTransform& holder = E::Stretch("AccountActionPopup", root);
    RectTransform& canvasRect = E::Stretch("Canvas", holder);
    auto& canvas = canvasRect.GetGameObject().AddComponent<Canvas>();
    canvas.SetOverrideSorting(true);
    // The sorting order takes effect as the popup's own because override sorting is switched on
    // above. The offset of 50 must stay greater than that of the dropdowns.
    canvas.SetSortingOrder(Context::CanvasOrder::SETTINGS + POPUP_SORTING_DELTA);
    canvasRect.GetGameObject().AddComponent<GraphicRaycaster>();
    // Made before the panel so that it lies behind it. It fills the canvas and carries a button,
    // so a click beside the panel lands here and not on the sections.
    RectTransform& overlay = E::Stretch("Overlay", canvasRect);
    E::Paint(overlay, DIM);
    Button& overlayButton = overlay.GetGameObject().AddComponent<Button>();
    RectTransform& panel = E::Box("Panel", canvasRect, {0, 0}, {760, 420});
    E::Paint(panel, S::PANEL);
    E::Label("Title", panel, {0, 160}, {700, 60}, 32, S::ACCENT).SetText("Account");
    SettingsAccountActionPopupController::Parts parts;
    // The popup's canvas object is passed separately from the holder, so hiding it does not switch
    // off the object that carries the view.
    parts.Canvas = &canvasRect.GetGameObject();
    parts.Overlay = &overlayButton;
    parts.Panel = &panel.GetGameObject();
    // Each checkbox shares its y with its label, 70 for the first pair and -20 for the second;
    // move them together.
    parts.DeactivateCheckbox = &S::Checkbox("DeactivateCheckbox", panel, {-300, 70});
    E::Label("DeactivateLabel", panel, {20, 70}, {560, 60}, 26, S::INK).SetText("Deactivate my account");
    parts.DeleteCheckbox = &S::Checkbox("DeleteCheckbox", panel, {-300, -20});
    E::Label("DeleteLabel", panel, {20, -20}, {560, 60}, 26, S::INK).SetText("Delete my account");
    // TextButton hangs its buttons from the left middle of the parent, so they get a strip as wide
    // as the panel. Cancel covers 120 to 360 and Confirm 400 to 640, which leaves 120 free on both
    // sides of the 760.
    RectTransform& buttons = E::Box("Buttons", panel, {0, -140}, {760, 80});
    parts.CancelButton = &S::TextButton("CancelButton", buttons, 120, 240, "Cancel");
    parts.ConfirmButton = &S::TextButton("ConfirmButton", buttons, 400, 240, "Confirm");
    // Added to the holder and not to the canvas, in keeping with the rule above that the holder
    // stays active.
    auto& view = holder.GetGameObject().AddComponent<SettingsAccountActionPopupController>();
    view.SetParts(parts);
    return view;
}

void Build(SceneBuildContext& context) {
    RectTransform& root = E::CanvasRoot(context, "SettingsCanvas", Context::CanvasOrder::SETTINGS);
    E::ScaleWithScreen(root);
    // Created first, so the sections and the popup draw over it.
    RectTransform& background = E::Stretch("Background", root);
    E::Paint(background, BACKGROUND);

    RectTransform& column = E::Stretch("Sections", root);
    // The right margin is negative because offsets count from the upper right anchor, so both
    // sides move inwards by 200.
    column.SetOffsetMin({COLUMN_MARGIN, 0});
    column.SetOffsetMax({-COLUMN_MARGIN, 0});
    auto& layout = column.GetGameObject().AddComponent<VerticalLayoutGroup>();
    layout.SetSpacing(8);
    layout.SetChildAlignment(TextAnchor::UpperCenter);
    // The layout sets the width of every section, which is why Section can create them with a
    // width of 0.
    layout.SetChildControlWidth(true);
    layout.SetChildForceExpandWidth(true);
    // Each section keeps its own height: six of 64, one of 170 and six gaps of 8 make 602. With a
    // top padding of 300 the column needs 902.
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandHeight(false);

    SettingsController::Parts parts;
    // The order of these calls is the order of the children, and so the order of the sections from
    // top to bottom.
    parts.Audio = &BuildAudio(column);
    parts.Effects = &BuildEffects(column);
    parts.Gameplay = &BuildGameplay(column);
    parts.Accessibility = &BuildAccessibility(column);
    parts.Account = &BuildAccount(column);
    parts.System = &BuildSystem(column);
    parts.Video = &BuildVideo(column);
    // Hangs from the root and not from the column, so the layout group does not treat it as one
    // more section.
    parts.AccountActionPopup = &BuildAccountActionPopup(root);
    parts.VLayout = &layout;
    // Relies on the E::Paint call above having put an Image on the background.
    parts.Background = background.GetGameObject().GetComponent<Image>();

    auto& ctrl = root.GetGameObject().AddComponent<SettingsController>();
    ctrl.SetParts(parts);
    // The function made here shares ownership of the installer, which would otherwise be gone at
    // the end of Build. The view has its parts by then, so the managers can use it as soon as they
    // are initialised.
    context.SetInstaller(SettingsInstaller::AsSceneInstaller(std::make_shared<SettingsInstaller>(ctrl)));
}

}  // namespace

void SettingsScene::Register(SceneManager& scenes) {
    // The check makes repeated calls harmless. Build is only handed over here, not run.
    if (!scenes.IsRegistered(NAME)) scenes.Register(std::string(PATH), Build);
}

}  // namespace VMR::Core::Scenes::Transition::Settings
