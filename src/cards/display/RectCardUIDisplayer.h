/*
 * Declares the strip as an ICardDisplayer, so code that knows just the interface can show a card
 * or a skeleton on it. The handles in Parts have to be set before the display calls, which do all
 * their work through them.
 */
#pragma once

#include "cards/display/ICardDisplayer.h"
#include "platform/engine/Engine.h"

namespace VMR::Platform {
class Image;
class Text;
}  // namespace VMR::Platform
namespace VMR::Core::UI {
class Clickable;
}

namespace VMR::Core::Services::Cards {

// A rectangular card strip with an empty-slot state and a leader mark.
class RectCardUIDisplayer : public Platform::Behaviour, public ICardDisplayer {
public:
    struct Parts {
        Platform::Handle<Platform::GameObject> DataContainer, SkeletonContainer, EmptyContainer;
        Platform::Handle<Platform::Image> Art, Border, Color, Leader;
        Platform::Handle<Platform::Text> Power;
        Platform::Handle<UI::Clickable> Clickable;
    };
    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    CardDisplayerType Type() const override { return CardDisplayerType::Rect; }
    // This view has no art displayer of its own, so callers must be ready for null.
    IArtDisplayer* ArtDisplayer() override { return nullptr; }
    Platform::Transform& DisplayerTransform() override { return GetTransform(); }
    Platform::Object& DisplayerObject() override { return *this; }
    void DisplayModel(const CardModelPtr& model, const CardSprites* sprites, const CardMaterials& materials, bool isFoil,
                      bool isGreyScale) override;
    void DisplaySkeleton() override;
    // Not an override: a caller needs the concrete type to show an empty slot and choose its
    // leader mark.
    void DisplayEmpty(bool isLeader);

protected:
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Parts _parts;
};

}  // namespace VMR::Core::Services::Cards
