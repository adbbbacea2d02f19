#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "collection/shell/DeckModel.h"
#include "platform/engine/Engine.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"

namespace VMR::Platform {
class Button;
class InputField;
class RectTransform;
class Text;
}  // namespace VMR::Platform

namespace VMR::Core::Scenes::Main::NewCollection::Branches::DeckContent {

// The deck page's main view: the name field, the thirty card slots, the three blast slots, the power and
// the card count with its warning when the deck is not complete.
class NewCollectionDeckContentController : public Platform::Behaviour {
public:
    static constexpr int SLOT_COUNT = 30;
    static constexpr std::string_view CARD_COUNT_FORMAT = "{0}/30";

    struct BlastSlot {
        Platform::Handle<Platform::Button> Button;
        Platform::Handle<Platform::Text> Title;
        Platform::Handle<Platform::Text> Level;
    };
    struct Parts {
        Platform::Handle<Platform::InputField> DeckNameInput;
        std::vector<Platform::Handle<Platform::Text>> CardSlots;
        std::vector<BlastSlot> BlastSlots;
        Platform::Handle<Platform::Text> DeckPowerText;
        Platform::Handle<Platform::Text> CardCountText;
        Platform::Handle<Platform::RectTransform> CardCountWarning;
    };

    NewCollectionDeckContentController() = default;
    NewCollectionDeckContentController(const NewCollectionDeckContentController&) = delete;
    ~NewCollectionDeckContentController() override { _subscriptions.Dispose(); }
    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    void Clear();
    // The next slot without a card, or none once all are taken.
    Platform::Text* GetNextEmptySlot();
    void SetDeckName(const std::optional<std::string>& name);
    // Slot i shows the blast of level i + 1 with the level text; an empty slot shows none.
    void SetBlastIcons(const std::shared_ptr<DeckModel::SpecialAttackList>& blasts, const std::string& levelText);
    void SetDeckPower(const std::string& text);
    void SetDeckCardCount(const std::string& text);
    void ShowCardCountWarning(bool show);

    // The whole text of the name field, on its submit.
    Platform::Observable<std::string> DeckNameChangedEvent() const { return _deckNameChanged.AsObservable(); }
    // The blast slot clicked: 0, 1 or 2.
    Platform::Observable<int> OpenBlastSelectionEvent() const { return _openBlastSelection.AsObservable(); }

protected:
    void Awake() override;
    void OnDestroy() override { _subscriptions.Dispose(); }

private:
    Parts _parts;
    size_t _filledSlots = 0;
    Platform::Subject<std::string> _deckNameChanged;
    Platform::Subject<int> _openBlastSelection;
    Platform::CompositeDisposable _subscriptions;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::DeckContent
