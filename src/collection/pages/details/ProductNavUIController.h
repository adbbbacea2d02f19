#pragma once

#include "platform/engine/Engine.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace VMR::Platform {
class Button;
class RectTransform;
}  // namespace VMR::Platform

namespace VMR::Core::Scenes::Main::NewCollection::Branches::ProductDetails {

// The page's three tab buttons with their highlights, and what each tab shows.
class ProductNavUIController : public Platform::Behaviour {
public:
    struct Parts {
        Platform::Handle<Platform::Button> OverviewButton, SkinButton, LoreButton;
        Platform::Handle<Platform::RectTransform> OverviewHighlight, SkinHighlight, LoreHighlight;
        Platform::Handle<Platform::RectTransform> OverviewContainer, SkinContainer, LoreContainer;
        // The part the first two tabs show alike.
        Platform::Handle<Platform::RectTransform> SharedContainer;
    };

    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    Platform::Observable<Platform::Unit> OverviewClicked() const;
    Platform::Observable<Platform::Unit> SkinClicked() const;
    Platform::Observable<Platform::Unit> LoreClicked() const;

    void ShowOverview(bool show);
    void ShowSkin(bool show);
    void ShowLore(bool show);
    void ShowShared(bool show);

private:
    Parts _parts;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::ProductDetails
