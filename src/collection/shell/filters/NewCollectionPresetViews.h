#pragma once

#include <string_view>

namespace VMR::Platform {
class Transform;
}
namespace VMR::Core::Services::Instantiation {
class InstantiationService;
}

namespace VMR::Core::Scenes::Main::NewCollection::UI {
class DropdownPresetUIController;
}

namespace VMR::Core::Scenes::Main::NewCollection::Filters {

class NewCollectionFilterPresetPopup;

// The preset dropdown and the naming popup as the filter scene lays them out, built in code with stable
// element names. The option template's save button starts hidden, so the default preset's entry, which
// the dropdown never changes, offers no save.
class NewCollectionPresetViews {
public:
    static constexpr std::string_view DROPDOWN = "PresetDropdown";
    static constexpr std::string_view DROPDOWN_BUTTON = "PresetDropdownButton";
    static constexpr std::string_view SELECTED_TEXT = "PresetSelectedText";
    static constexpr std::string_view ARROW = "PresetArrow";
    static constexpr std::string_view OPTIONS = "PresetOptions";
    static constexpr std::string_view OPTION_TEMPLATE = "PresetOptionTemplate";
    static constexpr std::string_view OPTION_TITLE = "PresetOptionTitle";
    static constexpr std::string_view OPTION_SAVE = "PresetOptionSave";
    static constexpr std::string_view OPTION_DELETE = "PresetOptionDelete";
    static constexpr std::string_view ADD_ROW = "PresetAddRow";
    static constexpr std::string_view POPUP = "PresetPopup";
    static constexpr std::string_view POPUP_BODY = "PresetPopupBody";
    static constexpr std::string_view POPUP_FIELD = "PresetPopupName";
    static constexpr std::string_view POPUP_ACCEPT = "PresetPopupAccept";
    static constexpr std::string_view POPUP_CANCEL = "PresetPopupCancel";
    static constexpr std::string_view POPUP_QUIT = "PresetPopupQuit";
    // Preset names are short: the field takes no more.
    static constexpr int NAME_CHARACTER_LIMIT = 24;

    // The dropdown's top edge sits at its anchored position; its list opens below it.
    static UI::DropdownPresetUIController& BuildDropdown(Platform::Transform& parent,
                                                         Services::Instantiation::InstantiationService& instantiation);
    // The same for a scene: the scene's container gives it its instantiation service.
    static UI::DropdownPresetUIController& BuildDropdown(Platform::Transform& parent);
    static NewCollectionFilterPresetPopup& BuildPopup(Platform::Transform& parent);
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Filters
