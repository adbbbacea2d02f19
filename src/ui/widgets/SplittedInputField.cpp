/*
 * Regroups an input field's text after an edit by stripping the separators and inserting them
 * anew. A change notice from the field only schedules UpdateNextFrameAsync; one frame later that
 * reads the current text, passes it through Set and moves the caret to the end. Set writes without
 * notifying, so the regrouping doesn't trigger itself. Text goes the other way and strips the
 * separators for the caller.
 */
#include "ui/widgets/SplittedInputField.h"

#include "contracts/helpers/StringUtils.h"
#include "platform/core/TypeName.h"
#include "platform/engine/GameObject.h"
#include "platform/task/Awaiters.h"
#include "platform/ui/Utf8.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"
#include "utils/extensions/TransformExtensions.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Scenes::Common::UI {

using Utils::Extensions::CancellationTokenSourceExtensions;

SplittedInputField::~SplittedInputField() { Release(); }

std::string SplittedInputField::Text() const {
    const Platform::InputField* field = InputField.Get();
    return field ? RemoveSeparators(field->GetText()) : std::string();
}

void SplittedInputField::Set(std::string_view text) {
    if (Platform::InputField* field = InputField.Get()) field->SetTextWithoutNotify(AddSeparators(text));
}

std::string SplittedInputField::RemoveSeparators(std::string_view text) const {
    // An empty separator would match at every position and advance by zero bytes, so without this
    // return the loop would never end.
    if (Separator.empty()) return std::string(text);
    // Walked a character at a time: a separator is only ever taken whole from a character boundary, so a
    // separator that matches the tail bytes of some character never cuts that character in two.
    std::string out;
    out.reserve(text.size());
    size_t at = 0;
    while (at < text.size()) {
        if (text.substr(at).starts_with(Separator)) {
            at += Separator.size();
            continue;
        }
        const size_t start = at;
        Platform::Utf8::Next(text, at);
        out.append(text.substr(start, at - start));
    }
    return out;
}

std::string SplittedInputField::AddSeparators(std::string_view text) const {
    // Without a usable separator or group size the text stays as it is.
    if (Utils::StringUtils::IsBlank(text) || Size < 1 || Utils::StringUtils::IsBlank(Separator) ||
        CharacterCount(text) <= static_cast<size_t>(Size))
        return std::string(text);
    // Old separators go first, so text that is already grouped can be grouped again: with Size 4
    // and "-", "ABCD-EFGHI" becomes "ABCDEFGHI" and then "ABCD-EFGH-I".
    const std::string plain = RemoveSeparators(text);
    std::string out;
    // There are at least as many bytes as characters, so this is enough: 9 bytes at Size 4 reserve
    // room for 2 separators.
    out.reserve(plain.size() + plain.size() / static_cast<size_t>(Size) * Separator.size());
    size_t at = 0;
    for (size_t character = 0; at < plain.size(); ++character) {
        // Added before a character, not after a group, so eight characters give "ABCD-EFGH" with
        // no trailing separator.
        if (character > 0 && character % static_cast<size_t>(Size) == 0) out += Separator;
        // The bytes are copied as they are: a malformed byte stays one character of its own.
        const size_t start = at;
        Platform::Utf8::Next(plain, at);
        out.append(plain, start, at - start);
    }
    return out;
}

size_t SplittedInputField::CharacterCount(std::string_view text) {
    size_t count = 0;
    for (size_t at = 0; at < text.size(); ++count) Platform::Utf8::Next(text, at);
    return count;
}

void SplittedInputField::Start() {
    if (!InputField) InputField = GetGameObject().GetComponent<Platform::InputField>();
    Platform::InputField* field = InputField.Get();
    if (!field) {
        Utils::Logging::Log::Error(Utils::Extensions::TransformExtensions::GetHierarchyPath(GetTransform(), true) + " has no " +
                              std::string(Platform::TypeName<Platform::InputField>()) + " held nor referenced!",
                          "SplittedInputField");
        return;
    }
    _listener = field->OnValueChanged().AddListener([this](const std::string&) {
        // Several changes within one frame share a single regrouping, which reads the text only
        // when it runs.
        if (_pending) return;
        _pending = true;
        _token = CancellationTokenSourceExtensions::Renew(_token);
        UpdateNextFrameAsync(_token->Token()).Forget();
    });
}

Platform::Task<> SplittedInputField::UpdateNextFrameAsync(Platform::CancellationToken token) {
    co_await Platform::NextFrame(token);
    // Cleared ahead of the early return, so the flag doesn't stay set when the field is gone.
    _pending = false;
    Platform::InputField* field = InputField.Get();
    if (!field) co_return;
    Set(field->GetText());
    field->MoveTextEnd(false);
}

void SplittedInputField::Release() {
    CancellationTokenSourceExtensions::CancelAndDispose(_token);
    _token.reset();
    // Zero means no listener. OnDestroy and the destructor both come here, so the id is reset
    // after the removal.
    if (_listener == 0) return;
    if (Platform::InputField* field = InputField.Get()) field->OnValueChanged().RemoveListener(_listener);
    _listener = 0;
}

void SplittedInputField::OnDestroy() { Release(); }

}  // namespace VMR::Core::Scenes::Common::UI
