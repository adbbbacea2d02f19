/*
 * Passes one scene manager to the static Register of each overlay scene class in turn. The classes
 * do the registering themselves; this list only decides which of them take part, so a new overlay
 * scene needs both its include and its own call here.
 */
#include "overlays/OverlayScenes.h"

#include "overlays/audio/scene/AudioScene.h"
#include "overlays/background/BackgroundScene.h"
#include "overlays/bugreport/BugReportScene.h"
#include "overlays/layout/LayoutScene.h"
#include "overlays/loading/LoadingScene.h"
#include "overlays/overlay/OverlayScene.h"
#include "overlays/popup/PopupScene.h"
#include "overlays/settings/SettingsScene.h"
#include "overlays/toast/ToastScene.h"
#include "overlays/videosdisplay/VideosDisplayScene.h"
#include "overlays/webview/scene/WebViewScene.h"
#include "overlays/zoom/ZoomScene.h"

namespace VMR::Core::Scenes {

void OverlayScenes::Register(Platform::SceneManager& scenes) {
    Context::Popup::PopupScene::Register(scenes);
    Context::Toast::ToastScene::Register(scenes);
    Context::Overlay::OverlayScene::Register(scenes);
    Context::Layout::LayoutScene::Register(scenes);
    Context::Audio::AudioScene::Register(scenes);
    Context::Background::BackgroundScene::Register(scenes);
    // From here on the scenes come from the Transition namespace, except WebViewScene, which
    // belongs to Services and so needs its own qualification.
    Transition::Loading::LoadingScene::Register(scenes);
    Services::WebView::WebViewScene::Register(scenes);
    Transition::BugReport::BugReportScene::Register(scenes);
    Transition::Zoom::ZoomScene::Register(scenes);
    Transition::VideosDisplay::VideosDisplayScene::Register(scenes);
    Transition::Settings::SettingsScene::Register(scenes);
}

}  // namespace VMR::Core::Scenes
