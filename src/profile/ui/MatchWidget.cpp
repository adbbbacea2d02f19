/*
 * Writes prepared texts, sprites and visibility flags into the parts of one match row. The setters
 * go through small helpers that skip a part whose handle yields nothing, so a row may lack some
 * parts. No setter works out match data; the caller passes finished values, and each setter
 * touches only its own parts. A reused row therefore keeps old content wherever the caller leaves
 * a setter out.
 */
#include "profile/ui/MatchWidget.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ReferenceMap.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace VMR::Core::Scenes::Transition::Profile::UI {

using namespace Platform;

namespace MatchRowParts {

void Write(const Handle<Text>& handle, const std::string& text) {
    if (auto* label = handle.Get()) label->SetText(text);
}
void Show(const Handle<GameObject>& handle, bool shown) {
    if (auto* object = handle.Get()) object->SetActive(shown);
}
// A null sprite is passed on to the image rather than skipped, and SetBlasts uses that to empty a
// slot.
void Paint(const Handle<Image>& handle, std::shared_ptr<Sprite> sprite) {
    if (auto* image = handle.Get()) image->SetSprite(std::move(sprite));
}
// Both sides share this list, so a handle added to Side has to be added here too, or a copied row
// would keep pointing at the source row's part.
void RemapSide(const ReferenceMap& map, MatchWidget::Side& side) {
    map.RemapAll(side.RankPoints, side.RankName, side.Username, side.Level, side.Points, side.RankIcon, side.Avatar, side.Frame,
                 side.RankContainer, side.StartedFirst, side.Fill);
    // The blasts are a vector of varying length and are remapped one by one.
    for (auto& blast : side.Blasts) map.Remap(blast);
}

}  // namespace MatchRowParts

// Covers the handles only. The three background sprites are shared pointers to images, not parts
// of the row, and stay as they are.
void MatchWidget::RemapReferences(const ReferenceMap& map) {
    map.RemapAll(_parts.Container, _parts.Background, _parts.DuelType, _parts.VictoryTitle, _parts.DefeatTitle, _parts.DrawTitle, _parts.Date,
                 _parts.WinType, _parts.WinTypeContainer);
    MatchRowParts::RemapSide(map, _parts.Player);
    MatchRowParts::RemapSide(map, _parts.Opponent);
}

void MatchWidget::ShowContainer() { MatchRowParts::Show(_parts.Container, true); }

void MatchWidget::SetSide(bool player, const std::string& rankPoints, const std::string& rankName, const std::string& username,
                          const std::string& level, SpritePtr rankIcon, SpritePtr avatar, SpritePtr frame) {
    // A reference, not a copy: the handles are only read, and the sprites passed by value are
    // moved on to the images.
    const Side& side = player ? _parts.Player : _parts.Opponent;
    MatchRowParts::Write(side.RankPoints, rankPoints);
    MatchRowParts::Write(side.RankName, rankName);
    MatchRowParts::Write(side.Username, username);
    MatchRowParts::Write(side.Level, level);
    MatchRowParts::Paint(side.RankIcon, std::move(rankIcon));
    MatchRowParts::Paint(side.Avatar, std::move(avatar));
    MatchRowParts::Paint(side.Frame, std::move(frame));
}

void MatchWidget::EnableRankContainers(bool enable) {
    MatchRowParts::Show(_parts.Player.RankContainer, enable);
    MatchRowParts::Show(_parts.Opponent.RankContainer, enable);
}

// The two markers get opposite values, so a reused row cannot show both sides as starting.
void MatchWidget::EnableStartedFirst(bool playerFirst) {
    MatchRowParts::Show(_parts.Player.StartedFirst, playerFirst);
    MatchRowParts::Show(_parts.Opponent.StartedFirst, !playerFirst);
}

void MatchWidget::SetDuelType(const std::string& text) { MatchRowParts::Write(_parts.DuelType, text); }

void MatchWidget::SetWinType(const std::string& text, bool shown) {
    // The text is written even when the container is hidden, so no earlier duel's text stays
    // behind in it.
    MatchRowParts::Write(_parts.WinType, text);
    MatchRowParts::Show(_parts.WinTypeContainer, shown);
}

// Each title is switched on or off by its own comparison, which also turns off the title of the
// row's previous duel. The background is chosen separately: any result other than VICTORY or
// DEFEAT takes the draw sprite.
void MatchWidget::SetTitle(DTO::TcgCommon::DuelResultType result) {
    using DTO::TcgCommon::DuelResultType;
    MatchRowParts::Show(_parts.VictoryTitle, result == DuelResultType::VICTORY);
    MatchRowParts::Show(_parts.DefeatTitle, result == DuelResultType::DEFEAT);
    MatchRowParts::Show(_parts.DrawTitle, result == DuelResultType::DRAW);
    const SpritePtr& background = result == DuelResultType::VICTORY  ? _parts.VictorySprite
                                  : result == DuelResultType::DEFEAT ? _parts.DefeatSprite
                                                                     : _parts.DrawSprite;
    // With no sprite set for the result, the background image is left untouched instead of being
    // emptied.
    if (background) MatchRowParts::Paint(_parts.Background, background);
}

void MatchWidget::SetPoints(const std::string& player, const std::string& opponent) {
    MatchRowParts::Write(_parts.Player.Points, player);
    MatchRowParts::Write(_parts.Opponent.Points, opponent);
}

// Sets the sliders without raising their change event, since this is a repaint and not a user's
// input.
void MatchWidget::SetFills(float player, float opponent) {
    if (auto* fill = _parts.Player.Fill.Get()) fill->SetValueWithoutNotify(player);
    if (auto* fill = _parts.Opponent.Fill.Get()) fill->SetValueWithoutNotify(opponent);
}

// The number of slots sets the limit, not the number of icons. With 3 slots and 2 icons, slots 0
// and 1 are painted and slot 2 gets null; with 4 icons the last one is not shown.
void MatchWidget::SetBlasts(bool player, const std::vector<SpritePtr>& icons) {
    const Side& side = player ? _parts.Player : _parts.Opponent;
    // Every slot: one past the icons shows none.
    for (size_t i = 0; i < side.Blasts.size(); ++i) MatchRowParts::Paint(side.Blasts[i], i < icons.size() ? icons[i] : nullptr);
}

void MatchWidget::SetDate(const std::string& text) { MatchRowParts::Write(_parts.Date, text); }

}  // namespace VMR::Core::Scenes::Transition::Profile::UI
