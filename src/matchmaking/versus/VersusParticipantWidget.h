#pragma once

#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/task/Tasks.h"

namespace VMR::Platform {
class Image;
class RectTransform;
class Text;
class Sprite;
}  // namespace VMR::Platform

namespace VMR::Core::Scenes::Transition::Versus {

// One participant's card: name, avatar in its frame and a ready mark. It slides in from its own side and
// out to it, one full width outside its place.
class VersusParticipantWidget final : public Platform::MonoBehaviour {
public:
    static constexpr float SLIDE_DURATION = 0.5f;

    struct Parts {
        Platform::RectTransform* Rect = nullptr;
        Platform::Text* NameText = nullptr;
        Platform::Text* ReadyText = nullptr;
        Platform::Image* Avatar = nullptr;
        Platform::Image* Frame = nullptr;
        bool IsFromLeft = true;
    };

    VersusParticipantWidget() = default;
    VersusParticipantWidget(const VersusParticipantWidget&) = delete;
    ~VersusParticipantWidget() override;

    void SetParts(const Parts& parts);

    // The name goes in escaped: it is the player's own text.
    void SetParticipant(const std::string& name, std::shared_ptr<Platform::Sprite> avatar, std::shared_ptr<Platform::Sprite> frame);
    // Nothing when the target is the one already asked for.
    void Show(bool isVisible);
    void SetReady(bool isReady);
    // Out of view at once; the target stays as it was.
    void Hide();
    bool IsVisible() const { return _isVisible; }
    bool IsFromLeft() const { return _isFromLeft; }

protected:
    void OnDestroy() override;

private:
    Platform::Task<> SlideAsync(bool isVisible, Platform::CancellationToken token);

    Platform::Handle<Platform::RectTransform> _rect;
    Platform::Handle<Platform::Text> _nameText;
    Platform::Handle<Platform::Text> _readyText;
    Platform::Handle<Platform::Image> _avatar;
    Platform::Handle<Platform::Image> _frame;
    bool _isFromLeft = true;
    std::unique_ptr<Platform::CancellationTokenSource> _token;
    bool _isVisible = false;
};

}  // namespace VMR::Core::Scenes::Transition::Versus
