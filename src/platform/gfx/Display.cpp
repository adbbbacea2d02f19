#include "platform/gfx/Display.h"

#include <boost/json.hpp>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "platform/app/Application.h"
#include "platform/app/Cursor.h"
#include "platform/app/Screen.h"
#include "platform/capture/ScreenCapture.h"
#include "platform/core/DisplayChanges.h"
#include "platform/core/PlatformLog.h"
#include "platform/engine/DisplayDamage.h"
#include "platform/engine/Engine.h"
#include "platform/gfx/GraphicsDevice.h"
#include "platform/gfx/SdlWindowBackend.h"
#include "platform/gfx/UiRenderer.h"
#include "platform/gfx/WindowDevice.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraCapture.h"
#include "platform/text/FontLibrary.h"

namespace VMR::Platform {

namespace {
// After the engine's own end of frame (destroys, scene loads) and every tickable of that stage.
constexpr int DrawOrder = PlayerLoop::TickableOrder + 1000;
// Before the event system routes this frame's input.
constexpr int PumpOrder = -1000;
// Past this share of the screen a region costs about what the whole frame does.
constexpr double MaxRegionShare = 0.5;

struct WindowSettings {
    std::string Title;
    int Width = 1280;
    int Height = 720;
};

std::optional<boost::json::object> ReadRecord(const std::string& name) {
    const auto path = std::filesystem::path(Application::ReadOnlyDataPath()) / name;
    std::ifstream file(path, std::ios::binary);
    std::stringstream contents;
    contents << file.rdbuf();
    boost::system::error_code error;
    const boost::json::value root = boost::json::parse(contents.str(), error);
    if (!file || error || !root.is_object()) {
        PlatformLog::Warning("Display: the record '" + path.string() + "' cannot be read; its defaults stand");
        return std::nullopt;
    }
    return root.as_object();
}

// The title is the game's displayed name; the size, the window record's.
WindowSettings ReadWindowSettings() {
    WindowSettings settings;
    if (const auto info = ReadRecord("GameInfo.json")) {
        if (const auto* name = info->if_contains("GameName"); name && name->is_string()) settings.Title = name->as_string();
    }
    if (const auto window = ReadRecord("Window.json")) {
        if (const auto* width = window->if_contains("width"); width && width->is_int64() && width->as_int64() > 0)
            settings.Width = static_cast<int>(width->as_int64());
        if (const auto* height = window->if_contains("height"); height && height->is_int64() && height->as_int64() > 0)
            settings.Height = static_cast<int>(height->as_int64());
    }
    if (settings.Title.empty()) settings.Title = Application::ProductName();
    return settings;
}

}  // namespace

std::unique_ptr<Display> Display::Open(Engine& engine, bool window) {
    if (window) {
        const WindowSettings settings = ReadWindowSettings();
        if (auto device = WindowDevice::Create(settings.Title, settings.Width, settings.Height)) {
            PlatformLog::Info("Display: a window of " + std::to_string(Screen::Width()) + "x" +
                              std::to_string(Screen::Height()) + " on " + device->RendererName() +
                              (device->PresentsRegions() ? ", a frame's changed region copied alone" : ""));
            return std::unique_ptr<Display>(new Display(engine, std::move(device)));
        }
        PlatformLog::Info("Display: no window; drawing off-screen");
    }
    auto device = GraphicsDevice::CreateOffscreen();
    if (!device) PlatformLog::Warning("Display: nothing is drawn; the engine keeps its state only");
    return std::unique_ptr<Display>(new Display(engine, std::move(device)));
}

Display::Display(Engine& engine, std::unique_ptr<GraphicsDevice> device) : _engine(engine), _device(std::move(device)) {
    if (!_device) return;
    if (_device->GetKind() == GraphicsDevice::Kind::Window) {
        _window = static_cast<WindowDevice*>(_device.get());
        // The window opens windowed; from here on Screen's modes, the cursor and the clipboard act on it.
        Screen::SetFullScreenMode(FullScreenMode::Windowed);
        _windowBackend = std::make_unique<SdlWindowBackend>(_window->Window());
        WindowBackend::SetCurrent(_windowBackend.get());
        Cursor::SetCursor(Cursor::Texture(), Cursor::Hotspot(), Cursor::Mode());
        _inputHook = engine.Loop().AddHook(LoopStage::Input, PumpOrder, [this] {
            // Closing the window ends the run the way SIGTERM does.
            _window->PumpEvents([this] { _engine.Loop().RequestQuit(); });
        });
    }
    // Labels are drawn with the fonts they were laid out with, so the glyphs' faces match.
    _renderer = std::make_unique<UiRenderer>(*_device, &FontLibrary::Shared());
    _hook = engine.Loop().AddHook(LoopStage::EndOfFrame, DrawOrder, [this] { EndOfFrame(); });
    // A requested screenshot shows the state of its frame, drawn or not.
    ScreenCapture::SetFrameSource([this] {
        if (_drawing && Stale()) Draw();
        return ReadFrame();
    });
    CameraRendering::SetRenderHandler([this](Camera& camera) {
        // The texture it drew into may show on screen.
        DisplayChanges::Mark();
        return _renderer->RenderCamera(_engine, camera);
    });
}

Display::~Display() {
    if (!_device) return;
    ScreenCapture::SetFrameSource({});
    CameraRendering::SetRenderHandler({});
    _engine.Loop().RemoveHook(_hook);
    if (_inputHook) _engine.Loop().RemoveHook(_inputHook);
    if (_windowBackend && WindowBackend::Current() == _windowBackend.get()) WindowBackend::SetCurrent(nullptr);
    _windowBackend.reset();
    _renderer.reset();
    _device.reset();
}

bool Display::Stale() const {
    return !_drawn || _drawnAnimating || DisplayChanges::Count() != _drawnMark || DisplayDamage::Count() != _drawnPlaced ||
           Screen::Width() != _drawnWidth ||
           Screen::Height() != _drawnHeight || Camera::SettingsHash() != _drawnCameras;
}

void Display::EndOfFrame() {
    if (!_drawing) return;
    if (Stale()) {
        Draw();
        return;
    }
    if (_window && _window->TakeExposed()) {
        // The frame buffer still holds the last picture: showing it again needs no drawing.
        _device->Present();
    }
    if (_renderer) _renderer->ReleaseGone(_engine.Loop().GetTime().RealtimeSinceStartup);
}

uint64_t Display::PlainCount() { return DisplayChanges::Count() - DisplayDamage::PlacedPlainCount(); }

bool Display::Region(int width, int height, ScreenBox& region) const {
    // A new size, a camera's settings, plain marks, or a list that another display emptied.
    if (!_drawn || width != _drawnWidth || height != _drawnHeight || Camera::SettingsHash() != _drawnCameras ||
        PlainCount() != _drawnPlain || DisplayDamage::Overflowed() ||
        DisplayDamage::ClearedAt() != _drawnPlaced || DisplayDamage::Frame() != _drawnFrameId)
        return false;
    if (!_renderer->Damage(region)) return false;
    const double left = std::max(0.0f, region.Left);
    const double right = std::min(static_cast<float>(width), region.Right);
    const double bottom = std::max(0.0f, region.Bottom);
    const double top = std::min(static_cast<float>(height), region.Top);
    const double area = region.Empty() ? 0.0 : std::max(0.0, right - left) * std::max(0.0, top - bottom);
    return area <= MaxRegionShare * width * height;
}

bool Display::Draw(bool whole) {
    if (!_renderer) return false;
    const int width = Screen::Width();
    const int height = Screen::Height();
    ScreenBox region;
    const bool regional = !whole && Region(width, height, region);
    _drawn = _renderer->DrawFrame(_engine, width, height, regional ? &region : nullptr);
    // Read after drawing: laying out a label or rebuilding a mesh while drawing marks nothing new.
    _drawnMark = DisplayChanges::Count();
    _drawnPlain = PlainCount();
    _drawnPlaced = DisplayDamage::Count();
    DisplayDamage::Clear();
    _drawnFrameId = DisplayDamage::Frame();
    _drawnWidth = width;
    _drawnHeight = height;
    _drawnAnimating = _renderer->Animating();
    _drawnCameras = Camera::SettingsHash();
    if (_drawn) {
        ++_drawnFrames;
        _lastDrawnPixels = _renderer->DrawnPixels();
        if (!regional) ++_wholeFrames;
        _drawnPixels += _lastDrawnPixels;
        if (_window) _window->TakeExposed();
        _device->Present(_renderer->DrawnRegion());
    }
    return _drawn;
}

RgbaImage Display::ReadFrame() {
    if (!_device || !_drawn) return {};
    return _device->ReadFrame();
}

void Display::SetWindowSize(int width, int height) {
    if (_window) _window->SetSize(width, height);
}

FontLibrary* Display::Fonts() const { return &FontLibrary::Shared(); }

size_t Display::TextureCopies() const { return _renderer ? _renderer->TextureCopies() : 0; }

size_t Display::ShaderPrograms() const { return _renderer ? _renderer->ShaderPrograms() : 0; }

int Display::LaidOutGraphics() const { return _renderer ? _renderer->LaidOutGraphics() : 0; }

int Display::DrawCallCount() const { return _renderer ? _renderer->DrawCallCount() : 0; }

}  // namespace VMR::Platform
