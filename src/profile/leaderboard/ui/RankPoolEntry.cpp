/*
 * Fills one player row from a model: texts first, then the frame and avatar pictures, then the
 * background colour for even places. The highlight is separate and is switched by
 * EnableHightlight. Widgets whose handle gives null are skipped.
 */
#include "profile/leaderboard/ui/RankPoolEntry.h"

#include "platform/engine/GameObject.h"
#include "utils/RichTextEscape.h"

namespace VMR::Core::Scenes::Main::Leaderboard::UI {

void RankPoolEntry::SetModel(const Model::RankModelPtr& model, int placeInList) {
    // Stored before the null check, so after a null model Model() returns null while the widgets
    // keep their earlier content.
    _model = model;
    if (!model) return;
    // Place 4 for a player of level 30 shows "4"; with NO_PLACE the same text shows "30".
    const bool listed = placeInList != NO_PLACE;
    SetTexts(Utils::RichTextEscape::Escape(model->Username), std::to_string(listed ? placeInList : model->Level),
             std::to_string(model->Points));
    SetFrame(model->FrameSprite);
    SetAvatar(model->AvatarSprite);
    // Odd places keep the colour the row has: the template's.
    if (listed && placeInList % 2 == 0)
        if (auto* background = _parts.Background.Get()) background->SetColor(_evenBgColor);
}

void RankPoolEntry::SetTexts(const std::string& username, const std::string& level, const std::string& points) {
    if (auto* text = _parts.UsernameText.Get()) text->SetText(username);
    if (auto* text = _parts.AccountLevelText.Get()) text->SetText(level);
    if (auto* text = _parts.PointsText.Get()) text->SetText(points);
}

void RankPoolEntry::SetFrame(std::shared_ptr<Platform::Sprite> sprite) {
    if (auto* image = _parts.Frame.Get()) image->SetSprite(std::move(sprite));
}

void RankPoolEntry::SetAvatar(std::shared_ptr<Platform::Sprite> sprite) {
    if (auto* image = _parts.Avatar.Get()) image->SetSprite(std::move(sprite));
}

// The highlight replaces the background: exactly one of the two objects is switched on.
void RankPoolEntry::EnableHightlight(bool state) {
    if (auto* highlight = _parts.Highlight.Get()) highlight->SetActive(state);
    if (auto* background = _parts.Background.Get()) background->GetGameObject().SetActive(!state);
}

}  // namespace VMR::Core::Scenes::Main::Leaderboard::UI
