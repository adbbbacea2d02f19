/*
 * Fills and animates the zoomed card overlay, and turns its clicks, rune button presses and drags
 * into events for its owner. Awake connects the input parts to three subjects, which OnDestroy
 * completes after dropping the input subscriptions. Showing a card rebuilds the alteration lines,
 * sizes the panel from their number, prepares the runes and then awaits the shared show or hide
 * animation. Parts are reached through handles that are tested at each use, so a missing one costs
 * its own piece of the overlay, except for the group, panel and card rect, without which nothing
 * is animated.
 */
#include "duel/hud/ui/carddetails/PlayCardDetailsController.h"

#include <algorithm>

#include "assets/GlobalCardExtrasService.h"
#include "assets/libraries/CardExtrasLibrary.h"
#include "cards/CardModel.h"
#include "cards/display/NewCardUIDisplayer.h"
#include "contracts/helpers/StringUtils.h"
#include "duel/hud/ui/carddetails/PlayCardDetailsWidgets.h"
#include "duel/scene/models/PlayAlterationModel.h"
#include "duel/scene/models/PlayCardModel.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ReferenceMap.h"
#include "platform/rx/Subject.h"
#include "platform/task/CancellationToken.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "shell/localization/LocalizationService.h"
#include "ui/Clickable.h"
#include "ui/pointer/Draggable.h"
#include "utils/Interpolation.h"
#include "utils/extensions/CollectionExtensions.h"
#include "utils/extensions/RectTransformExtensions.h"
#include "utils/json/EnumTable.h"

