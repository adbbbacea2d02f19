#pragma once

#include <memory>
#include <string_view>

#include "cards/display/ICardDisplayer.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

namespace VMR::Platform {
class Renderer;
class Text;
class Texture;
class Transform;
}  // namespace VMR::Platform
namespace VMR::Core::Services::Cards {
class FlatArtworkDisplayer3D;
}

namespace VMR::Core::Scenes::Main::Play::Root::Helpers {

class RunesDisplayer3D;

// The card drawn as a 3D object: its artwork surface, back face, runes and six labels, painted from a card
// model like any card view, with the effects the duel animates (dissolve, vortex, immunity, text alpha).
class CardDisplayer3D : public Platform::MonoBehaviour, public Services::Cards::ICardDisplayer {
public:
    static constexpr const char* BACK_TEXTURE = "_BaseMap";
    static constexpr std::string_view VORTEX_POSITION = "_VortexPosition";
    static constexpr float POWER_SIZE = 22.0f;
    static constexpr float LONG_POWER_SIZE = 18.0f;

    struct Parts {
        Platform::Handle<Platform::Transform> Body;
        Platform::Handle<Services::Cards::FlatArtworkDisplayer3D> Front;
        Platform::Handle<Platform::Renderer> Back;
        Platform::Handle<RunesDisplayer3D> Runes;
        Platform::Handle<Platform::Text> Power, Name;
        Platform::Handle<Platform::Transform> Informations;
        Platform::Handle<Platform::Text> ArtistName, SeasonName, Web3Infos, Copyright;
        bool HideName = false;
        bool HideInformations = false;
    };

    CardDisplayer3D() = default;
    CardDisplayer3D(const CardDisplayer3D& other) = default;
    // The back face alone, for views that only turn cards over.
    void SetParts(Platform::Transform* body, Platform::Renderer* back);
    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    Services::Cards::CardDisplayerType Type() const override { return Services::Cards::CardDisplayerType::Card; }
    Services::Cards::IArtDisplayer* ArtDisplayer() override;
    Platform::Transform& DisplayerTransform() override { return GetTransform(); }
    Platform::Object& DisplayerObject() override { return *this; }
    void DisplayModel(const CardModelPtr& model, const CardSprites* sprites, const CardMaterials& materials, bool isFoil,
                      bool isGreyScale) override;

    // The back face's own material shows the texture; copies made afterwards share that material.
    void SetBackSide(std::shared_ptr<Platform::Texture> texture);
    void SetVortexPosition(Platform::Vector3 position);
    float GetVortexStrength();
    // Unclamped; 0 is no deformation.
    void SetVortexStrength(float strength);
    void SetVortexIntensity(float intensity);
    float GetDissolve();
    // 0 intact, 1 gone: the artwork (unclamped), the texts (1 - dissolve, clamped), the runes' scale
    // (1 - dissolve, unclamped), then the hook.
    void SetDissolve(float dissolve);
    void SetCaptureImmune(bool isImmune);
    void SetPower(int power);
    static Platform::Color GetPowerColor(int currentPower, int basePower);
    float GetTextsAlpha() const;
    // Clamped to 0..1; each label keeps its own red, green and blue.
    void SetTextsAlpha(float alpha);
    void SetRunesScale(float scale);
    void SetRunesBumping(bool areBumping, int runesCount);
    // The rune renderers get their own materials once in the card's life.
    void DuplicateMaterials();

protected:
    virtual void OnDissolveChanged(float /*dissolve*/) {}
    void Start() override;
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    void ApplySprites(const Services::Cards::CardModel& model, const CardSprites* sprites);

    Parts _parts;
    bool _areMaterialsDuplicated = false;
};

}  // namespace VMR::Core::Scenes::Main::Play::Root::Helpers
