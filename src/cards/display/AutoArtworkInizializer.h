/*
 * Holds the choice of one artwork and the surface to draw it on, and asks the injected card
 * service to paint it once, at Start.
 */
#pragma once

#include <string>

#include "contracts/common/CommonEnums.h"
#include "platform/engine/Engine.h"

namespace VMR::Core::Services::Cards {

class ArtworkDisplayerUI;
class DisplayCardsService;

// Shows a fixed artwork on its surface as soon as it is created.
class AutoArtworkInizializer : public Platform::Behaviour {
public:
    // The service is kept by address and not owned, so it must outlive its use in Start, which
    // does nothing if none was given.
    void Construct(DisplayCardsService& display) { _display = &display; }

    struct Settings {
        std::string Ian;
        bool IsFull = false;
        bool IsFoil = false;
        bool IsGreyscale = false;
        DTO::TcgCommon::ECardSkin Skin = DTO::TcgCommon::ECardSkin::ANIMATION_LEVEL_0;
        Platform::Handle<ArtworkDisplayerUI> Displayer;
    };
    // Must be called before Start, the one place that reads these values for painting.
    void SetSettings(Settings settings) { _settings = std::move(settings); }

protected:
    void Start() override;
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    DisplayCardsService* _display = nullptr;
    Settings _settings;
};

}  // namespace VMR::Core::Services::Cards
