#pragma once

#include <memory>
#include <string_view>

#include "platform/engine/Engine.h"
#include "platform/task/Task.h"

namespace VMR::Platform {
class Camera;
class Canvas;
class ReadableTexture2D;
class RenderTexture;
class Texture2D;
}  // namespace VMR::Platform

namespace VMR::Core::Scenes::Main::NewCollection::Merge::UI {

// Renders the target card alone, over white then over black, and makes of the two a texture with
// transparency for the merge animation. The textures are made once and reused by later merges.
class MergeExporterController : public Platform::Behaviour {
public:
    static constexpr int OFFSET_X = 448;
    static constexpr int OFFSET_Y = 94;
    static constexpr int OFFSET_Y_CLOUD_BUILD = 94;
    static constexpr int SIZE = 1024;
    static constexpr int FRAME_WIDTH = 1920;
    static constexpr int FRAME_HEIGHT = 1080;
    static constexpr double PRINT_DELAY_SECONDS = 0.2;

    MergeExporterController() = default;
    MergeExporterController(const MergeExporterController&) = delete;

    // The canvas that shows the target card on the "Card" layer.
    void SetCanvas(Platform::Canvas* canvas);
    void Init();
    Platform::Task<std::shared_ptr<Platform::ReadableTexture2D>> PrintAsync();
    void CalculateOutputTexture(int offset);

    // Alpha from the two renders' red: black - white + 1. The colour is the black render's, not divided by
    // the alpha; rows from the white texture's height minus the offset on are transparent.
    static void Compose(const Platform::Texture2D& white, const Platform::Texture2D& black, Platform::ReadableTexture2D& output, int offset);

    const std::shared_ptr<Platform::ReadableTexture2D>& White() const { return _textureWhite; }
    const std::shared_ptr<Platform::ReadableTexture2D>& Black() const { return _textureBlack; }
    const std::shared_ptr<Platform::ReadableTexture2D>& Alpha() const { return _textureAlpha; }

private:
    void Pass(bool white);

    Platform::Handle<Platform::Canvas> _canvas;
    std::shared_ptr<Platform::ReadableTexture2D> _textureBlack, _textureWhite, _textureAlpha;
    std::shared_ptr<Platform::RenderTexture> _renderTexture;
    bool _inited = false;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Merge::UI
