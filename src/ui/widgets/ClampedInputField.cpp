/*
 * Turns each text change of the input field into a number held in `_value`. Start shows Default
 * and then listens; after that every edit is parsed, clamped and, where needed, written back to
 * the field.
 */
#include "ui/widgets/ClampedInputField.h"

#include <charconv>
#include <string>
#include <string_view>

namespace VMR::Core::Scenes::Common::UI {

ClampedInputField::~ClampedInputField() { Release(); }

void ClampedInputField::Start() {
    _value = Default;
    Platform::InputField* field = InputField.Get();
    if (!field) return;
    field->SetContentType(Platform::InputField::ContentType::IntegerNumber);
    field->SetTextWithoutNotify(std::to_string(_value));
    _listener = field->OnValueChanged().AddListener([this](const std::string& text) { OnTextChanged(text); });
}

void ClampedInputField::OnTextChanged(const std::string& text) {
    Platform::InputField* field = InputField.Get();
    if (!field) return;
    // A leading plus reads like the number after it; a lone sign is no number.
    const std::string_view digits = !text.empty() && text[0] == '+' ? std::string_view(text).substr(1) : std::string_view(text);
    int parsed = 0;
    const char* end = digits.data() + digits.size();
    // Parsing must consume the whole text: "12a" stops at the "a" and is rejected. A number too
    // large for an int is an error too, so it empties the field instead of becoming Max.
    const auto [stop, error] = std::from_chars(digits.data(), end, parsed);
    if (digits.empty() || digits[0] == '+' || error != std::errc() || stop != end) {
        // Written without notifying, as a notification would lead back into this method.
        field->SetTextWithoutNotify("");
        _value = Default;
        return;
    }
    // With Min 1 and Max 10, "0" becomes 1 and "25" becomes 10; "007" stays as typed and reads as
    // 7.
    if (parsed < Min) {
        _value = Min;
        field->SetTextWithoutNotify(std::to_string(Min));
    } else if (parsed > Max) {
        _value = Max;
        field->SetTextWithoutNotify(std::to_string(Max));
    } else {
        _value = parsed;
    }
}

void ClampedInputField::Release() {
    if (_listener == 0) return;
    if (Platform::InputField* field = InputField.Get()) field->OnValueChanged().RemoveListener(_listener);
    _listener = 0;
}

void ClampedInputField::OnDestroy() { Release(); }

}  // namespace VMR::Core::Scenes::Common::UI
