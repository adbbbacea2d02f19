#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Text.h"

namespace VMR::Platform {
class FontAsset;
}  // namespace VMR::Platform

namespace VMR::Core::Services::Addressables {

enum class FontType : int32_t { Regular, Medium, Bold, Black, CardPower, Number, RomanNumber, CardPowerExporter, NewNumber };

// Names, by type, the font a text element takes from the font registry.
class AddressableFont : public Platform::Behaviour {
public:
    static constexpr std::string_view LOG = "AddressableFont";

    FontType GetFontType() const { return _fontType; }
    void SetFontType(FontType type) { _fontType = type; }
    void SetText(Platform::Text* text) { _text = text; }
    const std::shared_ptr<Platform::FontAsset>& AppliedFont() const { return _font; }

    // Puts the font on the text element of this object and applies its shader settings again; callers
    // reach the component through a handle, so a destroyed one is never asked.
    void ApplyFont(const std::shared_ptr<Platform::FontAsset>& font);

protected:
    void OnDestroy() override;

private:
    FontType _fontType = FontType::Regular;
    Platform::Handle<Platform::Text> _text;
    std::shared_ptr<Platform::FontAsset> _font;
};

}  // namespace VMR::Core::Services::Addressables
