/*
 * Turns duel options into dropdown texts and back again. Fill sets the choices, SetSelection picks
 * the ones that match an options object, and Get reads the picked texts into a new options object.
 * Fill belongs before SetSelection, since a selection is looked up by its text among the choices.
 * The shown text is the only form in which this class keeps a value, so the writing and the
 * reading side must agree on each text. Every part is looked up through its handle at the moment
 * of use, and a missing one is passed over.
 */
#include "matchmaking/lobby/settings/view/LobbyCustomOptionsController.h"

#include <charconv>

#include "duel/client/models/protocol/entities/DuelCustomOptions.h"
#include "duel/client/models/protocol/entities/DuelCustomOptionsAvailableValues.h"
#include "platform/engine/ReferenceMap.h"
#include "platform/ui/Button.h"
#include "ui/widgets/AnimatedCanvasGroup.h"
#include "ui/widgets/CustomDropdown.h"

namespace VMR::Core::Scenes::Transition::Lobby::Settings::View {

using namespace Platform;
using Services::Duel::Models::Protocol::Entities::DuelCustomOptions;

namespace {

// A text that is not wholly a decimal integer reads as the option's default.
int32_t LobbyOptionNumber(const std::optional<std::string>& text, int32_t fallback) {
    // Nothing selected and an empty text both give the default before any parsing.
    if (!text || text->empty()) return fallback;
    int32_t value = 0;
    const char* first = text->data();
    const char* last = first + text->size();
    auto [end, error] = std::from_chars(first, last, value);
    // Both checks are needed: from_chars stops at the first character it can't use and still
    // reports success. "30" gives 30, "30s" leaves end short of last and gives the fallback, and a
    // number too large for int32_t sets the error and gives the fallback too.
    return error == std::errc() && end == last ? value : fallback;
}

void FillLobbyDropdown(Core::UI::CustomDropdown* dropdown, const std::optional<std::vector<int32_t>>& values) {
    if (dropdown) dropdown->Fill(LobbyCustomOptionsController::Stringify(values));
}

void SelectLobbyText(Core::UI::CustomDropdown* dropdown, const std::string& text) {
    if (dropdown) dropdown->TrySelect(text);
}

std::optional<std::string> LobbySelectedText(const Handle<Core::UI::CustomDropdown>& dropdown) {
    // A missing dropdown and a dropdown with no selection look the same to the caller: both are
    // nullopt.
    auto* live = dropdown.Get();
    return live ? live->SelectedValue().Value() : std::nullopt;
}

}  // namespace

void LobbyCustomOptionsController::RemapReferences(const ReferenceMap& map) {
    // These are all the handles in Parts; a handle added there has to be listed here to be
    // remapped.
    map.RemapAll(_parts.Group, _parts.CloseButton, _parts.BackgroundButton, _parts.StartingPlayer, _parts.TurnTime,
                 _parts.StartHealth, _parts.StartPower, _parts.PowerPerRound, _parts.MaxPlayablePower);
}

Observable<Unit> LobbyCustomOptionsController::CloseEvent() const {
    // Either button closes the panel, so the clicks are merged into one stream. The buttons are
    // looked up when this is called: one assigned later is not part of a stream already handed
    // out.
    std::vector<Observable<Unit>> sources;
    if (auto* close = _parts.CloseButton.Get()) sources.push_back(close->OnClickAsObservable());
    if (auto* background = _parts.BackgroundButton.Get()) sources.push_back(background->OnClickAsObservable());
    return Observable<Unit>::Merge(std::move(sources));
}

bool LobbyCustomOptionsController::IsVisible() const {
    auto* group = _parts.Group.Get();
    return group && group->IsVisible();
}

// The task is dropped on purpose; a caller that must wait for the group to finish uses
// SetVisibleAwaitable.
void LobbyCustomOptionsController::SetVisible(bool isVisible) { SetVisibleAwaitable(isVisible).Forget(); }

Task<> LobbyCustomOptionsController::SetVisibleAwaitable(bool isVisible) {
    if (auto* group = _parts.Group.Get()) return group->ShowAwaitable(isVisible);
    // With no group there is nothing to wait for, so a default task is returned.
    return {};
}

std::vector<Core::UI::CustomDropdown*> LobbyCustomOptionsController::Dropdowns() const {
    // Entries can be null when a handle has no target, so callers check each one.
    return {_parts.StartingPlayer.Get(), _parts.TurnTime.Get(),      _parts.StartHealth.Get(),
            _parts.StartPower.Get(),     _parts.PowerPerRound.Get(), _parts.MaxPlayablePower.Get()};
}

void LobbyCustomOptionsController::Fill(const AvailableValues* values) {
    // No values leaves the dropdowns with the choices they had.
    if (!values) return;
    // The starting player's choices are fixed texts, as the available values have no list for
    // them.
    if (auto* starting = _parts.StartingPlayer.Get())
        starting->Fill(std::vector<std::string>{std::string(RANDOM), std::string(HOST), std::string(JOINER)});
    FillLobbyDropdown(_parts.TurnTime.Get(), values->TurnTimeLimit);
    FillLobbyDropdown(_parts.StartHealth.Get(), values->StartingHealth);
    FillLobbyDropdown(_parts.StartPower.Get(), values->StartingPlayablePower);
    FillLobbyDropdown(_parts.PowerPerRound.Get(), values->PlayablePowerEarnedEachTurn);
    FillLobbyDropdown(_parts.MaxPlayablePower.Get(), values->MaximumPlayablePower);
}

std::vector<std::string> LobbyCustomOptionsController::Stringify(const std::optional<std::vector<int32_t>>& values) {
    std::vector<std::string> texts;
    // A missing list gives no texts, so that dropdown is filled with an empty list and does not
    // keep its old choices.
    if (!values) return texts;
    texts.reserve(values->size());
    for (int32_t value : *values) texts.push_back(Stringify(value));
    return texts;
}

std::string LobbyCustomOptionsController::Stringify(int32_t value) {
    // For example, -1 becomes "Unlimited" and 30 becomes "30".
    return value == -1 ? std::string(UNLIMITED) : std::to_string(value);
}

void LobbyCustomOptionsController::SetSelection(const Options* options) {
    if (!options) return;
    // HostStarts has three states: empty is "Random", true is "Host" and false is "Joiner".
    // Testing it as a plain bool would only tell whether it is set, hence the dereference.
    const std::string_view starting = !options->HostStarts ? RANDOM : (*options->HostStarts ? HOST : JOINER);
    SelectLobbyText(_parts.StartingPlayer.Get(), std::string(starting));
    SelectLobbyText(_parts.TurnTime.Get(), Stringify(options->TurnTimeLimit));
    SelectLobbyText(_parts.StartHealth.Get(), Stringify(options->StartingHealth));
    SelectLobbyText(_parts.StartPower.Get(), Stringify(options->StartingPlayablePower));
    SelectLobbyText(_parts.PowerPerRound.Get(), Stringify(options->PlayablePowerEarnedEachTurn));
    SelectLobbyText(_parts.MaxPlayablePower.Get(), Stringify(options->MaximumPlayablePower));
}

void LobbyCustomOptionsController::SetInteractable(bool isInteractable) {
    for (auto* dropdown : Dropdowns())
        if (dropdown) dropdown->SetInteractable(isInteractable);
}

std::shared_ptr<const LobbyCustomOptionsController::Options> LobbyCustomOptionsController::Get() const {
    const auto starting = LobbySelectedText(_parts.StartingPlayer);
    // Stays empty for "Random" and for no selection, which is the same empty state that
    // SetSelection shows as "Random".
    std::optional<bool> hostStarts;
    if (starting == HOST) hostStarts = true;
    if (starting == JOINER) hostStarts = false;
    // The turn time is read ahead of the others because its text has a special case: a limit of -1
    // shown by SetSelection as "Unlimited" comes back here as -1.
    const auto turn = LobbySelectedText(_parts.TurnTime);
    // Only the turn time knows no limit; "Unlimited" elsewhere is not a number and reads as the default.
    const int32_t turnTime = turn == UNLIMITED ? -1 : LobbyOptionNumber(turn, DuelCustomOptions::DEFAULT_TURN_TIME_LIMIT);
    // The arguments go by position and five of them are int32_t, so two swapped ones would still
    // compile. The result is a new object on each call and does not follow later changes in the
    // dropdowns.
    return std::make_shared<const DuelCustomOptions>(
        hostStarts, turnTime,
        LobbyOptionNumber(LobbySelectedText(_parts.StartHealth), DuelCustomOptions::DEFAULT_STARTING_HEALTH),
        LobbyOptionNumber(LobbySelectedText(_parts.StartPower), DuelCustomOptions::DEFAULT_STARTING_PLAYABLE_POWER),
        LobbyOptionNumber(LobbySelectedText(_parts.PowerPerRound), DuelCustomOptions::DEFAULT_PLAYABLE_POWER_EARNED_EACH_TURN),
        LobbyOptionNumber(LobbySelectedText(_parts.MaxPlayablePower), DuelCustomOptions::DEFAULT_MAXIMUM_PLAYABLE_POWER));
}

}  // namespace VMR::Core::Scenes::Transition::Lobby::Settings::View
