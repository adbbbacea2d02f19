/*
 * Declares a plain view that knows neither its index nor which blast it shows;
 * PlayBlastsDetailsController pairs it with a slot and fills it. The parts are handed in through
 * SetParts, and ClickEvent looks up the button at the time of the call, so SetParts has to come
 * first.
 */
#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace VMR::Platform {
class Button;
class Image;
class Sprite;
class Text;
}  // namespace VMR::Platform

namespace VMR::Core::Scenes::Main::Play::Branches::UI::BlastsDetails::View {

// One entry of the blast details' list: the blast's artwork and level, marked when selected.
class PlayBlastDetailsWidget : public Platform::Behaviour {
public:
    struct Parts {
        Platform::Handle<Platform::Text> LevelText;
        Platform::Handle<Platform::Image> Artwork;
        Platform::Handle<Platform::Image> Selection;
        Platform::Handle<Platform::Button> Button;
    };

    PlayBlastDetailsWidget() = default;
    // A copy starts with the same handles as its source; RemapReferences is where they can be
    // redirected.
    PlayBlastDetailsWidget(const PlayBlastDetailsWidget&) = default;

    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    Platform::Observable<Platform::Unit> ClickEvent() const;
    void SetLevel(int level);
    void SetArtwork(std::shared_ptr<Platform::Sprite> artwork);
    void SetSelected(bool isSelected);

protected:
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Parts _parts;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI::BlastsDetails::View
