/*
 * Builds a ChestExtrasService on top of a CardsWorld, so that a test can ask for chests made from
 * the inventory fixture catalogue and the texts below. A test creates a LootWorld on its own loop,
 * waits for Ready, then drives the builder's tasks through Run. The struct owns the builder
 * together with the card world and the clock passed to it. What was logged on the way comes back
 * through Errors and Warnings.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cards/CardsWorld.h"
#include "cards/chests/ChestExtrasService.h"
#include "cards/rewards/RewardDisplayService.h"
#include "shell/ShellDoubles.h"
#include "support/TestPaths.h"

namespace VMR::Tests::Inventory {

// Chest texts; the plain season chest has no name on purpose.
inline const std::string LOOT_TEXTS = R"({
    "entity/chest/2010500000001/name": "Legacy Presale", "entity/chest/2010500000001/description": "Five packs of the first season",
    "entity/chest/2010500000006/name": "Small gems pack", "entity/chest/2010500000008/description": "A chest of the first season",
    "entity/chest/2010300000003/name": "Season three chest", "entity/chest/2010400000004/name": "Season four chest",
    "entity/chest/2010100000001/name": "Starter pack",
    "reward/free-mint/name": "Free mint", "reward/free-mint/description": "Mints one card for free",
    "entity/mint-pass/mint-pass-blue/name": "Blue pass", "entity/mint-pass/mint-pass-blue/description": "Mints a blue card",
    "cards-template/rarity/common": "Common", "cards-template/rarity/special-rare": "Special rare",
    "cards-template/rarity/mythic": "Mythic", "loot/tab/inventory": "Inventory", "loot/chest/unknown": "Unknown chest",
    "entity/chest/2010300000003/description": "Three packs of the third season",
    "entity/mint-pass/3010400000001/name": "Blue mint pass", "entity/mint-pass/3010400000001/description": "Mints one blue card"})";

// A function rather than a global string, so FixturesDir() is asked at the call and not during
// static initialisation.
inline std::string CatalogueDir() { return FixturesDir() + "/catalogs/inventory"; }

// The chest builder on the inventory test catalogue, the stand-in's content and a server clock the test sets.
struct LootWorld {
    explicit LootWorld(Platform::TestLoop& loop) : Loop(loop), Cards(loop, CatalogueDir(), LOOT_TEXTS) {
        // Built in the body, once Cards, Time and the empty NoRewards container exist. The rewards
        // service is handed over as a Lazy on that container, which has no binding for it, so a
        // test that needs bonus rewards must bind one first.
        Chests = std::make_unique<Core::Scenes::Main::Loot::Service::ChestExtrasService>(
            Cards.Catalogs, Cards.Localization, Cards.Extras->Addressables(), Cards.Extras->Extras(),
            Platform::Lazy<Core::Services::Cards::RewardDisplayService>(NoRewards), *Cards.Cards, Time);
    }
    // The builder was given parts of Cards, so it goes while they are still alive.
    ~LootWorld() { Chests.reset(); }

    bool Ready() { return Cards.Ready(); }
    template <class T>
    T Run(const Platform::Task<T>& task, int frames = 2000) {
        return Cards.Run(task, frames);
    }
    const Core::Services::Catalogs::Models::CatalogChest* Catalogue(const std::string& ian) { return Cards.Catalogs.GetChest(ian); }
    // The chest builder's own error lines (the world's text loading logs its missing categories).
    std::vector<std::string> Errors() const {
        std::vector<std::string> lines;
        // A line counts when it begins with the builder's class name; one that mentions the name
        // further on is left out.
        for (auto& line : Cards.Lines(Platform::LogLevel::Error))
            if (line.starts_with("ChestExtrasService")) lines.push_back(line);
        return lines;
    }
    // Unlike Errors this is unfiltered, so warnings from the card world are in it too.
    std::vector<std::string> Warnings() const { return Cards.Lines(Platform::LogLevel::Warning); }

    Platform::TestLoop& Loop;
    CardsWorld Cards;
    FakeTimeService Time;
    // Nothing here builds bonus rewards.
    Platform::DiContainer NoRewards;
    // Keep this the last member: what is passed to the builder is then constructed before it and
    // destroyed after it.
    std::unique_ptr<Core::Scenes::Main::Loot::Service::ChestExtrasService> Chests;
};

// A sprite's key as loaded, or "(none)".
inline std::string KeyOf(const std::shared_ptr<Platform::Sprite>& sprite) { return sprite ? sprite->Name : "(none)"; }

}  // namespace VMR::Tests::Inventory
