/*
 * Loads the shipped reward libraries and puts the reward, account and socket services into a decks
 * world's application container. The struct owns the objects that need collaborators passed by
 * hand, and Bind makes them in dependency order before it registers them; the remaining services
 * are left for the container to make. Keep the value alive as long as the application may use its
 * bindings, and call Bind before the world starts.
 */
#pragma once

#include <memory>
#include <string>

#include "account/NetworkStatusService.h"
#include "account/WebSocketService.h"
#include "assets/libraries/EditorAssets.h"
#include "cards/rewards/RewardDisplayService.h"
#include "cards/rewards/RewardsWorld.h"
#include "collection/decks/DecksWorld.h"
#include "missions/inforeward/InfoRewardService.h"
#include "missions/rewards/NewRewardService.h"
#include "net/websocket/WebSocketSecrets.h"
#include "platform/di/DiContainer.h"
#include "profile/NewProfileService.h"
#include "support/TestPaths.h"

namespace VMR::Tests::Decks {

// The reward, profile and socket services the collection's screens reach (the reward overlay, the set
// missions), on the shipped libraries, bound into a decks world's application; the sockets are never opened.
struct DecksRewardServices {
    // Takes a fully constructed world, since Net and the card services are dereferenced straight
    // away.
    void Bind(DecksWorld& world) {
        namespace Cards = Core::Services::Cards;
        const std::string data = VMR::Tests::SourceDir() + "/data";
        // A library that does not load raises no failure here: the member keeps its default-made
        // value, and the services below are still built on it. Assets is moved into its member
        // first because both loads after it read from that member.
        if (auto assets = Core::Services::Addressables::EditorAssets::Load(data)) {
            Assets = std::move(*assets);
            if (auto library = Cards::RewardDisplayersLibrary::Load(data + "/RewardDisplayersLibrary.json", Assets)) Library = std::move(*library);
            using Skins = Core::Scenes::Main::Play::Root::Parameters::Skins::PlaySkinsParameters;
            if (auto skins = Skins::Load(data + "/PlaySkinsParameters.json", Assets)) SkinParams = std::move(*skins);
        }
        // The chest service goes into a container of its own, and the reward service reaches it
        // through the Lazy made from that container, not through the application.
        ChestHolder.Bind<Core::Scenes::Main::Loot::Service::ChestExtrasService>().FromInstance(Chests);
        // Ack and Account come before Rewards, whose constructor call dereferences both.
        Ack = std::make_unique<Core::Scenes::Transition::Inbox::Services::AcknowledgeNetService>(*world.Net);
        Account = std::make_unique<Core::Services::Addressables::AccountAssetsService>(world.Cards.Extras->Addressables(), world.Cards.Localization);
        Rewards = std::make_unique<Cards::RewardDisplayService>(
            Library, world.Cards.Catalogs, world.Blasts, *Account, world.Cards.Extras->Addressables(), world.Cards.Localization, *world.Cards.Cards,
            world.Artworks, world.Cards.Extras->Icons, world.Cards.Extras->Extras(),
            Platform::Lazy<Core::Scenes::Main::Loot::Service::ChestExtrasService>(ChestHolder), *Ack, SkinParams);
        auto& app = world.App;
        app.Bind<Cards::RewardDisplayService>().FromInstance(*Rewards);
        app.Bind<Core::Systems::Network::NetworkConfig>().FromInstance(world.Config);
        app.Bind<Core::Systems::Network::WebSocket::WebSocketSecrets>().FromInstance(Secrets);
        app.Bind<Core::Services::Network::NetworkStatusService>().AsSingle();
        app.Bind<Core::Services::Network::WebSocketService>().AsSingle();
        app.Bind<Core::Scenes::Transition::NewReward::Service::NewRewardService>().AsSingle();
        app.Bind<Core::Scenes::Transition::InfoReward::UI::InfoRewardService>().AsSingle();
        app.Bind<Core::Scenes::Transition::Profile::Service::NewProfileService>().AsSingle();
    }

    // Members are destroyed in reverse order, so Rewards goes before the account service, the
    // acknowledge service, the chest container and the libraries it was built with. Keep it
    // declared after them.
    Core::Services::Addressables::EditorAssets Assets;
    Core::Services::Cards::RewardDisplayersLibrary Library;
    Core::Scenes::Main::Play::Root::Parameters::Skins::PlaySkinsParameters SkinParams;
    VMR::Tests::CatalogueChests Chests;
    Platform::DiContainer ChestHolder;
    Core::Systems::Network::WebSocket::WebSocketSecrets Secrets;
    std::unique_ptr<Core::Scenes::Transition::Inbox::Services::AcknowledgeNetService> Ack;
    std::unique_ptr<Core::Services::Addressables::AccountAssetsService> Account;
    std::unique_ptr<Core::Services::Cards::RewardDisplayService> Rewards;
};

}  // namespace VMR::Tests::Decks
