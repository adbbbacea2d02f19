#pragma once

#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "assets/GlobalCardExtrasService.h"
#include "assets/libraries/DeckBoxExtrasLibrary.h"
#include "assets/libraries/EditorAssets.h"
#include "cards/CardsWorld.h"
#include "cards/CollectionNetService.h"
#include "cards/DeckExtrasService.h"
#include "cards/DeckNetService.h"
#include "cards/DisplayCardsService.h"
#include "cards/blasts/PlayBlastsLibrary.h"
#include "collection/decks/NewCollectionDeckBuilderService.h"
#include "matchmaking/DeckSelectionService.h"
#include "net/NetworkSystem.h"
#include "overlays/loading/LoadingService.h"
#include "shell/persistance/PersistanceService.h"
#include "support/TestPaths.h"
#include "systems/device/PlatformSystem.h"

namespace VMR::Tests::Decks {

// Paints nothing; keeps the IAN of every artwork and every card asked for, and can hold the artworks back.
class RecordingArtworks final : public Core::Services::Cards::DisplayCardsService {
public:
    RecordingArtworks() : DisplayCardsService(NoCollaborators{}) {}
    Platform::Task<> DisplayCardAsync(CardModelPtr model, Core::Services::Cards::ICardDisplayer* view, bool, Platform::CancellationToken,
                                      std::optional<bool>, std::optional<bool>, std::optional<Skin>, bool, bool, Progress, bool, bool) override {
        PaintedCards.push_back(model && model->IAN ? *model->IAN : std::string());
        PaintedModels.push_back(model);
        PaintedViews.push_back(view);
        co_return;
    }
    Platform::Task<> DisplayArtworkAwaitable(std::string ian, Core::Services::Cards::IArtDisplayer* displayer, bool isFull, bool isFoil,
                                             bool isGreyscale, Skin skin, SpritePtr, bool releaseVideos, Progress, bool) override {
        Looks.push_back({ian, displayer, isFull, isFoil, isGreyscale, skin, releaseVideos});
        Painted.push_back(std::move(ian));
        co_await Platform::WaitUntil([this] { return !Hold; });
    }
    // Sprite loads end at once, or when released while held; each load is kept by its IAN.
    Platform::Task<CardSprites> GetCardSpritesAsync(CardModelPtr model, Core::Services::Cards::CardDisplayerType, bool, bool,
                                                    Platform::CancellationToken token) override {
        SpriteLoads.push_back(model && model->IAN ? *model->IAN : std::string());
        if (HoldSprites) co_await Platform::WaitUntil([this] { return !HoldSprites; }, token);
        co_return CardSprites{};
    }
    // How each artwork was asked for.
    struct Look {
        std::string Ian;
        Core::Services::Cards::IArtDisplayer* Displayer;
        bool IsFull, IsFoil, IsGreyscale;
        Skin SkinAsked;
        bool ReleaseVideos;
    };
    std::vector<std::string> Painted;
    std::vector<Look> Looks;
    std::vector<std::string> PaintedCards;
    std::vector<CardModelPtr> PaintedModels;
    std::vector<const Core::Services::Cards::ICardDisplayer*> PaintedViews;
    bool Hold = false;
    std::vector<std::string> SpriteLoads;
    bool HoldSprites = false;
};

// The blocking overlay as opened and closed.
class RecordingLoading final : public Core::Scenes::Transition::Loading::LoadingService {
public:
    void EnableBlockingLoading(bool isVisible, const std::optional<std::string>&) override {
        Calls.push_back(isVisible);
        Blocking = isVisible;
    }
    std::vector<bool> Calls;
    bool Blocking = false;
};

// The deck services of the application on the stand-in's deck store over loopback, on the test catalogue
// with its texts and the shipped blast and box pictures. `App` is the application container the deck
// screens and services resolve from; tests add their own bindings before Start.
struct DecksWorld {
    static inline const std::string DATA = SourceDir() + "/data";

