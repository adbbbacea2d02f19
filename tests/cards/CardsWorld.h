/*
 * Wires a NetCardService to catalogue, localization and video services, the Standin and a fake
 * user, so that tests can convert cards on a loop they step themselves. The constructor builds the
 * parts in dependency order and starts the catalogue read; Ready() then steps that loop until
 * texts, content and catalogues have arrived. After that a test signs a user in, awaits tasks
 * through Run() and reads the captured log. The destructor takes the parts down, dependants first.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "assets/CardExtrasWorld.h"
#include "cards/CatalogsService.h"
#include "cards/NetCardService.h"
#include "contracts/LogCapture.h"
#include "platform/app/Application.h"
#include "support/FakeUserService.h"
#include "support/TempDirectory.h"
#include "support/TestPaths.h"
#include "support/WrittenTexts.h"
#include "systems/video/keys/VideoAssetsService.h"
#include "utils/GameInfo.h"

namespace VMR::Tests {

// 1020110001001 has a name, description, catchline and title, while 1020110006001 has just a name,
// so a test can meet both a full and a partial set of texts.
inline const std::string CARD_TEXTS = R"({
    "card-info/1020110001001/name": "Amber Warden", "card-info/1020110001001/description": "Keeps the gate",
    "card-info/1020110001001/catchline": "Stand fast", "card-info/1020110001001/title": "Warden",
    "card-info/1020110006001/name": "Old Quarry", "entity/set/1/1": "Solvane I", "entity/set/2/1": "Korvell I",
    "entity/blast/sa-fireball/name": "Fireball", "entity/blast/sa-hack/name": "Hack",
    "entity/card-back/card-back-solvane/name": "Solvane back", "entity/card-back/card-back-solvane/unlock": "Play once",
    "collection/blast-menu/level": "Level {0}"})";

// The card converter on the test catalogue, with the card extras preloaded from the stand-in's content
// and the texts above: everything it waits for is ready once Ready() returned true.
struct CardsWorld {
    explicit CardsWorld(Platform::TestLoop& loop, const std::string& catalogue = "conversion", const std::string& texts = CARD_TEXTS)
        : Loop(loop),
          Texts(Temp.Path(), texts),
          Credentials("dev1", [data = Temp.Path()] {
              // The path is copied into the callable, so it holds no reference to the world.
              return Platform::SecretBackends::OpenAsync(data, Platform::SecretBackends::Probe::FileOnly);
          }),
          Store(Credentials, (Temp.Path() / "store").string(), "dev1"),
          Localization(Texts, Store, Parse) {
        // Fatal assertions do not compile in a constructor, so a failed start is recorded and
        // construction goes on.
        std::string error;
        EXPECT_TRUE(Standin.Start(error)) << error;
        // The user on its own: the world's persistence would follow its sign-ins.
        Users.Bind<Core::Services::User::UserService>().FromInstance(User).AlsoAs<Core::Services::User::ISignedInAccount>();
        Extras = std::make_unique<CardExtrasWorld>(loop, Standin, Temp.Path() / "world");
        auto& container = Extras->Shell.Container;
        Videos.CardKeyFormat = "{0}-{1}-{2}";
        container.Bind<Core::Services::Video::VideosLibrary>().FromInstance(Videos);
        container.Bind<Core::Services::Video::VideoAssetsService>().AsSingle();
        Extras->Shell.Start("InitScene");
        // A name of the fixtures' catalogues, or a folder of the test's own.
        Platform::Application::SetReadOnlyDataPath(catalogue.starts_with("/") ? catalogue
                                                                              : ::VMR::Tests::FixturesDir() + "/catalogs/" + catalogue);
        // The data path is process-wide state and has to be set before this call, which starts the
        // reading.
        Catalogs.Initialize();
        Game.GameName = "Vellmoor";
        Cards = std::make_unique<Core::Services::Cards::NetCardService>(container.Resolve<Core::Services::Video::VideoAssetsService>(),
                                                                       Extras->Extras(), Localization,
                                                                       Platform::Lazy<Core::Services::User::ISignedInAccount>(Users), Catalogs, Game);
    }
    // Cards goes first because it was built on the catalogues, the localization and the services
    // in the Extras container. The Standin stops only after Extras, which was built on it.
    ~CardsWorld() {
        Cards.reset();
        Catalogs.Dispose();
        Localization.Dispose();
        Extras.reset();
        Standin.Stop();
        Platform::Application::Reset();
    }

    // Completion alone does not prove success, so IsReady() is asked as well; a load still running
    // after 600 frames gives false.
    bool TextsReady() {
        auto load = Localization.ChangeLanguageAsync(DTO::TcgCommon::LanguageCode::EN_EN);
        return Loop.RunUntil([&] { return load.IsCompleted(); }, 600) && Localization.IsReady();
    }
    // Content downloaded, the media cache's time limit passed, texts and catalogues read.
    bool Ready() {
        if (!TextsReady() || !Extras->DownloadContent(Loop)) return false;
        // Half a second is added to pass the limit clearly: a wait of 5 seconds becomes 5.5.
        Loop.StepSeconds(Extras->GlobalExtras.MediaCacheWaitSeconds() + 0.5);
        return Loop.RunUntil([&] { return Extras->Extras().IsReady() && Catalogs.IsReady() && Localization.IsReady(); }, 4000);
    }
    void SignIn(std::string uuid) {
        auto user = std::make_shared<Core::Models::UserModel>();
        user->Uuid = std::move(uuid);
        User.SetUser(user);
    }
    // A task that fails, is cancelled or runs out of frames yields T{}, so a caller that must tell
    // this from a real default value has to look at the task itself.
    template <class T>
    T Run(const Platform::Task<T>& task, int frames = 2000) {
        EXPECT_TRUE(Loop.RunUntil([&] { return task.IsCompleted(); }, frames));
        if constexpr (std::is_void_v<T>) {
            if (task.IsSucceeded()) task.Result();
        } else {
            return task.IsSucceeded() ? task.Result() : T{};
        }
    }
    std::vector<std::string> Lines(Platform::LogLevel level) const { return Log.LinesAt(level); }

    // Members are constructed in this order: Temp and the Standin's loop must precede what takes
    // them, and Log exists before the services and outlives them.
    Platform::TestLoop& Loop;
    LogCapture Log;
    TempDirectory Temp;
    Standin::Standin Standin{Loop.Io(), Standin::Standin::Options{}};
    WrittenTexts Texts;
    Core::Systems::Persistance::CredentialStore Credentials;
    Core::Systems::Persistance::PersistanceSystem Store;
    Core::Services::Localization::ParseCustomTagService Parse;
    Core::Services::Localization::LocalizationService Localization;
    Core::Services::Video::VideosLibrary Videos;
    Core::Utils::GameInfo Game;
    FakeUserService User;
    Platform::DiContainer Users;
    Core::Services::Catalogs::CatalogsService Catalogs;
    // Held by pointer so that both can be built in the constructor body, after the Standin has
    // started.
    std::unique_ptr<CardExtrasWorld> Extras;
    std::unique_ptr<Core::Services::Cards::NetCardService> Cards;
};

}  // namespace VMR::Tests
