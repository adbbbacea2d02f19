/*
 * Builds the sign-in scene's object tree in code and registers the builder under the scene's path.
 * Build lays out the canvas, adds the screens through the Screen helper, gathers them in the root
 * controller, and finally hands that controller to the installer. The language, terms and download
 * screens start as bare frames with a builder function to fill them later, while the log-in and
 * logged-in screens get their parts at once. Each builder collects handles to its buttons, texts
 * and images in a Parts record, which is how the controllers reach the objects made here.
 */
#include "account/auth/AuthScene.h"

#include <array>
#include <filesystem>
#include <iterator>
#include <memory>
#include <string>

#include "account/auth/AuthInstaller.h"
#include "account/auth/ui/AuthDownloadUIController.h"
#include "account/auth/ui/AuthLanguageUIController.h"
#include "account/auth/ui/AuthLogInUIController.h"
#include "account/auth/ui/AuthRegisterUIController.h"
#include "account/auth/ui/AuthLoggedInUIController.h"
#include "account/auth/ui/AuthTosUIController.h"
#include "account/auth/ui/AuthUIController.h"
#include "account/auth/ui/AuthUIControllerV2.h"
#include "account/auth/ui/LanguageWidget.h"
#include "account/auth/ui/TOSPoolContainer.h"
#include "overlays/common/CanvasOrder.h"
#include "overlays/common/OverlayElements.h"
#include "platform/app/Application.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "ui/pointer/Hoverable.h"
#include "utils/logging/Log.h"
#include "platform/io/FileBytes.h"

