/*
 * Turns the font type of each listed text element into a font asset name and applies the font once
 * the font service delivers it. Start filters the list and launches one loading task, which waits
 * for the injected service and then starts a separate task per element. They share one
 * cancellation token, cancelled when the component is destroyed.
 */
#include "shell/font/AddressablesFontReferencies.h"

#include "platform/ui/FontAsset.h"
#include "shell/font/FontService.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"
#include "utils/extensions/TransformExtensions.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Services::Addressables {

namespace {
using Utils::Logging::Log;
using Utils::Extensions::CancellationTokenSourceExtensions;
using Utils::Extensions::TransformExtensions;
}  // namespace

// These names are the lookup keys passed to the font service, so each must equal the name of a
// loaded font asset exactly; a mismatch ends with no font applied.
const std::map<FontType, std::string>& AddressablesFontReferencies::Dictionary() {
    static const std::map<FontType, std::string> table = {
        {FontType::Regular, "NotoSans-Regular SDF"},
        {FontType::Medium, "NotoSans-Medium SDF"},
        {FontType::Bold, "NotoSans-Bold SDF"},
        {FontType::Black, "NotoSans-Black SDF"},
        {FontType::CardPower, "TwCenMtStd-UltraBoldCond SDF"},
        {FontType::Number, "SofiaSansExtraCondensed-Bold SDF"},
        {FontType::RomanNumber, "NotoSans-Bold SDF"},
        {FontType::CardPowerExporter, "TwCenMtStd-UltraBoldCondForExporter SDF"},
        {FontType::NewNumber, "BebasNeue-Regular SDF"},
    };
    return table;
}

void AddressablesFontReferencies::Start() {
    if (_referencies.empty()) return;
    std::vector<Platform::Handle<AddressableFont>> present;
    int missing = 0;
    // Empty entries are counted rather than logged one by one: five entries with two empty start
    // three loads and give one error line with the number 2.
    for (const auto& element : _referencies) {
        if (element) present.push_back(element);
        else ++missing;
    }
    if (!present.empty()) {
        _token = CancellationTokenSourceExtensions::Renew(_token);
        LoadFontsAsync(std::move(present), _token->Token()).Forget();
    }
    if (missing > 0)
        Log::Error(std::to_string(missing) + " invalid referencies on " + TransformExtensions::GetHierarchyPath(GetTransform(), true), LOG);
}

void AddressablesFontReferencies::OnDestroy() {
    CancellationTokenSourceExtensions::CancelAndDispose(_token);
}

Platform::Task<> AddressablesFontReferencies::LoadFontsAsync(std::vector<Platform::Handle<AddressableFont>> list,
                                                            Platform::CancellationToken token) {
    // Start may run before Construct has supplied the service, so loading waits for the pointer
    // instead of failing.
    if (!_font) co_await Platform::WaitUntil([this] { return _font != nullptr; }, token);
    for (auto& element : list) {
        if (token.IsCancellationRequested()) co_return;
        // Not awaited, so an element whose font is late or absent does not hold up the ones after
        // it.
        LoadFontAsync(element, token).Forget();
    }
}

Platform::Task<> AddressablesFontReferencies::LoadFontAsync(Platform::Handle<AddressableFont> element, Platform::CancellationToken token) {
    if (!element) co_return;
    const auto found = Dictionary().find(element->GetFontType());
    if (found == Dictionary().end()) {
        Log::Error("Fonts dictionnary doesn't contains this font type!", LOG);
        co_return;
    }
    std::shared_ptr<Platform::FontAsset> font = co_await _font->GetFontAsync(found->second, token);
    // The element may have been destroyed while the font was awaited, so the handle is tested
    // again before it is used.
    if (token.IsCancellationRequested() || !element) co_return;
    // The font service answers with null for an unknown name and also while the content's
    // preparation has failed; the element then keeps the font it had.
    if (!font) {
        Log::Error("The asset reference of " + TransformExtensions::GetHierarchyPath(element->GetTransform(), true) + " is invalid", LOG);
        co_return;
    }
    element->ApplyFont(font);
}

}  // namespace VMR::Core::Services::Addressables
