/*
 * Builds a working reward service for tests, with fakes at the two points where chests and card
 * pictures would be made. RewardsWorld loads the libraries from the data directory, points a
 * network system at the loopback server held by CardsWorld, and hands all of it to one
 * RewardDisplayService. CatalogueChests answers chest requests from the catalogue entry alone, and
 * RecordingPainter notes paint requests without drawing. A test can drive a task through Run and
 * then read Painter.Paints, Chests.Asked or Errors. Later services are built from earlier ones, so
 * both the construction order and the teardown order matter.
 */
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <memory>
#include <string>
#include <vector>

#include "assets/libraries/EditorAssets.h"
#include "cards/CardModel.h"
#include "cards/CardsWorld.h"
#include "cards/DisplayCardsService.h"
#include "cards/blasts/PlayBlastsLibrary.h"
#include "cards/chests/ChestExtrasService.h"
#include "cards/models/CatalogChest.h"
#include "cards/rewards/AcknowledgeNetService.h"
#include "cards/rewards/RewardDisplayService.h"
#include "cards/rewards/RewardDisplayersLibrary.h"
#include "cards/skins/PlaySkinsParameters.h"
#include "net/NetworkSystem.h"
#include "platform/loop/Time.h"
#include "shell/assets/AccountAssetsService.h"
#include "support/TestPaths.h"

namespace VMR::Tests {

// A sprite as a test names it.
inline std::string NameOf(const std::shared_ptr<Platform::Sprite>& sprite) { return sprite ? sprite->Name : "(none)"; }

// One JSON object from text key to text. The key shapes differ by kind: the blast has a
// description per level, swords and bars carry an "unlock" text, and emotes, frames and avatars
// take their description from a "reward/" key shared by the whole kind. "eta-unknown" has a name
// but no "unlock" entry.
inline const std::string REWARD_TEXTS = R"({
    "card-info/1020110001001/name": "Amber Warden", "card-info/1020110002001/name": "Brook Sentry",
    "card-info/1020110003001/name": "Cinder Hound", "common/card": "Card",
    "reward/ark/name": "Ark", "reward/ark/description": "Spent in the shop",
    "entity/currency/vmr-token/name": "Token", "entity/currency/vmr-token/description": "Granted token",
    "entity/currency/vmr-token/description-dashboard": "Token of the dashboard",
    "entity/mint-pass/mint-pass-blue/name": "Blue pass", "entity/mint-pass/mint-pass-blue/description": "Mints a blue card",
    "entity/mint-pass/mint-pass-red/name": "Red pass", "entity/mint-pass/mint-pass-red/description": "Mints a red card",
    "entity/blast/sa-fireball/name": "Fireball", "entity/blast/sa-fireball/description/level-2": "Burns twice",
    "entity/attack-animation/eta-fireball/name": "Fire sword", "entity/attack-animation/eta-fireball/unlock": "Win ten duels",
    "entity/attack-animation/eta-unknown/name": "Odd sword",
    "entity/special-attack-bar/bar-solvane/name": "Solvane bar", "entity/special-attack-bar/bar-solvane/unlock": "Reach rank 5",
    "entity/card-back/card-back-solvane/name": "Solvane back", "entity/card-back/card-back-solvane/description": "Green and gold",
    "entity/emote/emote-wave/name": "Wave", "reward/emote/description": "Say hello",
    "entity/avatar-frame/frame-gold/name": "Gold frame", "reward/avatar-frame/description": "Around your face",
    "entity/avatar/avatar-blue-knight/name": "Blue Knight", "reward/avatar/description": "Your face"})";

