/*
 * Declares the controller that turns a list of cards into a row of widgets and hands the list back
 * reordered. Construct supplies the tuning values and the card painter, SetParts the scene
 * objects, and ReorderAsync then owns the run from filling the row to emptying it. The input
 * handlers and the row's accessors are public, so a run can also be driven and inspected from
 * outside.
 */
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/di/DiContainer.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"
#include "ui/pointer/ClickEvent.h"

namespace VMR::Platform {
class Button;
class Canvas;
class RectTransform;
class Text;
}  // namespace VMR::Platform
namespace VMR::Core::Services::Cards {
class DisplayCardsService;
}
namespace VMR::Core::Scenes::Main::Play::Root::Parameters::Blasts {
struct BlastDrawOfFateParameters;
}
namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Models {
class PlayCardModel;
}

namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::DrawOfFate::View {

class PlayDrawOfFateReorderWidget;

// The level-2 overlay: the payload's cards in a row the player reorders by clicks and drags, given back
// in that order on validate.
class PlayDrawOfFateReorderController : public Platform::Behaviour {
public:
    using Parameters = Root::Parameters::Blasts::BlastDrawOfFateParameters;
    using Card = std::shared_ptr<Root::Gameplay::Models::PlayCardModel>;
    // Neighbours stand this much further apart than a card is wide.
    static constexpr float SPACING = 100.0f;

    struct Parts {
        Platform::Handle<PlayDrawOfFateReorderWidget> Template;
        Platform::Handle<Platform::RectTransform> Container;
        Platform::Handle<Platform::Text> Title;
        Platform::Handle<Platform::Button> ValidateButton;
        Platform::Handle<Platform::Canvas> Canvas;
    };

    using InjectMethod = Platform::Deps<Parameters, Core::Services::Cards::DisplayCardsService>;
    // Both are kept as plain pointers, so they must outlive the controller. Until this has run
    // Update does nothing and cards get no picture.
    void Construct(const Parameters& parameters, Core::Services::Cards::DisplayCardsService& display) {
        _params = &parameters;
        _display = &display;
    }

    PlayDrawOfFateReorderController() = default;
    // Listeners capture this, and the row's widgets are destroyed by their controller, so two
    // copies must not share them.
    PlayDrawOfFateReorderController(const PlayDrawOfFateReorderController&) = delete;
    ~PlayDrawOfFateReorderController() override;

    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    // The same cards in the order chosen; cancelled when the token is before validate.
    Platform::Task<std::vector<Card>> ReorderAsync(std::vector<Card> cards, std::string title, Platform::CancellationToken token);
    // Destroys the widgets and hides the container, but does not end a run: ReorderAsync goes on
    // waiting for validate.
    void Clear();
    float GetX(int index, int count) const;

    void OnClick(PlayDrawOfFateReorderWidget& widget, const ::VMR::Core::UI::ClickEvent& evt);
    void OnDrag(PlayDrawOfFateReorderWidget& widget, const ::VMR::Core::UI::DragEvent& evt);
    // Also the validate button's listener, added in Start.
    void OnValidate();

    // In the order of the row, first place first.
    const std::vector<Platform::Handle<PlayDrawOfFateReorderWidget>>& Widgets() const { return _widgets; }
    bool IsReordering() const { return _isReordering; }
    Card CardOf(const PlayDrawOfFateReorderWidget& widget) const;

protected:
    void Start() override;
    void Update() override;
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    int IndexOf(const PlayDrawOfFateReorderWidget& widget) const;

    const Parameters* _params = nullptr;
    Core::Services::Cards::DisplayCardsService* _display = nullptr;
    Parts _parts;
    // True from the start of ReorderAsync until it has cleared the row; Update moves nothing
    // outside that span.
    bool _isReordering = false;
    bool _isValidated = false;
    // Index i is slot i. Handles rather than pointers, so a widget destroyed elsewhere resolves to
    // null and is skipped.
    std::vector<Platform::Handle<PlayDrawOfFateReorderWidget>> _widgets;
    // Looked up by address and never used for order, which _widgets alone holds.
    std::unordered_map<const PlayDrawOfFateReorderWidget*, Card> _order;
    // Renewed per run and passed to the painting of its cards.
    std::unique_ptr<Platform::CancellationTokenSource> _paintToken;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::DrawOfFate::View
