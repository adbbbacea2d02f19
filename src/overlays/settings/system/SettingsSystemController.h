#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Observable.h"

namespace VMR::Platform {
class Image;
class Sprite;
class Text;
}  // namespace VMR::Platform
namespace VMR::Core::UI {
class CustomDropdown;
}

namespace VMR::Core::Scenes::Transition::Settings {

// The game language, each with its flag, and the application's version.
class SettingsSystemController : public Platform::Behaviour {
public:
    using Language = std::pair<std::string, std::shared_ptr<Platform::Sprite>>;

    SettingsSystemController();
    SettingsSystemController(const SettingsSystemController&) = delete;
    ~SettingsSystemController() override;

    // The flag image is set by the scene, never by code.
    void SetParts(UI::CustomDropdown& languageDropdown, Platform::Image* flag, Platform::Text& versionTxt);

    Platform::Observable<int> LanguageEvent() const;
    void Fill(const std::vector<Language>& languages, int selection);
    void SetDropdownInteractable(bool isInteractable);
    void SetVersion(const std::string& text);
    // Hides the section.
    void Disable();

private:
    Platform::Handle<UI::CustomDropdown> _languageDropdown;
    Platform::Handle<Platform::Image> _flag;
    Platform::Handle<Platform::Text> _versionTxt;
};

}  // namespace VMR::Core::Scenes::Transition::Settings