namespace VMR::Core::Scenes::Main::Auth {

using namespace Platform;
using E = Scenes::Context::OverlayElements;

namespace {

constexpr Color BACKDROP{0.06f, 0.07f, 0.11f, 1.0f};
constexpr Color PANEL{0.12f, 0.13f, 0.19f, 1.0f};
constexpr Color ACCENT{0.85f, 0.62f, 0.22f, 1.0f};
constexpr Color INK{0.95f, 0.95f, 0.95f, 1.0f};
constexpr Color FILL{0.95f, 0.95f, 0.95f, 1.0f};
// Paints the unfilled language boxes and the check box, and also the secondary buttons such as
// return and cancel, so changing it affects both uses.
constexpr Color EMPTY{0.20f, 0.22f, 0.30f, 1.0f};
constexpr Vector2 REFERENCE_RESOLUTION{1920, 1080};
// In layout units: two sides of the terms page get 32 and the other two get 32 * 3 / 4 = 24.
constexpr int TERMS_PADDING = 32;

constexpr std::array<std::string_view, UI::AuthLanguageUIController::LANGUAGE_COUNT> LANGUAGE_LABELS = {
    "Deutsch", "English", "Español", "Français", "Italiano", "日本語", "한국어", "Português", "中文"};
// Read with the same index as the labels above, which is also the widget's slot, so a language
// must take the same place in both tables. These names only go into object names, such as
// Language_DE_DE. An entry beyond LANGUAGE_COUNT does not compile, but a missing one leaves an
// empty text at the end.
constexpr std::array<std::string_view, UI::AuthLanguageUIController::LANGUAGE_COUNT> LANGUAGE_NAMES = {
    "DE_DE", "EN_EN", "ES_ES", "FR_FR", "IT_IT", "JA_JP", "KO_KR", "PT_PT", "ZH_CN"};

// Called while the terms page is being built, so the file is not read until that screen is needed.
// A failed read is logged and gives an empty text, and the page is still built.
std::string ReadTerms() {
    const auto path = std::filesystem::path(Application::ReadOnlyDataPath()) / std::string(AuthScene::TERMS_FILE);
    std::string text;
    if (!Platform::ReadFileInto(path, text)) {
        Core::Utils::Logging::Log::Error("Failed to read " + path.string() + ", the terms page stays empty", "AuthScene");
        return {};
    }
    return text;
}

// The button component sits on the coloured box itself and the label is a child of the same size.
// The returned reference therefore leads to the whole button, and deactivating its object hides
// the label too.
Button& MakeButton(std::string name, Transform& parent, Vector2 position, Vector2 size, Color color, std::string label) {
    RectTransform& rect = E::Box(std::move(name), parent, position, size);
    E::Paint(rect, color);
    E::Label("Label", rect, {0, 0}, size, 32, INK).SetText(std::move(label));
    return rect.GetGameObject().AddComponent<Button>();
}

// A full-screen screen: its container (inactive until shown) with the group that fades it.
template <class View>
View& Screen(std::string name, RectTransform& root) {
    RectTransform& rect = E::Stretch(std::move(name), root);
    auto& group = rect.GetGameObject().AddComponent<CanvasGroup>();
    // Opacity starts at zero, so activating the object is not enough to make the screen visible:
    // the group handed to the view must be raised as well.
    group.SetAlpha(0.0f);
    auto& view = rect.GetGameObject().template AddComponent<View>();
    view.SetFrame(rect.GetGameObject(), group);
    rect.GetGameObject().SetActive(false);
    return view;
}

// The language screen's buttons, made under it at its first showing.
void BuildLanguageButtons(RectTransform& rect, UI::AuthLanguageUIController::Parts& parts) {
    E::Label("Title", rect, {0, 440}, {900, 80}, 48, INK).SetText("Language");
    for (size_t i = 0; i < parts.Widgets.size(); ++i) {
        // Three columns around the centre, filled row by row. Index 0 lands at (-320, 320), index
        // 4 at (0, 160) and index 8 at (320, 0); boxes of 300 by 130 leave gaps of 20 and 30. The
        // remainder is cast to int before the subtraction because it is unsigned, and 0 - 1 would
        // wrap to a huge number in the first column.
        const float x = static_cast<float>(static_cast<int>(i % 3) - 1) * 320.0f;
        const float y = 320.0f - static_cast<float>(i / 3) * 160.0f;
        RectTransform& box = E::Box("Language_" + std::string(LANGUAGE_NAMES[i]), rect, {x, y}, {300, 130});
        RectTransform& empty = E::Stretch("BgEmpty", box);
        E::Paint(empty, EMPTY);
        RectTransform& fill = E::Stretch("BgFill", box);
        E::Paint(fill, FILL);
        // The filled background starts hidden, so a new button has the unfilled look. The widget
        // receives both backgrounds.
        fill.GetGameObject().SetActive(false);
        Text& label = E::Label("Label", box, {0, 0}, {300, 130}, 34, INK);
        label.SetText(std::string(LANGUAGE_LABELS[i]));
        // Button, hover and widget share the box's object, so they all work on the same 300 by 130
        // area.
        auto& button = box.GetGameObject().AddComponent<Button>();
        auto& hover = box.GetGameObject().AddComponent<Core::UI::Hoverable>();
        auto& widget = box.GetGameObject().AddComponent<UI::LanguageWidget>();
        widget.SetParts({label, empty.GetGameObject(), fill.GetGameObject(), button, hover});
        parts.Widgets[i] = widget;
    }
    Button& confirm = MakeButton("ConfirmButton", rect, {0, -300}, {420, 120}, ACCENT, "OK");
    // Starts disabled because no language is chosen while the buttons are being built.
    confirm.SetInteractable(false);
    parts.Confirm = confirm;
}

UI::AuthLanguageUIController& BuildLanguage(RectTransform& root) {
    auto& view = Screen<UI::AuthLanguageUIController>("LanguageScreen", root);
    // A plain function is handed over, with no captured references to locals, so it can run after
    // Build has returned. The rect and the parts it fills arrive as its arguments.
    view.DeferParts(&BuildLanguageButtons);
    return view;
}

// The terms screen's page and buttons, made under it at its first showing.
void BuildTermsPage(RectTransform& rect, UI::AuthTosUIController::Parts& parts) {
    RectTransform& viewport = E::Box("Scroll", rect, {0, 150}, {1000, 640});
    E::Paint(viewport, PANEL);
    viewport.GetGameObject().AddComponent<RectMask2D>();
    RectTransform& content = RectTransform::Create("Content", viewport);
    // Anchored along the viewport's top edge with the pivot at the top, the content keeps its
    // first line in place and grows downwards. A width delta of 0 means exactly the viewport's
    // width; the height of 640 equals the viewport's, so there is nothing to scroll until it
    // grows.
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0.5f, 1});
    content.SetSizeDelta({0, 640});
    auto& lines = content.GetGameObject().AddComponent<VerticalLayoutGroup>();
    // The text keeps off the panel's edges.
    lines.SetPadding({TERMS_PADDING, TERMS_PADDING, TERMS_PADDING * 3 / 4, TERMS_PADDING * 3 / 4});
    // Lines keep the height they are given, and spare height is not shared out among them, so a
    // short text stays together at the top instead of spreading over the page.
    lines.SetChildControlHeight(false);
    lines.SetChildForceExpandHeight(false);
    lines.SetSpacing(8);
    auto& scroll = viewport.GetGameObject().AddComponent<ScrollRect>();
    scroll.SetContent(&content);
    scroll.SetViewport(&viewport);
    scroll.SetHorizontal(false);
    scroll.SetMovementType(ScrollRect::MovementType::Clamped);
    // A pattern for the lines of the terms; the text itself is passed on separately in the parts.
    Text& line = E::Label("LineTemplate", content, {0, 0}, {960, 60}, 28, INK);
    line.SetAlignment(TextAnchor::MiddleLeft);

