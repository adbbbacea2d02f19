/*
 * Builds the card export scene and starts the export when its manager is initialised. The builder
 * loads the settings, lays out a camera, a canvas and one card, hands them to the controller and
 * binds manager, networker and controller. The manager wires the services into the run's steps;
 * the run has each variant displayed on that one card view, and the printer calls back into the
 * controller for the white and the black capture. The export cameras and their texture are made at
 * the first capture, so the controller's fields must be filled by then. Disposing the manager
 * cancels the run.
 */
#include "tools/cardexport/CardExportScene.h"

#include <filesystem>

#include "assets/GlobalCardExtrasService.h"
#include "cards/CardModel.h"
#include "cards/DisplayCardsService.h"
#include "cards/NetCardService.h"
#include "cards/display/CardViewSettings.h"
#include "cards/display/CardViewTemplates.h"
#include "cards/display/NewCardUIDisplayer.h"
#include "platform/app/Application.h"
#include "platform/engine/SceneManager.h"
#include "platform/image/ImageConversion.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraCapture.h"
#include "platform/render/RenderTexture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "tools/cardexport/CardExportFiles.h"
#include "tools/cardexport/CardExportNetworker.h"
#include "tools/cardexport/CardExportRun.h"
#include "utils/RecordFile.h"
#include "utils/json/Json.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Tools::CardExport {

using Platform::Camera;
using Platform::Color;

namespace {

namespace CardExportJson = Utils::Json;

// A field left at 0 is refused by the range check in Load, except the layer, for which 0 is valid.
struct CardExportSettingsRecord {
    int Width = 0;
    int Height = 0;
    int Layer = 0;
    float CameraDistance = 0.0f;
    float OrthographicSize = 0.0f;

    static const CardExportJson::RecordTable<CardExportSettingsRecord>& JsonTable() {
        static const CardExportJson::RecordTable<CardExportSettingsRecord> table{CardExportJson::Rules::Media, {
            CardExportJson::Field<&CardExportSettingsRecord::Width>("Width"),
            CardExportJson::Field<&CardExportSettingsRecord::Height>("Height"),
            CardExportJson::Field<&CardExportSettingsRecord::Layer>("Layer"),
            CardExportJson::Field<&CardExportSettingsRecord::CameraDistance>("CameraDistance"),
            CardExportJson::Field<&CardExportSettingsRecord::OrthographicSize>("OrthographicSize"),
        }};
        return table;
    }
};

void BuildCardExportScene(Platform::SceneBuildContext& context) {
    const auto settings = CardExportSettings::Load(
        (std::filesystem::path(Platform::Application::ReadOnlyDataPath()) / CardExportSettings::FILE).string());
    Platform::GameObject& root = context.CreateRoot("CardExport");
    auto& controller = root.AddComponent<CardExportController>();

    // Shows the card on the screen as well, so the developer sees what is being exported.
    Platform::GameObject& cameraObject = context.CreateRoot("Cam");
    cameraObject.GetTransform().SetPosition({0.0f, 0.0f, -settings.CameraDistance});
    cameraObject.SetLayer(settings.Layer);
    Camera& camera = cameraObject.AddComponent<Camera>();
    camera.Orthographic = true;
    camera.OrthographicSize = settings.OrthographicSize;
    // The canvas sits at depth CameraDistance, halfway to the far plane: a distance of 10 gives a
    // far plane of 20.
    camera.FarClipPlane = settings.CameraDistance * 2.0f;
    // Draws one layer only: layer 5 gives mask 32. The "& 31" keeps the shift within the width of
    // an int.
    camera.CullingMask = 1 << (settings.Layer & 31);
    camera.ClearFlags = Platform::CameraClearFlags::SolidColor;
    camera.BackgroundColor = Color(0.0f, 0.0f, 0.0f, 1.0f);

    Platform::GameObject& canvasObject = context.CreateRoot("CardCanvas");
    canvasObject.SetLayer(settings.Layer);
    Platform::RectTransform& canvasRect = Platform::RectTransform::Ensure(canvasObject);
    canvasRect.SetSizeDelta({static_cast<float>(settings.Width), static_cast<float>(settings.Height)});
    auto& canvas = canvasObject.AddComponent<Platform::Canvas>();
    canvas.SetRenderMode(Platform::RenderMode::WorldSpace);
    canvas.SetWorldCamera(&camera);
    // A world canvas stays where it is put: at the origin, in front of the camera.
    canvasRect.SetPosition({0.0f, 0.0f, 0.0f});
    // Static, so the settings are made once and outlive this function, whatever the card keeps of
    // them.
    static const Services::Cards::CardViewSettings CARD_SETTINGS = [] {
        Services::Cards::CardViewSettings made;
        made.TransparentSprite = Services::Cards::CardViewSettings::MakeTransparentSprite();
        return made;
    }();
    auto& card = Services::Cards::CardViewTemplates::BuildNewCard("Card", canvasRect, CARD_SETTINGS);

    controller.Cam = camera;
    controller.Width = settings.Width;
    controller.Height = settings.Height;
    controller.Card = card;

    // The lambda can run after this function has returned: its capture refers to the component
    // itself, not to the local name.
    context.SetInstaller([&controller](Platform::DiContainer& container) {
        container.BindInterfacesAndSelfTo<CardExportNetworker>().AsSingle();
        container.BindInterfacesAndSelfTo<CardExportManager>().AsSingle().NonLazy();
        container.Bind<CardExportController>().FromInstance(controller);
    });
}

}  // namespace

