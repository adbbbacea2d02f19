/*
 * Walks the player through building a deck step by step and keeps what has been chosen so far. The
 * handlers take the step changes, element clicks and name edits and work on one shared state: the
 * current step, the elements, three blast choices and the resulting deck. Two tasks, one to
 * generate and one to save, run under cancellation tokens, so an answer can be dropped once it is
 * out of date. Outside code can read this state through const accessors but cannot change it.
 */
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "collection/decks/NewCollectionAutoDeckController.h"
#include "contracts/common/CommonEnums.h"
#include "platform/di/Di.h"
#include "platform/di/Roles.h"
#include "platform/rx/Disposable.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Tasks.h"

namespace VMR::Platform {
class Sprite;
}
namespace VMR::Core::Scenes::Transition::Loading {
class LoadingService;
}
namespace VMR::Core::Services::Layout {
class LayoutService;
}
namespace VMR::Core::Services::Localization {
class LocalizationService;
}
namespace VMR::Core::Services::Navigation::Back {
class BackService;
}
namespace VMR::Core::Services::Cards {
class DisplayCardsService;
}
namespace VMR::Core::Services::Audio {
class AudioService;
}
namespace VMR::Core::Scenes::Main::NewCollection {
class DeckModel;
class NewCollectionAutoDeckService;
class NewCollectionConsultationService;
class NewCollectionDeckBuilderService;
class NewCollectionDeckSAService;
class NewCollectionHeptagramService;
class NewCollectionNavigationService;
}  // namespace VMR::Core::Scenes::Main::NewCollection

namespace VMR::Core::Scenes::Main::NewCollection::Branches::AutoDeck {

// The automatic-deck wizard: elements, then a blast per level, then a name, then the server's deck, which
// the player saves and opens. A deck handed over by the editor keeps its name, its cards and, when it
// lacks none, its blasts, and the save writes over it.
class NewCollectionAutoDeckManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "NewCollectionAutoDeckManager";
    static constexpr std::string_view STEP_KEY = "collection/deck/auto-step";
    // Two slots, filled by position: with 2 and 6 it reads "2/6".
    static constexpr std::string_view STEP_FORMAT = "{0}/{1}";
    // The full walk: one step for the elements, three for the blasts, one for the name and one for
    // the generated deck, so 1 + 3 + 1 + 1 = 6.
    static constexpr int STEP_COUNT = 6;

    using CardElement = DTO::TcgCommon::CardElement;
    using SpecialAttack = DTO::TcgCommon::SpecialAttack;
    // A fresh entry holds SA_NONE, level 0 and a null icon, so a reader must allow for a blast
    // that is not chosen yet. The entry shares ownership of its icon, which therefore lives at
    // least as long as the entry.
    struct BlastChoice {
        SpecialAttack Sa = SpecialAttack::SA_NONE;
        int Level = 0;
        std::shared_ptr<Platform::Sprite> Icon;
    };

    using Inject = Platform::Deps<NewCollectionAutoDeckController, NewCollectionAutoDeckService, NewCollectionDeckSAService,
                                  NewCollectionHeptagramService, NewCollectionDeckBuilderService, NewCollectionNavigationService,
                                  NewCollectionConsultationService, Services::Cards::DisplayCardsService, Services::Audio::AudioService,
                                  Services::Localization::LocalizationService, Transition::Loading::LoadingService,
                                  Services::Layout::LayoutService, Services::Navigation::Back::BackService>;
    // The parameters follow the order of the types in Inject; a dependency added to one list
    // belongs at the same place in the other.
    NewCollectionAutoDeckManager(NewCollectionAutoDeckController& ui, NewCollectionAutoDeckService& autoDeck, NewCollectionDeckSAService& blasts,
                                 NewCollectionHeptagramService& heptagram, NewCollectionDeckBuilderService& builder,
                                 NewCollectionNavigationService& nav, NewCollectionConsultationService& consultation,
                                 Services::Cards::DisplayCardsService& display, Services::Audio::AudioService& audio,
                                 Services::Localization::LocalizationService& localization, Transition::Loading::LoadingService& loading,
                                 Services::Layout::LayoutService& layout, Services::Navigation::Back::BackService& back);
    ~NewCollectionAutoDeckManager() override;

    void Initialize() override;
    void Dispose() override;

    AutoDeckStepEnum CurrentStep() const { return _currentStep; }
    // This and the next two accessors return references into the manager, which follow later
    // changes and end with it. Copy the value to keep it longer.
    const std::vector<CardElement>& SelectedElements() const { return _selectedElementsList; }
    const std::array<BlastChoice, 3>& Blasts() const { return _blasts; }
    // Null until a deck has been stored.
    const std::shared_ptr<DeckModel>& GeneratedAutoDeck() const { return _generatedAutoDeck; }

private:
    void OnNextStep();
    void OnBackStep();
    void ShowStep();
    void EnterStep();
    void SaveBlastSelection(SpecialAttack sa, int level, std::shared_ptr<Platform::Sprite> icon);
    void StorePanelSelection();
    void BindElementButtons();
    void OnElementClicked(CardElement element);
    void OnNameChanged(const std::string& text);
    // The token comes by value, so the task does not depend on a reference to a source that a
    // later entry into the step may replace.
    Platform::Task<> GenerateAsync(Platform::CancellationToken token);
    Platform::Task<> SaveAsync(Platform::CancellationToken token);
    void OpenSavedDeck();
    void Leave();

    // The manager owns none of these thirteen objects; each must outlive it.
    NewCollectionAutoDeckController& _ui;
    NewCollectionAutoDeckService& _autoDeck;
    NewCollectionDeckSAService& _blastPanel;
    NewCollectionHeptagramService& _heptagram;
    NewCollectionDeckBuilderService& _builder;
    NewCollectionNavigationService& _nav;
    NewCollectionConsultationService& _consultation;
    Services::Cards::DisplayCardsService& _display;
    Services::Audio::AudioService& _audio;
    Services::Localization::LocalizationService& _localization;
    Transition::Loading::LoadingService& _loading;
    Services::Layout::LayoutService& _layout;
    Services::Navigation::Back::BackService& _back;

    AutoDeckStepEnum _currentStep = AutoDeckStepEnum::Elements;
    // Starts at the full six but is not constant, because a deck from the editor can pass over
    // steps: without the three blasts and the name, two would remain.
    int _stepCount = STEP_COUNT;
    // The vector keeps the order in which elements are added and does not refuse duplicates by
    // itself.
    std::vector<CardElement> _selectedElementsList;
    // One entry per blast level, at indices 0 to 2.
    std::array<BlastChoice, 3> _blasts{};
    bool _skipBlastSelection = false;
    bool _skipDeckName = false;
    std::shared_ptr<DeckModel> _generatedAutoDeck;
    std::unique_ptr<Platform::CancellationTokenSource> _life;
    // Each entry into the generated step asks again; an older answer is dropped.
    std::unique_ptr<Platform::CancellationTokenSource> _generation;
    Platform::CompositeDisposable _disposables;
    // Kept apart from _disposables, so the element click subscriptions can be dropped and made
    // again without ending the others.
    Platform::CompositeDisposable _elementClicks;
    Platform::Disposable _sceneBackDisposable;
    bool _left = false;
    bool _disposed = false;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::AutoDeck
