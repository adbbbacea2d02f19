/*
 * Keeps an editable UTF-8 string with a caret and a selection, and mirrors it into a label.
 * Positions count decoded characters rather than bytes, so edits decode the text, change it and
 * encode it again. Typed input runs from OnTextInput through Insert, which applies the content
 * type and the limit, while text set by code goes through Set. ActivateInputField opens an edit
 * and saves the text; EndEdit closes it and puts that copy back on cancel.
 */
#include "platform/ui/InputField.h"

#include <algorithm>
#include <cwctype>

#include "platform/engine/GameObject.h"
#include "platform/ui/EventData.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"
#include "platform/ui/Utf8.h"

namespace VMR::Platform {

namespace {
bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
// Beyond ASCII this is a coarse range test: U+00C0 to U+1FFF passes, apart from the multiplication
// and division signs, so accented Latin, Greek and Cyrillic count as letters.
bool IsLetter(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= 0xC0 && c != 0xD7 && c != 0xF7 && c < 0x2000);
}
bool IsNewline(char32_t c) { return c == U'\n' || c == U'\r'; }
}  // namespace

// Focus, caret, composition and event listeners are not copied and start at their defaults. Both
// handles still refer to the source's objects until RemapReferences passes them through the map.
InputField::InputField(const InputField& other)
    : Selectable(other),
      _text(other._text),
      _contentType(other._contentType),
      _lineType(other._lineType),
      _characterLimit(other._characterLimit),
      _readOnly(other._readOnly),
      _textComponent(other._textComponent),
      _placeholder(other._placeholder) {}

void InputField::RemapReferences(const ReferenceMap& map) {
    Selectable::RemapReferences(map);
    map.Remap(_textComponent);
    map.Remap(_placeholder);
}

int InputField::Length() const { return static_cast<int>(Utf8::Decode(_text).size()); }

void InputField::SetContentType(ContentType type) {
    _contentType = type;
    // Numeric types force a single line; the other types leave the line type as it was.
    if (type == ContentType::Pin || type == ContentType::IntegerNumber || type == ContentType::DecimalNumber) {
        _lineType = LineType::SingleLine;
    }
    UpdateLabel();
}

void InputField::SetCharacterLimit(int limit) {
    _characterLimit = std::max(0, limit);
    if (_characterLimit > 0 && Length() > _characterLimit) {
        std::u32string characters = Utf8::Decode(_text);
        characters.resize(static_cast<size_t>(_characterLimit));
        Set(Utf8::Encode(characters), true);
    }
}

void InputField::SetTextComponent(Text* text) {
    _textComponent = Handle<Text>(text);
    UpdateLabel();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
    _placeholder = Handle<Graphic>(placeholder);
    UpdateLabel();
}

// Applies the line type and the limit but not IsCharacterValid, which only typed characters go
// through.
void InputField::Set(std::string text, bool sendCallback) {
    std::u32string characters = Utf8::Decode(text);
    if (_lineType == LineType::SingleLine) std::erase_if(characters, IsNewline);
    if (_characterLimit > 0 && static_cast<int>(characters.size()) > _characterLimit) {
        characters.resize(static_cast<size_t>(_characterLimit));
    }
    std::string cleaned = Utf8::Encode(characters);
    // Compared after cleaning, so text that differs only in stripped or cut characters raises no
    // event.
    if (cleaned == _text) return;
    _text = std::move(cleaned);
    // Length() reads the new text, so this must follow the assignment: with the caret at 5 in
    // "hello", setting "hi" moves it to 2.
    _caret = std::min(_caret, Length());
    _anchor = std::min(_anchor, Length());
    UpdateLabel();
    if (sendCallback) _onValueChanged.Invoke(_text);
}

void InputField::SetCaretPosition(int position) { SetSelection(position, position); }

void InputField::SetSelection(int anchor, int focus) {
    _anchor = std::clamp(anchor, 0, Length());
    _caret = std::clamp(focus, 0, Length());
}

void InputField::MoveTextEnd(bool shift) {
    _caret = Length();
    if (!shift) _anchor = _caret;
}

void InputField::MoveTextStart(bool shift) {
    _caret = 0;
    if (!shift) _anchor = 0;
}