CardExportSettings CardExportSettings::Load(const std::string& path) {
    CardExportSettings settings;
    const auto record = Utils::RecordFile::Read<CardExportSettingsRecord>(path, CardExportManager::LOG);
    if (!record) return settings;
    // One bad value rejects the whole file: width 600 with layer 32 gives the defaults for all
    // five values, never a mix.
    if (record->Width <= 0 || record->Height <= 0 || record->OrthographicSize <= 0.0f || record->CameraDistance <= 0.0f ||
        record->Layer < 0 || record->Layer > 31) {
        Utils::RecordFile::ReportInvalid(path, CardExportManager::LOG, "sizes must be positive and the layer 0 to 31");
        return settings;
    }
    settings.Width = record->Width;
    settings.Height = record->Height;
    settings.Layer = record->Layer;
    settings.CameraDistance = record->CameraDistance;
    settings.OrthographicSize = record->OrthographicSize;
    return settings;
}

CardExportController::~CardExportController() = default;

std::string CardExportController::OutputFolder() const {
    std::error_code error;
    const auto working = std::filesystem::current_path(error);
    return CardExportFiles::OutputFolder(error ? std::string(".") : working.string());
}

CardExportPrinter& CardExportController::Printer() {
    if (!_printer) {
        // Made once, so the folder stays the one found at the first call. The callback holds the
        // controller's address, so the printer must not be used after the controller is gone.
        _printer = std::make_unique<CardExportPrinter>(OutputFolder(), [this](bool white) { return Capture(white); });
    }
    return *_printer;
}

Camera& CardExportController::MakeExportCamera(std::string_view name, bool whiteBackground) {
    Platform::GameObject& object = Platform::GameObject::Create(std::string(name));
    object.GetTransform().SetParent(&GetTransform(), true);
    Camera& camera = object.AddComponent<Camera>();
    // Copied first, because the settings below must replace what the scene camera brings: its
    // black background would otherwise end up in the white capture too.
    if (Camera* source = Cam.Get()) Platform::CameraRendering::CopyFrom(camera, *source);
    object.AddComponent<Platform::AdditionalCameraData>().RenderPostProcessing = true;
    camera.ClearFlags = Platform::CameraClearFlags::SolidColor;
    camera.BackgroundColor = whiteBackground ? Color(1.0f, 1.0f, 1.0f, 1.0f) : Color(0.0f, 0.0f, 0.0f, 1.0f);
    camera.TargetTexture = nullptr;
    // Drawn on demand only: never into the screen's frame.
    camera.SetEnabled(false);
    return camera;
}

// Runs its body once, at the first capture. Width and Height must not change afterwards, since
// Capture reads an area of that size from the texture into images created here.
void CardExportController::Init() {
    if (_initialized) return;
    _initialized = true;
    // Both cameras draw into this one texture, so each render has to be read out before the next
    // one starts.
    _texture = Platform::RenderTexture::Create("CardExport", Width, Height, 24);
    _black = &MakeExportCamera(BLACK_CAMERA, false);
    _white = &MakeExportCamera(WHITE_CAMERA, true);
    // Three channels are enough: ComposePixel takes the coverage from the two reds and never uses
    // the alpha of a capture.
    _blackImage = Platform::ReadableTexture2D::Create("Black", Width, Height, Platform::TextureFormat::RGB24);
    _whiteImage = Platform::ReadableTexture2D::Create("White", Width, Height, Platform::TextureFormat::RGB24);
    std::error_code error;
    std::filesystem::create_directories(Printer().Folder(), error);
}

