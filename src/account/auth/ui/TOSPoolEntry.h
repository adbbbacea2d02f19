#pragma once

#include <optional>
#include <string>

#include "platform/ui/Text.h"
#include "ui/pooling/BasePoolEntry.h"

namespace VMR::Core::Scenes::Main::Auth::UI {

// One pooled row of terms text. The terms page builds its own lines; no scene binds this row.
class TOSPoolEntry : public Core::UI::BasePoolEntry<std::optional<std::string>> {
public:
    TOSPoolEntry() = default;
    TOSPoolEntry(const TOSPoolEntry& other) : BasePoolEntry(other), _text(other._text) {}

    void SetTextElement(Platform::Text& text) { _text = text; }
    void SetText(const std::string& text) {
        if (auto* element = _text.Get()) element->SetText(text);
    }
    Platform::Text* TextElement() const { return _text.Get(); }

protected:
    void RemapReferences(const Platform::ReferenceMap& map) override {
        BasePoolEntry::RemapReferences(map);
        map.RemapAll(_text);
    }

private:
    Platform::Handle<Platform::Text> _text;
};

}  // namespace VMR::Core::Scenes::Main::Auth::UI
