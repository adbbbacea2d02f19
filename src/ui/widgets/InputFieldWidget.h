/*
 * Declares a widget that groups a label, an input field and a feedback line behind plain string
 * accessors. The parts are held as handles, and the one piece of runtime state is the id of the
 * end-of-edit listener.
 */
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/math/Color.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace VMR::Core::Scenes::Common::UI {

// A labelled field with a placeholder, a feedback line under it and optional trimming at the end of an edit.
class InputFieldWidget : public Platform::Behaviour {
public:
    InputFieldWidget() = default;
    // Leaves _endEditListener at 0, so the copy attaches its own listener in Start and never
    // removes the original's.
    InputFieldWidget(const InputFieldWidget& other)
        : Platform::Behaviour(other),
          AutoTrimOnChange(other.AutoTrimOnChange),
          _labelText(other._labelText),
          _inputField(other._inputField),
          _feedbackText(other._feedbackText) {}
    ~InputFieldWidget() override;

    // Call before Start, which attaches the listener to the field held at that moment; Release
    // later looks for it on the field held then.
    void SetParts(Platform::Text* label, Platform::InputField* inputField, Platform::Text* feedback) {
        _labelText = label;
        _inputField = inputField;
        _feedbackText = feedback;
    }
    bool AutoTrimOnChange = false;

    std::string Text() const;
    void SetText(std::string text);
    std::string Placeholder() const;
    void SetPlaceholder(std::string text);
    std::string Label() const;
    void SetLabel(std::string text);
    std::string FeedbackText() const;
    void SetFeedbackText(std::string text);

    void Init(std::string startValue, std::string placeholder, std::string label);
    void SetFeedback(std::string message, Platform::Color color);

protected:
    void Start() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::ReferenceMap& map) override {
        map.RemapAll(_labelText, _inputField, _feedbackText);
    }

private:
    Platform::Text* PlaceholderText() const;
    void Release();

    Platform::Handle<Platform::Text> _labelText;
    Platform::Handle<Platform::InputField> _inputField;
    Platform::Handle<Platform::Text> _feedbackText;
    // Id returned when the listener was added, or 0 while none is attached.
    uint64_t _endEditListener = 0;
};

}  // namespace VMR::Core::Scenes::Common::UI
