#pragma once

#include <string>

#include "platform/rx/Observable.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace VMR::Platform {

class Graphic;
class Text;

// A single-line (or multi-line) text entry. Selecting it focuses it; typed or pasted characters that
// its content type accepts are inserted at the caret; Return (on a single line) or losing the selection
// ends the edit; Escape restores the text it had when the edit began.
class InputField : public Selectable, public IPointerClickHandler, public ITextInputHandler {
public:
    enum class ContentType {
        Standard,
        Autocorrected,
        IntegerNumber,
        DecimalNumber,
        Alphanumeric,
        Name,
        EmailAddress,
        Password,
        Pin,
    };
    enum class LineType { SingleLine, MultiLineSubmit, MultiLineNewline };

    InputField() = default;
    InputField(const InputField& other);

    const std::string& GetText() const { return _text; }
    void SetText(std::string text) { Set(std::move(text), true); }
    void SetTextWithoutNotify(std::string text) { Set(std::move(text), false); }
    ContentType GetContentType() const { return _contentType; }
    void SetContentType(ContentType type);
    LineType GetLineType() const { return _lineType; }
    void SetLineType(LineType type) { _lineType = type; }
    int CharacterLimit() const { return _characterLimit; }
    void SetCharacterLimit(int limit);
    bool ReadOnly() const { return _readOnly; }
    void SetReadOnly(bool value) { _readOnly = value; }
    Text* TextComponent() const { return _textComponent.Get(); }
    void SetTextComponent(Text* text);
    Graphic* Placeholder() const { return _placeholder.Get(); }
    void SetPlaceholder(Graphic* placeholder);

    bool IsFocused() const { return _focused; }
    void ActivateInputField();
    void DeactivateInputField();
    // Caret and selection as character indices; the selection runs between anchor and focus.
    int CaretPosition() const { return _caret; }
    void SetCaretPosition(int position);
    int SelectionAnchorPosition() const { return _anchor; }
    int SelectionFocusPosition() const { return _caret; }
    void SetSelection(int anchor, int focus);
    void MoveTextEnd(bool shift);
    void MoveTextStart(bool shift);
    // Text an input method is still composing: shown at the caret, not yet part of the value; empty ends it.
    void SetComposition(const std::string& text);
    const std::u32string& Composition() const { return _composition; }
    // Whether the content type takes the character at that place of the text.
    bool IsCharacterValid(char32_t character, int position) const;

    UiEvent<std::string>& OnValueChanged() { return _onValueChanged; }
    UiEvent<std::string>& OnEndEdit() { return _onEndEdit; }
    UiEvent<std::string>& OnSubmit() { return _onSubmit; }
    UiEvent<std::string>& OnSelect() { return _onSelect; }
    UiEvent<std::string>& OnDeselect() { return _onDeselect; }
    Observable<std::string> OnValueChangedAsObservable() { return _onValueChanged.AsObservable(); }
    Observable<std::string> OnEndEditAsObservable() { return _onEndEdit.AsObservable(); }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;
    bool OnEditKey(EditKey key) override;
    void OnTextInput(const std::string& text, bool pasted) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const ReferenceMap& map) override;

private:
    void Set(std::string text, bool sendCallback);
    void Insert(char32_t character);
    void DeleteSelection();
    void Changed();
    void UpdateLabel();
    void EndEdit(bool canceled);
    int Length() const;

    std::string _text;
    ContentType _contentType = ContentType::Standard;
    LineType _lineType = LineType::SingleLine;
    int _characterLimit = 0;
    bool _readOnly = false;
    Handle<Text> _textComponent;
    Handle<Graphic> _placeholder;
    bool _focused = false;
    int _caret = 0;
    int _anchor = 0;
    std::string _originalText;
    std::u32string _composition;
    UiEvent<std::string> _onValueChanged;
    UiEvent<std::string> _onEndEdit;
    UiEvent<std::string> _onSubmit;
    UiEvent<std::string> _onSelect;
    UiEvent<std::string> _onDeselect;
};

}  // namespace VMR::Platform
