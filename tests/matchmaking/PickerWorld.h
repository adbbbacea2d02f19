#pragma once

#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "assets/libraries/DeckBoxExtrasLibrary.h"
#include "assets/libraries/EditorAssets.h"
#include "cards/DeckNetService.h"
#include "cards/DisplayCardsService.h"
#include "cards/blasts/PlayBlastsLibrary.h"
#include "contracts/LogCapture.h"
#include "matchmaking/DeckSelectionScene.h"
#include "matchmaking/DeckSelectionService.h"
#include "net/NetworkSystem.h"
#include "overlays/layout/LayoutService.h"
#include "platform/app/Application.h"
#include "platform/app/Input.h"
#include "platform/app/Screen.h"
#include "platform/engine/Scene.h"
#include "platform/loop/TestLoop.h"
#include "platform/render/Texture.h"
#include "platform/secrets/ISecretBackend.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TestInput.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTreeQuery.h"
#include "shell/NavigationWorld.h"
#include "shell/localization/LocalizationService.h"
#include "shell/localization/ParseCustomTagService.h"
#include "shell/persistance/PersistanceService.h"
#include "standin/Standin.h"
#include "support/CanvasQuery.h"
#include "support/SceneSteps.h"
#include "support/TempDirectory.h"
#include "support/TestPaths.h"
#include "support/WrittenTexts.h"
#include "systems/persistance/CredentialStore.h"
#include "systems/persistance/PersistanceSystem.h"
#include "systems/persistance/PersistanceUtils.h"

namespace VMR::Tests::Picker {

using Core::Services::Matchmaking::DeckSelectionService;

// Paints nothing; keeps the IAN of every artwork the picker asked for.
class RecordingArtworks final : public Core::Services::Cards::DisplayCardsService {
public:
    RecordingArtworks() : DisplayCardsService(NoCollaborators{}) {}
    // Only the first parameter matters here; the displayer, flags and sprites are ignored, so
    // tests can check which artworks were requested without loading any. A repeated request is
    // kept twice, in call order.
    Platform::Task<> DisplayArtworkAwaitable(std::string ian, Core::Services::Cards::IArtDisplayer*, bool, bool, bool, Skin, SpritePtr,
                                             bool, Progress, bool) override {
        Painted.push_back(std::move(ian));
        co_return;
    }
    std::vector<std::string> Painted;
};

// The deck picker service and its overlay scene on the real navigation, the account file of one player
// and the stand-in's deck list on loopback. The screen below is an empty main scene.
class PickerWorld : public ::testing::Test, public CanvasQuery {
protected:
    static constexpr const char* ACCOUNT = "player-one";
    static inline const std::string DATA = SourceDir() + "/data";