Platform::RgbaImage CardExportController::Capture(bool whiteBackground) {
    Init();
    Camera& camera = whiteBackground ? *_white : *_black;
    auto& image = whiteBackground ? *_whiteImage : *_blackImage;
    camera.TargetTexture = _texture;
    Platform::RenderTexture::SetActive(_texture);
    // The pixels are read only after a successful render, while the texture is still the active
    // one. The reset below runs in both cases, so a failed capture leaves no target set.
    const bool rendered = Platform::CameraRendering::Render(camera) &&
                          image.ReadPixels(Platform::Rect(0.0f, 0.0f, static_cast<float>(Width), static_cast<float>(Height)), 0, 0);
    image.Apply();
    camera.TargetTexture = nullptr;
    Platform::RenderTexture::SetActive(nullptr);
    if (!rendered) {
        Utils::Logging::Log::Error("The export camera could not render: no drawing back end.", CardExportPrinter::LOG);
        // Two empty captures have the same size and combine to an empty image, which the printer
        // reports as a failure, and that ends the run.
        return {};
    }
    // Rows from the top, as the PNG has them.
    return Platform::ImageConversion::ToImage(image);
}

Platform::Task<bool> CardExportController::PrintAsync(std::string name, Platform::CancellationToken token) {
    return Printer().PrintAsync(std::move(name), std::move(token));
}

CardExportManager::CardExportManager(Services::Addressables::GlobalCardExtrasService& extras, CardExportNetworker& networker,
                                     CardExportController& controller, Services::Cards::NetCardService& cards,
                                     Services::Cards::DisplayCardsService& display)
    : _extras(extras), _networker(networker), _controller(controller), _cards(cards), _display(display) {}

CardExportManager::~CardExportManager() = default;

void CardExportManager::Initialize() {
    _cancellation = std::make_unique<Platform::CancellationTokenSource>();
    CardExportSteps steps;
    steps.Fetch = [this](Platform::CancellationToken token) { return _networker.FetchAllCardsAsync(std::move(token)); };
    steps.IsExtrasReady = [this] { return _extras.IsReady(); };
    steps.Map = [this](DTO::TcgApi::FGqlCard card, Platform::CancellationToken token) {
        return _cards.MapAsync(std::move(card), std::move(token));
    };
    // This lambda is a coroutine and reaches its capture through the closure object, which must
    // therefore outlive the task; it does, stored in the steps of _run. The display call gets its
    // own shared copy of the model, as the step receives only a reference.
    steps.Show = [this](const Services::Cards::CardModel& model, Platform::CancellationToken token) -> Platform::Task<> {
        auto shown = std::make_shared<Services::Cards::CardModel>(model);
        Services::Cards::NewCardUIDisplayer* card = _controller.Card.Get();
        if (!card) co_return;
        auto painting = _display.DisplayCardAsync(shown, card, true, token, model.IsFoil, false, std::nullopt, false, true, {}, false);
        co_await std::move(painting);
    };
    // Kept as a member because the run goes on after Initialize returns and its coroutine uses the
    // object until it ends.
    _run = std::make_unique<CardExportRun>(std::move(steps), _controller.Printer());
    _run->RunAsync(_cancellation->Token()).Forget();
}

void CardExportManager::Dispose() {
    // Does nothing when Initialize never ran. Cancelling comes before disposing, so that the run
    // holding the token is told before the source goes.
    if (!_cancellation) return;
    _cancellation->Cancel();
    _cancellation->Dispose();
}

bool CardExportScene::Register(Platform::SceneManager& scenes) {
    // False tells DeveloperToolScenes that this call added nothing. The builder is handed over as
    // a function; the scene's objects are made when it is called.
    if (scenes.IsRegistered(NAME)) return false;
    return scenes.Register(std::string(PATH), BuildCardExportScene);
}

}  // namespace VMR::Core::Tools::CardExport
