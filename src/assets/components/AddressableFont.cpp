#include "assets/components/AddressableFont.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/FontAsset.h"
#include "platform/ui/Text.h"
#include "utils/TextShaderHolder.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Services::Addressables {

void AddressableFont::ApplyFont(const std::shared_ptr<Platform::FontAsset>& font) {
    if (!font) return;
    _text = GetGameObject().GetComponent<Platform::Text>();
    if (!_text) {
        Utils::Logging::Log::Error("The object " + GetGameObject().Name() + " has no text element", LOG);
        return;
    }
    _font = font;
    _text->SetFontName(font->Name());
    // A new font brings its own material: outline, glow and shadow go on again.
    if (auto* shaders = _text->GetGameObject().GetComponent<Utils::TextShaderHolder>()) shaders->ApplyAll();
}

// The font goes from the text as the object goes (the application's end included).
void AddressableFont::OnDestroy() {
    if (_text && _font && _text->FontName() == _font->Name()) _text->SetFontName({});
    _font.reset();
}

}  // namespace VMR::Core::Services::Addressables