// Chest models straight from the catalogue entry: its name as the type key and a name of its own.
class CatalogueChests final : public Core::Scenes::Main::Loot::Service::ChestExtrasService {
public:
    // NoCollaborators picks the base constructor that takes no real services, so the override
    // below must not lean on any of them.
    CatalogueChests() : ChestExtrasService(NoCollaborators{}) {}
    Platform::Task<ChestModelPtr> GetChestModelFromCatalogAsync(const Core::Services::Catalogs::Models::CatalogChest* chest,
                                                                int count) override {
        // Recorded before the failure and null checks, so a request that throws or has no chest
        // still leaves its count here.
        Asked.push_back(count);
        // The function is a coroutine, so this exception passes through the task's promise and is
        // not an ordinary throw out of the call.
        if (Fail) throw std::runtime_error("the chest's pictures cannot be read");
        if (!chest) co_return nullptr;
        auto model = std::make_shared<Core::Scenes::Main::Loot::Models::ChestModel>();
        // A catalogue entry without a name gives an empty type, and the model is then called
        // "Chest " with nothing after it.
        model->Type = chest->Name.value_or("");
        model->Name = "Chest " + model->Type;
        model->TransparencySprite = Icon;
        co_return model;
    }
    // One sprite for all models built here, so a test can compare the pointer itself as well as
    // the name.
    std::shared_ptr<Platform::Sprite> Icon = std::make_shared<Platform::Sprite>("chest-icon", nullptr, Platform::Rect{});
    // The requested counts in call order. The count does not reach the model, so this is the place
    // to check it.
    std::vector<int> Asked;
    // Set by a test that needs a reward build to fail.
    bool Fail = false;
};

// A painter that only records which card it was asked to paint, and when.
class RecordingPainter final : public Core::Services::Cards::DisplayCardsService {
public:
    RecordingPainter() : DisplayCardsService(NoCollaborators{}) {}
    struct Paint {
        std::string Ian;
        double At = 0.0;
        bool SkeletonFirst = false;
        // Keeps the caller's override as it came: empty means that no choice was passed, which
        // differs from an explicit false.
        std::optional<bool> Greyscale;
    };
    Platform::Task<> DisplayCardAsync(CardModelPtr model, Core::Services::Cards::ICardDisplayer*, bool, Platform::CancellationToken,
                                      std::optional<bool>, std::optional<bool> greyscaleOverride, std::optional<Skin>,
                                      bool displaySkeletonFirst, bool, Progress, bool, bool) override {
        // A null model is recorded as "(none)" and a model without an IAN as an empty string, so
        // the two stay distinguishable. The time is read when the coroutine body runs, which lets
        // a test check the spacing between paints.
        Paints.push_back({model ? model->IAN.value_or("") : "(none)", Platform::Time::TimeSinceStart(), displaySkeletonFirst,
                          greyscaleOverride});
        co_return;
    }
    std::vector<Paint> Paints;
};

// The reward service on the shipped libraries, the shipped catalogue and the stand-in's content, with
// the acknowledgement sent to the stand-in on loopback.
struct RewardsWorld {
    static inline const std::string DATA = ::VMR::Tests::SourceDir() + "/data";