    RectTransform& box = E::Box("CheckBox", rect, {-380, -230}, {90, 90});
    E::Paint(box, EMPTY);
    auto& toggle = box.GetGameObject().AddComponent<Toggle>();
    RectTransform& mark = E::Box("CheckMark", box, {0, 0}, {60, 60});
    E::Paint(mark, ACCENT);
    // Hidden to match a toggle that is not ticked yet. The toggle is not linked to the mark here:
    // the view gets both as separate parts.
    mark.GetGameObject().SetActive(false);
    E::Label("CheckLabel", rect, {60, -230}, {700, 90}, 30, INK).SetText("I accept the terms of service");

    Button& confirm = MakeButton("ConfirmButton", rect, {220, -360}, {380, 120}, ACCENT, "OK");
    // Disabled at first, in step with the empty check box.
    confirm.SetInteractable(false);
    Button& back = MakeButton("ReturnButton", rect, {-220, -360}, {380, 120}, EMPTY, "<");

    parts.LineTemplate = line;
    parts.Scroll = scroll;
    parts.Check = toggle;
    parts.CheckMark = mark.GetGameObject();
    parts.ConfirmBtn = confirm;
    parts.ReturnBtn = back;
    // This is the text of the terms, not the scrolled rect called content above. It is empty when
    // the file could not be read.
    parts.Content = ReadTerms();
}

UI::AuthTosUIController& BuildTerms(RectTransform& root) {
    auto& view = Screen<UI::AuthTosUIController>("TosScreen", root);
    view.DeferParts(&BuildTermsPage);
    return view;
}

