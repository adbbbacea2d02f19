/*
 * Opens the blast details for either side and fills them from the duel's init data and the live
 * slot states. A header click shows the opponent, and a right click on the footer's blast button
 * the player. Both go through Show, which fills the list, registers for back presses, fades the
 * panel in and selects the first entry. Select reads the side from _isPlayer, so that field is set
 * before it runs. Quit undoes the registration and fades the panel out.
 */
#include "duel/blasts/details/PlayBlastsDetailsManager.h"

#include <string>

#include "cards/blasts/PlayBlastsLibrary.h"
#include "contracts/helpers/StringUtils.h"
#include "contracts/helpers/extensions/RichTextExtensions.h"
#include "duel/blasts/details/PlayBlastsDetailsController.h"
#include "duel/client/DuelStatusService.h"
#include "duel/client/models/protocol/entities/DuelParticipant.h"
#include "duel/client/models/protocol/steps/InitializeStep.h"
#include "duel/hud/ui/footer/PlayFooterController.h"
#include "duel/hud/ui/header/PlayHeaderController.h"
#include "duel/scene/models/PlayBlastStateModel.h"
#include "duel/scene/models/PlayBlastsStateModel.h"
#include "duel/scene/services/PlayBlastService.h"
#include "shell/back/BackService.h"
#include "shell/localization/LocalizationService.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Main::Play::Branches::UI::BlastsDetails::Logic {

namespace {
using Core::Utils::Extensions::CancellationTokenSourceExtensions;
// White as the texts' colour tags write it.
constexpr std::string_view DETAILS_WHITE = "#FFFFFFFF";
}  // namespace

PlayBlastsDetailsManager::PlayBlastsDetailsManager(Core::Services::Duel::DuelStatusService& status,
                                                   Root::Gameplay::Services::PlayBlastService& blasts,
                                                   Core::Services::Localization::LocalizationService& localization,
                                                   const Blasts::View::PlayBlastsLibrary& icons,
                                                   Core::Services::Navigation::Back::BackService& back, Header::PlayHeaderController& header,
                                                   Footer::PlayFooterController& footer, View::PlayBlastsDetailsController& view)
    : _status(status), _blasts(blasts), _localization(localization), _icons(icons), _back(back), _header(header), _footer(footer), _view(view) {}

PlayBlastsDetailsManager::~PlayBlastsDetailsManager() = default;

void PlayBlastsDetailsManager::Initialize() {
    if (auto* view = _view.Get()) {
        _disposables.Add(view->SelectEvent().Subscribe([this](const int& index) { Select(index); }));
        _disposables.Add(view->QuitEvent().Subscribe([this](const Platform::Unit&) { Quit(); }));
    }
    if (auto* header = _header.Get())
        _disposables.Add(header->BlastsEvent().Subscribe([this](const Core::UI::ClickEvent&) { Show(false); }));
    if (auto* footer = _footer.Get())
        _disposables.Add(footer->BlastRightClickEvent().Subscribe([this](const Core::UI::ClickEvent&) { Show(true); }));
}

void PlayBlastsDetailsManager::Dispose() {
    _backDisposable.Dispose();
    _disposables.Dispose();
    CancellationTokenSourceExtensions::CancelAndDispose(_token);
    _token.reset();
}

void PlayBlastsDetailsManager::Show(bool isPlayer) {
    // The panel doesn't open while a blast is being aimed.
    if (_blasts.IsInputOngoing()) return;
    // Fill comes before any other change, so a side without blasts leaves the panel, its side and
    // its registration as they were.
    if (!Fill(isPlayer)) return;
    // A show while open (the other side clicked) keeps one registration: an older one left on the back
    // stack would swallow a later back press.
    _backDisposable.Dispose();
    _backDisposable = _back.Subscribe([this] { Quit(); });
    _isPlayer = isPlayer;
    // Show and Quit share this token source, so a new fade replaces the one still running.
    _token = CancellationTokenSourceExtensions::Renew(_token);
    if (auto* view = _view.Get()) view->SetVisibleAsync(true, _token->Token()).Forget();
    Select(0);
}

// Returns false only before the first change to the view, so a refusal never leaves the list half
// filled.
bool PlayBlastsDetailsManager::Fill(bool isPlayer) {
    auto* view = _view.Get();
    // The code below uses init without a null check of its own and relies on IsDuelInitialized
    // here.
    if (!view || !_status.IsDuelInitialized()) return false;
    const auto init = _status.Init().Value();
    const auto& participant = isPlayer ? init->Player : init->Opponent;
    if (!participant || !participant->SpecialAttacks || participant->SpecialAttacks->empty()) return false;
    const auto& blasts = *participant->SpecialAttacks;
    for (int index = 0; index < 3; ++index) {
        // Entries past the side's blasts are switched off: with two blasts, indexes 0 and 1 are
        // filled and 2 is disabled.
        if (static_cast<size_t>(index) < blasts.size()) {
            const auto& entry = blasts[static_cast<size_t>(index)];
            view->SetBlast(index, entry.Level, _icons.GetIcon(entry.Name, entry.Level));
        } else {
            view->SetDisabled(index);
        }
    }
    return true;
}

// Also reached through SelectEvent, at a time Show doesn't control, so it checks the init data and
// the index again.
void PlayBlastsDetailsManager::Select(int index) {
    auto* view = _view.Get();
    const auto init = _status.Init().Value();
    if (!view || !init) return;
    const auto& participant = _isPlayer ? init->Player : init->Opponent;
    if (!participant || !participant->SpecialAttacks || index < 0 || static_cast<size_t>(index) >= participant->SpecialAttacks->size())
        return;
    using Core::Utils::Extensions::RichTextExtensions;
    const auto& entry = (*participant->SpecialAttacks)[static_cast<size_t>(index)];
    const std::string key = Core::Utils::StringUtils::SanitizeEnum(entry.Name, true);
    const std::string name = _localization.Get("entity/blast/" + key + "/name");
    // The text is picked per level: for level 2 the key ends in description/level-2.
    const std::string description = _localization.Get("entity/blast/" + key + "/description/level-" + std::to_string(entry.Level));
    const std::string level = _localization.Get("play/level", {std::to_string(entry.Level)});
    // The number gets its colour tag before it goes into the translated text, so the tag wraps the
    // number alone.
    const std::string cost = _localization.Get("play/cost", {RichTextExtensions::Color(std::to_string(entry.Cost), DETAILS_WHITE)});
    view->SetSelection(index, name, level);
    view->SetDescription(description, _icons.GetIcon(entry.Name, entry.Level));
    view->SetCost(cost);
    // Name, level and cost come from the init data, but the uses left are live state from the
    // blast service, which may have no slots. In that case only the uses text is not set.
    const auto slots = _isPlayer ? _blasts.Player().Value() : _blasts.Opponent().Value();
    if (!slots) return;
    const auto slot = slots->GetIndex(index);
    if (!slot) return;
    // A negative count means unlimited: -1 gives the infinite text, 0 gives x0 and 2 gives x2.
    const std::string uses = slot->Count < 0 ? _localization.Get("common/infinite") : "x" + std::to_string(slot->Count);
    view->SetUsesLeft(_localization.Get("play/uses-left", {RichTextExtensions::Color(uses, DETAILS_WHITE)}));
}

// The registration goes first, so a back press during the fade-out no longer ends up here.
void PlayBlastsDetailsManager::Quit() {
    _backDisposable.Dispose();
    _token = CancellationTokenSourceExtensions::Renew(_token);
    if (auto* view = _view.Get()) view->SetVisibleAsync(false, _token->Token()).Forget();
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI::BlastsDetails::Logic
