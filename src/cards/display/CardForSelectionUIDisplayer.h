/*
 * Declares a card view that a painter can drive through ICardDisplayer, while the list that owns
 * the card uses the concrete type for its empty state and its marks.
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

class RunesDisplayerUI;

// The card of the favourite-card selection list.
class CardForSelectionUIDisplayer : public Platform::Behaviour, public ICardDisplayer {
public:
    struct Parts {
        Platform::Handle<Platform::GameObject> DataContainer, SkeletonContainer, EmptyContainer, SelectedContainer, SwapContainer;
        Platform::Handle<Platform::Image> Art, Border, Color, PowerBorder;
        Platform::Handle<Platform::Text> Power;
        Platform::Handle<RunesDisplayerUI> Runes;
        Platform::Handle<UI::Clickable> Clickable;
    };
    // Replaces the whole set of handles and redraws nothing, so parts belong in place before the
    // first display call.
    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    CardDisplayerType Type() const override { return CardDisplayerType::NewCard; }
    // Null because DisplayModel paints the artwork itself; code that works with any card view has
    // to check for it.
    IArtDisplayer* ArtDisplayer() override { return nullptr; }
    Platform::Transform& DisplayerTransform() override { return GetTransform(); }
    Platform::Object& DisplayerObject() override { return *this; }
    void DisplayModel(const CardModelPtr& model, const CardSprites* sprites, const CardMaterials& materials, bool isFoil,
                      bool isGreyScale) override;
    void DisplaySkeleton() override;
    // Not part of the interface, unlike DisplaySkeleton, so it needs a pointer or reference to
    // this class.
    void DisplayEmpty();
    void EnableSelected(bool enable);
    void EnableSwap(bool enable);

protected:
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Parts _parts;
};

}  // namespace VMR::Core::Services::Cards