// The download screen's bar, texts and pictures, made under it when it is first shown or fed.
void BuildDownloadParts(RectTransform& rect, UI::AuthDownloadUIController::Parts& parts) {
    // One column from the top down to the status line, which ends above the version and copyright line
    // even when the screen is only 1080 units tall (16:9 and wider).
    for (const char* name : {"ArtDisplayer", "ArtDisplayer2"}) {
        // Both pictures get the same place and size, so one can take over from the other without a
        // shift in the layout.
        RectTransform& art = E::Box(name, rect, {0, 290}, {330, 440});
        Image& image = art.GetGameObject().AddComponent<Image>();
        // The picture is decoration and must not catch taps.
        image.SetRaycastTarget(false);
        (std::string_view(name) == "ArtDisplayer" ? parts.ArtDisplayer : parts.ArtDisplayer2) = image;
    }
    const char* names[] = {"CardName", "CardTitle"};
    // Fills the first two of the three text slots, the name at y = 30 and the title at y = -30.
    // The third slot, the description, is filled further down because it lives inside a scroll
    // view. Incoming and shown texts overlap exactly, like the two pictures.
    for (size_t i = 0; i < 2; ++i) {
        const float y = 30 - 60.0f * static_cast<float>(i);
        parts.Incoming[i] = E::Label(names[i], rect, {0, y}, {900, 56}, 36, INK);
        parts.Shown[i] = E::Label(std::string(names[i]) + "2", rect, {0, y}, {900, 56}, 36, INK);
    }
    RectTransform& viewport = E::Box("ScrollDescription", rect, {0, -160}, {900, 180});
    viewport.GetGameObject().AddComponent<RectMask2D>();
    RectTransform& content = RectTransform::Create("Content", viewport);
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0.5f, 1});
    // As tall as the viewport, so a description that fits does not scroll; a longer one needs a
    // taller content.
    content.SetSizeDelta({0, 180});
    auto& scroll = viewport.GetGameObject().AddComponent<ScrollRect>();
    scroll.SetContent(&content);
    scroll.SetViewport(&viewport);
    scroll.SetHorizontal(false);
    scroll.SetMovementType(ScrollRect::MovementType::Clamped);
    parts.ScrollDescription = scroll;
    parts.Incoming[2] = E::Label("CardDescription", content, {0, -90}, {880, 180}, 28, INK);
    parts.Shown[2] = E::Label("CardDescription2", content, {0, -90}, {880, 180}, 28, INK);

    RectTransform& bar = E::Box("DownloadBar", rect, {0, -322}, {900, 24});
    E::Paint(bar, PANEL);
    RectTransform& fill = RectTransform::Create("Fill", bar);
    // Both anchors lie on the bar's left edge and no size is added, so the fill starts with zero
    // width, in line with the 0% text. Moving the right anchor to 0.5 would cover 450 of the bar's
    // 900 units.
    fill.SetAnchors({0, 0}, {0, 1});
    fill.SetSizeDelta({0, 0});
    E::Paint(fill, ACCENT);
    parts.DownloadBar = fill;
    // Centred at -370 and 50 high, the status line ends at -395. On a screen 1080 units tall the
    // footer's 80 units reach up from -540 to -460, which leaves 65 units between them.
    parts.DownloadDescription = E::Label("DownloadDescription", rect, {0, -370}, {900, 50}, 28, INK);
    parts.DownloadPercentage = E::Label("DownloadPercentage", rect, {0, -280}, {300, 50}, 28, INK);
    parts.DownloadPercentage->SetText("0%");
}

UI::AuthDownloadUIController& BuildDownload(RectTransform& root) {
    auto& view = Screen<UI::AuthDownloadUIController>("DownloadScreen", root);
    view.DeferParts(&BuildDownloadParts);
    return view;
}

