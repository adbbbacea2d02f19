#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "assets/libraries/EditorAssets.h"
#include "assets/libraries/MaterialsExtrasLibrary.h"
#include "cards/CardsWorld.h"
#include "cards/DisplayCardsService.h"
#include "cards/display/DisplayWorld.h"
#include "net/NetworkSystem.h"
#include "platform/app/Application.h"
#include "platform/engine/SceneManager.h"
#include "platform/gfx/Display.h"
#include "platform/image/ImageCodec.h"
#include "platform/net/HttpHeaders.h"
#include "standin/DevCardExport.h"
#include "systems/device/QualitySystem.h"
#include "systems/video/reader/VideoMaterialsLibrary.h"
#include "systems/video/system/VideosSystem.h"
#include "tools/DeveloperToolScenes.h"
#include "tools/cardexport/CardExportNetworker.h"
#include "tools/cardexport/CardExportScene.h"

namespace VMR::Core::Tools::CardExport {
namespace {

using Standin::DevCardExport;

// Gives an empty string when the file isn't there yet, which lets the helpers below be called on
// every frame from the start.
std::string CardExportSceneText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The real export scene in an editor run: the stand-in's three developer cards fetched on loopback with
// its made-up account while a player is signed in, converted on the shipped catalogues, painted by the
// card painter on the stand-in's content and drawn by the off-screen back end, in a fresh working folder.
class CardExportSceneTest : public ::testing::Test {
protected:
    // Still used after SetUp has moved the working folder, so the source directory must not be a
    // path relative to the place where the tests were started.
    static inline const std::string DATA = ::VMR::Tests::SourceDir() + "/data";

    // The working folder is remembered before SetUp changes it, so TearDown can go back to it.
    CardExportSceneTest() : _saved(std::filesystem::current_path()) {}

