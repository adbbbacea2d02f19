/*
 * Turns the selected card or the aimed rune into localized text for the hint box. Both
 * subscriptions write to the same view without merging their state, so a null from one clears a
 * hint set by the other. A third subscription moves the box when the screen is resized.
 */
#include "duel/hud/ui/runeshint/PlayRunesHintManager.h"

#include <algorithm>
#include <vector>

#include "assets/RuneModel.h"
#include "contracts/helpers/StringUtils.h"
#include "contracts/helpers/extensions/RichTextExtensions.h"
#include "duel/hud/runeinput/PlayRuneInputService.h"
#include "duel/hud/ui/runeshint/PlayRunesHintController.h"
#include "duel/scene/models/PlayCardModel.h"
#include "duel/scene/services/PlayHandService.h"
#include "shell/localization/LocalizationService.h"
#include "systems/device/PlatformSystem.h"

namespace VMR::Core::Scenes::Main::Play::Branches::UI::RunesHint {

using Core::Utils::StringUtils;

PlayRunesHintManager::PlayRunesHintManager(Core::Services::Localization::LocalizationService& localization,
                                           Root::Gameplay::Services::PlayHandService& hand,
                                           Helpers::RuneInput::PlayRuneInputService& runeInput, PlayRunesHintController& view,
                                           Core::Systems::Device::PlatformSystem& platform)
    : _localization(localization), _hand(hand), _runeInput(runeInput), _view(&view), _platform(platform) {}

void PlayRunesHintManager::Initialize() {
    // Places the box at once, without waiting for a resize event.
    OnResize();
    _disposables.Add(_hand.Selection().Subscribe(
        [this](const std::shared_ptr<Root::Gameplay::Models::PlayCardModel>& card) { OnHandSelection(card); }));
    _disposables.Add(_runeInput.Input().Subscribe(
        [this](const std::optional<Core::Services::Cards::RuneModel>& rune) { OnRuneHintChanged(rune); }));
    _disposables.Add(_platform.ObservableResizeEvent().Subscribe([this](const auto&) { OnResize(); }));
}

// Drops all three subscriptions together, so no callback reaches this object afterwards.
void PlayRunesHintManager::Dispose() { _disposables.Dispose(); }

float PlayRunesHintManager::PositionY(float middleNormalized) {
    const float t = std::clamp(middleNormalized, 0.0f, 1.0f);
    // Linear from -230 to -290: 0 gives -230, 0.5 gives -260, and 1 or more gives -290.
    return -230.0f - 60.0f * t;
}

void PlayRunesHintManager::OnResize() {
    if (auto* view = _view.Get()) view->SetY(PositionY(_platform.MiddleNormalized()));
}

void PlayRunesHintManager::OnHandSelection(const std::shared_ptr<Root::Gameplay::Models::PlayCardModel>& card) {
    auto* view = _view.Get();
    if (!view) return;
    // No card, no rune list and an empty list all end in a blank hint, which hides the box.
    if (!card || !card->Runes() || card->Runes()->empty()) {
        view->Show(std::string());
        return;
    }
    const auto& runes = *card->Runes();
    std::string hint = "Rune";
    // The plural starts at two, so one rune reads "Rune: ..." and two read "Runes: ..., ...". This
    // prefix is fixed text, while the names come from localization.
    if (runes.size() >= 2) hint += "s";
    hint += ": ";
    for (size_t i = 0; i < runes.size(); ++i) {
        const std::string name = _localization.Get("entity/rune/" + StringUtils::SanitizeEnum(runes[i].Name, true) + "/name");
        // The name is coloured before it goes into the localized phrase, so the level and the
        // words around it keep the label's colour.
        const std::string colored = Core::Utils::Extensions::RichTextExtensions::Color(name, view->RunesColor);
        if (i > 0) hint += ", ";
        hint += _localization.Get("card-details/blast", {colored, std::to_string(runes[i].Level)});
    }
    view->Show(hint);
}

// Shows the explanation for the rune's exact level: level 2 looks up a key ending in
// "/hint/level-2". Every level a rune can have therefore needs its own localization entry.
void PlayRunesHintManager::OnRuneHintChanged(const std::optional<Core::Services::Cards::RuneModel>& rune) {
    auto* view = _view.Get();
    if (!view) return;
    if (!rune) {
        view->Show(std::string());
        return;
    }
    view->Show(_localization.Get("entity/rune/" + StringUtils::SanitizeEnum(rune->Name, true) + "/hint/level-" +
                                 std::to_string(rune->Level)));
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI::RunesHint