    // A catalogue other than the test one (the shipped catalogues, which the stand-in's owned collection is
    // made from) is a folder holding "catalogs/".
    explicit DecksWorld(Platform::TestLoop& loop, const std::string& catalogue = "complete", const std::string& texts = CARD_TEXTS)
        : Loop(loop), Cards(loop, catalogue, texts), App(&Cards.Extras->Shell.Container) {
        auto assets = Core::Services::Addressables::EditorAssets::Load(DATA);
        EXPECT_TRUE(assets.has_value());
        if (assets) {
            Blasts = Core::Scenes::Main::Play::Branches::UI::Blasts::View::PlayBlastsLibrary::Load(DATA + "/PlayBlastsLibrary.json", *assets)
                         .value_or(Blasts);
            Boxes = Core::Services::Addressables::DeckBoxExtrasLibrary::Load(DATA + "/DeckBoxExtrasLibrary.json", *assets).value_or(Boxes);
        }
        auto& standin = Cards.Standin;
        Config.ApiGraphQLFormat = standin.ApiGraphQLUrl();
        Config.GameGraphQLFormat = standin.GameGraphQLUrl();
        Config.ReachablesFormat = standin.ReachablesUrl();
        Net = std::make_unique<Core::Systems::Network::NetworkSystem>(Config, Cards.Store);
        Net->Initialize();
        App.Bind<Core::Systems::Network::NetworkSystem>().FromInstance(*Net);
        App.Bind<Core::Services::Catalogs::CatalogsService>().FromInstance(Cards.Catalogs);
        App.Bind<Core::Services::Localization::LocalizationService>().FromInstance(Cards.Localization);
        App.Bind<Core::Services::Cards::NetCardService>().FromInstance(*Cards.Cards);
        App.Bind<Core::Scenes::Main::Play::Branches::UI::Blasts::View::PlayBlastsLibrary>().FromInstance(Blasts);
        App.Bind<Core::Services::Addressables::DeckBoxExtrasLibrary>().FromInstance(Boxes);
        App.Bind<Core::Systems::Persistance::CredentialStore>().FromInstance(Cards.Credentials);
        App.Bind<Core::Systems::Persistance::PersistanceSystem>().FromInstance(Cards.Store);
        App.BindInterfacesAndSelfTo<Core::Services::Persistance::PersistanceService>();
        App.Bind<Core::Services::Cards::DeckNetService>().AsSingle();
        App.Bind<Core::Services::Cards::DeckExtrasService>().AsSingle();
        App.BindInterfacesAndSelfTo<Core::Services::Matchmaking::DeckSelectionService>().AsSingle().AlsoAs<Core::Services::Duel::IDuelDeckPicker>();
        App.Bind<Core::Services::Cards::DisplayCardsService>().FromInstance(Artworks);
        App.Bind<Core::Scenes::Transition::Loading::LoadingService>().FromInstance(Loading);
        App.Bind<Core::Services::User::UserService>().FromInstance(Cards.User).AlsoAs<VMR::Core::Services::User::ISignedInAccount>();
        App.Bind<Core::Services::Addressables::GlobalCardExtrasService>().FromInstance(Cards.Extras->Extras());
        // The filter panel that loads with the collection: its presets and its desktop focus.
        App.Bind<Core::Services::Cards::CollectionNetService>().AsSingle();
        App.BindInterfacesAndSelfTo<Core::Systems::Device::PlatformSystem>().AsSingle();
    }
    ~DecksWorld() {
        if (App.IsStarted()) App.Dispose();
        Loop.StepFrames(3);
        Net->Dispose();
    }

    bool Start() {
        if (!Cards.Ready()) return false;
        App.Start();
        return true;
    }
    // The player, with the deck limit the stand-in also holds.
    void SignIn(int deckCountLimit) {
        auto user = std::make_shared<Core::Models::UserModel>();
        user->Uuid = "user-dev";
        user->DeckCountLimit = deckCountLimit;
        Cards.User.SetUser(user);
        Cards.Standin.Decks().SetDeckCountLimit(deckCountLimit);
    }

    template <class T>
    T& Resolve() {
        return App.Resolve<T>();
    }
    template <class T>
    T Run(const Platform::Task<T>& task, int frames = 3000) {
        EXPECT_TRUE(Loop.RunUntil([&] { return task.IsCompleted(); }, frames));
        return task.IsSucceeded() ? task.Result() : T{};
    }
    void Run(const Platform::Task<>& task, int frames = 3000) { EXPECT_TRUE(Loop.RunUntil([&] { return task.IsCompleted(); }, frames)); }

    Standin::Standin& Server() { return Cards.Standin; }
    size_t Count(const std::string& operation) { return Server().Api().Count(operation); }
    // The input of the last request of an operation.
    boost::json::object Sent(const std::string& operation) {
        const auto* request = Server().Api().Last(operation);
        if (!request || !request->Variables.is_object() || !request->Variables.as_object().contains("input")) return {};
        return request->Variables.as_object().at("input").as_object();
    }
    // The names of the player's decks on the stand-in, in list order.
    std::vector<std::string> StoredNames() {
        std::vector<std::string> names;
        for (const auto& deck : Server().Decks().Decks()) names.emplace_back(deck.at("name").as_string());
        return names;
    }

    Platform::TestLoop& Loop;
    CardsWorld Cards;
    Platform::DiContainer App;
    Core::Scenes::Main::Play::Branches::UI::Blasts::View::PlayBlastsLibrary Blasts;
    Core::Services::Addressables::DeckBoxExtrasLibrary Boxes;
    Core::Systems::Network::NetworkConfig Config;
    std::unique_ptr<Core::Systems::Network::NetworkSystem> Net;
    RecordingArtworks Artworks;
    RecordingLoading Loading;
};

}  // namespace VMR::Tests::Decks
