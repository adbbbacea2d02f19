/*
 * A text box that fades in and out over a quarter of a second, with its parts supplied from
 * outside. Show sets text and visibility together.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/math/Color.h"
#include "platform/task/Task.h"

namespace VMR::Platform {
class CancellationToken;
class CancellationTokenSource;
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace VMR::Platform

namespace VMR::Core::Scenes::Main::Play::Branches::UI::RunesHint {

// The text box that lists the selected hand card's runes, or explains the rune being aimed.
class PlayRunesHintController : public Platform::Behaviour {
public:
    struct Parts {
        Platform::Handle<Platform::CanvasGroup> Group;
        Platform::Handle<Platform::RectTransform> Rect;
        Platform::Handle<Platform::Text> Text;
    };

    PlayRunesHintController();
    // Copies colour and parts but no running fade.
    PlayRunesHintController(const PlayRunesHintController& other);
    ~PlayRunesHintController() override;

    // Needed before Start, which hides the group found in these parts.
    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    Platform::Color RunesColor{1.0f, 0.92f, 0.016f, 1.0f};

    // A blank hint hides the box.
    void Show(const std::string& hint);
    // Leaves the text alone, so the old hint stays in place while the box fades out.
    void SetVisible(bool isVisible);
    // Moves the box vertically and keeps its anchored x.
    void SetY(float y);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Platform::Task<> SetVisibleAsync(bool isVisible, Platform::CancellationToken token);

    Parts _parts;
    // Source of the latest fade's token; null until the first one.
    std::unique_ptr<Platform::CancellationTokenSource> _token;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI::RunesHint