// The screen has two exclusive halves, the provider buttons and the waiting text with its cancel
// button. Each has a container of its own, so a single activation switches a whole half.
UI::AuthLogInUIController& BuildLogIn(RectTransform& root) {
    auto& view = Screen<UI::AuthLogInUIController>("LogInScreen", root);
    auto& rect = RectTransform::Ensure(view.GetGameObject());
    E::Label("Title", rect, {0, 400}, {900, 80}, 48, INK).SetText("Sign in");
    UI::AuthLogInUIController::Parts parts;

    RectTransform& options = E::Stretch("Options", rect);
    const std::pair<const char*, const char*> providers[] = {
        {"AppleButton", "Apple"}, {"GoogleButton", "Google"}, {"PhantomButton", "Phantom"},
        {"EpicButton", "Epic Games"}, {"DevButton", "Developer"}};
    // Pairs with the providers by index, so both lists must keep the same order and length: the
    // loop runs over the providers and would read past the end of a shorter slot list. The
    // pointers lead into the local parts, which is why the parts are moved to the view only after
    // the loop.
    Platform::Handle<Button>* slots[] = {&parts.AppleBtn, &parts.GoogleBtn, &parts.PhantomBtn, &parts.EpicBtn, &parts.DevBtn};
    for (size_t i = 0; i < std::size(providers); ++i) {
        // Five rows from 220 down to -340 in steps of 140, which leaves 30 units between buttons
        // 110 high. The last entry, the developer button, gets the muted colour.
        const float y = 220.0f - static_cast<float>(i) * 140.0f;
        *slots[i] = MakeButton(providers[i].first, options, {0, y}, {520, 110}, i + 1 == std::size(providers) ? EMPTY : ACCENT,
                               providers[i].second);
    }
    parts.OptionsContainer = options.GetGameObject();

    RectTransform& loading = E::Stretch("Loading", rect);
    parts.LoadingText = E::Label("LoadingText", loading, {0, 80}, {900, 80}, 40, INK);
    parts.CancelBtn = MakeButton("CancelButton", loading, {0, -120}, {420, 110}, EMPTY, "Cancel");
    parts.LoadingContainer = loading.GetGameObject();
    // Hidden at the start, so the screen opens on the provider buttons.
    loading.GetGameObject().SetActive(false);

    view.SetParts(std::move(parts));
    return view;
}

UI::AuthLoggedInUIController& BuildLoggedIn(RectTransform& root) {
    auto& view = Screen<UI::AuthLoggedInUIController>("LoggedInScreen", root);
    auto& rect = RectTransform::Ensure(view.GetGameObject());
    UI::AuthLoggedInUIController::Parts parts;
    RectTransform& avatar = E::Box("AvatarContainer", rect, {0, 250}, {320, 320});
    Image& picture = E::Box("Avatar", avatar, {0, 0}, {260, 260}).GetGameObject().AddComponent<Image>();
    picture.SetRaycastTarget(false);
    // The frame fills the 320-unit container while the picture is 260, so a rim of 30 units shows
    // on each side.
    Image& frame = E::Box("Frame", avatar, {0, 0}, {320, 320}).GetGameObject().AddComponent<Image>();
    frame.SetRaycastTarget(false);
    // No sprite has been given to the picture or the frame yet, so the whole container stays
    // hidden; both are under it and appear together.
    avatar.GetGameObject().SetActive(false);
    parts.AvatarContainer = avatar.GetGameObject();
    parts.Avatar = picture;
    parts.Frame = frame;
    parts.Username = E::Label("Username", rect, {0, 20}, {900, 80}, 48, INK);
    parts.EnterBtn = MakeButton("EnterButton", rect, {0, -160}, {460, 130}, ACCENT, "Enter");
    // The lower row is spaced by 360 units, leaving 40 between buttons 320 wide.
    parts.FeedbackBtn = MakeButton("FeedbackButton", rect, {-360, -360}, {320, 100}, EMPTY, "Feedback");
    parts.SettingsBtn = MakeButton("SettingsButton", rect, {0, -360}, {320, 100}, EMPTY, "Settings");
    parts.LogOutBtn = MakeButton("LogOutButton", rect, {360, -360}, {320, 100}, EMPTY, "Log out");
    view.SetParts(std::move(parts));
    return view;
}