namespace VMR::Core::Scenes::Main::Play::Branches::UI::CardDetails::View {

using Core::Utils::StringUtils;

PlayCardDetailsController::PlayCardDetailsController()
    : _quit(std::make_unique<Platform::Subject<Platform::Unit>>()),
      _toggleRunes(std::make_unique<Platform::Subject<Platform::Unit>>()),
      _drag(std::make_unique<Platform::Subject<Core::UI::DragEvent>>()) {}
// A copy gets fresh subjects, so subscribers of the source do not hear the copy's clicks. The
// subscriptions, the alteration lines and _wired are left at their defaults, which lets the copy's
// own Awake connect it. Its _parts still hold the source's handles until RemapReferences has run.
PlayCardDetailsController::PlayCardDetailsController(const PlayCardDetailsController& other)
    : Platform::Behaviour(other),
      _parts(other._parts),
      _extras(other._extras),
      _cardExtras(other._cardExtras),
      _localization(other._localization),
      _quit(std::make_unique<Platform::Subject<Platform::Unit>>()),
      _toggleRunes(std::make_unique<Platform::Subject<Platform::Unit>>()),
      _drag(std::make_unique<Platform::Subject<Core::UI::DragEvent>>()) {}
// Defined here because the header only forward-declares Subject, and the unique_ptr members need
// the complete type to destroy it.
PlayCardDetailsController::~PlayCardDetailsController() = default;

void PlayCardDetailsController::SetServices(Core::Services::Addressables::GlobalCardExtrasService* extras,
                                            Core::Services::Addressables::CardExtrasLibrary* cardExtras,
                                            Core::Services::Localization::LocalizationService* localization) {
    _extras = extras;
    _cardExtras = cardExtras;
    _localization = localization;
}

void PlayCardDetailsController::Awake() {
    // Without this guard a second Awake would subscribe again, and one click would be sent twice.
    if (_wired) return;
    _wired = true;
    if (auto* clickable = _parts.Clickable.Get())
        _disposables.Add(clickable->LeftClickEvent().Subscribe([this](const Core::UI::ClickEvent&) { _quit->OnNext(Platform::Unit{}); }));
    if (auto* button = _parts.RunesButton.Get()) button->OnClick().AddListener([this] { _toggleRunes->OnNext(Platform::Unit{}); });
    if (auto* draggable = _parts.Draggable.Get())
        _disposables.Add(draggable->DragEvent().Subscribe([this](const Core::UI::DragEvent& evt) { _drag->OnNext(evt); }));
    // The template stays in the tree as the model for new lines but must not appear as a line
    // itself.
    if (auto* line = _parts.Template.Get()) line->GetGameObject().SetActive(false);
}

// Moves the handles from the source's subtree to the matching objects given by the map. A handle
// added to Parts has to be listed here too, or a copy would go on driving the source's object; the
// rune entries sit in a vector and are remapped one by one.
void PlayCardDetailsController::RemapReferences(const Platform::ReferenceMap& map) {
    map.RemapAll(_parts.Group, _parts.Effects, _parts.Scroll, _parts.Template, _parts.Container, _parts.CardDisplayer,
                 _parts.CardDisplayerRect, _parts.CardName, _parts.CardLabel, _parts.Owner, _parts.Control, _parts.RunesContainer,
                 _parts.RunesButton, _parts.NoAlteration, _parts.BottomGradient, _parts.Clickable, _parts.Draggable);
    for (auto& rune : _parts.Runes) map.Remap(rune);
}

void PlayCardDetailsController::OnDestroy() {
    // Input is cut off before the subjects complete, so the subscribed clicks and drags cannot
    // push into a finished stream.
    _disposables.Dispose();
    _quit->OnCompleted();
    _toggleRunes->OnCompleted();
    _drag->OnCompleted();
}

Platform::Observable<Platform::Unit> PlayCardDetailsController::QuitEvent() const { return _quit->AsObservable(); }
Platform::Observable<Platform::Unit> PlayCardDetailsController::ToggleRunesEvent() const { return _toggleRunes->AsObservable(); }
Platform::Observable<Core::UI::DragEvent> PlayCardDetailsController::DragEvent() const { return _drag->AsObservable(); }

bool PlayCardDetailsController::AreRunesVisibles() const {
    auto* runes = _parts.RunesContainer.Get();
    return runes && runes->GetGameObject().ActiveSelf();
}

// Zero or one alteration gives 300, two give 140 + 160 * 2 = 460 and three give 620. From four on
// the height stays at 720 and the list scrolls instead, so the limit of three must match the one
// in ShowAsync.
float PlayCardDetailsController::PanelHeight(size_t alterations) {
    if (alterations <= 1) return 300.0f;
    if (alterations <= 3) return 140.0f + 160.0f * static_cast<float>(alterations);
    return 720.0f;
}

// For example "CAPTURE_IMMUNE" becomes "capture_immune", then "capture immune", then "Capture
// immune".
std::string PlayCardDetailsController::FallbackName(std::string_view typeName) {
    std::string name = StringUtils::ToLower(typeName);
    std::replace(name.begin(), name.end(), '_', ' ');
    return StringUtils::ToFirstLetterUppercase(name);
}

// Gives an empty string when no localization service is set, which SourceText treats like a blank
// translation.
std::string PlayCardDetailsController::Text(const std::string& key) const { return _localization ? _localization->Get(key) : std::string(); }

std::string PlayCardDetailsController::SourceText(const Alteration& alteration) const {
    const std::string text = Text("play/alteration/" + StringUtils::SanitizeEnum(alteration.Source));
    if (!StringUtils::IsBlank(text)) return text;
    return FallbackName(Core::Utils::Json::EnumToName(alteration.Source));
}

std::optional<PlayCardDetailsController::Sprites> PlayCardDetailsController::GetSprites(const Alteration* alteration) const {
    if (!alteration) return std::nullopt;
    // Elements take precedence over the source: an alteration with elements shows their icons even
    // if its source is CAPTURE_IMMUNE. Without the extras service each element still adds a null
    // entry, so the list keeps one entry per element.
    if (!alteration->Elements.empty()) {
        Sprites icons;
        for (const auto element : alteration->Elements) icons.push_back(_extras ? _extras->GetElementIconSprite(element) : nullptr);
        return icons;
    }
    if (alteration->Source == DTO::TcgCommon::AlterationType::CAPTURE_IMMUNE) return Sprites{_parts.CaptureImmuneSprite};
    return std::nullopt;
}

Core::Services::Cards::ICardDisplayer* PlayCardDetailsController::GetCardDisplayer() const { return _parts.CardDisplayer.Get(); }

void PlayCardDetailsController::Tilt(Platform::Vector2 orientation) {
    if (auto* rect = _parts.CardDisplayerRect.Get()) rect->SetLocalEulerAngles({orientation.x, orientation.y, 0.0f});
}

void PlayCardDetailsController::SetRunesOverlayVisible(bool isVisible) {
    if (auto* runes = _parts.RunesContainer.Get()) runes->GetGameObject().SetActive(isVisible);
}

void PlayCardDetailsController::SetRunes(const Card& card) {
    // The explanations start closed for each card, even if they were open for the last one.
    SetRunesOverlayVisible(false);
    const auto& runes = card.Model() ? card.Model()->Runes : nullptr;
    const bool hasRunes = runes && !runes->empty();
    if (auto* button = _parts.RunesButton.Get()) button->GetGameObject().SetActive(hasRunes);
    // The entries may keep an earlier card's texts here; they stay out of sight because the
    // overlay is closed and its button is hidden.
    if (!hasRunes) return;
    for (size_t i = 0; i < _parts.Runes.size(); ++i) {
        auto* entry = _parts.Runes[i].Get();
        if (!entry) continue;
        // The entries are a fixed set reused for each card. With three entries and one rune, entry
        // 0 is filled and entries 1 and 2 are switched off; runes beyond the last entry are not
        // shown.
        if (i >= runes->size()) {
            entry->GetGameObject().SetActive(false);
            continue;
        }
        const auto& rune = (*runes)[i];
        const std::string lower = StringUtils::SanitizeEnum(rune.Name);
        const std::string name = Text("entity/rune/" + lower + "/name");
        const std::string level = std::to_string(rune.Level);
        const std::string title = _localization ? _localization->Get("card-details/blast", {name, level}) : std::string();
        // The level is part of the key, so a level 2 rune reads its text from
        // ".../description/level-2".
        const std::string description = Text("entity/rune/" + lower + "/description/level-" + level);
        entry->Set(_cardExtras ? _cardExtras->GetRune(rune.Name) : nullptr, title, description);
        entry->GetGameObject().SetActive(true);
    }
}

Platform::Task<> PlayCardDetailsController::ShowAsync(std::shared_ptr<Card> card, std::string owner, std::string controller,
                                                      Platform::CancellationToken token) {
    // The old texts and lines are left in place, so the overlay fades out with the last card's
    // details still on it.
    if (!card) {
        co_await ShowAsync(false, token);
        co_return;
    }
    // The lines of the last card go; the held handles are dropped with them, never read again.
    Core::Utils::Extensions::CollectionExtensions::DestroyAndClear(_widgets);
    if (auto* text = _parts.CardName.Get()) text->SetText(card->Model() ? card->Model()->Name.value_or("") : "");
    if (auto* text = _parts.CardLabel.Get()) text->SetText(card->Model() ? card->Model()->Title.value_or("") : "");
    const auto& alterations = card->Alterations();
    // An absent list counts as zero. The count comes from the card and not from the lines built,
    // so the panel's height follows it even if the template or container is gone.
    const size_t count = alterations ? alterations->size() : 0;
    auto* container = _parts.Container.Get();
    auto* original = _parts.Template.Get();
    if (alterations && container && original) {
        for (const auto& alteration : *alterations) {
            auto& line = Platform::Instantiate(*original, &container->GetTransform());
            std::string label = SourceText(alteration);
            if (alteration.Level) label += " (" + (_localization ? _localization->Get("play/level", {std::to_string(*alteration.Level)}) : "") + ")";
            const auto icons = GetSprites(&alteration);
            // The pointer refers to a local of this iteration; null tells the line that it has no
            // icons.
            line.Show(label, alteration.Power, icons ? &*icons : nullptr);
            // The template was switched off in Awake, so its copy has to be switched on.
            line.GetGameObject().SetActive(true);
            _widgets.emplace_back(&line);
        }
    }
    if (auto* text = _parts.Control.Get()) text->SetText(controller);
    if (auto* text = _parts.Owner.Get()) text->SetText(owner);
    // Three lines fit in the panel; from the fourth on it scrolls, and the gradient at the bottom
    // is shown along with that.
    const bool scrolls = count > 3;
    if (auto* scroll = _parts.Scroll.Get()) scroll->SetVertical(scrolls);
    if (auto* gradient = _parts.BottomGradient.Get()) gradient->GetGameObject().SetActive(scrolls);
    // Clears the offset left by scrolling the last card's list, so the new one starts at its first
    // line.
    if (container) Core::Utils::Extensions::RectTransformExtensions::SetTop(*container, 0.0f);
    const float height = PanelHeight(count);
    if (auto* effects = _parts.Effects.Get()) effects->SetSizeDelta({effects->SizeDelta().x, height});
    if (auto* text = _parts.NoAlteration.Get()) text->GetGameObject().SetActive(count == 0);
    // The card's bottom edge follows the panel's height with 200 units to spare: a height of 300
    // gives 500, the full 720 gives 920.
    if (auto* rect = _parts.CardDisplayerRect.Get()) Core::Utils::Extensions::RectTransformExtensions::SetBottom(*rect, height + 200.0f);
    SetRunes(*card);
    co_await ShowAsync(true, token);
}

Platform::Task<> PlayCardDetailsController::ShowAsync(bool isVisible, Platform::CancellationToken token) {
    auto* group = _parts.Group.Get();
    auto* effects = _parts.Effects.Get();
    auto* card = _parts.CardDisplayerRect.Get();
    // Checked before anything changes, so a missing part leaves the overlay as it was.
    if (!group || !effects || !card) co_return;
    if (isVisible) {
        // Activation comes before the rebuild because layout passes over inactive objects. The
        // rebuild is forced so that freshly added lines are in place when the animation begins.
        group->GetGameObject().SetActive(true);
        if (auto* container = _parts.Container.Get()) Platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*container);
    }
    // The animation starts from the present values, not from fixed ends, so a show that interrupts
    // a hide carries on without a jump. From an alpha of 0.4, for example, it reaches 0.4 + 0.6 *
    // 0.5 = 0.7 at half progress.
    const float pivotFrom = effects->Pivot().y;
    const float alphaFrom = group->Alpha();
    const float scaleFrom = card->LocalScale().x;
    // A pivot of 1 hangs the panel below its anchored position and 0 stands it above, so changing
    // the pivot slides the panel by its own height whatever PanelHeight gave.
    const float pivotTo = isVisible ? 0.0f : 1.0f;
    const float to = isVisible ? 1.0f : 0.0f;
    // The objects may be destroyed while the animation is awaited, so the step function holds
    // handles and looks them up each time instead of keeping the raw pointers.
    Platform::Handle<Platform::CanvasGroup> heldGroup(group);
    Platform::Handle<Platform::RectTransform> heldEffects(effects);
    Platform::Handle<Platform::RectTransform> heldCard(card);
    auto progress = [=](float p) {
        if (auto* rect = heldEffects.Get()) rect->SetPivot({rect->Pivot().x, pivotFrom + (pivotTo - pivotFrom) * p});
        if (auto* g = heldGroup.Get()) g->SetAlpha(alphaFrom + (to - alphaFrom) * p);
        const float scale = scaleFrom + (to - scaleFrom) * p;
        if (auto* rect = heldCard.Get()) rect->SetLocalScale({scale, scale, scale});
    };
    co_await Core::Utils::Interpolation::Async(progress, 0.0f, 1.0f, SHOW_SECONDS, Core::Utils::Easing::EasingFunction::EaseInOutCubic, token);
    // A cancelled hide must not switch the group off, since a newer show may already have switched
    // it on.
    if (token.IsCancellationRequested() || isVisible) co_return;
    if (auto* g = heldGroup.Get()) g->GetGameObject().SetActive(false);
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI::CardDetails::View
