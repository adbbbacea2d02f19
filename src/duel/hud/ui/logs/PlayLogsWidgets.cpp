/*
 * Fills the duel log's entry views: a Set call takes finished strings, sprites and numbers and
 * pushes them into the widget's labels and images through two helpers that skip a handle with no
 * target. Optional parts, such as the miniature board or the blast, are shown or hidden by the
 * same call, depending on the data. Set leaves the card views alone; the caller reaches those
 * through the widget's accessors. The RemapReferences overrides pass the widget's handles through
 * a reference map, so a handle added to a widget has to be added there as well.
 */
#include "duel/hud/ui/logs/PlayLogsWidgets.h"

#include "cards/display/NewCardUIDisplayer.h"
#include "contracts/helpers/ColorUtils.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ReferenceMap.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/widgets/BlastWidget.h"

namespace VMR::Core::Scenes::Main::Play::Branches::UI::Logs::View::Widgets {

namespace {

void SetLogText(const Platform::Handle<Platform::Text>& handle, const std::string& text) {
    if (auto* label = handle.Get()) label->SetText(text);
}
// A null sprite is passed on to the image; the check covers the handle alone.
void SetLogSprite(const Platform::Handle<Platform::Image>& handle, const SpritePtr& sprite) {
    if (auto* image = handle.Get()) image->SetSprite(sprite);
}

}  // namespace

// Swaps the sprite of one child: X 1, Y 2 gives 1 + 12 - 8 = 5, the second cell of the second row
// from the top. The other cells keep what they show, so repeated calls add up to a pattern.
void PlayLogsGridWidget::Set(bool isFilled, const Coordinates& coordinates) {
    const int index = IndexOf(coordinates);
    // The sign is tested before the cast to size_t: X 0, Y 4 gives -4, which would turn into a
    // huge index. The upper bound is the real child count, so a grid with fewer than 16 children
    // is not read past its end.
    if (index < 0 || index >= static_cast<int>(Children.size())) return;
    SetLogSprite(Children[static_cast<size_t>(index)], isFilled ? Filled : Empty);
}

void PlayLogsGridWidget::RemapReferences(const Platform::ReferenceMap& map) { map.Remap(Children); }

void PlayLogsCardWidget::Set(const std::string& title, const SpritePtr& background, std::optional<Coordinates> gridPosition) {
    SetLogText(Title, title);
    SetLogSprite(Background, background);
    // The cell is marked before the grid is shown. Nothing here empties a cell marked by an
    // earlier call, so a second call with another position would show both.
    if (auto* grid = Grid.Get()) {
        if (gridPosition) grid->Set(true, *gridPosition);
        grid->GetGameObject().SetActive(gridPosition.has_value());
    }
}

// Card is listed although Set does not write it, because Displayer() resolves it.
void PlayLogsCardWidget::RemapReferences(const Platform::ReferenceMap& map) { map.RemapAll(Card, Title, Background, Grid); }

void PlayLogsValuesWidget::Set(const std::string& title, const SpritePtr& background, const SpritePtr& valuesBackground, int32_t left,
                               int32_t right) {
    SetLogText(Title, title);
    SetLogSprite(Background, background);
    SetLogSprite(ValuesBackground, valuesBackground);
    // Plain decimal text: a negative value keeps its minus sign, a positive one gets no plus.
    SetLogText(Left, std::to_string(left));
    SetLogText(Right, std::to_string(right));
}

void PlayLogsValuesWidget::RemapReferences(const Platform::ReferenceMap& map) {
    map.RemapAll(Title, Left, Right, Background, ValuesBackground);
}

void PlayLogsCardPowerUpdateWidget::RemapReferences(const Platform::ReferenceMap& map) {
    // The base call covers the title, the values and both backgrounds; without it those handles
    // would not be remapped, since this override replaces the base one.
    PlayLogsValuesWidget::RemapReferences(map);
    map.Remap(Card);
}

void PlayLogsSwapTurnWidget::Set(const std::string& text, const SpritePtr& background) {
    SetLogText(Title, text);
    SetLogSprite(Background, background);
}

void PlayLogsSwapTurnWidget::RemapReferences(const Platform::ReferenceMap& map) { map.RemapAll(Title, Background); }

void PlayLogsFieldWidget::Set(const std::string& title, const SpritePtr& background, const SpritePtr& element) {
    SetLogText(Title, title);
    SetLogSprite(Background, background);
    SetLogSprite(Icon, element);
}

void PlayLogsFieldWidget::RemapReferences(const Platform::ReferenceMap& map) { map.RemapAll(Title, Icon, Background); }

void PlayLogsAffinityWidget::Set(const std::string& title, const SpritePtr& background, bool isCreation) {
    SetLogText(Title, title);
    SetLogSprite(Background, background);
    SetLogSprite(Icon, isCreation ? AffinityCreate : AffinityDelete);
}

void PlayLogsAffinityWidget::RemapReferences(const Platform::ReferenceMap& map) {
    map.RemapAll(LeftCardView, RightCardView, Icon, Title, Background);
}

void PlayLogsAttackWidget::Set(const std::string& title, const std::string& result, const std::string& powerDiff,
                               const SpritePtr& background, const SpritePtr& inegalityBackground) {
    SetLogText(Title, title);
    SetLogText(Result, result);
    SetLogText(Inegality, powerDiff);
    SetLogSprite(Background, background);
    SetLogSprite(InegalityBackground, inegalityBackground);
    // One sprite serves both boxes, so the power difference and the result match in look.
    SetLogSprite(ResultBackground, inegalityBackground);
}

void PlayLogsAttackWidget::RemapReferences(const Platform::ReferenceMap& map) {
    map.RemapAll(Title, Background, Card, Inegality, InegalityBackground, Result, ResultBackground);
}

void PlayLogsBlastWidget::Set(const std::string& title, const SpritePtr& background, const SpritePtr& icon, int32_t level,
                              const std::optional<std::vector<Coordinates>>& positions) {
    SetLogText(Title, title);
    SetLogSprite(Background, background);
    // A null icon hides the blast; icon and level are written first, so a visible blast never
    // shows stale data.
    if (auto* blast = Blast.Get()) {
        blast->SetIcon(icon);
        blast->SetLevel(level);
        blast->GetGameObject().SetActive(icon != nullptr);
    }
    if (auto* grid = Grid.Get()) {
        // Absent and empty positions are treated alike: no cell is marked and the grid is hidden.
        const bool hasPositions = positions && !positions->empty();
        if (hasPositions)
            for (const auto& position : *positions) grid->Set(true, position);
        grid->GetGameObject().SetActive(hasPositions);
    }
}

void PlayLogsBlastWidget::RemapReferences(const Platform::ReferenceMap& map) { map.RemapAll(Background, Title, Grid, Blast); }

void PlayLogsCustomOptionsWidget::Set(const std::vector<Entry>& entries) {
    if (entries.empty()) {
        GetGameObject().SetActive(false);
        return;
    }
    std::string text;
    // The line break goes before every entry but the first, so two entries give two lines with no
    // blank one at the end.
    for (size_t i = 0; i < entries.size(); ++i) {
        if (i > 0) text += "\n";
        text += Format(entries[i].first, entries[i].second);
    }
    SetLogText(Text, text);
    GetGameObject().SetActive(true);
}

// Wraps the title alone in the colour tag; the value after it keeps the label's own colour. Title
// "A" with value "1" reads as "A : 1".
std::string PlayLogsCustomOptionsWidget::Format(const std::string& title, const std::string& value) const {
    return "<color=" + Core::Utils::ColorUtils::ToHexa(TitleColor, true) + ">" + title + " : " + "</color>" + value;
}

void PlayLogsCustomOptionsWidget::RemapReferences(const Platform::ReferenceMap& map) { map.Remap(Text); }

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI::Logs::View::Widgets
