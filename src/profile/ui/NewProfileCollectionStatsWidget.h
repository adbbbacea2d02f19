/*
 * Declares a statistics row that is repainted as a whole through SetInfos. Besides its parts it
 * stores the colours they had before the first paint, which is how it can return from the
 * completed or greyed look. SetParts therefore belongs before the first SetInfos: the colours are
 * recorded once and are not taken again for new parts.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/math/Color.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace VMR::Core::Scenes::Transition::Profile::UI {

// One row of the collection statistics: owned out of total with a gauge, coloured when complete and
// greyed when the set has no such cards.
class NewProfileCollectionStatsWidget : public Platform::Behaviour {
public:
    // An absolute alpha, not a factor: a graphic at 0.5 goes to 0.33, not to 0.165.
    static constexpr float GREYED_ALPHA = 0.33f;

    // GreyedGraphics fade when the row is inactive, GraphicToGreyedOnCompleted when it is
    // complete; a row that is both fades both lists.
    struct Parts {
        Platform::Handle<Platform::Text> CurrentCountText;
        Platform::Handle<Platform::GameObject> CountDash;
        Platform::Handle<Platform::Text> MaxCountText;
        Platform::Handle<Platform::GameObject> GaugeContainer;
        Platform::Handle<Platform::Image> GaugeFill;
        std::vector<Platform::Handle<Platform::Graphic>> GreyedGraphics;
        Platform::Handle<Platform::GameObject> CompletedContainer;
        // Used for the gauge fill and the current count alike.
        Platform::Color ColorOnCompleted = Platform::Color::White();
        std::vector<Platform::Handle<Platform::Graphic>> GraphicToGreyedOnCompleted;
    };

    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    void SetInfos(const std::string& current, const std::string& max, float fill, bool showFill, bool isCompleted, bool active);

protected:
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    void Remember();
    void Grey(const std::vector<Platform::Handle<Platform::Graphic>>& graphics) const;

    Parts _parts;
    Platform::Color _currentCountTextColor = Platform::Color::White();
    Platform::Color _defaultGaugeColor = Platform::Color::White();
    // Handles rather than raw pointers, so a graphic that no longer exists is skipped on restore.
    std::vector<std::pair<Platform::Handle<Platform::Graphic>, Platform::Color>> _defaultGraphicColors;
    // Set by the first Remember and not cleared afterwards.
    bool _isInitialized = false;
};

}  // namespace VMR::Core::Scenes::Transition::Profile::UI