    // Builds everything from the bottom up: account and working folder, assets, quality and
    // videos, painter, network, bindings, display, and finally the scene registration. A failed
    // assertion returns from here at once, but GoogleTest still calls TearDown, which is why
    // several members are checked for null there.
    void SetUp() override {
        ::setenv(std::string(CardExportCredentials::USER_VARIABLE).c_str(), DevCardExport::DEV_USER, 1);
        ::setenv(std::string(CardExportCredentials::PASSWORD_VARIABLE).c_str(), DevCardExport::DEV_PASSWORD, 1);
        // The export folder appears below the working folder, so this has to happen before the
        // scene runs. Folder() looks in the same place.
        std::filesystem::current_path(Cards.Temp.Path());
        ASSERT_TRUE(Cards.Ready());
        auto& shell = Cards.Extras->Shell.Container;
        auto assets = Services::Addressables::EditorAssets::Load(DATA);
        ASSERT_TRUE(assets.has_value());
        // If the library can't be loaded, the setup continues with an empty one instead of failing
        // here.
        Materials = Services::Addressables::MaterialsExtrasLibrary::Load(DATA + "/MaterialsExtrasLibrary.json", *assets)
                        .value_or(Services::Addressables::MaterialsExtrasLibrary{});
        Quality = std::make_unique<Systems::Device::QualitySystem>(Cards.Extras->Store);
        Quality->Initialize();
        Videos = std::make_unique<Systems::Video::VideosSystem>(Platform::Lazy<Systems::Reachables::Logic::ReachablesSystem>(shell),
                                                                shell.Resolve<Systems::Video::Files::VideoMaterialsLibrary>());
        Videos->Initialize();
        // Built after the materials, the video system and the quality system because it takes all
        // three; TearDown removes it before the latter two for the same reason.
        Painter = std::make_unique<Services::Cards::DisplayCardsService>(
            Duel, Cards.Extras->Extras(), shell.Resolve<Services::Addressables::AccountAssetsService>(), Materials, *Videos, *Quality,
            Cards.Videos);
        Painter->Initialize();

        Config.ApiGraphQLFormat = Cards.Standin.ApiGraphQLUrl();
        Config.GameGraphQLFormat = Cards.Standin.GameGraphQLUrl();
        Config.ReachablesFormat = Cards.Standin.ReachablesUrl();
        Net = std::make_unique<Systems::Network::NetworkSystem>(Config, Cards.Store);
        Net->Initialize();
        // The player's bearer, which the export's Basic account replaces.
        Net->SetAccessToken("player-bearer-token");
        // These are the very objects made above, not new ones. The container is only handed
        // references, so the fixture stays their owner and must keep them alive while the scene
        // can use them.
        App.Bind<Systems::Network::NetworkSystem>().FromInstance(*Net);
        App.Bind<Services::Cards::NetCardService>().FromInstance(*Cards.Cards);
        App.Bind<Services::Cards::DisplayCardsService>().FromInstance(*Painter);
        App.Bind<Services::Addressables::GlobalCardExtrasService>().FromInstance(Cards.Extras->Extras());

        Platform::Application::SetReadOnlyDataPath(DATA);
        // The data path and the editor flag are static, so they apply to the whole process.
        // TearDown turns the flag off again so that later tests don't run as a developer run.
        Platform::Application::SetEditor(true);
        Display = Platform::Display::Open(Cards.Extras->Shell.World);
        // Stops the test here if a window would be opened, because the pixel checks are meant for
        // the off-screen back end.
        ASSERT_EQ(Display->GetMode(), Platform::Display::Mode::Offscreen);
        // The container has to be in place and the tool scenes registered before the test asks for
        // the export scene by name.
        Scenes().SetApplicationContainer(&App);
        DeveloperToolScenes::Register(Scenes());
    }
    // Unloads the scene first and steps two frames while the services still exist, so scene
    // objects don't outlive what they use. The scene manager then gets the shell's container back,
    // because it would otherwise keep a pointer to App, which is destroyed with the fixture. The
    // display, painter, videos, quality and network follow.
    void TearDown() override {
        Cards.Extras->Shell.World.UnloadScenes();
        Cards.Loop.StepFrames(2);
        Scenes().SetApplicationContainer(&Cards.Extras->Shell.Container);
        Display.reset();
        if (Painter) Painter->Dispose();
        Painter.reset();
        Videos.reset();
        if (Quality) Quality->Dispose();
        if (Net) Net->Dispose();
        Platform::Application::SetEditor(false);
        ::unsetenv(std::string(CardExportCredentials::USER_VARIABLE).c_str());
        ::unsetenv(std::string(CardExportCredentials::PASSWORD_VARIABLE).c_str());
        std::filesystem::current_path(_saved);
    }
    Platform::SceneManager& Scenes() { return Cards.Extras->Shell.World.Scenes(); }
    std::filesystem::path Folder() const { return Cards.Temp.Path() / "CardExports"; }
    // With the error code, a folder that doesn't exist yet gives an empty list instead of an
    // exception. The test relies on this, as it polls before the export has created the folder.
    std::vector<std::filesystem::path> Pngs() const {
        std::vector<std::filesystem::path> found;
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(Folder(), error))
            if (entry.path().extension() == ".png") found.push_back(entry.path());
        return found;
    }
    // Returns 0 for a manifest that is missing, incomplete or not an array, so it can be read at
    // any moment of the run without throwing.
    size_t ManifestSize() const {
        boost::system::error_code error;
        const auto manifest = boost::json::parse(CardExportSceneText(Folder() / "manifest.json"), error);
        return !error && manifest.is_array() ? manifest.as_array().size() : 0;
    }
    size_t InfoLines(const std::string& text) const {
        size_t count = 0;
        for (const auto& line : Cards.Lines(Platform::LogLevel::Info)) count += line.find(text) != std::string::npos ? 1 : 0;
        return count;
    }

