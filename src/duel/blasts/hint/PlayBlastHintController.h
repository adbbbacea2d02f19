/*
 * Declares the hint panel's component: SetParts wires it, Set fills in the content, and
 * SetVisibleAsync fades and slides it. Content and visibility are independent, so the text should
 * be set before the panel is shown.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"

namespace VMR::Platform {
class CanvasGroup;
class RectTransform;
class Sprite;
class Text;
class VerticalLayoutGroup;
}  // namespace VMR::Platform
namespace VMR::Core::Scenes::Common::UI::Gameplay {
class BlastWidget;
}

namespace VMR::Core::Scenes::Main::Play::Branches::UI::BlastHint::View {

// The panel that explains the blast being aimed: its icon and level, name, level line and description.
class PlayBlastHintController : public Platform::Behaviour {
public:
    // Handles to objects that the scene owns. Every member has to be listed in RemapReferences as
    // well.
    struct Parts {
        Platform::Handle<Platform::RectTransform> Rect;
        Platform::Handle<Platform::VerticalLayoutGroup> VLayout;
        Platform::Handle<Platform::CanvasGroup> Group;
        Platform::Handle<Platform::Text> Title, Subtitle, Description;
        Platform::Handle<Core::Scenes::Common::UI::Gameplay::BlastWidget> Widget;
    };

    PlayBlastHintController() = default;
    // Copies the handles as they are, so a copy refers to the source's parts until RemapReferences
    // translates them.
    PlayBlastHintController(const PlayBlastHintController&) = default;

    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    void Set(const std::string& title, const std::string& subtitle, const std::string& description, std::shared_ptr<Platform::Sprite> icon,
             int level);
    void SetPaddingBottom(int padding);
    // The awaited task can end by cancellation too, in which case the panel rests partway; a later
    // call picks up from there.
    Platform::Task<> SetVisibleAsync(bool isVisible, Platform::CancellationToken token);

protected:
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Parts _parts;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI::BlastHint::View
