/*
 * Declares the view that presents the drawn card to the level-3 flow. Construct and SetCard supply
 * what it needs, after which Show and Hide start moves that run on their own. One token source
 * covers the display and the move of the latest call.
 */
#pragma once

#include <memory>

#include "platform/di/DiContainer.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"

namespace VMR::Platform {
class RectTransform;
}
namespace VMR::Core::Services::Cards {
class DisplayCardsService;
class NewCardUIDisplayer;
}  // namespace VMR::Core::Services::Cards
namespace VMR::Core::Scenes::Main::Play::Root::Parameters::Blasts {
struct BlastDrawOfFateParameters;
}
namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Models {
class PlayCardModel;
}

namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::DrawOfFate::View {

// The card a level-3 draw of fate drew, slid in over the duel at its default or emphasised place.
class PlayDrawOfFateCardController : public Platform::Behaviour {
public:
    using Parameters = Root::Parameters::Blasts::BlastDrawOfFateParameters;
    using Card = std::shared_ptr<const Root::Gameplay::Models::PlayCardModel>;
    // One length for every move: in, out, and from default to emphasised.
    static constexpr float DURATION = 0.25f;

    using InjectMethod = Platform::Deps<Core::Services::Cards::DisplayCardsService, Parameters>;
    // Keeps the addresses only, so both objects must outlive this component.
    void Construct(Core::Services::Cards::DisplayCardsService& display, const Parameters& parameters) {
        _display = &display;
        _params = &parameters;
    }

    PlayDrawOfFateCardController() = default;
    PlayDrawOfFateCardController(const PlayDrawOfFateCardController&) = delete;
    ~PlayDrawOfFateCardController() override;

    void SetCard(Core::Services::Cards::NewCardUIDisplayer& card);
    Core::Services::Cards::NewCardUIDisplayer* GetCard() const;

    // Without a card only the card already shown moves.
    void Show(Card card, bool isEmphasized);
    // Shrinks the card in place, then deactivates it.
    void Hide();
    // Does nothing when there is no card transform or no parameters; isEmphasized has no effect
    // when hiding.
    Platform::Task<> SetVisibleAsync(bool isVisible, bool isEmphasized, Platform::CancellationToken token);

protected:
    void OnDestroy() override;
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Platform::RectTransform* Rect();

    // Null until Construct; the code checks both pointers before use.
    Core::Services::Cards::DisplayCardsService* _display = nullptr;
    const Parameters* _params = nullptr;
    Platform::Handle<Core::Services::Cards::NewCardUIDisplayer> _card;
    // Filled by Rect on first need.
    Platform::Handle<Platform::RectTransform> _rect;
    // Renewed by each Show and Hide, and emptied by OnDestroy.
    std::unique_ptr<Platform::CancellationTokenSource> _token;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::DrawOfFate::View
