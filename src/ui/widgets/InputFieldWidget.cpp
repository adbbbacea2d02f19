/*
 * Forwards text access to the label, input field, placeholder and feedback parts, any of which may
 * be missing: getters then return an empty string and setters do nothing. Start attaches an
 * end-of-edit listener that can trim the text, and Release detaches it.
 */
#include "ui/widgets/InputFieldWidget.h"

namespace VMR::Core::Scenes::Common::UI {

namespace {

std::string Trim(const std::string& text) {
    constexpr const char* SPACE = " \t\n\r\f\v";
    const size_t first = text.find_first_not_of(SPACE);
    // Empty or all-blank text has no first character to keep and yields an empty string.
    if (first == std::string::npos) return {};
    // For "  ab " the first kept index is 2 and the last is 3, so two characters are taken.
    return text.substr(first, text.find_last_not_of(SPACE) - first + 1);
}

std::string TextOf(const Platform::Text* text) { return text ? text->GetText() : std::string(); }

}  // namespace

InputFieldWidget::~InputFieldWidget() { Release(); }

Platform::Text* InputFieldWidget::PlaceholderText() const {
    const Platform::InputField* field = _inputField.Get();
    // A placeholder that is not a Text gives null here, so it reads as empty and ignores writes.
    return field ? dynamic_cast<Platform::Text*>(field->Placeholder()) : nullptr;
}

std::string InputFieldWidget::Text() const {
    const Platform::InputField* field = _inputField.Get();
    return field ? field->GetText() : std::string();
}
void InputFieldWidget::SetText(std::string text) {
    if (Platform::InputField* field = _inputField.Get()) field->SetText(std::move(text));
}
std::string InputFieldWidget::Placeholder() const { return TextOf(PlaceholderText()); }
void InputFieldWidget::SetPlaceholder(std::string text) {
    if (Platform::Text* placeholder = PlaceholderText()) placeholder->SetText(std::move(text));
}
std::string InputFieldWidget::Label() const { return TextOf(_labelText.Get()); }
void InputFieldWidget::SetLabel(std::string text) {
    if (Platform::Text* label = _labelText.Get()) label->SetText(std::move(text));
}
std::string InputFieldWidget::FeedbackText() const { return TextOf(_feedbackText.Get()); }
void InputFieldWidget::SetFeedbackText(std::string text) {
    if (Platform::Text* feedback = _feedbackText.Get()) feedback->SetText(std::move(text));
}

void InputFieldWidget::Init(std::string startValue, std::string placeholder, std::string label) {
    SetText(std::move(startValue));
    SetPlaceholder(std::move(placeholder));
    SetLabel(std::move(label));
}

void InputFieldWidget::SetFeedback(std::string message, Platform::Color color) {
    if (Platform::Text* feedback = _feedbackText.Get()) {
        feedback->SetText(std::move(message));
        feedback->SetColor(color);
    }
}

void InputFieldWidget::Start() {
    Platform::InputField* field = _inputField.Get();
    if (!field) return;
    _endEditListener = field->OnEndEdit().AddListener([this](const std::string&) {
        // The flag is read at the end of each edit, so it can be switched after Start. The field
        // is looked up again through its handle instead of keeping a raw pointer.
        if (!AutoTrimOnChange) return;
        if (Platform::InputField* target = _inputField.Get()) target->SetText(Trim(target->GetText()));
    });
}

void InputFieldWidget::Release() {
    // Zero means nothing is attached, which lets both OnDestroy and the destructor call Release.
    if (_endEditListener == 0) return;
    if (Platform::InputField* field = _inputField.Get()) field->OnEndEdit().RemoveListener(_endEditListener);
    _endEditListener = 0;
}

void InputFieldWidget::OnDestroy() { Release(); }

}  // namespace VMR::Core::Scenes::Common::UI