    // The lambda is handed to the base before Shell and the other members exist, so it may only be
    // called once construction has finished. Looking the overlay up on each call also means that a
    // closed or reopened scene is never held as a stale pointer.
    PickerWorld() : CanvasQuery([this] { return Overlay(); }, std::string(Core::Scenes::Transition::DeckSelection::DeckSelectionScene::CANVAS)) {
        Platform::Screen::Reset();
        Platform::Screen::SetSize(1280, 720);
        Platform::Input::Reset();
        Platform::EventSystem::ClearPendingInput();
        // Both paths are process-wide settings, which is why the destructor resets Application.
        // The persistent path is the temporary directory that Store also writes to.
        Platform::Application::SetPersistentDataPath(_data.Path().string());
        Platform::Application::SetReadOnlyDataPath(DATA);
        std::string error;
        EXPECT_TRUE(Server.Start(error)) << error;
        // The addresses are read after Start and copied into the config before the network system
        // is built from it, so this order must stay.
        _config.ApiGraphQLFormat = Server.ApiGraphQLUrl();
        _config.GameGraphQLFormat = Server.GameGraphQLUrl();
        _net = std::make_unique<Core::Systems::Network::NetworkSystem>(_config, Store);
        _net->Initialize();

        auto assets = Core::Services::Addressables::EditorAssets::Load(DATA);
        EXPECT_TRUE(assets.has_value());
        if (assets) {
            // If the assets or the library fail to load, Blasts keeps its default value and the
            // fixture carries on; only missing assets are reported here.
            if (auto blasts = DeckSelectionService::BlastsLibrary::Load(DATA + "/PlayBlastsLibrary.json", *assets)) Blasts = std::move(*blasts);
        }
        // FIRE is the one element with pictures of its own. The default pair is distinct from it,
        // so a test can tell by the sprite which of the two a tile received.
        Boxes = Core::Services::Addressables::DeckBoxExtrasLibrary(
            {{DTO::TcgCommon::CardElement::FIRE, FireBox, FireInfo}}, DefaultBox, DefaultInfo);

        Core::Scenes::Transition::DeckSelection::DeckSelectionScene::Register(Shell.World.Scenes());
        Shell.World.CreateGameObject("EventSystem").AddComponent<Platform::EventSystem>();
        // Everything bound from an instance is a member of this fixture, so the container has to
        // be disposed while those members are alive. All bindings are made here, ahead of
        // Shell.Start.
        auto& c = Shell.Container;
        c.Bind<Core::Services::Localization::LocalizationService>().FromInstance(Localization);
        c.Bind<Core::Systems::Persistance::CredentialStore>().FromInstance(_credentials);
        c.Bind<Core::Systems::Persistance::PersistanceSystem>().FromInstance(Store);
        c.BindInterfacesAndSelfTo<Core::Services::Persistance::PersistanceService>();
        c.Bind<Core::Systems::Network::NetworkSystem>().FromInstance(*_net);
        c.Bind<Core::Services::Cards::DeckNetService>().AsSingle();
        c.Bind<DeckSelectionService::BlastsLibrary>().FromInstance(Blasts);
        c.Bind<Core::Services::Addressables::DeckBoxExtrasLibrary>().FromInstance(Boxes);
        c.Bind<Core::Services::Cards::DisplayCardsService>().FromInstance(Artworks);
        c.BindInterfacesAndSelfTo<Core::Services::Layout::LayoutService>();
        // One picker instance serves both the concrete type, which Service resolves, and the
        // interface the duel code asks for.
        c.BindInterfacesAndSelfTo<DeckSelectionService>().AsSingle().AlsoAs<Core::Services::Duel::IDuelDeckPicker>();
    }
    ~PickerWorld() override {
        // A test that never called Start has no started container to dispose. The services go
        // first, then a few frames let work already queued on the loop run, and only then are the
        // network system and the server it talks to shut down.
        if (Shell.Container.IsStarted()) Shell.Container.Dispose();
        Localization.Dispose();
        Loop.StepFrames(5);
        _net->Dispose();
        Server.Stop();
        Platform::EventSystem::ClearPendingInput();
        Platform::Input::Reset();
        Platform::Application::Reset();
    }

    // The account file as a run before this one left it, then the client started.
    void Start(std::optional<std::string> storedDeck = std::nullopt) {
        // The file has to be on disk before ReadAccount below loads it. With no argument nothing
        // is written, which gives the case of a player without a stored choice.
        if (storedDeck) WriteAccountFile(*storedDeck);
        Shell.Start("HomeScene");
        ReadAccount();
        auto texts = Localization.ChangeLanguageAsync(DTO::TcgCommon::LanguageCode::EN_EN);
        ASSERT_TRUE(Finish(texts));
    }
    // The player signs in: the account settings are read.
    void ReadAccount() {
        auto read = Store.ReadAccountSettingsAsync(ACCOUNT);
        // A failed ASSERT returns from this helper only, so the calling test goes on after it.
        ASSERT_TRUE(Loop.RunUntil([&] { return read.IsCompleted(); }, 50));
        Loop.StepFrames(2);
    }
    std::string AccountFilePath() const {
        // The device name must equal the one given to Store, or the tests and the store would use
        // different files.
        return Core::Systems::Persistance::PersistanceUtils::GetAccountFilePath(_data.Path().string(), "dev1", ACCOUNT);
    }
    void WriteAccountFile(const std::string& deck) {
        std::filesystem::create_directories(std::filesystem::path(AccountFilePath()).parent_path());
        // The temporary stream is closed at the end of this statement, so the content is flushed
        // before anything reads the file.
        std::ofstream(AccountFilePath()) << boost::json::serialize(boost::json::object{{"SelectedDeckUuid", deck}});
    }
    // What the account file on disk says, or none.
    std::optional<std::string> StoredDeck() {
        // Gives a save that is still pending some frames to reach the disk before the file is
        // opened.
        Loop.StepFrames(5);
        std::ifstream file(AccountFilePath());
        if (!file) return std::nullopt;
        std::stringstream text;
        text << file.rdbuf();
        boost::system::error_code error;
        auto value = boost::json::parse(text.str(), error);
        // A missing file, broken JSON, a missing key and a value that is not a string all give
        // none. An empty string is still a value and is returned as such.
        if (error || !value.is_object()) return std::nullopt;
        const auto* deck = value.as_object().if_contains("SelectedDeckUuid");
        if (!deck || !deck->is_string()) return std::nullopt;
        return std::string(deck->as_string());
    }

