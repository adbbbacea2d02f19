/*
 * Builds the browser overlay's objects in code: a stretched page area, and a bar along the bottom
 * with four buttons and the address text. Build gathers them into the controller's parts, adds the
 * controller to the canvas root and gives the scene an installer that holds it. Register ties
 * Build to the scene's path.
 */
#include "overlays/webview/scene/WebViewScene.h"

#include <memory>
#include <string>

#include "overlays/common/CanvasOrder.h"
#include "overlays/common/OverlayElements.h"
#include "overlays/webview/scene/WebViewController.h"
#include "overlays/webview/scene/WebViewInstaller.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace VMR::Core::Services::WebView {

using namespace Platform;
using E = Scenes::Context::OverlayElements;

namespace {

constexpr Color BAR{0.10f, 0.11f, 0.16f, 1.0f};
constexpr Color KEY{0.25f, 0.28f, 0.36f, 1.0f};
constexpr Color INK{0.95f, 0.95f, 0.95f, 1.0f};

// Both anchors sit on the bar's left edge, so x counts from there however wide the bar becomes.
Handle<Button> BarButton(std::string name, RectTransform& bar, float x, std::string label) {
    RectTransform& rect = E::Box(std::move(name), bar, {x, 0}, {120, 110});
    rect.SetAnchorMin({0, 0.5f});
    rect.SetAnchorMax({0, 0.5f});
    E::Paint(rect, KEY);
    E::Label("Label", rect, {0, 0}, {120, 110}, 30, INK).SetText(std::move(label));
    return rect.GetGameObject().AddComponent<Button>();
}

void Build(SceneBuildContext& context) {
    RectTransform& root = E::CanvasRoot(context, "WebViewCanvas", Scenes::Context::CanvasOrder::OVERLAY_SCENES);
    E::ScaleWithScreen(root);
    // The page itself is drawn by the platform's browser over this area.
    RectTransform& page = E::Stretch("WebView", root);

    RectTransform& bar = RectTransform::Create("Bar", root);
    // Anchors from 0 to 1 with a zero width delta span the whole width; the pivot at the bottom
    // makes the bar grow upward from the screen edge.
    bar.SetAnchorMin({0, 0});
    bar.SetAnchorMax({1, 0});
    bar.SetPivot({0.5f, 0});
    bar.SetSizeDelta({0, WebViewController::BAR_HEIGHT});
    E::Paint(bar, BAR);

    WebViewController::Parts parts;
    parts.Container = page.GetGameObject();
    parts.Canvas = root.GetGameObject().GetComponent<Canvas>();
    parts.Rect = bar;
    parts.QuitButton = BarButton("QuitButton", bar, 80, "X");
    parts.BackButton = BarButton("BackButton", bar, 220, "<");
    parts.ReloadButton = BarButton("ReloadButton", bar, 360, "R");
    parts.LeaveButton = BarButton("LeaveButton", bar, 500, ">>");
    Text& url = E::Label("UrlText", bar, {0, 0}, {0, 60}, 24, INK);
    auto& urlRect = RectTransform::Ensure(url.GetGameObject());
    urlRect.SetAnchorMin({0, 0.5f});
    urlRect.SetAnchorMax({1, 0.5f});
    // The address starts 600 units from the left, past the last button's position at 500, and ends
    // 20 short of the right edge. It is 60 units tall, from -30 to 30.
    urlRect.SetOffsetMin({600, -30});
    urlRect.SetOffsetMax({-20, 30});
    url.SetAlignment(TextAnchor::MiddleLeft);
    parts.UrlTxt = url;

    auto& ui = root.GetGameObject().AddComponent<WebViewController>();
    ui.SetParts(std::move(parts));
    context.SetInstaller(Injection::BaseLocalInstaller::AsSceneInstaller(std::make_shared<WebViewInstaller>(ui)));
}

}  // namespace

void WebViewScene::Register(SceneManager& scenes) {
    // The check goes by name but registration by path, so the two constants must keep matching.
    if (!scenes.IsRegistered(NAME)) scenes.Register(std::string(PATH), Build);
}

}  // namespace VMR::Core::Services::WebView
