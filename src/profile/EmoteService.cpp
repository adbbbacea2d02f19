/*
 * Loads the emotes from the server into two published lists, the full one and the selected one,
 * edits the selection locally and sends its ids back on request. An edit copies the current list,
 * changes the copy and publishes it, so a list that a reader already holds stays as it was. Until
 * a fetch has published, the selection is null and edits do nothing. A save sends the ids in slot
 * order and then fetches again, so the server's answer replaces the local selection.
 */
#include "profile/EmoteService.h"

#include <algorithm>

#include "profile/NewProfileNetService.h"
#include "profile/NewProfileService.h"
#include "shell/assets/AccountAssetsService.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Transition::Profile::Service {

using Logic::CosmeticModel;
using Platform::CancellationToken;
using Platform::Task;
using Utils::Extensions::CancellationTokenSourceExtensions;
using SpritePtr = std::shared_ptr<Platform::Sprite>;

EmoteService::EmoteService(NewProfileNetService& net, NewProfileService& profile, Services::Addressables::AccountAssetsService& account)
    : _net(net), _profile(profile), _account(account) {}

EmoteService::~EmoteService() {
    CancellationTokenSourceExtensions::CancelAndDispose(_lifeToken);
    CancellationTokenSourceExtensions::CancelAndDispose(_saveToken);
}

void EmoteService::Initialize() {
    // The source has to exist before the fetch, which takes its token from it. For another
    // player's profile no fetch starts here.
    _lifeToken = std::make_unique<Platform::CancellationTokenSource>();
    if (_profile.IsOwnProfile) FetchEmotesAsync(_lifeToken->Token()).Forget();
}

void EmoteService::Dispose() {
    CancellationTokenSourceExtensions::CancelAndDispose(_lifeToken);
    CancellationTokenSourceExtensions::CancelAndDispose(_saveToken);
    _lifeToken.reset();
    _saveToken.reset();
}

Task<> EmoteService::FetchEmotesAsync(CancellationToken token) {
    const auto response = co_await _net.EmoteFindManyAsync(token);
    // A failed or empty answer leaves both lists as they were instead of clearing them.
    if (!response.IsSuccess() || !response.Data()) co_return;
    const auto& items = *response.Data();
    std::vector<Task<SpritePtr>> loads;
    loads.reserve(items.size());
    // Emote pictures are looked up like the avatars'.
    for (const auto& item : items) loads.push_back(_account.GetAvatarAsync(item.Id.value_or(""), token));
    // The loads were started in item order, so sprites[i] belongs to items[i]; items stays valid
    // across the wait because response lives in the coroutine's frame.
    const std::vector<SpritePtr> sprites = co_await Platform::WhenAll(std::move(loads));
    if (token.IsCancellationRequested()) co_return;

    auto all = std::make_shared<List>();
    auto selected = std::make_shared<List>();
    for (size_t i = 0; i < items.size(); ++i) {
        CosmeticModel model;
        model.Id = items[i].Id.value_or("");
        model.Name = _account.GetEmoteName(model.Id);
        model.Unlock = _account.GetEmoteUnlockDesc(model.Id);
        model.Type = Logic::CosmeticType::Emote;
        model.IsOwned = items[i].Owned;
        model.Sprite = sprites[i];
        model.IsSelected = items[i].Selected;
        // The copy for the selection has to be taken before the next line moves the model away.
        if (model.IsSelected) selected->push_back(model);
        all->push_back(std::move(model));
    }
    // The selection goes out first, so whoever reacts to the new full list reads a selection from
    // the same answer.
    _selectedEmotesRx.SetValue(std::move(selected));
    _emoteRx.SetValue(std::move(all));
}

void EmoteService::ToggleEmoteSelection(const CosmeticModel* model) {
    const ListPtr selection = _selectedEmotesRx.Value();
    if (!model || !selection) return;
    // Compared by id and not by address: the model may come from the full list, while the
    // selection holds copies.
    const bool present = std::any_of(selection->begin(), selection->end(), [&](const CosmeticModel& e) { return e.Id == model->Id; });
    if (present) {
        RemoveEmote(model->Id);
    } else {
        AddEmote(model);
    }
}

void EmoteService::AddEmote(const CosmeticModel* emote) {
    const ListPtr selection = _selectedEmotesRx.Value();
    if (!emote || !selection) return;
    // A refused add publishes nothing, not even its id: the grid would mark it as a ninth selected emote.
    if (selection->size() >= MAX_SELECTED) return;
    // The notice is forced because the same id can come twice in a row, as when an emote is
    // removed and then added back. It goes out before the new list is published.
    _lastEmoteUpdatedRx.SetValueAndForceNotify(emote->Id);
    auto next = std::make_shared<List>(*selection);
    next->push_back(*emote);
    _selectedEmotesRx.SetValue(std::move(next));
}

void EmoteService::RemoveEmote(const std::string& id) {
    const ListPtr selection = _selectedEmotesRx.Value();
    if (!selection) return;
    const auto found = std::find_if(selection->begin(), selection->end(), [&](const CosmeticModel& e) { return e.Id == id; });
    if (found == selection->end()) return;
    _lastEmoteUpdatedRx.SetValueAndForceNotify(id);
    auto next = std::make_shared<List>(*selection);
    // An iterator of the old list can't be used on the copy, so its offset is carried over: in A,
    // B, C, D the find of C gives 2, and the copy becomes A, B, D with D one slot up.
    next->erase(next->begin() + (found - selection->begin()));
    _selectedEmotesRx.SetValue(std::move(next));
}

void EmoteService::RemoveAt(int index) {
    const ListPtr selection = _selectedEmotesRx.Value();
    if (!selection || index < 0 || static_cast<size_t>(index) >= selection->size()) return;
    // The id passed on is a reference into the old list; the local pointer keeps that list alive
    // after RemoveEmote has published the new one.
    RemoveEmote((*selection)[static_cast<size_t>(index)].Id);
}

void EmoteService::UpdateEmotes() {
    _saveToken = CancellationTokenSourceExtensions::Renew(_saveToken);
    // No value means that no selection was ever fetched, and nothing is sent. A fetched selection
    // with no emotes is sent as an empty list.
    std::optional<std::vector<std::string>> ids;
    if (const ListPtr selection = _selectedEmotesRx.Value()) {
        ids.emplace();
        for (const CosmeticModel& emote : *selection) ids->push_back(emote.Id);
    }
    UpdateEmotesAsync(std::move(ids), _saveToken->Token()).Forget();
}

Task<> EmoteService::UpdateEmotesAsync(std::optional<std::vector<std::string>> emotesIds, CancellationToken token) {
    if (!emotesIds) co_return;
    (void)co_await _net.EmoteUpdateSelectionAsync(std::move(*emotesIds), token);
    // The save's answer isn't examined: unless cancelled, the fetch follows a refused save as
    // well, and brings back what the server holds.
    if (token.IsCancellationRequested()) co_return;
    // The server's list rebuilds the selection, in its own order.
    co_await FetchEmotesAsync(token);
}

}  // namespace VMR::Core::Scenes::Transition::Profile::Service