// Judges the character against the current text without changing it. The position must not exceed
// the text length, because the e-mail case reads the character before it.
bool InputField::IsCharacterValid(char32_t c, int position) const {
    const std::u32string characters = Utf8::Decode(_text);
    const bool hasMinus = characters.find(U'-') != std::u32string::npos;
    switch (_contentType) {
        case ContentType::Standard:
        case ContentType::Autocorrected:
        case ContentType::Password:
            return _lineType != LineType::SingleLine || !IsNewline(c);
        case ContentType::IntegerNumber:
        case ContentType::Pin:
            // Keeps the minus first: in "-5" a digit is refused at position 0 but accepted at
            // position 1.
            if (IsDigit(c)) return !(hasMinus && position == 0);
            return _contentType == ContentType::IntegerNumber && c == U'-' && position == 0 && !hasMinus;
        case ContentType::DecimalNumber:
            if (IsDigit(c)) return !(hasMinus && position == 0);
            if (c == U'-') return position == 0 && !hasMinus;
            if (c == U'.' || c == U',') {
                // Point and comma share one slot, so "1.5" takes neither a second point nor a
                // comma.
                return characters.find(U'.') == std::u32string::npos && characters.find(U',') == std::u32string::npos;
            }
            return false;
        case ContentType::Alphanumeric:
            return IsDigit(c) || IsLetter(c);
        case ContentType::Name:
            return IsLetter(c) || c == U' ' || c == U'\'' || c == U'-';
        case ContentType::EmailAddress: {
            if (IsDigit(c) || IsLetter(c)) return true;
            if (c == U'@') return characters.find(U'@') == std::u32string::npos;
            if (c == U'.') {
                // A dot may neither start the address nor follow another dot, so "a." refuses one
                // at position 2.
                const bool afterDot = position > 0 && characters[static_cast<size_t>(position - 1)] == U'.';
                return !afterDot && position > 0;
            }
            static const std::u32string Allowed = U"!#$%&'*+-/=?^_`{|}~";
            return Allowed.find(c) != std::u32string::npos;
        }
    }
    return false;
}

// Changes the text without touching the label or raising an event, so callers follow up with
// Changed once their edit is complete.
void InputField::DeleteSelection() {
    if (_anchor == _caret) return;
    std::u32string characters = Utf8::Decode(_text);
    const int from = std::min(_anchor, _caret);
    const int to = std::max(_anchor, _caret);
    characters.erase(static_cast<size_t>(from), static_cast<size_t>(to - from));
    _text = Utf8::Encode(characters);
    _caret = _anchor = from;
}

void InputField::Insert(char32_t character) {
    if (_readOnly) return;
    const bool hadSelection = _anchor != _caret;
    const int position = std::min(_anchor, _caret);
    // Checked before the selection is removed, so a refused character leaves the selected text
    // intact.
    if (!IsCharacterValid(character, position)) return;
    if (hadSelection) DeleteSelection();
    if (_characterLimit > 0 && Length() >= _characterLimit) {
        // The deletion has already altered the text, so listeners are told even though nothing
        // gets inserted.
        if (hadSelection) Changed();
        return;
    }
    std::u32string characters = Utf8::Decode(_text);
    characters.insert(characters.begin() + _caret, character);
    _text = Utf8::Encode(characters);
    _caret = _anchor = _caret + 1;
    Changed();
}

void InputField::Changed() {
    UpdateLabel();
    _onValueChanged.Invoke(_text);
}

void InputField::UpdateLabel() {
    // A running composition hides the placeholder too, although the value itself is still empty.
    if (Graphic* placeholder = _placeholder.Get()) placeholder->SetEnabled(_text.empty() && _composition.empty());
    Text* label = _textComponent.Get();
    if (!label) return;
    if (_contentType == ContentType::Password || _contentType == ContentType::Pin) {
        // One star per character, not per byte; a composition is not shown for these types.
        label->SetText(std::string(static_cast<size_t>(Length()), '*'));
    } else if (!_composition.empty()) {
        std::u32string characters = Utf8::Decode(_text);
        // Only the label receives the composed text: "ab" with the caret at 1 and composition "x"
        // shows "axb", while the value stays "ab".
        characters.insert(static_cast<size_t>(std::clamp(_caret, 0, static_cast<int>(characters.size()))),
                          _composition);
        label->SetText(Utf8::Encode(characters));
    } else {
        label->SetText(_text);
    }
}

void InputField::SetComposition(const std::string& text) {
    // Without focus, or when read-only, the incoming text counts as empty, which also clears a
    // composition left from before.
    std::u32string composition = _focused && !_readOnly ? Utf8::Decode(text) : std::u32string();
    if (composition == _composition) return;
    _composition = std::move(composition);
    UpdateLabel();
}

