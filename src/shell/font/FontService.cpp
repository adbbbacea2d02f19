/*
 * Loads the default font group once the content is prepared, attaches fallback fonts for the extra
 * languages and serves the results by name. Initialize starts the load in the background;
 * GetFontAsync holds its callers until the ready or the faulted flag is set. Those two flags and
 * the dictionary are the only link between the loading task and its callers.
 */
#include "shell/font/FontService.h"

#include <exception>
#include <optional>
#include <vector>

#include "assets/AddressablesService.h"
#include "platform/text/FontLibrary.h"
#include "shell/font/FontDownloadService.h"
#include "shell/localization/LocalizationUtils.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Services::Font {

using Platform::CancellationToken;
using Platform::FontAsset;
using Utils::Extensions::CancellationTokenSourceExtensions;

FontService::FontService(Addressables::AddressablesService& assets, FontDownloadService& language)
    : _assets(assets), _language(language) {}

FontService::~FontService() { CancellationTokenSourceExtensions::CancelAndDispose(_tokenSource); }

void FontService::Initialize() {
    _tokenSource = std::make_unique<Platform::CancellationTokenSource>();
    StartAsync(_tokenSource->Token()).Forget();
}

void FontService::Dispose() {
    CancellationTokenSourceExtensions::CancelAndDispose(_tokenSource);
    _tokenSource.reset();
}

// With the code "xx", a font named "Abc" gives "Abc-xx", while any name starting with "Sofia"
// gives "NotoSans-Bold-xx", so that whole family shares one fallback per language.
std::string FontService::FallbackKey(std::string_view fontName, std::string_view fileCode) {
    if (fontName.starts_with(SOFIA_PREFIX)) return std::string(SOFIA_FALLBACK_PREFIX) + std::string(fileCode);
    return std::string(fontName) + "-" + std::string(fileCode);
}

Platform::Task<> FontService::StartAsync(CancellationToken token) {
    try {
        co_await LoadAsync(token);
    } catch (const Platform::OperationCanceledException&) {
        co_return;
    } catch (const std::exception& error) {
        // Sign-in waits for the fonts: a broken group must not keep it waiting forever.
        _log.Error(std::string("Fonts failed to load: ") + error.what());
    }
    // Cancellation can also end the load by a plain return, so the token is checked before the
    // fonts are declared ready. After a logged failure the flag is still set, and callers find
    // whatever fonts were stored before it.
    if (token.IsCancellationRequested()) co_return;
    _isReady = true;
}

Platform::Task<> FontService::WaitForPreparationAsync(CancellationToken token) {
    // Each round waits for success or a fault, then for that fault to clear. The faulted flag
    // stays set across failed rounds, so repeated failures log one line and callers are not held;
    // it drops only when preparation succeeds.
    while (!_assets.IsPrepared()) {
        co_await Platform::WaitUntil([this] { return _assets.IsPrepared() || _assets.IsFaulted(); }, token);
        if (_assets.IsPrepared()) break;
        if (!_isFaulted) _log.Error("The content could not be prepared: no font until it is");
        _isFaulted = true;
        // A new preparation clears the content's fault as it starts.
        co_await Platform::WaitUntil([this] { return _assets.IsPrepared() || !_assets.IsFaulted(); }, token);
    }
    _isFaulted = false;
}

Platform::Task<> FontService::LoadAsync(CancellationToken token) {
    co_await WaitForPreparationAsync(token);
    auto fonts = co_await _assets.GetGroupAsync<FontAsset>(std::string(DEFAULT_FONTS_GROUP), {}, token, false);
    if (token.IsCancellationRequested()) co_return;
    // A language's fonts are there or not for the whole group: asked once per load, not once per font.
    const auto& languages = FontDownloadService::ExtraLanguages();
    // An empty optional means not asked yet. With ten fonts and three languages this makes at most
    // three queries instead of thirty.
    std::vector<std::optional<bool>> availability(languages.size());
    for (const std::shared_ptr<FontAsset>& font : fonts) {
        if (!font) continue;
        // The first font of a name wins; a later one is skipped before its fallback table is
        // touched.
        if (_dictionnary.count(font->Name())) {
            _log.Error("Duplicate font " + font->Name() + " skipped");
            continue;
        }
        // Cleared so that the table holds only fallbacks found below, in the order of the language
        // list.
        font->FallbackFontAssetTable.clear();
        for (size_t at = 0; at < languages.size(); ++at) {
            const auto language = languages[at];
            if (!availability[at]) {
                availability[at] = co_await _language.IsLanguageAvailableAsync(language, token);
                if (token.IsCancellationRequested()) co_return;
            }
            if (!*availability[at]) continue;
            const std::string key = FallbackKey(font->Name(), Localization::LocalizationUtils::GetFileCode(language));
            auto fallback = co_await _assets.GetSingleAsync<FontAsset>(key, false);
            if (token.IsCancellationRequested()) co_return;
            if (fallback) font->FallbackFontAssetTable.push_back(std::move(fallback));
        }
        // Text that names the font draws with its file and these fallbacks, before the system fonts.
        Platform::FontLibrary::Shared().AddFont(*font);
        // Stored last, so a load that stops midway leaves out the font it was working on and keeps
        // the finished ones.
        _dictionnary.emplace(font->Name(), font);
    }
}

Platform::Task<std::shared_ptr<FontAsset>> FontService::GetFontAsync(std::string fontName, CancellationToken token) {
    // A fault ends the wait as well; the name is then not found and the caller gets null with an
    // error line.
    if (!_isReady && !_isFaulted) co_await Platform::WaitUntil([this] { return _isReady || _isFaulted; }, token);
    const auto found = _dictionnary.find(fontName);
    if (found != _dictionnary.end()) co_return found->second;
    _log.Error(fontName + " font is not available");
    co_return nullptr;
}

}  // namespace VMR::Core::Services::Font
