/*
 * Puts rank models on screen: the first ones into fixed podium places, the rest into rows cloned
 * under a container. SetRanks keeps the list and calls AddEntry for each model, and ClearRanks
 * destroys those rows again. SetRanks does not clear first, so a caller refilling the list has to
 * call ClearRanks before it, or the new rows follow the old ones. The remaining methods switch
 * objects or set texts, and skip parts that are absent.
 */
#include "profile/leaderboard/ui/LeaderboardUIController.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Scenes::Main::Leaderboard::UI {

using Model::RankModelPtr;

void LeaderboardUIController::RemapReferences(const Platform::ReferenceMap& map) {
    // The two lists hold handles of their own, so they are walked one by one before the single
    // handles are mapped.
    for (auto& place : _parts.TopRanks) map.RemapAll(place);
    for (auto& placeholder : _parts.TopRankAvatarPlaceholders) map.RemapAll(placeholder);
    map.RemapAll(_parts.CooldownText, _parts.ViewToggleSwitch, _parts.LoadingSpinner, _parts.PlayerRankTemplate, _parts.PlayerRankContainer,
                 _parts.PlayerView, _parts.GlobalView, _parts.YouContainer, _parts.YouIcon, _parts.YouRankTxt, _parts.PlayerRankUI);
}

void LeaderboardUIController::SetYouPanelInfos(bool visible, std::shared_ptr<Platform::Sprite> iconSprite, const std::string* rankTxt) {
    if (auto* container = _parts.YouContainer.Get()) container->SetActive(visible);
    // A null sprite or text means no change, so the panel can be shown or hidden while keeping
    // what it displayed before.
    if (iconSprite)
        if (auto* icon = _parts.YouIcon.Get()) icon->SetSprite(std::move(iconSprite));
    if (rankTxt)
        if (auto* text = _parts.YouRankTxt.Get()) text->SetText(*rankTxt);
}

void LeaderboardUIController::SetTop3PlayerRanks(const std::vector<RankModelPtr>* rankModels) {
    // A null list leaves the podium untouched, whereas an empty one goes on and hides all its
    // places.
    if (!rankModels || _parts.TopRanks.empty()) return;
    if (_leaderboardDisposable) _leaderboardDisposable->Dispose();
    _leaderboardDisposable = std::make_unique<Platform::CompositeDisposable>();
    const size_t count = rankModels->size();
    for (size_t i = 0; i < count; ++i) {
        // The models may outnumber the places, so each index is checked against both lists, which
        // may also differ in length.
        if (i < _parts.TopRanks.size())
            if (auto* place = _parts.TopRanks[i].Get()) {
                place->GetGameObject().SetActive(true);
                place->SetModel((*rankModels)[i], RankPoolEntry::NO_PLACE);
            }
        // A filled place no longer needs its placeholder. Placeholders beyond the last model keep
        // their state.
        if (i < _parts.TopRankAvatarPlaceholders.size())
            if (auto* placeholder = _parts.TopRankAvatarPlaceholders[i].Get()) placeholder->SetActive(false);
    }
    // With three places and two models, places 0 and 1 are filled above and place 2 is hidden
    // here.
    for (size_t i = count; i < _parts.TopRanks.size(); ++i)
        if (auto* place = _parts.TopRanks[i].Get()) place->GetGameObject().SetActive(false);
}

void LeaderboardUIController::SetRanks(const std::vector<RankModelPtr>* rankModels) {
    if (!rankModels) {
        Utils::Logging::Log::Error("cannot fill a null rankModels list in SetRanks", LOG);
        return;
    }
    _rankModels = *rankModels;
    // Index 0 becomes place 4 and index 6 becomes place 10.
    for (size_t i = 0; i < _rankModels.size(); ++i) AddEntry(_rankModels[i], static_cast<int>(i) + FIRST_LISTED_PLACE);
}

RankPoolEntry* LeaderboardUIController::AddEntry(const RankModelPtr& model, int placeInList) {
    auto* prototype = _parts.PlayerRankTemplate.Get();
    auto* container = _parts.PlayerRankContainer.Get();
    if (!prototype || !container) return nullptr;
    RankPoolEntry& entry = Platform::Instantiate(*prototype, &container->GetTransform());
    // The model is set before the row is activated, so the row does not show the template's
    // content first.
    entry.SetModel(model, placeInList);
    entry.GetGameObject().SetActive(true);
    return &entry;
}

void LeaderboardUIController::ClearRanks() {
    auto* container = _parts.PlayerRankContainer.Get();
    if (!container) return;
    // The template may itself be a child of the container; it has to survive, or AddEntry would
    // have nothing left to clone. Without a template every child is collected.
    const Platform::GameObject* prototype = _parts.PlayerRankTemplate.Get() ? &_parts.PlayerRankTemplate.Get()->GetGameObject() : nullptr;
    // Collected first: destroying while walking the children would skip some.
    std::vector<Platform::GameObject*> rows;
    Platform::Transform& transform = container->GetTransform();
    for (int i = 0; i < transform.ChildCount(); ++i) {
        Platform::GameObject& child = transform.GetChild(i).GetGameObject();
        if (&child != prototype) rows.push_back(&child);
    }
    for (Platform::GameObject* row : rows) Platform::Destroy(*row);
}

void LeaderboardUIController::SetPlayerViewVisible(bool visible) {
    if (auto* view = _parts.PlayerView.Get()) view->SetActive(visible);
}

void LeaderboardUIController::SetGlobalViewVisible(bool visible) {
    if (auto* view = _parts.GlobalView.Get()) view->SetActive(visible);
}

void LeaderboardUIController::SetRefreshCooldown(const std::string& text) {
    if (auto* cooldown = _parts.CooldownText.Get()) cooldown->SetText(text);
}

}  // namespace VMR::Core::Scenes::Main::Leaderboard::UI
