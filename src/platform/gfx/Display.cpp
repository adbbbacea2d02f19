#include "platform/gfx/Display.h"

#include <filesystem>

#include "platform/app/Application.h"
#include "platform/app/Screen.h"
#include "platform/capture/ScreenCapture.h"
#include "platform/core/PlatformLog.h"
#include "platform/engine/Engine.h"
#include "platform/gfx/GraphicsDevice.h"
#include "platform/gfx/UiRenderer.h"
#include "platform/text/FontLibrary.h"

namespace VMR::Platform {

namespace {
// After the engine's own end of frame (destroys, scene loads) and every tickable of that stage.
constexpr int DrawOrder = PlayerLoop::TickableOrder + 1000;
}  // namespace

std::unique_ptr<Display> Display::Open(Engine& engine) {
    auto device = GraphicsDevice::CreateOffscreen();
    if (!device) PlatformLog::Warning("Display: nothing is drawn; the engine keeps its state only");
    return std::unique_ptr<Display>(new Display(engine, std::move(device)));
}

Display::Display(Engine& engine, std::unique_ptr<GraphicsDevice> device) : _engine(engine), _device(std::move(device)) {
    if (!_device) return;
    std::string error;
    const auto config =
        FontLibrary::LoadConfig((std::filesystem::path(Application::ReadOnlyDataPath()) / "Fonts.json").string(), error);
    if (config) {
        _fonts = std::make_unique<FontLibrary>(*config);
        TextMetrics::SetCurrent(_fonts.get());
    } else {
        PlatformLog::Error("Display: " + error + "; labels are not drawn");
    }
    _renderer = std::make_unique<UiRenderer>(*_device, _fonts.get());
    _hook = engine.Loop().AddHook(LoopStage::EndOfFrame, DrawOrder, [this] {
        if (_drawing) Draw();
    });
    ScreenCapture::SetFrameSource([this] { return ReadFrame(); });
}

Display::~Display() {
    if (!_device) return;
    ScreenCapture::SetFrameSource({});
    _engine.Loop().RemoveHook(_hook);
    _renderer.reset();
    _fonts.reset();
    _device.reset();
}

bool Display::Draw() {
    if (!_renderer) return false;
    _drawn = _renderer->DrawFrame(_engine, Screen::Width(), Screen::Height());
    if (_drawn) _device->Present();
    return _drawn;
}

RgbaImage Display::ReadFrame() {
    if (!_device || !_drawn) return {};
    return _device->ReadFrame();
}

int Display::DrawCallCount() const { return _renderer ? _renderer->DrawCallCount() : 0; }

}  // namespace VMR::Platform
