#pragma once

#include <memory>
#include <string>

#include "cards/display/ICardDisplayer.h"
#include "platform/engine/Engine.h"

namespace VMR::Platform {
class CanvasGroup;
class Image;
class Material;
class RectTransform;
class Text;
}  // namespace VMR::Platform
namespace VMR::Core::UI {
class Clickable;
}

namespace VMR::Core::Services::Cards {

class ArtworkDisplayerUI;
class RunesDisplayerUI;

// The full UI card: its art surface, name, power, marks and captions. The artwork itself is painted on
// its surface by the card painter; this view fills the rest.
class NewCardUIDisplayer : public Platform::Behaviour, public ICardDisplayer {
public:
    struct Parts {
        Platform::Handle<Platform::GameObject> DataContainer, SkeletonContainer;
        Platform::Handle<Platform::CanvasGroup> CGroup;
        Platform::Handle<ArtworkDisplayerUI> Art;
        Platform::Handle<RunesDisplayerUI> Runes;
        Platform::Handle<Platform::Image> Border, Element, Rarity, GradeContainer, Grade, RandomGrade, NameBackground;
        Platform::Handle<Platform::Text> Power, Name, ArtistName, SeasonName, Web3Infos, Copyright;
        Platform::Handle<UI::Clickable> Clickable;
    };
    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }
    UI::Clickable* Clickable() const;

    CardDisplayerType Type() const override { return CardDisplayerType::Card; }
    IArtDisplayer* ArtDisplayer() override;
    Platform::Transform& DisplayerTransform() override { return GetTransform(); }
    Platform::Object& DisplayerObject() override { return *this; }
    void DisplayModel(const CardModelPtr& model, const CardSprites* sprites, const CardMaterials& materials, bool isFoil,
                      bool isGreyScale) override;
    void DisplaySkeleton() override;

    void DisplayData();
    void SetPower(int power);
    void ShowPower(bool show);
    void SetAlpha(float a);
    void EnableRandomGrade(bool state);
    void ApplyMaterials(std::shared_ptr<Platform::Material> material);
    // A thumbnail's name runs across its whole plate, whatever its length; a full card's name takes the
    // plate's middle share again at once.
    void KeepNameAcrossPlate(bool keep = true);

    // The rich-text tag that draws the named sprite of the text's sprite sheet.
    static std::string SpriteTag(const std::string& name);

protected:
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    void LayNameInShare();
    void FitName(Platform::Text& label, Platform::RectTransform& rect);

    Parts _parts;
    bool _nameAcrossPlate = false;
    // The name's size as built, which a long name's fitting starts from at each display.
    float _nameFontSize = 0.0f;
};

}  // namespace VMR::Core::Services::Cards