    DeckSelectionService& Service() { return Shell.Container.Resolve<DeckSelectionService>(); }
    Core::Services::Layout::LayoutService& Layout() { return Shell.Container.Resolve<Core::Services::Layout::LayoutService>(); }
    // Returns the running task without waiting, since the pick may need a tap first. The test
    // steps the loop itself, usually through Finish.
    Platform::Task<std::string> Pick() { return Service().GetOrSelectDeckAsync(Core::Services::Cards::DeckFilters(true, true), {}); }

    Platform::Scene* Overlay() {
        return Shell.World.Scenes().GetSceneByName(std::string(Core::Scenes::Transition::DeckSelection::DeckSelectionScene::NAME));
    }
    bool OverlayOpen() { return Overlay() != nullptr; }
    // Until the tiles are shown or the no-deck text is.
    bool Listed() {
        // The overlay is tested first because the other queries look inside it. False means that
        // neither result appeared within 600 frames.
        return Loop.RunUntil([&] { return Overlay() && (!Tiles().empty() || Shown("NoDeckText")); }, 600);
    }
    template <class T>
    bool Finish(const Platform::Task<T>& task, int frames = 600) {
        // False means the task was still pending when the frames ran out. True says only that it
        // ended, so the result has to be checked separately.
        return Loop.RunUntil([&] { return task.IsCompleted(); }, frames);
    }

    // The shown tiles, in order.
    std::vector<Platform::GameObject*> Tiles() {
        // The list is looked up first so that a missing one counts as no tiles.
        if (!Find("Decks")) return {};
        return Children("Decks");
    }
    static std::string TextAt(Platform::GameObject& tile, const std::string& path) {
        auto* found = Platform::UiTreeQuery::FindByPath(tile, path);
        auto* text = found ? found->GetComponent<Platform::Text>() : nullptr;
        // A missing object and an object without a text both give this marker, which keeps them
        // apart from a text that is empty.
        return text ? text->GetText() : "(none)";
    }
    static bool ShownAt(Platform::GameObject& tile, const std::string& path) {
        auto* found = Platform::UiTreeQuery::FindByPath(tile, path);
        // Uses the state in the hierarchy, so an object under a hidden parent counts as not shown,
        // as does a path that leads nowhere.
        return found && found->ActiveInHierarchy();
    }
    void Tap(Platform::GameObject& object) { TapCentre(Loop, object); }
    void FooterQuit() { Layout().TriggerClick(Core::Services::Layout::LayoutClickType::Quit); }
    size_t ErrorsWith(const std::string& text) const {
        size_t count = 0;
        // Counts matching lines, not occurrences: a line that holds the text twice adds one.
        for (const auto& line : Log.LinesAt(Platform::LogLevel::Error))
            if (line.find(text) != std::string::npos) ++count;
        return count;
    }
    size_t DeckRequests() { return Server.Api().Count("DeckFindMany"); }

    static std::shared_ptr<Platform::Sprite> Picture(const std::string& name) {
        return Platform::Sprite::Create(name, Platform::Texture2D::Create(name, 4, 4));
    }

    // Members are built in this order and destroyed in reverse. Loop comes first because Server
    // and Shell are built on it, and _data precedes Store and Texts, which take their paths from
    // it.
    Platform::TestLoop Loop;
    LogCapture Log;
    TempDirectory _data;
    Standin::Standin Server{Loop.Io(), Standin::Standin::Options{}};
    // The backend factory yields null, so the store has no secret backend behind it and the tests
    // leave the machine's own secrets alone.
    Core::Systems::Persistance::CredentialStore _credentials{
        "dev1", []() -> Platform::Task<std::unique_ptr<Platform::ISecretBackend>> { co_return nullptr; }};
    Core::Systems::Persistance::PersistanceSystem Store{_credentials, _data.Path().string(), "dev1"};
    Core::Systems::Network::NetworkConfig _config;
    std::unique_ptr<Core::Systems::Network::NetworkSystem> _net;
    DeckSelectionService::BlastsLibrary Blasts;
    std::shared_ptr<Platform::Sprite> FireBox = Picture("fire-box"), FireInfo = Picture("fire-info");
    std::shared_ptr<Platform::Sprite> DefaultBox = Picture("default-box"), DefaultInfo = Picture("default-info");
    Core::Services::Addressables::DeckBoxExtrasLibrary Boxes;
    RecordingArtworks Artworks;
    WrittenTexts Texts{_data.Path() / "texts", R"({"play/deck-selection/no-deck": "No complete deck to play with."})"};
    Core::Services::Localization::ParseCustomTagService Parse;
    // Built from the three objects it is given, so Texts, Store and Parse must stay declared above
    // it.
    Core::Services::Localization::LocalizationService Localization{Texts, Store, Parse};
    NavigationWorld Shell{Loop, {"HomeScene"}};
};

}  // namespace VMR::Tests::Picker
