#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/di/Di.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ReferenceMap.h"
#include "platform/task/Tasks.h"

namespace VMR::Platform {
class Text;
}

namespace VMR::Core::Services::Localization {

class LocalizationService;

// A text element that shows the translation of its key, waits for the texts when they are not loaded
// yet, and is re-applied by the localisation service after every language change.
class Localizable : public Platform::Behaviour {
public:
    static constexpr std::string_view LOG = "Localizable";

    Localizable() = default;
    // A copy waits on its own: a pending wait of the original is not shared.
    Localizable(const Localizable& other);

    using InjectMethod = Platform::Deps<LocalizationService>;
    void Construct(LocalizationService& localization) { _localization = &localization; }

    // What the editor sets on the component.
    void SetAuthoredKey(std::string key) { _key = std::move(key); }
    void SetArgs(std::optional<std::vector<std::string>> args) { _args = std::move(args); }
    void SetAutoInjected(bool value) { _isAutoInjected = value; }
    void SetUppercase(bool value) { _isUppercase = value; }
    void SetTextElement(Platform::Text* text);

    const std::string& Key() const { return _key; }

    // An empty list keeps the values set before.
    void SetKey(std::string key, const std::vector<std::string>& values = {});
    void Apply();
    void ApplyTranslation(const std::string& translated);
    Platform::Task<> WaitLocalizationAsync(Platform::CancellationToken token);

    // Gives a text of a scene built in code its authored key, as the editor would; returns the text.
    static Platform::Text& Author(Platform::Text& text, std::string key);

    // Upper case outside the renderer's tags, so link addresses and colour values keep theirs.
    static std::string UppercaseOutsideMarkup(std::string_view text);

protected:
    void Start() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    std::string HierarchyPath() const;
    std::string SceneName() const;

    std::string _key;
    std::optional<std::vector<std::string>> _args;
    bool _isAutoInjected = false;
    bool _isUppercase = false;
    Platform::Handle<Platform::Text> _text;
    LocalizationService* _localization = nullptr;
    std::unique_ptr<Platform::CancellationTokenSource> _token;
    bool _isDirty = false;
};

}  // namespace VMR::Core::Services::Localization
