#pragma once

#include <memory>

#include "platform/engine/Engine.h"
#include "platform/render/Texture.h"

namespace VMR::Platform {
class Image;
class RectTransform;
}  // namespace VMR::Platform

namespace VMR::Core::Scenes::Main::Play::End {

// The player's avatar cut in two halves: whole on a victory, torn apart on a defeat.
class PlayEndAvatarWidget : public Platform::Behaviour {
public:
    struct Half {
        Platform::Handle<Platform::RectTransform> Rect;
        Platform::Handle<Platform::Image> Artwork;
        // Filled images: their fill is the half's width.
        Platform::Handle<Platform::Image> Frame;
        Platform::Handle<Platform::Image> Mask;
        // The torn edge, kept at the fill's border.
        Platform::Handle<Platform::Image> Burn;
        bool IsRight = false;

        void SetSprites(std::shared_ptr<Platform::Sprite> avatar, std::shared_ptr<Platform::Sprite> frame) const;
        void SetFill(float fill) const;
        // The half leans one way and its picture the other, so the picture stays upright.
        void SetRotation(float angle) const;
    };

    PlayEndAvatarWidget() = default;
    PlayEndAvatarWidget(const PlayEndAvatarWidget&) = default;

    void SetHalves(Half left, Half right);
    const Half& Left() const { return _left; }
    const Half& Right() const { return _right; }

    void SetSprites(std::shared_ptr<Platform::Sprite> avatar, std::shared_ptr<Platform::Sprite> frame);
    void SetRotation(float angle);
    // 0 keeps the halves together, 1 or more empties them; below 0 reads as whole.
    void SetVarrow(float size);

    static float FillForTear(float size);

protected:
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Half _left;
    Half _right;
};

}  // namespace VMR::Core::Scenes::Main::Play::End