    // Declaration order is construction order: Cards takes the loop, and App takes the shell
    // container inside Cards, so both must come after what they use. Destruction runs the other
    // way round.
    Platform::TestLoop Loop;
    Tests::CardsWorld Cards{Loop, DATA};
    Tests::SwitchedDuelStatus Duel;
    Services::Addressables::MaterialsExtrasLibrary Materials;
    std::unique_ptr<Systems::Device::QualitySystem> Quality;
    std::unique_ptr<Systems::Video::VideosSystem> Videos;
    std::unique_ptr<Services::Cards::DisplayCardsService> Painter;
    Systems::Network::NetworkConfig Config;
    std::unique_ptr<Systems::Network::NetworkSystem> Net;
    Platform::DiContainer App{&Cards.Extras->Shell.Container};
    std::unique_ptr<Platform::Display> Display;

private:
    std::filesystem::path _saved;
};

TEST_F(CardExportSceneTest, ThreeCardsGiveTwentyFourTransparentPngsOfTheExportSizeAndTheirManifest) {
    // Loading and exporting are two separate waits. The first ends when the scene is there; the
    // export then goes on in the frames that follow.
    auto loading = Scenes().LoadSceneAsync(CardExportScene::NAME);
    ASSERT_TRUE(Loop.RunUntil([&] { return loading.IsCompleted(); }, 20));
    ASSERT_NE(loading.Result(), nullptr);

    // Watched frame by frame: the manifest as the first image lands.
    std::optional<size_t> atFirstImage;
    // The condition is checked repeatedly and also does the watching: it stores the manifest's
    // size the first time a PNG is seen and never again. It ends at any "Wrote " line, whatever
    // its count, so a run that stops early fails on the exact count below instead of waiting on.
    ASSERT_TRUE(Loop.RunUntil(
        [&] {
            if (!atFirstImage && !Pngs().empty()) atFirstImage = ManifestSize();
            return InfoLines("Wrote ") > 0;
        },
        20000));
    // The manifest is rewritten before each variant while the images land from the file writer, so the
    // first image finds it naming that image and at most the next variant, never the whole run.
    ASSERT_TRUE(atFirstImage.has_value());
    EXPECT_GE(*atFirstImage, 1u);
    EXPECT_LE(*atFirstImage, 2u);
    EXPECT_EQ(InfoLines("CardExportManager | Wrote 24 png files in CardExports folder."), 1u);

    // The expected size comes from the same settings file as the export's, so changing the size
    // there needs no change here.
    const auto settings = CardExportSettings::Load(DATA + "/" + std::string(CardExportSettings::FILE));
    const auto pngs = Pngs();
    ASSERT_EQ(pngs.size(), 24u);
    // Directory entries come in no particular order, so names are compared as sets. With 24
    // entries on each side, a duplicate in the manifest would make its set smaller and the
    // comparison fail.
    std::set<std::string> names;
    for (const auto& path : pngs) {
        SCOPED_TRACE(path.filename().string());
        names.insert(path.stem().string());
        const std::string bytes = CardExportSceneText(path);
        const auto image = Platform::ImageCodec::DecodePng(std::vector<uint8_t>(bytes.begin(), bytes.end()));
        ASSERT_TRUE(image.has_value());
        EXPECT_EQ(image->Width(), settings.Width);
        EXPECT_EQ(image->Height(), settings.Height);
        EXPECT_EQ(image->GetPixel(0, 0).A, 0) << "the corner is clear";
        // Corner and centre together rule out an image that is wholly clear or wholly opaque,
        // without tying the test to the painted colours.
        EXPECT_EQ(image->GetPixel(settings.Width / 2, settings.Height / 2).A, 255) << "the card's middle is opaque";
    }
    const auto manifest = boost::json::parse(CardExportSceneText(Folder() / "manifest.json"));
    ASSERT_TRUE(manifest.is_array());
    ASSERT_EQ(manifest.as_array().size(), 24u);
    std::set<std::string> listed;
    for (const auto& name : manifest.as_array()) listed.insert(std::string(name.as_string()));
    EXPECT_EQ(listed, names);

    // One query, one Authorization header: the Basic account, the bearer gone.
    EXPECT_EQ(Cards.Standin.Api().Count(DevCardExport::OPERATION), 1u);
    const auto* request = Cards.Standin.Api().Last(DevCardExport::OPERATION);
    ASSERT_NE(request, nullptr);
    std::vector<std::string> authorizations;
    for (const auto& [name, value] : request->Http.Headers.Entries())
        if (Platform::HttpHeaders::NameEquals(name, "Authorization")) authorizations.push_back(value);
    EXPECT_EQ(authorizations, std::vector<std::string>{DevCardExport::ExpectedAuthorization()});
    // Searching backwards from position 0 can match only at the start, so this tests the prefix.
    EXPECT_EQ(authorizations.front().rfind("Basic ", 0), 0u);
}

}  // namespace
}  // namespace VMR::Core::Tools::CardExport