void InputField::ActivateInputField() {
    if (_focused || !IsActiveAndEnabled() || !IsInteractable()) return;
    // Set before the selection call below, since OnSelect calls back into this method and must
    // then stop at the guard above.
    _focused = true;
    _originalText = _text;
    MoveTextEnd(false);
    if (EventSystem* system = EventSystem::Current(); system && system->CurrentSelectedGameObject() != &GetGameObject()) {
        system->SetSelectedGameObject(&GetGameObject());
    }
}

void InputField::DeactivateInputField() { EndEdit(false); }

void InputField::EndEdit(bool canceled) {
    if (!_focused) return;
    // Cleared before any listener runs, so a nested call from a callback, deselection or disabling
    // returns at once and the end event fires once per edit.
    _focused = false;
    if (!_composition.empty()) {
        _composition.clear();
        UpdateLabel();
    }
    // Cancelling counts as a value change only if the text really differs; the end event then
    // carries the restored text.
    if (canceled && _text != _originalText) {
        _text = _originalText;
        Changed();
    }
    _anchor = _caret;
    _onEndEdit.Invoke(_text);
}

void InputField::OnPointerClick(PointerEventData& eventData) {
    if (eventData.Button != InputButton::Left) return;
    ActivateInputField();
}

void InputField::OnSelect(BaseEventData& eventData) {
    Selectable::OnSelect(eventData);
    _onSelect.Invoke(_text);
    ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& eventData) {
    // Ending the edit first means end-edit listeners run before deselect listeners.
    EndEdit(false);
    _onDeselect.Invoke(_text);
    Selectable::OnDeselect(eventData);
}

bool InputField::OnEditKey(EditKey key) {
    if (!_focused) return false;
    // This copy goes stale once DeleteSelection runs, so only the branches without a selection use
    // it.
    std::u32string characters = Utf8::Decode(_text);
    switch (key) {
        case EditKey::Backspace:
            if (_readOnly) return true;
            if (_anchor != _caret) {
                DeleteSelection();
                Changed();
            } else if (_caret > 0) {
                characters.erase(static_cast<size_t>(_caret - 1), 1);
                _text = Utf8::Encode(characters);
                _caret = _anchor = _caret - 1;
                Changed();
            }
            return true;
        case EditKey::Delete:
            if (_readOnly) return true;
            if (_anchor != _caret) {
                DeleteSelection();
                Changed();
            } else if (_caret < static_cast<int>(characters.size())) {
                characters.erase(static_cast<size_t>(_caret), 1);
                _text = Utf8::Encode(characters);
                Changed();
            }
            return true;
        case EditKey::Left:
            // A selection collapses to its near edge instead of moving: with anchor 1 and caret 4,
            // Left goes to 1 and Right to 4. Otherwise SetSelection clamps the step at either end
            // of the text.
            SetCaretPosition(_anchor != _caret ? std::min(_anchor, _caret) : _caret - 1);
            return true;
        case EditKey::Right:
            SetCaretPosition(_anchor != _caret ? std::max(_anchor, _caret) : _caret + 1);
            return true;
        case EditKey::Home:
            MoveTextStart(false);
            return true;
        case EditKey::End:
            MoveTextEnd(false);
            return true;
        case EditKey::Return:
            // The newline still has to pass IsCharacterValid, yet the key counts as handled either
            // way.
            if (_lineType == LineType::MultiLineNewline) {
                Insert(U'\n');
                return true;
            }
            // Submit fires while the field is still focused, and the end event follows it.
            _onSubmit.Invoke(_text);
            EndEdit(false);
            return true;
        case EditKey::Escape:
            EndEdit(true);
            return true;
        // Reported as not handled, leaving the key to the caller.
        case EditKey::Tab:
            return false;
    }
    return false;
}

void InputField::OnTextInput(const std::string& text, bool pasted) {
    (void)pasted;
    if (!_focused) return;
    // Insert calls value listeners, which may destroy the field or end the edit. The handle is
    // therefore tested ahead of the member before each further character.
    Handle<InputField> self(this);
    for (char32_t character : Utf8::Decode(text)) {
        if (!self || !_focused) return;
        // Dropping the carriage return makes a pasted "\r\n" count as one line break.
        if (character == U'\r') continue;
        if (character == U'\n' && _lineType == LineType::SingleLine) continue;
        Insert(character);
    }
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    UpdateLabel();
}

void InputField::OnDisable() {
    // Disabling in the middle of an edit keeps the typed text and still raises the end event,
    // before the base class shuts down.
    EndEdit(false);
    Selectable::OnDisable();
}

}  // namespace VMR::Platform
