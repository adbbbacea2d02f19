#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace VMR::Platform {
class Image;
class Sprite;
class Text;
}  // namespace VMR::Platform

namespace VMR::Core::Scenes::Main::Play::Branches::UI::CardDetails::View {

// One alteration line: its source, its power change and its icons, copied from a hidden icon template.
class PlayCardDetailsWidget : public Platform::Behaviour {
public:
    struct Parts {
        Platform::Handle<Platform::Text> Label;
        Platform::Handle<Platform::Text> Value;
        Platform::Handle<Platform::Image> Icon;
    };

    PlayCardDetailsWidget() = default;
    PlayCardDetailsWidget(const PlayCardDetailsWidget& other) : Platform::Behaviour(other), _parts(other._parts) {}
    ~PlayCardDetailsWidget() override = default;

    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    void Show(const std::string& label, int value, const std::vector<std::shared_ptr<Platform::Sprite>>* icons);

protected:
    // A line cloned from the template points at its own texts and icon template, never the template's.
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Parts _parts;
};

// One pre-placed rune entry.
class PlayCardDetailsRuneWidget : public Platform::Behaviour {
public:
    struct Parts {
        Platform::Handle<Platform::Image> Icon;
        Platform::Handle<Platform::Text> Title;
        Platform::Handle<Platform::Text> Description;
    };

    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    void Set(std::shared_ptr<Platform::Sprite> icon, const std::string& title, const std::string& description);

protected:
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Parts _parts;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI::CardDetails::View
