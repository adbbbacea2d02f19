#include "ui/widgets/SplittedInputField.h"

#include "platform/core/TypeName.h"
#include "platform/engine/GameObject.h"
#include "platform/task/Awaiters.h"
#include "utils/StringUtils.h"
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
    std::string out(text);
    if (Separator.empty()) return out;
    for (size_t at = out.find(Separator); at != std::string::npos; at = out.find(Separator, at)) out.erase(at, Separator.size());
    return out;
}

std::string SplittedInputField::AddSeparators(std::string_view text) const {
    // Without a usable separator or group size the text stays as it is.
    if (Utils::StringUtils::IsBlank(text) || Size < 1 || Utils::StringUtils::IsBlank(Separator) ||
        text.size() <= static_cast<size_t>(Size))
        return std::string(text);
    const std::string plain = RemoveSeparators(text);
    std::string out;
    out.reserve(plain.size() + plain.size() / static_cast<size_t>(Size) * Separator.size());
    for (size_t i = 0; i < plain.size(); ++i) {
        if (i > 0 && i % static_cast<size_t>(Size) == 0) out += Separator;
        out += plain[i];
    }
    return out;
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
        if (_pending) return;
        _pending = true;
        _token = CancellationTokenSourceExtensions::Renew(_token);
        UpdateNextFrameAsync(_token->Token()).Forget();
    });
}

Platform::Task<> SplittedInputField::UpdateNextFrameAsync(Platform::CancellationToken token) {
    co_await Platform::NextFrame(token);
    _pending = false;
    Platform::InputField* field = InputField.Get();
    if (!field) co_return;
    Set(field->GetText());
    field->MoveTextEnd(false);
}

void SplittedInputField::Release() {
    CancellationTokenSourceExtensions::CancelAndDispose(_token);
    _token.reset();
    if (_listener == 0) return;
    if (Platform::InputField* field = InputField.Get()) field->OnValueChanged().RemoveListener(_listener);
    _listener = 0;
}

void SplittedInputField::OnDestroy() { Release(); }

}  // namespace VMR::Core::Scenes::Common::UI
