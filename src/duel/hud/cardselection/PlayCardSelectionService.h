#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "duel/scene/models/PlayCardModel.h"
#include "platform/di/Di.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Tasks.h"
#include "ui/pointer/ClickEvent.h"
#include "utils/DateTime.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Services::Audio {
class AudioService;
}
namespace VMR::Core::Services::Cards {
class DisplayCardsService;
}
namespace VMR::Core::Services::Duel {
class DuelStatusService;
}
namespace VMR::Core::Services::Time {
class TimeService;
}
namespace VMR::Core::Services::Localization {
class LocalizationService;
}
namespace VMR::Core::Scenes::Main::Play::Branches::World::Helpers {
class PlayAssetsService;
}
namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Services {
class PlayBoardService;
class PlaySwapTurnService;
}  // namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Services

namespace VMR::Core::Scenes::Main::Play::Branches::Helpers::CardSelection {

class PlayCardSelectionController;

// Shows duel cards in a fan over the board, face down, turns them up and lets the player pick up to a
// number of them and validate, optionally against server-time start and end dates. One selection at a
// time: a newer one or a turn swap ends the running one cancelled.
class PlayCardSelectionService : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "PlayCardSelectionService";
    static constexpr std::string_view STARTS_KEY = "play/mulligan/starts";
    static constexpr std::string_view ENDS_KEY = "play/mulligan/ends";

    using CardValue = std::shared_ptr<Root::Gameplay::Models::PlayCardModel>;
    using CardList = std::vector<CardValue>;
    using SelectionList = std::optional<std::vector<std::string>>;
    using Result = std::optional<CardList>;

    // Everything a selection is asked with, in the order the callers give it.
    struct Request {
        CardList Cards;
        int32_t Count = 0;
        bool UsePlayersCardBack = true;
        SelectionList Preselection;
        std::optional<std::string> Title;
        std::optional<Core::Utils::DateTime> StartAt;
        std::optional<Core::Utils::DateTime> EndAt;
        bool HideAtValidation = true;
        bool IsPositiveSelection = true;
        bool IsSelectionMandatory = false;
        bool WithRevealBoardButton = false;
        float ShiftY = 0.0f;
    };

    using Inject = Platform::Deps<Core::Services::Audio::AudioService, World::Helpers::PlayAssetsService,
                                  Core::Services::Cards::DisplayCardsService, Core::Services::Duel::DuelStatusService,
                                  Core::Services::Time::TimeService, Core::Services::Localization::LocalizationService,
                                  Root::Gameplay::Services::PlayBoardService, Root::Gameplay::Services::PlaySwapTurnService,
                                  PlayCardSelectionController>;
    PlayCardSelectionService(Core::Services::Audio::AudioService& audio, World::Helpers::PlayAssetsService& assets,
                             Core::Services::Cards::DisplayCardsService& display, Core::Services::Duel::DuelStatusService& status,
                             Core::Services::Time::TimeService& time, Core::Services::Localization::LocalizationService& localization,
                             Root::Gameplay::Services::PlayBoardService& board,
                             Root::Gameplay::Services::PlaySwapTurnService& swapTurn, PlayCardSelectionController& view);

    void Initialize() override;
    void Dispose() override;

    // The chosen cards in the order given; none when validated empty, timed out or given no card. Ends
    // cancelled when a newer selection, a turn swap or the scene's end stops it.
    Platform::Task<Result> SelectAwaitable(Request request);
    Platform::Task<Result> SelectAwaitable(CardList cards, int32_t count, bool usePlayersCardBack, SelectionList preselection,
                                           std::optional<std::string> title, std::optional<Core::Utils::DateTime> startAt,
                                           std::optional<Core::Utils::DateTime> endAt, bool hideAtValidation,
                                           bool isPositiveSelection, bool isSelectionMandatory, bool withRevealBoardButton,
                                           float shiftY);

    // Each change of the picked card uuids; none once the overlay is cleared.
    Platform::ReadOnlyReactiveProperty<SelectionList> Selection() const { return _selection->AsReadOnly(); }
    void SetSelection(SelectionList selecteds);
    // The leaving animation, the given cards flying out to the right.
    Platform::Task<> HideAsync(SelectionList selection, Platform::CancellationToken token);

private:
    Platform::Task<Result> SelectAsync(Request request, Platform::CancellationToken token);
    Platform::Task<> WaitForDateAsync(Core::Utils::DateTime date, Platform::CancellationToken token);
    void OnCardClick(const std::string& cardUuid);
    void OnValidate();
    void OnRevealBoard(const ::VMR::Core::UI::ClickEvent& click);
    void Refresh();
    void Clear();

    Core::Services::Audio::AudioService& _audio;
    World::Helpers::PlayAssetsService& _assets;
    Core::Services::Cards::DisplayCardsService& _display;
    Core::Services::Duel::DuelStatusService& _status;
    Core::Services::Time::TimeService& _time;
    Core::Services::Localization::LocalizationService& _localization;
    Root::Gameplay::Services::PlayBoardService& _board;
    Root::Gameplay::Services::PlaySwapTurnService& _swapTurn;
    PlayCardSelectionController& _view;

    std::unique_ptr<Platform::ReactiveProperty<SelectionList>> _selection;
    std::optional<CardList> _content;
    int32_t _selectionSize = 0;
    bool _isSelectionMandatory = false;
    bool _isRevealed = false;
    bool _isValidated = false;
    std::unique_ptr<Platform::CancellationTokenSource> _token;
    Platform::Task<Result> _task;
    Platform::CompositeDisposable _disposables;
    Core::Utils::Logging::Log _log{LOG};
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Helpers::CardSelection