    // Checks use EXPECT because GoogleTest's fatal ASSERT macros cannot be used in a constructor.
    // A library that fails to load is therefore reported, but building goes on with the
    // default-constructed member in its place.
    explicit RewardsWorld(Platform::TestLoop& loop) : Loop(loop), Cards(loop, DATA, REWARD_TEXTS) {
        auto assets = Core::Services::Addressables::EditorAssets::Load(DATA);
        EXPECT_TRUE(assets.has_value());
        if (assets) {
            // Moved into the member first, because the three loads below resolve against Assets
            // and not against the local result.
            Assets = std::move(*assets);
            auto library = Core::Services::Cards::RewardDisplayersLibrary::Load(DATA + "/RewardDisplayersLibrary.json", Assets);
            EXPECT_TRUE(library.has_value());
            if (library) Library = std::move(*library);
            // Blasts and Skins are aliases declared further down. A constructor body sees the
            // whole class, but the member declarations need the aliases above them.
            auto blasts = Blasts::Load(DATA + "/PlayBlastsLibrary.json", Assets);
            EXPECT_TRUE(blasts.has_value());
            if (blasts) BlastIcons = std::move(*blasts);
            auto skins = Skins::Load(DATA + "/PlaySkinsParameters.json", Assets);
            EXPECT_TRUE(skins.has_value());
            if (skins) SkinParams = std::move(*skins);
        }
        auto& standin = Cards.Standin;
        // The addresses are filled in before the network system is created from Config below.
        Config.ApiGraphQLFormat = standin.ApiGraphQLUrl();
        Config.GameGraphQLFormat = standin.GameGraphQLUrl();
        Config.ApiWSFormat = standin.ApiSocketUrl();
        Config.GameWSFormat = standin.GameSocketUrl();
        Config.ReachablesFormat = standin.ReachablesUrl();
        Config.PatchNotesFormat = standin.PatchNotesUrl();
        Net = std::make_unique<Core::Systems::Network::NetworkSystem>(Config, Cards.Store);
        Net->Initialize();
        // Chests is bound before the reward service gets its Lazy on this container, so the first
        // lookup finds the fake.
        ChestHolder.Bind<Core::Scenes::Main::Loot::Service::ChestExtrasService>().FromInstance(Chests);
        Ack = std::make_unique<Core::Scenes::Transition::Inbox::Services::AcknowledgeNetService>(*Net);
        // On the world's own texts: the container's cosmetic service would read another text source.
        Account = std::make_unique<Core::Services::Addressables::AccountAssetsService>(Cards.Extras->Addressables(), Cards.Localization);
        Service = std::make_unique<Core::Services::Cards::RewardDisplayService>(
            Library, Cards.Catalogs, BlastIcons, *Account,
            Cards.Extras->Addressables(), Cards.Localization, *Cards.Cards, Painter, Cards.Extras->Icons, Cards.Extras->Extras(),
            Platform::Lazy<Core::Scenes::Main::Loot::Service::ChestExtrasService>(ChestHolder),
            *Ack, SkinParams);
    }
    // Users go before what they use: the reward service was given *Ack, and Ack was given *Net.
    // The network system is disposed while it still exists, then freed. Net needs no null check,
    // since the destructor runs only after a completed constructor, which has set it. Account is
    // left to member destruction, which runs in reverse order of declaration and so comes before
    // Cards.
    ~RewardsWorld() {
        Service.reset();
        Ack.reset();
        Net->Dispose();
        Net.reset();
    }

    bool Ready() { return Cards.Ready(); }
    template <class T>
    T Run(const Platform::Task<T>& task, int frames = 3000) {
        return Cards.Run(task, frames);
    }
    std::vector<std::string> Errors() const { return Cards.Lines(Platform::LogLevel::Error); }
    // Asks the same icon source that the reward service was given, so a test's expected sprite and
    // the displayed one have one origin.
    std::shared_ptr<Platform::Sprite> Icon(Core::Services::Addressables::IconType type) { return Cards.Extras->Icons.GetIconSprite(type); }

    using Blasts = Core::Scenes::Main::Play::Branches::UI::Blasts::View::PlayBlastsLibrary;
    using Skins = Core::Scenes::Main::Play::Root::Parameters::Skins::PlaySkinsParameters;

    // Members are initialised in the order of declaration, whatever the initialiser list says.
    // Cards is built from the loop, and what the services are constructed from stands above them,
    // so it also outlives them on destruction.
    Platform::TestLoop& Loop;
    CardsWorld Cards;
    Core::Services::Addressables::EditorAssets Assets;
    Core::Services::Cards::RewardDisplayersLibrary Library;
    Blasts BlastIcons;
    Skins SkinParams;
    CatalogueChests Chests;
    // Reached lazily by the reward service, as in the application.
    Platform::DiContainer ChestHolder;
    RecordingPainter Painter;
    Core::Systems::Network::NetworkConfig Config;
    std::unique_ptr<Core::Systems::Network::NetworkSystem> Net;
    std::unique_ptr<Core::Scenes::Transition::Inbox::Services::AcknowledgeNetService> Ack;
    std::unique_ptr<Core::Services::Addressables::AccountAssetsService> Account;
    std::unique_ptr<Core::Services::Cards::RewardDisplayService> Service;
};

}  // namespace VMR::Tests
