#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "cards/display/IArtDisplayer.h"
#include "platform/engine/Engine.h"
#include "platform/rx/Disposable.h"
#include "platform/task/Tasks.h"

namespace VMR::Platform {
class Graphic;
class Image;
class RawImage;
class RectTransform;
}  // namespace VMR::Platform
namespace VMR::Core::UI {
class Draggable;
}

namespace VMR::Core::Services::Cards {

// The art surface of UI cards: one flat image, a stack of layer images that share one texture (each
// told its index), and a raw image for videos. Dragging tilts the layers while their depth is spread.
class ArtworkDisplayerUI : public Platform::Behaviour, public IArtDisplayer {
public:
    static constexpr std::string_view LOG = "ArtworkDisplayerUI";
    // The artwork is wider than what the pivot may reveal of it: only this share of its width moves.
    static constexpr float WIDTH_FACTOR = 0.71428573f;
    static constexpr float RESET_ORIENTATION_SECONDS = 0.35f;

    struct Parts {
        Platform::Handle<Platform::RectTransform> ArtContainer;
        Platform::Handle<Platform::RectTransform> ClassicArtContainer;
        Platform::Handle<Platform::RectTransform> LayersArtContainer;
        Platform::Handle<Platform::RectTransform> VideoContainer;
        Platform::Handle<Platform::RectTransform> ParallaxRotationTransform;
        Platform::Handle<Platform::Image> ClassicArt;
        std::vector<Platform::Handle<Platform::Image>> Layers;
        Platform::Handle<Platform::RawImage> VideoRenderer;
        Platform::Handle<UI::Draggable> Draggable;
        float Clamp = 0.0f;
        float Sensitivity = 0.0f;
    };

    ArtworkDisplayerUI() = default;
    // A copy keeps the editor references (remapped) and starts untilted, with its own layer materials to come.
    ArtworkDisplayerUI(const ArtworkDisplayerUI& other);
    ~ArtworkDisplayerUI() override;

    void SetParts(Parts parts);
    const Parts& GetParts() const { return _parts; }

    void Hide() override;
    void DisplayClassicArt(SpritePtr art) override;
    void SetClassicMaterial(MaterialPtr mat) override;
    void DisplayLayerArt(SpritePtr art) override;
    void UpdateLayersDisplayModifier(bool isFoil, bool isGreyScale, const std::optional<std::vector<int>>& foilLayers) override;
    void ActivateParralaxeDepth(bool activate, int maxDepth, float depthSpacing, float maxScale, float scaleStep) override;
    void SetPivot(Platform::Vector2 pivot) override;
    void SetFoilStrength(float amount) override;
    MyVideoRenderer GetVideoRenderer() override;
    Platform::Object* SurfaceObject() override { return this; }

    void ResetOrientation();
    void SetOrientation(Platform::Vector2 orientation);
    void ApplyDragDeltaToRotation(Platform::Vector2 delta);
    void OnDragEnd();
    void EnableLayers(const std::vector<int>* layers);
    void SetArtAlpha(float a);
    void InitializeLayers();

    Platform::Vector2 Orientation() const { return _orientationVector; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    void SubscribeDrag();
    void ApplyPivot(Platform::Vector2 pivot);
    Platform::Task<> ReturnToRestAsync(Platform::Vector2 from, Platform::CancellationToken token);

    Parts _parts;
    Platform::Vector2 _orientationVector;
    std::optional<Platform::Vector2> _pivot;
    Platform::CompositeDisposable _pivotDisposables;
    Platform::CompositeDisposable _dragDisposables;
    std::unique_ptr<Platform::CancellationTokenSource> _resetOrientationToken;
    bool _isLayerInitialized = false;
};

}  // namespace VMR::Core::Services::Cards