// Views that no flow shows: the one-button root view, the pooled terms list and the registration form.
void BuildUnused(RectTransform& root) {
    RectTransform& holder = E::Stretch("Unused", root);
    RectTransform& single = E::Stretch("AuthV2", holder);
    single.GetGameObject().AddComponent<UI::AuthUIControllerV2>().SetButton(
        MakeButton("LoginButton", single, {0, 0}, {420, 120}, ACCENT, "Log in"));
    RectTransform& pool = E::Box("TOSPool", holder, {0, 0}, {1000, 800});
    RectTransform& content = RectTransform::Create("Content", pool);
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0.5f, 1});
    content.GetGameObject().AddComponent<VerticalLayoutGroup>();
    RectTransform& row = E::Box("Row", content, {0, 0}, {1000, 60});
    auto& entry = row.GetGameObject().AddComponent<UI::TOSPoolEntry>();
    entry.SetTextElement(E::Label("Text", row, {0, 0}, {1000, 60}, 28, INK));
    pool.GetGameObject().AddComponent<UI::TOSPoolContainer>().SetTemplate(&entry);
    RectTransform& form = E::Stretch("Register", holder);
    auto& registration = form.GetGameObject().AddComponent<UI::AuthRegisterUIController>();
    for (const auto& [name, y] : {std::pair<const char*, float>{"UsernameInput", 120}, {"EmailInput", -20}}) {
        RectTransform& field = E::Box(name, form, {0, y}, {700, 100});
        E::Paint(field, PANEL);
        auto& input = field.GetGameObject().AddComponent<InputField>();
        input.SetTextComponent(&E::Label("Text", field, {0, 0}, {680, 90}, 32, INK));
        (std::string_view(name) == "UsernameInput" ? registration.UsernameInput : registration.EmailInput) = input;
    }
    registration.SetButtons(MakeButton("ReturnButton", form, {-220, -200}, {380, 110}, EMPTY, "<"),
                            MakeButton("ConfirmButton", form, {220, -200}, {380, 110}, ACCENT, "OK"));
    holder.GetGameObject().SetActive(false);
}

// Runs as the scene's build callback. The root controller sits on the canvas root itself, so it
// stays active while the separate screens below it are switched on and off.
void Build(SceneBuildContext& context) {
    RectTransform& root = E::CanvasRoot(context, "AuthCanvas", Scenes::Context::CanvasOrder::MAIN_SCENES);
    // Laid out in full-HD units; the whole frame stays on any screen, wider or taller.
    E::ScaleWithScreen(root, REFERENCE_RESOLUTION);
    E::Paint(E::Stretch("Backdrop", root), BACKDROP);
    // Holds the game title and starts active, unlike the screens, so there is something to see
    // before the first step is chosen.
    RectTransform& start = E::Stretch("StartContainer", root);
    E::Label("GameTitle", start, {0, 0}, {900, 120}, 72, ACCENT).SetText("Vellmoor");

    auto& ui = root.GetGameObject().AddComponent<UI::AuthUIController>();
    ui.Language = BuildLanguage(root);
    ui.TOS = BuildTerms(root);
    ui.Download = BuildDownload(root);
    ui.LogIn = BuildLogIn(root);
    ui.LoggedIn = BuildLoggedIn(root);
    BuildUnused(root);

    RectTransform& footer = RectTransform::Create("Footer", root);
    // A strip along the bottom edge, as wide as the screen and 80 units high, measured upwards
    // from that edge.
    footer.SetAnchors({0, 0}, {1, 0});
    footer.SetPivot({0.5f, 0});
    footer.SetSizeDelta({0, 80});
    Text& version = E::Label("VersionText", footer, {-300, 40}, {500, 60}, 24, INK);
    Text& copyright = E::Label("CopyrightText", footer, {300, 40}, {500, 60}, 24, INK);
    // The start container goes in here together with the footer's two texts; this call is the
    // controller's only link to it in this builder.
    ui.SetFooter(start.GetGameObject(), version, copyright);

    // The scene brings its own event system: once the splash is gone nothing else routes the player's taps,
    // to its screens or to the popups shown over them.
    context.CreateRoot("EventSystem").AddComponent<Platform::EventSystem>();

    // Comes last because the installer is given the controller, whose screens and footer have to
    // be assigned by then.
    context.SetInstaller(Injection::BaseLocalInstaller::AsSceneInstaller(std::make_shared<Logic::AuthInstaller>(ui)));
}

}  // namespace

// Hands over the build function without building anything. A scene name that is already registered
// is left alone, so the call can be repeated.
void AuthScene::Register(SceneManager& scenes) {
    if (!scenes.IsRegistered(NAME)) scenes.Register(std::string(PATH), Build);
}

}  // namespace VMR::Core::Scenes::Main::Auth
