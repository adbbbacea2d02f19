#pragma once

#include <memory>

#include "cards/display/CardDisplayerType.h"

namespace VMR::Platform {
class Object;
class Transform;
}  // namespace VMR::Platform
namespace VMR::Core::Scenes::Main::NewCollection {
struct CardMaterials;
struct CardSprites;
}  // namespace VMR::Core::Scenes::Main::NewCollection

namespace VMR::Core::Services::Cards {

class CardModel;
class IArtDisplayer;

// Any view that shows a card; the card painter fills it from a model.
class ICardDisplayer {
public:
    using CardModelPtr = std::shared_ptr<CardModel>;
    using CardSprites = Scenes::Main::NewCollection::CardSprites;
    using CardMaterials = Scenes::Main::NewCollection::CardMaterials;

    virtual ~ICardDisplayer() = default;
    virtual CardDisplayerType Type() const = 0;
    // None when the view shows the artwork as a plain sprite.
    virtual IArtDisplayer* ArtDisplayer() = 0;
    virtual Platform::Transform& DisplayerTransform() = 0;
    virtual void DisplayModel(const CardModelPtr& model, const CardSprites* sprites, const CardMaterials& materials, bool isFoil,
                              bool isGreyScale) = 0;
    // The placeholder while data loads.
    virtual void DisplaySkeleton() {}
    // The engine object behind the view, so that a painting that outlives it can tell.
    virtual Platform::Object& DisplayerObject() = 0;
};

}  // namespace VMR::Core::Services::Cards
