/*
 * Holds scene names as compile-time text, so using one allocates nothing and the views stay valid
 * for the whole run. The values carry neither folder nor extension, which is the form
 * NavigationSetup::Contains takes and SceneReference::SceneName returns. Each value has to equal
 * the scene file's name, including case, for those comparisons to match.
 */
#pragma once

#include <string_view>

namespace VMR::Core::Services::Navigation {

// The names of the scenes the client opens.
struct SceneUtils {
    static constexpr std::string_view INIT_SCENE = "InitScene";
    static constexpr std::string_view AUTH_SCENE = "AuthScene";
    // The value carries a V2 that the constant's name lacks; comparisons see only the value.
    static constexpr std::string_view DASHBOARD_SCENE = "DashboardV2Scene";
    static constexpr std::string_view NEW_COLLECTION_SCENE = "NewCollectionRootScene";
    static constexpr std::string_view PLAY_SCENE = "PlayRootScene";
    static constexpr std::string_view NEW_SHOP_SCENE = "NewShopScene";
    static constexpr std::string_view LEADERBOARD_SCENE = "LeaderboardSceneNewDA";
    // Shares its value with LOOT_INVENTORY_SCENE, so code that compares names can't tell the two
    // apart, and a rename of the scene has to change both.
    static constexpr std::string_view LOOT_MAIN_SCENE = "InventoryScene";
    static constexpr std::string_view LOOT_INVENTORY_SCENE = "InventoryScene";
    static constexpr std::string_view MISSION_SCENE = "NewMissionScene";
    static constexpr std::string_view INBOX_SCENE = "NewInboxScene";
    static constexpr std::string_view PROFILE_SCENE = "NewProfileScene";
    static constexpr std::string_view OPENING_RESULT_SCENE = "OpeningResultScene";
    static constexpr std::string_view LOADING_SCENE = "LoadingScene";
    static constexpr std::string_view AWAKENING_ANIMATION_SCENE = "AwakeningAnimationScene";
    static constexpr std::string_view ZOOM_SCENE = "ZoomScene";
    static constexpr std::string_view INFO_REWARD_SCENE = "InfoRewardScene";
    static constexpr std::string_view VIDEOS_DISPLAY_SCENE = "VideosDisplayScene";
    static constexpr std::string_view SETTINGS = "SettingsScene";
    static constexpr std::string_view BUG_REPORT_SCENE = "BugReportScene";
    static constexpr std::string_view WEB_VIEW_SCENE = "WebViewScene";
    static constexpr std::string_view VERSUS_SCENE = "VersusScene";
    static constexpr std::string_view LOBBY_SCENE = "LobbyScene";
    static constexpr std::string_view DECK_SELECTION_SCENE = "DeckSelectionScene";
    // The value begins with New although the constant doesn't, so search for the text when tracing
    // this scene.
    static constexpr std::string_view DISPLAY_ANIMATION_SCENE = "NewDisplayAnimationScene";
    static constexpr std::string_view NEW_REWARD_SCENE = "NewRewardScene";
    static constexpr std::string_view SUCCESS_SCENE = "SuccessScene";
    static constexpr std::string_view COLLECTION_PROGRESS_SCENE = "CollectionProgressScene";
    static constexpr std::string_view CARD_SINGLE_OVERVIEW_SCENE = "CardSingleOverviewScene";
};

}  // namespace VMR::Core::Services::Navigation
