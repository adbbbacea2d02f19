/*
 * Declares the wizard's steps and the view that shows them. Data flows one way in each direction:
 * user actions leave through the event streams, and the manager answers through the methods that
 * switch steps, mark shares, add cards and toggle buttons. The parts have to be set before Awake,
 * which subscribes to the buttons and the name field it finds there.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "contracts/common/CommonEnums.h"
#include "platform/engine/Engine.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Unit.h"

namespace VMR::Platform {
class Button;
class InputField;
class RectTransform;
class Text;
}  // namespace VMR::Platform
namespace VMR::Core::Services::Cards {
class CardModel;
class SquareCardUIDisplayer;
}  // namespace VMR::Core::Services::Cards
namespace VMR::Core::Services::Matchmaking {
class DeckSelectionWidget;
}

namespace VMR::Core::Scenes::Main::NewCollection::Branches::AutoDeck {

class NewCollectionAutoDeckElementStatWidget;
class NewCollectionAutoDeckElementWidget;

// The numbers matter and must stay consecutive. The manager shows value plus one as the step
// number, so Name reads as 5, and gets the blast level by subtracting BlastLevelOne, so
// BlastLevelThree gives 3 - 1 = 2.
enum class AutoDeckStepEnum { Elements = 0, BlastLevelOne = 1, BlastLevelTwo = 2, BlastLevelThree = 3, Name = 4, Generated = 5 };

// The wizard's view: one container per step, the deck tile from the second step on, the element shares,
// the generated deck's cards and the saved deck's tile.
class NewCollectionAutoDeckController : public Platform::Behaviour {
public:
    using CardElement = DTO::TcgCommon::CardElement;
    using CardPtr = std::shared_ptr<Services::Cards::CardModel>;
    static constexpr const char* SHARE_FORMAT = "F0";

    // Handles to the placed objects, checked for null at each use. ElementStats holds the share
    // displays and is searched by element, so its order carries no meaning for the marking.
    struct Parts {
        Platform::Handle<Platform::Button> BackButton, NextButton, SaveDeckButton, OpenSavedDeckButton;
        Platform::Handle<Platform::Text> StepText;
        Platform::Handle<Platform::GameObject> DeckContainer;
        Platform::Handle<Services::Matchmaking::DeckSelectionWidget> DeckWidget;
        Platform::Handle<Platform::GameObject> ElementsContainer;
        Platform::Handle<Platform::RectTransform> ElementsButtonContainer;
        std::vector<Platform::Handle<NewCollectionAutoDeckElementStatWidget>> ElementStats;
        Platform::Handle<Platform::GameObject> BlastContainer;
        Platform::Handle<Platform::GameObject> NameContainer;
        Platform::Handle<Platform::InputField> NameInput;
        Platform::Handle<Platform::GameObject> GeneratedDeckContainer;
        Platform::Handle<Platform::RectTransform> CardContainer;
        // Copied for each card of the generated deck and hidden itself.
        Platform::Handle<Services::Cards::SquareCardUIDisplayer> CardTemplate;
        // Opened after a successful save; step changes leave it alone.
        Platform::Handle<Platform::GameObject> SavedDeckContainer;
        Platform::Handle<Services::Matchmaking::DeckSelectionWidget> SavedDeckWidget;
    };

    NewCollectionAutoDeckController() = default;
    // The subscriptions made in Awake hold the address of this object and of its subjects, which a
    // copy would not share.
    NewCollectionAutoDeckController(const NewCollectionAutoDeckController&) = delete;
    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    // Listeners get an observable and cannot push events themselves; the subjects stay private to
    // this view.
    Platform::Observable<Platform::Unit> NextEvent() const { return _next.AsObservable(); }
    Platform::Observable<Platform::Unit> BackEvent() const { return _back.AsObservable(); }
    Platform::Observable<Platform::Unit> SaveDeckEvent() const { return _save.AsObservable(); }
    Platform::Observable<Platform::Unit> OpenSavedDeckEvent() const { return _openSaved.AsObservable(); }
    Platform::Observable<std::string> NameChangedEvent() const { return _nameChanged.AsObservable(); }

    void OnStepChanged(const std::string& stepText, AutoDeckStepEnum step);
    // Marks the first share of the element, then writes every share from the count of marked ones.
    void SetElementStat(CardElement element, bool selected);
    // Null when the view lacks the template or the container, so check before painting.
    Services::Cards::SquareCardUIDisplayer* AddDeckCard(const CardPtr& card);
    void ClearCards();
    void ShowSavedDeck();
    // Looked up anew on each call, because the wheel's buttons may be filled after the view
    // exists. Empty without a container.
    std::vector<NewCollectionAutoDeckElementWidget*> GetElementsWidget() const;
    void SetNextInteractable(bool interactable);
    // Hidden when there is nothing to save.
    void ShowSaveButton(bool show);
    // Empty both for an empty field and for a missing one, and the manager keeps Next disabled in
    // either case.
    std::string NameText() const;
    // May be null, as may the saved deck's tile below.
    Services::Matchmaking::DeckSelectionWidget* DeckWidget() const;
    Services::Matchmaking::DeckSelectionWidget* SavedDeckWidget() const;
    const std::vector<Platform::Handle<Services::Cards::SquareCardUIDisplayer>>& Cards() const { return _cards; }

    // "100/n" without decimals and a percent sign: 33% for three, 14% for seven.
    static std::string ShareText(int selectedCount);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Parts _parts;
    // The copies made by AddDeckCard, in the order they were added; ClearCards destroys exactly
    // these.
    std::vector<Platform::Handle<Services::Cards::SquareCardUIDisplayer>> _cards;
    Platform::CompositeDisposable _subscriptions;
    Platform::Subject<Platform::Unit> _next, _back, _save, _openSaved;
    Platform::Subject<std::string> _nameChanged;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::AutoDeck
