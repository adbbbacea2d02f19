#pragma once

#include <string_view>

namespace VMR::Platform {
class SceneManager;
}

namespace VMR::Core::Scenes::Main::NewCollection::Filters {

// The filter panel scene, built in code over the collection root: the quick-filter bar under the header,
// and the full panel beneath it, off screen to the right until opened, with the name search, the presets,
// every section, the settings section and the sort list. The quick search popup slides in from the left.
class NewCollectionFiltersScene {
public:
    static constexpr std::string_view PATH = "Scenes/NewCollection/NewCollectionFiltersScene.scene";
    static constexpr std::string_view CANVAS = "NewCollectionFiltersCanvas";
    static constexpr std::string_view QUICK_ACCESS_CANVAS = "NewCollectionFiltersQuickAccessCanvas";
    static constexpr std::string_view PANEL = "FiltersPanel";
    static constexpr std::string_view SHORTCUT_BAR = "FiltersShortcutBar";
    static constexpr std::string_view BACK_BUTTON = "FiltersBackButton";
    static constexpr std::string_view RESET_BUTTON = "FiltersResetButton";
    static constexpr std::string_view SORT_CONTENT = "SortContent";
    static constexpr std::string_view SORT_RESET_BUTTON = "SortResetButton";
    // The header's height on the 1080 reference, then the bar's: the panel starts below both.
    static constexpr float HEADER_SPACE = 130.0f;
    static constexpr float BAR_HEIGHT = 80.0f;
    static constexpr float PANEL_TOP = 210.0f;

    // Toggle objects are named after their section and value: "ElementToggle_FIRE" in the panel and
    // "ElementQuick_FIRE" in the bar; the sort rows "Sort_Power".
    static void Register(Platform::SceneManager& scenes);
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Filters
