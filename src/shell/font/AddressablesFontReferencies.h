#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "assets/components/AddressableFont.h"
#include "platform/di/Di.h"
#include "platform/engine/Handle.h"
#include "platform/task/Tasks.h"

namespace VMR::Core::Services::Font {
class FontService;
}

namespace VMR::Core::Services::Addressables {

// Gives each listed text element below it its font from the font registry, by font type.
class AddressablesFontReferencies : public Platform::Behaviour {
public:
    static constexpr std::string_view LOG = "AddressablesFontReferencies";
    // The font asset of each type; RomanNumber shares Bold's.
    static const std::map<FontType, std::string>& Dictionary();

    using InjectMethod = Platform::Deps<Font::FontService>;
    void Construct(Font::FontService& font) { _font = &font; }
    // Read once, when the component starts.
    void SetReferencies(std::vector<Platform::Handle<AddressableFont>> referencies) { _referencies = std::move(referencies); }

    Platform::Task<> LoadFontsAsync(std::vector<Platform::Handle<AddressableFont>> list, Platform::CancellationToken token);
    Platform::Task<> LoadFontAsync(Platform::Handle<AddressableFont> element, Platform::CancellationToken token);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::vector<Platform::Handle<AddressableFont>> _referencies;
    Font::FontService* _font = nullptr;
    std::unique_ptr<Platform::CancellationTokenSource> _token;
};

}  // namespace VMR::Core::Services::Addressables
