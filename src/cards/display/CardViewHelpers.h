/*
 * Small setters that card views use on parts they hold by handle. Each one resolves its handle
 * first and does nothing when no object comes back, so a view can leave parts out.
 */
#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "cards/display/CardMaterials.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace VMR::Core::Services::Cards::CardViewHelpers {

inline void Put(const Platform::Handle<Platform::Image>& image, std::shared_ptr<Platform::Sprite> sprite) {
    if (auto* target = image.Get()) target->SetSprite(std::move(sprite));
}

inline void Write(const Platform::Handle<Platform::Text>& text, std::string value) {
    if (auto* target = text.Get()) target->SetText(std::move(value));
}

// A component has its whole game object switched, which also hides whatever else sits on it. The
// choice is made at compile time, so each kind of handle compiles only its own call.
template <class T>
void Show(const Platform::Handle<T>& part, bool shown) {
    if (auto* target = part.Get()) {
        if constexpr (std::is_same_v<T, Platform::GameObject>)
            target->SetActive(shown);
        else
            target->GetGameObject().SetActive(shown);
    }
}

// The plain artwork image of the views without an art surface: foil wins over greyscale; neither
// draws with the default UI material.
inline void PaintArt(const Platform::Handle<Platform::Image>& art, std::shared_ptr<Platform::Sprite> sprite,
                     const Scenes::Main::NewCollection::CardMaterials& materials, bool isFoil, bool isGreyScale) {
    auto* image = art.Get();
    if (!image) return;
    image->SetSprite(std::move(sprite));
    // Set on every call, null included, so a reused view drops the foil or grey of its previous
    // card.
    image->SetMaterial(isFoil ? materials.FoilMaterialUI : isGreyScale ? materials.GreyscaleMaterial : nullptr);
}

}  // namespace VMR::Core::Services::Cards::CardViewHelpers
