#pragma once

#include <memory>

#include "platform/engine/Engine.h"
#include "platform/task/Tasks.h"

namespace VMR::Platform {
class CanvasGroup;
class Image;
class Material;
class Sprite;
}  // namespace VMR::Platform
namespace VMR::Core::UI {
class Clickable;
class Draggable;
class Hoverable;
}  // namespace VMR::Core::UI
namespace VMR::Core::Services::Cards {
class NewCardUIDisplayer;
}

namespace VMR::Core::Scenes::Transition::OpeningResult {

// A card view that can lie face down: the card face, the card-back image with its pointer elements, and a
// glow over both.
class OpeningCardDisplayer : public Platform::Behaviour {
public:
    static constexpr const char* GLOW_PROPERTY = "_Scale_Shape";
    static constexpr float GLOW_DURATION = 0.2f;

    OpeningCardDisplayer() = default;
    OpeningCardDisplayer(const OpeningCardDisplayer& other);
    ~OpeningCardDisplayer() override;

    struct Parts {
        Platform::Handle<Services::Cards::NewCardUIDisplayer> CardDisplayer;
        Platform::Handle<UI::Clickable> CardbackClickable;
        Platform::Handle<UI::Hoverable> CardbackHoverable;
        Platform::Handle<UI::Draggable> CardbackDraggable;
        Platform::Handle<Platform::Image> CardBack;
        Platform::Handle<Platform::Image> Glow;
        Platform::Handle<Platform::CanvasGroup> Group;
        // The glow image works on a copy of this one.
        std::shared_ptr<Platform::Material> GlowMaterial;
    };
    void SetParts(Parts parts);

    Services::Cards::NewCardUIDisplayer* CardDisplayer() const;
    Platform::Image* CardBack() const;
    void EnableCardBack(bool state);
    void SetCardback(std::shared_ptr<Platform::Sprite> sprite);

    float Alpha() const;
    void SetAlpha(float alpha);

    // In: shows the glow and widens it; out: narrows it, then hides it.
    void Glow(bool reverse);
    void ScatterGlow(float duration);

protected:
    void Awake() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Platform::Task<> GlowAsync(float to, float duration, bool hideAtEnd, Platform::CancellationToken token);
    Platform::CancellationToken RenewGlow();

    Parts _parts;
    std::shared_ptr<Platform::Material> _glowMaterial;
    std::unique_ptr<Platform::CancellationTokenSource> _glowToken;
};

}  // namespace VMR::Core::Scenes::Transition::OpeningResult
