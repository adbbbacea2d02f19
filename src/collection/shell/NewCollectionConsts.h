/*
 * Gathers the scene names in one place, because they serve as lookup keys: the same constant has
 * to be used to add a scene, remove it, search for it or attach a bundle to it. They are string
 * views, so callers build a std::string where one is needed.
 */
#pragma once

#include <array>
#include <string_view>

#include "craft/ICraftCollection.h"

namespace VMR::Core::Scenes::Main::NewCollection {

// The names of the collection's scenes: the root and every branch loaded over it.
struct NewCollectionConsts {
    // Taken from the craft interface, so both sides name the same root scene and a change there
    // carries over here.
    static constexpr std::string_view NEW_COLLECTION_ROOT_SCENE = Craft::ICraftCollectionScenes::ROOT_SCENE;
    static constexpr std::string_view NEW_COLLECTION_FILTERS_SCENE = "NewCollectionFiltersScene";
    static constexpr std::string_view NEW_COLLECTION_SETS_SCENE = "NewCollectionSetsScene";
    static constexpr std::string_view NEW_COLLECTION_PRODUCTS_SCENE = "NewCollectionProductsScene";
    // The ending of this value, shared with the item details scene, is part of the key and is not
    // derived from the constant's name.
    static constexpr std::string_view NEW_COLLECTION_PRODUCT_DETAILS_SCENE = "NewCollectionProductDetailsSceneNewDA";
    static constexpr std::string_view NEW_COLLECTION_ITEMS_SCENE = "NewCollectionItemsScene";
    static constexpr std::string_view NEW_COLLECTION_ITEM_DETAILS_SCENE = "NewCollectionItemDetailsSceneNewDA";
    static constexpr std::string_view NEW_COLLECTION_CARDS_SELECTION_SCENE = "NewCollectionCardsSelectionScene";
    // NewCollectionDeckBundleService stores its bundle under this name and reads it back under the
    // same one.
    static constexpr std::string_view NEW_COLLECTION_DECK_SELECTION_SCENE = "NewCollectionDeckSelectionScene";
    static constexpr std::string_view NEW_COLLECTION_DECK_CONTENT_SCENE = "NewCollectionDeckContentScene";
    static constexpr std::string_view NEW_COLLECTION_DECK_EDITION_SCENE = "NewCollectionDeckEditionScene";
    // NewCollectionHeptagramManager looks for this name in the scene history and leaves the
    // wheel's marks alone when it is there.
    static constexpr std::string_view NEW_COLLECTION_AUTO_DECK_SCENE = "NewCollectionAutoDeckScene";
    static constexpr std::string_view NEW_COLLECTION_SHRED_SCENE = "NewCollectionShredScene";
    // The value contains "Set", which the constant's name lacks.
    static constexpr std::string_view NEW_COLLECTION_MISSIONS_SCENE = "NewCollectionSetMissionsScene";
    static constexpr std::string_view NEW_COLLECTION_CARD_STACK_SCENE = "NewCollectionCardStackScene";
    static constexpr std::string_view NEW_COLLECTION_CRAFT_REWARD_SCENE = "NewCollectionCraftRewardScene";
    static constexpr std::string_view NEW_COLLECTION_MERGE_SCENE = "NewCollectionMergeScene";
    static constexpr std::string_view NEW_COLLECTION_BLAST_MENU_SCENE = "NewCollectionBlastMenuScene";
    static constexpr std::string_view NEW_COLLECTION_BLAST_INFO_SCENE = "NewCollectionBlastInfoScene";

    // Loaded with the collection and kept until it is left.
    static constexpr std::array<std::string_view, 1> NEW_COLLECTION_LIFETIME_TRANSISITION_SCENES = {NEW_COLLECTION_FILTERS_SCENE};
};

}  // namespace VMR::Core::Scenes::Main::NewCollection
