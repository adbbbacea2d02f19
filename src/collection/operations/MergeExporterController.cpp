/*
 * Photographs the card canvas with a temporary camera and works out the transparency from two
 * shots. PrintAsync runs the sequence: it makes the textures if needed, waits, renders over white
 * and over black, and composes the result. Both passes draw into the same render texture, so each
 * reads its pixels back before the next one starts. The result texture is reused as well: a later
 * print overwrites the object that an earlier one returned.
 */
#include "collection/operations/MergeExporterController.h"

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraCapture.h"
#include "platform/render/RenderTexture.h"
#include "platform/task/Awaiters.h"
#include "platform/physics/LayerMask.h"
#include "platform/ui/Canvas.h"
#include "utils/Layers.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Scenes::Main::NewCollection::Merge::UI {

using namespace Platform;

void MergeExporterController::SetCanvas(Canvas* canvas) { _canvas = canvas; }

void MergeExporterController::Init() {
    // Both PrintAsync and CalculateOutputTexture call this, and a second run must not replace
    // textures that callers already hold.
    if (_inited) return;
    _inited = true;
    _renderTexture = RenderTexture::Create("MergeExport", FRAME_WIDTH, FRAME_HEIGHT, 24);
    _textureWhite = ReadableTexture2D::Create("MergeWhite", SIZE, SIZE, TextureFormat::RGB24);
    _textureBlack = ReadableTexture2D::Create("MergeBlack", SIZE, SIZE, TextureFormat::RGB24);
    _textureAlpha = ReadableTexture2D::Create("MergeAlpha", SIZE, SIZE, TextureFormat::ARGB32);
}

void MergeExporterController::Pass(bool white) {
    Camera* main = Camera::Main();
    Canvas* canvas = _canvas.Get();
    if (!canvas) {
        Utils::Logging::Log::Error("The merge snapshot has no card canvas: it stays transparent.", "MergeExporterController");
        return;
    }
    GameObject& object = GameObject::Create(white ? "MergeExportWhite" : "MergeExportBlack");
    Camera& clone = object.AddComponent<Camera>();
    // Screens outside the duel have no main camera: a camera of default settings draws the card then.
    if (main) CameraRendering::CopyFrom(clone, *main);
    // A fresh camera with the main one's settings: drawn on demand only, never into the screen's frame.
    clone.SetEnabled(false);
    // The canvas is drawn through the clone for this pass only and goes back to the main camera
    // below, before the clone is destroyed.
    canvas->SetWorldCamera(&clone);
    Utils::Layers::RegisterNames();
    // With other layers left out, whatever the card does not cover shows the clear colour, which
    // is what Compose measures.
    clone.CullingMask = LayerMask::GetMask({Utils::Layers::CARD});
    clone.ClearFlags = CameraClearFlags::SolidColor;
    clone.BackgroundColor = white ? Color(1, 1, 1, 1) : Color(0, 0, 0, 1);
    clone.TargetTexture = _renderTexture;
    CameraRendering::Render(clone);
    // ReadPixels reads from the active render texture, so this has to come first.
    RenderTexture::SetActive(_renderTexture);
    auto& into = white ? *_textureWhite : *_textureBlack;
    // Reads the square from x = 448 to 1472 and y = 0 to 1024. It is centred across the frame:
    // (1920 - 1024) / 2 = 448.
    if (!into.ReadPixels(Rect(static_cast<float>(OFFSET_X), 0.0f, static_cast<float>(SIZE), static_cast<float>(SIZE)), 0, 0)) {
        // No drawing back end: what a camera that draws nothing shows, its clear colour.
        const uint8_t level = white ? 255 : 0;
        // Four bytes per texel, with the fourth, the alpha, set to 255 below. Such a white and
        // black pair composes to 0 - 255 + 255 = 0, a fully transparent picture.
        std::vector<uint8_t> clear(static_cast<size_t>(SIZE) * SIZE * 4, level);
        for (size_t i = 3; i < clear.size(); i += 4) clear[i] = 255;
        into.SetPixels(std::move(clear));
    }
    into.Apply();
    // The render texture outlives the clone and serves the next pass, so it is detached before the
    // object goes.
    clone.TargetTexture = nullptr;
    RenderTexture::SetActive(nullptr);
    canvas->SetWorldCamera(main);
    Platform::Destroy(object);
}

Task<std::shared_ptr<ReadableTexture2D>> MergeExporterController::PrintAsync() {
    Init();
    co_await Delay(PRINT_DELAY_SECONDS);
    // No await stands between the two passes: a card that moved between them would spoil the
    // comparison of its texels.
    Pass(true);
    Pass(false);
    // Output row 0 is taken from row 94 of the renders, and the rows from 1024 - 94 = 930 on stay
    // empty.
    CalculateOutputTexture(OFFSET_Y);
    co_return _textureAlpha;
}

void MergeExporterController::CalculateOutputTexture(int offset) {
    Init();
    Compose(*_textureWhite, *_textureBlack, *_textureAlpha, offset);
}

void MergeExporterController::Compose(const Texture2D& white, const Texture2D& black, ReadableTexture2D& output, int offset) {
    const int width = output.Width();
    const int height = output.Height();
    const auto& w = white.Pixels();
    const auto& b = black.Pixels();
    // Gives null outside the texture or when it has no pixels, so renders of another size than the
    // output are not read out of bounds.
    const auto texel = [](const Texture2D& texture, const std::vector<uint8_t>& pixels, int x, int y) -> const uint8_t* {
        if (x < 0 || y < 0 || x >= texture.Width() || y >= texture.Height() || pixels.empty()) return nullptr;
        return pixels.data() + (static_cast<size_t>(y) * static_cast<size_t>(texture.Width()) + static_cast<size_t>(x)) * 4;
    };
    // Starts as transparent black, which is what every texel skipped below remains.
    std::vector<uint8_t> out(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
    const int lastRow = white.Height() - offset;
    for (int i = 0; i < height; ++i) {
        if (i >= lastRow) continue;
        for (int j = 0; j < width; ++j) {
            const uint8_t* wp = texel(white, w, j, i + offset);
            const uint8_t* bp = texel(black, b, j, i + offset);
            if (!wp || !bp) continue;
            // In bytes: black - white + 255 is the 0..1 rule scaled to 0..255.
            const int alpha = static_cast<int>(bp[0]) - static_cast<int>(wp[0]) + 255;
            // Equal reds mean a covering card: 200 - 200 + 255 = 255. Bare background gives 0 -
            // 255 + 255 = 0 and is skipped; black 100 against white 228 gives 127, about half.
            if (alpha <= 0) continue;
            uint8_t* op = out.data() + (static_cast<size_t>(i) * static_cast<size_t>(width) + static_cast<size_t>(j)) * 4;
            op[0] = bp[0];
            op[1] = bp[1];
            op[2] = bp[2];
            // A black render brighter than the white one goes past the top: 255 - 250 + 255 = 260,
            // which the cast alone would wrap to 4.
            op[3] = static_cast<uint8_t>(alpha > 255 ? 255 : alpha);
        }
    }
    output.SetPixels(std::move(out));
    output.Apply();
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::Merge::UI
