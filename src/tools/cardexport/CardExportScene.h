#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/di/Di.h"
#include "platform/engine/Engine.h"
#include "platform/image/RgbaImage.h"
#include "platform/task/Tasks.h"

namespace VMR::Platform {
class Camera;
class RenderTexture;
class ReadableTexture2D;
class SceneManager;
}  // namespace VMR::Platform
namespace VMR::Core::Services::Cards {
class DisplayCardsService;
class NetCardService;
class NewCardUIDisplayer;
}  // namespace VMR::Core::Services::Cards
namespace VMR::Core::Services::Addressables {
class GlobalCardExtrasService;
}  // namespace VMR::Core::Services::Addressables

namespace VMR::Core::Tools::CardExport {

class CardExportNetworker;
class CardExportPrinter;
class CardExportRun;

// The export's image size and the camera in front of the card's canvas, read from data/.
struct CardExportSettings {
    static constexpr std::string_view FILE = "CardExportScene.json";
    int Width = 340;
    int Height = 460;
    // The layer of the card's canvas, the only one the cameras see.
    int Layer = 29;
    // From the canvas, along -Z.
    float CameraDistance = 100.0f;
    // Half the view's height in world units: the canvas counts one unit per pixel.
    float OrthographicSize = 230.0f;

    // The defaults when the file is missing or broken (logged).
    static CardExportSettings Load(const std::string& path);
};

// The scene's view: the camera both export cameras copy, the image size, and the card on the canvas
// they see. Sets its rendering state up on first print.
class CardExportController : public Platform::Behaviour {
public:
    static constexpr std::string_view EXTENSION = ".png";
    static constexpr std::string_view BLACK_CAMERA = "Black Background Camera";
    static constexpr std::string_view WHITE_CAMERA = "White Background Camera";

    Platform::Handle<Platform::Camera> Cam;
    int Width = 0;
    int Height = 0;
    Platform::Handle<Services::Cards::NewCardUIDisplayer> Card;

    ~CardExportController() override;
    void Init();
    // Renders the card against white then black and writes "<name>.png" in the output folder.
    Platform::Task<bool> PrintAsync(std::string name, Platform::CancellationToken token);
    // The working directory's "CardExports" folder, with "/" separators.
    std::string OutputFolder() const;
    CardExportPrinter& Printer();

private:
    Platform::RgbaImage Capture(bool whiteBackground);
    Platform::Camera& MakeExportCamera(std::string_view name, bool whiteBackground);

    std::shared_ptr<Platform::RenderTexture> _texture;
    Platform::Camera* _black = nullptr;
    Platform::Camera* _white = nullptr;
    std::shared_ptr<Platform::ReadableTexture2D> _blackImage;
    std::shared_ptr<Platform::ReadableTexture2D> _whiteImage;
    std::unique_ptr<CardExportPrinter> _printer;
    bool _initialized = false;
};

// The scene's logic: starts the export run when the scene's container starts, cancels it when the scene
// is left.
class CardExportManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "CardExportManager";

    // The card painter brings the foil materials of the application's materials library.
    using Inject = Platform::Deps<Services::Addressables::GlobalCardExtrasService, CardExportNetworker, CardExportController,
                                  Services::Cards::NetCardService, Services::Cards::DisplayCardsService>;
    CardExportManager(Services::Addressables::GlobalCardExtrasService& extras, CardExportNetworker& networker,
                      CardExportController& controller, Services::Cards::NetCardService& cards,
                      Services::Cards::DisplayCardsService& display);
    ~CardExportManager() override;

    void Initialize() override;
    void Dispose() override;
    // The run under way; null before Initialize.
    const CardExportRun* Run() const { return _run.get(); }

private:
    Services::Addressables::GlobalCardExtrasService& _extras;
    CardExportNetworker& _networker;
    CardExportController& _controller;
    Services::Cards::NetCardService& _cards;
    Services::Cards::DisplayCardsService& _display;
    std::unique_ptr<Platform::CancellationTokenSource> _cancellation;
    std::unique_ptr<CardExportRun> _run;
};

class CardExportScene {
public:
    static constexpr std::string_view PATH = "Scenes/Tools/CardExportScene.scene";
    static constexpr std::string_view NAME = "CardExportScene";
    // False when it was registered already.
    static bool Register(Platform::SceneManager& scenes);
};

}  // namespace VMR::Core::Tools::CardExport
