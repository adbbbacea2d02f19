/*
 * Keeps a text element in step with the translation of a key. SetKey and Start lead to Apply,
 * which writes the text at once when the localisation service is ready and otherwise starts a wait
 * that writes it later. A key set before the service is injected is marked dirty and applied in
 * Start. The wait runs under a token that OnDestroy cancels, so it does not write to a destroyed
 * component.
 */
#include "shell/localization/Localizable.h"

#include "contracts/helpers/StringUtils.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"
#include "shell/localization/LocalizationService.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"
#include "utils/extensions/TransformExtensions.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Services::Localization {

using Utils::StringUtils;
using Utils::Logging::Log;

Localizable::Localizable(const Localizable& other)
    : Platform::Behaviour(other),
      _key(other._key),
      _args(other._args),
      _isAutoInjected(other._isAutoInjected),
      _isUppercase(other._isUppercase),
      _text(other._text),
      _localization(other._localization),
      _isDirty(other._isDirty) {}

// After a copy _text still points at the original's text element; the remap moves it to the copy's
// own when that was copied along.
void Localizable::RemapReferences(const Platform::ReferenceMap& map) {
    Platform::Behaviour::RemapReferences(map);
    map.Remap(_text);
}

Platform::Text& Localizable::Author(Platform::Text& text, std::string key) {
    auto& localizable = text.GetGameObject().AddComponent<Localizable>();
    localizable.SetAuthoredKey(std::move(key));
    localizable.SetTextElement(&text);
    return text;
}

void Localizable::SetTextElement(Platform::Text* text) { _text = text; }

void Localizable::Start() {
    // Looks for the service only when nothing has injected it yet. With no engine or application
    // container it stays null, and Apply then logs the error.
    if (_isAutoInjected && !_localization) {
        if (Platform::Engine* engine = Platform::Engine::TryCurrent()) {
            if (Platform::DiContainer* container = engine->Scenes().ApplicationContainer()) InjectFrom(*container);
        }
    }
    // A dirty component goes to Apply even with a blank key, so that a blank key set by code is
    // logged; a blank authored key is passed over in silence.
    if (_isDirty || !StringUtils::IsBlank(_key)) Apply();
}

void Localizable::OnDestroy() {
    Utils::Extensions::CancellationTokenSourceExtensions::CancelAndDispose(_token);
    _token.reset();
}

void Localizable::SetKey(std::string key, const std::vector<std::string>& values) {
    _key = std::move(key);
    if (!values.empty()) _args = values;
    if (_localization) {
        Apply();
    } else {
        _isDirty = true;
    }
}

std::string Localizable::HierarchyPath() const {
    return Utils::Extensions::TransformExtensions::GetHierarchyPath(GetGameObject().GetTransform(), true);
}

std::string Localizable::SceneName() const { return GetGameObject().GetScene().Name(); }

void Localizable::Apply() {
    if (StringUtils::IsBlank(_key)) {
        Log::Error("Cannot apply with a null/empty key on " + HierarchyPath() + "! (" + SceneName() + ")", LOG);
        return;
    }
    if (!_localization) {
        Log::Error("LocalizationService not injected in " + HierarchyPath() + "! (" + SceneName() + ")", LOG);
        return;
    }
    if (!_text) _text = GetGameObject().GetComponent<Platform::Text>();
    if (!_text) {
        Log::Error("No text element on " + HierarchyPath() + "!", LOG);
        return;
    }
    // Cleared only after the checks above, so an attempt that lacked a key, service or text
    // element leaves the mark set.
    _isDirty = false;
    if (_localization->IsReady()) {
        ApplyTranslation(_localization->Get(_key, _args.value_or(std::vector<std::string>{})));
        return;
    }
    // One source serves all waits of this component, so a single cancel in OnDestroy ends them
    // together.
    if (!_token) _token = std::make_unique<Platform::CancellationTokenSource>();
    WaitLocalizationAsync(_token->Token()).Forget();
}

Platform::Task<> Localizable::WaitLocalizationAsync(Platform::CancellationToken token) {
    // The key and values current when the wait started are the ones applied.
    std::string key = _key;
    std::vector<std::string> values = _args.value_or(std::vector<std::string>{});
    std::string translated;
    try {
        translated = co_await _localization->GetAsync(std::move(key), token, std::move(values));
    } catch (const Platform::OperationCanceledException&) {
        co_return;
    }
    // GetAsync returns an empty text when the token fired, which ApplyTranslation would log as an
    // invalid key.
    if (token.IsCancellationRequested()) co_return;
    ApplyTranslation(translated);
}

void Localizable::ApplyTranslation(const std::string& translated) {
    if (StringUtils::IsBlank(translated)) {
        Log::Error("Invalid key on " + HierarchyPath() + " with value : " + _key + " (" + SceneName() + ")", LOG);
        return;
    }
    if (Platform::Text* text = _text.Get()) text->SetText(_isUppercase ? UppercaseOutsideMarkup(translated) : translated);
}

// Copies everything from '<' to the next '>' unchanged and uppercases the rest. With a tag from
// index 4 to 6, characters 0 to 3 are uppercased, 3 characters are copied and the scan goes on at
// 7. A '<' that is never closed is plain text: "hp < 5" becomes "HP < 5".
std::string Localizable::UppercaseOutsideMarkup(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const size_t open = text.find('<', i);
        const size_t plainEnd = open == std::string_view::npos ? text.size() : open;
        out += StringUtils::ToUpper(text.substr(i, plainEnd - i));
        if (open == std::string_view::npos) break;
        const size_t close = text.find('>', open);
        if (close == std::string_view::npos) {
            out += StringUtils::ToUpper(text.substr(open));
            break;
        }
        out.append(text.substr(open, close - open + 1));
        i = close + 1;
    }
    return out;
}

}  // namespace VMR::Core::Services::Localization
